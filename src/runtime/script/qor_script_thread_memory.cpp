// The Lua heap, through the Lua API itself (kept apart from the facade, whose
// names the API's macros would shadow).
#include <lua.h>

#include <cstdint>

namespace qor {

std::int64_t QorLuaHeapBytes(lua_State* lua) {
    return static_cast<std::int64_t>(lua_gc(lua, LUA_GCCOUNT, 0)) * 1024 + lua_gc(lua, LUA_GCCOUNTB, 0);
}

void QorLuaCollectGarbage(lua_State* lua) { lua_gc(lua, LUA_GCCOLLECT, 0); }

}  // namespace qor
