#pragma once
// The widgets of the update scene: the loading bar, the tip windows, the PV view
// and the texts chosen by language. Their layout, pictures and texts are scene
// content; these behaviours only show, hide and fill them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_slider.h"
#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/routine.h"
#include "platform/media/movie_player.h"

namespace qor {

// Transfer speed and sizes: "512KB/s (12.5MB/300MB)", and the percentage. The
// texts change at most once a second unless asked at once.
class QorHotfixProgressText {
public:
    // The first update after it writes the texts at once.
    void Restart(float now);
    // False when the texts are to stay as they are.
    bool Due(float now, bool immediate) const { return immediate || now - lastTime_ > 1.0f; }
    // The speed since the last update, then "<speed>/s (<size>MB/<total>MB)".
    std::string SizeText(std::int64_t size, std::int64_t total, float now);
    // "0KB" below 1024 bytes a second, whole KB below 1 MB, whole MB above.
    static std::string SpeedText(std::int64_t bytesPerSecond);
    std::int64_t speed() const { return speed_; }

private:
    float lastTime_ = 0.0f;
    std::int64_t lastSize_ = 0;
    std::int64_t speed_ = 0;
};

class QorHotfixLoadingBar final : public engine::Behaviour {
public:
    engine::Handle<Text> check, down, install, pvText;
    engine::Handle<Image> icon;
    engine::Handle<Text> iconText;
    engine::Handle<QorGuiSlider> slider;
    engine::Handle<Text> sizeText;

    void SetCheck();
    void SetDown();
    void UpdateDown(std::int64_t size, std::int64_t total, bool immediate);
    void SetInstall();
    void UpdateInstall(float fraction);
    std::int64_t speed() const { return progress_.speed(); }

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorHotfixLoadingBar>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void OnCreated() override;

private:
    QorHotfixProgressText progress_;
};

// A question with a left and a right button.
class QorHotfixTipWindow : public engine::Behaviour {
public:
    engine::Handle<QorGuiButton> leftButton, rightButton;
    engine::Handle<Text> content;
    engine::Handle<engine::Animator> animator;
    // The animator state played whenever the window is shown.
    std::string showAni;

    engine::CallbackList<> OnLeftClick, OnRightClick;

    // The content as authored, formatted with the arguments ({0}, {1} ...).
    void SetContent(const std::vector<std::string>& arguments);
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorHotfixTipWindow>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void OnStart() override;
    void OnEnabled() override;

private:
    std::string authored_;
    bool hasAuthored_ = false;
};

// The download question: the size and the note of the network in use.
class QorHotfixDownTipWindow final : public QorHotfixTipWindow {
public:
    engine::Handle<engine::GameObject> viaNote, localNote;
    engine::Handle<Text> sizeText;

    // max(bytes / 1 MiB, 0.01) as "0.##" and "MB".
    void SetSize(std::int64_t bytes);

    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorHotfixDownTipWindow>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void OnCreated() override { ShowNetworkNote(); }
    void OnEnabled() override;

private:
    void ShowNetworkNote();
};

// The promotional movie shown during the download, with its skip button. The
// movie, "Static/PV.mp4" among the shipped files, plays while the view is active.
class QorHotfixPVPlayer final : public engine::Behaviour {
public:
    engine::Handle<QorGuiButton> button, spaceButton;
    // Seconds the skip button stays visible.
    float dispearTime = 3.0f;
    engine::Handle<media::MovieControllerUI> controller;
    engine::Handle<Text> percentText, downloadText, prepareText;

    void PlayVideo();
    void ShowSkip();
    void Skip() { gameObject().SetActive(false); }
    void CloseVideo() {}
    void SetDownActive(bool on);
    void UpdateDown(std::int64_t size, std::int64_t total);
    void SetInstallActive(bool on);
    void UpdateInstall(float fraction);

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorHotfixPVPlayer>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void OnStatus(media::MovieStatus status);

    QorHotfixProgressText progress_;
    engine::Routines::Id hide_ = 0;
};

// A text whose words and font follow the update scene's language.
class QorHotfixText final : public engine::Behaviour {
public:
    struct Language {
        std::string key;
        std::string value;
        // None keeps the text's font.
        engine::Handle<engine::Font> font;
    };
    std::vector<Language> languages;

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorHotfixText>(*this); }

protected:
    void OnStart() override;
};

}  // namespace qor
