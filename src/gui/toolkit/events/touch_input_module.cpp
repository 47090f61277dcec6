/*
 * Feeds touches, or the left mouse button where touch is unsupported, through the shared press,
 * move and drag steps. UseFakeInput makes that choice anew on each call, for activation as well as
 * for processing.
 */
#include "gui/toolkit/events/touch_input_module.h"

#include "gui/toolkit/events/event_system.h"

namespace qor {

void TouchInputModule::UpdateModule() { TrackMouseOrReleaseDrag(); }

bool TouchInputModule::IsModuleSupported() const { return forceModuleActive || input().touchSupported(); }

bool TouchInputModule::ShouldActivateModule() const {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    if (forceModuleActive) return true;
    if (UseFakeInput()) {
        const float mx = m_MousePosition.x - m_LastMousePosition.x;
        const float my = m_MousePosition.y - m_LastMousePosition.y;
        return input().GetMouseButtonDown(0) || mx * mx + my * my > 0.0f;
    }
    return input().touchCount() > 0;
}

void TouchInputModule::Process() {
    if (UseFakeInput()) {
        FakeTouches();
    } else {
        ProcessTouchEvents();
    }
}

void TouchInputModule::FakeTouches() {
    MouseState& pointerData = GetMousePointerEventData();
    MouseButtonEventData& left = pointerData.GetButtonState(PointerEventData::InputButton::Left);
    // The left mouse button acts as one finger.
    if (left.PressedThisFrame()) left.buttonData->delta = {};
    ProcessTouchPress(*left.buttonData, left.PressedThisFrame(), left.ReleasedThisFrame());
    // Moves and drags are processed only while the button is held, as a lifted finger has no
    // position.
    if (input().GetMouseButton(0)) {
        ProcessMove(*left.buttonData);
        ProcessDrag(*left.buttonData);
    }
}

void TouchInputModule::DeactivateModule() {
    PointerInputModule::DeactivateModule();
    ClearSelection();
}

}  // namespace qor
