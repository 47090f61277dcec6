// QorLuaLib over the qlua library and its Lua runtime. This file and qor_lib.cpp
// are the only callers of the native library.
//
// No stack check in this file: each member is the Lua call of its name and moves
// the top as that call does (a refused call leaves it as it was); the checks
// belong to the callers, and the ones here sit on every call.
#include "script/qor_lua_lib.h"

#include <cstring>
#include <vector>

#include "foundation/log/qor_logger.h"
#include "script/qor_lib.h"

#include "platform/qlua/lua/lua_heap.h"
#include "platform/qlua/lua_api.h"
#include "platform/qlua/qlua.h"

// lua.h spells these as macros; the facade defines members of the same names.
#undef lua_pop
#undef lua_tonumber
#undef lua_tointeger
#undef lua_tostring
#undef lua_newtable
#undef lua_pushcfunction
#undef luaL_loadfile
#undef luaL_dofile
#undef luaL_dostring

namespace qor {

namespace {

// The facade's constants are those of the runtime it links.
static_assert(LUA_REGISTRYINDEX == -1001000 && LUA_TNONE == -1 && LUA_TTHREAD == 8 && LUA_MULTRET == -1);
// lua_gc hands its option on to the runtime unchanged, so these values have to agree.
static_assert(LUA_GCCOLLECT == 2 && LUA_GCCOUNT == 3 && LUA_GCCOUNTB == 4);

// It logs and returns: nothing is thrown. Each caller must itself bring the stack to the expected
// height and choose a neutral result.
void Fail(const std::string& what) { QorLogger::Error({"QOR", "Lua"}, what); }

// An index naming a value on the stack (or the registry); no logging.
inline bool InRange(int top, int index) {
    // With a top of 3, the indices 1 to 3 and -3 to -1 pass, while 0, 4 and -4 do not. Upvalue
    // pudo-indices fail as well, since the registry is the one pseudo-index let through.
    return index > 0 ? index <= top : ((index < 0 && -index <= top) || index == LUA_REGISTRYINDEX);
}
inline bool InRange(lua_State* L, int index) { return InRange(::lua_gettop(L), index); }

// The checks below sit on every facade call: the passing case is inlined, the
// report is kept out of the way.
[[gnu::cold, gnu::noinline]] bool OutOfRange(int index, int top, const char* what) {
    // It returns false so that Valid can report and refuse in one statement.
    Fail(std::string(what) + ": stack index " + std::to_string(index) + " is out of range (top " + std::to_string(top) +
         ")");
    return false;
}

// The checks with the top already read, for calls that make more than one.
inline bool Valid(int top, int index, const char* what) {
    if (index == LUA_REGISTRYINDEX || (index > 0 ? index <= top : (index < 0 && -index <= top))) return true;
    return OutOfRange(index, top, what);
}

// A null state is refused without a log, and the test comes first because reading the top needs a
// state.
inline bool Valid(lua_State* L, int index, const char* what) { return L && Valid(::lua_gettop(L), index, what); }

[[gnu::cold, gnu::noinline]] bool Overflow(const char* what) {
    Fail(std::string(what) + ": Lua stack overflow");
    return false;
}

// Lua gives every C function, and the host outside of one, LUA_MINSTACK slots
// counted from its stack base: below that the stack needs no check.
inline bool Room(lua_State* L, int top, int n, const char* what) {
    // The first test spares a call into the library for small stacks: if LUA_MINSTACK is 20 and n
    // is 3, any top up to 17 passes at once. Above that lua_checkstack grows the stack, and its
    // refusal is what gets logged.
    if (top <= LUA_MINSTACK - n || ::lua_checkstack(L, n)) return true;
    return Overflow(what);
}

inline bool Room(lua_State* L, int n, const char* what) { return L && Room(L, ::lua_gettop(L), n, what); }

[[gnu::cold, gnu::noinline]] bool NotATable(lua_State* L, int index, const char* what, const char* key) {
    Fail(std::string(what) + "('" + (key ? key : "") + "'): the value at " + std::to_string(index) + " is a " +
         luaL_typename(L, index) + ", not a table");
    return false;
}

inline bool IsTable(lua_State* L, int index, const char* what, const char* key) {
    // The index must have passed Valid or InRange before. The test is on the raw type, so a
    // userdata that answers field reads through a metatable is still refused.
    if (::lua_type(L, index) == LUA_TTABLE) return true;
    return NotATable(L, index, what, key);
}

int GetTableProtected(lua_State* L) {
    ::lua_gettable(L, 1);
    // Runs as a C function of its own, so index 1 is the table and the key lies on top; the lookup
    // replaces the key with the value, which is the one result.
    return 1;
}

// With the table's metatable on the top: whether the metatable holds `event`, read
// raw, as Lua itself looks metamethods up. Pops the metatable.
bool HasMetamethod(lua_State* L, const char* event) {
    ::lua_pushstring(L, event);
    // The raw read swaps the name for the value, and the settop below then drops that value
    // together with the metatable. The caller must have a free slot for the name.
    const bool present = ::lua_rawget(L, -2) != LUA_TNIL;
    ::lua_settop(L, -3);
    return present;
}

int SetTableProtected(lua_State* L) {
    ::lua_settable(L, 1);
    // The arguments are table, key and value; the store consumes the last two and there is no
    // result.
    return 0;
}

// The number of results carries the answer: two for a key and value, none at the end of the table.
// lua_next of the facade calls it with LUA_MULTRET to tell them apart.
int NextProtected(lua_State* L) { return ::lua_next(L, 1) ? 2 : 0; }

int LenProtected(lua_State* L) {
    ::lua_len(L, 1);
    return 1;
}

// Runs fn with the arguments on top; on failure logs and leaves nresults nils.
bool Protected(lua_State* L, lua_CFunction fn, int nargs, int nresults, const char* what) {
    ::lua_pushcclosure(L, fn, 0);
    ::lua_rotate(L, -nargs - 1, 1);
    // The function was pushed last and has to lie below its arguments: with two of them, the
    // rotation turns table, key, function into function, table, key. The caller must have left one
    // free slot for it.
    if (::lua_pcallk(L, nargs, nresults, 0, 0, nullptr) == LUA_OK) return true;
    // An error value that is neither a string nor a number has no text here, so a fixed word
    // stands in for it.
    const char* message = ::lua_tolstring(L, -1, nullptr);
    Fail(std::string(what) + ": " + (message ? message : "error"));
    ::lua_settop(L, -2);
    // The error value is gone and nils take the place of the results, so the stack has the same
    // height after success and failure and callers need no separate path.
    for (int i = 0; i < nresults; ++i) ::lua_pushnil(L);
    return false;
}

// The explicit length keeps embedded zero bytes. The copy outlives the Lua value, whose memory may
// be collected once it is popped.
std::optional<std::string> Copy(const char* s, std::size_t len) {
    if (!s) return std::nullopt;
    return std::string(s, len);
}

// Recording happens only while a journal is attached; otherwise this costs one pointer test.
void Note(const char* entry) {
    if (QorLib::journal) QorLib::journal->emplace_back(entry);
}

}  // namespace

lua_State* QorLuaLib::luaL_newstate() { return luaL_newstate(qlua::LuaHeap::kDefaultLimit); }

lua_State* QorLuaLib::luaL_newstate(std::size_t heapLimit) {
    Note("luaL_newstate");
    return qlua::NewState(heapLimit);
}

void QorLuaLib::luaL_openlibs(lua_State* L) {
    Note("luaL_openlibs");
    if (L) ::luaL_openlibs(L);
}

void QorLuaLib::lua_close(lua_State* L) {
    Note("lua_close");
    qlua::CloseState(L);
}

int QorLuaLib::lua_gc(lua_State* L, int what) {
    if (!L) return 0;
    // The other options read further arguments, which this form does not pass.
    if (what != LUA_GCCOLLECT && what != LUA_GCCOUNT && what != LUA_GCCOUNTB) {
        Fail("lua_gc: option " + std::to_string(what) + " is not supported");
        return 0;
    }
    return ::lua_gc(L, what);
}

// The mode is always text: content from outside never runs precompiled chunks.
int QorLuaLib::luaL_loadfilex(lua_State* L, const char* filename, const char*) {
    // A refusal here returns an error status without pushing a message, so the caller cannot count
    // on finding one on the stack with LUA_ERRMEM.
    if (!Room(L, 2, "luaL_loadfilex")) return LUA_ERRMEM;
    return ::luaL_loadfilex(L, filename, "t");
}

int QorLuaLib::luaL_loadstring(lua_State* L, const char* s) {
    if (!Room(L, 2, "luaL_loadstring")) return LUA_ERRMEM;
    // A null source compiles as an empty chunk, which runs and does nothing.
    if (!s) s = "";
    // The source text doubles as the chunk name, so error messages quote the code itself. The
    // length comes from strlen, so text after a zero byte is not compiled.
    return ::luaL_loadbufferx(L, s, std::strlen(s), s, "t");
}

int QorLuaLib::luaL_loadbufferx(lua_State* L, const char* buff, std::size_t size, const char* name) {
    if (!Room(L, 2, "luaL_loadbufferx")) return LUA_ERRMEM;
    // A null buffer forces the size to zero whatever the caller passed, since the library would
    // otherwise read past the empty string. The leading "=" makes Lua show the default name as a
    // plain "?".
    return ::luaL_loadbufferx(L, buff ? buff : "", buff ? size : 0, name ? name : "=?", "t");
}

void QorLuaLib::luaL_traceback(lua_State* L, lua_State* L1, const char* msg, int level) {
    // Without a second state the calling one is traced. The text is pushed on L in either case.
    if (!L1) L1 = L;
    if (!Room(L, 4, "luaL_traceback")) return;
    ::luaL_traceback(L, L1, msg, level);
}

int QorLuaLib::lua_pcallk(lua_State* L, int nargs, int nresults, int, std::intptr_t, lua_KFunction) {
    // The message handler, context and continuation are dropped, so a caller that passes them gets
    // a plain protected call.
    return qor_lua_pcall(L, nargs, nresults);
}

int QorLuaLib::qor_lua_pcall(lua_State* L, int narg, int nres) {
    // The leading colons matter: without them the name would resolve to this member and the call
    // would recurse.
    return L ? ::qor_lua_pcall(L, narg, nres) : LUA_ERRRUN;
}

void QorLuaLib::qor_set_hook_callback(lua_State* L, qor_hook_callback call, qor_hook_callback ret) {
    Note("qor_set_hook_callback");
    ::qor_set_hook_callback(L, call, ret);
}

void QorLuaLib::lua_settop(lua_State* L, int index) {
    if (!L) return;
    const int top = ::lua_gettop(L);
    if (index >= 0) {
        // Raising the top fills the new slots with nils, which needs room; lowering it does not.
        if (index > top && !Room(L, index - top, "lua_settop")) return;
    } else if (-index - 1 > top) {
        // An index of -4 asks to pop 3 values, so with a top of 2 it is reported and the stack is
        // emptied instead. An index of -3 pops exactly those 2 and passes.
        Fail("lua_settop: cannot pop " + std::to_string(-index - 1) + " values from a stack of " + std::to_string(top));
        index = 0;
    }
    ::lua_settop(L, index);
}

int QorLuaLib::lua_gettop(lua_State* L) { return L ? ::lua_gettop(L) : 0; }

int QorLuaLib::lua_checkstack(lua_State* L, int n) { return L && n >= 0 ? ::lua_checkstack(L, n) : 0; }

void QorLuaLib::lua_pushvalue(lua_State* L, int index) {
    if (!L) return;
    // The top is read once, before anything is pushed, and serves both checks: a relative index is
    // meant against this height.
    const int top = ::lua_gettop(L);
    if (!Room(L, top, 1, "lua_pushvalue")) return;
    // A bad index still pushes a nil, so the caller's later pops stay balanced.
    if (!Valid(top, index, "lua_pushvalue")) {
        ::lua_pushnil(L);
        return;
    }
    ::lua_pushvalue(L, index);
}

int QorLuaLib::lua_type(lua_State* L, int index) {
    if (!L) return LUA_TNONE;
    // An index beyond the stack answers LUA_TNONE without a log, unlike in the members that use
    // Valid, so callers can probe for an argument that was not passed.
    if (index > 0 ? index > ::lua_gettop(L) : (index != LUA_REGISTRYINDEX && -index > ::lua_gettop(L)))
        return LUA_TNONE;
    return ::lua_type(L, index);
}

std::string QorLuaLib::lua_typename(lua_State* L, int type) {
    // The range test keeps the number within the library's table of names. LUA_TNONE is let
    // through because it has an entry there.
    if (!L || type < LUA_TNONE || type >= LUA_NUMTYPES) return "no value";
    return ::lua_typename(L, type);
}

int QorLuaLib::lua_rawequal(lua_State* L, int index1, int index2) {
    if (!Valid(L, index1, "lua_rawequal") || !Valid(L, index2, "lua_rawequal")) return 0;
    return ::lua_rawequal(L, index1, index2);
}

std::uint64_t QorLuaLib::lua_rawlen(lua_State* L, int index) {
    if (!Valid(L, index, "lua_rawlen")) return 0;
    return ::lua_rawlen(L, index);
}

void QorLuaLib::lua_len(lua_State* L, int index) {
    if (!Room(L, 3, "lua_len")) return;
    if (!Valid(L, index, "lua_len")) {
        ::lua_pushnil(L);
        return;
    }
    ::lua_pushvalue(L, index);
    // A __len metamethod may run script code and raise an error, hence the protected call on a
    // copy of the value. The caller gets one value in either case, nil after an error. lua_rawlen
    // never runs such code.
    Protected(L, LenProtected, 1, 1, "lua_len");
}

int QorLuaLib::lua_toboolean(lua_State* L, int index) {
    if (!Valid(L, index, "lua_toboolean")) return 0;
    return ::lua_toboolean(L, index);
}

std::int64_t QorLuaLib::lua_tointegerx(lua_State* L, int index, int* isnum) {
    if (isnum) *isnum = 0;
    // A string that holds a number is refused here, because the type must already be number.
    if (!Valid(L, index, "lua_tointegerx") || ::lua_type(L, index) != LUA_TNUMBER) return 0;
    int ok = 0;
    const std::int64_t v = ::lua_tointegerx(L, index, &ok);
    if (ok) {
        if (isnum) *isnum = 1;
        return v;
    }
    // A number without an exact integer value reads as its floor.
    if (isnum) *isnum = 1;
    // `isnum` is 1 for a fractional number too, so it tells numbers from other types and does not
    // promise that the value was exact.
    return ::lua_tonumberx(L, index, nullptr).Fix().AsLong();
}

fix QorLuaLib::lua_tonumberx(lua_State* L, int index, int* isnum) {
    if (isnum) *isnum = 0;
    // `isnum` was cleared before this check, so a refused index reads as "no number" and never
    // leaves the caller's variable unset.
    if (!Valid(L, index, "lua_tonumberx")) return fix();
    int ok = 0;
    const LuaNumber n = ::lua_tonumberx(L, index, &ok);
    if (isnum) *isnum = ok;
    return ok ? n.Fix() : fix();
}

std::optional<std::string> QorLuaLib::lua_tolstring(lua_State* L, int index, std::uint64_t* len) {
    if (len) *len = 0;
    if (!Valid(L, index, "lua_tolstring")) return std::nullopt;
    const int t = ::lua_type(L, index);
    // Booleans, tables and other types give none and are not logged, so callers can use this as a
    // test.
    if (t != LUA_TSTRING && t != LUA_TNUMBER) return std::nullopt;
    std::size_t n = 0;
    // Lua converts a number in place, so the stack slot holds a string afterwards. Calling this on
    // a key during a lua_next walk therefore changes the key that the next step starts from; copy
    // the key first.
    const char* s = ::lua_tolstring(L, index, &n);
    if (len) *len = n;
    return Copy(s, n);
}

void* QorLuaLib::lua_touserdata(lua_State* L, int index) {
    if (!Valid(L, index, "lua_touserdata")) return nullptr;
    return ::lua_touserdata(L, index);
}

const void* QorLuaLib::lua_topointer(lua_State* L, int index) {
    if (!Valid(L, index, "lua_topointer")) return nullptr;
    return ::lua_topointer(L, index);
}

void QorLuaLib::lua_pushnil(lua_State* L) {
    if (Room(L, 1, "lua_pushnil")) ::lua_pushnil(L);
}

void QorLuaLib::lua_pushboolean(lua_State* L, int b) {
    if (Room(L, 1, "lua_pushboolean")) ::lua_pushboolean(L, b);
}

void QorLuaLib::lua_pushinteger(lua_State* L, std::int64_t n) {
    if (Room(L, 1, "lua_pushinteger")) ::lua_pushinteger(L, n);
}

void QorLuaLib::lua_pushnumber(lua_State* L, fix n) {
    if (Room(L, 1, "lua_pushnumber")) ::lua_pushnumber(L, LuaNumber(n));
}

void QorLuaLib::lua_pushstring(lua_State* L, const char* s) {
    // Lua pushes nil for a null pointer, so a null string reaches the scripts as nil and not as an
    // empty string.
    if (Room(L, 1, "lua_pushstring")) ::lua_pushstring(L, s);
}

void QorLuaLib::lua_pushstring(lua_State* L, const std::string& s) {
    // The length is passed along, so zero bytes inside the string survive, which the overload for
    // a C string cannot offer.
    if (Room(L, 1, "lua_pushstring")) ::lua_pushlstring(L, s.data(), s.size());
}

void QorLuaLib::lua_pushlstring(lua_State* L, const char* s, std::size_t len) {
    if (!Room(L, 1, "lua_pushlstring")) return;
    // Null with length zero is a valid empty string; only null with a length is reported, and it
    // is then pushed as empty.
    if (!s && len > 0) {
        Fail("lua_pushlstring: null bytes with a length");
        len = 0;
    }
    ::lua_pushlstring(L, s ? s : "", len);
}

void QorLuaLib::lua_pushcclosure(lua_State* L, lua_CFunction fn, int n) {
    if (!Room(L, 1, "lua_pushcclosure")) return;
    // 255 is Lua's limit for the upvalues of a C closure, and n of them must already be on the
    // stack to be taken.
    if (!fn || n < 0 || n > 255 || n > ::lua_gettop(L)) {
        Fail("lua_pushcclosure: no function or too few upvalues");
        ::lua_pushnil(L);
        return;
    }
    ::lua_pushcclosure(L, fn, n);
}

void QorLuaLib::lua_pushlightuserdata(lua_State* L, void* p) {
    if (Room(L, 1, "lua_pushlightuserdata")) ::lua_pushlightuserdata(L, p);
}

void QorLuaLib::lua_createtable(lua_State* L, int narray, int nrec) {
    if (!Room(L, 1, "lua_createtable")) return;
    // Sizes are hints; keep a bad hint from becoming a huge allocation.
    constexpr int kMaxHint = 1 << 20;
    ::lua_createtable(L, narray < 0 ? 0 : (narray > kMaxHint ? kMaxHint : narray),
                      nrec < 0 ? 0 : (nrec > kMaxHint ? kMaxHint : nrec));
}

int QorLuaLib::lua_getglobal(lua_State* L, const char* name) {
    if (!Room(L, 3, "lua_getglobal")) return LUA_TNONE;
    ::lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    // The lookup goes through the facade's own lua_getfield, so an __index on the globals table is
    // honoured and its errors are caught. The result then lies above the globals table; the
    // rotation swaps the two and the settop drops the table, leaving the value alone.
    const int t = lua_getfield(L, -1, name);
    ::lua_rotate(L, -2, 1);
    ::lua_settop(L, -2);
    return t;
}

int QorLuaLib::lua_getfield(lua_State* L, int index, const char* k) {
    if (!L) return LUA_TNONE;
    const int top = ::lua_gettop(L);
    // This is the rule of Room for one slot written out, so that the common short stack skips the
    // call.
    if (top >= LUA_MINSTACK && !Room(L, 1, "lua_getfield")) return LUA_TNONE;
    // The common case first: a plain table at a valid index.
    if (k && InRange(top, index) && ::lua_type(L, index) == LUA_TTABLE) {
        // Without a metatable no script code can run, so the direct read needs no protection.
        // Otherwise the metatable was pushed by the test and the line below removes it again.
        if (!::lua_getmetatable(L, index)) return ::lua_getfield(L, index, k);
        ::lua_settop(L, -2);
        // Three slots cover both ways on: the nil result, the metatable and the event name, or
        // later the function, the table and the key.
        if (!Room(L, 3, "lua_getfield")) {
            ::lua_pushnil(L);
            return LUA_TNIL;
        }
        // The pushes that follow would shift a relative index: with a top of 5, -1 is fixed as 5
        // here.
        const int t = ::lua_absindex(L, index);
        // Lua consults __index only for a key the table lacks, so a present one is
        // read raw, and so is a missing one when the metatable has no __index: no
        // script code can run.
        ::lua_pushstring(L, k);
        const int raw = ::lua_rawget(L, t);
        if (raw != LUA_TNIL) return raw;
        ::lua_getmetatable(L, t);
        // The nil left by the raw read is still on the stack once the metatable is popped, and it
        // serves as the result. If there is an __index, that nil is dropped and the full lookup
        // pushes its own value.
        if (!HasMetamethod(L, "__index")) return LUA_TNIL;
        ::lua_settop(L, -2);
        ::lua_pushvalue(L, t);
        ::lua_pushstring(L, k);
        Protected(L, GetTableProtected, 2, 1, "lua_getfield");
        // The type is read from the stack because Protected may have put a nil there after an
        // error.
        return ::lua_type(L, -1);
    }
    // The remaining cases are a missing key, a bad index or a value that is no table. One of these
    // checks reports it, and the caller still gets its nil to pop.
    if (!k) Fail("lua_getfield: no key");
    if (k && Valid(L, index, "lua_getfield")) IsTable(L, index, "lua_getfield", k);
    ::lua_pushnil(L);
    return LUA_TNIL;
}

int QorLuaLib::lua_rawget(lua_State* L, int index) {
    const int top = L ? ::lua_gettop(L) : 0;
    if (top < 1) {
        Fail("lua_rawget: no key on the stack");
        if (Room(L, 1, "lua_rawget")) ::lua_pushnil(L);
        return LUA_TNIL;
    }
    // The key is swapped for a nil, so the height is the same as after a successful read, where
    // the value takes the key's place.
    if (!Valid(top, index, "lua_rawget") || !IsTable(L, index, "lua_rawget", nullptr)) {
        ::lua_settop(L, -2);
        ::lua_pushnil(L);
        return LUA_TNIL;
    }
    return ::lua_rawget(L, index);
}

int QorLuaLib::lua_rawgeti(lua_State* L, int index, int n) {
    if (!L) return LUA_TNONE;
    const int top = ::lua_gettop(L);
    if (!Room(L, top, 1, "lua_rawgeti")) return LUA_TNONE;
    // There is no key on the stack to replace here, so the refusal just adds the one value that a
    // successful read would add.
    if (!Valid(top, index, "lua_rawgeti") || !IsTable(L, index, "lua_rawgeti", nullptr)) {
        ::lua_pushnil(L);
        return LUA_TNIL;
    }
    return ::lua_rawgeti(L, index, n);
}

void QorLuaLib::lua_setglobal(lua_State* L, const char* name) {
    if (!L || ::lua_gettop(L) < 1) {
        Fail("lua_setglobal: no value on the stack");
        return;
    }
    // The value is popped even on a refusal, since callers count on it being consumed.
    if (!Room(L, 4, "lua_setglobal")) {
        ::lua_settop(L, -2);
        return;
    }
    ::lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    ::lua_rotate(L, -2, 1);
    // The rotation has put the globals table below the value, so -2 names the table. The facade's
    // lua_setfield consumes the value on each of its paths, and the settop below drops the table.
    lua_setfield(L, -2, name);
    ::lua_settop(L, -2);
}

void QorLuaLib::lua_setfield(lua_State* L, int index, const char* k) {
    const int top = L ? ::lua_gettop(L) : 0;
    // This is the single case in which nothing is popped. Every later path removes the value,
    // whether or not it was stored.
    if (top < 1) {
        Fail("lua_setfield: no value on the stack");
        return;
    }
    if (k && InRange(top, index) && ::lua_type(L, index) == LUA_TTABLE) {
        // Without a metatable the store cannot reach script code. If there is one, the test has
        // pushed it on top of the value, and each branch below has to remove it.
        if (!::lua_getmetatable(L, index)) {
            ::lua_setfield(L, index, k);
            return;
        }
        // Without __newindex the store is a raw one whatever the key: no script code
        // can run.
        if (!Room(L, 2, "lua_setfield")) {
            ::lua_settop(L, -3);
            return;
        }
        // The helper pops the metatable, so the value is on top again and a relative `index` means
        // the same slot as on entry.
        if (!HasMetamethod(L, "__newindex")) {
            ::lua_setfield(L, index, k);
            return;
        }
        // Four slots are needed for the copies of the table, key and value and for the function
        // that Protected pushes.
        if (Room(L, 4, "lua_setfield")) {
            const int t = ::lua_absindex(L, index);
            // The call works on a copy of the value and the original stays here, so the one settop
            // after the block pops it whether the call ran, failed or had no room.
            const int v = ::lua_gettop(L);
            ::lua_pushvalue(L, t);
            ::lua_pushstring(L, k);
            ::lua_pushvalue(L, v);
            // A __newindex handler may raise an error; it is logged, and the script table may then
            // lack the new value.
            Protected(L, SetTableProtected, 3, 0, "lua_setfield");
        }
        ::lua_settop(L, -2);
        return;
    }
    if (!k) Fail("lua_setfield: no key");
    if (k && Valid(L, index, "lua_setfield")) IsTable(L, index, "lua_setfield", k);
    ::lua_settop(L, -2);
}

void QorLuaLib::lua_rawset(lua_State* L, int index) {
    const int top = L ? ::lua_gettop(L) : 0;
    if (top < 2) {
        Fail("lua_rawset: needs a key and a value on the stack");
        // Fewer than two values are there, so the stack is emptied: as much as possible of the
        // expected pair is consumed.
        if (L) ::lua_settop(L, 0);
        return;
    }
    const int kt = ::lua_type(L, -2);
    // Lua raises an error for a nil key, and this call is not protected, so the key is tested
    // beforehand.
    const bool badKey = kt == LUA_TNIL;
    // On a refusal the settop below pops both the key and the value, just as a successful store
    // does. The index counts with the pair on the stack: a table directly below it is -3.
    if (!Valid(top, index, "lua_rawset") || !IsTable(L, index, "lua_rawset", nullptr) || badKey) {
        if (badKey) Fail("lua_rawset: the key is nil");
        ::lua_settop(L, -3);
        return;
    }
    ::lua_rawset(L, index);
}

void QorLuaLib::lua_rawseti(lua_State* L, int index, int n) {
    if (!L || ::lua_gettop(L) < 1) {
        Fail("lua_rawseti: no value on the stack");
        return;
    }
    // A refusal pops the value, as the store itself would, so the caller's stack does not depend
    // on the outcome.
    if (!Valid(L, index, "lua_rawseti") || !IsTable(L, index, "lua_rawseti", nullptr)) {
        ::lua_settop(L, -2);
        return;
    }
    ::lua_rawseti(L, index, n);
}

int QorLuaLib::lua_next(lua_State* L, int index) {
    const int top = L ? ::lua_gettop(L) : 0;
    if (top < 1) {
        Fail("lua_next: no key on the stack");
        return 0;
    }
    // A refusal pops the key and returns 0, which looks like the end of the table, so a loop of
    // the usual form stops with its stack balanced.
    if (!Room(L, top, 4, "lua_next") || !Valid(top, index, "lua_next") || !IsTable(L, index, "lua_next", nullptr)) {
        ::lua_settop(L, -2);
        return 0;
    }
    // A key still in the table cannot fail the step. One that is gone (script code
    // run by a field read during the walk may have rehashed the table, or the host
    // turned a number key into a string) raises "invalid key to 'next'", and there
    // is no handler around the host: that step runs protected and ends the walk.
    if (::lua_type(L, -1) == LUA_TNIL) return ::lua_next(L, index);
    const int t = ::lua_absindex(L, index);
    ::lua_pushvalue(L, -1);
    // The raw read consumes a copy, leaving the original key in place for the step. A field that
    // was set to nil during the walk also counts as absent here; Lua may still be able to continue
    // from it, which the protected step finds out.
    const bool present = ::lua_rawget(L, t) != LUA_TNIL;
    ::lua_settop(L, -2);
    if (present) return ::lua_next(L, index);
    const int key = ::lua_gettop(L);
    ::lua_pushcclosure(L, NextProtected, 0);
    ::lua_pushvalue(L, t);
    ::lua_pushvalue(L, key);
    // The library reports a vanished key by raising an error, which this call turns into a status.
    // LUA_MULTRET keeps the two possible result counts apart.
    if (::lua_pcallk(L, 2, LUA_MULTRET, 0, 0, nullptr) != LUA_OK) {
        const char* message = ::lua_tolstring(L, -1, nullptr);
        // The settop below drops the message and the old key together, leaving the stack as at a
        // normal end of the walk.
        Fail(std::string("lua_next: the walk ends: ") + (message ? message : "error"));
        ::lua_settop(L, key - 1);
        return 0;
    }
    // With the key at slot 5, a pair arrives in 6 and 7; the rotation moves the pair to 5 and 6
    // and the old key to the top, where it is dropped. With no results only the key is there, and
    // dropping it leaves a top of 4.
    const bool more = ::lua_gettop(L) - key == 2;
    ::lua_rotate(L, key, -1);
    ::lua_settop(L, -2);
    return more ? 1 : 0;
}

int QorLuaLib::lua_getmetatable(lua_State* L, int index) {
    if (!L) return 0;
    const int top = ::lua_gettop(L);
    // A refusal pushes nothing and returns 0, the same answer as for a value without a metatable,
    // so the caller pops only after a non-zero result.
    if (!Room(L, top, 1, "lua_getmetatable") || !Valid(top, index, "lua_getmetatable")) return 0;
    return ::lua_getmetatable(L, index);
}

int QorLuaLib::lua_setmetatable(lua_State* L, int index) {
    if (!L || ::lua_gettop(L) < 1) {
        Fail("lua_setmetatable: no metatable on the stack");
        return 0;
    }
    const int mt = ::lua_type(L, -1);
    // Nil is accepted, as it removes the metatable. Anything else but a table is popped and
    // reported, because the library expects one of the two.
    if (!Valid(L, index, "lua_setmetatable") || (mt != LUA_TTABLE && mt != LUA_TNIL)) {
        if (mt != LUA_TTABLE && mt != LUA_TNIL) Fail("lua_setmetatable: the metatable is no table");
        ::lua_settop(L, -2);
        return 0;
    }
    return ::lua_setmetatable(L, index);
}

std::optional<std::string> QorLuaLib::lua_getupvalue(lua_State* L, int funcindex, int n) {
    if (!Room(L, 1, "lua_getupvalue") || !Valid(L, funcindex, "lua_getupvalue")) return std::nullopt;
    const char* name = ::lua_getupvalue(L, funcindex, n);
    // The value is on the stack only when a name is returned. Lua gives the upvalues of C
    // functions an empty name, so callers must test for none and not for an empty string.
    if (!name) return std::nullopt;
    return std::string(name);
}

namespace {

// The components cross the boundary as raw fixed-point integers, so no rounding takes place; F is
// the way back.
qor_fvector2 Raw(const FVector2& v) { return {v.x.RawValue(), v.y.RawValue()}; }
qor_fvector3 Raw(const FVector3& v) { return {v.x.RawValue(), v.y.RawValue(), v.z.RawValue()}; }
qor_fquaternion Raw(const FQuaternion& v) { return {v.x.RawValue(), v.y.RawValue(), v.z.RawValue(), v.w.RawValue()}; }
qor_fcolor Raw(const FColor& v) { return {v.r.RawValue(), v.g.RawValue(), v.b.RawValue(), v.a.RawValue()}; }

[[gnu::cold, gnu::noinline]] void NotOfKind(lua_State* L, int index, const char* what) {
    Fail(std::string(what) + ": the value at " + std::to_string(index) + " is a " + luaL_typename(L, index));
}

// A native value read. The library's read already tests the kind and gives zeros
// for any other value, so a non-zero result is of that kind; only a zero result
// needs the kind looked up, to tell a zero value from a mismatch.
template <class R>
R ReadValue(lua_State* L, int index, int kind, const char* what, R (*read)(lua_State*, int)) {
    if (!Valid(L, index, what)) return R{};
    const R r = read(L, index);
    static constexpr R zero{};
    // The comparison is bytewise, so R must be a plain struct of integers without padding. A
    // string at the index reads as all zeros and is logged; a true zero vector passes the kind
    // test. The caller gets zeros in both cases.
    if (std::memcmp(&r, &zero, sizeof(R)) == 0 && ::qor_lua_valuekind(L, index) != kind) NotOfKind(L, index, what);
    return r;
}

bool CanSet(lua_State* L, int index, const char* key, const char* what) {
    // The type test comes after the index test because it needs a valid index. The value arrives
    // as a C++ argument, so a refused setter has nothing to pop.
    return Room(L, 5, what) && Valid(L, index, what) && IsTable(L, index, what, key) && key;
}

// Takes the integer as the stored representation, without scaling; it must be used for values that
// Raw or the library produced, not for whole numbers.
fix F(std::int64_t raw) { return fix::FromRaw(raw); }

qor_fbounding_box Raw(const FBoundingBox& b) { return {Raw(b.center), Raw(b.extents)}; }

}  // namespace

void QorLuaLib::qor_lua_pushvector2(lua_State* L, const FVector2& v) {
    if (Room(L, 1, "qor_lua_pushvector2")) ::qor_lua_pushvector2(L, Raw(v));
}
void QorLuaLib::qor_lua_pushvector3(lua_State* L, const FVector3& v) {
    if (Room(L, 1, "qor_lua_pushvector3")) ::qor_lua_pushvector3(L, Raw(v));
}
void QorLuaLib::qor_lua_pushquaternion(lua_State* L, const FQuaternion& v) {
    if (Room(L, 1, "qor_lua_pushquaternion")) ::qor_lua_pushquaternion(L, Raw(v));
}
void QorLuaLib::qor_lua_pushcolor(lua_State* L, const FColor& v) {
    if (Room(L, 1, "qor_lua_pushcolor")) ::qor_lua_pushcolor(L, Raw(v));
}

FVector2 QorLuaLib::qor_lua_tovector2(lua_State* L, int index) {
    const qor_fvector2 r = ReadValue(L, index, QOR_VALUE_VECTOR2, "qor_lua_tovector2", ::qor_lua_tovector2);
    return {F(r.x), F(r.y)};
}
FVector3 QorLuaLib::qor_lua_tovector3(lua_State* L, int index) {
    const qor_fvector3 r = ReadValue(L, index, QOR_VALUE_VECTOR3, "qor_lua_tovector3", ::qor_lua_tovector3);
    return {F(r.x), F(r.y), F(r.z)};
}
FQuaternion QorLuaLib::qor_lua_toquaternion(lua_State* L, int index) {
    // A mismatch yields four zeros and not the identity rotation, so a caller that needs a usable
    // rotation has to check for that.
    const qor_fquaternion r = ReadValue(L, index, QOR_VALUE_QUATERNION, "qor_lua_toquaternion", ::qor_lua_toquaternion);
    return {F(r.x), F(r.y), F(r.z), F(r.w)};
}
FColor QorLuaLib::qor_lua_tocolor(lua_State* L, int index) {
    // A mismatch gives zero in the alpha component as well as in the others.
    const qor_fcolor r = ReadValue(L, index, QOR_VALUE_COLOR, "qor_lua_tocolor", ::qor_lua_tocolor);
    return {F(r.r), F(r.g), F(r.b), F(r.a)};
}

void QorLuaLib::qor_lua_setvector2field(lua_State* L, int index, const char* key, const FVector2& v) {
    if (CanSet(L, index, key, "qor_lua_setvector2field")) ::qor_lua_setvector2field(L, index, key, Raw(v));
}
void QorLuaLib::qor_lua_setvector3field(lua_State* L, int index, const char* key, const FVector3& v) {
    if (CanSet(L, index, key, "qor_lua_setvector3field")) ::qor_lua_setvector3field(L, index, key, Raw(v));
}
void QorLuaLib::qor_lua_setquaternionfield(lua_State* L, int index, const char* key, const FQuaternion& v) {
    if (CanSet(L, index, key, "qor_lua_setquaternionfield")) ::qor_lua_setquaternionfield(L, index, key, Raw(v));
}
void QorLuaLib::qor_lua_setcolorfield(lua_State* L, int index, const char* key, const FColor& v) {
    if (CanSet(L, index, key, "qor_lua_setcolorfield")) ::qor_lua_setcolorfield(L, index, key, Raw(v));
}

void QorLuaLib::qor_lua_pushboundingbox(lua_State* L, const FBoundingBox& v) {
    if (Room(L, 1, "qor_lua_pushboundingbox")) ::qor_lua_pushboundingbox(L, Raw(v));
}
FBoundingBox QorLuaLib::qor_lua_toboundingbox(lua_State* L, int index) {
    FBoundingBox out;
    // The zero test covers the centre and the extents together, so a box with just one of them at
    // zero needs no look at the kind.
    const qor_fbounding_box r =
        ReadValue(L, index, QOR_VALUE_BOUNDING_BOX, "qor_lua_toboundingbox", ::qor_lua_toboundingbox);
    out.center = FVector3(F(r.center.x), F(r.center.y), F(r.center.z));
    out.extents = FVector3(F(r.extents.x), F(r.extents.y), F(r.extents.z));
    return out;
}
void QorLuaLib::qor_lua_setboundingboxfield(lua_State* L, int index, const char* key, const FBoundingBox& v) {
    if (CanSet(L, index, key, "qor_lua_setboundingboxfield")) ::qor_lua_setboundingboxfield(L, index, key, Raw(v));
}

void QorLuaLib::qor_lua_pushunityobject(lua_State* L, std::int32_t objectId, std::int32_t parentId) {
    if (Room(L, 1, "qor_lua_pushunityobject")) ::qor_lua_pushunityobject(L, objectId, parentId);
}

QorUnityObjectIdPair QorLuaLib::qor_lua_tounityobject(lua_State* L, int index) {
    // Only the index is checked here. A value of another type is not reported, unlike in the reads
    // that go through ReadValue.
    if (!Valid(L, index, "qor_lua_tounityobject")) return {};
    const qor_unity_object_id_pair p = ::qor_lua_tounityobject(L, index);
    return {p.objectId, p.parentId};
}

int QorLuaLib::luaL_dofile(lua_State* L, const char* path) {
    const int status = luaL_loadfile(L, path);
    // A chunk that fails to load is never called, and the load status is returned as it is. After
    // success all the results of the script stay on the stack for the caller to pop.
    return status != LUA_OK ? status : qor_lua_pcall(L, 0, LUA_MULTRET);
}

int QorLuaLib::luaL_dostring(lua_State* L, const char* code) {
    const int status = luaL_loadstring(L, code);
    // As with luaL_dofile, the results stay on the stack. Null code loads as an empty chunk and so
    // leaves none.
    return status != LUA_OK ? status : qor_lua_pcall(L, 0, LUA_MULTRET);
}

int QorLuaLib::luaL_ref(lua_State* L, int t) {
    if (!L || ::lua_gettop(L) < 1) {
        Fail("CreateRef: no value on the stack");
        return LUA_NOREF;
    }
    // The value is popped even when no reference can be made, so the caller's stack is the same
    // after success and failure, and LUA_NOREF is the sign to check.
    if (!Room(L, 2, "CreateRef")) {
        ::lua_settop(L, -2);
        return LUA_NOREF;
    }
    return ::luaL_ref(L, t);
}

void QorLuaLib::luaL_unref(lua_State* L, int t, int ref) {
    // Lua ignores negative references, so the LUA_NOREF of a failed luaL_ref can be passed here.
    if (L) ::luaL_unref(L, t, ref);
}

// The registry entry keeps the value from being collected until ReleaseRef. Each reference must be
// released once: Lua hands freed numbers out again, so a second release could free the entry of
// another owner.
int QorLuaLib::CreateRef(lua_State* L) { return luaL_ref(L, LUA_REGISTRYINDEX); }

void QorLuaLib::ReleaseRef(lua_State* L, int ref) { luaL_unref(L, LUA_REGISTRYINDEX, ref); }

// The map is created on the first call and shared by all states of the process. It is ordered by
// reference number, which fixes the order of the report.
std::map<int, std::string>& QorLuaLib::refStats() {
    static std::map<int, std::string> stats;
    return stats;
}

void QorLuaLib::ClearRefStats() { refStats().clear(); }

std::string QorLuaLib::HostLuaRefsText() {
    // Distinct traces in the order of their first reference.
    std::vector<std::pair<std::string, int>> groups;
    // References 1, 2 and 3 with the traces A, B and A give the groups A with 2 and B with 1. The
    // search is linear in the number of distinct traces, which keeps the first-seen order without
    // a second container.
    for (const auto& [ref, trace] : refStats()) {
        auto it = groups.begin();
        while (it != groups.end() && it->first != trace) ++it;
        if (it == groups.end())
            groups.emplace_back(trace, 1);
        else
            ++it->second;
    }
    std::string text;
    // Each group prints its count on a line, then its trace and a blank line. With no references
    // the text is empty.
    for (const auto& [trace, count] : groups) text += std::to_string(count) + "\n" + trace + "\n\n";
    return text;
}

void QorLuaLib::ShowHostLuaRefs() { QorLogger::Info({"QOR", "Lua"}, HostLuaRefsText()); }

}  // namespace qor
