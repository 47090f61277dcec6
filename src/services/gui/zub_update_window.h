#pragma once
// The asset library's own update screen, which any scene can carry: the version
// check, a confirm dialog before the download, the download dialog with sizes,
// file name and progress, the error dialog; once the content is current the
// library starts and the scene named `startSceneName` loads. No first-run copy,
// no movie, no analytics. After a failed check, confirming the error dialog
// checks again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/files/zub_version_info.h"
#include "assets/update/zub_downloader.h"
#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/component.h"

namespace qor {

class ZubUpdateConfirmDialog final : public engine::Behaviour {
public:
    engine::Handle<Text> txtMessage;
    engine::Handle<QorGuiButton> btnConfirm, btnCancel;
    // {0} local version, {1} remote version, {2} size on the device, {3} size of
    // the update, {4} size still to download.
    std::string message;
    engine::CallbackList<> confirm, cancel;

    void SetResult(const ZubVersionCheckResult& result);

    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<ZubUpdateConfirmDialog>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void OnCreated() override;
};

class ZubDownloadDialog final : public engine::Behaviour {
public:
    engine::Handle<Text> txtDownloadedSize, txtTotalSize, txtFilename, txtProgress;
    // In fill mode.
    engine::Handle<Image> imgProgress;

    const std::shared_ptr<ZubDownloader>& downloader() const { return downloader_; }
    void SetDownloader(std::shared_ptr<ZubDownloader> downloader) { downloader_ = std::move(downloader); }

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ZubDownloadDialog>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<ZubDownloader> downloader_;
};

class ZubErrorDialog final : public engine::Behaviour {
public:
    engine::Handle<Text> txtMessage;
    engine::Handle<QorGuiButton> btnConfirm;
    // Raised after the confirm button hid the dialog.
    engine::CallbackList<> confirmed;

    std::string message() const { return txtMessage ? txtMessage->text() : std::string(); }
    void SetMessage(const std::string& text) {
        if (txtMessage) txtMessage->SetText(text);
    }

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ZubErrorDialog>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(txtMessage);
        remap(btnConfirm);
    }

protected:
    void OnCreated() override;
};

class ZubUpdateWindow final : public engine::Behaviour {
public:
    engine::Handle<ZubErrorDialog> dlgError;
    engine::Handle<ZubUpdateConfirmDialog> dlgUpdateConfirm;
    engine::Handle<ZubDownloadDialog> dlgDownload;
    std::string startSceneName;

    void OnVersionCheck(const ZubVersionCheckResult& result);
    void OnError(const std::string& message);
    void ShowUpdateConfirmDialog(const ZubVersionCheckResult& result);
    void OnUpdateConfirm() { ShowDownloadDialog(); }
    void OnUpdateCancel();
    void ShowDownloadDialog();
    void OnDownloadComplete();
    void OnDownloadError(const std::string& message);
    void EnterGame();
    void OnInitializeComplete();

    const std::shared_ptr<ZubDownloader>& downloader() const { return download_; }

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ZubUpdateWindow>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(dlgError);
        remap(dlgUpdateConfirm);
        remap(dlgDownload);
    }

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void CheckAgain();

    std::shared_ptr<ZubDownloader> download_;
    std::optional<int> checkToken_, errorToken_, confirmToken_, cancelToken_, completeToken_, downloadErrorToken_,
        loaderToken_, retryToken_;
};

// The object template kinds "ZubUpdateWindow", "ZubUpdateConfirmDialog",
// "ZubDownloadDialog" and "ZubErrorDialog".
void RegisterZubUpdateWindowTemplates();
void UnregisterZubUpdateWindowTemplates();

}  // namespace qor
