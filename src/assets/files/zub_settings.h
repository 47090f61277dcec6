#pragma once
// The asset library's settings: a data asset named "ZubSettings" in the engine's
// resources (one object of field names and values). Nothing has a built-in value;
// the fields stay writable at run time and every reader takes the current value.
#include <memory>
#include <span>
#include <string>

#include "assets/files/zub_version.h"
#include "foundation/defs/def_describe.h"
#include "platform/engine/assets/resources.h"

namespace qor {

class ZubSettings : public engine::DataAsset {
public:
    static constexpr const char* kAssetName = "ZubSettings";

    std::string buildPath;
    std::string localNetworkRemoteConfigUrl;
    std::string remoteConfigUrl;
    std::string localAssetPath;
    std::string localUnprocessedAssetPath;
    std::string localDownloadPath;
    std::string remoteBuildPath;
    std::string resourceFolderName;
    std::string baseBundleVersion;
    ZubVersion version;

    ZubSettings() : DataAsset(kAssetName) {}

    // The loaded settings, loading them first when none are loaded or the loaded
    // object was destroyed. Throws InvalidOperationError when there are none.
    // Valid until the settings are replaced.
    static ZubSettings& instance();
    static void Load();
    // Installs settings made in code (tools, tests); null clears.
    static void SetInstance(std::shared_ptr<ZubSettings> settings);

    // Throws FormatError for bytes that are not JSON, or a field of the wrong kind.
    void Read(std::span<const std::uint8_t> bytes) override;
};

}  // namespace qor

QOR_DEF(qor::ZubVersion, "ZubVersion", void, QOR_FIELD(major), QOR_FIELD(minor), QOR_FIELD(autoIncrement));
QOR_DEF(qor::ZubSettings, "ZubSettings", void, QOR_FIELD(buildPath), QOR_FIELD(localNetworkRemoteConfigUrl),
        QOR_FIELD(remoteConfigUrl), QOR_FIELD(localAssetPath), QOR_FIELD(localUnprocessedAssetPath),
        QOR_FIELD(localDownloadPath), QOR_FIELD(remoteBuildPath), QOR_FIELD(resourceFolderName),
        QOR_FIELD(baseBundleVersion), QOR_FIELD(version));
