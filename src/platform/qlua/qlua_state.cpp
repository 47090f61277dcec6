// Life cycle, callbacks, hooks, the protected call, require and the script
// sandbox of the qlua library.
#include <cstdio>
#include <cstring>
#include <string>

#include <algorithm>
#include <vector>

#include "platform/qlua/detail/qlua_internal.h"
#include "platform/qlua/lua/lua_heap.h"

namespace qlua::detail {

Context& Ctx() {
    static Context context;
    return context;
}

namespace {

lua_State* g_debuggerState = nullptr;
std::string g_debuggerNote;

// Library-wide state of the running Lua state, so that finalizers of a closing
// state do not reach the next run.
lua_State* g_liveState = nullptr;

lua_State* MainThread(lua_State* L) {
    QorLuaStackCheck check(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    lua_State* main = lua_tothread(L, -1);
    lua_pop(L, 1);
    return main;
}

// No stack check: a message handler; Lua keeps only the value on top.
int Traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (!message) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
            message = lua_tostring(L, -1);
        else
            message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    luaL_traceback(L, L, message, 1);
    return 1;
}

std::string JoinArgs(lua_State* L) {
    QorLuaStackCheck check(L);
    std::string text;
    const int n = lua_gettop(L);
    for (int i = 1; i <= n; ++i) {
        size_t len = 0;
        const char* s = luaL_tolstring(L, i, &len);
        if (i > 1) text += '\t';
        text.append(s, len);
        lua_pop(L, 1);
    }
    return text;
}

int LuaPrint(lua_State* L) {
    Log(L, JoinArgs(L));
    return 0;
}

int LuaLogError(lua_State* L) {
    ReportError(L, JoinArgs(L));
    return 0;
}

// A chunk of the content, asked from the host's script loader by name and
// loaded as text (downloaded content never runs precompiled bytes). Scripts read
// chunks only this way: nothing reachable from a script opens a file.
enum class HostChunk { Loaded, NoLoader, Missing, SyntaxError };

// Loaded leaves the function on top (and sets *found to the name the loader
// found it under); SyntaxError leaves the message; the others push nothing. A
// malformed record raises.
// No stack check: pushes a value or none, as the outcome says.
HostChunk LoadHostChunk(lua_State* L, const char* name, std::string* found) {
    Context& ctx = Ctx();
    if (!ctx.loader) return HostChunk::NoLoader;
    const qor_lua_file_content file = ctx.loader(name);
    const char* text = nullptr;
    size_t size = 0;
    if (file.binary) {
        if (file.bytes && file.length > 0) {
            text = file.bytes;
            size = static_cast<size_t>(file.length);
        } else if (file.length < 0 || (file.length > 0 && !file.bytes)) {
            luaL_error(L, "error loading '%s': bad chunk record", name);
        } else {
            text = "";
        }
    } else if (file.content) {
        text = file.content;
        size = std::strlen(file.content);
    }
    if (!text) return HostChunk::Missing;
    *found = file.filename ? file.filename : name;
    const std::string chunkName = "@" + *found;
    return luaL_loadbufferx(L, text, size, chunkName.c_str(), "t") == LUA_OK ? HostChunk::Loaded
                                                                             : HostChunk::SyntaxError;
}

// The only module searcher besides the preload table.
// No stack check: one or two results, as the search ends.
int HostSearcher(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    std::string found;
    switch (LoadHostChunk(L, name, &found)) {
        case HostChunk::Loaded: lua_pushstring(L, found.c_str()); return 2;
        case HostChunk::NoLoader: lua_pushfstring(L, "\n\tno script loader for '%s'", name); return 1;
        case HostChunk::Missing: lua_pushfstring(L, "\n\tno chunk '%s' from the script loader", name); return 1;
        case HostChunk::SyntaxError: break;
    }
    return luaL_error(L, "error loading module '%s':\n\t%s", name, lua_tostring(L, -1));
}

// With an env argument at envIndex, the loaded function on top gets it as its
// first upvalue.
void SetChunkEnv(lua_State* L, int envIndex) {
    QorLuaStackCheck check(L);
    if (lua_isnone(L, envIndex)) return;
    lua_pushvalue(L, envIndex);
    if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
}

// Slot where load keeps the last piece its reader function returned.
constexpr int kReaderSlot = 5;

const char* ReadPiece(lua_State* L, void*, size_t* size) {
    QorLuaStackCheck check(L);
    luaL_checkstack(L, 2, "too many nested functions");
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        *size = 0;
        return nullptr;
    }
    if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
    lua_replace(L, kReaderSlot);
    return lua_tolstring(L, kReaderSlot, size);
}

// load(chunk, chunkname, mode, env): a string or a reader function, always as
// text whatever the mode says. Our own function, so that no script can reach a
// loader of binary chunks (an upvalue of a wrapper, say).
// No stack check: one or two results, above what the reader path leaves.
int LuaLoad(lua_State* L) {
    size_t length = 0;
    const char* s = lua_tolstring(L, 1, &length);
    int status;
    if (s) {
        const char* chunkName = luaL_optstring(L, 2, s);
        status = luaL_loadbufferx(L, s, length, chunkName, "t");
    } else {
        const char* chunkName = luaL_optstring(L, 2, "=(load)");
        luaL_checktype(L, 1, LUA_TFUNCTION);
        lua_settop(L, kReaderSlot);
        status = lua_load(L, ReadPiece, nullptr, chunkName, "t");
    }
    if (status != LUA_OK) {
        luaL_pushfail(L);
        lua_insert(L, -2);
        return 2;
    }
    SetChunkEnv(L, 4);
    return 1;
}

// loadfile(name, mode, env) and dofile(name): the chunk of that name from the
// content. A name is required: no script reads standard input.
// No stack check: one or two results, as the load ends.
int LuaLoadFile(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    std::string found;
    switch (LoadHostChunk(L, name, &found)) {
        case HostChunk::Loaded: SetChunkEnv(L, 3); return 1;
        case HostChunk::SyntaxError: break;
        case HostChunk::NoLoader:
        case HostChunk::Missing: lua_pushfstring(L, "cannot open %s", name); break;
    }
    luaL_pushfail(L);
    lua_insert(L, -2);
    return 2;
}

// No stack check: returns whatever the chunk returns.
int LuaDoFile(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_settop(L, 1);
    std::string found;
    switch (LoadHostChunk(L, name, &found)) {
        case HostChunk::Loaded: break;
        case HostChunk::SyntaxError: return lua_error(L);
        case HostChunk::NoLoader:
        case HostChunk::Missing: return luaL_error(L, "cannot open %s", name);
    }
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// math.random over the run's generator: () a number in [0, 1], (m) 1..m, (m, n) m..n.
int MathRandom(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    Random& rnd = Ctx().random;
    switch (lua_gettop(L)) {
        case 0: {
            // Next() / MaxRandomInt as a fixed-point quotient, rounded half up.
            const uint64_t q = (static_cast<uint64_t>(rnd.Next()) << 33) / 0x7FFFFFFFull;
            const int64_t raw = static_cast<int64_t>((q >> 1) + (q & 1));
            PushNumber(L, raw);
            return 1;
        }
        case 1: {
            const lua_Integer m = luaL_checkinteger(L, 1);
            luaL_argcheck(L, m >= 1, 1, "interval is empty");
            lua_pushinteger(L,
                            1 + static_cast<lua_Integer>(static_cast<uint64_t>(rnd.Next()) % static_cast<uint64_t>(m)));
            return 1;
        }
        case 2: {
            const lua_Integer lo = luaL_checkinteger(L, 1);
            const lua_Integer hi = luaL_checkinteger(L, 2);
            luaL_argcheck(L, lo <= hi, 2, "interval is empty");
            const uint64_t width = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
            uint64_t r = static_cast<uint64_t>(rnd.Next());
            if (width != 0) r %= width;
            lua_pushinteger(L, static_cast<lua_Integer>(static_cast<uint64_t>(lo) + r));
            return 1;
        }
        default: return luaL_error(L, "wrong number of arguments");
    }
}

// math.randomseed(x) restarts the generator from x; without x, from the run seed.
int MathRandomSeed(lua_State* L) {
    QorLuaStackCheck check(L);
    Random& rnd = Ctx().random;
    if (lua_isnoneornil(L, 1)) {
        rnd.Init(rnd.seed);
        return 0;
    }
    lua_Integer seed = 0;
    if (lua_isinteger(L, 1)) {
        seed = lua_tointeger(L, 1);
    } else {
        seed = luaL_checknumber(L, 1).raw / (int64_t{1} << 32);  // whole part, toward zero
    }
    rnd.Init(static_cast<uint32_t>(seed));
    return 0;
}

// debug.getinfo([thread,] f [, what]) without "f": the function of a frame is
// not handed out. Lua's own getinfo, the only upvalue, does the rest.
// No stack check: returns what Lua's getinfo returns.
int LuaGetInfo(lua_State* L) {
    const int what = lua_type(L, 1) == LUA_TTHREAD ? 3 : 2;
    const char* options = luaL_optstring(L, what, "lnSrtu");
    if (std::strchr(options, 'f')) return luaL_argerror(L, what, "option 'f' is not available to scripts");
    lua_settop(L, what);
    lua_pushstring(L, options);
    lua_replace(L, what);
    // A level of this thread counts from the caller, past this wrapper.
    const int level = what - 1;
    if (lua_isinteger(L, level) && (what == 2 || lua_tothread(L, 1) == L)) {
        const lua_Integer n = lua_tointeger(L, level);
        if (n >= 0 && n < LUA_MAXINTEGER) {
            lua_pushinteger(L, n + 1);
            lua_replace(L, level);
        }
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, what, LUA_MULTRET);
    return lua_gettop(L);
}

void SetField(lua_State* L, int table, const char* key, lua_CFunction fn) {
    QorLuaStackCheck check(L);
    table = lua_absindex(L, table);
    lua_pushcfunction(L, fn);
    lua_setfield(L, table, key);
}

void Sandbox(lua_State* L) {
    QorLuaStackCheck check(L);
    lua_pushcfunction(L, LuaPrint);
    lua_setglobal(L, "print");
    RegisterKeyOrder(L);
    lua_pushcfunction(L, LuaLoad);
    lua_setglobal(L, "load");
    lua_pushcfunction(L, LuaLoadFile);
    lua_setglobal(L, "loadfile");
    lua_pushcfunction(L, LuaDoFile);
    lua_setglobal(L, "dofile");

    if (lua_getglobal(L, "math") == LUA_TTABLE) {
        SetField(L, -1, "random", MathRandom);
        SetField(L, -1, "randomseed", MathRandomSeed);
    }
    lua_pop(L, 1);

    // No wall clock reaches a game run, no script ends the process, and no
    // downloaded script starts programs, reads the environment, changes the
    // process locale or touches files: only os.difftime stays, and io is gone
    // (its reads could also block a run on standard input).
    if (lua_getglobal(L, "os") == LUA_TTABLE) {
        for (const char* name :
             {"time", "clock", "date", "exit", "execute", "getenv", "remove", "rename", "tmpname", "setlocale"}) {
            lua_pushnil(L);
            lua_setfield(L, -2, name);
        }
    }
    lua_pop(L, 1);
    // The debug library keeps nothing that reaches another frame's functions,
    // locals or upvalues: through them a script held the host's own C functions
    // and the addresses they trust. Its writers could hand our C functions values
    // of the wrong type, and debug.debug runs standard input. (What the registry
    // holds is checked where it is read.)
    if (lua_getglobal(L, "debug") == LUA_TTABLE) {
        for (const char* name : {"setupvalue", "upvaluejoin", "setuservalue", "setlocal", "setmetatable",
                                 "setcstacklimit", "getlocal", "getupvalue", "upvalueid", "getuservalue", "debug"}) {
            lua_pushnil(L);
            lua_setfield(L, -2, name);
        }
        if (lua_getfield(L, -1, "getinfo") == LUA_TFUNCTION) {
            lua_pushcclosure(L, LuaGetInfo, 1);
            lua_setfield(L, -2, "getinfo");
        } else {
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    lua_pushnil(L);
    lua_setglobal(L, "io");
    if (lua_getglobal(L, "package") == LUA_TTABLE && lua_getfield(L, -1, "loaded") == LUA_TTABLE) {
        lua_pushnil(L);
        lua_setfield(L, -2, "io");
    }
    check.Restore();
    // The io library also keeps standard input and output in the registry, which
    // scripts reach through debug.getregistry().
    for (const char* key : {"_IO_input", "_IO_output"}) {
        lua_pushnil(L);
        lua_setfield(L, LUA_REGISTRYINDEX, key);
    }
    // The finalizer of the table of loaded native libraries unloads every
    // pointer it finds in the table it is given, so a script calling it with
    // userdata of its own crashes the host. No native library is ever loaded.
    if (lua_getfield(L, LUA_REGISTRYINDEX, "_CLIBS") == LUA_TTABLE && lua_getmetatable(L, -1)) {
        lua_pushnil(L);
        lua_setfield(L, -2, "__gc");
    }
    check.Restore();

    // require: the preload table, then the host's script loader. Native modules
    // and files found on a search path are never loaded, nor probed for.
    if (lua_getglobal(L, "package") == LUA_TTABLE) {
        lua_createtable(L, 2, 0);
        if (lua_getfield(L, -2, "searchers") == LUA_TTABLE) {
            lua_rawgeti(L, -1, 1);
            lua_rawseti(L, -3, 1);
        }
        lua_pop(L, 1);
        lua_pushcfunction(L, HostSearcher);
        lua_rawseti(L, -2, static_cast<lua_Integer>(lua_rawlen(L, -2) + 1));
        lua_setfield(L, -2, "searchers");
        for (const char* name : {"loadlib", "searchpath"}) {
            lua_pushnil(L);
            lua_setfield(L, -2, name);
        }
        lua_pushliteral(L, "");
        lua_setfield(L, -2, "cpath");
    }
    lua_pop(L, 1);
}

// The string keys of the table at t, sorted.
std::vector<std::string> SortedNames(lua_State* L, int t) {
    QorLuaStackCheck check(L);
    t = lua_absindex(L, t);
    std::vector<std::string> names;
    lua_pushnil(L);
    while (lua_next(L, t)) {
        lua_pop(L, 1);
        if (lua_type(L, -1) == LUA_TSTRING) names.emplace_back(lua_tostring(L, -1));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Names every C function of the table at t (prefix + key), and with `depth` the
// C functions of the tables it holds under their own keys, top level first.
void NameCFunctions(lua_State* L, int t, const std::string& prefix, int depth) {
    QorLuaStackCheck check(L);
    t = lua_absindex(L, t);
    const std::vector<std::string> names = SortedNames(L, t);
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& name : names) {
            lua_pushstring(L, name.c_str());
            const int type = lua_rawget(L, t);
            if (pass == 0 && lua_iscfunction(L, -1))
                qlua::NameHostPointer(lua_topointer(L, -1), (prefix + name).c_str());
            else if (pass == 1 && type == LUA_TTABLE && depth > 0)
                NameCFunctions(L, -1, prefix + name + ".", depth - 1);
            lua_pop(L, 1);
        }
    }
}

// Gives the library's C functions their names as identities (lua_heap.h): the
// globals and their libraries, the registry's metatables, and the iterators
// that ipairs and utf8.codes hand out.
int NameHostFunctions(lua_State* L) {
    QorLuaStackCheck check(L);
    lua_pushglobaltable(L);
    NameCFunctions(L, -1, "", 1);
    lua_pop(L, 1);
    NameCFunctions(L, LUA_REGISTRYINDEX, "registry.", 1);
    for (const char* iterator : {"return ipairs({})", "return utf8.codes('')", "return utf8.codes('', true)"}) {
        if (luaL_loadstring(L, iterator) == LUA_OK && lua_pcall(L, 0, 1, 0) == LUA_OK && lua_iscfunction(L, -1))
            qlua::NameHostPointer(lua_topointer(L, -1), iterator + 7);
        lua_pop(L, 1);
    }
    return 0;
}

int RegisterAll(lua_State* L) {
    QorLuaStackCheck check(L);
    Sandbox(L);
    lua_newtable(L);
    const int lib = lua_gettop(L);
    SetField(L, lib, "log", LuaPrint);
    SetField(L, lib, "logError", LuaLogError);
    lua_setglobal(L, kLibName);
    RegisterValueTypes(L);
    RegisterSchemaFunctions(L);
    RegisterRequestFunctions(L);
    NameHostFunctions(L);
    return 0;
}

int Panic(lua_State* L) {
    QorLuaStackCheck check(L);
    const char* message = lua_tostring(L, -1);
    std::fprintf(stderr, "qlua: unprotected Lua error: %s\n", message ? message : "?");
    if (Ctx().crash) Ctx().crash();
    return 0;
}

void HookFunction(lua_State* L, lua_Debug* ar) {
    QorLuaStackCheck check(L);
    Context& ctx = Ctx();
    qor_hook_callback cb = ar->event == LUA_HOOKRET ? ctx.hookReturn : ctx.hookCall;
    if (!cb) return;
    if (!lua_getinfo(L, "nS", ar)) return;
    std::string info = ar->name ? ar->name : "?";
    info += ' ';
    info += ar->short_src;
    info += ':';
    info += std::to_string(ar->linedefined);
    cb(info.c_str());
}

}  // namespace

void Log(lua_State* L, const std::string& message) {
    if (Ctx().log && L) Ctx().log(L, message.c_str());
}

void ReportError(lua_State* L, const std::string& message) {
    Context& ctx = Ctx();
    if (ctx.error && L)
        ctx.error(L, message.c_str());
    else
        std::fprintf(stderr, "qlua: %s\n", message.c_str());
}

void PushRegistryTable(lua_State* L, const char* key, const char* weakMode) {
    QorLuaStackCheck check(L, 1);
    if (lua_getfield(L, LUA_REGISTRYINDEX, key) == LUA_TTABLE) return;
    lua_pop(L, 1);
    lua_newtable(L);
    if (weakMode) {
        lua_createtable(L, 0, 1);
        lua_pushstring(L, weakMode);
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
    }
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, key);
}

// No stack check: a stack too full to run the call takes the arguments and leaves no nils.
bool ProtectedRun(lua_State* L, lua_CFunction fn, int nargs, int nresults, const char* what) {
    if (!lua_checkstack(L, nresults + 2)) {
        ReportError(L, std::string(what) + ": Lua stack overflow");
        lua_pop(L, nargs);
        return false;
    }
    lua_pushcfunction(L, fn);
    lua_insert(L, -nargs - 1);
    if (lua_pcall(L, nargs, nresults, 0) == LUA_OK) return true;
    const char* message = lua_tostring(L, -1);
    ReportError(L, std::string(what) + ": " + (message ? message : "error"));
    lua_pop(L, 1);
    for (int i = 0; i < nresults; ++i) lua_pushnil(L);
    return false;
}

// No stack check: as ProtectedRun.
bool ProtectedRunWith(lua_State* L, lua_CFunction fn, void* args, int nresults, const char* what) {
    if (!lua_checkstack(L, 2)) {
        ReportError(L, std::string(what) + ": Lua stack overflow");
        for (int i = 0; i < nresults && lua_checkstack(L, 1); ++i) lua_pushnil(L);
        return false;
    }
    Context& ctx = Ctx();
    void* const outer = ctx.hostArgs;  // a host call made from inside another one
    ctx.hostArgs = args;
    lua_pushlightuserdata(L, args);
    const bool ok = ProtectedRun(L, fn, 1, nresults, what);
    ctx.hostArgs = outer;
    return ok;
}

void* TakeHostArgs(lua_State* L) {
    QorLuaStackCheck check(L);
    Context& ctx = Ctx();
    void* const args = ctx.hostArgs;
    if (!args || lua_type(L, 1) != LUA_TLIGHTUSERDATA || lua_touserdata(L, 1) != args)
        luaL_error(L, "not a call from the host");
    ctx.hostArgs = nullptr;
    return args;
}

bool IsLiveState(lua_State* L) { return L && g_liveState && MainThread(L) == g_liveState; }

}  // namespace qlua::detail

using namespace qlua::detail;

extern "C" {

void qor_initialize(void) {
    Context& ctx = Ctx();
    // A new run sets its own callbacks; none of the last run's may fire meanwhile.
    ctx.log = ctx.error = nullptr;
    ctx.loader = nullptr;
    ctx.proto = nullptr;
    ctx.crash = nullptr;
    ctx.hookCall = ctx.hookReturn = nullptr;
    ctx.readonlyCheck = false;
    ResetSchema();
    ResetRequests();
    g_debuggerState = nullptr;
    g_debuggerNote.clear();
    g_liveState = nullptr;
    qlua::ClearHostIdentities();
}

void frandom_set_seed(uint32_t seed) { Ctx().random.Init(seed); }

void qor_set_hook_callback(lua_State* L, qor_hook_callback call, qor_hook_callback ret) {
    QorLuaStackCheck check(L);
    if (!L) return;
    Context& ctx = Ctx();
    ctx.hookCall = call;
    ctx.hookReturn = ret;
    if (call || ret)
        lua_sethook(L, HookFunction, LUA_MASKCALL | LUA_MASKRET, 0);
    else
        lua_sethook(L, nullptr, 0, 0);
}

// This build carries no script debugger: both entries log and return at once,
// whatever waitForConnect says, so a run never waits for a connection.
void qor_start_debugger(lua_State* L, int waitForConnect) {
    if (!L) return;
    g_debuggerState = L;
    const std::string note =
        std::string("Lua debugger not available; running without it") + (waitForConnect ? " (not waiting)" : "");
    // A run starts the debugger before it sets the log callback: the note waits for it.
    if (Ctx().log)
        Log(L, note);
    else
        g_debuggerNote = note;
}

void qor_stop_debugger(void) {
    if (g_debuggerState) Log(g_debuggerState, "Lua debugger stopped");
    g_debuggerState = nullptr;
}

void qor_set_log_callback(qor_log_callback callback) {
    Ctx().log = callback;
    if (callback && g_debuggerState && !g_debuggerNote.empty()) {
        Log(g_debuggerState, g_debuggerNote);
        g_debuggerNote.clear();
    }
}
void qor_set_error_callback(qor_log_callback callback) { Ctx().error = callback; }
void qor_set_lua_loader_callback(qor_lua_loader_callback callback) { Ctx().loader = callback; }
void qor_set_proto_loader_callback(qor_proto_loader_callback callback) { Ctx().proto = callback; }
void qor_set_crash_callback(qor_crash_callback callback) { Ctx().crash = callback; }
void qor_set_conf_readonly_check(int on) { Ctx().readonlyCheck = on != 0; }

void qor_register_lua_types(lua_State* L) {
    QorLuaStackCheck check(L);
    if (!L) return;
    lua_atpanic(L, Panic);
    g_liveState = MainThread(L);
    ProtectedRun(L, RegisterAll, 0, 0, "qor_register_lua_types");
}

namespace {
int StartOnState(lua_State* L) {
    QorLuaStackCheck check(L);
    // A failed require of the framework module leaves no qor table; give the
    // host an empty one so that the run can go on.
    if (lua_getglobal(L, "qor") != LUA_TTABLE) {
        ReportError(L, "qor_start: the framework module did not load; going on with an empty 'qor' table");
        lua_newtable(L);
        lua_setglobal(L, "qor");
    }
    lua_pop(L, 1);
    return 0;
}
}  // namespace

void qor_start(lua_State* L) {
    if (!L) return;
    ProtectedRun(L, StartOnState, 0, 0, "qor_start");
}

void qor_destroy(lua_State* L) {
    QorLuaStackCheck check(L);
    if (!L) return;
    lua_sethook(L, nullptr, 0, 0);
    Context& ctx = Ctx();
    ctx.hookCall = ctx.hookReturn = nullptr;
    ResetSchema();
    ResetRequests();
    if (g_liveState == MainThread(L)) g_liveState = nullptr;
    if (g_debuggerState == L) g_debuggerState = nullptr;
}

void qor_set_loader_debug(int) {}
void qor_generate_lua_hints(const char*) {}

// No stack check: the function and its arguments give way to the results or one message.
int qor_lua_pcall(lua_State* L, int narg, int nres) {
    if (!L) return LUA_ERRRUN;
    if (narg < 0 || lua_gettop(L) < narg + 1 || (nres < 0 && nres != LUA_MULTRET)) {
        if (!lua_checkstack(L, 1)) lua_pop(L, 1);
        lua_pushliteral(L, "qor_lua_pcall: no function below the arguments");
        return LUA_ERRRUN;
    }
    // Room for the handler and for the results the caller keeps. Without it the
    // call fails the usual way: function and arguments give way to one message.
    if (!lua_checkstack(L, (nres > 0 ? nres : 0) + 2)) {
        lua_pop(L, narg + 1);
        lua_pushliteral(L, "qor_lua_pcall: Lua stack overflow");
        return LUA_ERRERR;
    }
    const int base = lua_gettop(L) - narg;
    lua_pushcfunction(L, Traceback);
    lua_insert(L, base);
    const int status = lua_pcall(L, narg, nres, base);
    lua_remove(L, base);
    return status;
}

}  // extern "C"
