/*
 * Turns polled touch, mouse, axis and button state into events for the objects pointed at or
 * selected. While the event system has focus, Process first updates the selected object, then
 * handles touches or else the mouse, and last sends navigation, which an already used event
 * suppresses. Repeating a held direction relies on the time, direction and count kept from the
 * last move sent. UpdateModule keeps the mouse positions that ShouldActivateModule compares.
 */
#include "gui/toolkit/events/standalone_input_module.h"

#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/execute_events.h"

namespace qor {

namespace {
constexpr float kMoveDeadZone = 0.6f;

bool Focused(const EventSystem* es) { return es == nullptr || es->isFocused(); }
}  // namespace

// Only the settings are copied. Move timing, last direction and repeat count start from their
// defaults, so a clone does not inherit a held direction.
StandaloneInputModule::StandaloneInputModule(const StandaloneInputModule& other)
    : PointerInputModule(other),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis),
      submitButton(other.submitButton),
      cancelButton(other.cancelButton),
      inputActionsPerSecond(other.inputActionsPerSecond),
      repeatDelay(other.repeatDelay),
      forceModuleActive(other.forceModuleActive) {}

void StandaloneInputModule::UpdateModule() { TrackMouseOrReleaseDrag(); }

bool StandaloneInputModule::IsModuleSupported() const {
    return forceModuleActive || input().mousePresent() || input().touchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() const {
    // The base class can refuse activation even when forceModuleActive is set.
    if (!PointerInputModule::ShouldActivateModule()) return false;
    const BaseInput& in = input();
    const float mx = m_MousePosition.x - m_LastMousePosition.x;
    const float my = m_MousePosition.y - m_LastMousePosition.y;
    return forceModuleActive || in.GetButtonDown(submitButton) || in.GetButtonDown(cancelButton) ||
           in.GetAxisRaw(horizontalAxis) != 0.0f || in.GetAxisRaw(verticalAxis) != 0.0f || mx * mx + my * my > 0.0f ||
           in.GetMouseButtonDown(0) || in.touchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    EventSystem* es = eventSystem();
    if (!Focused(es)) return;
    PointerInputModule::ActivateModule();
    // Equal positions make the travel in ShouldActivateModule zero, so movement from before the
    // activation is not counted.
    m_MousePosition = m_LastMousePosition = input().mousePosition();
    if (es == nullptr) return;
    GameObjectRef toSelect = es->currentSelectedGameObject();
    if (!toSelect) toSelect = es->firstSelectedGameObject();
    es->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
    PointerInputModule::DeactivateModule();
    ClearSelection();
}

void StandaloneInputModule::Process() {
    EventSystem* es = eventSystem();
    if (!Focused(es)) return;
    bool usedEvent = SendUpdateEventToSelectedObject();
    // Touches take precedence; the mouse acts only in frames without one.
    if (!ProcessTouchEvents() && input().mousePresent()) ProcessMouseEvent();
    if (es != nullptr && es->sendNavigationEvents()) {
        // Each send looks up the selection again, so a press that changed it above decides the
        // target here. A used update event skips both sends, and a used move skips submit and
        // cancel.
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (es == nullptr || !es->currentSelectedGameObject()) return false;
    BaseEventData& data = GetBaseEventData();
    if (input().GetButtonDown(submitButton)) {
        ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::submitHandler);
    }
    if (input().GetButtonDown(cancelButton)) {
        ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::cancelHandler);
    }
    return data.used();
}

engine::Vector2 StandaloneInputModule::GetRawMoveVector() const {
    const BaseInput& in = input();
    engine::Vector2 move{in.GetAxisRaw(horizontalAxis), in.GetAxisRaw(verticalAxis)};
    // A press in this frame counts as a full step even when the axis value is still small.
    if (in.GetButtonDown(horizontalAxis)) {
        // With the button just pressed, 0.2 becomes 1, above the 0.6 given as dead zone; an axis
        // at exactly 0 has no direction and stays 0.
        if (move.x < 0) move.x = -1.0f;
        if (move.x > 0) move.x = 1.0f;
    }
    if (in.GetButtonDown(verticalAxis)) {
        if (move.y < 0) move.y = -1.0f;
        if (move.y > 0) move.y = 1.0f;
    }
    return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const float time = unscaledTime();
    const engine::Vector2 movement = GetRawMoveVector();
    if (movement.x == 0.0f && movement.y == 0.0f) {
        // Letting go resets the count but keeps the last direction and time, so a quick second tap
        // the same way still waits out the repeat interval.
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // A positive dot product means less than 90 degrees from the last move sent. Turning from (1,
    // 0) to (0, 1) gives 0, so the turn is sent without waiting.
    const bool similarDir = movement.x * m_LastMoveVector.x + movement.y * m_LastMoveVector.y > 0.0f;
    // The first repeat of a held direction waits for the delay, later ones for the rate.
    if (similarDir && m_ConsecutiveMoveCount == 1) {
        // With the defaults, a direction first sent at 1.0 s repeats once 1.5 s has passed, then
        // at intervals just over 0.1 s.
        if (time <= m_PrevActionTime + repeatDelay) return false;
    } else if (similarDir && time <= m_PrevActionTime + 1.0f / inputActionsPerSecond) {
        return false;
    }
    AxisEventData& axisEventData = GetAxisEventData(movement.x, movement.y, kMoveDeadZone);
    if (axisEventData.moveDir == MoveDirection::None) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    if (EventSystem* es = eventSystem()) {
        ExecuteEvents::Execute(es->currentSelectedGameObject(), axisEventData, ExecuteEvents::moveHandler);
    }
    // A new direction restarts the count at 1, so its first repeat waits for repeatDelay again.
    if (!similarDir) m_ConsecutiveMoveCount = 0;
    ++m_ConsecutiveMoveCount;
    m_PrevActionTime = time;
    m_LastMoveVector = movement;
    return axisEventData.used();
}

void StandaloneInputModule::ProcessMouseEvent() {
    MouseState& mouseData = GetMousePointerEventData();
    MouseButtonEventData& left = mouseData.GetButtonState(PointerEventData::InputButton::Left);
    m_CurrentFocusedGameObject = left.buttonData->pointerCurrentRaycast.gameObject;
    ProcessMousePress(left);
    ProcessMove(*left.buttonData);
    ProcessDrag(*left.buttonData);
    // Only the left button's data goes through ProcessMove, so the hover is moved once and not
    // once per button; right and middle just press and drag.
    for (auto button : {PointerEventData::InputButton::Right, PointerEventData::InputButton::Middle}) {
        MouseButtonEventData& b = mouseData.GetButtonState(button);
        ProcessMousePress(b);
        ProcessDrag(*b.buttonData);
    }
    if (left.buttonData->IsScrolling()) {
        // The handler is searched from the object under the pointer, so the wheel acts on what is
        // hovered, not on the selection.
        const GameObjectRef scrollHandler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left.buttonData->pointerCurrentRaycast.gameObject);
        ExecuteEvents::ExecuteHierarchy(scrollHandler, *left.buttonData, ExecuteEvents::scrollHandler);
    }
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& data) {
    PointerEventData& pointerEvent = *data.buttonData;
    const GameObjectRef currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject;
    // The mouse enters in ProcessMove, after the press.
    if (data.PressedThisFrame()) PressPointer(pointerEvent, currentOverGo, false);
    // Separate tests, so a state for which both hold runs the press before the release.
    if (data.ReleasedThisFrame()) ReleaseMouse(pointerEvent, currentOverGo);
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (es == nullptr || !es->currentSelectedGameObject()) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::updateSelectedHandler);
    return data.used();
}

}  // namespace qor
