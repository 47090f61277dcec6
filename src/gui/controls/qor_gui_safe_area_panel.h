#pragma once
// The panel that keeps an interface inside the screen's safe area: its anchors
// follow the safe area, the left and bottom insets (and in landscape the notch
// inset) scaled by an offset factor the scripts set; in landscape it clears the
// notch side only or both sides alike. It re-applies itself whenever the safe
// area, the screen size or the orientation changes, and joins the composite of
// its parent object as the child "cscSafeArea".
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "gui/controls/qor_gui_lua_fields.h"
#include "gui/core/qor_gui_template_parts.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/screen.h"

namespace qor {

class QorGuiSafeAreaPanel final : public QorGuiWithCommandList<QorGuiSafeAreaPanelBase> {
public:
    enum class ConformPolicy : int { NotchSide = 0, BothSide = 1 };
    struct CustomCommand {
        enum class CommandType : int { SetOffset = 0 };
        CommandType type = CommandType::SetOffset;
        fix offset = fix(0);
    };

    QorGuiSafeAreaPanel() = default;
    QorGuiSafeAreaPanel(const QorGuiSafeAreaPanel& other)
        : QorGuiWithCommandList(other), conformX(other.conformX), policy(other.policy), conformY(other.conformY) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiSafeAreaPanel>(*this); }
    std::string luaMetaTableName() const override { return "QorGuiSafeArea"; }

    bool conformX = true;
    ConformPolicy policy = ConformPolicy::NotchSide;
    bool conformY = true;

    bool registered() const { return registered_; }
    // Hands the panel to the composite on its parent object; a panel without a
    // parent object stays unregistered.
    void Register() override;

    void SetScreenOffsetFactor(fix factor);
    void ExecuteCustomCommand(const CustomCommand& command);
    fix offsetFactor() const { return offsetFactor_; }
    // The safe rectangle in pixels for the engine's screen as it is now.
    engine::Rect ComputeSafeArea() const;
    // Applies the anchors when the safe area, the screen size or the orientation changed.
    void Refresh();

    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnCreated() override;
    void OnUpdate() override { Refresh(); }

private:
    bool registered_ = false;
    engine::Handle<engine::RectTransform> panel_;
    engine::Rect lastSafeArea_;
    int lastScreenWidth_ = 0, lastScreenHeight_ = 0;
    engine::ScreenOrientation lastOrientation_ = engine::ScreenOrientation::AutoRotation;
    fix offsetFactor_ = fix(0);
    std::vector<CustomCommand> commands_;
};

}  // namespace qor
