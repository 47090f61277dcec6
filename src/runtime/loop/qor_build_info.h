#pragma once
// Which build and which content the game runs: the version records of the shipped
// application and of the installed content, and the build's identity.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "platform/engine/assets/resources.h"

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

    // The stored form: a JSON object with the described fields' names; fields that
    // are absent or of another kind take their defaults (a list keeps the elements
    // of its kind). Not a JSON object: FormatError.
    void Read(std::span<const std::uint8_t> bytes) override;
    // A new record of the same name with the described fields copied.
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

    // The stored form and the copy, as for QorBuildVersion.
    void Read(std::span<const std::uint8_t> bytes) override;
    engine::Handle<QorBuildInfo> Clone() const;
};

// "QorBuildVersion" comes from the engine's resources, the other two records from
// the asset library.
class QorBuildInfoUtility {
public:
    // A missing "QorBuildVersion" fails (KeyNotFoundError).
    static void LoadBuildInfo();
    // The build version, then queued loads of "QorAssetsVersion" and "QorBuildInfo"
    // that complete in a later run of the asset library's scheduler; returns before
    // they complete. A record that is missing or of another kind is logged as an
    // error naming it and its information stays empty.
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

QOR_DEF(qor::QorBuildVersion, "QorBuildVersion", void, QOR_FIELD(versions), QOR_FIELD(videoCount), QOR_FIELD(configUrl),
        QOR_FIELD(characterVoiceLoaders), QOR_FIELD(channel));
QOR_DEF(qor::QorBuildInfo, "QorBuildInfo", void, QOR_FIELD(guid), QOR_FIELD(svnVersion), QOR_FIELD(videoCount),
        QOR_FIELD(svnUrl), QOR_FIELD(localPath));
