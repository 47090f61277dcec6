#pragma once
// The update manager's version check. CheckVersion queues one combined check on
// the library's scheduler; exactly one of `versionCheck` or `error` is raised per
// call, on the main thread, in a later frame, to the listeners present then.
//
// Versions: equal texts need no update. A remote version numerically below the
// local one is refused as a rollback (no update, one warning, no catalogue read).
// Any other difference reads both catalogues and makes the download list.
#include <memory>
#include <string>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_version_info.h"
#include "assets/update/zub_downloader.h"
#include "assets/update/zub_first_run_copy.h"
#include "assets/update/zub_version_check.h"
#include "platform/engine/base/callback_list.h"

namespace qor {

class ZubUpdateManager : public std::enable_shared_from_this<ZubUpdateManager> {
public:
    // Made on first use; valid until ResetInstance.
    static ZubUpdateManager& instance();
    // Drops the instance (tests and a restarted program); the next use makes a new one.
    static void ResetInstance();

    engine::CallbackList<const ZubVersionCheckResult&> versionCheck;
    engine::CallbackList<const std::string&> error;

    // Loads the library settings again (when the engine has them), creates the
    // download folder and removes temporary files an interrupted write left.
    void Initialize();
    // The first-run copy, neither run nor queued: the caller subscribes and runs it.
    std::shared_ptr<ZubStreamingAssetsOperation> CopySteamingAssets() {
        return std::make_shared<ZubStreamingAssetsOperation>();
    }
    void CheckVersion();
    // A downloader on the last check's list, already handling its first file; its
    // `complete` may have been raised before it is returned (test isDone).
    // InvalidOperationError when no check has made a list.
    std::shared_ptr<ZubDownloader> StartDownload();

    // From the last completed check; the list only from one that needed an update.
    const ZubVersionInfo& localVersion() const { return localVersion_; }
    const ZubVersionInfo& remoteVersion() const { return remoteVersion_; }
    // Null before a check made one; valid until the next check replaces it.
    const std::shared_ptr<ZubDownloadListFile>& downloadList() const { return downloadList_; }

private:
    void OnChecked(ZubCheckVersionOperation& operation);

    ZubVersionInfo localVersion_;
    ZubVersionInfo remoteVersion_;
    std::shared_ptr<ZubDownloadListFile> downloadList_;
    // The list generation under way; it is run outside the scheduler.
    ZubOperationPtr pending_;
};

}  // namespace qor
