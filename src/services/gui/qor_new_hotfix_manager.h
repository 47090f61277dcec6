#pragma once
// The update scene "Hotfix": the first-run copy of the shipped content, the
// version check, the download question, the download and install under the PV,
// then the asset library and the scene "PlatformBootstrap". A failed check or
// copy shows the error tip: its right button tries again, its left one quits
// with exit code 1. Its messages go to the engine's log.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/files/zub_version_info.h"
#include "assets/update/zub_downloader.h"
#include "assets/update/zub_first_run_copy.h"
#include "gui/core/qor_gui_button.h"
#include "platform/engine/core/component.h"
#include "services/gui/qor_hotfix_widgets.h"

namespace qor {

class QorHotfixUIManager final : public engine::Behaviour {
public:
    // Becomes the scene's language when the manager is created.
    std::string languageKey = "Chinese";
    engine::Handle<QorHotfixDownTipWindow> downTipWindow;
    engine::Handle<QorHotfixLoadingBar> loadingBar;
    engine::Handle<QorHotfixPVPlayer> pvPlayer;
    engine::Handle<QorGuiButton> button_pv, button_notice;
    engine::Handle<QorHotfixTipWindow> noticeTipWindow;
    // The failed check's or copy's tip: {0} is the message.
    engine::Handle<QorHotfixTipWindow> errorTipWindow;

    void StartPVMode();
    void OpenPV();
    void OpenNotice();
    void OnQuit();
    // The screen ignores touches until StartInput.
    void StopInput() { SetInput(false); }
    void StartInput() { SetInput(true); }

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorHotfixUIManager>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void SetInput(bool on);
    std::optional<int> noticeLeft_, noticeRight_;
};

class QorNewHotfixManager final : public engine::Behaviour {
public:
    // The preferences key of the JSON form of UserSettings.
    static constexpr const char* kUserPreferencesKey = "UserPreferences";
    // The preferences key of the shipped content version last copied.
    static constexpr const char* recompressedSignal = ZubStreamingAssetsOperation::kPreferenceKey;
    static constexpr const char* kPVUrl = "Static/PV.mp4";

    struct VoiceAssets {
        bool Japanese = false;
        bool Chinese = false;
    };
    struct UserSettings {
        std::string voiceAssetName;
        VoiceAssets voiceAssets;
    };

    // Never fails. An empty name takes the settings' default voice and turns on
    // its flag; a stored text that is not the record's JSON form is an engine
    // error and gives the empty record, without the default voice.
    static UserSettings LoadUserSettings();
    static std::string GetPVUrl() { return kPVUrl; }

    // Read by every QorHotfixText; the UI manager sets it.
    static std::string languageKey;
    static bool configReady;

    engine::Handle<QorHotfixUIManager> uiManager;

    void CheckVersion();
    void OnVersionCheck(const ZubVersionCheckResult& result);
    void OnError(const std::string& message);
    void ConfirmDownload();
    void CancelDownload();
    void OnDownloadComplete();
    void OnDownloadError(const std::string& message);
    void LoadAssetLibrary();
    void OnInitializeComplete();

    // Valid while the scene lives.
    const std::shared_ptr<ZubDownloader>& downloader() const { return downloader_; }
    const std::shared_ptr<ZubStreamingAssetsOperation>& copyOperation() const { return copy_; }

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorNewHotfixManager>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(uiManager); }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void Copy();
    void StartGame();
    void UnsubscribeCheck();
    void UnsubscribeTip();
    void UnsubscribeDownloader();
    // The error tip with the message; `retry` on its right button. Without a
    // tip the flow stops there.
    void ShowErrorTip(const std::string& message, void (QorNewHotfixManager::*retry)());
    QorHotfixLoadingBar* bar() const;

    std::shared_ptr<ZubDownloader> downloader_;
    std::shared_ptr<ZubStreamingAssetsOperation> copy_;
    std::optional<int> checkToken_, errorToken_, leftToken_, rightToken_, completeToken_, downloadErrorToken_,
        loaderToken_, tipLeft_, tipRight_;
    engine::Handle<QorHotfixTipWindow> errorTip_;
};

// The object template kinds "QorNewHotfixManager", "QorHotfixUIManager",
// "QorHotfixLoadingBar", "QorHotfixTipWindow", "QorHotfixDownTipWindow",
// "QorHotfixPVPlayer" and "QorHotfixText" {"languages": [{"key", "value"}]}.
void RegisterHotfixSceneTemplates();
void UnregisterHotfixSceneTemplates();

}  // namespace qor
