/*
 * Turns pointer and click callbacks into UI event records, and runs records through the toolkit's
 * event handlers. ReceiveInputAction picks OnPoint or OnClick by action path; these find the
 * pointer's state, raycast and append to cachedUIEvents_. Collect copies that list out, and
 * UpdateFrame passes a list to Execute, which finds controls by id and calls their handlers. Both
 * halves work on the same QorPointerState objects, so bookkeeping done while recording is done
 * again while executing. The cache grows until Clear, and button edges last until UpdateFrame ends
 * the frame.
 */
#include "gui/core/qor_input_module.h"

#include "foundation/engine_math/fconvert.h"
#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/execute_events.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/gui_events.h"
#include "platform/engine/core/scene.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"

namespace qor {

namespace {

using EventType = QorInputUIEventInfo::EventType;
using FixedMathExtension::ToFVector2;
using FixedMathExtension::ToVector2;
using ValueType = QorInputUIEventInfo::ValueType;

// Left squared so that callers compare with a squared limit and need no root: an offset of (6, 8)
// gives 100, which meets a threshold of 10.
float SqrDistance(const engine::Vector2& a, const engine::Vector2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

QorGuiControl* ControlOf(const GameObjectRef& go) {
    if (!go) return nullptr;
    // The kept lookup: every record made asks it.
    QorGuiControl* control = go->GetComponentCached<QorGuiControl>();
    // Records name a control by its id, so one without an id cannot be recorded and counts as no
    // control.
    if (control == nullptr || control->controlId() == QorGuiControl::InvalidControlId) return nullptr;
    return control;
}

// Without a launcher or a play mode the answer is false, so device input is taken.
bool QorIsPlayingBack() {
    const QorGameLauncher* launcher = QorGameLauncher::instance;
    const QorPlayMode* mode = launcher != nullptr ? launcher->playMode() : nullptr;
    return mode != nullptr && !mode->stepsLive();
}

// The current run's manager is looked up at each call and not stored, so a change of run is
// followed.
QorGuiManager* QorInputModule::guiManager() const { return manager_ != nullptr ? manager_ : CurrentGuiManager(); }

// Only room is reserved here; OnCreated makes the states because it can look up the EventSystem on
// the module's own object.
QorInputModule::QorInputModule() { pointerStates_.reserve(PointerStateCount); }

// A copy is a fresh module with the template's settings.
QorInputModule::QorInputModule(const QorInputModule& other)
    : BaseInputModule(other), pointActionPath(other.pointActionPath), clickActionPath(other.clickActionPath) {
    // Pointer states, cached records and the GUI manager that was set stay behind with the
    // template; the copy gets its own states in OnCreated.
    pointerStates_.reserve(PointerStateCount);
}

void QorInputModule::OnCreated() {
    BaseInputModule::OnCreated();
    EventSystem* es = gameObject().GetComponent<EventSystem>().get();
    for (int i = 0; i < PointerStateCount; ++i) pointerStates_.push_back(std::make_unique<QorPointerState>(es));
}

// Device 2 with touch 5 gives 7. The sum is unsigned because signed overflow is undefined:
// 2147483647 plus 1 becomes -2147483648.
std::int32_t QorInputModule::GetPointerId(const QorInputActionInfoIdentifier& identifier) {
    // Wrapping sum: replays carry these ids as they are.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(identifier.deviceId) +
                                     static_cast<std::uint32_t>(identifier.touchId));
}

// The type is part of a state's identity beside the id: the mouse on device 7 and touch 5 on
// device 2 both have id 7 but keep separate states.
QorPointerType QorInputModule::GetPointerType(const QorInputActionInfoIdentifier& identifier) {
    return identifier.touchId == 0 ? QorPointerType::Mouse : QorPointerType::Touch;
}

// The whole pool is searched for an active match before a free state is taken, since a free one
// may stand in front of the pointer's own.
QorPointerState& QorInputModule::GetPointerState(std::int32_t id, QorPointerType type) {
    for (auto& s : pointerStates_) {
        if (s->active && s->pointerId == id && s->pointerType == type) return *s;
    }
    for (auto& s : pointerStates_) {
        if (!s->active) {
            s->active = true;
            s->pointerId = id;
            s->pointerType = type;
            return *s;
        }
    }
    // With 30 states all active, the next new pointer drops them all, with their presses and
    // drags, and the pool restarts with the single state made below. References to the old states
    // end here.
    if (static_cast<int>(pointerStates_.size()) >= MaxPointerStateCount) {
        pointerStates_.clear();
        engine::LogWarning("Reach MaxPointerStateCount(" + std::to_string(MaxPointerStateCount) +
                           "), clear all states.");
    }
    auto state = std::make_unique<QorPointerState>(eventSystem());
    state->active = true;
    state->pointerId = id;
    state->pointerType = type;
    pointerStates_.push_back(std::move(state));
    engine::LogWarning("Allocate PointerState: " + std::to_string(PointerStateCount) +
                       " is not enough! Current counnt is " + std::to_string(pointerStates_.size()));
    return *pointerStates_.back();
}

bool QorInputModule::ReceiveInputAction(const QorInputActionInfo& info,
                                        const QorInputActionInfoIdentifier& identifier) {
    // A replay's records decide what the interface does; the device is not heard.
    if (QorIsPlayingBack()) return false;
    const QorInputManager* manager = QorInputManager::Current();
    if (manager == nullptr) return false;
    const std::string path = manager->GetActionPath(info.actionId);
    // A path left unset in the module is empty as well, so an action without a path has to stop
    // here or it would match.
    if (path.empty()) return false;
    if (path == pointActionPath) return OnPoint(info, identifier);
    if (path == clickActionPath) return OnClick(info, identifier);
    return false;
}

void QorInputModule::AddEvent(const QorPointerState& s, EventType type, const FVector2& value) {
    // The reference is good only until the next record is added, so the value is filled in at
    // once.
    QorInputUIEventInfo& e = cachedUIEvents_.emplace_back(s.pointerId, s.pointerType, QorGuiControl::InvalidControlId,
                                                          type, ValueType::Vector2);
    e.vector2Value = value;
}

void QorInputModule::AddEvent(const QorPointerState& s, const GameObjectRef& go, EventType type,
                              const engine::Vector2& position) {
    const QorGuiControl* control = ControlOf(go);
    if (control == nullptr) return;
    QorInputUIEventInfo& e =
        cachedUIEvents_.emplace_back(s.pointerId, s.pointerType, control->controlId(), type, ValueType::Vector2);
    e.vector2Value = ToFVector2(position);
}

void QorInputModule::AddEvent(const QorPointerState& s, EventType type) {
    cachedUIEvents_.emplace_back(s.pointerId, s.pointerType, QorGuiControl::InvalidControlId, type, ValueType::None);
}

void QorInputModule::AddEvent(const GameObjectRef& go, EventType type, const std::vector<QorEventInfo>& events) {
    const QorGuiControl* control = ControlOf(go);
    if (control == nullptr) return;
    // These events belong to no pointer, hence id -1 and type None; Execute has to handle such a
    // record before it asks for a pointer state.
    QorInputUIEventInfo& e =
        cachedUIEvents_.emplace_back(-1, QorPointerType::None, control->controlId(), type, ValueType::Events);
    e.eventsValue = events;
}

void QorInputModule::AddEvent(const QorPointerState& s, const GameObjectRef& go, EventType type) {
    const QorGuiControl* control = ControlOf(go);
    if (control == nullptr) return;
    cachedUIEvents_.emplace_back(s.pointerId, s.pointerType, control->controlId(), type, ValueType::None);
}

void QorInputModule::AddEvent(const QorPointerState& s, const GameObjectRef& go, EventType type, float value) {
    const QorGuiControl* control = ControlOf(go);
    if (control == nullptr) return;
    QorInputUIEventInfo& e =
        cachedUIEvents_.emplace_back(s.pointerId, s.pointerType, control->controlId(), type, ValueType::Fix);
    e.fixValue = fix(value);
}

RaycastResult QorInputModule::PerformRaycast(PointerEventData& eventData) {
    EventSystem* es = eventSystem();
    if (es == nullptr) return {};
    es->RaycastAll(eventData, m_RaycastResultCache);
    RaycastResult result = FindFirstRaycast(m_RaycastResultCache);
    // The result is already copied out, so emptying the shared cache leaves no stale hits between
    // raycasts.
    m_RaycastResultCache.clear();
    return result;
}

bool QorInputModule::OnPoint(const QorInputActionInfo& info, const QorInputActionInfoIdentifier& identifier) {
    // A point at exactly (0, 0) is ignored and claims no pointer state; a zero on one axis alone
    // is accepted.
    if (info.vector2Value.x == fix::Zero && info.vector2Value.y == fix::Zero) return false;
    QorPointerState& state = GetPointerState(GetPointerId(identifier), GetPointerType(identifier));
    AddEvent(state, EventType::Point, info.vector2Value);
    // The record runs at once so that the raycast and the drag test below use the new position. It
    // finds the same active state by id and type, so the pool does not change and the reference
    // stays valid.
    Execute(cachedUIEvents_.back());
    ProcessPointerMove(state);
    return ProcessButtonDrag(state);
}

void QorInputModule::ProcessPointerMove(QorPointerState& state) {
    QorPointerEventData& data = *state.eventData;
    GameObjectRef target;
    // A touch that is neither down nor released in this step hovers over nothing, so its target
    // stays empty. The step of the release still raycasts.
    const bool idleTouch = state.pointerType == QorPointerType::Touch && !state.leftButton.isPressed() &&
                           !state.leftButton.wasReleasedThisFrame();
    if (!idleTouch) target = PerformRaycast(data).gameObject;
    if (data.pointerEnter == target) return;
    if (target) {
        AddEvent(state, target, EventType::PointerEnter, data.position);
    } else {
        // Leaving everything needs a record too: when executed, its empty target tells
        // HandlePointerExitAndEnter that the pointer is over nothing.
        AddEvent(state, EventType::PointerEnter, ToFVector2(data.position));
    }
}

bool QorInputModule::ProcessButtonDrag(QorPointerState& state) {
    QorPointerEventData& data = *state.eventData;
    if (engine::Cursor::lockState() == engine::CursorLockMode::Locked || !data.IsPointerMoving() || !data.pointerDrag) {
        return false;
    }
    if (!data.dragging) {
        const EventSystem* es = eventSystem();
        const float threshold = es != nullptr ? static_cast<float>(es->pixelDragThreshold()) : 0.0f;
        // With a threshold of 10, an offset of (6, 7) gives 85, under 100, so the drag waits
        // though the input counts as consumed. An offset of (6, 8) gives exactly 100 and begins
        // it.
        if (data.useDragThreshold && SqrDistance(data.pressPosition, data.position) < threshold * threshold) {
            return true;
        }
        AddEvent(state, data.pointerDrag, EventType::BeginDrag, data.position);
        data.dragging = true;
    }
    // The press landed on another object than the one dragged, such as a button inside a scrolling
    // list. It gets its PointerUp now; executing that clears the press, so a release in a later
    // step does not click it.
    if (data.pointerPress() && data.pointerPress() != data.pointerDrag) {
        AddEvent(state, data.pointerPress(), EventType::PointerUp, data.position);
    }
    AddEvent(state, data.pointerDrag, EventType::Drag, data.position);
    return true;
}

bool QorInputModule::OnClick(const QorInputActionInfo& info, const QorInputActionInfoIdentifier& identifier) {
    const bool pressed = info.fixValue == fix(1);
    QorPointerState& state = GetPointerState(GetPointerId(identifier), GetPointerType(identifier));
    // A callback repeating the button's value is dropped only if the button has not changed since
    // the last frame end.
    if (pressed == state.leftButton.isPressed() &&
        state.leftButton.framePressState() == QorButtonState::FramePressState::NotChanged) {
        return false;
    }
    state.leftButton.SetPressed(pressed);
    QorPointerEventData& data = *state.eventData;
    // The click's position is not read from the callback: the raycast uses the one the last
    // executed Point record left in the data.
    data.pointerCurrentRaycast = PerformRaycast(data);
    const GameObjectRef current = data.pointerCurrentRaycast.gameObject;
    bool a = false;
    bool b = false;
    // Both calls have to run when one step holds both edges, so the results are combined only
    // afterwards. Down goes first because release reads the press it sets.
    if (state.leftButton.wasPressedThisFrame()) a = ProcessButtonDown(state, current);
    if (state.leftButton.wasReleasedThisFrame()) b = ProcessButtonRelease(state, current);
    return a || b;
}

// Sets the press and drag objects live, ahead of execution, so that a move or release callback in
// the same step finds them.
bool QorInputModule::ProcessButtonDown(QorPointerState& state, const GameObjectRef& currentObject) {
    QorPointerEventData& data = *state.eventData;
    AddEvent(state, EventType::PointerPress, ToFVector2(data.position));
    data.dragging = false;
    data.delta = {};
    // ProcessButtonDrag measures the drag distance from this point.
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.useDragThreshold = true;

    const EventSystem* es = eventSystem();
    const GameObjectRef selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentObject);
    // The record names no control, so executing it clears the selection; nothing new is selected
    // here. It is made when the press lands on another selectable object or on none.
    if (es != nullptr && selectHandler != es->currentSelectedGameObject()) AddEvent(state, EventType::Selected);

    const GameObjectRef down = ExecuteEvents::GetEventHandler<IPointerDownHandler>(currentObject);
    GameObjectRef newPressed;
    if (down) {
        AddEvent(state, down, EventType::PointerDown, data.pressPosition);
        newPressed = down;
    } else {
        // An object that takes clicks but not presses is still remembered, so that the release can
        // match it and record a Click. It gets no PointerDown, and without a drag object the press
        // counts as not consumed.
        newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentObject);
    }
    data.SetPointerPress(newPressed);
    data.rawPointerPress = currentObject;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentObject);
    if (data.pointerDrag) {
        AddEvent(state, data.pointerDrag, EventType::InitializePotentialDrag, data.position);
        return true;
    }
    return static_cast<bool>(down);
}

// Records are made in the order their handlers run: PointerUp, Click, Drop, EndDrag, ClickOnSpace.
// Drop stands before EndDrag because executing EndDrag clears the drag object.
bool QorInputModule::ProcessButtonRelease(QorPointerState& state, const GameObjectRef& currentObject) {
    QorPointerEventData& data = *state.eventData;
    AddEvent(state, EventType::PointerRelease);
    bool result = false;
    if (data.pointerPress()) {
        AddEvent(state, data.pointerPress(), EventType::PointerUp, data.position);
        const GameObjectRef clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentObject);
        // Press and release have to resolve to the same click handler; releasing over another one
        // gives PointerUp without Click.
        if (clickHandler == data.pointerPress() && data.eligibleForClick) {
            AddEvent(state, data.pointerPress(), EventType::Click, data.position);
        }
        result = true;
    }
    if (data.dragging && data.pointerDrag) {
        const GameObjectRef drop = ExecuteEvents::GetEventHandler<IDropHandler>(currentObject);
        if (drop) {
            AddEvent(state, drop, EventType::Drop, data.position);
            result = true;
        }
    }
    // This asks only for a drag object, not for a started drag, so EndDrag can come without a
    // BeginDrag when the threshold was never passed. Drop above needs both.
    if (data.pointerDrag) {
        AddEvent(state, data.pointerDrag, EventType::EndDrag, data.position);
        result = true;
    }
    if (CheckShouldSendClickSpace(state, currentObject)) result = true;
    // The press object is left set here; executing the PointerUp record clears it.
    data.dragging = false;
    data.pointerDrag = nullptr;
    return result;
}

// Depends only on what lies under the release, not on what was pressed, so a drag that ends over
// empty space can give this click as well.
bool QorInputModule::CheckShouldSendClickSpace(QorPointerState& state, const GameObjectRef& currentObject) {
    if (ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentObject)) return false;
    // The topmost active control under the main canvas takes the click on space.
    QorGuiManager* manager = guiManager();
    QorGuiControl* top = manager != nullptr ? manager->GetTopControl() : nullptr;
    if (top == nullptr) return false;
    AddEvent(state, top->gameObject().handle(), EventType::ClickOnSpace, state.eventData->position);
    return true;
}

// Pointer input arrives through callbacks, which leaves only the selected object's queued events
// to handle here.
void QorInputModule::Process() { UpdateSelected(); }

void QorInputModule::UpdateSelected() {
    if (QorIsPlayingBack()) return;
    engine::GuiEventQueue& queue = engine::GuiEventQueue::instance();
    const EventSystem* es = eventSystem();
    // With nothing selected the queue is left as it is, not drained.
    if (queue.GetEventCount() == 0 || es == nullptr || !es->currentSelectedGameObject()) return;
    tempEventInfos_.clear();
    engine::GuiEvent e;
    while (queue.PopEvent(e)) tempEventInfos_.emplace_back().FromUnityEvent(e);
    // The whole queue becomes one record with its own copy of the list, so the temporary list can
    // be reused.
    AddEvent(es->currentSelectedGameObject(), EventType::UpdateSelected, tempEventInfos_);
}

// Appends behind what the list already holds and leaves the cache alone; without Clear the same
// records would be handed out again.
void QorInputModule::Collect(std::vector<QorInputUIEventInfo>& list) const {
    list.insert(list.end(), cachedUIEvents_.begin(), cachedUIEvents_.end());
}

// Button edges are cleared after the records have run, since executing a press or release can set
// them again. Touch states that are not down are then freed for other pointers, while mouse states
// stay active and keep their hover.
void QorInputModule::UpdateFrame(const std::vector<QorInputUIEventInfo>& list) {
    for (const QorInputUIEventInfo& info : list) Execute(info);
    for (auto& s : pointerStates_) {
        s->OnEndFrame();
        if (s->active && s->pointerType == QorPointerType::Touch && !s->leftButton.isPressed()) s->Reset();
    }
}

void QorInputModule::ProcessPointerMovement(PointerEventData& data, const GameObjectRef& target) {
    HandlePointerExitAndEnter(data, target);
}

void QorInputModule::Execute(const QorInputUIEventInfo& info) {
    QorGuiManager* manager = guiManager();
    // An id that leads to no control gives an empty target. Handler calls are then skipped, while
    // PointerEnter and Selected still run with it.
    QorGuiControl* control = info.controlId != QorGuiControl::InvalidControlId && manager != nullptr
                                 ? manager->GetControlById(info.controlId)
                                 : nullptr;
    const GameObjectRef target = control != nullptr ? control->gameObject().handle() : GameObjectRef();

    if (info.type == EventType::UpdateSelected) {
        if (!target) return;
        // No pointer is involved, so a temporary data object carries the events and no pointer
        // state is claimed for id -1.
        QorPointerEventData data(eventSystem());
        data.events = info.eventsValue;
        data.Reset();
        ExecuteEvents::Execute(target, data, ExecuteEvents::updateSelectedHandler);
        return;
    }
    if (info.type == EventType::ClickOnSpace) {
        if (control != nullptr) control->OnClickSpace();
        return;
    }
    if (info.type == EventType::PointerExit) return;

    // In playback no device callback has claimed a state for this pointer, so the recorded id and
    // type claim one here.
    QorPointerState& state = GetPointerState(info.pointerId, info.pointerType);
    QorPointerEventData& data = *state.eventData;
    const engine::Vector2 value = ToVector2(info.vector2Value);
    switch (info.type) {
        case EventType::Point:
            // Executing a point that OnPoint already applied must not wipe the delta. Going from
            // (100, 50) to (103, 54), the first run sets (3, 4); the second finds distance 0 and
            // leaves it.
            if (SqrDistance(value, data.position) >= 1e-10f) {
                data.delta = {value.x - data.position.x, value.y - data.position.y};
                data.position = value;
            }
            return;
        case EventType::PointerPress:
            data.Reset();
            state.leftButton.SetPressed(true);
            data.pressPosition = value;
            // The record holds only a position, so the raycast found live is replaced by one with
            // just that, and both live and playback go on from the same data.
            data.pointerPressRaycast.Clear();
            data.pointerPressRaycast.screenPosition = value;
            return;
        case EventType::PointerRelease:
            data.Reset();
            state.leftButton.SetPressed(false);
            data.pressPosition = value;
            return;
        case EventType::PointerEnter: ProcessPointerMovement(data, target); return;
        case EventType::Selected:
            data.Reset();
            if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(target, data);
            return;
        default: break;
    }
    if (!target) return;
    // The drag records start alike: a fresh mark and the control as drag object.
    const bool dragRecord = info.type >= EventType::InitializePotentialDrag && info.type <= EventType::Drop;
    // The range test relies on the order of the enumerators: a type placed between the two ends
    // would be treated as a drag record.
    if (dragRecord) {
        data.Reset();
        data.pointerDrag = target;
    }
    switch (info.type) {
        case EventType::PointerDown:
            data.SetPointerPress(target);
            ExecuteEvents::Execute(target, data, ExecuteEvents::pointerDownHandler);
            break;
        case EventType::PointerUp:
            data.SetPointerPress(target);
            ExecuteEvents::Execute(target, data, ExecuteEvents::pointerUpHandler);
            // The press ends only after the handler has run. A Click record that follows puts back
            // the press data it needs.
            data.eligibleForClick = false;
            data.SetPointerPress(nullptr);
            data.rawPointerPress = nullptr;
            break;
        case EventType::Click:
            data.Reset();
            data.SetPointerPress(target);
            data.dragging = false;
            data.delta = {};
            data.pressPosition = value;
            data.eligibleForClick = true;
            data.rawPointerPress = target;
            ExecuteEvents::Execute(data.pointerPress(), data, ExecuteEvents::pointerClickHandler);
            break;
        case EventType::InitializePotentialDrag:
            ExecuteEvents::Execute(target, data, ExecuteEvents::initializePotentialDrag);
            break;
        case EventType::BeginDrag:
            // Dragging another object than the pressed one cancels the click; a pressed object
            // that is dragged itself stays eligible.
            if (data.pointerPress() != target) {
                data.eligibleForClick = false;
                data.SetPointerPress(nullptr);
                data.rawPointerPress = nullptr;
            }
            ExecuteEvents::Execute(target, data, ExecuteEvents::beginDragHandler);
            data.dragging = true;
            break;
        case EventType::Drag: ExecuteEvents::Execute(target, data, ExecuteEvents::dragHandler); break;
        case EventType::EndDrag:
            ExecuteEvents::Execute(target, data, ExecuteEvents::endDragHandler);
            // Cleared after the call, so the handler still sees the drag and its object.
            data.dragging = false;
            data.pointerDrag = nullptr;
            break;
        case EventType::Drop: ExecuteEvents::ExecuteHierarchy(target, data, ExecuteEvents::dropHandler); break;
        default: break;
    }
}

void QorInputModuleLink::Collect(std::vector<QorInputUIEventInfo>& list) {
    if (module_) module_->Collect(list);
}

void QorInputModuleLink::Clear() {
    if (module_) module_->Clear();
}

void QorInputModuleLink::UpdateFrame(const std::vector<QorInputUIEventInfo>& list) {
    if (module_) module_->UpdateFrame(list);
}

bool QorInputModuleLink::ReceiveInputAction(const QorInputActionInfo& info,
                                            const QorInputActionInfoIdentifier& identifier) {
    return module_ ? module_->ReceiveInputAction(info, identifier) : false;
}

int QorInputModuleLink::pointerStateCount() const { return module_ ? module_->pointerStateCount() : 0; }

// The whole object goes, not just the module. Dropping the handle makes later calls on the link do
// nothing, a second Destroy included.
void QorInputModuleLink::Destroy() {
    if (module_) engine::DestroyImmediate(module_->gameObject().handle());
    module_ = nullptr;
}

}  // namespace qor
