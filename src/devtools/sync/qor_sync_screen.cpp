#include "devtools/sync/qor_sync_screen.h"

#include <cmath>
#include <cstdio>

namespace qor {

std::string QorSyncSettings::GetText(const std::string& key) const {
    for (const TextLabel& label : textLabels) {
        if (label.key == key) return label.chinese;
    }
    return {};
}

std::string SyncSizeText(std::int64_t bytes) {
    if (bytes < QorSyncCanvas::KB) return std::to_string(bytes) + "B";
    const auto scaled = [bytes](std::int64_t unit, const char* name) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f%s", static_cast<double>(bytes) / static_cast<double>(unit), name);
        return std::string(text);
    };
    if (bytes < QorSyncCanvas::MB) return scaled(QorSyncCanvas::KB, "KB");
    if (bytes < QorSyncCanvas::GB) return scaled(QorSyncCanvas::MB, "MB");
    return scaled(QorSyncCanvas::GB, "GB");
}

void SyncBackgroundImage::OnChangeImage() {
    const int count = static_cast<int>(settings_.pictureCollection.size());
    if (count == 0) return;
    index_ = (index_ + 1) % count;
}

const std::string* SyncBackgroundImage::sprite() const {
    if (index_ < 0) return nullptr;
    return &settings_.pictureCollection[static_cast<std::size_t>(index_)];
}

QorSyncCanvas::QorSyncCanvas(const QorSyncSettings& settings) : settings_(settings), background_(settings) {
    SetStatus(State::Connect);
    progressActive_ = true;
}

void QorSyncCanvas::SetStatus(State state) {
    state_ = state;
    progressShown_ = state == State::Download;
}

void QorSyncCanvas::Update(float deltaTime) {
    static constexpr const char* kKeys[] = {kConnect, kCheck, kDownload};
    infoText_ = settings_.GetText(kKeys[static_cast<int>(state_)]);
    const auto done =
        static_cast<std::int64_t>(std::floor(static_cast<double>(downloadPercent) * static_cast<double>(downloadSize)));
    downloadText_ = SyncSizeText(done) + "/" + SyncSizeText(downloadSize);
    progressText_ = std::to_string(std::lround(downloadPercent * 100.0f)) + "%";
    sliderValue_ = downloadPercent;
    now_ += deltaTime;
    backgroundTime_ += deltaTime;
    const float interval = settings_.backgroundInterval > 0 ? settings_.backgroundInterval : 1.0f;
    if (backgroundTime_ >= interval) Change();
}

void QorSyncCanvas::OnPointerDown() {
    if (pressed_ && now_ - lastPress_ < settings_.backgroundClickInterval) return;
    pressed_ = true;
    lastPress_ = now_;
    Change();
}

void QorSyncCanvas::Change() {
    backgroundTime_ = 0;
    background_.OnChangeImage();
}

void SyncButtonGroup::Active(bool active) {
    active_ = active;
    if (active) return;
    for (Button& button : buttons) button.clickListeners.clear();
}

void SyncButtonGroup::SetButton(std::size_t index, const std::string& label, std::function<void()> action) {
    if (index >= buttons.size()) buttons.resize(index + 1);
    buttons[index].label = label;
    buttons[index].clickListeners.push_back(std::move(action));
}

void SyncNoteWindow::SetConnectError() {
    titleText = syncSettings.GetText(kTitle1);
    contentText = syncSettings.GetText(kInfo1);
    buttonGroup_1.Active(true);
    buttonGroup_1.SetButton(0, syncSettings.GetText(kQuit), [this] {
        if (action_1) action_1();
    });
    buttonGroup_1.SetButton(1, syncSettings.GetText(kRepeat), [this] {
        if (action_2) action_2();
    });
}

void SyncNoteWindow::Click(std::size_t button) {
    if (destroyed_ || !buttonGroup_1.active() || button >= buttonGroup_1.buttons.size()) return;
    const std::vector<std::function<void()>> listeners = buttonGroup_1.buttons[button].clickListeners;
    for (const auto& listener : listeners) listener();
    destroyed_ = true;
}

}  // namespace qor
