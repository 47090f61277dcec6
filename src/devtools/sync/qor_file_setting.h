#pragma once
// The development file settings: where synchronised files live on the device,
// and how one kind's index files are read and written there.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "devtools/console/qor_console_tracker.h"
#include "devtools/sync/qor_sync_updates.h"
#include "platform/engine/assets/resources.h"
#include "runtime/loop/qor_driver_services.h"

namespace qor {

// A shipped default index: an engine resource named like the current index file.
// JSON {"fileItems": [{"md5": .., "path": ..}, ...], "assetPaths": [..]}.
class QorFileItemInfoObject : public engine::DataAsset {
public:
    using DataAsset::DataAsset;
    void Read(std::span<const std::uint8_t> bytes) override;

    std::vector<QorFileItem> fileItems;
    // Only the definition data index's has them.
    std::vector<std::string> assetPaths;
};
using QorDDBInfoObject = QorFileItemInfoObject;

class QorFileSetting final : public IQorFileSettings {
public:
    static constexpr const char* AssetBundle = "QorAssetBundleSyncInfo";
    static constexpr const char* OverrideAssetBundle = "QorAssetBundleSyncInfo_Override";
    static constexpr const char* DDBs = "QorDDBSyncInfo";
    static constexpr const char* OverrideDDBs = "QorDDBSyncInfo_Override";
    static constexpr const char* Lua = "QorLuaSyncInfo";
    static constexpr const char* OverrideLua = "QorLuaSyncInfo_Override";
    static constexpr const char* Audio = "QorAudioSyncInfo";
    static constexpr const char* OverrideAudio = "QorAudioSyncInfo_Override";
    static constexpr const char* AudioBuildFolder = "Audio";
    static constexpr const char* DefaultHost = "http://127.0.0.1";
    // The largest index file read; a bigger one reads as empty, with an error.
    static constexpr std::uintmax_t kMaxIndexBytes = 64u << 20;

    explicit QorFileSetting(std::filesystem::path streamingAssets = {})
        : streamingAssetsPath_(std::move(streamingAssets)) {}

    // Caches the folders and the settings' server values.
    void Initialize() override;

    // "Synchronizer" under the data folder, fixed at the first use; created
    // whenever it is missing ("CLEARPER" deletes it).
    const std::filesystem::path& overridePath();

    // The index file of that name in the override folder; none when there is no
    // file. One that does not read is logged and reads as empty.
    std::unique_ptr<QorFileItemInfo> ReadIndexFile(const QorSyncKind& kind, const std::string& fileName);
    // Replaces the index file; false, logged, when it cannot be written.
    bool WriteIndexFile(const QorFileItemInfo& index, const std::string& fileName);
    // The override index of a kind, or an empty one.
    std::unique_ptr<QorFileItemInfo> LoadOverrideIndex(const QorSyncKind& kind);
    // The current index: its file, else the shipped default, else an empty one.
    std::unique_ptr<QorFileItemInfo> LoadCurrentIndex(const QorSyncKind& kind);
    // The shipped default index of a kind, or an empty one.
    static std::unique_ptr<QorFileItemInfo> LoadDefaultIndex(const QorSyncKind& kind);

    // The file a relative path from the development machine names in the override
    // folder; none (with the reason) for an absolute path, a ".." or empty
    // segment, a ',', ';' or NUL, or a folder on the way that leads out of it.
    std::optional<std::filesystem::path> OverrideFile(const std::string& path, std::string& why);

    const std::filesystem::path& streamingAssetsPath() const { return streamingAssetsPath_; }
    const std::string& persistentDataPath() const { return persistentDataPath_; }
    const std::string& updateHost() const { return updateHost_; }
    const std::string& serverDataPath() const { return serverDataPath_; }
    const std::string& serverTestFile() const { return serverTestFile_; }

private:
    std::filesystem::path streamingAssetsPath_;
    std::string persistentDataPath_;
    std::string updateHost_;
    std::string serverDataPath_;
    std::string serverTestFile_;
    std::optional<std::filesystem::path> overridePath_;
};

}  // namespace qor
