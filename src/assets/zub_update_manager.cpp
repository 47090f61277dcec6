/*
 * Compares the local asset version with the remote one and reports the outcome through the
 * manager's events. A scheduled check operation feeds OnChecked; an equal or older remote version
 * is answered there at once, while any other first runs a second operation that builds the
 * download list whose sizes go into the answer. Errors of both operations are passed on through
 * the manager's own error event. The callbacks hold the manager weakly, so it must be owned by a
 * shared pointer, as instance() sees to.
 */
#include "assets/zub_update_manager.h"

#include "assets/zub_log.h"
#include "assets/zub_operation_scheduler.h"
#include "platform/engine/engine_log.h"

namespace qor {

namespace {

std::shared_ptr<ZubUpdateManager>& Instance() {
    static std::shared_ptr<ZubUpdateManager> instance;
    return instance;
}

// True when `remote` is numerically older than `local` (both parse: the checks
// accept no other version text).
bool IsRollback(const ZubVersionInfo& local, const ZubVersionInfo& remote) {
    return remote.GetVersion().CompareTo(local.GetVersion()) < 0;
}

}  // namespace

ZubUpdateManager& ZubUpdateManager::instance() {
    if (!Instance()) Instance() = std::make_shared<ZubUpdateManager>();
    return *Instance();
}

// Only this owner is dropped; the next instance() call builds a new manager without the old one's
// listeners, versions or list.
void ZubUpdateManager::ResetInstance() { Instance().reset(); }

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
        result.localVersion = localVersion_.version;
        versionCheck.Invoke(result);
        return;
    }
    auto generate = std::make_shared<ZubGenerateDownloadListOperation>(
        localVersion_.assetInfoFilePath, remoteVersion_.assetInfoFilePath, remoteVersion_);
    std::weak_ptr<ZubUpdateManager> self = weak_from_this();
    // The version texts are copied into the callback because a later check may overwrite the
    // members before this list is ready.
    generate->complete.Add([self, local = localVersion_.version, remote = remoteVersion_.version](ZubOperation& op) {
        const auto m = self.lock();
        if (!m) return;
        // The list is stored before listeners are counted, so it is kept even when nobody hears
        // the result; the sizes are worked out for listeners only.
        m->downloadList_ = static_cast<ZubGenerateDownloadListOperation&>(op).value();
        if (m->versionCheck.size() == 0) return;
        m->versionCheck.Invoke(ZubVersionCheckResult(local, remote, m->downloadList_->CalculateTotalDownloadSize(),
                                                     m->downloadList_->CalculateDownloadedSize()));
    });
    generate->error.Add([self](ZubOperation&, const std::string& message) {
        if (auto m = self.lock()) m->error.Invoke(message);
    });
    // The member takes the operation before it runs; the next list generation replaces it.
    pending_ = generate;
    ZubRunGuarded(*generate);
}

}  // namespace qor
