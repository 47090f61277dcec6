#pragma once
// The sync screen's logic: its texts, progress, background and note window. Who
// shows it sets its state, size and percentage; the screen only presents them.
// Headless, the animator's "change" trigger shows the next picture at once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qor {

struct QorSyncSettings {
    struct TextLabel {
        std::string key;
        std::string chinese;
        std::string English;
        std::string Japanese;
    };
    // The pictures' sprite names.
    std::vector<std::string> pictureCollection;
    std::vector<TextLabel> textLabels;
    std::string uiCanvas;
    std::string noteWindow;
    float backgroundInterval = 0;
    float backgroundClickInterval = 0;

    // The first label's `chinese` text of that key; empty when none has it.
    std::string GetText(const std::string& key) const;
};

// Below 1024 "<n>B"; then KB, MB, GB with one decimal.
std::string SyncSizeText(std::int64_t bytes);

class SyncBackgroundImage {
public:
    explicit SyncBackgroundImage(const QorSyncSettings& settings) : settings_(settings) {}
    // The next picture, back to the first after the last.
    void OnChangeImage();
    // The picture shown; -1 before the first change.
    int index() const { return index_; }
    const std::string* sprite() const;

private:
    const QorSyncSettings& settings_;
    int index_ = -1;
};

class QorSyncCanvas {
public:
    enum class State { Connect = 0, Check = 1, Download = 2 };
    static constexpr const char* kConnect = "connect";
    static constexpr const char* kCheck = "check";
    static constexpr const char* kDownload = "download";
    static constexpr const char* kChange = "change";
    static constexpr const char* kActive = "active";
    static constexpr std::int64_t KB = 1024;
    static constexpr std::int64_t MB = 1048576;
    static constexpr std::int64_t GB = 1073741824;

    // Connect, with the progress animation's "active" flag set. The settings must
    // outlive the screen.
    explicit QorSyncCanvas(const QorSyncSettings& settings);
    // Connect and Check hide the download text, the progress text and the slider.
    void SetStatus(State state);
    // Once per engine frame, `deltaTime` seconds after the last.
    void Update(float deltaTime);
    // A press on the background: the next picture now, unless the last accepted
    // press is less than the click interval ago.
    void OnPointerDown();

    std::int64_t downloadSize = 0;
    float downloadPercent = 0;

    State state() const { return state_; }
    const std::string& infoText() const { return infoText_; }
    const std::string& downloadText() const { return downloadText_; }
    const std::string& progressText() const { return progressText_; }
    float sliderValue() const { return sliderValue_; }
    bool progressShown() const { return progressShown_; }
    bool progressActive() const { return progressActive_; }
    float backgroundTime() const { return backgroundTime_; }
    const SyncBackgroundImage& backgroundImage() const { return background_; }

private:
    void Change();

    const QorSyncSettings& settings_;
    SyncBackgroundImage background_;
    State state_ = State::Connect;
    std::string infoText_;
    std::string downloadText_;
    std::string progressText_;
    float sliderValue_ = 0;
    bool progressShown_ = false;
    bool progressActive_ = false;
    float backgroundTime_ = 0;
    // Engine time seen, and that of the last accepted press.
    float now_ = 0;
    float lastPress_ = 0;
    bool pressed_ = false;
};

class SyncLocalizationText {
public:
    // Its text replaced by the settings' text of that key.
    SyncLocalizationText(const QorSyncSettings& settings, const std::string& key) : text(settings.GetText(key)) {}
    std::string text;
};

class SyncButtonGroup {
public:
    struct Button {
        std::string label;
        std::vector<std::function<void()>> clickListeners;
    };
    // Hiding removes every click listener.
    void Active(bool active);
    void SetButton(std::size_t index, const std::string& label, std::function<void()> action);
    bool active() const { return active_; }

    std::vector<Button> buttons = std::vector<Button>(2);

private:
    bool active_ = false;
};

class SyncNoteWindow {
public:
    static constexpr const char* kRepeat = "repeat";
    static constexpr const char* kQuit = "quit";
    static constexpr const char* kTitle1 = "title1";
    static constexpr const char* kTitle2 = "title2";
    static constexpr const char* kInfo1 = "info1";

    explicit SyncNoteWindow(const QorSyncSettings& settings) : syncSettings(settings) {}
    // The connection error: quit runs the first action, repeat the second.
    void SetConnectError();
    // A click on a button of group 1: its listeners, then the window goes.
    void Click(std::size_t button);
    bool destroyed() const { return destroyed_; }

    std::string titleText;
    std::string contentText;
    SyncButtonGroup buttonGroup_1;
    SyncButtonGroup buttonGroup_2;
    std::function<void()> action_1;
    std::function<void()> action_2;
    const QorSyncSettings& syncSettings;

private:
    bool destroyed_ = false;
};

struct QorSyncOperationHandle {
    std::function<void()> Completed;
    void Complete() {
        if (Completed) Completed();
    }
};

}  // namespace qor
