// Script-side requests and their completions. Each request call queues one record
// for the host and returns a future; the host's completion call later resolves
// that future by the number it was handed (futureRef).
#include <cstring>
#include <string>

#include "platform/qlua/detail/qlua_internal.h"

namespace qlua::detail {
namespace {

// Carries script requests to the host and the answers back. A loading call checks its arguments,
// stores a new Lua future under a number and queues a record holding that number. The host's
// completion call packs its arguments into a Completion, and Run starts the matching C function in
// protected mode, which builds the value and passes it to Resolve. Definitions, maps and asset ids
// stay in Lua tables between calls, so a definition's table or a map must be generated before its
// load is completed. RegisterRequests has to run before all of this.
constexpr const char* kSupportKey = "qlua.support";
// Field of the library table that maps a preload path to its definition table; CompleteConfPreload
// fills it.
constexpr const char* kPreloadsField = "preloads";
// Field of the library table with two levels, bundle name and then asset name, ending in an
// integer object id.
constexpr const char* kAssetsField = "assets";

// Futures, their resolution and read-only definition views, kept in Lua: the
// waiting and the callbacks run as ordinary script code.
constexpr const char* kSupportSource = R"lua(
local Future = {}
Future.__index = Future
Future.__name = "qlua.Future"

function Future:isDone() return self.done end
function Future:getValue() return self.value end

-- fn(value, future) runs once the future is resolved (at once when it is).
function Future:onComplete(fn)
  if self.done then fn(self.value, self) return end
  local list = rawget(self, "_callbacks") or {}
  self._callbacks = list
  list[#list + 1] = fn
end

-- Suspends the running coroutine until the future is resolved; gives its value.
function Future:await()
  if self.done then return self.value end
  local co, main = coroutine.running()
  if main then error("await needs a coroutine", 2) end
  local list = rawget(self, "_waiting") or {}
  self._waiting = list
  list[#list + 1] = co
  return coroutine.yield()
end

local support = {}

function support.newFuture() return setmetatable({ done = false }, Future) end

-- Resolves once; a failing callback or coroutine is reported and the rest go on.
function support.resolve(future, value, report)
  if future.done then return end
  future.done = true
  future.value = value
  local callbacks, waiting = future._callbacks, future._waiting
  future._callbacks, future._waiting = nil, nil
  for _, fn in ipairs(callbacks or {}) do
    local ok, err = xpcall(fn, debug.traceback, value, future)
    if not ok then report(err) end
  end
  for _, co in ipairs(waiting or {}) do
    local ok, err = coroutine.resume(co, value)
    if not ok then report(debug.traceback(co, err)) end
  end
end

-- A view of a definition table that refuses writes, nested tables included.
local function readonly(t, name)
  for k, v in next, t do
    if type(v) == "table" and getmetatable(v) == nil then t[k] = readonly(v, name) end
  end
  return setmetatable({}, {
    __index = t,
    __newindex = function() error("attempt to modify read-only definition '" .. name .. "'", 2) end,
    __len = function() return #t end,
    __pairs = function() return pairs(t) end,
  })
end
support.readonly = readonly
return support
)lua";

// Pushes support[name].
void PushSupport(lua_State* L, const char* name) {
    QorLuaStackCheck check(L, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, kSupportKey);
    lua_getfield(L, -1, name);
    lua_remove(L, -2);
}

// Handed to support.resolve as its report function. An error value that is neither a string nor a
// number, such as a table, has no text here, so a fixed word is reported instead.
int ReportFromLua(lua_State* L) {
    QorLuaStackCheck check(L);
    const char* message = lua_tostring(L, 1);
    ReportError(L, message ? message : "error");
    return 0;
}

// Level 1 skips the running C function, so the trace begins at the script code that made the
// request.
std::string Traceback(lua_State* L) {
    QorLuaStackCheck check(L);
    luaL_traceback(L, L, nullptr, 1);
    // Copied into a std::string before the pop, because Lua may collect its own string afterwards.
    std::string text = lua_tostring(L, -1);
    lua_pop(L, 1);
    return text;
}

// Creates a future, keeps it under a new number and pushes it; returns the number.
int NewFuture(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    PushSupport(L, "newFuture");
    lua_call(L, 0, 1);
    PushRegistryTable(L, kFuturesKey);
    // luaL_ref pops what it stores, so it gets a copy and the future itself stays on the stack as
    // the script's return value.
    lua_pushvalue(L, -2);
    // luaL_ref gives positive numbers for values other than nil, which leaves 0 free to mean "no
    // future" in the save and delete records.
    const int ref = luaL_ref(L, -2);
    lua_pop(L, 1);
    return ref;
}

// A missing or nil argument gives 0; a value with no integer form raises a Lua argument error.
int Priority(lua_State* L, int arg) {
    QorLuaStackCheck check(L);
    return static_cast<int>(luaL_optinteger(L, arg, 0));
}

// qlua.loadConf(name, loadByGuid, priority, type) -> future
int LuaLoadConf(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const char* name = luaL_checkstring(L, 1);
    // Lua truth rules apply: only nil and false count as false, so passing 0 selects loading by
    // guid.
    const int byGuid = lua_toboolean(L, 2);
    const int priority = Priority(L, 3);
    const lua_Integer type = luaL_optinteger(L, 4, QOR_CONF_LOAD_DEFAULT);
    // Types 0 to 2 pass; 3 raises an error that names argument 4.
    luaL_argcheck(L, type >= 0 && type <= 2, 4, "unknown definition load type");
    const std::string trace = Traceback(L);
    // Runs after every argument check, so a bad argument leaves neither a future nor a queued
    // record. It also precedes Add, because the record needs the number and a failure here must
    // not leave an unfilled entry in the queue.
    const int ref = NewFuture(L);
    auto& item = Ctx().confs.Add();
    // The record holds what Keep returns instead of name itself: Lua guarantees that pointer only
    // while the argument is on the stack, and the host reads the record after this call has
    // returned.
    item.record = {byGuid, item.Keep(name), ref, priority, static_cast<int32_t>(type), item.Keep(trace.c_str())};
    return 1;
}

// One body for qlua.loadMap and qlua.loadGui, both called as (name, priority). The queue is a
// pointer to a Context member fixed at compile time, so each instance is an ordinary
// lua_CFunction. Both record types must accept the same four values in the same order.
template <auto QueueMember>
int LuaLoadNamed(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const char* name = luaL_checkstring(L, 1);
    const int priority = Priority(L, 2);
    const std::string trace = Traceback(L);
    const int ref = NewFuture(L);
    auto& item = (Ctx().*QueueMember).Add();
    item.record = {item.Keep(name), ref, priority, item.Keep(trace.c_str())};
    return 1;
}

// qlua.loadUnityObject(guid, assetName, assetType, priority) -> future
int LuaLoadUnityObject(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const char* guid = luaL_checkstring(L, 1);
    const char* assetName = luaL_optstring(L, 2, "");
    const lua_Integer assetType = luaL_optinteger(L, 3, -1);
    // The default of -1 lies inside the accepted range, so leaving the type out passes, while -2
    // or 9 raises an error.
    luaL_argcheck(L, assetType >= -1 && assetType <= 8, 3, "unknown asset type");
    const int priority = Priority(L, 4);
    const std::string trace = Traceback(L);
    const int ref = NewFuture(L);
    auto& item = Ctx().objects.Add();
    item.record = {item.Keep(guid), item.Keep(assetName),    static_cast<int32_t>(assetType), ref,
                   priority,        item.Keep(trace.c_str())};
    return 1;
}

// qlua.webRequest(uri, verb, token, extraData) -> future of {response, code, error}
int LuaWebRequest(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const char* uri = luaL_checkstring(L, 1);
    const char* verb = luaL_optstring(L, 2, "GET");
    static const char* const kVerbs[] = {"GET", "POST", "PUT", "DELETE", nullptr};
    // Called only for its check; the returned index is dropped and the text in verb is what gets
    // queued. The comparison is exact, so "get" is refused.
    luaL_checkoption(L, 2, "GET", kVerbs);
    const char* token = luaL_optstring(L, 3, "");
    const char* extra = luaL_optstring(L, 4, "");
    const int ref = NewFuture(L);
    auto& item = Ctx().webs.Add();
    // The record's order differs from the script's arguments: token comes before verb. Unlike the
    // load records, it carries no priority and no trace.
    item.record = {item.Keep(uri), item.Keep(token), item.Keep(verb), item.Keep(extra), ref};
    return 1;
}

// Shared by load, save and delete. value is the default text for a load, the new text for a save
// and null for a delete.
void QueueLocalValue(lua_State* L, int type, const char* key, const char* value, int ref) {
    (void)L;
    auto& item = Ctx().localValues.Add();
    item.record = {type, item.Keep(key), item.Keep(value), ref};
}

// qlua.loadLocalValue(key, default) -> future of the stored text
int LuaLoadLocalValue(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const char* key = luaL_checkstring(L, 1);
    // The default only travels to the host inside the record; CompleteLocalValueLoad does not look
    // it up again.
    const char* def = luaL_optstring(L, 2, "");
    const int ref = NewFuture(L);
    QueueLocalValue(L, QOR_LOCAL_VALUE_LOAD, key, def, ref);
    return 1;
}

// qlua.saveLocalValue(key, value) and qlua.deleteLocalValue(key): no completion,
// so no future (futureRef 0).
int LuaSaveLocalValue(lua_State* L) {
    QorLuaStackCheck check(L);
    // Both arguments are checked before the call is made, so a missing value raises an error and
    // queues nothing. Numbers are accepted and turned into text.
    QueueLocalValue(L, QOR_LOCAL_VALUE_SAVE, luaL_checkstring(L, 1), luaL_checkstring(L, 2), 0);
    return 0;
}

int LuaDeleteLocalValue(lua_State* L) {
    QorLuaStackCheck check(L);
    QueueLocalValue(L, QOR_LOCAL_VALUE_DELETE_KEY, luaL_checkstring(L, 1), nullptr, 0);
    return 0;
}

// qlua.getAsset(bundleName, assetName): the engine-object value the host announced.
// No stack check: its one result sits above what the lookup left.
int LuaGetAsset(lua_State* L) {
    // These checks also convert a numeric argument to a string in place, so the lua_tostring calls
    // below get real strings.
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    lua_getglobal(L, kLibName);
    // The chain stops at the first missing level. If the host announced object 42 as "icon" in
    // bundle "ui", the steps reach assets, assets.ui and then 42; an unknown bundle stops at the
    // second step and gives nil.
    if (lua_getfield(L, -1, kAssetsField) != LUA_TTABLE || lua_getfield(L, -1, lua_tostring(L, 1)) != LUA_TTABLE ||
        lua_getfield(L, -1, lua_tostring(L, 2)) != LUA_TNUMBER) {
        lua_pushnil(L);
        return 1;
    }
    qor_lua_pushunityobject(L, static_cast<int32_t>(lua_tointeger(L, -1)), 0);
    return 1;
}

// qlua.loadProto(fileName): the protocol schema text the host serves, or nil.
int LuaLoadProto(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const char* name = luaL_checkstring(L, 1);
    // Having no proto callback and getting no text from it look the same to the script: both give
    // nil.
    const char* text = Ctx().proto ? Ctx().proto(name) : nullptr;
    if (text)
        lua_pushstring(L, text);  // copied now: the host frees it at its next release
    else
        lua_pushnil(L);
    return 1;
}

int RegisterRequests(lua_State* L) {
    QorLuaStackCheck check(L);
    // Mode "t" accepts source text only, and the "=" makes Lua show the chunk name as it is in
    // messages and traces.
    if (luaL_loadbufferx(L, kSupportSource, std::strlen(kSupportSource), "=qlua.support", "t") != LUA_OK)
        return lua_error(L);
    lua_call(L, 0, 1);
    // The chunk's return value, the support table, goes into the registry, where ordinary script
    // code does not see it and PushSupport can find it.
    lua_setfield(L, LUA_REGISTRYINDEX, kSupportKey);
    // The library's global table must already exist, since the functions and both tables below are
    // stored in it.
    lua_getglobal(L, kLibName);
    const luaL_Reg functions[] = {
        {"loadConf", LuaLoadConf},
        {"loadMap", LuaLoadNamed<&Context::maps>},
        {"loadUnityObject", LuaLoadUnityObject},
        {"loadGui", LuaLoadNamed<&Context::guis>},
        {"webRequest", LuaWebRequest},
        {"loadLocalValue", LuaLoadLocalValue},
        {"saveLocalValue", LuaSaveLocalValue},
        {"deleteLocalValue", LuaDeleteLocalValue},
        {"getAsset", LuaGetAsset},
        {"loadProto", LuaLoadProto},
        {nullptr, nullptr},
    };
    luaL_setfuncs(L, functions, 0);
    lua_newtable(L);
    lua_setfield(L, -2, kPreloadsField);
    lua_newtable(L);
    lua_setfield(L, -2, kAssetsField);
    lua_pop(L, 1);
    // The root of every map tree.
    PushRegistryTable(L, kMapsKey);
    // Root has a name and a children list but no parent or content. It lets the first CreateMap
    // call find a parent when the host passes "Root".
    lua_createtable(L, 0, 3);
    lua_pushliteral(L, "Root");
    lua_setfield(L, -2, "name");
    lua_newtable(L);
    lua_setfield(L, -2, "children");
    lua_setfield(L, -2, "Root");
    lua_pop(L, 1);
    return 0;
}

// ---- completions: each runs under protection with its arguments in a struct.

struct Completion {
    const char* name = nullptr;
    // The second string a completion needs: an asset name, a preload path, a parent map's name or
    // a web error text.
    const char* name2 = nullptr;
    const char* text = nullptr;
    const uint8_t* data = nullptr;
    // Length of data, or of text for a web response. A local value leaves it at 0 because its text
    // is read up to the terminating zero.
    size_t size = 0;
    int64_t number = 0;
    int32_t objectId = 0;
    // Number in the futures table, as given out by NewFuture.
    int futureRef = 0;
    // Number in the Lua registry itself, used for a GUI result; it is not interchangeable with
    // futureRef.
    int ref = 0;
};

// The pointer leads to the Completion that Run holds as its parameter, so it must not be kept
// beyond the protected call.
Completion* Args(lua_State* L) {
    QorLuaStackCheck check(L);
    return static_cast<Completion*>(TakeHostArgs(L));
}

// Resolves future number `ref` with the value on top (popped).
void Resolve(lua_State* L, int ref) {
    QorLuaStackCheck check(L, -1);
    PushRegistryTable(L, kFuturesKey);
    // An absolute index stays right while more values are pushed. With the value at 3, the futures
    // table is at 4 and the future at 5, so futures - 1 below still finds the value.
    const int futures = lua_gettop(L);
    // luaL_unref leaves no table in a freed slot, so completing a number again before it is reused
    // ends in this error.
    if (lua_rawgeti(L, futures, ref) != LUA_TTABLE) {
        lua_pop(L, 3);
        luaL_error(L, "no script future has the number %d", ref);
    }
    PushSupport(L, "resolve");
    lua_pushvalue(L, -2);           // future
    lua_pushvalue(L, futures - 1);  // value
    lua_pushcfunction(L, ReportFromLua);
    // Callbacks and waiting coroutines run inside this call, before the completion returns to the
    // host.
    lua_call(L, 3, 0);
    lua_pop(L, 1);
    // Freed after the callbacks, so a request made by one of them cannot get the number that is
    // still being resolved.
    luaL_unref(L, futures, ref);
    lua_pop(L, 2);
}

// Pushes the entry of a definition by name, creating it when asked.
bool PushConfEntry(lua_State* L, const char* name, bool create) {
    QorLuaStackCheck check(L, 1);
    PushRegistryTable(L, kConfsKey);
    if (lua_getfield(L, -1, name) == LUA_TTABLE) {
        lua_remove(L, -2);
        return true;
    }
    lua_pop(L, 1);
    if (!create) {
        // Drops the registry table as well: a false result leaves nothing pushed, and the caller
        // must not index an entry after it.
        lua_pop(L, 1);
        check.Restore();
        return false;
    }
    lua_createtable(L, 0, 2);
    // A new entry starts at 0, so the first GenerateConfRef makes it 1, while GenerateConfTable
    // alone leaves it at 0.
    lua_pushinteger(L, 0);
    lua_setfield(L, -2, "refs");
    // lua_setfield pops the value it stores; the copy goes into the table and the original remains
    // as the result.
    lua_pushvalue(L, -1);
    lua_setfield(L, -3, name);
    lua_remove(L, -2);
    return true;
}

int GenerateConfRef(lua_State* L) {
    QorLuaStackCheck check(L, 2);
    PushConfEntry(L, Args(L)->name, true);
    lua_getfield(L, -1, "refs");
    // Adds one to the count just read. The entry and the old count stay on the stack, which is why
    // the check expects two values.
    lua_pushinteger(L, lua_tointeger(L, -1) + 1);
    lua_setfield(L, -3, "refs");
    return 0;
}

// No stack check: what it leaves goes with the protected call that runs it.
int ReleaseConfRef(lua_State* L) {
    const char* name = Args(L)->name;
    if (!PushConfEntry(L, name, false)) return luaL_error(L, "no reference is held on definition '%s'", name);
    lua_getfield(L, -1, "refs");
    // With 2 references the count becomes 1 and the entry stays. With 1 it becomes 0 and the entry
    // is removed, table included.
    const lua_Integer refs = lua_tointeger(L, -1) - 1;
    if (refs > 0) {
        lua_pushinteger(L, refs);
        lua_setfield(L, -3, "refs");
        return 0;
    }
    // The last reference: the library forgets the table; scripts keep what they hold.
    PushRegistryTable(L, kConfsKey);
    // Assigning nil deletes the key, so a later GenerateConfRef for this name starts again with an
    // empty entry.
    lua_pushnil(L);
    lua_setfield(L, -2, name);
    return 0;
}

int GenerateConfTable(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const Completion& a = *Args(L);
    // Decoding comes before the entry is looked up, so an error raised in it leaves an existing
    // entry as it was.
    DecodeContent(L, ContentKind::Definition, a.data, a.size, a.name);
    // Only tables can be wrapped; any other decoded value is stored directly. The view forwards
    // reads to the decoded table, whose nested plain tables are replaced by views of their own.
    if (Ctx().readonlyCheck && lua_type(L, -1) == LUA_TTABLE) {
        PushSupport(L, "readonly");
        // Moves the function below the decoded value, the order lua_call expects: function, table,
        // name.
        lua_insert(L, -2);
        lua_pushstring(L, a.name);
        lua_call(L, 2, 1);
    }
    // An entry that already exists keeps its reference count and only has its table replaced.
    PushConfEntry(L, a.name, true);
    lua_insert(L, -2);
    lua_setfield(L, -2, "table");
    return 0;
}

// Tells two failures apart: no entry at all, and an entry that was referenced but has no table
// yet. luaL_error does not return, so the code after each check can rely on the value being there.
void PushConfTable(lua_State* L, const char* name) {
    QorLuaStackCheck check(L, 1);
    if (!PushConfEntry(L, name, false)) luaL_error(L, "definition '%s' has no reference", name);
    if (lua_getfield(L, -1, "table") == LUA_TNIL) luaL_error(L, "definition '%s' has no table", name);
    lua_remove(L, -2);
}

// After qor_generate_conf_table for "hero", completing "hero" with future 7 gives that table to
// future 7. The reference count is not changed. If the table is missing, the error comes before
// Resolve and the future stays pending.
int CompleteConfLoad(lua_State* L) {
    const Completion& a = *Args(L);
    PushConfTable(L, a.name);
    Resolve(L, a.futureRef);
    return 0;
}

int CompleteConfPreload(lua_State* L) {
    QorLuaStackCheck check(L, 2);
    const Completion& a = *Args(L);
    lua_getglobal(L, kLibName);
    lua_getfield(L, -1, kPreloadsField);
    // name, the guid, finds the definition, while name2, the path, is the key scripts use in
    // preloads.
    PushConfTable(L, a.name);
    lua_setfield(L, -2, a.name2);
    return 0;
}

void PutUnityObjectInfo(lua_State* L, const Completion& a) {
    QorLuaStackCheck check(L, 3);
    lua_getglobal(L, kLibName);
    lua_getfield(L, -1, kAssetsField);
    // The bundle's table is created on its first asset. Announcing the same asset again overwrites
    // its id.
    if (lua_getfield(L, -1, a.name) != LUA_TTABLE) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfield(L, -3, a.name);
    }
    lua_pushinteger(L, a.objectId);
    lua_setfield(L, -2, a.name2);
}

// Records the id without resolving a future; qlua.getAsset finds it from then on.
int GenerateUnityObjectInfo(lua_State* L) {
    QorLuaStackCheck check(L, 3);
    PutUnityObjectInfo(L, *Args(L));
    return 0;
}

int CreateMap(lua_State* L) {
    QorLuaStackCheck check(L, 4);
    const Completion& a = *Args(L);
    PushRegistryTable(L, kMapsKey);
    const int maps = lua_gettop(L);
    // Parents must be created before their children, since the parent is looked up by name among
    // the maps already registered.
    if (lua_getfield(L, maps, a.name2) != LUA_TTABLE)
        return luaL_error(L, "map '%s': no parent map '%s'", a.name, a.name2);
    const int parent = lua_gettop(L);
    // Nothing has been linked yet, so an error while decoding leaves the tree unchanged.
    DecodeContent(L, ContentKind::Map, a.data, a.size, a.name);
    const int content = lua_gettop(L);
    lua_createtable(L, 0, 4);
    const int map = lua_gettop(L);
    lua_pushstring(L, a.name);
    lua_setfield(L, map, "name");
    lua_pushvalue(L, parent);
    lua_setfield(L, map, "parent");
    lua_pushvalue(L, content);
    lua_setfield(L, map, "content");
    lua_newtable(L);
    lua_setfield(L, map, "children");
    lua_getfield(L, parent, "children");
    lua_pushvalue(L, map);
    // Appends after the last child: with two children present, the new map goes into slot 3.
    lua_rawseti(L, -2, static_cast<lua_Integer>(lua_rawlen(L, -2) + 1));
    lua_pop(L, 1);
    lua_pushvalue(L, map);
    // Registering the name lets later maps use this one as their parent and lets CompleteMapLoad
    // find it.
    lua_setfield(L, maps, a.name);
    return 0;
}

int CompleteMapLoad(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const Completion& a = *Args(L);
    PushRegistryTable(L, kMapsKey);
    // The future's value is the table CreateMap built, so the map must have been created first;
    // otherwise the future stays pending.
    if (lua_getfield(L, -1, a.name) != LUA_TTABLE) return luaL_error(L, "map '%s' is not registered", a.name);
    Resolve(L, a.futureRef);
    return 0;
}

int CompleteUnityObjectLoad(lua_State* L) {
    QorLuaStackCheck check(L, 3);
    const Completion& a = *Args(L);
    // Stored before Resolve, so callbacks that run there can already get the object through
    // qlua.getAsset.
    PutUnityObjectInfo(L, a);
    qor_lua_pushunityobject(L, a.objectId, 0);
    Resolve(L, a.futureRef);
    return 0;
}

int CompleteGuiLoad(lua_State* L) {
    QorLuaStackCheck check(L);
    const Completion& a = *Args(L);
    // The GUI value was put in the registry by the host side; it is read here and its reference is
    // left in place.
    lua_rawgeti(L, LUA_REGISTRYINDEX, a.ref);
    Resolve(L, a.futureRef);
    return 0;
}

int CompleteWebLoad(lua_State* L) {
    QorLuaStackCheck check(L);
    const Completion& a = *Args(L);
    lua_createtable(L, 0, 3);
    // The explicit length keeps zero bytes inside a binary response. A null response becomes an
    // empty string, so scripts always find a string in this field.
    lua_pushlstring(L, a.text ? a.text : "", a.text ? a.size : 0);
    lua_setfield(L, -2, "response");
    lua_pushinteger(L, a.number);
    lua_setfield(L, -2, "code");
    lua_pushstring(L, a.name2 ? a.name2 : "");
    lua_setfield(L, -2, "error");
    Resolve(L, a.futureRef);
    return 0;
}

int CompleteLocalValueLoad(lua_State* L) {
    QorLuaStackCheck check(L);
    const Completion& a = *Args(L);
    // A null value reaches the script as an empty string, not as nil.
    lua_pushstring(L, a.text ? a.text : "");
    Resolve(L, a.futureRef);
    return 0;
}

// Runs one completion under protection; a missing name is an error of its own.
void Run(lua_State* L, lua_CFunction fn, Completion a, const char* what, bool needsName = true,
         bool needsName2 = false) {
    QorLuaStackCheck check(L);
    // Without a state there is nowhere to report an error, so the call does nothing.
    if (!L) return;
    if ((needsName && !a.name) || (needsName2 && !a.name2)) {
        ReportError(L, std::string(what) + ": a name is missing");
        return;
    }
    // lua_checkstack returns false where other calls would raise an error, which matters because
    // no protected call is active yet.
    if (!lua_checkstack(L, 2)) {
        ReportError(L, std::string(what) + ": Lua stack overflow");
        return;
    }
    // a is Run's own copy, so its address stays valid until the protected call has ended.
    ProtectedRunWith(L, fn, &a, 0, what);
}

}  // namespace

// Calls RegisterRequests as a plain function and not through Lua, so an error raised in it goes to
// whatever protected call the caller is running under.
void RegisterRequestFunctions(lua_State* L) { RegisterRequests(L); }

}  // namespace qlua::detail

using namespace qlua::detail;

extern "C" {

void qor_generate_unity_object_info(lua_State* L, const char* bundleName, const char* assetName, int32_t objectId) {
    Completion a;
    a.name = bundleName;
    a.name2 = assetName;
    a.objectId = objectId;
    Run(L, GenerateUnityObjectInfo, a, "qor_generate_unity_object_info", true, true);
}

void qor_generate_conf_ref(lua_State* L, const char* name) {
    Completion a;
    a.name = name;
    Run(L, GenerateConfRef, a, "qor_generate_conf_ref");
}

void qor_generate_conf_table(lua_State* L, const char* name, const uint8_t* data, int size) {
    Completion a;
    a.name = name;
    a.data = data;
    // Tested before the cast, because -1 as size_t would become an enormous length.
    if (size < 0) {
        if (L) ReportError(L, "qor_generate_conf_table: negative size");
        return;
    }
    a.size = static_cast<size_t>(size);
    Run(L, GenerateConfTable, a, "qor_generate_conf_table");
}

void qor_release_conf_ref(lua_State* L, const char* name) {
    Completion a;
    a.name = name;
    Run(L, ReleaseConfRef, a, "qor_release_conf_ref");
}

void qor_complete_conf_load(lua_State* L, const char* name, int futureRef, int) {
    Completion a;
    a.name = name;
    a.futureRef = futureRef;
    Run(L, CompleteConfLoad, a, "qor_complete_conf_load");
}

void qor_complete_conf_preload(lua_State* L, const char* guid, const char* path) {
    Completion a;
    a.name = guid;
    a.name2 = path;
    Run(L, CompleteConfPreload, a, "qor_complete_conf_preload", true, true);
}

void qor_create_map(lua_State* L, const char* name, const uint8_t* data, int size, const char* parentName) {
    Completion a;
    a.name = name;
    // The parent's name is required even at the top level, where the host passes "Root".
    a.name2 = parentName;
    a.data = data;
    if (size < 0) {
        if (L) ReportError(L, "qor_create_map: negative size");
        return;
    }
    a.size = static_cast<size_t>(size);
    Run(L, CreateMap, a, "qor_create_map", true, true);
}

void qor_complete_map_load(lua_State* L, const char* name, int futureRef) {
    Completion a;
    a.name = name;
    a.futureRef = futureRef;
    Run(L, CompleteMapLoad, a, "qor_complete_map_load");
}

void qor_complete_unity_object_load(lua_State* L, const char* bundleName, const char* assetName, int32_t objectId,
                                    int futureRef) {
    Completion a;
    // Null names become empty strings, so the request gets past Run's name check and its future
    // can still be resolved.
    a.name = bundleName ? bundleName : "";
    a.name2 = assetName ? assetName : "";
    a.objectId = objectId;
    a.futureRef = futureRef;
    Run(L, CompleteUnityObjectLoad, a, "qor_complete_unity_object_load");
}

void qor_complete_gui_load(lua_State* L, int resultRef, int futureRef) {
    Completion a;
    a.ref = resultRef;
    a.futureRef = futureRef;
    Run(L, CompleteGuiLoad, a, "qor_complete_gui_load", false);
}

void qor_complete_web_load(lua_State* L, const char* response, int responseSize, int64_t code, const char* error,
                           int futureRef) {
    Completion a;
    // A null response is accepted only with size 0; null with a size of 5 is reported and the
    // future stays pending.
    if (responseSize < 0 || (!response && responseSize > 0)) {
        if (L) ReportError(L, "qor_complete_web_load: bad response size");
        return;
    }
    a.text = response;
    a.size = static_cast<size_t>(responseSize);
    a.number = code;
    a.name2 = error;
    a.futureRef = futureRef;
    Run(L, CompleteWebLoad, a, "qor_complete_web_load", false);
}

void qor_complete_local_value_load(lua_State* L, const char* value, int futureRef) {
    Completion a;
    a.text = value;
    a.futureRef = futureRef;
    Run(L, CompleteLocalValueLoad, a, "qor_complete_local_value_load", false);
}

void qor_register_script_comps(lua_State* L, const uint8_t* data, int size) {
    QorLuaStackCheck check(L);
    if (!L) return;
    if (size < 0 || (!data && size > 0)) {
        ReportError(L, "qor_register_script_comps: bad content");
        return;
    }
    // Takes its own argument struct, which Run cannot carry, so Run's checks for a null state and
    // for stack space are repeated here.
    ScriptCompsArgs a{data, static_cast<size_t>(size)};
    if (!lua_checkstack(L, 2)) {
        ReportError(L, "qor_register_script_comps: Lua stack overflow");
        return;
    }
    ProtectedRunWith(L, RegisterScriptComps, &a, 0, "qor_register_script_comps");
    // Runs after the protected call whatever its outcome, since no result is examined; the early
    // returns above skip it.
    ResetSchema();
}

}  // extern "C"
