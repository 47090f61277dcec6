// The Lua heap, through the facade's collector calls.
#include <cstdint>

#include "runtime/script/qor_script_thread.h"
#include "script/qor_lua_lib.h"

namespace qor {

std::int64_t QorLuaHeapBytes(lua_State* lua) {
    QorLuaStackCheck check(lua);
    return static_cast<std::int64_t>(QorLuaLib::lua_gc(lua, QorLuaLib::LUA_GCCOUNT)) * 1024 +
           QorLuaLib::lua_gc(lua, QorLuaLib::LUA_GCCOUNTB);
}

void QorLuaCollectGarbage(lua_State* lua) {
    QorLuaStackCheck check(lua);
    QorLuaLib::lua_gc(lua, QorLuaLib::LUA_GCCOLLECT);
}

}  // namespace qor
