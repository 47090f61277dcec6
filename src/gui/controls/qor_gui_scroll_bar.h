#pragma once
// The scroll bar: a handle sliding inside its parent (the track) that stands for
// a value from 0 to 1, in discrete steps when it has two or more. Scroll views
// size its handle, set its value and scroll when it changes; the scripts read
// and write the value through "value" and "valueChanged".
#include <memory>

#include "gui/core/selectable.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/canvas/driven_properties.h"
#include "platform/engine/core/routine.h"

namespace qor {

template <typename T>
struct QorReflect;

class QorGuiScrollBar : public Selectable,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IInitializePotentialDragHandler {
    friend struct QorReflect<QorGuiScrollBar>;

public:
    enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    // Listeners take the stepped value.
    using ScrollEvent = engine::CallbackList<float>;

    class Data : public QorGuiControlData {
    public:
        fix value = fix(0);
        bool valueChanged = false;
    };
    class RegisterData : public QorGuiControlRegisterData {
    public:
        fix value = fix(0);
    };

    QorGuiScrollBar() = default;
    QorGuiScrollBar(const QorGuiScrollBar& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiScrollBar>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::RectTransform* handleRect() const { return m_HandleRect.get(); }
    void SetHandleRect(engine::RectTransform* rect);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction value);
    // With includeRectLayouts the bar's own layout turns with it, positions kept.
    void SetDirection(Direction value, bool includeRectLayouts);
    // The stepped value; the raw one is stored unclamped.
    float value() const;
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float size() const { return m_Size; }
    void SetSize(float value);
    int numberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int value);
    float stepSize() const { return m_NumberOfSteps > 1 ? 1.0f / static_cast<float>(m_NumberOfSteps - 1) : 0.1f; }
    Axis axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? Axis::Horizontal
                                                                                              : Axis::Vertical;
    }
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    ScrollEvent& onValueChanged() { return m_OnValueChanged; }
    bool isPointerDownAndNotDragging() const { return isPointerDownAndNotDragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    Selectable* FindSelectableOnLeft() override;
    Selectable* FindSelectableOnRight() override;
    Selectable* FindSelectableOnUp() override;
    Selectable* FindSelectableOnDown() override;
    void OnRectTransformDimensionsChange() override;

    std::string luaMetaTableName() const override { return "QorGuiScrollBar"; }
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

private:
    void Set(float input, bool notify);
    bool MayDrag(const PointerEventData& eventData) const;
    // Automatic navigation finds no neighbour along the bar's own axis.
    bool AutomaticStopsOn(Axis along) const;
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // One paging step of the click repeat towards the fixed press point.
    void ClickRepeatStep(engine::Vector2 screenPosition, const engine::Camera* camera);

    engine::Handle<engine::RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_Value = 0.0f;
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    ScrollEvent m_OnValueChanged;
    engine::Handle<engine::RectTransform> m_ContainerRect;
    engine::Vector2 m_Offset;
    engine::DrivenRectTransformTracker m_Tracker;
    engine::Routines::Id m_PointerDownRepeat = 0;
    bool isPointerDownAndNotDragging_ = false;
    Data csharpData_, luaData_;
};

}  // namespace qor
