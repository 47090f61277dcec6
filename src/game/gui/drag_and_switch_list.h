#pragma once
// A list of items the player drags onto one another. A drop on another item
// asks the scripts ("switchEvents" RequestSwitch); they answer with a command,
// Switch (the two items glide into each other's places and swap their
// indices) or MoveBack (the dragged item glides home). A drop on nothing, or
// on its own place, glides home at once. Glides follow the speed curves, a
// step each engine frame while the list is enabled; re-enabled in the middle
// of one, the list settles it at once.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/core/qor_gui_composite_control.h"
#include "gui/toolkit/events/event_handlers.h"
#include "platform/engine/base/animation_curve.h"
#include "platform/engine/base/math_types.h"

namespace qor {

class DragItemControl final : public QorGuiControl,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    // Told with the item and the pointer's screen position.
    using DragCallback = std::function<void(DragItemControl&, engine::Vector2)>;
    using DragCallbacks = std::vector<std::pair<const void*, DragCallback>>;

    DragItemControl() = default;
    DragItemControl(const DragItemControl& other) : QorGuiControl(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<DragItemControl>(*this); }

    // Keyed by their owner, which removes its own.
    DragCallbacks dragBeginEvent, dragEvent, dragEndEvent;

    int index() const { return index_; }
    void SetIndex(int value) { index_ = value; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void Tell(const DragCallbacks& callbacks, const PointerEventData& eventData);

    int index_ = 0;
};

class DragAndSwtichListControl final : public QorGuiCompositeControl {
public:
    enum class DragDirection : int { Horizontal = 0, Vertical = 1, HorizontalAndVertical = 2 };
    enum class State : int {
        None = 0,
        Idle = 1,
        DragingItem = 2,
        MovingBackItem = 3,
        SwitchingItem = 4,
        RequestingSwitch = 5
    };
    enum class SwitchEventType : int { None = 0, RequestSwitch = 1, SwitchBegin = 2, SwitchEnd = 3 };
    enum class SwitchCommandType : int { None = 0, Switch = 1, MoveBack = 2 };

    struct MovingState {
        engine::Vector3 startPosition, stopPosition;
        // Zero when the distance is 1e-5 or less.
        engine::Vector3 normalizedVelocity;
        float distance = 0;
        static MovingState Between(engine::Vector3 start, engine::Vector3 stop);
    };
    struct SwitchEvent {
        SwitchEventType type = SwitchEventType::None;
        engine::Handle<DragItemControl> fromItem;
        int fromIndex = 0;
        engine::Handle<DragItemControl> toItem;
        int toIndex = 0;
    };
    class Data : public QorGuiControlData {
    public:
        std::vector<SwitchEvent> switchEvents;
        std::vector<SwitchCommandType> switchCommands;
        void ClearPerFrameData() override {
            switchEvents.clear();
            switchCommands.clear();
        }
    };

    DragAndSwtichListControl() = default;
    DragAndSwtichListControl(const DragAndSwtichListControl& other)
        : QorGuiCompositeControl(other),
          dragDirection(other.dragDirection),
          movingBackSpeed(other.movingBackSpeed),
          switchingSpeed(other.switchingSpeed) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<DragAndSwtichListControl>(*this);
    }

    DragDirection dragDirection = DragDirection::Horizontal;
    // World units a second by progress from 0 to 1; empty curves stand still.
    engine::AnimationCurve movingBackSpeed, switchingSpeed;

    State state() const { return state_; }
    const std::vector<engine::Handle<DragItemControl>>& items() const { return items_; }
    const std::vector<SwitchEvent>& pendingEvents() const { return pendingEvents_; }

    // The item handlers.
    void OnItemBeginDrag(DragItemControl& item, engine::Vector2 pointer);
    void OnItemDrag(DragItemControl& item, engine::Vector2 pointer);
    void OnItemEndDrag(DragItemControl& item, engine::Vector2 pointer);
    // The scripts' answers; nothing unless the list waits for one.
    void Switch();
    void MoveBack();
    // One engine frame of the glide under way.
    void UpdateMoving(float deltaTime);

    std::string luaMetaTableName() const override { return "DragAndSwitchListControl"; }
    QorGuiControlData& csharpData() override { return csharpData_; }
    QorGuiControlData& luaData() override { return luaData_; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void Initialize(int& controlId) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    QorGuiControlData& GetCsharpData() override;

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void RequestSwitching(DragItemControl& drop);
    void BeginSwitching();
    void EndSwitching();
    void BeginMovingBack();
    void EndMovingBack();
    DragItemControl* TryFindItem(engine::Vector2 pointer) const;
    void ResetStates();
    void QueueEvent(SwitchEventType type);
    void DetachItems();
    // The items of the interaction were destroyed: it ends where it stands.
    bool Abandoned();

    State state_ = State::None;
    // Held by handle: an item may go while it moves.
    std::vector<engine::Handle<DragItemControl>> items_;
    engine::Handle<DragItemControl> dragItem_, dropItem_;
    engine::Vector3 dragStartPosition_;
    int dragStartSiblingIndex_ = -1;
    MovingState dragItemMovingState_;
    engine::Vector2 dragOffset_;
    engine::Handle<DragItemControl> fromItem_, toItem_;
    MovingState fromItemMovingState_, toItemMovingState_;
    int fromSiblingIndex_ = -1, toSiblingIndex_ = -1;
    std::vector<SwitchEvent> pendingEvents_;
    Data csharpData_, luaData_;
};

}  // namespace qor
