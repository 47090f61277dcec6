#pragma once
// Interface pieces tied to the world and to touches:
// - the follow container keeps itself over a simulation entity (by the
//   scripts' FollowEntity and StopFollow commands), placed in the late pass;
// - the follow finger follows the first pressed pointer of the input module's
//   recorded states, inside its restricting area, and queues EndDrag once the
//   executed release ends the press, live and in a replay alike;
// - the gesture blocker keeps gestures of chosen kinds over its rectangle out
//   of the frame record.
#include <memory>
#include <vector>

#include "foundation/math/fvector3.h"
#include "gui/controls/qor_gui_custom_control.h"
#include "gui/core/qor_gui_container.h"
#include "platform/engine/canvas/rect_transform.h"
#include "runtime/input/qor_gesture_blocker.h"

namespace qor {

class QorGuiFollowContainer : public QorGuiContainer {
public:
    enum class CommandType : int { RefreshLayout = 0, FollowEntity = 10, StopFollow = 11 };
    struct CustomCommand {
        CommandType type = CommandType::RefreshLayout;
        int entityId = 0;
        FVector3 offset;
    };

    QorGuiFollowContainer() = default;
    QorGuiFollowContainer(const QorGuiFollowContainer& other) : QorGuiContainer(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiFollowContainer>(*this); }

    // The Lua entity id followed; 0 for none.
    int followTargetEntityId = 0;
    FVector3 offset;

    std::string luaMetaTableName() const override { return "QorGuiFollowContainer"; }
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    // The late pass's placement; also called by the late update.
    void Follow();

protected:
    // Records where it was made; the base's creation step (the hint's hiding) is not run.
    void OnCreated() override;
    void OnLateUpdate() override { Follow(); }

private:
    std::vector<CustomCommand> commands_;
    engine::Vector2 initialPos_;
};

class QorGuiFollowFingerControl : public QorGuiCustomControl {
public:
    QorGuiFollowFingerControl() = default;
    QorGuiFollowFingerControl(const QorGuiFollowFingerControl& other)
        : QorGuiCustomControl(other), restrictArea(other.restrictArea) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorGuiFollowFingerControl>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<engine::RectTransform> restrictArea;
    // One frame's following; also called by the update.
    void Track();

protected:
    void OnUpdate() override { Track(); }

private:
    bool dragging_ = false;
};

class QorGuiGestureBlocker : public engine::Behaviour, public IQorGestureBlocker {
public:
    QorGuiGestureBlocker() = default;
    QorGuiGestureBlocker(const QorGuiGestureBlocker& other) : engine::Behaviour(other), blockFlags(other.blockFlags) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiGestureBlocker>(*this); }

    // QorGestureType bits blocked.
    int blockFlags = 0;
    bool Check(const IQorGestureInfo& info) override;

protected:
    // Registered for its whole life, enabled or not.
    void OnCreated() override { QorGestureBlockerManager::RegisterBlocker(this); }
    void OnDestroyed() override { QorGestureBlockerManager::UnregisterBlocker(this); }
};

}  // namespace qor
