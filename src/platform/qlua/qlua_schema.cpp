// The component schema registry: the host describes each mirrored component type
// field by field; the library builds the type's prototype table (its defaults and
// __typeIndex) and makes new component tables from it.
#include <cstring>
#include <string>

#include "platform/qlua/detail/qlua_internal.h"

namespace qlua::detail {
namespace {

// Pushes exactly one value whatever the kind. PushTableDefault and BuildPrototype both branch off
// lists, dictionaries and nested tables before they call this, so the nil case serves only to keep
// the stack count right for those kinds.
void PushDefault(lua_State* L, const FieldDesc& f) {
    QorLuaStackCheck check(L, 1);
    switch (f.kind) {
        case FieldKind::Bool: lua_pushboolean(L, f.i != 0); break;
        case FieldKind::Int: lua_pushinteger(L, f.i); break;
        // Here f.i holds the raw fixed-point bits, with 32 of them for the fraction: 1.0 is stored
        // as 4294967296, not as 1.
        case FieldKind::Fix: PushNumber(L, f.i); break;
        case FieldKind::Vector2: PushVector(L, QOR_VALUE_VECTOR2, f.raw); break;
        case FieldKind::Vector3: PushVector(L, QOR_VALUE_VECTOR3, f.raw); break;
        case FieldKind::Quaternion: PushVector(L, QOR_VALUE_QUATERNION, f.raw); break;
        case FieldKind::Color: PushVector(L, QOR_VALUE_COLOR, f.raw); break;
        case FieldKind::String: lua_pushstring(L, f.s.c_str()); break;
        case FieldKind::UnityObject: qor_lua_pushunityobject(L, static_cast<int32_t>(f.i), 0); break;
        case FieldKind::List:
        case FieldKind::Dictionary:
        case FieldKind::Table: lua_pushnil(L); break;
    }
}

// A nested table's defaults: its values, a fresh table for each list, dictionary
// and nested table. Depth is bounded by the description (read at most kMaxNesting deep).
void PushTableDefault(lua_State* L, const std::vector<FieldDesc>& fields) {
    QorLuaStackCheck check(L, 1);
    // Each level of recursion keeps its unfinished table on the stack, so room is requested per
    // level and a shortage raises a Lua error instead of overrunning the stack.
    luaL_checkstack(L, 3, "a component table nests too deeply");
    lua_createtable(L, 0, static_cast<int>(fields.size()));
    for (const FieldDesc& f : fields) {
        if (f.kind == FieldKind::Table)
            PushTableDefault(L, f.nested);
        else if (f.kind == FieldKind::List || f.kind == FieldKind::Dictionary)
            lua_newtable(L);
        else
            PushDefault(L, f);
        // Pops the value that either branch pushed. When a name occurs twice in one nested table,
        // the later default replaces the earlier one.
        lua_setfield(L, -2, f.name.c_str());
    }
}

// A copy of the table at index whose table values are copied too (the defaults
// of PushTableDefault hold no cycles).
void PushDeepCopy(lua_State* L, int index) {
    QorLuaStackCheck check(L, 1);
    luaL_checkstack(L, 4, "a component table nests too deeply");
    // The pushes below would shift a relative index, and the recursive call passes -2, so the
    // index is made absolute before anything is pushed.
    index = lua_absindex(L, index);
    lua_newtable(L);
    lua_pushnil(L);
    while (lua_next(L, index)) {
        // lua_next needs its key left untouched for the next step, so a duplicate key is used for
        // the store. Before the rawset the stack holds copy, key, value, key, new value, which
        // puts the copy at -5; the pop then leaves just the original key.
        lua_pushvalue(L, -2);
        if (lua_type(L, -2) == LUA_TTABLE)
            PushDeepCopy(L, -2);
        else
            lua_pushvalue(L, -2);
        lua_rawset(L, -5);
        lua_pop(L, 1);
    }
}

// Carries the arguments through the protected call and the result back: BuildPrototype writes ref,
// the other members are inputs. The name is only borrowed and must stay valid until the call
// returns.
struct EndArgs {
    int typeIndex;
    const char* name;
    int readOnly;
    int ref;
};

int BuildPrototype(lua_State* L, EndArgs* a);

// Runs inside ProtectedRunWith, so an error raised while building reaches qor_end_register_comp as
// a false result and does not unwind through the host.
int EndRegister(lua_State* L) {
    QorLuaStackCheck check(L);
    BuildPrototype(L, static_cast<EndArgs*>(TakeHostArgs(L)));
    return 0;
}

// Builds the prototype and its registry record from the open description.
int BuildPrototype(lua_State* L, EndArgs* a) {
    // The prototype, the record and the registry table are still on the stack at the end. The
    // guard drops them, which matters to RegisterScriptComps, as it builds one component after
    // another on the same stack.
    auto restore = QorLuaStackCheck::Restoring(L);
    const auto& fields = Ctx().fields;
    lua_newtable(L);  // prototype
    const int proto = lua_gettop(L);
    lua_pushinteger(L, a->typeIndex);
    lua_setfield(L, proto, "__typeIndex");
    lua_newtable(L);  // record
    const int record = lua_gettop(L);
    lua_newtable(L);
    lua_newtable(L);
    lua_newtable(L);
    lua_newtable(L);
    // These are the absolute slots of the four tables pushed above. The lua_setfield calls after
    // the loop pop them from the top down, so their order must stay the exact reverse of this one:
    // tables, maps, lists, fields.
    const int names = record + 1, lists = record + 2, maps = record + 3, tables = record + 4;
    for (const FieldDesc& f : fields) {
        if (f.kind == FieldKind::Table) {
            lua_createtable(L, 0, 2);
            lua_pushstring(L, f.name.c_str());
            lua_setfield(L, -2, "name");
            // The nested defaults go into the record and not onto the prototype. They serve as a
            // template that NewComp copies, so a script changing one component's nested table does
            // not change another's.
            PushTableDefault(L, f.nested);
            lua_setfield(L, -2, "proto");
            lua_rawseti(L, tables, static_cast<lua_Integer>(lua_rawlen(L, tables) + 1));
            continue;
        }
        if (f.kind == FieldKind::List || f.kind == FieldKind::Dictionary) {
            lua_pushstring(L, f.name.c_str());
            // Appends at length + 1, so the first list name lands in slot 1 and the second in slot
            // 2. Only the name is kept, because these fields start out as empty tables.
            lua_rawseti(L, f.kind == FieldKind::List ? lists : maps,
                        static_cast<lua_Integer>(lua_rawlen(L, f.kind == FieldKind::List ? lists : maps) + 1));
            continue;
        }
        // A plain field is entered twice: its default on the prototype, and its name in the
        // record's list, which tells NewComp what to copy. Without the name, new components would
        // lack the field.
        PushDefault(L, f);
        lua_setfield(L, proto, f.name.c_str());
        lua_pushstring(L, f.name.c_str());
        lua_rawseti(L, names, static_cast<lua_Integer>(lua_rawlen(L, names) + 1));
    }
    lua_setfield(L, record, "tables");
    lua_setfield(L, record, "maps");
    lua_setfield(L, record, "lists");
    lua_setfield(L, record, "fields");
    lua_pushvalue(L, proto);
    lua_setfield(L, record, "proto");
    lua_pushinteger(L, a->typeIndex);
    lua_setfield(L, record, "typeIndex");
    // Advisory only: scripts may still write components of a read-only type.
    lua_pushboolean(L, a->readOnly != 0);
    lua_setfield(L, record, "readOnly");
    lua_pushvalue(L, proto);
    // The reference keeps the prototype alive in the Lua registry and is the number the host must
    // hand back to qor_unregister_comp. It is also stored in the record so that Unregister can
    // compare the two.
    a->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pushinteger(L, a->ref);
    lua_setfield(L, record, "ref");
    PushRegistryTable(L, kCompsKey);
    lua_pushvalue(L, record);
    // Registering a name again replaces its record. Unregister then refuses the earlier reference,
    // since it no longer matches the stored one.
    lua_setfield(L, -2, a->name);
    return 0;
}

// Maps the kind names used in packed descriptions to field kinds. The match is exact, including
// case.
struct KindName {
    const char* name;
    FieldKind kind;
    int valueKind;  // the native value kind of vector-like fields
};

constexpr KindName kKinds[] = {
    {"bool", FieldKind::Bool, 0},
    {"int", FieldKind::Int, 0},
    {"fix", FieldKind::Fix, 0},
    {"string", FieldKind::String, 0},
    {"vector2", FieldKind::Vector2, QOR_VALUE_VECTOR2},
    {"vector3", FieldKind::Vector3, QOR_VALUE_VECTOR3},
    {"quaternion", FieldKind::Quaternion, QOR_VALUE_QUATERNION},
    {"color", FieldKind::Color, QOR_VALUE_COLOR},
    {"unityObject", FieldKind::UnityObject, 0},
    {"list", FieldKind::List, 0},
    {"dictionary", FieldKind::Dictionary, 0},
    {"table", FieldKind::Table, 0},
};

// Nested tables deeper than this are refused.
constexpr int kMaxNesting = 16;

// Reads (and pops) the decoded field description on top into `out`; a nested
// table's value is the list of its fields' descriptions.
void ReadFieldDesc(lua_State* L, const char* comp, std::vector<FieldDesc>& out, int depth) {
    QorLuaStackCheck check(L, -1);
    luaL_checkstack(L, 5, "a component description nests too deeply");
    if (lua_type(L, -1) != LUA_TTABLE) luaL_error(L, "component '%s': a field is no table", comp);
    // Each push moves the description one slot down, hence -1, -2, -3. Afterwards the name is at
    // -3, the kind at -2 and the value at -1, and the rest of the function relies on those places.
    lua_getfield(L, -1, "name");
    lua_getfield(L, -2, "kind");
    lua_getfield(L, -3, "value");
    const char* name = lua_tostring(L, -3);
    const char* kind = lua_tostring(L, -2);
    // Must come before the strcmp loop, because lua_tostring gives null for a value that is
    // neither string nor number. luaL_error does not return, so the code below can count on both
    // pointers.
    if (lua_type(L, -3) != LUA_TSTRING || lua_type(L, -2) != LUA_TSTRING)
        luaL_error(L, "component '%s': a field lacks its name or kind", comp);
    const KindName* k = nullptr;
    for (const KindName& candidate : kKinds)
        if (std::strcmp(candidate.name, kind) == 0) k = &candidate;
    if (!k) luaL_error(L, "component '%s': field '%s' has the unknown kind '%s'", comp, name, kind);
    FieldDesc f;
    f.name = name;
    f.kind = k->kind;
    switch (k->kind) {
        case FieldKind::Bool: f.i = lua_toboolean(L, -1); break;
        case FieldKind::Int:
        // A value that is not of Lua's integer subtype, a missing one included, becomes 0 without
        // an error.
        case FieldKind::UnityObject: f.i = lua_isinteger(L, -1) ? lua_tointeger(L, -1) : 0; break;
        // Keeps the raw bits that PushDefault later passes to PushNumber: the integer 3 converts
        // to 3.0 and is stored as 12884901888. A value that is no number gives 0.
        case FieldKind::Fix: f.i = lua_tonumber(L, -1).raw; break;
        case FieldKind::String: f.s = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : ""; break;
        case FieldKind::List:
        case FieldKind::Dictionary: break;
        case FieldKind::Table:
            // Top-level fields are read at depth 0, so tables at depths 0 to 15 are accepted,
            // sixteen levels in all, and a table field found at depth 16 is refused.
            if (depth >= kMaxNesting) luaL_error(L, "component '%s': field '%s' nests too deeply", comp, name);
            if (lua_type(L, -1) == LUA_TTABLE) {
                const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, -1));
                for (lua_Integer j = 1; j <= n; ++j) {
                    lua_rawgeti(L, -1, j);
                    // The recursive call pops the description pushed just above, so the nested
                    // list is back at -1 for the next round. A table field whose value is no table
                    // simply ends up with no nested fields.
                    ReadFieldDesc(L, comp, f.nested, depth + 1);
                }
            }
            break;
        default:
            // The kind check guards the copy: the userdata must be of the expected vector type
            // before its bytes are read, 16 for a vector2, 24 for a vector3 and 32 for a
            // quaternion or colour. On a mismatch raw keeps its initial content.
            if (NativeValueKind(L, -1) == k->valueKind)
                std::memcpy(f.raw, lua_touserdata(L, -1),
                            sizeof(int64_t) * static_cast<size_t>(k->valueKind == QOR_VALUE_VECTOR2   ? 2
                                                                  : k->valueKind == QOR_VALUE_VECTOR3 ? 3
                                                                                                      : 4));
            break;
    }
    out.push_back(std::move(f));
    // Drops the value, kind and name together with the description itself, as the callers' loops
    // expect.
    lua_pop(L, 4);
}

struct UnregisterArgs {
    const char* name;
    int ref;
};

int Unregister(lua_State* L) {
    QorLuaStackCheck check(L, 1);
    auto* a = static_cast<UnregisterArgs*>(TakeHostArgs(L));
    PushRegistryTable(L, kCompsKey);
    const int comps = lua_gettop(L);
    if (lua_getfield(L, comps, a->name) != LUA_TTABLE)
        return luaL_error(L, "no component type '%s' is registered", a->name);
    lua_getfield(L, -1, "ref");
    // The name alone is not enough. If a type was registered under reference 7 and again under 9,
    // a late call with 7 fails here and leaves the newer registration in place.
    const bool same = lua_tointeger(L, -1) == a->ref;
    lua_pop(L, 2);
    if (!same) return luaL_error(L, "component type '%s' is not registered under reference %d", a->name, a->ref);
    lua_pushnil(L);
    lua_setfield(L, comps, a->name);
    // Lua may give the freed number to a later luaL_ref, so the host must not use it again.
    // Existing components still hold the prototype through __prototype, but PushRecord no longer
    // finds it.
    luaL_unref(L, LUA_REGISTRYINDEX, a->ref);
    return 0;
}

// Pushes the registry record of a prototype table or type name at index, or fails.
void PushRecord(lua_State* L, int index) {
    // The index must be absolute, as it is read again after further pushes; NewComp passes 1.
    QorLuaStackCheck check(L, 1);
    PushRegistryTable(L, kCompsKey);
    if (lua_type(L, index) == LUA_TSTRING) {
        if (lua_getfield(L, -1, lua_tostring(L, index)) != LUA_TTABLE)
            luaL_error(L, "no component type '%s' is registered", lua_tostring(L, index));
        lua_remove(L, -2);
        return;
    }
    luaL_checktype(L, index, LUA_TTABLE);
    // Few types: a linear search keeps no second index in step.
    lua_pushnil(L);
    while (lua_next(L, -2)) {
        if (lua_type(L, -1) == LUA_TTABLE) {
            lua_getfield(L, -1, "proto");
            // Compares by identity, without metamethods, so only the prototype table itself
            // matches. A component made from it, or a copy, is refused.
            const bool match = lua_rawequal(L, -1, index);
            lua_pop(L, 1);
            if (match) {
                // The stack holds registry table, key, record: the first removal takes the key,
                // the second the registry table, and the record alone remains.
                lua_remove(L, -2);
                lua_remove(L, -2);
                return;
            }
        }
        lua_pop(L, 1);
    }
    luaL_error(L, "the table is not a registered component type");
}

// qlua.newComp(typeOrName): a component table with the type's defaults, a fresh
// table for each list and dictionary field, and __prototype.
int NewComp(lua_State* L) {
    QorLuaStackCheck check(L, 3);
    PushRecord(L, 1);
    const int record = lua_gettop(L);
    lua_getfield(L, record, "proto");
    const int proto = lua_gettop(L);
    lua_newtable(L);
    const int comp = lua_gettop(L);
    lua_getfield(L, record, "fields");
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, -1));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, -1, i);
        // One copy of the name is used up by the lookup on the prototype, the other serves as the
        // key for the store.
        lua_pushvalue(L, -1);
        lua_rawget(L, proto);
        lua_rawset(L, comp);
    }
    lua_pop(L, 1);
    for (const char* kind : {"lists", "maps"}) {
        lua_getfield(L, record, kind);
        const lua_Integer m = static_cast<lua_Integer>(lua_rawlen(L, -1));
        for (lua_Integer i = 1; i <= m; ++i) {
            lua_rawgeti(L, -1, i);
            lua_newtable(L);
            lua_rawset(L, comp);
        }
        lua_pop(L, 1);
    }
    // Each nested table is the component's own copy of its defaults.
    if (lua_getfield(L, record, "tables") == LUA_TTABLE) {
        const lua_Integer m = static_cast<lua_Integer>(lua_rawlen(L, -1));
        for (lua_Integer i = 1; i <= m; ++i) {
            lua_rawgeti(L, -1, i);
            lua_getfield(L, -1, "name");
            lua_getfield(L, -2, "proto");
            PushDeepCopy(L, -1);
            // Drops the template from under its copy, so that the name and the copy are the top
            // pair the rawset takes. The pop after it removes the list entry.
            lua_remove(L, -2);
            lua_rawset(L, comp);
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    lua_pushvalue(L, proto);
    lua_setfield(L, comp, "__prototype");
    return 1;
}

// qlua.getCompType(name): the prototype table of a registered type, or nil.
int GetCompType(lua_State* L) {
    // Both outcomes leave three values on the stack, of which Lua returns only the top one. An
    // unknown name gives nil here, whereas NewComp raises an error.
    QorLuaStackCheck check(L, 3);
    const char* name = luaL_checkstring(L, 1);
    PushRegistryTable(L, kCompsKey);
    if (lua_getfield(L, -1, name) != LUA_TTABLE) {
        lua_pushnil(L);
        return 1;
    }
    lua_getfield(L, -1, "proto");
    return 1;
}

// The returned pointer goes into ctx.fields and holds only until the next field is added, so
// callers write the default at once. A refused field is reported and yields null; the description
// stays as it was and can still be completed.
FieldDesc* AddField(lua_State* L, const char* name, FieldKind kind) {
    Context& ctx = Ctx();
    if (!ctx.describing) {
        ReportError(
            L, std::string("component field '") + (name ? name : "(null)") + "' added outside qor_begin_register_comp");
        return nullptr;
    }
    if (!name || !*name) {
        ReportError(L, "component field without a name");
        return nullptr;
    }
    ctx.fields.push_back(FieldDesc{});
    FieldDesc& f = ctx.fields.back();
    f.name = name;
    f.kind = kind;
    return &f;
}

template <class T>
void AddRawField(lua_State* L, const char* name, FieldKind kind, const T& value) {
    // Copies the host struct byte for byte, so T must be trivially copyable, fit in raw and have
    // the layout PushVector reads.
    if (FieldDesc* f = AddField(L, name, kind)) std::memcpy(f->raw, &value, sizeof(T));
}

}  // namespace

// Closes any open description and discards its fields. It runs after success and failure alike,
// and when a run is initialized or destroyed, so that no leftover fields enter the next type.
void ResetSchema() {
    Ctx().describing = false;
    Ctx().fields.clear();
}

void RegisterSchemaFunctions(lua_State* L) {
    QorLuaStackCheck check(L);
    // The library's global table must already exist; RegisterAll creates it before calling this.
    lua_getglobal(L, kLibName);
    lua_pushcfunction(L, NewComp);
    lua_setfield(L, -2, "newComp");
    lua_pushcfunction(L, GetCompType);
    lua_setfield(L, -2, "getCompType");
    lua_pop(L, 1);
}

// Script-only component types from packed content: registered like host types,
// with no host type index (-1); the library keeps their prototypes.
int RegisterScriptComps(lua_State* L) {
    auto restore = QorLuaStackCheck::Restoring(L);
    const auto* a = static_cast<const ScriptCompsArgs*>(TakeHostArgs(L));
    DecodeContent(L, ContentKind::ScriptComps, a->data, a->size, "script components");
    if (lua_type(L, -1) != LUA_TTABLE) return luaL_error(L, "script components: the content is no list");
    const int list = lua_gettop(L);
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, list));
    for (lua_Integer i = 1; i <= n; ++i) {
        // Components are registered one at a time as the loop goes, so an error at the third entry
        // leaves the first two registered.
        if (lua_rawgeti(L, list, i) != LUA_TTABLE) return luaL_error(L, "script component %d is no table", (int)i);
        lua_getfield(L, -1, "name");
        if (lua_type(L, -1) != LUA_TSTRING) return luaL_error(L, "script component %d has no name", (int)i);
        // A copy of its own, because the Lua value is popped on the next line while the name is
        // needed until BuildPrototype is done.
        const std::string name = lua_tostring(L, -1);
        lua_pop(L, 1);
        ResetSchema();
        Ctx().describing = true;
        if (lua_getfield(L, -1, "fields") == LUA_TTABLE) {
            const lua_Integer m = static_cast<lua_Integer>(lua_rawlen(L, -1));
            for (lua_Integer j = 1; j <= m; ++j) {
                lua_rawgeti(L, -1, j);
                ReadFieldDesc(L, name.c_str(), Ctx().fields, 0);
            }
        }
        // Pops the fields value and the component table. This holds for a missing list too, since
        // lua_getfield pushes nil then and the type is registered without fields.
        lua_pop(L, 2);
        EndArgs args{-1, name.c_str(), 0, -1};
        BuildPrototype(L, &args);
        ResetSchema();
    }
    return 0;
}

}  // namespace qlua::detail

using namespace qlua::detail;

extern "C" {

void qor_begin_register_comp(lua_State* L) {
    Context& ctx = Ctx();
    // An unfinished description is reported but does not block the new one: its fields are thrown
    // away below.
    if (ctx.describing && L) ReportError(L, "qor_begin_register_comp: the previous description was not ended");
    ctx.describing = true;
    ctx.fields.clear();
}

void qor_comp_add_bool_field(lua_State* L, const char* name, int value) {
    if (FieldDesc* f = AddField(L, name, FieldKind::Bool)) f->i = value != 0;
}
void qor_comp_add_int_field(lua_State* L, const char* name, int64_t value) {
    if (FieldDesc* f = AddField(L, name, FieldKind::Int)) f->i = value;
}
void qor_comp_add_fix_field(lua_State* L, const char* name, int64_t value) {
    // The value is raw fixed-point, as in FieldDesc: the host passes 6442450944 for 1.5.
    if (FieldDesc* f = AddField(L, name, FieldKind::Fix)) f->i = value;
}
void qor_comp_add_vector2_field(lua_State* L, const char* name, qor_fvector2 value) {
    AddRawField(L, name, FieldKind::Vector2, value);
}
void qor_comp_add_vector3_field(lua_State* L, const char* name, qor_fvector3 value) {
    AddRawField(L, name, FieldKind::Vector3, value);
}
void qor_comp_add_quaternion_field(lua_State* L, const char* name, qor_fquaternion value) {
    AddRawField(L, name, FieldKind::Quaternion, value);
}
void qor_comp_add_color_field(lua_State* L, const char* name, qor_fcolor value) {
    AddRawField(L, name, FieldKind::Color, value);
}
void qor_comp_add_string_field(lua_State* L, const char* name, const char* value) {
    // The text is copied into the description, so the host's buffer need not outlive the call.
    // Null counts as an empty string.
    if (FieldDesc* f = AddField(L, name, FieldKind::String)) f->s = value ? value : "";
}
void qor_comp_add_unity_object_field(lua_State* L, const char* name, int32_t value) {
    if (FieldDesc* f = AddField(L, name, FieldKind::UnityObject)) f->i = value;
}
void qor_comp_add_list_field(lua_State* L, const char* name) { AddField(L, name, FieldKind::List); }
void qor_comp_add_dictionary_field(lua_State* L, const char* name) { AddField(L, name, FieldKind::Dictionary); }

// Returns the prototype's registry reference, or -1 on failure. With a non-null state the
// description is closed on every path, so after a failure the host must begin again and add all
// fields anew.
int qor_end_register_comp(lua_State* L, int typeIndex, const char* name, int readOnly) {
    QorLuaStackCheck check(L);
    Context& ctx = Ctx();
    if (!L) return -1;
    if (!ctx.describing || !name || !*name) {
        ReportError(L, ctx.describing ? "qor_end_register_comp: a component type needs a name"
                                      : "qor_end_register_comp without qor_begin_register_comp");
        ResetSchema();
        return -1;
    }
    EndArgs args{typeIndex, name, readOnly, -1};
    if (!lua_checkstack(L, 2)) {
        ReportError(L, "qor_end_register_comp: Lua stack overflow");
        ResetSchema();
        return -1;
    }
    const bool ok = ProtectedRunWith(L, EndRegister, &args, 0, "qor_end_register_comp");
    ResetSchema();
    // The reference may already be filled in when a later step of the build raises, so the outcome
    // of the call decides, not args.ref.
    return ok ? args.ref : -1;
}

void qor_unregister_comp(lua_State* L, const char* name, int ref) {
    QorLuaStackCheck check(L);
    if (!L) return;
    if (!name) {
        ReportError(L, "qor_unregister_comp: no name");
        return;
    }
    if (!lua_checkstack(L, 2)) {
        ReportError(L, "qor_unregister_comp: Lua stack overflow");
        return;
    }
    UnregisterArgs args{name, ref};
    // An unknown name or a wrong reference raises inside Unregister and is passed to ReportError;
    // the host gets no return value to test.
    ProtectedRunWith(L, Unregister, &args, 0, "qor_unregister_comp");
}

}  // extern "C"
