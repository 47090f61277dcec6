/*
 * Lets the user drag one item of a list onto another and swaps the two once a script agrees. Drag
 * callbacks drive a state machine: a drop on another item queues a RequestSwitch event and waits,
 * and the script's answer, run by SetLuaData, starts either the swap glide or the way back.
 * OnUpdate moves the items, and the end of a glide restores positions and sibling indices and
 * returns to Idle. Items are held by handles that can go empty, so steps test Abandoned() before
 * they dereference them.
 */
#include "game/gui/drag_and_switch_list.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/rect_extensions.h"
#include "game/gui/game_gui_lua_fields.h"
#include "game/gui/game_gui_space.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/core/host_loop.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

engine::Vector3 Minus(engine::Vector3 a, engine::Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(engine::Vector3 v) { return std::sqrt(Dot(v, v)); }

// Moves the item a step along its glide; true once it stands on the stop.
bool MoveItem(DragItemControl& item, const DragAndSwtichListControl::MovingState& moving,
              const engine::AnimationCurve& speed, float deltaTime) {
    engine::Transform& t = item.transform();
    const engine::Vector3 at = t.position();
    if (moving.distance == 0 || at == moving.stopPosition) return true;
    // A glide too short to have a direction would never arrive.
    if (moving.distance <= 1e-5f) {
        t.SetPosition(moving.stopPosition);
        return true;
    }
    // The share of the way already covered, used as the input of the speed curve. With a distance
    // of 200 and 150 left, progress is 0.25; if the curve gives 400 there, a frame of 0.05 seconds
    // moves the item by 20.
    const float progress = std::clamp(1 - Length(Minus(moving.stopPosition, at)) / moving.distance, 0.0f, 1.0f);
    const float step = speed.Evaluate(progress) * deltaTime;
    const engine::Vector3& d = moving.normalizedVelocity;
    const engine::Vector3 next{at.x + d.x * step, at.y + d.y * step, at.z + d.z * step};
    // A negative product means the step went past the stop, so the item is put exactly on it.
    // Without this it would keep moving away along the same direction.
    if (Dot(Minus(moving.stopPosition, next), d) < 0) {
        t.SetPosition(moving.stopPosition);
        return true;
    }
    t.SetPosition(next);
    return false;
}

// Callbacks are stored as pairs of owner and function, so a list can take back its own entries and
// leave those of other owners.
template <class Callbacks>
void RemoveOwned(Callbacks& callbacks, const void* owner) {
    std::erase_if(callbacks, [owner](const auto& entry) { return entry.first == owner; });
}

}  // namespace

// The item.

void DragItemControl::Tell(const DragCallbacks& callbacks, const PointerEventData& eventData) {
    // A copy: a callback may change the list.
    const DragCallbacks told = callbacks;
    for (const auto& [owner, callback] : told) callback(*this, eventData.position);
}

void DragItemControl::OnBeginDrag(PointerEventData& eventData) { Tell(dragBeginEvent, eventData); }
void DragItemControl::OnDrag(PointerEventData& eventData) { Tell(dragEvent, eventData); }
void DragItemControl::OnEndDrag(PointerEventData& eventData) { Tell(dragEndEvent, eventData); }

// The list.

DragAndSwtichListControl::MovingState DragAndSwtichListControl::MovingState::Between(engine::Vector3 start,
                                                                                     engine::Vector3 stop) {
    MovingState moving;
    moving.startPosition = start;
    moving.stopPosition = stop;
    const engine::Vector3 d = Minus(stop, start);
    moving.distance = Length(d);
    // A shorter way leaves the direction at its default, which avoids dividing by almost nothing.
    // MoveItem uses the same limit and jumps to the stop in that case.
    if (moving.distance > 1e-5f)
        moving.normalizedVelocity = {d.x / moving.distance, d.y / moving.distance, d.z / moving.distance};
    return moving;
}

void DragAndSwtichListControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                                const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiCompositeControl::ThreadedRegister(L, objectId, prototypeId, data);
    // Both tables start empty: events go out to the script in the first, and its answers are
    // drained from the second.
    QorSetEmptyTableField(L, "switchEvents");
    QorSetEmptyTableField(L, "switchCommands");
}

void DragAndSwtichListControl::Initialize(int& controlId) {
    // A second call only logs.
    const bool again = initialized();
    QorGuiCompositeControl::Initialize(controlId);
    if (again) return;
    for (std::size_t i = 0; i < controlReferences.size(); ++i) {
        auto item = controlReferences[i].control.As<DragItemControl>();
        if (!item) continue;
        // The index is the place in controlReferences, not in items_. With an item, some other
        // control and another item, the two items get 0 and 2.
        item->SetIndex(static_cast<int>(i));
        // The callbacks capture this list as a plain pointer, so DetachItems has to remove them
        // before the list goes away.
        item->dragBeginEvent.emplace_back(this,
                                          [this](DragItemControl& it, engine::Vector2 p) { OnItemBeginDrag(it, p); });
        item->dragEvent.emplace_back(this, [this](DragItemControl& it, engine::Vector2 p) { OnItemDrag(it, p); });
        item->dragEndEvent.emplace_back(this, [this](DragItemControl& it, engine::Vector2 p) { OnItemEndDrag(it, p); });
        items_.push_back(item);
    }
    state_ = State::Idle;
}

void DragAndSwtichListControl::DetachItems() {
    for (const auto& item : items_)
        if (DragItemControl* it = item.get()) {
            RemoveOwned(it->dragBeginEvent, this);
            RemoveOwned(it->dragEvent, this);
            RemoveOwned(it->dragEndEvent, this);
        }
    items_.clear();
}

void DragAndSwtichListControl::OnDestroyed() {
    DetachItems();
    QorGuiCompositeControl::OnDestroyed();
}

// Clears the drag and switch data but leaves state_ alone, so callers set the next state
// themselves. Queued events are kept too and still reach the script.
void DragAndSwtichListControl::ResetStates() {
    dragItem_ = nullptr;
    dropItem_ = nullptr;
    dragStartPosition_ = {};
    dragStartSiblingIndex_ = -1;
    dragItemMovingState_ = {};
    dragOffset_ = {};
    fromItem_ = nullptr;
    toItem_ = nullptr;
    fromItemMovingState_ = {};
    toItemMovingState_ = {};
    fromSiblingIndex_ = -1;
    toSiblingIndex_ = -1;
}

void DragAndSwtichListControl::QueueEvent(SwitchEventType type) {
    SwitchEvent e{type, fromItem_, 0, toItem_, 0};
    // The indices are copied at this moment, so an event keeps them even if the items are
    // renumbered before it is sent. A missing item leaves its index at 0.
    if (fromItem_) e.fromIndex = fromItem_->index();
    if (toItem_) e.toIndex = toItem_->index();
    pendingEvents_.push_back(std::move(e));
    SetDataDirty();
}

bool DragAndSwtichListControl::Abandoned() {
    // Which handles matter depends on the state: a requested or running switch needs both items,
    // the others only the dragged one. Call it only in an active state, because in None or Idle
    // the empty drag handle would count as gone and force Idle.
    const bool gone =
        state_ == State::SwitchingItem || state_ == State::RequestingSwitch ? !fromItem_ || !toItem_ : !dragItem_;
    if (!gone) return false;
    ResetStates();
    state_ = State::Idle;
    return true;
}

void DragAndSwtichListControl::OnItemBeginDrag(DragItemControl& item, engine::Vector2 pointer) {
    // One drag at a time: a new one is ignored during a glide, while a request awaits its answer,
    // and before Initialize has run.
    if (state_ != State::Idle) return;
    ResetStates();
    engine::Transform& t = item.transform();
    dragItem_ = engine::Handle<DragItemControl>::Of(item);
    dragStartPosition_ = t.position();
    // Has to be read before SetAsLastSibling below changes it, as this is the index that gets
    // restored later.
    dragStartSiblingIndex_ = t.GetSiblingIndex();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(GameGuiCamera(), t.position());
    // Keeps the item from jumping to the pointer. With the item at (300, 200) on screen and the
    // pointer at (310, 190), the offset is (-10, 10), so a pointer at (410, 190) puts the item at
    // (400, 200).
    dragOffset_ = {screen.x - pointer.x, screen.y - pointer.y};
    t.SetAsLastSibling();
    state_ = State::DragingItem;
}

void DragAndSwtichListControl::OnItemDrag(DragItemControl& item, engine::Vector2 pointer) {
    if (state_ != State::DragingItem || Abandoned()) return;
    // A drag event from a second item ends the current drag and sends the first item back.
    if (&item != dragItem_.get()) {
        BeginMovingBack();
        return;
    }
    engine::RectTransform* rect = GameGuiRectOf(item);
    engine::Vector3 world;
    if (rect == nullptr || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                               *rect, {pointer.x + dragOffset_.x, pointer.y + dragOffset_.y}, GameGuiCamera(), world))
        return;
    engine::Transform& t = item.transform();
    const engine::Vector3 old = t.position();
    engine::Vector3 next = old;
    if (dragDirection == DragDirection::Horizontal)
        next.x = world.x;
    else if (dragDirection == DragDirection::Vertical)
        next.y = world.y;
    else
        next = world;
    t.SetPosition(next);
    const engine::RectTransform* list = GameGuiRectOf(*this);
    // The containment test needs the item in its new place, so the move is made first and undone
    // if the item would stick out. The step is refused whole, not cut short at the edge.
    if (list != nullptr && !QorExtensions::FullyContains(*list, *rect)) t.SetPosition(old);
}

void DragAndSwtichListControl::OnItemEndDrag(DragItemControl&, engine::Vector2 pointer) {
    if (state_ != State::DragingItem || Abandoned()) return;
    if (DragItemControl* drop = TryFindItem(pointer))
        RequestSwitching(*drop);
    else
        BeginMovingBack();
}

DragItemControl* DragAndSwtichListControl::TryFindItem(engine::Vector2 pointer) const {
    for (const auto& handle : items_) {
        DragItemControl* item = handle.get();
        // The dragged item is skipped because it lies under the pointer itself. If several others
        // overlap there, the first in list order wins.
        if (item == nullptr || item == dragItem_.get()) continue;
        const engine::RectTransform* rect = GameGuiRectOf(*item);
        if (rect != nullptr &&
            engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, pointer, GameGuiCamera()))
            return item;
    }
    return nullptr;
}

void DragAndSwtichListControl::RequestSwitching(DragItemControl& drop) {
    DragItemControl& drag = *dragItem_;
    // The old order is put back for a moment so that the target's sibling index is read as it was
    // before the drag. With A, B, C and A dragged, the order is B, C, A and C would read 1;
    // restored, it reads 2.
    drag.transform().SetSiblingIndex(dragStartSiblingIndex_);
    dropItem_ = engine::Handle<DragItemControl>::Of(drop);
    fromItem_ = dragItem_;
    toItem_ = dropItem_;
    fromItemMovingState_ = MovingState::Between(drag.transform().position(), drop.transform().position());
    // The target glides to where the drag began, not to where the dragged item was let go.
    toItemMovingState_ = MovingState::Between(drop.transform().position(), dragStartPosition_);
    fromSiblingIndex_ = drop.transform().GetSiblingIndex();
    toSiblingIndex_ = dragStartSiblingIndex_;
    drag.transform().SetAsLastSibling();
    QueueEvent(SwitchEventType::RequestSwitch);
    state_ = State::RequestingSwitch;
}

void DragAndSwtichListControl::Switch() {
    // Outside RequestingSwitch this does nothing, so an answer that comes late or twice is
    // ignored. MoveBack works the same way.
    if (state_ == State::RequestingSwitch && !Abandoned()) BeginSwitching();
}

void DragAndSwtichListControl::MoveBack() {
    if (state_ == State::RequestingSwitch && !Abandoned()) BeginMovingBack();
}

void DragAndSwtichListControl::BeginSwitching() {
    QueueEvent(SwitchEventType::SwitchBegin);
    // The order of these two calls matters: the dragged item becomes the last sibling, with the
    // target just before it.
    toItem_->transform().SetAsLastSibling();
    fromItem_->transform().SetAsLastSibling();
    state_ = State::SwitchingItem;
}

void DragAndSwtichListControl::EndSwitching() {
    // Queued before the indices are exchanged and the handles cleared, so the SwitchEnd event
    // carries both items with their indices from before the swap.
    QueueEvent(SwitchEventType::SwitchEnd);
    DragItemControl& from = *fromItem_;
    DragItemControl& to = *toItem_;
    from.transform().SetPosition(fromItemMovingState_.stopPosition);
    to.transform().SetPosition(toItemMovingState_.stopPosition);
    from.transform().SetSiblingIndex(fromSiblingIndex_);
    to.transform().SetSiblingIndex(toSiblingIndex_);
    const int index = from.index();
    from.SetIndex(to.index());
    to.SetIndex(index);
    ResetStates();
    state_ = State::Idle;
}

// Queues no event, so the script isn't told when an item returns to its start.
void DragAndSwtichListControl::BeginMovingBack() {
    dragItemMovingState_ = MovingState::Between(dragItem_->transform().position(), dragStartPosition_);
    state_ = State::MovingBackItem;
}

void DragAndSwtichListControl::EndMovingBack() {
    dragItem_->transform().SetPosition(dragStartPosition_);
    dragItem_->transform().SetSiblingIndex(dragStartSiblingIndex_);
    ResetStates();
    state_ = State::Idle;
}

void DragAndSwtichListControl::UpdateMoving(float deltaTime) {
    if (state_ == State::MovingBackItem) {
        if (!Abandoned() && MoveItem(*dragItem_, dragItemMovingState_, movingBackSpeed, deltaTime)) EndMovingBack();
    } else if (state_ == State::SwitchingItem && !Abandoned()) {
        // Both step every frame, the one already there included.
        const bool from = MoveItem(*fromItem_, fromItemMovingState_, switchingSpeed, deltaTime);
        const bool to = MoveItem(*toItem_, toItemMovingState_, switchingSpeed, deltaTime);
        if (from && to) EndSwitching();
    }
}

void DragAndSwtichListControl::OnUpdate() {
    QorGuiCompositeControl::OnUpdate();
    if (const engine::HostLoop* loop = engine::HostLoop::instance()) UpdateMoving(loop->time().deltaTime());
}

void DragAndSwtichListControl::OnEnabled() {
    QorGuiCompositeControl::OnEnabled();
    // None and Idle are tested first, since Abandoned() would turn None into Idle.
    if (state_ == State::None || state_ == State::Idle || Abandoned()) return;
    switch (state_) {
        // A drag cut off by disabling glides home, while a glide already under way is completed at
        // once. A request still waiting for its answer is carried out as a switch.
        case State::DragingItem: BeginMovingBack(); break;
        case State::MovingBackItem: EndMovingBack(); break;
        case State::SwitchingItem: EndSwitching(); break;
        case State::RequestingSwitch: BeginSwitching(); break;
        default: break;
    }
}

QorGuiControlData& DragAndSwtichListControl::GetCsharpData() {
    // Appended, not assigned, so events gathered earlier and not yet sent are kept. Clearing the
    // pending list then makes sure each is handed over once.
    csharpData_.switchEvents.insert(csharpData_.switchEvents.end(), pendingEvents_.begin(), pendingEvents_.end());
    pendingEvents_.clear();
    return QorGuiCompositeControl::GetCsharpData();
}

void DragAndSwtichListControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    const auto& events = static_cast<Data&>(data).switchEvents;
    if (!events.empty() && PushTable(L)) {
        const auto pushItem = [L](const engine::Handle<DragItemControl>& item, const char* key) {
            QorLuaStackCheck itemCheck(L);
            // An item that is gone, or has no table to push, leaves its key unset, so the script
            // may find an event without fromItem or toItem.
            if (item && item->PushTable(L)) Lua::lua_setfield(L, -2, key);
        };
        WriteGameGuiEventList(L, "switchEvents", events.size(), [&](std::size_t i) {
            const SwitchEvent& e = events[i];
            SetGameGuiIntegerField(L, "type", static_cast<int>(e.type));
            pushItem(e.fromItem, "fromItem");
            pushItem(e.toItem, "toItem");
            SetGameGuiIntegerField(L, "fromIndex", e.fromIndex);
            SetGameGuiIntegerField(L, "toIndex", e.toIndex);
        });
        Lua::lua_pop(L, 1);
    }
    QorGuiCompositeControl::ThreadedPushToLua(L, data);
}

QorGuiControlData& DragAndSwtichListControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    QorDrainLuaList(L, "switchCommands", ObjectName(), [&] {
        SwitchCommandType type = SwitchCommandType::None;
        // The field is pushed whatever its type, even when it is nil, so the pop below has to run
        // in every case. A missing or unknown type is kept as None, which SetLuaData passes over.
        if (Lua::lua_getfield(L, -1, "type") == Lua::LUA_TSTRING) {
            const std::string name = Lua::lua_tostring(L, -1).value_or("");
            if (name == "Switch")
                type = SwitchCommandType::Switch;
            else if (name == "MoveBack")
                type = SwitchCommandType::MoveBack;
        }
        Lua::lua_pop(L, 1);
        luaData_.switchCommands.push_back(type);
    });
    return QorGuiCompositeControl::ThreadedPopFromLua(L);
}

void DragAndSwtichListControl::SetLuaData(QorGuiControlData& data) {
    // The commands run before the base data, which empties the lists.
    for (const SwitchCommandType type : static_cast<Data&>(data).switchCommands) {
        // Commands run in the order the script gave them. With Switch followed by MoveBack in one
        // batch, the first leaves RequestingSwitch and the second has no effect.
        if (type == SwitchCommandType::Switch)
            Switch();
        else if (type == SwitchCommandType::MoveBack)
            MoveBack();
    }
    QorGuiCompositeControl::SetLuaData(data);
}

}  // namespace qor
