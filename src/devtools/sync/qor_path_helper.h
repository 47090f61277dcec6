#pragma once
// Where a synchronised override of a content file lies, for the loaders: each
// kind's override index, cached from its first use until Reset (the console
// resets before it restarts or replays a run, so the new run sees the files
// synchronised since).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/sync/qor_file_setting.h"
#include "script/qor_lua_file_loader.h"

namespace qor {

class QorPathHelper final : public IQorLuaOverrideFiles {
public:
    static constexpr const char* AudioBuildFolder = "Audio";
    static constexpr const char* StreamingAssetsPlaceholder = "{StreamingAssets}";

    // The settings must outlive the helper.
    explicit QorPathHelper(QorFileSetting& files) : files_(files) {}

    // Backslashes to '/', then "{StreamingAssets}" to the streaming assets.
    std::string Convert(const std::string& path) const;
    void Reset();

    // The full path of the override of a name (matched at a '/' boundary at the
    // end of an item's path) whose file exists inside the override folder; none otherwise.
    std::optional<std::string> GetAssetBundlePath(std::string_view bundleName);
    std::optional<std::string> GetLuaPath(std::string_view lua);
    std::optional<std::string> GetDDBWithPath(std::string_view name);
    // The definition folder of the settings, "/", the GUID and ".ddb".
    std::optional<std::string> GetDDBWithGUID(std::string_view guid);
    std::optional<std::string> GetDDBWithAssetPath(std::string_view assetPath);
    // An item of the audio override index ends with the name and ".bnk".
    bool IsAudioOverride(std::string_view name);
    // The override folder's "Audio" when the audio override index, read afresh,
    // holds an item; none otherwise.
    std::optional<std::string> GetSoundBankOverridePath();

    std::optional<std::string> OverridePath(const std::string& relativePath) override {
        return GetLuaPath(relativePath);
    }

private:
    QorFileItemInfo& Index(QorSyncKindId id);
    std::optional<std::string> Existing(const std::string& path);
    std::optional<std::string> ByName(QorSyncKindId id, std::string_view name);

    QorFileSetting& files_;
    std::array<std::unique_ptr<QorFileItemInfo>, 4> cached_;
};

}  // namespace qor
