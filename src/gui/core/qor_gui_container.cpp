/*
 * Keeps the engine's object tree in step with the logical child list and turns script requests
 * into layout rebuilds. A pop from Lua collects the requests in commands_ and empties the script's
 * list; SetLuaData carries them out later, once the base has taken the data. The pop itself never
 * touches the layout.
 */
#include "gui/core/qor_gui_container.h"

#include "foundation/log/qor_logger.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor {

using Lua = QorLuaLib;

void QorGuiContainer::AddControl(QorGuiControl& control) {
    QorGuiControl::AddControl(control);
    control.transform().SetParent(&transform(), worldPositionStay);
}

void QorGuiContainer::RemoveControl(QorGuiControl& control) {
    QorGuiControl::RemoveControl(control);
    // Without a manager there is no canvas to hand the object to, so it ends up with no parent.
    control.transform().SetParent(manager() ? manager()->mainCanvasTransform() : nullptr, worldPositionStay);
}

void QorGuiContainer::ExecuteCustomCommand(const CustomCommand& command) {
    if (command.type == CustomCommand::CommandType::RefreshLayout) ForceRefreshLayout();
}

void QorGuiContainer::ForceRefreshLayout() {
    // An object without the component is skipped, and the lookup is tried again on the next call.
    if (!rectTransform_) rectTransform_ = gameObject().GetComponent<engine::RectTransform>();
    if (rectTransform_) LayoutRebuilder::ForceRebuildLayoutImmediate(*rectTransform_);
}

void QorGuiContainer::ThreadedRegister(lua_State* L, QorUnityObjectId objectId, int prototypeId,
                                       const QorGuiControlRegisterData& data) {
    QorLuaStackCheck check(L, 1);
    QorGuiControl::ThreadedRegister(L, objectId, prototypeId, data);
    Lua::lua_newtable(L);
    Lua::lua_setfield(L, -2, "commands");
}

void QorGuiContainer::ThreadedPushToLua(lua_State* L, QorGuiControlData& data) {
    QorLuaStackCheck check(L);
    QorGuiControl::ThreadedPushToLua(L, data);
    // The -1 test comes first because PushTable logs an error for a control without a table, which
    // is no error here.
    if (luaRef() == -1 || !PushTable(L)) return;
    Lua::lua_newtable(L);
    Lua::lua_setfield(L, -2, "commands");
    Lua::lua_pop(L, 1);
}

QorGuiControlData& QorGuiContainer::ThreadedPopFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    commands_.clear();
    // The base pop expects the control table on top, so its position is noted here and the stack
    // cut back to it before that call.
    const int table = Lua::lua_gettop(L);
    if (Lua::lua_getfield(L, table, "commands") == Lua::LUA_TTABLE) {
        const int list = Lua::lua_gettop(L);
        const auto count = QorLuaValueHelper::ToListLength(L, list, "'commands' list");
        for (std::uint64_t i = 1; i <= count && i <= INT32_MAX; ++i) {
            // Entries of another shape or type are skipped but still cleared below:
            // {{type=0},{type=5}} yields one command and an empty list.
            if (Lua::lua_rawgeti(L, list, static_cast<int>(i)) == Lua::LUA_TTABLE) {
                Lua::lua_getfield(L, -1, "type");
                int isnum = 0;
                const std::int64_t type = Lua::lua_tointegerx(L, -1, &isnum);
                if (isnum && type == static_cast<int>(CustomCommand::CommandType::RefreshLayout))
                    commands_.push_back({CustomCommand::CommandType::RefreshLayout});
                Lua::lua_pop(L, 1);
            }
            Lua::lua_pop(L, 1);
        }
        // The popped entries leave the array, so a command runs once.
        for (std::uint64_t i = count; i >= 1 && i <= INT32_MAX; --i) {
            // Clearing from the end, 3, 2, 1, leaves no hole in the entries that remain.
            Lua::lua_pushnil(L);
            Lua::lua_rawseti(L, list, static_cast<int>(i));
        }
    }
    Lua::lua_settop(L, table);
    return QorGuiControl::ThreadedPopFromLua(L);
}

void QorGuiContainer::SetLuaData(QorGuiControlData& data) {
    QorGuiControl::SetLuaData(data);
    for (const auto& command : commands_) ExecuteCustomCommand(command);
}

}  // namespace qor
