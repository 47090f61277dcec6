/*
 * Drives the update screen by callbacks: OnStart subscribes to the update manager and asks for a
 * version check, and the answer leads to the confirm dialog or directly to EnterGame. Confirming
 * starts the download, whose completion also ends in EnterGame; that starts the library and loads
 * the scene when it reports ready. The dialogs only hide themselves and raise their callback
 * lists, while the window decides what follows. Each subscription of the window has an optional
 * token, where a set token means the listener is attached, and OnDestroyed drops them all.
 */
#include "services/gui/zub_update_window.h"

#include <string>

#include "assets/files/zub_log.h"
#include "assets/update/zub_loader.h"
#include "assets/update/zub_update_manager.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/util/format.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/base/application.h"
#include "platform/engine/core/game_object.h"
#include "services/channel/qor_platform.h"

QOR_DEF(qor::ZubUpdateConfirmDialog, "ZubUpdateConfirmDialog", void, QOR_FIELD(txtMessage), QOR_FIELD(btnConfirm),
        QOR_FIELD(btnCancel), QOR_FIELD(message));
QOR_DEF(qor::ZubDownloadDialog, "ZubDownloadDialog", void, QOR_FIELD(txtDownloadedSize), QOR_FIELD(txtTotalSize),
        QOR_FIELD(txtFilename), QOR_FIELD(txtProgress), QOR_FIELD(imgProgress));
QOR_DEF(qor::ZubErrorDialog, "ZubErrorDialog", void, QOR_FIELD(txtMessage), QOR_FIELD(btnConfirm));
QOR_DEF(qor::ZubUpdateWindow, "ZubUpdateWindow", void, QOR_FIELD(dlgError), QOR_FIELD(dlgUpdateConfirm),
        QOR_FIELD(dlgDownload), QOR_FIELD(startSceneName));

namespace qor {
namespace {

// Resetting the token makes a second call harmless, so handlers and OnDestroyed may both drop the
// same subscription.
template <class List>
void Drop(List& list, std::optional<int>& token) {
    if (token) list.Remove(*token);
    token.reset();
}

template <class C>
void SetShown(const engine::Handle<C>& dialog, bool shown) {
    if (dialog) dialog->gameObject().SetActive(shown);
}

void SetText(const engine::Handle<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// A button's listener that outlives neither the dialog nor its object.
template <class D, class F>
void Listen(D& dialog, const engine::Handle<QorGuiButton>& button, F action) {
    if (!button) return;
    // Weak: the dialog holds the button, so a strong hold here would keep both alive.
    std::weak_ptr<D> weak = engine::Handle<D>::Of(dialog).shared();
    // The click does nothing once the dialog is gone. While the action runs, `self` holds the
    // dialog.
    button->onClick().push_back([weak, action] {
        if (const engine::Handle<D> self(weak.lock()); self) action(*self);
    });
}

}  // namespace

// Clone copies the handles as they are, so a copied dialog points at the source's texts and
// buttons until this runs. A new handle field needs its own line here.
void ZubUpdateConfirmDialog::RemapReferences(const engine::ObjectRemap& remap) {
    remap(txtMessage);
    remap(btnConfirm);
    remap(btnCancel);
}

void ZubUpdateConfirmDialog::OnCreated() {
    Listen(*this, btnConfirm, [](ZubUpdateConfirmDialog& d) {
        // Hidden before the callbacks run: a listener may show a dialog again, and hiding
        // afterwards would close it.
        d.gameObject().SetActive(false);
        d.confirm.Invoke();
    });
    Listen(*this, btnCancel, [](ZubUpdateConfirmDialog& d) {
        d.gameObject().SetActive(false);
        d.cancel.Invoke();
    });
}

// With 30 MB on the device out of 100 MB, {2} is 30 MB, {3} is 100 MB and {4} is 70 MB, each put
// through ToFileSizeString.
void ZubUpdateConfirmDialog::SetResult(const ZubVersionCheckResult& result) {
    SetText(txtMessage, Format(message, result.localVersion, result.remoteVersion,
                               ToFileSizeString(result.downloadedSize), ToFileSizeString(result.totalDownloadSize),
                               ToFileSizeString(result.totalDownloadSize - result.downloadedSize)));
}

void ZubDownloadDialog::RemapReferences(const engine::ObjectRemap& remap) {
    remap(txtDownloadedSize);
    remap(txtTotalSize);
    remap(txtFilename);
    remap(txtProgress);
    remap(imgProgress);
}

// Polls the downloader on every update instead of listening to it; until SetDownloader supplies
// one, the texts stay as they are.
void ZubDownloadDialog::OnUpdate() {
    if (!downloader_) return;
    SetText(txtDownloadedSize, ToFileSizeString(downloader_->downloadedSize()));
    SetText(txtTotalSize, ToFileSizeString(downloader_->totalSize()));
    SetText(txtFilename, downloader_->currentFilename());
    // Read once, so the percentage and the bar show the same value.
    const float progress = downloader_->progress();
    SetText(txtProgress, Format("{0:P1}", progress));
    if (imgProgress) imgProgress->SetFillAmount(progress);
}

void ZubErrorDialog::OnCreated() {
    Listen(*this, btnConfirm, [](ZubErrorDialog& d) {
        d.gameObject().SetActive(false);
        d.confirmed.Invoke();
    });
}

void ZubUpdateWindow::OnStart() {
    ZubUpdateManager& manager = ZubUpdateManager::instance();
    // The library's settings and its download folder.
    manager.Initialize();
    // Both listeners go in before CheckVersion, so an answer raised from inside that call is not
    // lost.
    checkToken_ = manager.versionCheck.Add([this](const ZubVersionCheckResult& r) { OnVersionCheck(r); });
    errorToken_ = manager.error.Add([this](const std::string& message) { OnError(message); });
    manager.CheckVersion();
    if (dlgUpdateConfirm) {
        confirmToken_ = dlgUpdateConfirm->confirm.Add([this] { OnUpdateConfirm(); });
        cancelToken_ = dlgUpdateConfirm->cancel.Add([this] { OnUpdateCancel(); });
    }
}

// The listeners capture a bare `this`, and the manager, the loader's list and the downloader can
// outlive the window. A subscription left behind would call into a destroyed object, so a new
// token needs a line here too.
void ZubUpdateWindow::OnDestroyed() {
    ZubUpdateManager& manager = ZubUpdateManager::instance();
    Drop(manager.versionCheck, checkToken_);
    Drop(manager.error, errorToken_);
    if (dlgUpdateConfirm) {
        Drop(dlgUpdateConfirm->confirm, confirmToken_);
        Drop(dlgUpdateConfirm->cancel, cancelToken_);
    }
    if (dlgError) Drop(dlgError->confirmed, retryToken_);
    if (download_) {
        Drop(download_->complete, completeToken_);
        Drop(download_->error, downloadErrorToken_);
    }
    Drop(ZubLoader::initializeComplete(), loaderToken_);
}

void ZubUpdateWindow::OnVersionCheck(const ZubVersionCheckResult& result) {
    if (result.needsUpdate) {
        ShowUpdateConfirmDialog(result);
    } else {
        EnterGame();
    }
}

void ZubUpdateWindow::OnError(const std::string& message) {
    if (!dlgError) return;
    // The error says what failed; confirming it is the way on: the check again.
    dlgError->SetMessage(message);
    SetShown(dlgError, true);
    // Several errors before the player confirms replace the message but attach one listener, so
    // one click starts one check.
    if (!retryToken_) retryToken_ = dlgError->confirmed.Add([this] { CheckAgain(); });
}

void ZubUpdateWindow::CheckAgain() {
    // Dropped before the check: CheckVersion may fail at once, and OnError must then find the
    // token empty to attach the listener anew.
    if (dlgError) Drop(dlgError->confirmed, retryToken_);
    ZubUpdateManager::instance().CheckVersion();
}

void ZubUpdateWindow::ShowUpdateConfirmDialog(const ZubVersionCheckResult& result) {
    if (!dlgUpdateConfirm) return;
    dlgUpdateConfirm->SetResult(result);
    SetShown(dlgUpdateConfirm, true);
}

// Declining the update ends the application with exit code 0; this path does not enter the game on
// the old content.
void ZubUpdateWindow::OnUpdateCancel() { engine::Application::Quit(0); }

void ZubUpdateWindow::ShowDownloadDialog() {
    // Stored first, because the handlers below reach the downloader through download_.
    download_ = ZubUpdateManager::instance().StartDownload();
    completeToken_ = download_->complete.Add([this] { OnDownloadComplete(); });
    downloadErrorToken_ = download_->error.Add([this](const std::string& message) { OnDownloadError(message); });
    if (dlgDownload) {
        dlgDownload->SetDownloader(download_);
        SetShown(dlgDownload, true);
    }
    // A download that finished inside StartDownload did so before the listener was attached, so
    // its result is picked up here.
    if (download_->isDone()) OnDownloadComplete();
}

void ZubUpdateWindow::OnDownloadComplete() {
    // Once: `complete` may come from inside StartDownload and from the isDone test.
    if (!completeToken_) return;
    // Clearing the token is what makes the test above stop a second call, and with it a second
    // EnterGame.
    Drop(download_->complete, completeToken_);
    SetShown(dlgDownload, false);
    EnterGame();
}

void ZubUpdateWindow::OnDownloadError(const std::string& message) {
    // Only the first error of a download is shown.
    Drop(download_->error, downloadErrorToken_);
    SetShown(dlgDownload, false);
    if (!dlgError) return;
    dlgError->SetMessage(message);
    SetShown(dlgError, true);
}

void ZubUpdateWindow::EnterGame() {
    // Replaces an earlier subscription, so entering twice does not load the scene twice. The
    // listener is added before Initialize because the library may report ready within that call.
    Drop(ZubLoader::initializeComplete(), loaderToken_);
    loaderToken_ = ZubLoader::initializeComplete().Add([this] { OnInitializeComplete(); });
    ZubLoader::Initialize();
}

void ZubUpdateWindow::OnInitializeComplete() {
    // The list belongs to the loader and not to this window; leaving it first keeps a later
    // initialization from loading the scene again.
    Drop(ZubLoader::initializeComplete(), loaderToken_);
    QorService<IQorSceneLoading>::use().LoadSceneAsync(startSceneName);
}

void RegisterZubUpdateWindowTemplates() {
    QorRegisterTemplateKind<ZubUpdateWindow>();
    QorRegisterTemplateKind<ZubUpdateConfirmDialog>();
    QorRegisterTemplateKind<ZubDownloadDialog>();
    QorRegisterTemplateKind<ZubErrorDialog>();
}

void UnregisterZubUpdateWindowTemplates() {
    QorUnregisterTemplateKind<ZubUpdateWindow>();
    QorUnregisterTemplateKind<ZubUpdateConfirmDialog>();
    QorUnregisterTemplateKind<ZubDownloadDialog>();
    QorUnregisterTemplateKind<ZubErrorDialog>();
}

}  // namespace qor
