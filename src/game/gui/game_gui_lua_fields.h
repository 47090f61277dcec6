#pragma once
// Writes of the game controls' event lists into their control tables.
#include <cstddef>

#include "script/qor_lua_lib.h"

namespace qor {

// Writes entries 1..n of the list field `key` of the table on top, each a new
// table that write(i) fills; nothing when the field is no table.
template <class Write>
void WriteGameGuiEventList(lua_State* L, const char* key, std::size_t count, Write write) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_getfield(L, -1, key);
    if (QorLuaLib::lua_type(L, -1) == QorLuaLib::LUA_TTABLE)
        for (std::size_t i = 0; i < count; ++i) {
            QorLuaLib::lua_newtable(L);
            write(i);
            QorLuaLib::lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
    QorLuaLib::lua_pop(L, 1);
}

inline void SetGameGuiIntegerField(lua_State* L, const char* key, int value) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_pushinteger(L, value);
    QorLuaLib::lua_setfield(L, -2, key);
}

}  // namespace qor
