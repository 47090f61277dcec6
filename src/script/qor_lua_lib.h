#pragma once
// QorLuaLib: the Lua C API as the host uses it, over the qlua library. Lua's float
// type is `fix` too, so a number crosses as its raw value, unchanged both ways
// (an integer read as a number converts as fix converts a 64-bit integer).
//
// Every member is safe against script data: a wrong index, a missing table, a
// wrong type or a full stack gives a logged error (tags "QOR", "Lua") and a
// default result, never a Lua panic. Do not include lua.h beside this header: its
// macros share these names. QorLuaStackCheck, the guard of every scope that works
// on a stack, comes with it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/math/fbounds.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "platform/qlua/lua_stack_check.h"
#include "script/qor_unity_object_id.h"

struct lua_State;

namespace qor {

using lua_CFunction = int (*)(lua_State*);
using lua_KFunction = int (*)(lua_State*, int, std::intptr_t);
using qor_hook_callback = void (*)(const char*);

class QorLuaLib {
public:
    static constexpr int LUA_TNONE = -1;
    static constexpr int LUA_TNIL = 0;
    static constexpr int LUA_TBOOLEAN = 1;
    static constexpr int LUA_TLIGHTUSERDATA = 2;
    static constexpr int LUA_TNUMBER = 3;
    static constexpr int LUA_TSTRING = 4;
    static constexpr int LUA_TTABLE = 5;
    static constexpr int LUA_TFUNCTION = 6;
    static constexpr int LUA_TUSERDATA = 7;
    static constexpr int LUA_TTHREAD = 8;
    static constexpr int LUA_MULTRET = -1;
    static constexpr int LUA_OK = 0;
    static constexpr int LUAI_MAXSTACK = 1000000;
    static constexpr int LUA_REGISTRYINDEX = -LUAI_MAXSTACK - 1000;
    static constexpr int LUA_GCCOLLECT = 2;
    static constexpr int LUA_GCCOUNT = 3;
    static constexpr int LUA_GCCOUNTB = 4;

    // State and chunks. Chunks are always loaded as text.
    static lua_State* luaL_newstate();
    // A state whose heap holds at most heapLimit bytes; past it, Lua's memory error.
    static lua_State* luaL_newstate(std::size_t heapLimit);
    static void luaL_openlibs(lua_State* L);
    static void lua_close(lua_State* L);
    // The collector options that take no further argument: LUA_GCCOLLECT, and the
    // heap size as LUA_GCCOUNT (KiB) and LUA_GCCOUNTB (the bytes beyond them).
    // Other options are refused with a logged error and give 0.
    static int lua_gc(lua_State* L, int what);
    static int luaL_loadfilex(lua_State* L, const char* filename, const char* mode);
    static int luaL_loadstring(lua_State* L, const char* s);
    // A text chunk of `size` bytes under the chunk name `name` (Lua's form: "@path").
    static int luaL_loadbufferx(lua_State* L, const char* buff, std::size_t size, const char* name);
    static void luaL_traceback(lua_State* L, lua_State* L1, const char* msg, int level);
    static int lua_pcallk(lua_State* L, int nargs, int nresults, int errfunc, std::intptr_t ctx, lua_KFunction k);
    // Calls the function below its narg arguments under protection with a
    // traceback; any status but LUA_OK leaves one message on top.
    static int qor_lua_pcall(lua_State* L, int narg, int nres);
    static void qor_set_hook_callback(lua_State* L, qor_hook_callback call, qor_hook_callback ret);

    // Stack.
    static void lua_settop(lua_State* L, int index);
    static int lua_gettop(lua_State* L);
    // Nonzero when n more values fit on the stack.
    static int lua_checkstack(lua_State* L, int n);
    static void lua_pushvalue(lua_State* L, int index);
    static int lua_type(lua_State* L, int index);
    static std::string lua_typename(lua_State* L, int type);
    static int lua_rawequal(lua_State* L, int index1, int index2);
    static std::uint64_t lua_rawlen(lua_State* L, int index);
    static void lua_len(lua_State* L, int index);

    // Reading. Integer reads accept numbers only (no string conversion); a
    // non-integral number reads as its floor.
    static int lua_toboolean(lua_State* L, int index);
    static std::int64_t lua_tointegerx(lua_State* L, int index, int* isnum);
    static fix lua_tonumberx(lua_State* L, int index, int* isnum);
    // Null when the value has no string form; like Lua, converts a number in place.
    static std::optional<std::string> lua_tolstring(lua_State* L, int index, std::uint64_t* len);
    static void* lua_touserdata(lua_State* L, int index);
    static const void* lua_topointer(lua_State* L, int index);

    // Pushing.
    static void lua_pushnil(lua_State* L);
    static void lua_pushboolean(lua_State* L, int b);
    static void lua_pushinteger(lua_State* L, std::int64_t n);
    static void lua_pushnumber(lua_State* L, fix n);
    static void lua_pushstring(lua_State* L, const char* s);
    static void lua_pushstring(lua_State* L, const std::string& s);
    static void lua_pushlstring(lua_State* L, const char* s, std::size_t len);
    static void lua_pushcclosure(lua_State* L, lua_CFunction fn, int n);
    static void lua_pushlightuserdata(lua_State* L, void* p);
    static void lua_createtable(lua_State* L, int narray, int nrec);

    // Tables and globals. The get calls return the type of the pushed value; on
    // a value that is no table they log, push nil and return LUA_TNIL.
    static int lua_getglobal(lua_State* L, const char* name);
    static int lua_getfield(lua_State* L, int index, const char* k);
    static int lua_rawget(lua_State* L, int index);
    static int lua_rawgeti(lua_State* L, int index, int n);
    static void lua_setglobal(lua_State* L, const char* name);
    static void lua_setfield(lua_State* L, int index, const char* k);
    static void lua_rawset(lua_State* L, int index);
    static void lua_rawseti(lua_State* L, int index, int n);
    static int lua_next(lua_State* L, int index);
    static int lua_getmetatable(lua_State* L, int index);
    static int lua_setmetatable(lua_State* L, int index);
    static std::optional<std::string> lua_getupvalue(lua_State* L, int funcindex, int n);

    // Native values hold raw fixed-point fields, so they round-trip bit for bit. A
    // read of a value of another kind logs a type mismatch and gives zeros.
    static void qor_lua_pushvector2(lua_State* L, const FVector2& v);
    static void qor_lua_pushvector3(lua_State* L, const FVector3& v);
    static void qor_lua_pushquaternion(lua_State* L, const FQuaternion& v);
    static void qor_lua_pushcolor(lua_State* L, const FColor& v);
    static FVector2 qor_lua_tovector2(lua_State* L, int index);
    static FVector3 qor_lua_tovector3(lua_State* L, int index);
    static FQuaternion qor_lua_toquaternion(lua_State* L, int index);
    static FColor qor_lua_tocolor(lua_State* L, int index);
    // t[key] = value for the table t at index; the stack is left as it was.
    static void qor_lua_setvector2field(lua_State* L, int index, const char* key, const FVector2& v);
    static void qor_lua_setvector3field(lua_State* L, int index, const char* key, const FVector3& v);
    static void qor_lua_setquaternionfield(lua_State* L, int index, const char* key, const FQuaternion& v);
    static void qor_lua_setcolorfield(lua_State* L, int index, const char* key, const FColor& v);
    static void qor_lua_pushboundingbox(lua_State* L, const FBoundingBox& v);
    static FBoundingBox qor_lua_toboundingbox(lua_State* L, int index);
    static void qor_lua_setboundingboxfield(lua_State* L, int index, const char* key, const FBoundingBox& v);

    // Engine objects: id 0 pushes nil; a value that is no engine object reads {0, 0}.
    static void qor_lua_pushunityobject(lua_State* L, std::int32_t objectId, std::int32_t parentId);
    static QorUnityObjectIdPair qor_lua_tounityobject(lua_State* L, int index);

    // Conveniences. No stack check in this file: each is the Lua call of its name.
    static void lua_pop(lua_State* L, int n) { lua_settop(L, -n - 1); }
    static fix lua_tonumber(lua_State* L, int i) { return lua_tonumberx(L, i, nullptr); }
    static std::int64_t lua_tointeger(lua_State* L, int i) { return lua_tointegerx(L, i, nullptr); }
    static std::optional<std::string> lua_tostring(lua_State* L, int i) { return lua_tolstring(L, i, nullptr); }
    static void lua_newtable(lua_State* L) { lua_createtable(L, 0, 0); }
    static void lua_pushcfunction(lua_State* L, lua_CFunction f) { lua_pushcclosure(L, f, 0); }
    static int luaL_loadfile(lua_State* L, const char* path) { return luaL_loadfilex(L, path, nullptr); }
    static int luaL_dofile(lua_State* L, const char* path);
    static int luaL_dostring(lua_State* L, const char* code);

    // Registry references: CreateRef pops the top value into the registry.
    static int CreateRef(lua_State* L);
    static void ReleaseRef(lua_State* L, int ref);

    // Creation traces of references, grouped for the console command.
    static void ClearRefStats();
    static std::string HostLuaRefsText();
    static void ShowHostLuaRefs();
    static std::map<int, std::string>& refStats();

private:
    static int luaL_ref(lua_State* L, int t);
    static void luaL_unref(lua_State* L, int t, int ref);
};

}  // namespace qor
