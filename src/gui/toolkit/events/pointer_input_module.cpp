/*
 * Turns mouse and touch state into pointer events for interface objects. m_PointerData owns one
 * record per pointer id, and that record carries hover, press and drag state from one frame to the
 * next. A pointer is handled in a fixed order: its record gets a new position, delta and raycast,
 * then a press or release is processed, then hover and drag, which rely on that raycast.
 * m_InputPointerEvent only borrows the record last pressed or released, so that a drag can be
 * ended when focus is lost; it has to be cleared whenever that record goes away.
 */
#include "gui/toolkit/events/pointer_input_module.h"

#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/execute_events.h"
#include "platform/engine/base/gui_events.h"
#include "platform/engine/core/host_loop.h"

namespace qor {

using FramePressState = PointerEventData::FramePressState;
using InputButton = PointerEventData::InputButton;

namespace {
// Compared with differences of unscaledTime, so scaled game time does not affect double clicks.
constexpr float kDoubleClickTime = 0.3f;

// While the cursor is locked, ProcessMove hovers nothing and ProcessDrag sends nothing.
bool CursorLocked() { return engine::Cursor::lockState() == engine::CursorLockMode::Locked; }
}  // namespace

// A button that went down and up within one frame counts here and in ReleasedThisFrame too, so
// neither half of a fast click is lost.
bool PointerInputModule::MouseButtonEventData::PressedThisFrame() const {
    return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
}

bool PointerInputModule::MouseButtonEventData::ReleasedThisFrame() const {
    return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
}

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
    for (const MouseButtonEventData& b : m_TrackedButtons) {
        if (b.PressedThisFrame()) return true;
    }
    return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
    for (const MouseButtonEventData& b : m_TrackedButtons) {
        if (b.ReleasedThisFrame()) return true;
    }
    return false;
}

// The enum value is the index, so m_TrackedButtons needs a slot for each button at the position of
// its value.
PointerInputModule::MouseButtonEventData& PointerInputModule::MouseState::GetButtonState(InputButton button) {
    return m_TrackedButtons[static_cast<std::size_t>(button)];
}

// The data pointer is borrowed from m_PointerData and is good only while that record stays in the
// map.
void PointerInputModule::MouseState::SetButtonState(InputButton button, FramePressState state, PointerEventData* data) {
    MouseButtonEventData& b = GetButtonState(button);
    b.buttonState = state;
    b.buttonData = data;
}

// Without a host loop the time stays 0, so repeated presses on one object fall inside the
// double-click time.
float PointerInputModule::unscaledTime() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().unscaledTimeSinceStart() : 0.0f;
}

// Returns true only when a record was made by this call, which callers use to spot a new pointer.
// A known id returns false with its record; an unknown id without create returns false with null.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    auto it = m_PointerData.find(id);
    if (it != m_PointerData.end()) {
        data = it->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto made = std::make_unique<PointerEventData>(eventSystem());
    made->pointerId = id;
    // The pointer is taken before the move below. It stays good because the map takes over the
    // same heap object, which does not move when the map grows.
    data = made.get();
    m_PointerData.emplace(id, std::move(made));
    return true;
}

// Removes the record only if it is the very object stored under its id, not merely one with an
// equal id. After the erase the caller's reference is dead.
void PointerInputModule::RemovePointerData(const PointerEventData& data) {
    auto it = m_PointerData.find(data.pointerId);
    if (it == m_PointerData.end() || it->second.get() != &data) return;
    // Must come before the erase, or a later loss of focus would read a destroyed record.
    if (m_InputPointerEvent == &data) m_InputPointerEvent = nullptr;
    m_PointerData.erase(it);
}

// The cache is a reused buffer: the first clear keeps old hits out of this search, the second
// keeps none after it. Without an event system the search runs on an empty list.
void PointerInputModule::Raycast(PointerEventData& data) {
    m_RaycastResultCache.clear();
    if (EventSystem* es = eventSystem()) es->RaycastAll(data, m_RaycastResultCache);
    data.pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
}

// A finger with no record counts as pressed whatever its phase, so a touch first seen while moving
// still gets its press.
PointerEventData& PointerInputModule::GetTouchPointerEventData(const engine::Touch& input, bool& pressed,
                                                               bool& released) {
    PointerEventData* data = nullptr;
    const bool created = GetPointerData(input.fingerId, data, true);
    data->Reset();
    pressed = created || input.phase == engine::TouchPhase::Began;
    released = input.phase == engine::TouchPhase::Canceled || input.phase == engine::TouchPhase::Ended;
    if (created) data->position = input.position;
    // Has to be worked out before position is overwritten. From (100, 50) to (104, 47) the delta
    // is (4, -3); on a press it is zero.
    data->delta = pressed ? engine::Vector2{}
                          : engine::Vector2{input.position.x - data->position.x, input.position.y - data->position.y};
    data->position = input.position;
    data->button = InputButton::Left;
    // A cancelled touch is also a release, but not one over whatever lies under the finger, so no
    // raycast is made.
    if (input.phase == engine::TouchPhase::Canceled) {
        data->pointerCurrentRaycast.Clear();
    } else {
        Raycast(*data);
    }
    return *data;
}

// Copies only what the buttons of one mouse share. Press, click and drag fields are left out, so
// each button keeps its own press and drag.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

FramePressState PointerInputModule::StateForMouseButton(int buttonId) {
    const bool pressed = input().GetMouseButtonDown(buttonId);
    const bool released = input().GetMouseButtonUp(buttonId);
    // The combined case must be tested first, or a press would hide the release of the same frame.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// Only the left record is measured and raycast; right and middle copy its result, so one search
// serves three buttons. Left must therefore be complete before the copies are made.
PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const engine::Vector2 pos = input().mousePosition();
    // A new record starts at the current position, which makes its first delta zero instead of a
    // jump.
    if (created) left->position = pos;
    left->delta = {pos.x - left->position.x, pos.y - left->position.y};
    left->position = pos;
    left->scrollDelta = input().mouseScrollDelta();
    left->button = InputButton::Left;
    Raycast(*left);

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = InputButton::Right;

    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = InputButton::Middle;

    m_MouseState.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
    m_MouseState.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
    m_MouseState.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);
    return m_MouseState;
}

// Looks up without creating; null for an id that has no record.
PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    auto it = m_PointerData.find(id);
    return it != m_PointerData.end() ? it->second.get() : nullptr;
}

bool PointerInputModule::ShouldStartDrag(engine::Vector2 pressPos, engine::Vector2 currentPos, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const float dx = pressPos.x - currentPos.x;
    const float dy = pressPos.y - currentPos.y;
    // Compares squares, which needs no root. With a threshold of 10, a move of (6, 8) gives 36 +
    // 64 = 100 and starts the drag, since reaching the threshold is enough.
    return dx * dx + dy * dy >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
    const GameObjectRef target = CursorLocked() ? nullptr : pointerEvent.pointerCurrentRaycast.gameObject;
    HandlePointerExitAndEnter(pointerEvent, target);
}

// In the frame that starts a drag the begin event is followed at once by the first drag event.
// Later frames send only the drag event, and only if the pointer moved.
void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
    if (!pointerEvent.IsPointerMoving() || CursorLocked() || !pointerEvent.pointerDrag) return;
    const float threshold = eventSystem() != nullptr ? static_cast<float>(eventSystem()->pixelDragThreshold()) : 0.0f;
    if (!pointerEvent.dragging &&
        ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold, pointerEvent.useDragThreshold)) {
        ExecuteEvents::Execute(pointerEvent.pointerDrag, pointerEvent, ExecuteEvents::beginDragHandler);
        pointerEvent.dragging = true;
    }
    // Below the threshold the press is left untouched, so a slightly shaky click still counts as a
    // click.
    if (!pointerEvent.dragging) return;
    // Dragging away from the pressed object ends the press without a click.
    if (pointerEvent.pointerPress() != pointerEvent.pointerDrag) {
        // The up event goes out while pointerPress is still set, as that is its target. Once it is
        // cleared, ReleasePointer sends neither a second up nor a click.
        ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
        pointerEvent.eligibleForClick = false;
        pointerEvent.SetPointerPress(nullptr);
        pointerEvent.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(pointerEvent.pointerDrag, pointerEvent, ExecuteEvents::dragHandler);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* last = GetLastPointerEventData(pointerId);
    return last != nullptr && last->pointerEnter;
}

// Hover is ended for each record before the map is cleared, since the exit events need the record
// as their data.
void PointerInputModule::ClearSelection() {
    BaseEventData& baseEventData = GetBaseEventData();
    for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
    m_PointerData.clear();
    m_InputPointerEvent = nullptr;
    if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr, baseEventData);
}

void PointerInputModule::DeselectIfSelectionChanged(const GameObjectRef& currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* es = eventSystem();
    if (es == nullptr) return;
    const GameObjectRef selectHandlerGO = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Pressing where no parent handles selection gives a null handler, which also drops the
    // current selection. Selecting the new object is not done here.
    if (selectHandlerGO != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, pointerEvent);
}

// Starts a press: resets the click and drag state, then finds the object that takes the press and
// the one that may be dragged. These can be different parents of the object under the pointer.
void PointerInputModule::PressPointer(PointerEventData& pointerEvent, const GameObjectRef& currentOverGo,
                                      bool enterFirst) {
    pointerEvent.eligibleForClick = true;
    pointerEvent.delta = {};
    pointerEvent.dragging = false;
    pointerEvent.useDragThreshold = true;
    pointerEvent.pressPosition = pointerEvent.position;
    pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;
    DeselectIfSelectionChanged(currentOverGo, pointerEvent);
    // Lets a touch, which did not hover before, enter the object before its down event.
    if (enterFirst && pointerEvent.pointerEnter != currentOverGo) {
        HandlePointerExitAndEnter(pointerEvent, currentOverGo);
    }
    GameObjectRef newPressed =
        ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::pointerDownHandler);
    // An object that handles clicks but not the down event still becomes the pressed one,
    // otherwise it could never be clicked.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    const float time = unscaledTime();
    // Reads lastPress and clickTime of the previous press, so it must stay above the lines that
    // store the new ones. Presses on one object at 1.0, 1.2 and 1.6 count 1, 2 and then 1 again,
    // as 0.4 is too long.
    if (newPressed == pointerEvent.lastPress && time - pointerEvent.clickTime < kDoubleClickTime) {
        ++pointerEvent.clickCount;
    } else {
        pointerEvent.clickCount = 1;
    }
    pointerEvent.SetPointerPress(newPressed);
    pointerEvent.rawPointerPress = currentOverGo;
    pointerEvent.clickTime = time;
    pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    if (pointerEvent.pointerDrag) {
        // Sent on the press, before any movement. useDragThreshold was set to true above, so a
        // handler can switch it off here for this press.
        ExecuteEvents::Execute(pointerEvent.pointerDrag, pointerEvent, ExecuteEvents::initializePotentialDrag);
    }
    m_InputPointerEvent = &pointerEvent;
}

// Order of events: up, then either click or drop, then end of drag. Handlers of the last still see
// pointerDrag and dragging set, but no pressed object.
void PointerInputModule::ReleasePointer(PointerEventData& pointerEvent, const GameObjectRef& currentOverGo) {
    ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerUpHandler);
    const GameObjectRef clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // A click needs the release to be over the pressed object or a child whose nearest click
    // handler is that object. Drop is tried only when there is no click, and goes to what lies
    // under the pointer, not to the dragged object.
    if (pointerEvent.eligibleForClick && pointerEvent.pointerPress() && pointerEvent.pointerPress() == clickHandler) {
        ExecuteEvents::Execute(pointerEvent.pointerPress(), pointerEvent, ExecuteEvents::pointerClickHandler);
    } else if (pointerEvent.pointerDrag && pointerEvent.dragging) {
        ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::dropHandler);
    }
    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress = nullptr;
    if (pointerEvent.pointerDrag && pointerEvent.dragging) {
        ExecuteEvents::Execute(pointerEvent.pointerDrag, pointerEvent, ExecuteEvents::endDragHandler);
    }
    pointerEvent.dragging = false;
    pointerEvent.pointerDrag = nullptr;
    m_InputPointerEvent = &pointerEvent;
}

void PointerInputModule::ReleaseMouse(PointerEventData& pointerEvent, const GameObjectRef& currentOverGo) {
    ReleasePointer(pointerEvent, currentOverGo);
    // A drag may have carried the pointer away from what it entered.
    if (currentOverGo != pointerEvent.pointerEnter) {
        HandlePointerExitAndEnter(pointerEvent, nullptr);
        HandlePointerExitAndEnter(pointerEvent, currentOverGo);
    }
}

// Without focus a running drag is finished over its last raycast target, while a press that never
// became a drag is just forgotten. Setting the pointer to null keeps the next unfocused frame from
// releasing again.
void PointerInputModule::TrackMouseOrReleaseDrag() {
    const EventSystem* es = eventSystem();
    if (es != nullptr && !es->isFocused()) {
        PointerEventData* data = m_InputPointerEvent;
        if (data != nullptr && data->pointerDrag && data->dragging) {
            ReleaseMouse(*data, data->pointerCurrentRaycast.gameObject);
        }
        m_InputPointerEvent = nullptr;
        return;
    }
    // The old position must be saved before the new one is read.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = input().mousePosition();
}

// Both flags can be true in one call, for a touch that is new and already ended; it then gets its
// press and release one after the other.
void PointerInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
    const GameObjectRef currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject;
    if (pressed) PressPointer(pointerEvent, currentOverGo, true);
    if (released) {
        ReleasePointer(pointerEvent, currentOverGo);
        // A lifted finger hovers nothing.
        HandlePointerExitAndEnter(pointerEvent, nullptr);
    }
}

// Returns true if there was any touch, even when all were indirect and skipped.
bool PointerInputModule::ProcessTouchEvents() {
    const int count = input().touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = input().GetTouch(i);
        if (touch.type == engine::TouchType::Indirect) continue;
        bool pressed = false;
        bool released = false;
        PointerEventData& data = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(data, pressed, released);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // Last use of the record. With it gone, the next touch with this fingerId is new again
            // and counts as a press.
            RemovePointerData(data);
        }
    }
    return count > 0;
}

}  // namespace qor
