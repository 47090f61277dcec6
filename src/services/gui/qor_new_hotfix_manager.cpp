/*
 * Drives the update scene as a chain of callbacks: first-run copy if needed, version check,
 * download question, download, asset library, then a routine that loads the next scene. Each step
 * subscribes to the signals of the update manager, downloader, loader or tip window, and its
 * handler starts the next step. An optional token records each live subscription, so handlers are
 * dropped before a step is repeated and when the component is destroyed. Meanwhile the per-frame
 * update only copies progress into the loading bar. The field descriptions at the top and the
 * template registration at the bottom let these components be built from scene data.
 */
#include "services/gui/qor_new_hotfix_manager.h"

#include <exception>
#include <string>

#include "assets/files/zub_settings.h"
#include "assets/runtime/zub_operation.h"
#include "assets/update/zub_loader.h"
#include "assets/update/zub_update_manager.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/util/format.h"
#include "foundation/util/qor_service.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/transform.h"
#include "runtime/loop/qor_build_info.h"
#include "services/analytics/qor_analytics.h"
#include "services/channel/qor_platform.h"

QOR_DEF(qor::QorHotfixLoadingBar, "QorHotfixLoadingBar", void, QOR_FIELD(check), QOR_FIELD(down), QOR_FIELD(install),
        QOR_FIELD(pvText), QOR_FIELD(icon), QOR_FIELD(iconText), QOR_FIELD(slider), QOR_FIELD(sizeText));
QOR_DEF(qor::QorHotfixTipWindow, "QorHotfixTipWindow", void, QOR_FIELD(leftButton), QOR_FIELD(rightButton),
        QOR_FIELD(content), QOR_FIELD(animator), QOR_FIELD(showAni));
// The third argument names the base type, so the fields of QorHotfixTipWindow are not listed again
// here; the other definitions pass void.
QOR_DEF(qor::QorHotfixDownTipWindow, "QorHotfixDownTipWindow", qor::QorHotfixTipWindow, QOR_FIELD(viaNote),
        QOR_FIELD(localNote), QOR_FIELD(sizeText));
QOR_DEF(qor::QorHotfixPVPlayer, "QorHotfixPVPlayer", void, QOR_FIELD(button), QOR_FIELD(spaceButton),
        QOR_FIELD(dispearTime), QOR_FIELD(controller), QOR_FIELD(percentText), QOR_FIELD(downloadText),
        QOR_FIELD(prepareText));
// The font is not described, so an entry built from data carries only the key and the value, and
// its font handle stays at its default.
QOR_DEF(qor::QorHotfixText::Language, "QorHotfixText.Language", void, QOR_FIELD(key), QOR_FIELD(value));
QOR_DEF(qor::QorHotfixText, "QorHotfixText", void, QOR_FIELD(languages));
QOR_DEF(qor::QorHotfixUIManager, "QorHotfixUIManager", void, QOR_FIELD(languageKey), QOR_FIELD(downTipWindow),
        QOR_FIELD(loadingBar), QOR_FIELD(pvPlayer), QOR_FIELD(button_pv), QOR_FIELD(button_notice),
        QOR_FIELD(noticeTipWindow), QOR_FIELD(errorTipWindow));
QOR_DEF(qor::QorNewHotfixManager, "QorNewHotfixManager", void, QOR_FIELD(uiManager));

namespace qor {

// This default holds until a QorHotfixUIManager is created and writes its own key over it.
std::string QorNewHotfixManager::languageKey = "Chinese";
bool QorNewHotfixManager::configReady = false;

namespace {

// StartGame sends true, also when the check found nothing to update; a failed check and a declined
// download send false.
void TrackUpdate(bool result) { QorAnalytics::TrackEvent("app_update", "result", analytics::Value{result}); }

// A set token means the handler is still in the list. Resetting it makes a second call do nothing,
// so callers may drop without knowing whether they had subscribed.
template <class List>
void Drop(List& list, std::optional<int>& token) {
    if (token) list.Remove(*token);
    token.reset();
}

}  // namespace

// Clone copies the handles as they are, so a copy would still point at the widgets of its source
// until they are remapped. A new handle field must be added here as well as to the field
// description.
void QorHotfixUIManager::RemapReferences(const engine::ObjectRemap& remap) {
    remap(downTipWindow);
    remap(loadingBar);
    remap(pvPlayer);
    remap(button_pv);
    remap(button_notice);
    remap(noticeTipWindow);
    remap(errorTipWindow);
}

void QorHotfixUIManager::OnCreated() { QorNewHotfixManager::languageKey = languageKey; }

// The PV button stays hidden until StartPVMode, which runs once the download is confirmed. From
// then on it can start the movie again after a skip.
void QorHotfixUIManager::OnStart() {
    if (button_pv) {
        button_pv->gameObject().SetActive(false);
        button_pv->onClick().push_back([this] { OpenPV(); });
    }
    if (button_notice) button_notice->onClick().push_back([this] { OpenNotice(); });
}

void QorHotfixUIManager::StartPVMode() {
    if (button_pv) button_pv->gameObject().SetActive(true);
    if (pvPlayer) pvPlayer->PlayVideo();
}

void QorHotfixUIManager::OpenPV() {
    if (pvPlayer) pvPlayer->PlayVideo();
}

void QorHotfixUIManager::OpenNotice() {
    if (!noticeTipWindow) return;
    noticeTipWindow->Show();
    // The notice can be opened again while it is already showing. The token test keeps one handler
    // per button instead of adding another with each click.
    if (!noticeLeft_) noticeLeft_ = noticeTipWindow->OnLeftClick.Add([this] { OnQuit(); });
    if (!noticeRight_) noticeRight_ = noticeTipWindow->OnRightClick.Add([this] { OnQuit(); });
}

// Closes the notice only, not the application. Both buttons lead here, and dropping both tokens
// lets the next OpenNotice subscribe afresh.
void QorHotfixUIManager::OnQuit() {
    if (!noticeTipWindow) return;
    Drop(noticeTipWindow->OnLeftClick, noticeLeft_);
    Drop(noticeTipWindow->OnRightClick, noticeRight_);
    noticeTipWindow->Hide();
}

// Searches from this object upwards and switches the first raycaster it finds, leaving any further
// up alone. Without one the call has no effect.
void QorHotfixUIManager::SetInput(bool on) {
    // The screen's raycaster is on the canvas above the manager.
    for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto raycaster = t->gameObject().GetComponent<GraphicRaycaster>()) {
            raycaster->SetEnabled(on);
            return;
        }
    }
}

// Null when either the UI manager or its bar is not set, so every caller tests the result; the
// update flow also runs without a bar.
QorHotfixLoadingBar* QorNewHotfixManager::bar() const { return uiManager ? uiManager->loadingBar.get() : nullptr; }

void QorNewHotfixManager::OnStart() {
    if (QorHotfixLoadingBar* b = bar()) {
        b->gameObject().SetActive(true);
        b->SetCheck();
    }
    ZubUpdateManager::instance().Initialize();
    engine::HostLoop* loop = engine::HostLoop::instance();
    const std::string copied = loop != nullptr ? loop->preferences().GetString(recompressedSignal) : std::string();
    // The copy is skipped only if the stored version equals the current base version, so
    // installing a build with another base version copies the content again.
    if (copied == ZubSettings::instance().baseBundleVersion) {
        CheckVersion();
        return;
    }
    Copy();
}

void QorNewHotfixManager::Copy() {
    engine::Log("[HOTFIX]Copy StreamingAssets");
    // Both handlers are added before the operation is run, so a result signalled during that call
    // is not missed. A retry comes back here and replaces the operation with the one returned by
    // the new request.
    copy_ = ZubUpdateManager::instance().CopySteamingAssets();
    copy_->complete.Add([this](ZubOperation&) { CheckVersion(); });
    // A failed copy leaves the preference unset: the tip's retry copies again.
    copy_->error.Add([this](ZubOperation&, const std::string& message) {
        engine::LogError(message);
        ShowErrorTip(message, &QorNewHotfixManager::Copy);
    });
    ZubRunGuarded(*copy_);
}

void QorNewHotfixManager::CheckVersion() {
    engine::Log("[HOTFIX]Check Version");
    ZubUpdateManager& manager = ZubUpdateManager::instance();
    // A retry also enters here. Dropping the earlier pair first keeps one subscription to each
    // signal, so one result cannot start the following step twice.
    UnsubscribeCheck();
    checkToken_ = manager.versionCheck.Add([this](const ZubVersionCheckResult& r) { OnVersionCheck(r); });
    errorToken_ = manager.error.Add([this](const std::string& message) { OnError(message); });
    manager.CheckVersion();
}

void QorNewHotfixManager::UnsubscribeCheck() {
    ZubUpdateManager& manager = ZubUpdateManager::instance();
    Drop(manager.versionCheck, checkToken_);
    Drop(manager.error, errorToken_);
}

void QorNewHotfixManager::OnVersionCheck(const ZubVersionCheckResult& result) {
    UnsubscribeCheck();
    engine::Log("Version check completed. \nLocal version: " + result.localVersion +
                " \nRemote version: " + result.remoteVersion);
    if (!result.needsUpdate) {
        LoadAssetLibrary();
        return;
    }
    QorAnalytics::Track("app_need_hotfix", {{"version_remote", {result.remoteVersion}},
                                            {"version_local", {result.localVersion}},
                                            {"download_size", {result.downloadedSize}},
                                            {"total_size", {result.totalDownloadSize}}});
    engine::Log(Format("Download size: {0}B / {1}B", result.downloadedSize, result.totalDownloadSize));
    if (!uiManager || !uiManager->downTipWindow) return;
    QorHotfixDownTipWindow& tip = *uiManager->downTipWindow;
    tip.Show();
    // Asks only for what is still to be fetched: with 314572800 bytes in total and 104857600
    // already downloaded, 209715200 remain, which is 200 MB in the tip.
    tip.SetSize(result.totalDownloadSize - result.downloadedSize);
    UnsubscribeTip();
    leftToken_ = tip.OnLeftClick.Add([this] { CancelDownload(); });
    rightToken_ = tip.OnRightClick.Add([this] { ConfirmDownload(); });
}

void QorNewHotfixManager::OnError(const std::string& message) {
    UnsubscribeCheck();
    TrackUpdate(false);
    engine::LogError(message);
    // Not a dead end: the tip says what failed and offers the check again.
    ShowErrorTip(message, &QorNewHotfixManager::CheckVersion);
}

// Copy and CheckVersion share this tip and pass themselves as the retry. errorTip_ remembers the
// window that received the handlers, so later drops reach the same lists. Handlers of an earlier
// failure are removed first, otherwise one click could run two retries.
void QorNewHotfixManager::ShowErrorTip(const std::string& message, void (QorNewHotfixManager::*retry)()) {
    if (!uiManager || !uiManager->errorTipWindow) return;
    errorTip_ = uiManager->errorTipWindow;
    QorHotfixTipWindow& tip = *errorTip_;
    Drop(tip.OnLeftClick, tipLeft_);
    Drop(tip.OnRightClick, tipRight_);
    tip.SetContent({message});
    tip.Show();
    tipLeft_ = tip.OnLeftClick.Add([this] {
        if (errorTip_) {
            Drop(errorTip_->OnLeftClick, tipLeft_);
            Drop(errorTip_->OnRightClick, tipRight_);
        }
        engine::Application::Quit(1);
    });
    tipRight_ = tip.OnRightClick.Add([this, retry] {
        // The handlers are dropped and the tip hidden before the retry runs. The retry may fail at
        // once and show the tip again with new handlers; cleaning up afterwards would remove those
        // and hide the new message.
        if (errorTip_) {
            Drop(errorTip_->OnLeftClick, tipLeft_);
            Drop(errorTip_->OnRightClick, tipRight_);
            errorTip_->Hide();
        }
        (this->*retry)();
    });
}

void QorNewHotfixManager::UnsubscribeTip() {
    if (!uiManager || !uiManager->downTipWindow) return;
    Drop(uiManager->downTipWindow->OnLeftClick, leftToken_);
    Drop(uiManager->downTipWindow->OnRightClick, rightToken_);
}

// Declining the download ends the program, since there is no path on to the game without it. The
// exit code is 0 for this choice, against 1 from the error tip.
void QorNewHotfixManager::CancelDownload() {
    UnsubscribeTip();
    if (uiManager && uiManager->downTipWindow) uiManager->downTipWindow->Hide();
    TrackUpdate(false);
    engine::Application::Quit(0);
}

void QorNewHotfixManager::ConfirmDownload() {
    UnsubscribeTip();
    if (uiManager && uiManager->downTipWindow) uiManager->downTipWindow->Hide();
    if (uiManager) uiManager->StartPVMode();
    downloader_ = ZubUpdateManager::instance().StartDownload();
    completeToken_ = downloader_->complete.Add([this] { OnDownloadComplete(); });
    downloadErrorToken_ = downloader_->error.Add([this](const std::string& message) { OnDownloadError(message); });
    if (QorHotfixLoadingBar* b = bar()) {
        b->gameObject().SetActive(true);
        b->SetDown();
    }
    // Covers a download that finished inside StartDownload, before the handlers were added. It
    // must stay after the bar is switched on, because OnDownloadComplete hides the bar and it
    // would otherwise reappear.
    if (downloader_->isDone()) OnDownloadComplete();
}

void QorNewHotfixManager::UnsubscribeDownloader() {
    if (!downloader_) return;
    Drop(downloader_->complete, completeToken_);
    Drop(downloader_->error, downloadErrorToken_);
}

void QorNewHotfixManager::OnDownloadComplete() {
    // Once: `complete` may come from inside StartDownload and from the isDone test.
    if (!completeToken_) return;
    UnsubscribeDownloader();
    if (QorHotfixLoadingBar* b = bar()) b->gameObject().SetActive(false);
    const engine::HostLoop* loop = engine::HostLoop::instance();
    engine::Log("Download completed! Please open folder " +
                (loop != nullptr ? loop->persistentDataPath().string() : std::string()) + " to check out.");
    LoadAssetLibrary();
}

void QorNewHotfixManager::OnDownloadError(const std::string& message) { engine::LogError(message); }

void QorNewHotfixManager::LoadAssetLibrary() {
    Drop(ZubLoader::initializeComplete(), loaderToken_);
    // Subscribed before Initialize, so that a completion signalled from within that call is still
    // received.
    loaderToken_ = ZubLoader::initializeComplete().Add([this] { OnInitializeComplete(); });
    ZubLoader::Initialize();
    ZubLoader::InitializeSoundBanks();
}

void QorNewHotfixManager::OnInitializeComplete() {
    // Dropped first, so a later completion signal cannot start the game a second time.
    Drop(ZubLoader::initializeComplete(), loaderToken_);
    engine::Log("ZubLoader initialized.");
    try {
        QorBuildInfoUtility::LoadAssetsInfo();
    } catch (const std::exception& e) {
        // Missing version records cost the information, never the start of the game.
        engine::LogError(e.what());
    }
    QorLocalizationManager::HotfixInitialize();
    StartGame();
}

// The routine runs in two steps. Its first call sends the event and waits a frame; the second
// finds `tracked` set, requests the scene and ends. The flag lives in the lambda's own copy, hence
// `mutable`.
void QorNewHotfixManager::StartGame() {
    bool tracked = false;
    engine::Routines::instance().Start(*this, [tracked]() mutable {
        if (!tracked) {
            tracked = true;
            TrackUpdate(true);
            return engine::RoutineWait::NextFrame();
        }
        QorService<IQorSceneLoading>::use().LoadSceneAsync(QorPlatformBootstrap::kSceneName);
        return engine::RoutineWait::Done();
    });
}

void QorNewHotfixManager::OnUpdate() {
    QorHotfixLoadingBar* b = bar();
    if (b == nullptr) return;
    // The downloader is tested first because copy_ stays set after the first-run copy has ended;
    // its old progress would otherwise overwrite that of the download.
    if (downloader_) {
        if (downloader_->isDone()) return;
        if (downloader_->currentState() == ZubDownloaderState::Decompressing) {
            b->SetInstall();
            b->UpdateDown(downloader_->recompressedCount(), downloader_->totalCompressedCount(), false);
        } else if (downloader_->currentState() == ZubDownloaderState::Downloading) {
            b->UpdateDown(downloader_->downloadedSize(), downloader_->totalSize(), false);
        }
        return;
    }
    if (copy_) {
        b->SetInstall();
        const auto [done, total] = copy_->progress();
        b->UpdateDown(done, total, false);
    }
}

// The handlers capture a bare `this`, while the update manager, the loader and the shared
// operations can outlive this component. A subscription left behind would call into a destroyed
// object.
void QorNewHotfixManager::OnDestroyed() {
    UnsubscribeCheck();
    UnsubscribeTip();
    UnsubscribeDownloader();
    Drop(ZubLoader::initializeComplete(), loaderToken_);
    if (errorTip_) {
        Drop(errorTip_->OnLeftClick, tipLeft_);
        Drop(errorTip_->OnRightClick, tipRight_);
    }
    // No tokens were kept for the copy, so its lists are emptied whole, which also removes
    // handlers added by others.
    if (copy_) {
        copy_->complete.Clear();
        copy_->error.Clear();
    }
}

void RegisterHotfixSceneTemplates() {
    QorRegisterTemplateKind<QorNewHotfixManager>();
    QorRegisterTemplateKind<QorHotfixUIManager>();
    QorRegisterTemplateKind<QorHotfixLoadingBar>();
    QorRegisterTemplateKind<QorHotfixTipWindow>();
    QorRegisterTemplateKind<QorHotfixDownTipWindow>();
    QorRegisterTemplateKind<QorHotfixPVPlayer>();
    QorRegisterTemplateKind<QorHotfixText>();
}

// Mirrors RegisterHotfixSceneTemplates kind for kind; a kind added to one belongs in the other
// too.
void UnregisterHotfixSceneTemplates() {
    QorUnregisterTemplateKind<QorNewHotfixManager>();
    QorUnregisterTemplateKind<QorHotfixUIManager>();
    QorUnregisterTemplateKind<QorHotfixLoadingBar>();
    QorUnregisterTemplateKind<QorHotfixTipWindow>();
    QorUnregisterTemplateKind<QorHotfixDownTipWindow>();
    QorUnregisterTemplateKind<QorHotfixPVPlayer>();
    QorUnregisterTemplateKind<QorHotfixText>();
}

}  // namespace qor
