/*
 * Carries component fields between host members and Lua values, using one traits type per kind of
 * member, picked at compile time. Register declares a field, Push leaves one value on the stack,
 * and Read converts the value on top without removing it. The function templates at the end apply
 * these traits to described fields: QorLuaForFields selects fields by their use bits, and the
 * helpers before it register, push or read the selected member. A traits type may lack an
 * operation, which matters only if a field asks for it.
 */
#pragma once
// The script form of a mirrored component's fields, walked from the type's one
// description (QOR_DEF): the marks say which of registration, push and read take
// a field, its Lua name and its place; the member's type gives the field's kind
// (QorLuaFieldTraits) and how it crosses the stack.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ecs/type_name.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_refs.h"
#include "foundation/log/qor_logger.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "foundation/util/utilities_layers.h"
#include "platform/engine/core/object.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"
#include "script/qor_lua_value.h"
#include "script/qor_scripted_unity_object_manager.h"

namespace qor {

// The kind describes the script side, so different host types can share one: enums and layer
// records are Int, and references to definitions are String.
enum class QorLuaFieldKind : std::uint8_t {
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
};

namespace detail {

// Integer-valued host fields: ints, enums and the one-int layer records.
template <class M>
concept LuaIntLike = (std::is_integral_v<M> && !std::is_same_v<M, bool>) || std::is_enum_v<M> || requires(M m) {
    // Any class with a member called layer, id or value matches. The two conversions below test
    // the names in this same order, so a record having both layer and id crosses by its layer in
    // both directions.
    m.layer;
}
|| requires(M m) { m.id; }
|| requires(M m) { m.value; };

template <class M>
constexpr std::int64_t ToLuaInt(const M& m) {
    // The branches are chosen at compile time and the others discarded, so a type needs only the
    // member its own branch names.
    if constexpr (std::is_integral_v<M>)
        return static_cast<std::int64_t>(m);
    else if constexpr (std::is_enum_v<M>)
        return static_cast<std::int64_t>(m);
    else if constexpr (requires { m.layer; })
        return m.layer;
    else if constexpr (requires { m.id; })
        return m.id;
    else
        return m.value;
}
template <class M>
constexpr void FromLuaInt(M& m, std::int64_t v) {
    // Enums and records take the low 32 bits, while integral members are cast from the full 64-bit
    // value. For v = 4294967301, which is 2^32 + 5, an enum or record gets 5, but a std::int64_t
    // member keeps 4294967301.
    const auto i = static_cast<std::int32_t>(v);
    if constexpr (std::is_integral_v<M>)
        m = static_cast<M>(v);
    else if constexpr (std::is_enum_v<M>)
        m = static_cast<M>(i);
    else if constexpr (requires { m.layer; })
        m.layer = i;
    else if constexpr (requires { m.id; })
        m.id = i;
    else
        m.value = i;
}

// Tells object references from other members. A Handle qualifies whatever it points to, while a
// shared_ptr does so only if its target derives from engine::Object; shared maps and vectors
// therefore fall through to the dictionary and list traits.
template <class M>
struct IsObjectRef : std::false_type {};
template <class X>
struct IsObjectRef<engine::Handle<X>> : std::true_type {
    using Object = X;
};
// The base test needs the complete type of X, so a header that describes such a field must include
// the class and not just declare it.
template <class X>
struct IsObjectRef<std::shared_ptr<X>> : std::bool_constant<std::is_base_of_v<engine::Object, X>> {
    using Object = X;
};

// Brings both reference forms to one Handle type. An empty reference and one whose object is
// already destroyed both give an empty handle, so the push code has a single "no object" case to
// deal with.
template <class M>
engine::Handle<engine::Object> ObjectOf(const M& m) {
    if constexpr (requires { m.shared(); }) {
        return m.alive() ? engine::Handle<engine::Object>(std::static_pointer_cast<engine::Object>(m.shared()))
                         : engine::Handle<engine::Object>();
    } else {
        return m && !m->destroyed() ? engine::Handle<engine::Object>(std::static_pointer_cast<engine::Object>(m))
                                    : engine::Handle<engine::Object>();
    }
}

// Pushes an engine object through the run's registry, or the invalid id without one.
void PushObject(lua_State* L, QorScriptedUnityObjectManager* manager, const engine::Handle<engine::Object>& object,
                const engine::Handle<engine::Object>& parent);

void LogObjectTypeMismatch(const engine::Object& object, std::string_view fieldType);

template <class M>
void ReadObject(lua_State* L, M& m, QorScriptedUnityObjectManager* manager) {
    QorLuaStackCheck check(L);
    using X = typename IsObjectRef<M>::Object;
    // Emptied first, so each early return below leaves the field without an object and never with
    // the one it held before.
    m = M();
    if (manager == nullptr) return;
    const engine::Handle<engine::Object> object = manager->ResolveObject(QorLuaLib::qor_lua_tounityobject(L, -1));
    if (!object) return;
    // The registry returns a plain engine::Object, so the member's type is checked at run time. An
    // object of another class is logged and the field stays empty; the read itself goes on.
    std::shared_ptr<X> typed = std::dynamic_pointer_cast<X>(object.shared());
    if (!typed) {
        LogObjectTypeMismatch(*object, TypeName<X>);
        return;
    }
    m = M(std::move(typed));
}

template <class M>
struct IsStringMap : std::false_type {};
// Matches only a shared_ptr to a std::map with std::string keys and the default ordering. A map
// held by value or keyed otherwise is not taken as a dictionary.
template <class V>
struct IsStringMap<std::shared_ptr<std::map<std::string, V>>> : std::true_type {
    using Value = V;
};

// A dictionary read: string keys; a value at the slot that is no table leaves it empty.
template <class V, class ReadValue>
void ReadDictionary(lua_State* L, std::shared_ptr<std::map<std::string, V>>& m, ReadValue readValue) {
    QorLuaStackCheck check(L);
    // A new map replaces the old one instead of clearing it, because copies of the component may
    // share the old map through the pointer. The field is therefore never null after a read, only
    // empty.
    m = std::make_shared<std::map<std::string, V>>();
    if (QorLuaLib::lua_type(L, -1) != QorLuaLib::LUA_TTABLE) return;
    QorLuaLib::lua_pushnil(L);
    // Each round has the key at -2 and the value at -1. From {a = 1, [2] = 5} only "a" is stored;
    // the entry with key 2 is passed over.
    while (QorLuaLib::lua_next(L, -2) != 0) {
        // Only string keys: lua_tostring would turn a number key into a string in
        // place and break the walk.
        if (QorLuaLib::lua_type(L, -2) == QorLuaLib::LUA_TSTRING) {
            (*m)[QorLuaLib::lua_tostring(L, -2).value_or(std::string())] = readValue(L);
        }
        // Runs for skipped keys too. It removes the value and keeps the key, from which the next
        // lua_next continues; readValue must therefore leave the stack as it found it.
        QorLuaLib::lua_pop(L, 1);
    }
}

}  // namespace detail

// Kind, registration, push and read of one host member type.
template <class M>
struct QorLuaFieldTraits;

template <>
struct QorLuaFieldTraits<bool> {
    static constexpr QorLuaFieldKind kind = QorLuaFieldKind::Bool;
    static void Register(lua_State* L, const char* n, const bool& v, std::uint8_t) {
        QorLuaStackCheck check(L);
        QorLib::qor_comp_add_bool_field(L, n, v ? 1 : 0);
    }
    static void Push(lua_State* L, const bool& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L, 1);
        QorLuaLib::lua_pushboolean(L, v ? 1 : 0);
    }
    static void Read(lua_State* L, bool& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L);
        // Lua's truth rule applies: nil and false read as false and anything else as true, so a
        // script that stores the number 0 sets the field to true.
        v = QorLuaLib::lua_toboolean(L, -1) != 0;
    }
};

// Covers all the integer-like members at once. The full specialisations, such as those for bool,
// fix and the vectors, win over this constrained one if a type fits both.
template <detail::LuaIntLike M>
struct QorLuaFieldTraits<M> {
    static constexpr QorLuaFieldKind kind = QorLuaFieldKind::Int;
    static void Register(lua_State* L, const char* n, const M& v, std::uint8_t) {
        QorLuaStackCheck check(L);
        QorLib::qor_comp_add_int_field(L, n, detail::ToLuaInt(v));
    }
    static void Push(lua_State* L, const M& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L, 1);
        QorLuaLib::lua_pushinteger(L, detail::ToLuaInt(v));
    }
    static void Read(lua_State* L, M& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L);
        // A value that Lua cannot convert to an integer, nil included, reads as 0.
        detail::FromLuaInt(v, QorLuaLib::lua_tointeger(L, -1));
    }
};

template <>
struct QorLuaFieldTraits<fix> {
    static constexpr QorLuaFieldKind kind = QorLuaFieldKind::Fix;
    static void Register(lua_State* L, const char* n, const fix& v, std::uint8_t) {
        QorLuaStackCheck check(L);
        QorLib::qor_comp_add_fix_field(L, n, v);
    }
    static void Push(lua_State* L, const fix& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L, 1);
        QorLuaLib::lua_pushnumber(L, v);
    }
    static void Read(lua_State* L, fix& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L);
        v = QorLuaLib::lua_tonumber(L, -1);
    }
};

// The native value kinds: vectors, quaternions and colours.
template <class V, QorLuaFieldKind K, void (*RegisterFn)(lua_State*, const char*, const V&),
          void (*PushFn)(lua_State*, const V&), V (*ToFn)(lua_State*, int)>
struct QorLuaValueFieldTraits {
    // The library's functions are template arguments, so each native type below names only its own
    // three and gets the whole set of operations. Read converts the value on top, like the other
    // traits.
    static constexpr QorLuaFieldKind kind = K;
    static void Register(lua_State* L, const char* n, const V& v, std::uint8_t) { RegisterFn(L, n, v); }
    static void Push(lua_State* L, const V& v, QorScriptedUnityObjectManager*) { PushFn(L, v); }
    static void Read(lua_State* L, V& v, QorScriptedUnityObjectManager*) { v = ToFn(L, -1); }
};
template <>
struct QorLuaFieldTraits<FVector2>
    : QorLuaValueFieldTraits<FVector2, QorLuaFieldKind::Vector2, &QorLib::qor_comp_add_vector2_field,
                             &QorLuaLib::qor_lua_pushvector2, &QorLuaLib::qor_lua_tovector2> {};
template <>
struct QorLuaFieldTraits<FVector3>
    : QorLuaValueFieldTraits<FVector3, QorLuaFieldKind::Vector3, &QorLib::qor_comp_add_vector3_field,
                             &QorLuaLib::qor_lua_pushvector3, &QorLuaLib::qor_lua_tovector3> {};
template <>
struct QorLuaFieldTraits<FQuaternion>
    : QorLuaValueFieldTraits<FQuaternion, QorLuaFieldKind::Quaternion, &QorLib::qor_comp_add_quaternion_field,
                             &QorLuaLib::qor_lua_pushquaternion, &QorLuaLib::qor_lua_toquaternion> {};
template <>
struct QorLuaFieldTraits<FColor>
    : QorLuaValueFieldTraits<FColor, QorLuaFieldKind::Color, &QorLib::qor_comp_add_color_field,
                             &QorLuaLib::qor_lua_pushcolor, &QorLuaLib::qor_lua_tocolor> {};

template <>
struct QorLuaFieldTraits<std::string> {
    static constexpr QorLuaFieldKind kind = QorLuaFieldKind::String;
    static void Register(lua_State* L, const char* n, const std::string& v, std::uint8_t use) {
        QorLuaStackCheck check(L);
        // With the QorLuaNoText bit the library gets a null pointer instead of the default's text,
        // which differs from an empty default: that one is passed as a pointer to "".
        QorLib::qor_comp_add_string_field(L, n, (use & QorLuaNoText) ? nullptr : v.c_str());
    }
    static void Push(lua_State* L, const std::string& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L, 1);
        QorLuaLib::lua_pushstring(L, v);
    }
    static void Read(lua_State* L, std::string& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L);
        // A nil or other value without text becomes the empty string. A number is turned into text
        // in its stack slot, which does no harm here: the slot holds a copy of the table's field,
        // not a key of a running walk.
        v = QorLuaLib::lua_tostring(L, -1).value_or(std::string());
    }
};

// A reference to a definition crosses as its GUID text ("" for none).
template <class T, bool Soft>
struct QorLuaFieldTraits<QorChunkRefBase<T, Soft>> {
    static constexpr QorLuaFieldKind kind = QorLuaFieldKind::String;
    static void Register(lua_State* L, const char* n, const QorChunkRefBase<T, Soft>& v, std::uint8_t) {
        QorLuaStackCheck check(L);
        // The temporary string lives until the end of this statement, so its pointer is valid
        // during the call but must not be kept after it.
        QorLib::qor_comp_add_string_field(L, n, v.assetGUID.value_or(std::string()).c_str());
    }
    static void Push(lua_State* L, const QorChunkRefBase<T, Soft>& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L, 1);
        QorLuaLib::lua_pushstring(L, v.assetGUID.value_or(std::string()));
    }
    static void Read(lua_State* L, QorChunkRefBase<T, Soft>& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L);
        // A reference without a GUID does not come back quite the same: it is pushed as "" and
        // read as a GUID that is present but empty. Code that tests for "none" has to accept both.
        v.assetGUID = QorLuaLib::lua_tostring(L, -1).value_or(std::string());
    }
};

template <class M>
requires detail::IsObjectRef<M>::value struct QorLuaFieldTraits<M> {
    static constexpr QorLuaFieldKind kind = QorLuaFieldKind::UnityObject;
    static void Register(lua_State* L, const char* n, const M&, std::uint8_t) {
        QorLuaStackCheck check(L);
        // The member's default is not looked at; an object field is declared with 0 whatever the
        // defaults hold.
        QorLib::qor_comp_add_unity_object_field(L, n, 0);
    }
    static void Push(lua_State* L, const M& v, QorScriptedUnityObjectManager* manager) {
        // Pushed without a parent. A field marked with one takes the other path, in
        // QorLuaPushValue.
        detail::PushObject(L, manager, detail::ObjectOf(v), engine::Handle<engine::Object>());
    }
    static void Read(lua_State* L, M& v, QorScriptedUnityObjectManager* manager) { detail::ReadObject(L, v, manager); }
};

// Dictionaries keyed by text; the read takes name-to-fix and name-to-colour ones.
template <class M>
requires detail::IsStringMap<M>::value struct QorLuaFieldTraits<M> {
    using Value = typename detail::IsStringMap<M>::Value;
    // There is no Push here, nor for the list below, so a dictionary or list field chosen for
    // pushing stops the build.
    static constexpr QorLuaFieldKind kind = QorLuaFieldKind::Dictionary;
    static void Register(lua_State* L, const char* n, const M&, std::uint8_t) {
        QorLuaStackCheck check(L);
        QorLib::qor_comp_add_dictionary_field(L, n);
    }
    static void Read(lua_State* L, M& v, QorScriptedUnityObjectManager*) {
        // Checked only where Read is used, since members of a class template are instantiated on
        // demand. A dictionary with other values can still be registered as long as no use asks to
        // read it.
        static_assert(std::is_same_v<Value, fix> || std::is_same_v<Value, FColor>);
        if constexpr (std::is_same_v<Value, fix>) {
            detail::ReadDictionary(L, v, [](lua_State* s) {
                QorLuaStackCheck check(s);
                return QorLuaLib::lua_tonumber(s, -1);
            });
        } else {
            detail::ReadDictionary(L, v, [](lua_State* s) {
                QorLuaStackCheck check(s);
                return QorLuaLib::qor_lua_tocolor(s, -1);
            });
        }
    }
};

// A list of vectors, read as an array 1..n.
template <>
struct QorLuaFieldTraits<std::shared_ptr<std::vector<FVector3>>> {
    static constexpr QorLuaFieldKind kind = QorLuaFieldKind::List;
    static void Register(lua_State* L, const char* n, const std::shared_ptr<std::vector<FVector3>>&, std::uint8_t) {
        QorLuaStackCheck check(L);
        QorLib::qor_comp_add_list_field(L, n);
    }
    static void Read(lua_State* L, std::shared_ptr<std::vector<FVector3>>& v, QorScriptedUnityObjectManager*) {
        QorLuaStackCheck check(L);
        // As with dictionaries, a fresh vector is made, so holders of the old one see no change
        // and a value that is no table leaves an empty list, not null.
        v = std::make_shared<std::vector<FVector3>>();
        if (QorLuaLib::lua_type(L, -1) != QorLuaLib::LUA_TTABLE) return;
        const auto n = QorLuaValueHelper::ToListLength(L, -1, "list field");
        v->reserve(static_cast<std::size_t>(n));
        // Lua arrays start at 1 and the vector at 0: with n = 2, the entries 1 and 2 become
        // (*v)[0] and (*v)[1]. An n of 0 skips the loop.
        for (std::uint64_t i = 1; i <= n; ++i) {
            // The table is at -1 again in every round because the entry read is popped before the
            // next one.
            QorLuaLib::lua_rawgeti(L, -1, static_cast<int>(i));
            v->push_back(QorLuaLib::qor_lua_tovector3(L, -1));
            QorLuaLib::lua_pop(L, 1);
        }
    }
};

// The Lua name of a described field.
template <class F>
constexpr const char* QorLuaName(const F& f) {
    // Both come from string literals, so they end in a NUL.
    return (f.marks.luaName.empty() ? f.name : f.marks.luaName).data();
}

// Pushes the value of a pushed field and stores it in the table on top. Native
// values go through the library's set-field entries, one call each.
template <class T, class M, class R>
void QorLuaPushField(lua_State* L, const QorDescribedField<T, M, R>& f, const T& comp,
                     QorScriptedUnityObjectManager* manager) {
    // The net effect on the stack is nil: either nothing is pushed, or the one pushed value is
    // consumed by lua_setfield.
    QorLuaStackCheck check(L);
    const M& v = comp.*(f.member);
    const char* name = QorLuaName(f);
    if constexpr (std::is_same_v<M, FVector3>) {
        QorLuaLib::qor_lua_setvector3field(L, -1, name, v);
    } else if constexpr (std::is_same_v<M, FQuaternion>) {
        QorLuaLib::qor_lua_setquaternionfield(L, -1, name, v);
    } else if constexpr (std::is_same_v<M, FVector2>) {
        QorLuaLib::qor_lua_setvector2field(L, -1, name, v);
    } else if constexpr (std::is_same_v<M, FColor>) {
        QorLuaLib::qor_lua_setcolorfield(L, -1, name, v);
    } else {
        QorLuaFieldTraits<M>::Push(L, v, manager);
        // The table is at -2 here because the value now lies on top of it; the branches above push
        // nothing first and so address it at -1.
        QorLuaLib::lua_setfield(L, -2, name);
    }
}

// Pushes the value of one pushed field: an engine object marked LuaParent as
// registered under the object of the field it names.
template <class Ref, class T>
void QorLuaPushValue(lua_State* L, const T& comp, QorScriptedUnityObjectManager* manager) {
    // Unlike QorLuaPushField, this leaves the value on the stack and stores it nowhere. The field
    // comes as a type, Ref, so that its marks are constants and can choose the branch at compile
    // time.
    const auto& v = comp.*(Ref::field.member);
    if constexpr (!Ref::field.marks.luaParent.empty()) {
        // The parent is read from the same component, so a field and its parent always belong
        // together. If the parent field holds no live object, an empty handle is passed.
        detail::PushObject(L, manager, detail::ObjectOf(v),
                           detail::ObjectOf(comp.*(QorLuaParentRef<Ref>::field.member)));
    } else {
        QorLuaFieldTraits<std::remove_cvref_t<decltype(v)>>::Push(L, v, manager);
    }
}

// Expects the component's table on top. A field missing from the table is not skipped:
// lua_getfield gives nil, and the traits store what nil reads as, for example false, 0 or "", over
// the old value.
template <class T, class M, class R>
void QorLuaReadField(lua_State* L, const QorDescribedField<T, M, R>& f, T& comp,
                     QorScriptedUnityObjectManager* manager) {
    QorLuaStackCheck check(L);
    QorLuaLib::lua_getfield(L, -1, QorLuaName(f));
    QorLuaFieldTraits<M>::Read(L, comp.*(f.member), manager);
    QorLuaLib::lua_pop(L, 1);
}

template <class T, class M, class R>
void QorLuaRegisterField(lua_State* L, const QorDescribedField<T, M, R>& f, const T& defaults) {
    // The marks go along because the string traits look at them; the other traits ignore that
    // argument.
    QorLuaFieldTraits<M>::Register(L, QorLuaName(f), defaults.*(f.member), f.marks.lua);
}

// Calls op(field) on every described field of T, in the script form's order,
// whose uses have all the bits of `Use`; the choice is made at compile time, so
// a field's type needs only the operations its uses ask for.
template <std::uint8_t Use, class T, class Op>
void QorLuaForFields(Op&& op) {
    QorForEachFormField<T>([&]<class Ref>(Ref) {
        // All the bits must be present, not just one. With Use = 3, marks of 1 give 1 & 3 = 1 and
        // the field is left out, while marks of 7 give 7 & 3 = 3 and it is taken.
        if constexpr ((Ref::field.marks.lua & Use) == Use) op(Ref::field);
    });
}

// How many fields of T the uses `Use` take.
template <std::uint8_t Use, class T>
inline constexpr int QorLuaFieldCount = [] {
    int n = 0;
    // The same test as in QorLuaForFields, so the count equals the number of calls made there.
    // Change the two together.
    QorForEachFormField<T>([&]<class Ref>(Ref) { n += (Ref::field.marks.lua & Use) == Use ? 1 : 0; });
    return n;
}();

}  // namespace qor
