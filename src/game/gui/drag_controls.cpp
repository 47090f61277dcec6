/*
 * Two Lua-driven controls share this code: a button that can be dragged and a search that scrolls
 * an element into a screen band. For both, the push and register steps write fields into the
 * control's Lua table, the pop step parks what the scripts asked for in members, and SetLuaData
 * then acts on it. Pointer events drive the button through Idle and Dragging, and the hover test
 * runs after each move. The search runs to its end within a single SetLuaData call, moving the
 * scroll view and measuring again until one of its exits is met.
 */
#include "game/gui/drag_controls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/log/qor_logger.h"
#include "game/gui/game_gui_space.h"
#include "gui/controls/qor_gui_custom_control.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/screen.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

struct Box {
    engine::Vector3 min, max;
};

// The rectangle's four world corners as a box in the space of `space` (world without one).
Box BoxIn(const engine::RectTransform& rect, const engine::Transform* space) {
    // The box is aligned to the axes of the chosen space, so a rectangle turned within it gets a
    // larger box: a square of side 2 turned by 45 degrees yields one about 2.83 wide.
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Box box;
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 p = space ? space->InverseTransformPoint(corners[i]) : corners[i];
        // The first corner seeds both ends; starting from zeros would stretch the box to the
        // origin.
        if (i == 0) box = {p, p};
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
    return box;
}

// Expects the table on top of the stack. The pushed value moves it to -2, and lua_setfield pops
// the value again, so the stack ends level.
void SetBoolField(lua_State* L, const char* key, bool value) {
    QorLuaStackCheck check(L);
    Lua::lua_pushboolean(L, value ? 1 : 0);
    Lua::lua_setfield(L, -2, key);
}

}  // namespace

void DraggableButton::RemapReferences(const engine::ObjectRemap& remap) {
    QorGuiButton::RemapReferences(remap);
    remap(restrictArea);
    remap(hoverArea);
}

void DraggableButton::Initialize(int& controlId) {
    QorGuiButton::Initialize(controlId);
    // A press starts a drag only from Idle, so a button still in None takes presses but never
    // moves.
    state_ = State::Idle;
}

void DraggableButton::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                       const QorGuiControlRegisterData& data) {
    // One value more than on entry is expected at the end: the control's table, which the base
    // call leaves on top for the fields below.
    QorLuaStackCheck check(L, 1);
    QorGuiButton::ThreadedRegister(L, objectId, prototypeId, data);
    QorSetEmptyTableField(L, "commands");
    SetBoolField(L, "canDrag", canDrag);
    SetBoolField(L, "isHovering", isHovering_);
}

void DraggableButton::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    if (PushTable(L)) {
        QorSetEmptyTableField(L, "commands");
        SetBoolField(L, "isHovering", isHovering_);
        Lua::lua_pop(L, 1);
    }
    QorGuiButton::ThreadedPushToLua(L, data);
}

QorGuiControlData& DraggableButton::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    // Starting from the present value keeps canDrag as it is unless the scripts supply a boolean.
    poppedCanDrag_ = canDrag;
    QorReadLuaField(L, "canDrag", Lua::LUA_TBOOLEAN, ObjectName(),
                    [&] { poppedCanDrag_ = Lua::lua_toboolean(L, -1) != 0; });
    QorDrainLuaList(L, "commands", ObjectName(), [&] {
        // Type 0 asks for a reset. The number test comes first because lua_tointeger also gives 0
        // for a missing or non-numeric type. The field is popped whether it matched or not.
        if (Lua::lua_getfield(L, -1, "type") == Lua::LUA_TNUMBER && Lua::lua_tointeger(L, -1) == 0) ++resetCommands_;
        Lua::lua_pop(L, 1);
    });
    return QorGuiButton::ThreadedPopFromLua(L);
}

void DraggableButton::SetLuaData(QorGuiControlData& data) {
    QorGuiButton::SetLuaData(data);
    canDrag = poppedCanDrag_;
    // ResetPosition does not look at canDrag, so a reset works even when the same data turns
    // dragging off. With two queued, the second finds the button Idle and does nothing.
    for (; resetCommands_ > 0; --resetCommands_) ResetPosition();
}

void DraggableButton::OnPointerDown(PointerEventData& eventData) {
    // A button that may not be dragged takes no press at all.
    if (!canDrag || !IsInteractable()) return;
    QorGuiButton::OnPointerDown(eventData);
    if (state_ != State::Idle) return;
    const engine::Vector3 world = transform().position();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(GameGuiCamera(), world);
    // The gap between the button's position and the pointer, in screen pixels. OnDrag adds it
    // back, so the button does not jump to the pointer: a button at x 300 pressed at 320 keeps -20
    // throughout.
    dragOffset_ = {screen.x - eventData.position.x, screen.y - eventData.position.y};
    const engine::Vector3 s = dragStartPosition_;
    // A squared length under 1e-10 stands for "not recorded yet". Once a position is stored, later
    // presses keep it, and ResetPosition returns there.
    if (s.x * s.x + s.y * s.y + s.z * s.z < 1e-10f) dragStartPosition_ = world;
    state_ = State::Dragging;
}

void DraggableButton::OnDrag(PointerEventData& eventData) {
    if (!canDrag || state_ != State::Dragging) return;
    engine::RectTransform* rect = GameGuiRectOf(*this);
    engine::Vector3 world;
    if (rect == nullptr || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                               *rect, {eventData.position.x + dragOffset_.x, eventData.position.y + dragOffset_.y},
                               GameGuiCamera(), world))
        return;
    if (restrictArea) {
        engine::Vector3 corners[4];
        restrictArea->GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right. Only the button's position is
        // clamped, not its edges, so part of it may stick out of the area.
        world.x = std::min(std::max(world.x, corners[0].x), corners[2].x);
        world.y = std::min(std::max(world.y, corners[0].y), corners[2].y);
    }
    transform().SetPosition(world);
    CheckHovering();
}

void DraggableButton::CheckHovering() {
    const engine::RectTransform* rect = GameGuiRectOf(*this);
    bool hovering = false;
    if (rect != nullptr && hoverArea && hoverArea->gameObject().activeInHierarchy()) {
        // Both boxes must be taken in the same space, here the button's parent, or their limits
        // could not be compared.
        const engine::Transform* space = transform().parent();
        const Box a = BoxIn(*rect, space), b = BoxIn(*hoverArea, space);
        // Edges included, on all three axes.
        hovering = a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
                   a.min.z <= b.max.z && a.max.z >= b.min.z;
    }
    // Data is marked dirty only when the answer changes, not on every drag event.
    if (hovering == isHovering_) return;
    isHovering_ = hovering;
    SetDataDirty();
}

void DraggableButton::OnEndDrag(PointerEventData&) {
    if (canDrag && state_ == State::Dragging) ResetPosition();
}

void DraggableButton::OnDisabled() {
    QorGuiButton::OnDisabled();
    ResetPosition();
}

void DraggableButton::ResetPosition() {
    // This guard lets OnDisabled and queued commands call in at any time: without a drag under way
    // the position is left alone.
    if (state_ != State::Dragging) return;
    transform().SetPosition(dragStartPosition_);
    state_ = State::Idle;
    isHovering_ = false;
}

void ElementCenterControl::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                            const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    SetBoolField(L, "dirty", false);
}

void ElementCenterControl::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    if (PushTable(L)) {
        SetBoolField(L, "dirty", false);
        Lua::lua_pop(L, 1);
    }
    QorGuiControl::ThreadedPushToLua(L, data);
}

QorGuiControlData& ElementCenterControl::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    Lua::lua_getfield(L, -1, "dirty");
    // A missing field reads as nil and so as false, meaning no request.
    dirty_ = Lua::lua_toboolean(L, -1) != 0;
    Lua::lua_pop(L, 1);
    // A request acts once.
    SetBoolField(L, "dirty", false);
    return QorGuiControl::ThreadedPopFromLua(L);
}

void ElementCenterControl::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    if (dirty_) MoveElementToMiddleOfScreen();
    dirty_ = false;
}

void ElementCenterControl::MoveElementToMiddleOfScreen() {
    lastSteps_ = 0;
    const float ratio = centerAreaWidthRatio;
    // Written this way round so that NaN is refused along with zero and negatives; the ratio is
    // both the scroll step and the divisor of the bound below.
    if (!(ratio > 0)) return;
    const QorGuiCustomControl* element = nullptr;
    QorGuiScrollRect* scroll = nullptr;
    // The walk begins at this object itself and keeps the first hit of each kind, so the nearest
    // ones win; the two may sit on different ancestors.
    for (const engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (element == nullptr) element = t->gameObject().GetComponent<QorGuiCustomControl>().get();
        if (scroll == nullptr) scroll = t->gameObject().GetComponent<QorGuiScrollRect>().get();
    }
    if (element == nullptr || scroll == nullptr) return;
    const float w = static_cast<float>(engine::Screen::width());
    // The band is centerAreaWidth pixels wide. On a 1920 wide screen with width 100, offset 1
    // gives 860 to 960 and offset 2 gives 760 to 860.
    const float left = w / 2 - centerAreaWidth * static_cast<float>(offset);
    const float right = w / 2 - centerAreaWidth * static_cast<float>(offset - 1);
    const auto x = [&] {
        return engine::RectTransformUtility::WorldToScreenPoint(GameGuiCamera(), element->transform().position()).x;
    };
    // Without a bound a band the element cannot reach, or one it steps over,
    // would keep the search going: the whole range and back again is enough.
    const int bound = static_cast<int>(std::ceil(2.0f / ratio)) + 2;
    // Decided once, before the first step, since the position changes as the search runs.
    const bool fromStart = scroll->horizontalNormalizedPosition() < std::numeric_limits<float>::epsilon();
    while (true) {
        const float at = x();
        if (at > left && at < right) return;
        if (scroll->horizontalNormalizedPosition() > 1) return;
        // Tested after the band, so the result of the last permitted step still counts. A ratio of
        // 0.005 allows 402 steps.
        if (lastSteps_ == bound) {
            QorLogger::Warning({"Vexa", "Gui"}, "ElementCenterControl({0}) could not centre its element", ObjectName());
            return;
        }
        // From the start the search only goes forward, until the band is met or the position
        // passes 1. From elsewhere the element's side decides: with a band of 860 to 960, an
        // element at 1200 steps forward and one at 400 steps back.
        const float step = fromStart || at >= right ? ratio : -ratio;
        scroll->SetNormalizedPositionBoth(
            {scroll->horizontalNormalizedPosition() + step, scroll->verticalNormalizedPosition()});
        ++lastSteps_;
    }
}

}  // namespace qor
