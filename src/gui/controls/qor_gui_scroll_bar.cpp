/*
 * Maps a value to the anchors of a handle inside its parent rectangle, and maps drags, held
 * presses and axis moves back to a value. Set is where a new value is stored, drawn, reported to
 * listeners and marked for the scripts; the stored value stays raw, and value() rounds it to a
 * step on reading. UpdateVisuals needs the container found by UpdateCachedReferences and draws
 * nothing without it. Script changes arrive through ThreadedPopFromLua and take effect in
 * SetLuaData.
 */
#include "gui/controls/qor_gui_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "gui/controls/qor_gui_lua_fields.h"
#include "platform/engine/canvas/rect_transform_flip.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Turns the layout a quarter through the tree, children first: pivot and size
// swap their x and y, anchors and positions stay.
void FlipLayoutAxesKeepingPositions(engine::RectTransform& rect) {
    // A child without a rectangle is skipped together with everything below it.
    for (engine::Transform* child : rect.transform().children())
        if (auto r = child->gameObject().GetComponent<engine::RectTransform>()) FlipLayoutAxesKeepingPositions(*r);
    const engine::Vector2 p = rect.pivot();
    rect.SetPivot({p.y, p.x});
    const engine::Vector2 size = rect.sizeDelta();
    rect.SetSizeDelta({size.y, size.x});
}

}  // namespace

// Listeners, the cached container and the press state are not taken over; OnEnabled looks the
// container up again from the handle.
QorGuiScrollBar::QorGuiScrollBar(const QorGuiScrollBar& other)
    : Selectable(other),
      m_HandleRect(other.m_HandleRect),
      m_Direction(other.m_Direction),
      m_Value(other.m_Value),
      m_Size(other.m_Size),
      m_NumberOfSteps(other.m_NumberOfSteps) {}

void QorGuiScrollBar::RemapReferences(const engine::ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap(m_HandleRect);
}

void QorGuiScrollBar::SetHandleRect(engine::RectTransform* rect) {
    engine::Handle<engine::RectTransform> next = rect ? engine::Handle<engine::RectTransform>::Of(*rect) : nullptr;
    if (next.get() == m_HandleRect.get()) return;
    m_HandleRect = next;
    UpdateCachedReferences();
    UpdateVisuals();
}

void QorGuiScrollBar::SetDirection(Direction value) {
    if (value == m_Direction) return;
    m_Direction = value;
    UpdateVisuals();
}

void QorGuiScrollBar::SetDirection(Direction value, bool includeRectLayouts) {
    // Both follow from the direction, so they must be read before it changes.
    const Axis oldAxis = axis();
    const bool oldReverse = reverseValue();
    SetDirection(value);
    if (!includeRectLayouts) return;
    auto rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Going from LeftToRight to TopToBottom changes both: the layout is turned first and then
    // mirrored along the new axis.
    if (axis() != oldAxis) FlipLayoutAxesKeepingPositions(*rect);
    if (reverseValue() != oldReverse)
        engine::RectTransformUtility::FlipLayoutOnAxis(*rect, static_cast<engine::RectTransform::Axis>(axis()), true,
                                                       true);
}

float QorGuiScrollBar::value() const {
    // With 5 steps a raw 0.3 becomes 1.2, rounds to 1 and reads as 0.25; 0.375 and 0.625 both read
    // as 0.5. A count of 0 or 1 means no steps and also avoids a division by zero.
    if (m_NumberOfSteps > 1) {
        const float steps = static_cast<float>(m_NumberOfSteps - 1);
        // The default rounding takes halves to the even neighbour.
        return std::nearbyint(m_Value * steps) / steps;
    }
    return m_Value;
}

void QorGuiScrollBar::SetSize(float value) {
    const float clamped = Clamp01(value);
    if (clamped == m_Size) return;
    m_Size = clamped;
    UpdateVisuals();
}

void QorGuiScrollBar::SetNumberOfSteps(int value) {
    if (value == m_NumberOfSteps) return;
    m_NumberOfSteps = value;
    // Passing the same raw value still notifies if the new steps move the reading away from it:
    // raw 0.3 with 5 steps reports 0.25, while raw 0.5 with 3 steps stays silent.
    Set(m_Value, true);
    UpdateVisuals();
}

void QorGuiScrollBar::Set(float input, bool notify) {
    const float old = m_Value;
    // Stored without clamping: dragging and axis moves clamp before they call, and UpdateVisuals
    // clamps only what it draws.
    m_Value = input;
    // The stored raw value against the new stepped one: a raw value between
    // steps counts as a change even when the step stays.
    if (old == value()) return;
    UpdateVisuals();
    if (notify) m_OnValueChanged.Invoke(value());
    SetDataDirty();
}

bool QorGuiScrollBar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void QorGuiScrollBar::UpdateCachedReferences() {
    // Cleared first, so a missing handle or parent leaves no old container behind.
    m_ContainerRect = nullptr;
    if (!m_HandleRect) return;
    if (const engine::Transform* parent = m_HandleRect->transform().parent())
        m_ContainerRect = parent->gameObject().GetComponent<engine::RectTransform>();
}

void QorGuiScrollBar::UpdateVisuals() {
    // Released before the check, so a bar that has lost its handle or container no longer drives
    // any anchors.
    m_Tracker.Clear();
    if (!m_ContainerRect || !m_HandleRect) return;
    m_Tracker.Add(this, *m_HandleRect, engine::DrivenTransformProperties::Anchors);
    engine::Vector2 anchorMin{0, 0};
    engine::Vector2 anchorMax{1, 1};
    // The handle travels over the part of the track it does not cover: size 0.2 and value 0.25
    // give a movement of 0.2 and anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = Clamp01(value()) * (1 - m_Size);
    float& lo = axis() == Axis::Horizontal ? anchorMin.x : anchorMin.y;
    float& hi = axis() == Axis::Horizontal ? anchorMax.x : anchorMax.y;
    if (reverseValue()) {
        lo = 1 - movement - m_Size;
        hi = 1 - movement;
    } else {
        lo = movement;
        hi = movement + m_Size;
    }
    m_HandleRect->SetAnchorMin(anchorMin);
    m_HandleRect->SetAnchorMax(anchorMax);
    m_HandleRect->SetAnchoredPosition(m_HandleRect->anchoredPosition);
}

void QorGuiScrollBar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void QorGuiScrollBar::OnBeginDrag(PointerEventData& eventData) {
    // Cleared before the checks, so the press repeat ends even if this drag is refused.
    isPointerDownAndNotDragging_ = false;
    if (!MayDrag(eventData) || !m_ContainerRect) return;
    // A press on the handle keeps its distance from the handle's centre, so the handle does not
    // jump when grabbed; a press elsewhere leaves zero and the centre goes to the pointer.
    m_Offset = {};
    const engine::Vector2 press = eventData.pointerPressRaycast.screenPosition;
    engine::Vector2 local;
    if (engine::RectTransformUtility::RectangleContainsScreenPoint(*m_HandleRect, press,
                                                                   eventData.enterEventCamera()) &&
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_HandleRect, press,
                                                                         eventData.pressEventCamera(), local)) {
        const engine::Rect r = m_HandleRect->rect();
        m_Offset = {local.x - (r.xMin + r.width * 0.5f), local.y - (r.yMin + r.height * 0.5f)};
    }
}

void QorGuiScrollBar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData) || !m_ContainerRect) return;
    UpdateDrag(eventData);
}

void QorGuiScrollBar::UpdateDrag(const PointerEventData& eventData) {
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_ContainerRect, eventData.position,
                                                                          eventData.pressEventCamera(), local))
        return;
    const engine::Rect track = m_ContainerRect->rect();
    const engine::Rect handle = m_HandleRect->rect();
    const engine::Vector2 delta = m_HandleRect->sizeDelta();
    // The near corner the handle would have under the pointer, without the sizeDelta it adds to
    // its anchors. On a track 200 wide with size 0.2 and a handle of 40, a pointer at 120 gives a
    // corner of 100 and 160 remaining, so the value is 0.625, or 0.375 from right to left.
    const float cornerX = local.x - m_Offset.x - track.xMin - (handle.width - delta.x) * 0.5f;
    const float cornerY = local.y - m_Offset.y - track.yMin - (handle.height - delta.y) * 0.5f;
    const float remaining = (axis() == Axis::Horizontal ? track.width : track.height) * (1 - m_Size);
    // A handle as long as its track has nowhere to go.
    if (remaining <= 0) return;
    float v = 0;
    switch (m_Direction) {
        case Direction::LeftToRight: v = cornerX / remaining; break;
        case Direction::RightToLeft: v = 1 - cornerX / remaining; break;
        case Direction::BottomToTop: v = cornerY / remaining; break;
        case Direction::TopToBottom: v = 1 - cornerY / remaining; break;
    }
    Set(Clamp01(v), true);
}

void QorGuiScrollBar::ClickRepeatStep(engine::Vector2 screenPosition, const engine::Camera* camera) {
    if (!m_HandleRect) return;
    engine::Vector2 local;
    // Once the handle has reached the pressed point there is nothing more to do, although the
    // repeat keeps running until release or a drag.
    if (engine::RectTransformUtility::RectangleContainsScreenPoint(*m_HandleRect, screenPosition, camera) ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_HandleRect, screenPosition, camera, local))
        return;
    const float c = axis() == Axis::Horizontal ? local.x : local.y;
    // The step moves the handle by its own size towards the press: at value 0.5 and size 0.2, a
    // press on the left asks for 0.3 from left to right and 0.7 from right to left.
    const float change = c < 0 ? m_Size : -m_Size;
    SetValue(value() + (reverseValue() ? change : -change));
}

void QorGuiScrollBar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    isPointerDownAndNotDragging_ = true;
    engine::Routines& routines = engine::Routines::instance();
    // An earlier repeat is stopped first, so two presses never step the bar together.
    routines.Stop(m_PointerDownRepeat);
    const engine::Vector2 press = eventData.pointerPressRaycast.screenPosition;
    const engine::Camera* camera = eventData.enterEventCamera();
    // The press point and camera are captured by value, so the steps aim at where the press began,
    // one per frame.
    m_PointerDownRepeat = routines.Start(*this, [this, press, camera]() {
        if (!isPointerDownAndNotDragging_) return engine::RoutineWait::Done();
        ClickRepeatStep(press, camera);
        return engine::RoutineWait::WaitForEndOfFrame();
    });
}

void QorGuiScrollBar::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    isPointerDownAndNotDragging_ = false;
}

void QorGuiScrollBar::OnMove(AxisEventData& eventData) {
    float sign = AxisMoveStep(eventData, axis() == Axis::Horizontal);
    if (sign == 0) return;
    // Reversed so that a move to the right shifts the handle right, even where that lowers the
    // value.
    if (reverseValue()) sign = -sign;
    Set(Clamp01(value() + sign * stepSize()), true);
}

// Under automatic navigation, moves along the bar's own axis change its value, so no neighbour is
// offered there; otherwise the base class searches.
bool QorGuiScrollBar::AutomaticStopsOn(Axis along) const {
    return navigation().m_Mode == Navigation::Mode::Automatic && axis() == along;
}
Selectable* QorGuiScrollBar::FindSelectableOnLeft() {
    return AutomaticStopsOn(Axis::Horizontal) ? nullptr : Selectable::FindSelectableOnLeft();
}
Selectable* QorGuiScrollBar::FindSelectableOnRight() {
    return AutomaticStopsOn(Axis::Horizontal) ? nullptr : Selectable::FindSelectableOnRight();
}
Selectable* QorGuiScrollBar::FindSelectableOnUp() {
    return AutomaticStopsOn(Axis::Vertical) ? nullptr : Selectable::FindSelectableOnUp();
}
Selectable* QorGuiScrollBar::FindSelectableOnDown() {
    return AutomaticStopsOn(Axis::Vertical) ? nullptr : Selectable::FindSelectableOnDown();
}

void QorGuiScrollBar::OnRectTransformDimensionsChange() {
    // An inactive bar can skip this because OnEnabled redraws it.
    if (IsActive()) UpdateVisuals();
}

void QorGuiScrollBar::OnEnabled() {
    Selectable::OnEnabled();
    UpdateCachedReferences();
    // Enabling does not notify listeners. Set returns early when the reading equals the raw value,
    // so the visuals are updated separately below.
    Set(m_Value, false);
    UpdateVisuals();
}

void QorGuiScrollBar::OnDisabled() {
    m_Tracker.Clear();
    Selectable::OnDisabled();
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiScrollBar::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*Selectable::GetRegisterData());
    data->value = fix(value());
    return data;
}

void QorGuiScrollBar::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                       const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    Selectable::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    // Register data of another type carries no value, so the current one is used.
    Lua::lua_pushnumber(L, own ? own->value : fix(value()));
    Lua::lua_setfield(L, -2, "value");
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "valueChanged");
}

QorGuiControlData& QorGuiScrollBar::GetCsharpData() {
    csharpData_.value = fix(value());
    csharpData_.valueChanged = false;
    return Selectable::GetCsharpData();
}

void QorGuiScrollBar::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    Selectable::ThreadedPushToLua(L, data);
    if (!PushTable(L)) return;
    Lua::lua_pushnumber(L, static_cast<Data&>(data).value);
    Lua::lua_setfield(L, -2, "value");
    Lua::lua_pop(L, 1);
}

QorGuiControlData& QorGuiScrollBar::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    QorReadLuaField(L, "value", Lua::LUA_TNUMBER, owner, [&] { luaData_.value = Lua::lua_tonumber(L, -1); });
    // Reset on each read, so a table without the flag counts as unchanged even though luaData_
    // keeps its last value.
    luaData_.valueChanged = false;
    QorReadLuaField(L, "valueChanged", Lua::LUA_TBOOLEAN, owner,
                    [&] { luaData_.valueChanged = Lua::lua_toboolean(L, -1) != 0; });
    // Cleared in the script's table as well, so one change is not picked up again on the next
    // read.
    Lua::lua_pushboolean(L, false);
    Lua::lua_setfield(L, -2, "valueChanged");
    return Selectable::ThreadedPopFromLua(L);
}

void QorGuiScrollBar::SetLuaData(QorGuiControlData& data) {
    Selectable::SetLuaData(data);
    const auto& own = static_cast<Data&>(data);
    // Compared in fixed point, so a script that hands back the value it was given causes no
    // change. A real change notifies listeners like a drag does.
    if (own.valueChanged && own.value != fix(value())) Set(fix::ToFloat(own.value), true);
}

}  // namespace qor
