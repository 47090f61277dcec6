#pragma once
// The plain control that holds children added at run time and rebuilds its
// layout when the scripts ask ("commands" of {"type" = 0}).
#include <memory>
#include <vector>

#include "gui/core/qor_gui_control.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class QorGuiContainer : public QorGuiControl {
public:
    struct CustomCommand {
        enum class CommandType : int { RefreshLayout = 0 };
        CommandType type = CommandType::RefreshLayout;
    };

    QorGuiContainer() = default;
    QorGuiContainer(const QorGuiContainer& other) : QorGuiControl(other), worldPositionStay(other.worldPositionStay) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiContainer>(*this); }

    // Designer: keep world positions when children move in or out.
    bool worldPositionStay = false;

    std::string luaMetaTableName() const override { return "QorGuiContainer"; }
    // The logical add, then the child's object moves under the container.
    void AddControl(QorGuiControl& control) override;
    // The logical remove, then the child's object moves under the main canvas.
    void RemoveControl(QorGuiControl& control) override;
    void ExecuteCustomCommand(const CustomCommand& command);
    // Rebuilds the layout of the container's rectangle at once.
    virtual void ForceRefreshLayout();
    // The commands popped in this step; kept until the next pop.
    const std::vector<CustomCommand>& commands() const { return commands_; }

    void ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                          const QorGuiControlRegisterData& data) override;
    void ThreadedPushToLua(lua_State* L, QorGuiControlData& data) override;
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

private:
    std::vector<CustomCommand> commands_;
    // Looked up once, on the first rebuild.
    engine::Handle<engine::RectTransform> rectTransform_;
};

}  // namespace qor
