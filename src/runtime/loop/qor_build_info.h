#pragma once
// Which build and which content the game runs: the version records of the shipped
// application and of the installed content, and the build's identity.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/resources.h"

namespace qor {

// A version record: "QorBuildVersion" in the engine's resources (shipped with the
// application), "QorAssetsVersion" in the asset library (replaced by updates).
class QorBuildVersion : public engine::DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<std::int32_t> versions;
    std::int32_t videoCount = 0;
    std::string configUrl;
    std::vector<std::string> characterVoiceLoaders;
    std::string channel;

    // The stored form: a JSON object with the field names; fields that are absent or
    // of another kind take their defaults. Not a JSON object: StoredFormatError.
    void Read(std::span<const std::uint8_t> bytes) override;
    engine::Handle<QorBuildVersion> Clone() const;
};

// The build's identity, "QorBuildInfo" in the asset library.
class QorBuildInfo : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    static constexpr const char* configName = "QorBuildInfo";

    std::string guid;
    std::string svnVersion;
    std::int32_t videoCount = 0;
    std::string svnUrl;
    std::string localPath;

    struct JsonInfo {
        std::string guid;
        std::string svnVersion;
        bool haveCopyAssets = false;
    };

    // The stored form, as for QorBuildVersion.
    void Read(std::span<const std::uint8_t> bytes) override;
    engine::Handle<QorBuildInfo> Clone() const;
};

// Where the build records come from. The default takes "QorBuildVersion" from the
// engine's resources and the others from the asset library, whose queued loads it
// completes at once; the asset layer may install a loader with truly queued loads.
class QorBuildRecordLoader {
public:
    virtual ~QorBuildRecordLoader() = default;
    // Both throw when there is no such record.
    virtual engine::Handle<QorBuildVersion> LoadResource(const std::string& name) = 0;
    virtual engine::Handle<engine::Object> LoadAsset(const std::string& name) = 0;
    // `complete` runs later on the main thread with the record.
    virtual void LoadAssetAsync(const std::string& name, std::function<void(engine::Handle<engine::Object>)> complete) = 0;
    // Releases a record loaded from the asset library.
    virtual void UnloadAsset(const engine::Handle<engine::Object>& record) = 0;
};

class QorBuildInfoUtility {
public:
    // Not owned; null restores the resource-folder loader.
    static void SetLoader(QorBuildRecordLoader* loader);

    static void LoadBuildInfo();
    static void LoadInfo();
    static void LoadAssetsInfo();
    static void ReloadBuildInfo();
    static void Dispose();
    // Forgets everything including the texts; for tests.
    static void ResetForTests();

    // The build version, loaded first when needed; valid until Dispose or ReloadBuildInfo.
    static const QorBuildVersion& version();
    // The default build info, or null before LoadInfo's load completed.
    static const QorBuildInfo* info();
    // The kept copy of the build version, for the address replacement to rewrite.
    static QorBuildVersion* mutableVersion();

    static const std::string& GetBuildVersion();
    static const std::string& GetAssetVersion();
    static const std::string& GetChannel();
    static std::int32_t GetVideoCount();
    static std::string GetBuildGUID();
    static std::string GetSvnVersion();
    static std::string GetSvnUrl();
    static std::string GetLocalPath();
    static std::string GenerateSvnVersion();
    static std::string GenerateGUID();

    // "_" and each number in order: 1, 4, 12 gives "_1_4_12".
    static std::string VersionText(const QorBuildVersion& version);
};

}  // namespace qor
