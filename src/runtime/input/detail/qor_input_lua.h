#pragma once
// Lua helpers of the input records: set one field of the table at the top of the
// stack. Every Lua call goes through QorLuaLib, which never lets script data
// crash the host.
#include <cstdint>

#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"

namespace qor::detail {

inline void SetInteger(lua_State* L, const char* key, std::int64_t v) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_pushinteger(L, v);
    QorLuaLib::lua_setfield(L, -2, key);
}
inline void SetNumber(lua_State* L, const char* key, fix v) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_pushnumber(L, v);
    QorLuaLib::lua_setfield(L, -2, key);
}
inline void SetVector2(lua_State* L, const char* key, const FVector2& v) {
    QorLuaStackCheck check(L);
    QorLuaLib::qor_lua_pushvector2(L, v);
    QorLuaLib::lua_setfield(L, -2, key);
}
inline void SetBoolean(lua_State* L, const char* key, bool v) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_pushboolean(L, v ? 1 : 0);
    QorLuaLib::lua_setfield(L, -2, key);
}
inline void SetString(lua_State* L, const char* key, const std::string& v) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_pushstring(L, v);
    QorLuaLib::lua_setfield(L, -2, key);
}

// Sets `key` to an array with one table per record, filled by the record's
// PushToStack; `skip` leaves a record's index empty.
template <class List, class Fill, class Skip>
void SetRecordArray(lua_State* L, const char* key, const List& list, Fill&& fill, Skip&& skip) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_createtable(L, static_cast<int>(list.size()), 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (skip(list[i])) continue;
        QorLuaLib::lua_createtable(L, 0, 0);
        fill(list[i]);
        QorLuaLib::lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    QorLuaLib::lua_setfield(L, -2, key);
}

}  // namespace qor::detail
