#pragma once
// Shared state of the qlua library. One Lua state runs at a time (one per game
// run); the callbacks and the request queues are library-wide.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/qlua/lua_api.h"
#include "platform/qlua/lua_stack_check.h"
#include "platform/qlua/qlua.h"

namespace qlua::detail {

using qor::QorLuaStackCheck;

// Registry keys of the library's own tables.
inline constexpr const char* kFuturesKey = "qlua.futures";
inline constexpr const char* kConfsKey = "qlua.confs";
inline constexpr const char* kMapsKey = "qlua.maps";
inline constexpr const char* kObjectsKey = "qlua.objects";
inline constexpr const char* kCompsKey = "qlua.comps";
inline constexpr const char* kLibName = "qlua";

// The xorshift-128 generator of the scripts; the same steps as the host's FRandom.
struct Random {
    uint32_t seed = 0, x = 0, y = 0, z = 0, w = 0;
    void Init(uint32_t s) {
        seed = s;
        x = s;
        y = 362436069u;
        z = 521288629u;
        w = 88675123u;
    }
    uint32_t NextUInt32() {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
    // 0..2147483647; one retry when the first draw is the maximum.
    int32_t Next() {
        uint32_t r = NextUInt32() & 0x7FFFFFFFu;
        if (r == 0x7FFFFFFFu) r = NextUInt32() & 0x7FFFFFFFu;
        return static_cast<int32_t>(r);
    }
};

// A queued request: the record handed out plus the strings it points into.
template <class Record>
struct QueuedItem {
    Record record{};
    std::vector<std::unique_ptr<std::string>> strings;
    const char* Keep(const char* s) {
        if (!s) return nullptr;
        strings.push_back(std::make_unique<std::string>(s));
        return strings.back()->c_str();
    }
};

template <class Record>
struct Queue {
    std::vector<std::unique_ptr<QueuedItem<Record>>> items;
    int Count() const { return static_cast<int>(items.size()); }
    const Record* Get(int index) const {
        if (index < 0 || index >= Count()) return nullptr;
        return &items[static_cast<size_t>(index)]->record;
    }
    QueuedItem<Record>& Add() {
        items.push_back(std::make_unique<QueuedItem<Record>>());
        return *items.back();
    }
    void Clear() { items.clear(); }
};

enum class FieldKind {
    Bool,
    Int,
    Fix,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    String,
    UnityObject,
    List,
    Dictionary,
    Table
};

struct FieldDesc {
    std::string name;
    FieldKind kind = FieldKind::Bool;
    int64_t i = 0;
    int64_t raw[4] = {0, 0, 0, 0};
    std::string s;
    // The fields of a nested table (script components only).
    std::vector<FieldDesc> nested;
};

struct Context {
    qor_log_callback log = nullptr;
    qor_log_callback error = nullptr;
    qor_lua_loader_callback loader = nullptr;
    qor_proto_loader_callback proto = nullptr;
    qor_crash_callback crash = nullptr;
    bool readonlyCheck = false;
    Random random;

    qor_hook_callback hookCall = nullptr;
    qor_hook_callback hookReturn = nullptr;

    bool describing = false;
    std::vector<FieldDesc> fields;

    const qor_content_decoder* decoder = nullptr;

    // The arguments of the host call now running under protection (ProtectedRunWith).
    void* hostArgs = nullptr;

    Queue<qor_conf_load_item> confs;
    Queue<qor_map_load_item> maps;
    Queue<qor_unity_object_load_item> objects;
    Queue<qor_gui_load_item> guis;
    Queue<qor_web_load_item> webs;
    Queue<qor_local_value_load_item> localValues;
    std::vector<int32_t> unusedObjects;
};

Context& Ctx();

// Script log lines and library errors reach the host through its callbacks.
void Log(lua_State* L, const std::string& message);
void ReportError(lua_State* L, const std::string& message);

// Numbers are raw fixed-point values in Lua too: they cross unchanged.
inline void PushNumber(lua_State* L, int64_t raw) {
    QorLuaStackCheck check(L, 1);
    lua_pushnumber(L, qor::LuaNumber::FromRaw(raw));
}

// Pushes the library table held in the registry under `key`, creating it when absent.
void PushRegistryTable(lua_State* L, const char* key, const char* weakMode = nullptr);

// Runs fn(L) under protection with its arguments already pushed; on failure reports
// the message through the error callback and returns false. The stack is left with
// nresults values (nils after a failure).
bool ProtectedRun(lua_State* L, lua_CFunction fn, int nargs, int nresults, const char* what);
// ProtectedRun of fn with one argument: args as a light userdata. fn reads it back
// with TakeHostArgs, which raises unless it is that pointer, and once only: a
// script that reaches fn cannot hand it an address of its choosing.
bool ProtectedRunWith(lua_State* L, lua_CFunction fn, void* args, int nresults, const char* what);
void* TakeHostArgs(lua_State* L);

// An index that names a value on the stack (or the registry).
inline bool ValidIndex(lua_State* L, int index) {
    QorLuaStackCheck check(L);
    if (index == LUA_REGISTRYINDEX) return true;
    const int top = lua_gettop(L);
    return index > 0 ? index <= top : (index < 0 && -index <= top);
}

// t[key] = the value on top (popped); t at index. Metamethod errors are reported.
void SafeSetField(lua_State* L, int index, const char* key);
// The QOR_VALUE_* kind of the value at a valid index.
int NativeValueKind(lua_State* L, int index);
// Pushes a vector-like native value of that kind from raw fields.
void PushVector(lua_State* L, int kind, const int64_t* raw);

// True while L belongs to the state between qor_register_lua_types and qor_destroy.
bool IsLiveState(lua_State* L);

// pairs and next in a fixed key order (qlua_key_order.cpp).
void RegisterKeyOrder(lua_State* L);
// Native value userdata (qlua_values.cpp).
void RegisterValueTypes(lua_State* L);
// Component schema functions of the library table (qlua_schema.cpp).
void RegisterSchemaFunctions(lua_State* L);
void ResetSchema();
// Request functions of the library table (qlua_requests.cpp).
void RegisterRequestFunctions(lua_State* L);
void ResetRequests();
// Packed content through the installed decoder (qlua_content.cpp): pushes the
// decoded value or raises a Lua error naming the content. Run under protection.
enum class ContentKind { Definition, Map, ScriptComps };
void DecodeContent(lua_State* L, ContentKind kind, const uint8_t* data, size_t size, const char* name);

// qor_register_script_comps under protection: a lightuserdata ScriptCompsArgs.
struct ScriptCompsArgs {
    const uint8_t* data;
    size_t size;
};
int RegisterScriptComps(lua_State* L);

}  // namespace qlua::detail
