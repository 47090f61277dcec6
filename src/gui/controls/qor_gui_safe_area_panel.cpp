/*
 * Computes a safe rectangle in pixels from the screen and the offset factor and turns it into
 * anchors of the object's own rectangle. Refresh does both, on creation, on updates and after a
 * new factor, and returns early while nothing has changed. Script commands take two steps:
 * ThreadedPopFromLua collects them in commands_, then SetLuaData runs them in order and empties
 * the list.
 */
#include "gui/controls/qor_gui_safe_area_panel.h"

#include <algorithm>

#include "gui/controls/qor_gui_lua_fields.h"
#include "script/qor_lua_lib.h"

namespace qor {

namespace {

using Lua = QorLuaLib;

}  // namespace

void QorGuiSafeAreaPanel::OnCreated() {
    QorGuiSafeAreaPanelBase::OnCreated();
    panel_ = gameObject().GetComponent<engine::RectTransform>();
    Refresh();
}

void QorGuiSafeAreaPanel::SetScreenOffsetFactor(fix factor) {
    offsetFactor_ = factor;
    Refresh();
}

void QorGuiSafeAreaPanel::ExecuteCustomCommand(const CustomCommand& command) {
    if (command.type == CustomCommand::CommandType::SetOffset) SetScreenOffsetFactor(command.offset);
}

engine::Rect QorGuiSafeAreaPanel::ComputeSafeArea() const {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    const engine::Rect s = engine::Screen::safeArea();
    const auto factor = static_cast<float>(offsetFactor_);
    // The cap keeps a factor above 1 from pushing the left and bottom edges past the engine's
    // insets; the landscape cases below use the uncapped factor.
    const float f = std::min(factor, 1.0f);
    engine::Rect r{s.xMin * f, s.yMin * f, s.width, s.height};
    if (conformX) {
        // Scripts pass factors from 0 to 1; the notch inset is scaled as given.
        const bool both = policy == ConformPolicy::BothSide;
        switch (engine::Screen::orientation()) {
            case engine::ScreenOrientation::LandscapeLeft: {
                // With a width of 2400, a left inset of 100 and a factor of 0.5, b is 50: the
                // width becomes 2350 for the notch side and 2300 for both, and xMin is already 50.
                const float b = s.xMin * factor;
                r.width = both ? width - 2.0f * b : width - b;
                break;
            }
            case engine::ScreenOrientation::LandscapeRight: {
                const float b = (width - (r.xMin + r.width)) * factor;
                r.xMin = both ? b : 0.0f;
                r.width = both ? width - 2.0f * b : width - b;
                break;
            }
            default: break;
        }
    } else {
        r.xMin = 0.0f;
        r.width = width;
    }
    if (!conformY) {
        r.yMin = 0.0f;
        r.height = height;
    }
    return r;
}

void QorGuiSafeAreaPanel::Refresh() {
    const engine::Rect r = ComputeSafeArea();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    if (r == lastSafeArea_ && width == lastScreenWidth_ && height == lastScreenHeight_ &&
        orientation == lastOrientation_)
        return;
    // Recorded before the checks below, so a rectangle they reject is not tried again until the
    // area, size or orientation changes.
    lastSafeArea_ = r;
    lastScreenWidth_ = width;
    lastScreenHeight_ = height;
    lastOrientation_ = orientation;
    if (width <= 0 || height <= 0 || !panel_) return;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Anchors are fractions: a left edge at 60 on a screen 2400 wide gives 0.025. They match the
    // screen only if the parent rectangle covers it.
    const engine::Vector2 min{r.xMin / w, r.yMin / h};
    const engine::Vector2 max{(r.xMin + r.width) / w, (r.yMin + r.height) / h};
    // The comparisons fail for NaN too.
    if (!(min.x >= 0.0f && min.y >= 0.0f && max.x >= 0.0f && max.y >= 0.0f)) return;
    panel_->SetAnchorMin(min);
    panel_->SetAnchorMax(max);
}

QorGuiControlData& QorGuiSafeAreaPanel::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const std::string owner = ObjectName();
    commands_.clear();
    QorDrainLuaList(L, "commands", owner, [&] {
        // No command has the value -1, so an entry whose type could not be read is dropped by the
        // check below.
        int type = -1;
        QorReadLuaField(L, "type", Lua::LUA_TNUMBER, owner,
                        [&] { type = static_cast<int>(Lua::lua_tointeger(L, -1)); });
        if (type != static_cast<int>(CustomCommand::CommandType::SetOffset)) return;
        CustomCommand command;
        QorReadLuaField(L, "offset", Lua::LUA_TNUMBER, owner, [&] { command.offset = Lua::lua_tonumber(L, -1); });
        commands_.push_back(command);
    });
    return QorGuiSafeAreaPanelBase::ThreadedPopFromLua(L);
}

void QorGuiSafeAreaPanel::SetLuaData(QorGuiControlData& data) {
    QorGuiSafeAreaPanelBase::SetLuaData(data);
    for (const CustomCommand& command : commands_) ExecuteCustomCommand(command);
    commands_.clear();
}

}  // namespace qor
