#pragma once
// The game's holder of the on-screen stick: the area around the stick takes the
// pointer's press, drag and release and hands each to the framework's stick
// (which sends the input) and to an optional display-only copy, saying whether
// the stick follows the finger. Following, a press first shows the stick under
// the finger (kept inside the screen by half its size) and queues PointerDown
// on the holder; the release hides the stick again. The linked holder mirrors
// its touches onto a partner, so one touch drives two sticks.
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "gui/controls/input/qor_on_screen_controls.h"
#include "gui/core/qor_gui_control.h"
#include "gui/toolkit/events/event_handlers.h"

namespace qor {

class DisplayOnlyOnScreenStick;

class MoveStickHolder : public QorGuiControl,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler {
public:
    enum class CommandType : int { SetStickFollowState = 0, SetStickDeadZone = 1, SetLinkControl = 2 };
    struct Command {
        CommandType type = CommandType::SetStickFollowState;
        bool state = false;
        int controlId = 0;
        fix deadZone;
    };

    MoveStickHolder() = default;
    MoveStickHolder(const MoveStickHolder& other)
        : QorGuiControl(other),
          stick(other.stick),
          displayStick(other.displayStick),
          stickFollowState(other.stickFollowState) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<MoveStickHolder>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<QorOnScreenStick> stick;
    engine::Handle<DisplayOnlyOnScreenStick> displayStick;
    bool stickFollowState = true;
    bool isDragging() const { return isDragging_; }

    std::string luaMetaTableName() const override { return "MoveStickHolder"; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;
    // Takes the stick's local position as its default; a holder without any
    // stick logs the fault once and stays inert.
    void Initialize(int& controlId) override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    // Following hides both sticks until the next touch; fixed shows them at the default.
    void SetStickFollowState(bool follow);

    // Anchored positions of the stick and of its handle (the framework stick's
    // handle, else the display stick's); nothing without a stick.
    engine::Vector2 GetStickPosition() const;
    void SetStickPosition(engine::Vector2 position);
    engine::Vector2 GetHandlePosition() const;
    void SetHandlePosition(engine::Vector2 position);

protected:
    // Entries the holder keeps of a command table (its "type" already read).
    virtual bool ReadCommand(lua_State* L, Command& command);
    virtual void RunCommand(const Command& command);
    engine::GameObject* StickObject() const;

private:
    engine::RectTransform* HandleRect() const;

    engine::Vector3 defaultPosition_;
    bool isDragging_ = false;
    std::vector<Command> commands_;
};

class LinkMoveStickHolder final : public MoveStickHolder {
public:
    LinkMoveStickHolder() = default;
    LinkMoveStickHolder(const LinkMoveStickHolder& other) : MoveStickHolder(other), linkSearchId(other.linkSearchId) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<LinkMoveStickHolder>(*this); }

    std::string linkSearchId;
    // Valid while the partner lives.
    MoveStickHolder* linkedHolder() const { return engine::Handle<MoveStickHolder>(linked_.lock()).get(); }

    std::string luaMetaTableName() const override { return "LinkMoveStickHolder"; }
    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    bool ReadCommand(lua_State* L, Command& command) override;
    void RunCommand(const Command& command) override;

private:
    // Weak: two holders linked to each other would otherwise keep each other alive.
    std::weak_ptr<MoveStickHolder> linked_;
    PointerEventData lastPointerDown_{nullptr};
};

}  // namespace qor
