/*
 * Tracks a button's value together with its changes within a frame, and frees a pointer state by
 * dropping the objects its event data refers to.
 */
#include "gui/core/qor_pointer_state.h"

namespace qor {

void QorButtonState::SetPressed(bool pressed) {
    if (pressed == isPressed_) return;
    isPressed_ = pressed;
    // A press and then a release in one frame keep both edges, so neither is lost.
    if (framePressState_ == FramePressState::NotChanged) {
        framePressState_ = pressed ? FramePressState::Pressed : FramePressState::Released;
    } else if (framePressState_ == FramePressState::Pressed && !pressed) {
        framePressState_ = FramePressState::PressedAndReleased;
    }
}

void QorPointerState::Reset() {
    QorPointerEventData& d = *eventData;
    d.hovered.clear();
    d.pointerCurrentRaycast.Clear();
    d.pointerPressRaycast.Clear();
    d.SetPointerPress(nullptr);
    d.pointerDrag = nullptr;
    d.pointerEnter = nullptr;
    d.rawPointerPress = nullptr;
    if (leftButton.isPressed()) leftButton.SetPressed(false);
    active = false;
}

}  // namespace qor
