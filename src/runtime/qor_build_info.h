#pragma once
// Which build and which content the game runs: the version records of the shipped
// application and of the installed content, and the build's identity.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qor {

struct QorBuildVersion {
    std::vector<std::int32_t> versions;
    std::int32_t videoCount = 0;
    std::string configUrl;
    std::vector<std::string> characterVoiceLoaders;
    std::string channel;

    static QorBuildVersion FromData(const nlohmann::json& data);
};

struct QorBuildInfo {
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

    static QorBuildInfo FromData(const nlohmann::json& data);
};

// Where the build records come from: the engine's resources ("QorBuildVersion") and
// the asset library ("QorAssetsVersion", "QorBuildInfo"). The asset layer installs
// its loader; the default reads the resource folder and completes at once.
class QorBuildRecordLoader {
public:
    virtual ~QorBuildRecordLoader() = default;
    // Throws when there is no such record.
    virtual nlohmann::json LoadResource(const std::string& name) = 0;
    virtual nlohmann::json LoadAsset(const std::string& name) = 0;
    // `complete` runs later on the main thread with the record.
    virtual void LoadAssetAsync(const std::string& name, std::function<void(const nlohmann::json&)> complete) = 0;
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
