/*
 * Runs a content update in two calls: CheckVersion compares the local and remote versions and,
 * when they differ and the remote one is not older, has a download list generated; StartDownload
 * gives that list to a downloader. Outcomes reach the game through the versionCheck and error
 * callbacks. The manager is a shared process-wide instance, and its asynchronous callbacks hold
 * weak pointers, so it can be dropped while a check is under way. Initialize comes first, loading
 * settings and clearing leftover temporary files.
 */
#include "assets/update/zub_update_manager.h"

#include <filesystem>

#include "assets/files/zub_log.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "assets/runtime/zub_operation_scheduler.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/io/atomic_file.h"

namespace qor {

namespace {

// Returns the pointer by reference so that instance() can fill it and ResetInstance() can clear
// it. Shared ownership is required by weak_from_this in the checks.
std::shared_ptr<ZubUpdateManager>& Instance() {
    static std::shared_ptr<ZubUpdateManager> instance;
    return instance;
}

// The atomic writer's temporary files are "<target>.tmp-XXXXXX".
bool IsStaleTemporaryFile(const std::string& name) {
    // 11 is the 5 characters of ".tmp-" plus the 6 of the suffix. "version.json.tmp-a1B2c3" has 23
    // characters with the marker at 12, so 23 - 12 = 11 matches; "a.tmp-12" gives 8 - 1 = 7 and is
    // kept.
    const std::size_t at = name.rfind(".tmp-");
    return at != std::string::npos && name.size() - at == 11;
}

// The iterator type sets the depth: directory_iterator stays in the folder itself,
// recursive_directory_iterator goes into its subfolders. A missing folder is no error.
template <class Iterator>
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    // Paths are collected first and removed after the walk, because the standard leaves open
    // whether an iterator notices entries deleted under it. A file that cannot be removed is
    // passed over.
    std::vector<std::filesystem::path> stale;
    for (auto it = Iterator(folder, ec); !ec && it != Iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && IsStaleTemporaryFile(it->path().filename().string()))
            stale.push_back(it->path());
    }
    for (const auto& path : stale) engine::RemoveFile(path, ec);
}

// True when `remote` is numerically older than `local` (both parse: the checks
// accept no other version text).
bool IsRollback(const ZubVersionInfo& local, const ZubVersionInfo& remote) {
    // Compared as numbers, not text: with local 1.10.0 and remote 1.9.0 this is a rollback,
    // although "1.9.0" sorts after "1.10.0" as a string.
    return remote.GetVersion().CompareTo(local.GetVersion()) < 0;
}

}  // namespace

// Created on demand, also after ResetInstance, so a reference must not be kept across a reset.
ZubUpdateManager& ZubUpdateManager::instance() {
    if (!Instance()) Instance() = std::make_shared<ZubUpdateManager>();
    return *Instance();
}

void ZubUpdateManager::ResetInstance() { Instance().reset(); }

void ZubUpdateManager::Initialize() {
    // Without the engine's resources the settings in force stay (tools and tests set them).
    if (engine::Resources::current() != nullptr) ZubSettings::Load();
    ZubPathHelper::MakeDownloadFolder();
    const ZubSettings& settings = ZubSettings::instance();
    const std::filesystem::path data = ZubPathHelper::WritableDataFolder();
    if (data.empty()) return;
    // Must run before a download starts, since a temporary file still being written has the same
    // kind of name and would be deleted.
    for (const std::string& folder :
         {settings.localDownloadPath, settings.localUnprocessedAssetPath, settings.resourceFolderName}) {
        // An empty name is the data folder itself, whose other folders are not ours.
        if (folder.empty()) {
            RemoveStaleTemporaryFiles<std::filesystem::directory_iterator>(data);
        } else {
            RemoveStaleTemporaryFiles<std::filesystem::recursive_directory_iterator>(data / folder);
        }
    }
}

std::shared_ptr<ZubDownloader> ZubUpdateManager::StartDownload() {
    // The list comes from the generate step of OnChecked; a check that ends with equal versions or
    // an older remote supplies none.
    if (!downloadList_) {
        throw InvalidOperationError("Download list is not generated yet. Please call CheckVersion() first.");
    }
    for (const auto& item : downloadList_->items) {
        engine::Log("Download: " + item.name + "(" + std::to_string(item.size) + ")");
    }
    for (const auto& item : downloadList_->deleteItems) engine::Log("Delete:" + item.name);
    auto downloader = std::make_shared<ZubDownloader>(downloadList_, remoteVersion_);
    downloader->Start();
    return downloader;
}

void ZubUpdateManager::CheckVersion() {
    auto check = std::make_shared<ZubCheckVersionOperation>();
    // A manager dropped meanwhile hears nothing.
    std::weak_ptr<ZubUpdateManager> self = weak_from_this();
    check->complete.Add([self](ZubOperation& op) {
        if (auto m = self.lock()) m->OnChecked(static_cast<ZubCheckVersionOperation&>(op));
    });
    check->error.Add([self](ZubOperation&, const std::string& message) {
        if (auto m = self.lock()) m->error.Invoke(message);
    });
    ZubOperationScheduler::instance().EnqueueOperation(check, false);
}

void ZubUpdateManager::OnChecked(ZubCheckVersionOperation& operation) {
    // Kept in members because StartDownload later passes the remote version to the downloader.
    localVersion_ = operation.localVersion;
    remoteVersion_ = operation.remoteVersion;
    if (localVersion_.version == remoteVersion_.version) {
        versionCheck.Invoke(ZubVersionCheckResult(remoteVersion_.version));
        return;
    }
    if (IsRollback(localVersion_, remoteVersion_)) {
        engine::LogWarning(std::string(ZubLog::Prefix) + "Remote version " + remoteVersion_.version +
                           " is older than the local version " + localVersion_.version + "; not updating");
        ZubVersionCheckResult result(remoteVersion_.version);
        // Setting the local version as well lets a listener tell this result from the one for
        // equal versions.
        result.localVersion = localVersion_.version;
        versionCheck.Invoke(result);
        return;
    }
    auto generate = std::make_shared<ZubGenerateDownloadListOperation>(
        localVersion_.assetInfoFilePath, remoteVersion_.assetInfoFilePath, remoteVersion_);
    std::weak_ptr<ZubUpdateManager> self = weak_from_this();
    // The version texts are captured by value, as another check may overwrite the members before
    // this list is ready.
    generate->complete.Add([self, local = localVersion_.version, remote = remoteVersion_.version](ZubOperation& op) {
        const auto m = self.lock();
        if (!m) return;
        m->downloadList_ = static_cast<ZubGenerateDownloadListOperation&>(op).value();
        // The list is stored by now, so StartDownload works even without listeners; only the size
        // sums are skipped.
        if (m->versionCheck.size() == 0) return;
        m->versionCheck.Invoke(ZubVersionCheckResult(local, remote, m->downloadList_->CalculateTotalDownloadSize(),
                                                     m->downloadList_->CalculateDownloadedSize()));
    });
    generate->error.Add([self](ZubOperation&, const std::string& message) {
        if (auto m = self.lock()) m->error.Invoke(message);
    });
    // This operation is run directly and not through the scheduler, so the member keeps it alive
    // until it finishes. It is set before the run, which may complete at once.
    pending_ = generate;
    ZubRunGuarded(*generate);
}

namespace {

// Registers the reset during static initialisation; the next instance() call then starts with no
// versions and no list.
const int kProcessState = engine::ProcessState::Register(&ZubUpdateManager::ResetInstance);

}  // namespace

}  // namespace qor
