#include "devtools/sync/qor_path_helper.h"

#include <algorithm>
#include <system_error>

#include "runtime/loop/qor_settings.h"

namespace qor {

namespace fs = std::filesystem;

std::string QorPathHelper::Convert(const std::string& path) const {
    std::string converted = path;
    std::replace(converted.begin(), converted.end(), '\\', '/');
    const std::string_view placeholder = StreamingAssetsPlaceholder;
    const std::string folder = files_.streamingAssetsPath().generic_string();
    for (std::size_t at = converted.find(placeholder); at != std::string::npos;
         at = converted.find(placeholder, at + folder.size())) {
        converted.replace(at, placeholder.size(), folder);
    }
    return converted;
}

void QorPathHelper::Reset() {
    for (std::size_t i = 0; i < cached_.size(); ++i) cached_[i] = files_.LoadOverrideIndex(kSyncKinds[i]);
}

QorFileItemInfo& QorPathHelper::Index(QorSyncKindId id) {
    std::unique_ptr<QorFileItemInfo>& index = cached_[static_cast<std::size_t>(id)];
    if (!index) index = files_.LoadOverrideIndex(SyncKind(id));
    return *index;
}

std::optional<std::string> QorPathHelper::Existing(const std::string& path) {
    std::string why;
    const std::optional<fs::path> file = files_.OverrideFile(path, why);
    std::error_code ec;
    // A link that leads out of the override folder is no override.
    if (!file || !fs::is_regular_file(*file, ec) || !InsideFolder(*file, files_.overridePath())) return std::nullopt;
    return file->string();
}

std::optional<std::string> QorPathHelper::ByName(QorSyncKindId id, std::string_view name) {
    const QorFileItemInfo& index = Index(id);
    const int at = index.FindWithName(name);
    if (at < 0) return std::nullopt;
    return Existing(index.GetPath(at));
}

std::optional<std::string> QorPathHelper::GetAssetBundlePath(std::string_view bundleName) {
    return ByName(QorSyncKindId::Bundle, bundleName);
}

std::optional<std::string> QorPathHelper::GetLuaPath(std::string_view lua) { return ByName(QorSyncKindId::Lua, lua); }

std::optional<std::string> QorPathHelper::GetDDBWithPath(std::string_view name) {
    return ByName(QorSyncKindId::DDB, name);
}

std::optional<std::string> QorPathHelper::GetDDBWithGUID(std::string_view guid) {
    const QorSettings* settings = QorSettings::IsLoaded() ? QorSettings::instance() : nullptr;
    const std::string folder = settings != nullptr ? settings->ddbFolder : QorSettings().ddbFolder;
    return GetDDBWithPath(folder + "/" + std::string(guid) + ".ddb");
}

std::optional<std::string> QorPathHelper::GetDDBWithAssetPath(std::string_view assetPath) {
    const auto* index = dynamic_cast<const QorDDBInfo*>(&Index(QorSyncKindId::DDB));
    const int at = index != nullptr ? index->FindWithAssetPath(assetPath) : -1;
    if (at < 0) return std::nullopt;
    return Existing(index->GetPath(at));
}

bool QorPathHelper::IsAudioOverride(std::string_view name) {
    if (name.empty()) return false;
    return Index(QorSyncKindId::Audio).FindWithName(std::string(name) + ".bnk") >= 0;
}

std::optional<std::string> QorPathHelper::GetSoundBankOverridePath() {
    const std::unique_ptr<QorFileItemInfo> index = files_.LoadOverrideIndex(SyncKind(QorSyncKindId::Audio));
    if (index->size() == 0) return std::nullopt;
    return (files_.overridePath() / AudioBuildFolder).string();
}

}  // namespace qor
