/*
 * Builds the library's local paths and remote URLs by joining a base folder, a settings field and
 * a file name. Shipped files start at the engine's shipped root, downloaded and unprocessed ones
 * at the writable data folder, and remote ones at a base URL kept here as process-wide state.
 * Settings are looked up on each call, so a changed field takes effect at once, and a call may
 * throw when no settings can be loaded.
 */
#include "assets/files/zub_path_helper.h"

#include <algorithm>
#include <filesystem>

#include "assets/files/zub_settings.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/shipped_files.h"

namespace qor {

namespace {

// A static inside a function is created on first use, so other static initialisers can reach it
// whatever order they run in.
std::optional<std::string>& RemoteAssetPath() {
    static std::optional<std::string> path;
    return path;
}

// The constant exists for the side effect of its initialiser, which registers a callback that
// clears the URL.
const int kProcessState = engine::ProcessState::Register([] { RemoteAssetPath().reset(); });

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string Slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

}  // namespace

const std::optional<std::string>& ZubPathHelper::remoteAssetPath() { return RemoteAssetPath(); }
void ZubPathHelper::SetRemoteAssetPath(std::optional<std::string> url) { RemoteAssetPath() = std::move(url); }

// "a" and "b" give "a/b", and "a/" and "b" also give "a/b". Separators are added but not removed,
// so "a/" and "/b" give "a//b".
std::string ZubPathHelper::Join(const std::string& left, const std::string& right) {
    if (left.empty()) return right;
    if (right.empty()) return left;
    if (IsSeparator(left.back()) || IsSeparator(right.front())) return left + right;
    return left + "/" + right;
}

std::string ZubPathHelper::ShippedFilesRoot() { return engine::ShippedFiles::root().string(); }

// Empty while there is no host loop. Join then drops the part, and the paths built on it become
// relative.
std::string ZubPathHelper::WritableDataFolder() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->persistentDataPath().string() : std::string();
}

std::string ZubPathHelper::GetBuildPath(const std::string& name) {
    return Join(ZubSettings::instance().buildPath, name);
}
std::string ZubPathHelper::GetRemoteBuildPath(const std::string& name) {
    return Join(ZubSettings::instance().remoteBuildPath, name);
}
std::string ZubPathHelper::GetLocalAssetPath() {
    return Join(ShippedFilesRoot(), ZubSettings::instance().localAssetPath);
}
std::string ZubPathHelper::GetLocalAssetPath(const std::string& name) {
    return Join(ShippedFilesRoot(), Join(ZubSettings::instance().localAssetPath, name));
}
std::string ZubPathHelper::GetLocalResourcePath(const std::string& name) { return Join(ShippedFilesRoot(), name); }
std::string ZubPathHelper::GetLocalUnprocessedAssetPath(const std::string& name) {
    return Join(WritableDataFolder(), Join(ZubSettings::instance().localUnprocessedAssetPath, name));
}
std::string ZubPathHelper::GetDownloadedAssetPath(const std::string& name) {
    return Join(WritableDataFolder(), Join(ZubSettings::instance().localDownloadPath, name));
}
std::string ZubPathHelper::GetDownloadedResourcePath(const std::string& name) {
    return Join(WritableDataFolder(), Join(ZubSettings::instance().resourceFolderName, name));
}
std::string ZubPathHelper::GetDownloadedResourceBasePath() {
    return Join(WritableDataFolder(), ZubSettings::instance().resourceFolderName);
}
// Backslashes become "/" because the result is a URL: base "base" and name "ui\a" give
// "base/ui/a". With no base set, the name comes back alone.
std::string ZubPathHelper::GetRemoteAssetPath(const std::string& name) {
    return Slashes(Join(RemoteAssetPath().value_or(""), name));
}
std::string ZubPathHelper::GetRemoteResourcePath(const std::string& name) {
    return Slashes(Join(Join(RemoteAssetPath().value_or(""), ZubSettings::instance().resourceFolderName), name));
}

// Succeeds when the folder already exists, so it can be called repeatedly.
void ZubPathHelper::MakeDownloadFolder() {
    const std::filesystem::path folder = Join(WritableDataFolder(), ZubSettings::instance().localDownloadPath);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw IoError("Could not create folder '" + folder.string() + "': " + ec.message());
}

}  // namespace qor
