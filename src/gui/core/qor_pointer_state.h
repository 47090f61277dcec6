#pragma once
// One pointer (a mouse or one touch) of the UI input module: its identity, its
// left button and the toolkit's pointer data it drives.
#include <cstdint>
#include <memory>

#include "gui/toolkit/events/event_data.h"
#include "runtime/input/qor_input_action_info.h"

namespace qor {

class QorButtonState {
public:
    using FramePressState = PointerEventData::FramePressState;

    bool isPressed() const { return isPressed_; }
    // Setting the value it already has changes nothing.
    void SetPressed(bool pressed);
    FramePressState framePressState() const { return framePressState_; }
    bool wasPressedThisFrame() const {
        return framePressState_ == FramePressState::Pressed || framePressState_ == FramePressState::PressedAndReleased;
    }
    bool wasReleasedThisFrame() const {
        return framePressState_ == FramePressState::Released || framePressState_ == FramePressState::PressedAndReleased;
    }
    void OnEndFrame() { framePressState_ = FramePressState::NotChanged; }

private:
    bool isPressed_ = false;
    FramePressState framePressState_ = FramePressState::Pressed;
};

class QorPointerState {
public:
    // The event system must outlive the state.
    explicit QorPointerState(EventSystem* eventSystem)
        : eventData(std::make_unique<QorPointerEventData>(eventSystem)) {}

    std::int32_t pointerId = -1;
    QorPointerType pointerType = QorPointerType::None;
    bool active = false;
    std::unique_ptr<QorPointerEventData> eventData;
    QorButtonState leftButton;

    void OnEndFrame() { leftButton.OnEndFrame(); }
    // Frees the state: no exit handlers run.
    void Reset();
};

}  // namespace qor
