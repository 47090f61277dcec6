/*
 * Keeps one number inside a range and mirrors it in the anchors of two rectangles. Pointer, move
 * and script input ends in Set, which clamps, stores, redraws and, when asked, reports to the
 * event queue and the listeners. UpdateCachedReferences derives the fill image and the container
 * rectangles that UpdateVisuals and UpdateDrag work with, so it has to run before them. For
 * scripts, ThreadedPopFromLua reads the table into a data block and SetLuaData then applies it.
 */
#include "gui/controls/qor_gui_slider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/canvas/rect_transform_flip.h"
#include "script/qor_lua_lib.h"

namespace qor {

using Lua = QorLuaLib;

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The engine's float comparison: relative to the larger magnitude, with a floor
// of eight of the smallest positive floats.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

float& OnAxis(engine::Vector2& v, QorGuiSlider::Axis axis) {
    return axis == QorGuiSlider::Axis::Horizontal ? v.x : v.y;
}
float OnAxis(const engine::Vector2& v, QorGuiSlider::Axis axis) {
    return axis == QorGuiSlider::Axis::Horizontal ? v.x : v.y;
}

// Turns the layout a quarter through the tree, children first: pivot and size
// swap their x and y, anchors and positions stay.
void FlipLayoutAxesKeepingPositions(engine::RectTransform& rect) {
    for (engine::Transform* child : rect.transform().children())
        if (auto r = child->gameObject().GetComponent<engine::RectTransform>()) FlipLayoutAxesKeepingPositions(*r);
    const engine::Vector2 p = rect.pivot();
    // A size of 200 by 20 becomes 20 by 200; the copy keeps the old pair whole while it is
    // swapped.
    rect.SetPivot({p.y, p.x});
    const engine::Vector2 size = rect.sizeDelta();
    rect.SetSizeDelta({size.y, size.x});
}

engine::RectTransform* ParentRect(const engine::RectTransform& rect) {
    const engine::Transform* parent = rect.transform().parent();
    return parent ? parent->gameObject().GetComponent<engine::RectTransform>().get() : nullptr;
}

}  // namespace

// Copies the settings and the assigned rectangles. Listeners, tracker, drag offset and script data
// start fresh, and the derived handles are filled when the copy is enabled.
QorGuiSlider::QorGuiSlider(const QorGuiSlider& other)
    : Selectable(other),
      m_FillRect(other.m_FillRect),
      m_HandleRect(other.m_HandleRect),
      m_Direction(other.m_Direction),
      m_MinValue(other.m_MinValue),
      m_MaxValue(other.m_MaxValue),
      m_WholeNumbers(other.m_WholeNumbers),
      m_Value(other.m_Value) {}

void QorGuiSlider::RemapReferences(const engine::ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap(m_FillRect);
    remap(m_HandleRect);
}

void QorGuiSlider::SetFillRect(engine::RectTransform* rect) {
    engine::Handle<engine::RectTransform> next = rect ? engine::Handle<engine::RectTransform>::Of(*rect) : nullptr;
    if (next.get() == m_FillRect.get()) return;
    m_FillRect = next;
    // The containers must be refreshed before drawing, since UpdateVisuals skips a fill whose
    // container is unknown.
    UpdateCachedReferences();
    UpdateVisuals();
}

void QorGuiSlider::SetHandleRect(engine::RectTransform* rect) {
    engine::Handle<engine::RectTransform> next = rect ? engine::Handle<engine::RectTransform>::Of(*rect) : nullptr;
    if (next.get() == m_HandleRect.get()) return;
    m_HandleRect = next;
    UpdateCachedReferences();
    UpdateVisuals();
}

void QorGuiSlider::SetDirection(Direction value) {
    if (value == m_Direction) return;
    m_Direction = value;
    UpdateVisuals();
}

void QorGuiSlider::SetDirection(Direction value, bool includeRectLayouts) {
    // Read before the change, because afterwards both follow the new direction. LeftToRight to
    // TopToBottom changes both, so the layout is first turned a quarter and then mirrored along
    // the new axis.
    const Axis oldAxis = axis();
    const bool oldReverse = reverseValue();
    SetDirection(value);
    if (!includeRectLayouts) return;
    auto rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    if (axis() != oldAxis) FlipLayoutAxesKeepingPositions(*rect);
    if (reverseValue() != oldReverse)
        engine::RectTransformUtility::FlipLayoutOnAxis(*rect, static_cast<engine::RectTransform::Axis>(axis()), true,
                                                       true);
}

void QorGuiSlider::SetMinValue(float value) {
    if (value == m_MinValue) return;
    m_MinValue = value;
    // Set returns early when the clamped value is unchanged, yet the shown position depends on the
    // range too, hence the separate redraw. With value 5 in 0 to 10, a new minimum of 4 moves the
    // position from 0.5 to about 0.17.
    Set(m_Value, true);
    UpdateVisuals();
}

void QorGuiSlider::SetMaxValue(float value) {
    if (value == m_MaxValue) return;
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
    SetDataDirty();
}

void QorGuiSlider::SetWholeNumbers(bool value) {
    if (value == m_WholeNumbers) return;
    m_WholeNumbers = value;
    Set(m_Value, true);
    UpdateVisuals();
}

float QorGuiSlider::value() const { return m_WholeNumbers ? std::nearbyint(m_Value) : m_Value; }

void QorGuiSlider::SetValue(float input) {
    Set(input, true);
    SetDataDirty();
}

float QorGuiSlider::normalizedValue() const {
    // An empty range would divide by zero; it shows as position 0.
    if (Approximately(m_MinValue, m_MaxValue)) return 0;
    return Clamp01((value() - m_MinValue) / (m_MaxValue - m_MinValue));
}

void QorGuiSlider::SetNormalizedValue(float value) {
    SetValue(m_MinValue + Clamp01(value) * (m_MaxValue - m_MinValue));
}

// The minimum is checked first, so a minimum above the maximum ends at the maximum.
float QorGuiSlider::ClampValue(float input) const {
    // With minimum 5, maximum 2 and input 3, the first test gives 5 and the second brings it down
    // to 2. std::clamp would not do here, since it requires ordered bounds.
    float v = input < m_MinValue ? m_MinValue : input;
    if (v > m_MaxValue) v = m_MaxValue;
    // The default rounding takes halves to the even neighbour.
    return m_WholeNumbers ? std::nearbyint(v) : v;
}

void QorGuiSlider::Set(float input, bool sendCallback) {
    const float v = ClampValue(input);
    // An unchanged value ends here, so repeated input at an end of the range raises no events.
    if (v == m_Value) return;
    m_Value = v;
    UpdateVisuals();
    if (!sendCallback) return;
    // The event is queued before the listeners run: a listener that sets the value again queues
    // its own event behind this one, which keeps the order of changes.
    auto changed = std::make_shared<QorGuiControlValueChangedEvent>();
    changed->value = fix(value());
    changed->normalizedValue = fix(normalizedValue());
    AddGuiEvent(std::move(changed));
    m_OnValueChanged.Invoke(v);
}

void QorGuiSlider::UpdateCachedReferences() {
    const engine::RectTransform* own = gameObject().GetComponent<engine::RectTransform>().get();
    m_FillImage = nullptr;
    m_FillContainerRect = nullptr;
    // The slider's own rectangle is refused, because UpdateVisuals would then move the slider
    // itself by its anchors. The else branch forgets such a handle, and the handle rectangle below
    // follows the same rule.
    if (m_FillRect && m_FillRect.get() != own) {
        m_FillImage = m_FillRect->gameObject().GetComponent<Image>();
        if (engine::RectTransform* parent = ParentRect(*m_FillRect))
            m_FillContainerRect = engine::Handle<engine::RectTransform>::Of(*parent);
    } else {
        m_FillRect = nullptr;
    }
    m_HandleContainerRect = nullptr;
    if (m_HandleRect && m_HandleRect.get() != own) {
        if (engine::RectTransform* parent = ParentRect(*m_HandleRect))
            m_HandleContainerRect = engine::Handle<engine::RectTransform>::Of(*parent);
    } else {
        m_HandleRect = nullptr;
    }
}

void QorGuiSlider::UpdateVisuals() {
    // Starts from an empty list so that a rectangle no longer in use stops being marked as driven;
    // those drawn below are added again.
    m_Tracker.Clear();
    const float shown = normalizedValue();
    if (m_FillContainerRect && m_FillRect) {
        m_Tracker.Add(this, *m_FillRect, engine::DrivenTransformProperties::Anchors);
        // Anchors 0 to 1 cover the whole container, and just the side that follows the value is
        // moved. At 0.3 the fill runs from 0 to 0.3, or reversed from 0.7 to 1. A filled image
        // keeps the full span and shows the value by its fill amount.
        engine::Vector2 anchorMin{0, 0};
        engine::Vector2 anchorMax{1, 1};
        if (m_FillImage && m_FillImage->type() == Image::Type::Filled)
            m_FillImage->SetFillAmount(shown);
        else if (reverseValue())
            OnAxis(anchorMin, axis()) = 1 - shown;
        else
            OnAxis(anchorMax, axis()) = shown;
        m_FillRect->SetAnchorMin(anchorMin);
        m_FillRect->SetAnchorMax(anchorMax);
    }
    if (m_HandleContainerRect && m_HandleRect) {
        m_Tracker.Add(this, *m_HandleRect, engine::DrivenTransformProperties::Anchors);
        engine::Vector2 anchorMin{0, 0};
        engine::Vector2 anchorMax{1, 1};
        // Both anchors meet at one point along the axis, while across it the handle keeps the full
        // span of its container.
        OnAxis(anchorMin, axis()) = OnAxis(anchorMax, axis()) = reverseValue() ? 1 - shown : shown;
        m_HandleRect->SetAnchorMin(anchorMin);
        m_HandleRect->SetAnchorMax(anchorMax);
    }
}

bool QorGuiSlider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void QorGuiSlider::UpdateDrag(const PointerEventData& eventData, const engine::Camera* camera) {
    // The handle's container is preferred as the track to measure against; the fill's serves
    // sliders without a handle. With neither, dragging does nothing.
    engine::RectTransform* click = m_HandleContainerRect ? m_HandleContainerRect.get() : m_FillContainerRect.get();
    if (click == nullptr) return;
    const engine::Rect r = click->rect();
    const float size = axis() == Axis::Horizontal ? r.width : r.height;
    if (size <= 0) return;
    engine::Vector2 position;
    if (!MultipleDisplayUtilities::GetRelativeMousePositionForDrag(eventData, position)) return;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*click, position, camera, local)) return;
    // Subtracting the rectangle's minimum turns the local point into a distance from the left or
    // bottom edge. Width 200, xMin -100 and local x -50 give 50, which is 0.25, or 0.75 when
    // reversed. A grab offset of 10 lowers the distance to 40, so the handle doesn't jump under
    // the pointer.
    local = {local.x - r.xMin - m_Offset.x, local.y - r.yMin - m_Offset.y};
    const float along = Clamp01(OnAxis(local, axis()) / size);
    SetNormalizedValue(reverseValue() ? 1 - along : along);
}

void QorGuiSlider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Clears the offset of an earlier grab, which would otherwise shift a press on the bare track.
    m_Offset = {};
    engine::Vector2 local;
    // A press on the handle just notes where it was grabbed and leaves the value alone; a press
    // elsewhere goes on to UpdateDrag and moves the value at once.
    if (m_HandleContainerRect &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(
            *m_HandleRect, eventData.pointerPressRaycast.screenPosition, eventData.enterEventCamera())) {
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *m_HandleRect, eventData.pointerPressRaycast.screenPosition, eventData.pressEventCamera(), local))
            m_Offset = local;
        return;
    }
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void QorGuiSlider::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    if (IsInteractable()) AddGuiEvent(std::make_shared<QorGuiControlPointerUpEvent>());
}

void QorGuiSlider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void QorGuiSlider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void QorGuiSlider::OnMove(AxisEventData& eventData) {
    float sign = AxisMoveStep(eventData, axis() == Axis::Horizontal);
    if (sign == 0) return;
    // In reversed directions the value grows towards the left or the bottom, so a positive step
    // has to lower it.
    if (reverseValue()) sign = -sign;
    Set(value() + sign * stepSize(), true);
}

// Under automatic navigation a move along the slider's axis is left to change the value, so no
// neighbour is offered there. Other modes and the other axis use the base search.
bool QorGuiSlider::AutomaticStopsOn(Axis along) const {
    return navigation().m_Mode == Navigation::Mode::Automatic && axis() == along;
}
Selectable* QorGuiSlider::FindSelectableOnLeft() {
    return AutomaticStopsOn(Axis::Horizontal) ? nullptr : Selectable::FindSelectableOnLeft();
}
Selectable* QorGuiSlider::FindSelectableOnRight() {
    return AutomaticStopsOn(Axis::Horizontal) ? nullptr : Selectable::FindSelectableOnRight();
}
Selectable* QorGuiSlider::FindSelectableOnUp() {
    return AutomaticStopsOn(Axis::Vertical) ? nullptr : Selectable::FindSelectableOnUp();
}
Selectable* QorGuiSlider::FindSelectableOnDown() {
    return AutomaticStopsOn(Axis::Vertical) ? nullptr : Selectable::FindSelectableOnDown();
}

void QorGuiSlider::OnRectTransformDimensionsChange() {
    if (IsActive()) UpdateVisuals();
}

// An animation wrote the value: the listeners hear of a shown change, the scripts do not.
void QorGuiSlider::OnDidApplyAnimationProperties() {
    // The animated number has not passed through Set, so it may lie outside the range or carry a
    // fraction.
    m_Value = ClampValue(m_Value);
    // The old value is already overwritten, so the old position is read back from the fill amount
    // or the anchors, before UpdateVisuals replaces them. With neither rectangle in place, before
    // equals the current position and no listener is called.
    float before = normalizedValue();
    if (m_FillContainerRect && m_FillRect) {
        if (m_FillImage && m_FillImage->type() == Image::Type::Filled)
            before = m_FillImage->fillAmount();
        else
            before =
                reverseValue() ? 1 - OnAxis(m_FillRect->anchorMin(), axis()) : OnAxis(m_FillRect->anchorMax(), axis());
    } else if (m_HandleContainerRect && m_HandleRect) {
        const float at = OnAxis(m_HandleRect->anchorMin(), axis());
        before = reverseValue() ? 1 - at : at;
    }
    UpdateVisuals();
    if (before != normalizedValue()) m_OnValueChanged.Invoke(m_Value);
    Selectable::OnDidApplyAnimationProperties();
}

void QorGuiSlider::OnEnabled() {
    Selectable::OnEnabled();
    // The references come first, as both calls below draw with them. Set clamps the value without
    // reporting it, and the explicit redraw covers the case where Set finds nothing to change.
    UpdateCachedReferences();
    Set(m_Value, false);
    UpdateVisuals();
}

void QorGuiSlider::OnDisabled() {
    m_Tracker.Clear();
    Selectable::OnDisabled();
}

void QorGuiSlider::OnUpdate() {
    if (!m_DelayedUpdateVisuals) return;
    m_DelayedUpdateVisuals = false;
    Set(m_Value, false);
    UpdateVisuals();
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiSlider::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*Selectable::GetRegisterData());
    data->normalizedValue = fix(normalizedValue());
    data->value = fix(value());
    data->maxValue = fix(m_MaxValue);
    return data;
}

void QorGuiSlider::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                    const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    Selectable::ThreadedRegister(L, objectId, prototypeId, data);
    const auto* own = dynamic_cast<const RegisterData*>(&data);
    // The pushed value lies above the table, which is therefore at -2, and lua_setfield pops it
    // again. The table thus stays on top for the next field.
    const auto number = [&](const char* key, fix v) {
        Lua::lua_pushnumber(L, v);
        Lua::lua_setfield(L, -2, key);
    };
    const auto flag = [&](const char* key) {
        Lua::lua_pushboolean(L, false);
        Lua::lua_setfield(L, -2, key);
    };
    number("normalizedValue", own ? own->normalizedValue : fix(normalizedValue()));
    flag("normalizedValueChanged");
    number("value", own ? own->value : fix(value()));
    number("maxValue", own ? own->maxValue : fix(m_MaxValue));
    flag("valueChanged");
    flag("maxValueChanged");
    flag("notify");
}

QorGuiControlData& QorGuiSlider::GetCsharpData() {
    csharpData_.normalizedValue = fix(normalizedValue());
    csharpData_.value = fix(value());
    csharpData_.maxValue = fix(m_MaxValue);
    csharpData_.normalizedValueChanged = csharpData_.valueChanged = csharpData_.maxValueChanged = false;
    csharpData_.notify = true;
    return Selectable::GetCsharpData();
}

void QorGuiSlider::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    Selectable::ThreadedPushToLua(L, data);
    if (!PushTable(L)) return;
    const auto& own = static_cast<Data&>(data);
    const auto set = [&](const char* key, auto v) {
        if constexpr (std::is_same_v<decltype(v), bool>)
            Lua::lua_pushboolean(L, v);
        else
            Lua::lua_pushnumber(L, v);
        Lua::lua_setfield(L, -2, key);
    };
    set("normalizedValue", own.normalizedValue);
    set("normalizedValueChanged", own.normalizedValueChanged);
    set("value", own.value);
    set("valueChanged", own.valueChanged);
    set("notify", own.notify);
    set("maxValue", own.maxValue);
    set("maxValueChanged", own.maxValueChanged);
    Lua::lua_pop(L, 1);
}

QorGuiControlData& QorGuiSlider::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    const auto number = [&](const char* key, fix& to) {
        QorReadLuaField(L, key, Lua::LUA_TNUMBER, owner, [&] { to = Lua::lua_tonumber(L, -1); });
    };
    // A one-shot flag is read, then set back in the table to `reset`.
    const auto flag = [&](const char* key, bool& to, bool reset) {
        QorReadLuaField(L, key, Lua::LUA_TBOOLEAN, owner, [&] { to = Lua::lua_toboolean(L, -1) != 0; });
        Lua::lua_pushboolean(L, reset);
        Lua::lua_setfield(L, -2, key);
    };
    // A flag whose reader is not run would keep its state from the last read, and SetLuaData would
    // apply that change again.
    luaData_.normalizedValueChanged = luaData_.valueChanged = luaData_.maxValueChanged = false;
    luaData_.notify = false;
    number("normalizedValue", luaData_.normalizedValue);
    flag("normalizedValueChanged", luaData_.normalizedValueChanged, false);
    number("maxValue", luaData_.maxValue);
    number("value", luaData_.value);
    flag("valueChanged", luaData_.valueChanged, false);
    // Goes back to true in the table: a script that turns notify off silences one read, and later
    // writes are reported again.
    flag("notify", luaData_.notify, true);
    flag("maxValueChanged", luaData_.maxValueChanged, false);
    return Selectable::ThreadedPopFromLua(L);
}

void QorGuiSlider::SetLuaData(QorGuiControlData& data) {
    Selectable::SetLuaData(data);
    const auto& own = static_cast<Data&>(data);
    // The order matters when several flags arrive together. With the range growing from 0 to 1 up
    // to 0 to 10 and value 5, applying the value before the maximum would clamp it to 1. A value
    // changed by the new maximum is reported whatever notify says, as SetMaxValue takes no such
    // choice.
    if (own.normalizedValueChanged)
        Set(m_MinValue + (m_MaxValue - m_MinValue) * Clamp01(fix::ToFloat(own.normalizedValue)), own.notify);
    if (own.maxValueChanged) SetMaxValue(fix::ToFloat(own.maxValue));
    if (own.valueChanged) Set(fix::ToFloat(own.value), own.notify);
}

}  // namespace qor
