#pragma once
// Local paths and remote URLs of the library's files. "Join" puts one "/" between
// parts unless one side already has a separator there; empty parts add nothing.
// No normalisation is done. Settings fields are read through ZubSettings::instance.
#include <optional>
#include <string>

namespace qor {

class ZubPathHelper {
public:
    static const std::optional<std::string>& remoteAssetPath();
    static void SetRemoteAssetPath(std::optional<std::string> url);

    static std::string Join(const std::string& left, const std::string& right);

    static std::string GetPlatform() { return "Android"; }
    static std::string GetBuildPath(const std::string& name);
    static std::string GetRemoteBuildPath(const std::string& name);
    static std::string GetLocalAssetPath();
    static std::string GetLocalAssetPath(const std::string& name);
    static std::string GetLocalResourcePath(const std::string& name);
    static std::string GetLocalUnprocessedAssetPath(const std::string& name);
    static std::string GetDownloadedAssetPath(const std::string& name);
    static std::string GetDownloadedResourcePath(const std::string& name);
    static std::string GetDownloadedResourceBasePath();
    static std::string GetRemoteAssetPath(const std::string& name);
    static std::string GetRemoteResourcePath(const std::string& name);
    static void MakeDownloadFolder();

    // The shipped-files root and the writable data folder as the engine reports them.
    static std::string ShippedFilesRoot();
    static std::string WritableDataFolder();
};

}  // namespace qor
