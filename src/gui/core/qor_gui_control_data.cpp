/*
 * Hashes an animation record and writes it to the Lua stack as a table of three fields.
 */
#include "gui/core/qor_gui_control_data.h"

#include <functional>

#include "script/qor_lua_lib.h"

namespace qor {

// Covers the same three members that the defaulted operator== compares, so equal records hash
// alike.
std::size_t QorGuiAnimationInfo::Hash() const {
    return std::hash<std::string>{}(name) ^ std::hash<int>{}(static_cast<int>(type)) ^
           std::hash<std::int64_t>{}(duration.RawValue());
}

void QorGuiAnimationInfo::PushToStack(lua_State* L) const {
    QorLuaStackCheck check(L, 1);
    using Lua = QorLuaLib;
    Lua::lua_createtable(L, 0, 3);
    Lua::lua_pushstring(L, name);
    Lua::lua_setfield(L, -2, "name");
    Lua::lua_pushnumber(L, duration);
    Lua::lua_setfield(L, -2, "duration");
    Lua::lua_pushinteger(L, static_cast<int>(type));
    Lua::lua_setfield(L, -2, "type");
}

}  // namespace qor
