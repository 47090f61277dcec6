// Native values (vectors, quaternion, colour, box) and engine-object values.
// Vectors hold raw fixed-point fields so that mirrored fields round-trip bit for
// bit; scripts see them as immutable values.
#include <cstring>
#include <string>

#include "platform/qlua/detail/qlua_internal.h"

namespace qlua::detail {
namespace {

struct Kind {
    const char* metaName;
    const char* typeName;
    int count;
    const char* fields[4];
};

constexpr Kind kVector2{"qlua.Vector2", "Vector2", 2, {"x", "y", nullptr, nullptr}};
constexpr Kind kVector3{"qlua.Vector3", "Vector3", 3, {"x", "y", "z", nullptr}};
constexpr Kind kQuaternion{"qlua.Quaternion", "Quaternion", 4, {"x", "y", "z", "w"}};
constexpr Kind kColor{"qlua.Color", "Color", 4, {"r", "g", "b", "a"}};
constexpr const char* kBoxMeta = "qlua.BoundingBox";
// The registry name the memory dumper and other tools recognise engine objects by.
constexpr const char* kObjectMeta = "UnityObjectMeta";

struct Box {
    int64_t raw[6];
};

struct ObjectValue {
    int32_t objectId;
    int32_t parentId;
};

// A userdata carrying one of our metatables is read only when it is as large as
// that kind: the debug library can put the metatable on a smaller userdata.
void* TestUdata(lua_State* L, int index, const char* meta, size_t size) {
    QorLuaStackCheck check(L);
    void* p = luaL_testudata(L, index, meta);
    return p && lua_rawlen(L, index) >= size ? p : nullptr;
}

void* CheckUdata(lua_State* L, int index, const char* meta, size_t size) {
    QorLuaStackCheck check(L);
    void* p = TestUdata(L, index, meta, size);
    if (!p) luaL_typeerror(L, index, meta);
    return p;
}

size_t KindSize(const Kind& kind) { return sizeof(int64_t) * static_cast<size_t>(kind.count); }

// The registry holds, under this address, a table from each native value
// metatable to its QOR_VALUE_* kind: a value's kind is then one lookup.
const char kKindsKey = 0;

const Kind* KindOf(lua_State* L, int index) {
    for (const Kind* k : {&kVector2, &kVector3, &kQuaternion, &kColor})
        if (TestUdata(L, index, k->metaName, KindSize(*k))) return k;
    return nullptr;
}

// luaL_setmetatable for the value on top, with the registry entry checked first:
// scripts reach the registry (debug.getregistry), and a metatable that is no
// table would break the runtime. Such a value is reported and left without one,
// so it reads as no native value.
void SetMeta(lua_State* L, const char* name) {
    QorLuaStackCheck check(L);
    if (luaL_getmetatable(L, name) == LUA_TTABLE) {
        lua_setmetatable(L, -2);
        return;
    }
    lua_pop(L, 1);
    ReportError(L, std::string("the registry's metatable '") + name + "' is no table; the value has none");
}

void PushRaw(lua_State* L, const Kind& kind, const int64_t* raw) {
    QorLuaStackCheck check(L, 1);
    auto* p = static_cast<int64_t*>(lua_newuserdatauv(L, sizeof(int64_t) * static_cast<size_t>(kind.count), 0));
    std::memcpy(p, raw, sizeof(int64_t) * static_cast<size_t>(kind.count));
    SetMeta(L, kind.metaName);
}

bool ReadRaw(lua_State* L, int index, const Kind& kind, int64_t* out) {
    const void* p = TestUdata(L, index, kind.metaName, KindSize(kind));
    if (!p) {
        std::memset(out, 0, sizeof(int64_t) * static_cast<size_t>(kind.count));
        return false;
    }
    std::memcpy(out, p, sizeof(int64_t) * static_cast<size_t>(kind.count));
    return true;
}

int ValueIndex(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const Kind* kind = KindOf(L, 1);
    const auto* raw = static_cast<const int64_t*>(lua_touserdata(L, 1));
    const char* key = lua_tostring(L, 2);
    if (kind && key && lua_type(L, 2) == LUA_TSTRING)
        for (int i = 0; i < kind->count; ++i)
            if (std::strcmp(key, kind->fields[i]) == 0) {
                PushNumber(L, raw[i]);
                return 1;
            }
    lua_pushnil(L);
    return 1;
}

int ValueNewIndex(lua_State* L) {
    QorLuaStackCheck check(L);
    const Kind* kind = KindOf(L, 1);
    return luaL_error(L, "%s values are immutable", kind ? kind->typeName : "native");
}

int ValueEq(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const Kind* a = KindOf(L, 1);
    const Kind* b = KindOf(L, 2);
    lua_pushboolean(L, a && a == b &&
                           std::memcmp(lua_touserdata(L, 1), lua_touserdata(L, 2),
                                       sizeof(int64_t) * static_cast<size_t>(a->count)) == 0);
    return 1;
}

int ValueToString(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const Kind* kind = KindOf(L, 1);
    if (!kind) return luaL_error(L, "not a native value");
    const auto* raw = static_cast<const int64_t*>(lua_touserdata(L, 1));
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    luaL_addstring(&b, kind->typeName);
    luaL_addchar(&b, '(');
    for (int i = 0; i < kind->count; ++i) {
        if (i) luaL_addstring(&b, ", ");
        lua_pushfstring(L, "%f", qor::LuaNumber::FromRaw(raw[i]));
        luaL_addvalue(&b);
    }
    luaL_addchar(&b, ')');
    luaL_pushresult(&b);
    return 1;
}

// Script constructors: qlua.vector3(x, y, z) and the like; missing fields are 0.
template <const Kind& K>
int Construct(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    int64_t raw[4] = {0, 0, 0, 0};
    for (int i = 0; i < K.count; ++i) raw[i] = luaL_optnumber(L, i + 1, 0).raw;
    PushRaw(L, K, raw);
    return 1;
}

int BoxIndex(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const auto* box = static_cast<const Box*>(CheckUdata(L, 1, kBoxMeta, sizeof(Box)));
    const char* key = lua_tostring(L, 2);
    if (key && lua_type(L, 2) == LUA_TSTRING) {
        if (std::strcmp(key, "center") == 0) {
            PushRaw(L, kVector3, box->raw);
            return 1;
        }
        if (std::strcmp(key, "extents") == 0) {
            PushRaw(L, kVector3, box->raw + 3);
            return 1;
        }
    }
    lua_pushnil(L);
    return 1;
}

int BoxNewIndex(lua_State* L) {
    QorLuaStackCheck check(L);
    return luaL_error(L, "BoundingBox values are immutable");
}

lua_Integer ObjectKey(int32_t objectId, int32_t parentId) {
    return static_cast<lua_Integer>((static_cast<uint64_t>(static_cast<uint32_t>(objectId)) << 32) |
                                    static_cast<uint32_t>(parentId));
}

void RemovePendingUnused(int32_t objectId) {
    auto& list = Ctx().unusedObjects;
    for (auto it = list.begin(); it != list.end();) it = *it == objectId ? list.erase(it) : it + 1;
}

int ObjectGc(lua_State* L) {
    QorLuaStackCheck check(L);
    const auto* v = static_cast<const ObjectValue*>(CheckUdata(L, 1, kObjectMeta, sizeof(ObjectValue)));
    // Only top-level objects are unloaded; a sub-object keeps its container alive.
    if (v->parentId != 0 || !IsLiveState(L)) return 0;
    // A newer value for the same pair may already stand in the cache.
    PushRegistryTable(L, kObjectsKey, "v");
    const bool replaced = lua_rawgeti(L, -1, ObjectKey(v->objectId, v->parentId)) != LUA_TNIL;
    lua_pop(L, 2);
    if (!replaced) Ctx().unusedObjects.push_back(v->objectId);
    return 0;
}

int ObjectIndex(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const auto* v = static_cast<const ObjectValue*>(CheckUdata(L, 1, kObjectMeta, sizeof(ObjectValue)));
    const char* key = lua_tostring(L, 2);
    if (key && lua_type(L, 2) == LUA_TSTRING) {
        if (std::strcmp(key, "id") == 0) {
            lua_pushinteger(L, v->objectId);
            return 1;
        }
        if (std::strcmp(key, "parentId") == 0) {
            lua_pushinteger(L, v->parentId);
            return 1;
        }
    }
    lua_pushnil(L);
    return 1;
}

int ObjectNewIndex(lua_State* L) {
    QorLuaStackCheck check(L);
    return luaL_error(L, "engine object values are immutable");
}

int ObjectToString(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const auto* v = static_cast<const ObjectValue*>(CheckUdata(L, 1, kObjectMeta, sizeof(ObjectValue)));
    lua_pushfstring(L, "UnityObject(%d, %d)", static_cast<int>(v->objectId), static_cast<int>(v->parentId));
    return 1;
}

void NewMeta(lua_State* L, const char* name, lua_CFunction index, lua_CFunction newindex, lua_CFunction tostr) {
    QorLuaStackCheck check(L, 1);
    luaL_newmetatable(L, name);
    lua_pushcfunction(L, index);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, newindex);
    lua_setfield(L, -2, "__newindex");
    if (tostr) {
        lua_pushcfunction(L, tostr);
        lua_setfield(L, -2, "__tostring");
    }
    lua_pushstring(L, name);
    lua_setfield(L, -2, "__name");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
}

// Pushes the value for the pair (nil for id 0); the same pair gives the same value.
void PushObject(lua_State* L, int32_t objectId, int32_t parentId) {
    QorLuaStackCheck check(L, 1);
    if (objectId == 0) {
        lua_pushnil(L);
        return;
    }
    PushRegistryTable(L, kObjectsKey, "v");
    const lua_Integer key = ObjectKey(objectId, parentId);
    if (lua_rawgeti(L, -1, key) != LUA_TNIL) {
        lua_remove(L, -2);
        return;
    }
    lua_pop(L, 1);
    auto* v = static_cast<ObjectValue*>(lua_newuserdatauv(L, sizeof(ObjectValue), 1));
    v->objectId = objectId;
    v->parentId = parentId;
    SetMeta(L, kObjectMeta);
    if (parentId != 0) {
        PushObject(L, parentId, 0);
        lua_setiuservalue(L, -2, 1);
    }
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, key);
    lua_remove(L, -2);
    if (parentId == 0) RemovePendingUnused(objectId);
}

struct PushArgs {
    int32_t objectId, parentId;
};

int PushObjectProtected(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    const auto* a = static_cast<const PushArgs*>(TakeHostArgs(L));
    PushObject(L, a->objectId, a->parentId);
    return 1;
}

// t[key] = value on top (popped), without letting a metamethod error escape.
int SetFieldProtected(lua_State* L) {
    QorLuaStackCheck check(L, -2);
    lua_settable(L, 1);
    return 0;
}

void SetFieldAt(lua_State* L, int index, const char* key) {
    QorLuaStackCheck check(L, -1);
    const int t = lua_absindex(L, index - 0);
    if (!key || lua_type(L, t) != LUA_TTABLE) {
        ReportError(L, std::string("cannot set field '") + (key ? key : "(null)") + "': not a table");
        lua_pop(L, 1);
        return;
    }
    if (!lua_getmetatable(L, t)) {
        lua_setfield(L, t, key);
        return;
    }
    lua_pop(L, 1);
    const int value = lua_gettop(L);
    lua_pushvalue(L, t);
    lua_pushstring(L, key);
    lua_pushvalue(L, value);
    ProtectedRun(L, SetFieldProtected, 3, 0, "set field");
    lua_pop(L, 1);
}

template <const Kind& K, class T>
void PushTyped(lua_State* L, const T& value) {
    QorLuaStackCheck check(L, 1);
    if (!L) return;
    if (!lua_checkstack(L, 2)) {
        ReportError(L, std::string("push ") + K.typeName + ": Lua stack overflow");
        check.Restore();
        return;
    }
    int64_t raw[4];
    std::memcpy(raw, &value, sizeof(T));
    PushRaw(L, K, raw);
}

template <const Kind& K, class T>
T ReadTyped(lua_State* L, int index) {
    T out{};
    if (!L) return out;
    int64_t raw[4] = {0, 0, 0, 0};
    if (ValidIndex(L, index)) ReadRaw(L, index, K, raw);
    std::memcpy(&out, raw, sizeof(T));
    return out;
}

template <const Kind& K, class T>
void SetTyped(lua_State* L, int index, const char* key, const T& value) {
    QorLuaStackCheck check(L);
    if (!L || !ValidIndex(L, index)) return;
    if (!lua_checkstack(L, 5)) {
        ReportError(L, std::string("set ") + K.typeName + " field: Lua stack overflow");
        return;
    }
    const int t = lua_absindex(L, index);
    PushTyped<K>(L, value);
    SetFieldAt(L, t, key);
}

static_assert(sizeof(qor_fvector2) == 16 && sizeof(qor_fvector3) == 24 && sizeof(qor_fquaternion) == 32 &&
              sizeof(qor_fcolor) == 32 && sizeof(qor_fbounding_box) == 48);

}  // namespace

void SafeSetField(lua_State* L, int index, const char* key) { SetFieldAt(L, index, key); }

void RegisterValueTypes(lua_State* L) {
    QorLuaStackCheck check(L);
    lua_newtable(L);
    const int kinds = lua_gettop(L);
    // kinds[metatable] = kind, for the metatable on top.
    auto addKind = [&](int kind) {
        lua_pushvalue(L, -1);
        lua_pushinteger(L, kind);
        lua_rawset(L, kinds);
    };
    int kind = QOR_VALUE_VECTOR2;
    for (const Kind* k : {&kVector2, &kVector3, &kQuaternion, &kColor}) {
        NewMeta(L, k->metaName, ValueIndex, ValueNewIndex, ValueToString);
        lua_pushcfunction(L, ValueEq);
        lua_setfield(L, -2, "__eq");
        addKind(kind++);
        lua_pop(L, 1);
    }
    NewMeta(L, kBoxMeta, BoxIndex, BoxNewIndex, nullptr);
    addKind(QOR_VALUE_BOUNDING_BOX);
    lua_pop(L, 1);
    NewMeta(L, kObjectMeta, ObjectIndex, ObjectNewIndex, ObjectToString);
    lua_pushcfunction(L, ObjectGc);
    lua_setfield(L, -2, "__gc");
    addKind(QOR_VALUE_UNITY_OBJECT);
    lua_pop(L, 1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kKindsKey);

    lua_getglobal(L, kLibName);
    lua_pushcfunction(L, Construct<kVector2>);
    lua_setfield(L, -2, "vector2");
    lua_pushcfunction(L, Construct<kVector3>);
    lua_setfield(L, -2, "vector3");
    lua_pushcfunction(L, Construct<kQuaternion>);
    lua_setfield(L, -2, "quaternion");
    lua_pushcfunction(L, Construct<kColor>);
    lua_setfield(L, -2, "color");
    lua_pop(L, 1);
}

size_t KindSize(int kind) {
    switch (kind) {
        case QOR_VALUE_VECTOR2: return KindSize(kVector2);
        case QOR_VALUE_VECTOR3: return KindSize(kVector3);
        case QOR_VALUE_QUATERNION: return KindSize(kQuaternion);
        case QOR_VALUE_COLOR: return KindSize(kColor);
        case QOR_VALUE_BOUNDING_BOX: return sizeof(Box);
        default: return sizeof(ObjectValue);
    }
}

// What TestUdata finds for each kind: the metatable, then the size.
int NativeValueKind(lua_State* L, int index) {
    QorLuaStackCheck check(L);
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_checkstack(L, 3) || !lua_getmetatable(L, index))
        return QOR_VALUE_NONE;
    int kind = QOR_VALUE_NONE;
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kKindsKey) == LUA_TTABLE) {
        lua_pushvalue(L, -2);
        lua_rawget(L, -2);
        kind = static_cast<int>(lua_tointegerx(L, -1, nullptr));
        lua_pop(L, 1);
    }
    lua_pop(L, 2);
    return kind != QOR_VALUE_NONE && lua_rawlen(L, index) >= KindSize(kind) ? kind : QOR_VALUE_NONE;
}

void PushVector(lua_State* L, int kind, const int64_t* raw) {
    QorLuaStackCheck check(L, 1);
    switch (kind) {
        case QOR_VALUE_VECTOR2: PushRaw(L, kVector2, raw); break;
        case QOR_VALUE_VECTOR3: PushRaw(L, kVector3, raw); break;
        case QOR_VALUE_QUATERNION: PushRaw(L, kQuaternion, raw); break;
        case QOR_VALUE_COLOR: PushRaw(L, kColor, raw); break;
        default: lua_pushnil(L); break;
    }
}

}  // namespace qlua::detail

using namespace qlua::detail;

extern "C" {

void qor_lua_pushvector2(lua_State* L, qor_fvector2 v) { PushTyped<kVector2>(L, v); }
void qor_lua_pushvector3(lua_State* L, qor_fvector3 v) { PushTyped<kVector3>(L, v); }
void qor_lua_pushquaternion(lua_State* L, qor_fquaternion v) { PushTyped<kQuaternion>(L, v); }
void qor_lua_pushcolor(lua_State* L, qor_fcolor v) { PushTyped<kColor>(L, v); }

void qor_lua_pushboundingbox(lua_State* L, qor_fbounding_box v) {
    QorLuaStackCheck check(L, 1);
    if (!L) return;
    if (!lua_checkstack(L, 2)) {
        ReportError(L, "push BoundingBox: Lua stack overflow");
        check.Restore();
        return;
    }
    auto* box = static_cast<Box*>(lua_newuserdatauv(L, sizeof(Box), 0));
    std::memcpy(box->raw, &v, sizeof(Box));
    SetMeta(L, kBoxMeta);
}

qor_fvector2 qor_lua_tovector2(lua_State* L, int index) { return ReadTyped<kVector2, qor_fvector2>(L, index); }
qor_fvector3 qor_lua_tovector3(lua_State* L, int index) { return ReadTyped<kVector3, qor_fvector3>(L, index); }
qor_fquaternion qor_lua_toquaternion(lua_State* L, int index) {
    return ReadTyped<kQuaternion, qor_fquaternion>(L, index);
}
qor_fcolor qor_lua_tocolor(lua_State* L, int index) { return ReadTyped<kColor, qor_fcolor>(L, index); }

qor_fbounding_box qor_lua_toboundingbox(lua_State* L, int index) {
    qor_fbounding_box out{};
    if (!L || !ValidIndex(L, index)) return out;
    if (const void* p = TestUdata(L, index, kBoxMeta, sizeof(Box))) std::memcpy(&out, p, sizeof(out));
    return out;
}

void qor_lua_setvector2field(lua_State* L, int index, const char* key, qor_fvector2 v) {
    SetTyped<kVector2>(L, index, key, v);
}
void qor_lua_setvector3field(lua_State* L, int index, const char* key, qor_fvector3 v) {
    SetTyped<kVector3>(L, index, key, v);
}
void qor_lua_setquaternionfield(lua_State* L, int index, const char* key, qor_fquaternion v) {
    SetTyped<kQuaternion>(L, index, key, v);
}
void qor_lua_setcolorfield(lua_State* L, int index, const char* key, qor_fcolor v) {
    SetTyped<kColor>(L, index, key, v);
}
void qor_lua_setboundingboxfield(lua_State* L, int index, const char* key, qor_fbounding_box v) {
    QorLuaStackCheck check(L);
    if (!L || !ValidIndex(L, index)) return;
    if (!lua_checkstack(L, 5)) {
        ReportError(L, "set BoundingBox field: Lua stack overflow");
        return;
    }
    const int t = lua_absindex(L, index);
    qor_lua_pushboundingbox(L, v);
    SetFieldAt(L, t, key);
}

void qor_lua_pushunityobject(lua_State* L, int32_t objectId, int32_t parentId) {
    QorLuaStackCheck check(L, 1);
    if (!L) return;
    if (!lua_checkstack(L, 6)) {
        ReportError(L, "qor_lua_pushunityobject: Lua stack overflow");
        check.Restore();
        return;
    }
    PushArgs args{objectId, parentId};
    ProtectedRunWith(L, PushObjectProtected, &args, 1, "qor_lua_pushunityobject");
}

qor_unity_object_id_pair qor_lua_tounityobject(lua_State* L, int index) {
    qor_unity_object_id_pair out{0, 0};
    if (!L || !ValidIndex(L, index)) return out;
    if (const auto* v = static_cast<const ObjectValue*>(TestUdata(L, index, kObjectMeta, sizeof(ObjectValue)))) {
        out.objectId = v->objectId;
        out.parentId = v->parentId;
    }
    return out;
}

int qor_lua_valuekind(lua_State* L, int index) {
    return L && ValidIndex(L, index) ? NativeValueKind(L, index) : QOR_VALUE_NONE;
}

}  // extern "C"
