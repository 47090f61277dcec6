/*
 * Declares a control whose state is one number with its range and direction; axis, reversal, step
 * and position are computed from these on demand. The fill and handle rectangles are assigned from
 * outside, and the image and containers found through them are cached. Two Data blocks carry the
 * same fields between the slider and the scripts, one for each way.
 */
#pragma once
// The slider: a value between a minimum and a maximum, shown by a fill and a
// handle rectangle, changed by dragging, tapping the track and move navigation.
// Every notified change queues a ValueChanged event; releasing a press queues
// PointerUp. The scripts write "value", "normalizedValue" and "maxValue" with
// their one-shot flags and choose by "notify" whether the write is reported.
#include <memory>

#include "gui/core/selectable.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/canvas/driven_properties.h"

namespace qor {

template <typename T>
struct QorReflect;

class QorGuiSlider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    friend struct QorReflect<QorGuiSlider>;

public:
    enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    // SetDirection casts these numbers to the rectangle's own axis type, so the two must keep
    // matching.
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    // Listeners take the new value.
    using SliderEvent = engine::CallbackList<float>;

    // The numbers count only with their flags: SetLuaData ignores one whose Changed flag is false.
    // notify applies to value and normalizedValue, not to maxValue.
    class Data : public QorGuiControlData {
    public:
        fix normalizedValue = fix(0), value = fix(0), maxValue = fix(0);
        bool normalizedValueChanged = false, valueChanged = false, maxValueChanged = false, notify = false;
    };
    // Start values for ThreadedRegister. It needs no flags, since those are written to the new
    // table as false.
    class RegisterData : public QorGuiControlRegisterData {
    public:
        fix normalizedValue = fix(0), value = fix(0), maxValue = fix(0);
    };

    QorGuiSlider() = default;
    QorGuiSlider(const QorGuiSlider& other);
    // The copy constructor decides what a clone carries, so a new setting has to be added there
    // too.
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiSlider>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::RectTransform* fillRect() const { return m_FillRect.get(); }
    void SetFillRect(engine::RectTransform* rect);
    engine::RectTransform* handleRect() const { return m_HandleRect.get(); }
    void SetHandleRect(engine::RectTransform* rect);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction value);
    // With includeRectLayouts the slider's own layout turns with it, positions kept.
    void SetDirection(Direction value, bool includeRectLayouts);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    // Rounded half to even with whole numbers.
    float value() const;
    void SetValue(float input);
    // Still clamps and redraws like SetValue, but queues no event, calls no listener and doesn't
    // mark the data dirty.
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    // A tenth of the range, so 0 to 5 moves by 0.5. With whole numbers it is 1, as a step of 0.4
    // would round back to the old value.
    float stepSize() const { return m_WholeNumbers ? 1.0f : (m_MaxValue - m_MinValue) * 0.1f; }
    Axis axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? Axis::Horizontal
                                                                                              : Axis::Vertical;
    }
    // In these two directions the minimum lies at the right or the top end, so positions are
    // mirrored as 1 minus the position.
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    SliderEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    Selectable* FindSelectableOnLeft() override;
    Selectable* FindSelectableOnRight() override;
    Selectable* FindSelectableOnUp() override;
    Selectable* FindSelectableOnDown() override;
    void OnRectTransformDimensionsChange() override;
    void OnDidApplyAnimationProperties() override;

    std::string luaMetaTableName() const override { return "QorGuiSlider"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    bool MayDrag(const PointerEventData& eventData) const;
    bool AutomaticStopsOn(Axis along) const;
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData, const engine::Camera* camera);

    engine::Handle<engine::RectTransform> m_FillRect;
    engine::Handle<engine::RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    // Changes go through Set, or are clamped and redrawn as in OnDidApplyAnimationProperties; a
    // bare write would skip the range, the redraw and the reports.
    float m_Value = 0.0f;
    SliderEvent m_OnValueChanged;
    // This and the two containers below are derived by UpdateCachedReferences. An empty container
    // switches off the drawing of its part, even if the rectangle itself is set.
    engine::Handle<Image> m_FillImage;
    engine::Handle<engine::RectTransform> m_FillContainerRect;
    engine::Handle<engine::RectTransform> m_HandleContainerRect;
    // Where the handle was grabbed, in its local space, and zero for a press on the track. It is
    // kept from the press through the drag.
    engine::Vector2 m_Offset;
    engine::DrivenRectTransformTracker m_Tracker;
    bool m_DelayedUpdateVisuals = false;
    Data csharpData_, luaData_;
};

}  // namespace qor
