/*
 * Turns what the compiler knows about a type into data that the walks can read at run time.
 * MakeKind picks the function pointers for one value type, and BuildTable lists a described type's
 * own fields with their offsets and links them to the table of its base. Control passes back and
 * forth: a walk reaches a field through its kind, and a kind whose value is a described block
 * enters the walk again with that block's table. Kinds are compile-time constants, while a table
 * is built when first asked for and then kept.
 */
#pragma once
// The operations of each value type and the table of each described type, made
// from the value traits, the export, the reset and the checker's field step.
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/defs/def_check_walk.h"
#include "data/defs/detail/def_table.h"
#include "data/defs/detail/def_value_traits.h"
#include "data/defs/detail/def_walk.h"
#include "foundation/util/utilities.h"

namespace qor {
namespace defs_kinds {

// A std::string also has begin and value_type, but it is one text and must not be walked character
// by character.
template <typename V>
constexpr bool Iterable = requires(V& v) {
    v.begin();
    typename V::value_type;
}
&&!std::is_same_v<V, std::string>;

template <typename V>
struct IsOptional : std::false_type {};
template <typename X>
struct IsOptional<std::optional<X>> : std::true_type {};

// Whether a value holds described blocks somewhere inside it (in a list, a map's
// values, an optional or a pointer), whose marks the export and the tag rule follow.
template <typename V>
constexpr bool HoldsDescribed() {
    // The order of the tests matters. A described type answers before its shape is looked at, and
    // a map must be caught by mapped_type before the list case, since it has begin and value_type
    // too. For a described T, std::optional<std::vector<T>> goes from the optional to the vector
    // to T and gives true, while std::vector<fix> ends at fix and gives false.
    if constexpr (QorDescribed<V>) {
        return true;
    } else if constexpr (std::is_same_v<V, QorString> || std::is_same_v<V, std::string>) {
        return false;
    } else if constexpr (IsOptional<V>::value) {
        return HoldsDescribed<typename V::value_type>();
    } else if constexpr (requires { typename V::mapped_type; }) {
        // Keys are not looked at; the mapped values alone decide.
        return HoldsDescribed<typename V::mapped_type>();
    } else if constexpr (requires { typename V::element_type; }) {
        // The pointee itself must be described. The test does not look further, so a pointer to a
        // list of blocks counts as holding none.
        return QorDescribed<typename V::element_type>;
    } else if constexpr (Iterable<V>) {
        return HoldsDescribed<typename V::value_type>();
    } else {
        return false;
    }
}

// The pointer must lead to a V, as nothing here can check it. An empty optional or container is
// left alone, and each block found is handed to the tag walk with its own table.
template <typename V>
void FillTagsOf(void* p) {
    V& v = *static_cast<V*>(p);
    if constexpr (QorDescribed<V>) {
        defs_table::FillTags(QorDefTableOf<V>(), &v);
    } else if constexpr (IsOptional<V>::value) {
        if (v) ::qor::defs_kinds::FillTagsOf<typename V::value_type>(&*v);
    } else if constexpr (requires { typename V::mapped_type; }) {
        for (auto& e : v) ::qor::defs_kinds::FillTagsOf<typename V::mapped_type>(&e.second);
    } else if constexpr (Iterable<V>) {
        for (auto& e : v) ::qor::defs_kinds::FillTagsOf<std::remove_cvref_t<decltype(e)>>(&e);
    }
}

// A value without blocks inside has no marks to follow, so its export is simply its file form. The
// other branches open the container or pointer and call this function again until they reach a
// block, which the table walk exports.
template <typename V>
nlohmann::json ExportOf(const V& v) {
    if constexpr (QorDescribed<V>) {
        return defs_table::Export(QorDefTableOf<V>(), &v);
    } else if constexpr (!HoldsDescribed<V>()) {
        return ::qor::QorValueToJson(v);
    } else if constexpr (requires {
                             typename V::element_type;
                             v.get();
                         }) {
        // A block held by pointer exports as its value does; a polymorphic one
        // by its own type, named as in the file form.
        if constexpr (QorPolyBase<typename V::element_type>) {
            using B = typename V::element_type;
            // Must come first, because the lookup below dereferences the pointer.
            if (!v) return nlohmann::json(nullptr);
            // The entry belongs to the object's own type, not to B, so fields added by a derived
            // type are exported too. Its objectOf gives the address from which that table's
            // offsets count.
            const QorPolyEntry<B>& e = QorPolyEntryOf<B>(*v);
            nlohmann::json j = defs_table::Export(*e.table, e.objectOf(const_cast<B&>(*v)));
            j[QorDefValueTrait<V>::TypeKey] = e.schemaName;
            return j;
        } else {
            return v ? ::qor::defs_kinds::ExportOf(*v) : nlohmann::json(nullptr);
        }
    } else if constexpr (IsOptional<V>::value) {
        return v ? ::qor::defs_kinds::ExportOf(*v) : nlohmann::json(nullptr);
    } else if constexpr (requires { typename V::mapped_type; }) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& [key, value] : v)
            a.push_back(nlohmann::json::array({::qor::QorValueToJson(key), ::qor::defs_kinds::ExportOf(value)}));
        return a;
    } else {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(::qor::defs_kinds::ExportOf(e));
        return a;
    }
}

// Declared ahead because ResetMember calls it by a qualified name, and such a name has to be known
// where the template is written.
template <typename T>
void ResetObjectOf(T& obj, std::vector<const void*>& active);

// A member as the object reset treats it: scalars, texts and enumerations stay;
// a pointee is reset unless its reset is already running; anything else is reset in place.
template <typename V>
void ResetMember(void* p, std::vector<const void*>& active) {
    V& field = *static_cast<V*>(p);
    if constexpr (utility_detail::IsPointerLike<V>::value) {
        // The list travels with the call so that cycles end. If two blocks point at each other,
        // resetting the first resets the second, whose pointer back finds the first already active
        // and stops.
        QorUtility::ResetPointee(field, active, [&]<typename P>(P& target) {
            // A polymorphic block is reset as its own type.
            if constexpr (QorPolyBase<P>) {
                // An object whose type is not in the registry falls back to a reset by its static
                // type P.
                if (const auto* e = QorPolyRegistryOf<P>().Find(target))
                    defs_table::ResetObject(*e->table, e->objectOf(target), active);
                else
                    ::qor::defs_kinds::ResetObjectOf(target, active);
            } else {
                ::qor::defs_kinds::ResetObjectOf(target, active);
            }
        });
    } else {
        ::qor::defs_kinds::ResetObjectOf(field, active);
    }
}

// Takes the first way that fits: the table walk, the reflected reset, then the type's own Reset. A
// type that fits none is left unchanged. Only the table walk receives the active list, so the
// tracking of running resets does not continue through the other two.
template <typename T>
void ResetObjectOf(T& obj, std::vector<const void*>& active) {
    if constexpr (QorDescribed<T>) {
        defs_table::ResetObject(QorDefTableOf<T>(), &obj, active);
    } else if constexpr (QorReflected<T>) {
        QorUtility::ResetObject(obj);
    } else if constexpr (requires { obj.Reset(); }) {
        obj.Reset();
    }
}

template <typename E>
constexpr auto EnumNamesOf() {
    if constexpr (QorDescribedEnum<E>) {
        // The length has to be a constant, because it becomes part of the returned array's type.
        constexpr std::size_t n = std::size(QorEnumDesc<E>::values);
        std::array<QorEnumName, n> names{};
        // Each value is widened to 64 bits so that one name record serves enumerations of
        // different underlying types.
        for (std::size_t i = 0; i < n; ++i)
            names[i] = {QorEnumDesc<E>::values[i].name, static_cast<std::int64_t>(QorEnumDesc<E>::values[i].value)};
        return names;
    } else {
        // An enumeration without a description gets a name count of zero, so its values are
        // handled as numbers.
        return std::array<QorEnumName, 0>{};
    }
}
// EnumNamesOf returns its array by value; this variable gives it a fixed address, which the kinds
// keep as their names pointer.
template <typename E>
inline constexpr auto EnumNames = EnumNamesOf<E>();

// Matches the reference template itself; a class derived from it takes the general branch of
// MakeKind.
template <typename R>
struct IsChunkRef : std::false_type {};
template <typename T, bool Soft>
struct IsChunkRef<QorChunkRefBase<T, Soft>> : std::true_type {};

// A transient value gets its type and flags, but its pack, JSON and check pointers stay null, so a
// walk has to test for that before it calls them. It can still have fillTags and resetObject.
template <typename V>
constexpr QorValueKind MakeKind() {
    QorValueKind k;
    k.transient = QorDefTransient<V>;
    k.isString = std::is_same_v<V, QorString>;
    k.type = &typeid(V);
    if constexpr (std::is_enum_v<V> && !QorDefTransient<V>) {
        // Every enumeration shares one set of operations over its size and names.
        k.size = sizeof(V);
        // Together with the size this tells the shared operations how to widen the stored bytes: a
        // one-byte 0xFF is 255 when unsigned and -1 when signed.
        k.isSigned = std::is_signed_v<std::underlying_type_t<V>>;
        k.names = EnumNames<V>.data();
        k.nameCount = EnumNames<V>.size();
        k.pack = &defs_table::EnumPack;
        k.toJson = &defs_table::EnumToJson;
        k.fromJson = &defs_table::EnumFromJson;
        k.exportJson = &defs_table::EnumToJson;
        k.checkField = &defs_table::PlainCheck;
    } else if constexpr (IsChunkRef<V>::value && !QorDefTransient<V>) {
        // So does every chunk reference: its GUID is its only member.
        static_assert(std::is_standard_layout_v<V> && sizeof(V) == sizeof(QorString));
        // The assertion above lets the shared functions take the address of the reference as the
        // address of its GUID string.
        k.soft = std::is_base_of_v<QorSoftRefTag, V>;
        k.pack = &defs_table::ChunkRefPack;
        k.toJson = &defs_table::ChunkRefToJson;
        k.fromJson = &defs_table::ChunkRefFromJson;
        k.exportJson = &defs_table::ChunkRefToJson;
        k.resetObject = &defs_table::ChunkRefReset;
        k.checkField = &defs_table::ChunkRefCheck;
    } else {
        if constexpr (!QorDefTransient<V>) {
            // A lambda without captures converts to a plain function pointer. V is fixed inside
            // it, which is how the type comes back from the untyped pointer.
            k.pack = [](const QorValueKind&, QorDefPacker& p, const void* v) {
                ::qor::QorPackValue(p, *static_cast<const V*>(v));
            };
            k.toJson = [](const QorValueKind&, const void* v) {
                return ::qor::QorValueToJson(*static_cast<const V*>(v));
            };
            k.fromJson = [](const QorValueKind&, const nlohmann::json& j, void* v, const std::string& w) {
                ::qor::QorValueFromJson(j, *static_cast<V*>(v), w);
            };
            k.exportJson = [](const QorValueKind&, const void* v) {
                return ::qor::defs_kinds::ExportOf(*static_cast<const V*>(v));
            };
            k.checkField = [](const QorValueKind&, const check_detail::WalkContext& cx, std::string_view name,
                              const QorFieldMarks& marks, void* v, const QorTypeMarks& walked,
                              const QorTypeMarks& declaring, bool inlineBlock) {
                check_detail::FieldStep(cx, name, marks, *static_cast<V*>(v), walked, declaring, inlineBlock);
            };
        }
        // Stays null when the value holds no blocks, which tells the tag walk that there is
        // nothing to enter.
        if constexpr (HoldsDescribed<V>()) k.fillTags = &FillTagsOf<V>;
        if constexpr (!(std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string>))
            k.resetObject = [](const QorValueKind&, void* v, std::vector<const void*>& active) {
                ResetMember<V>(v, active);
            };
    }
    return k;
}

template <typename V>
inline constexpr QorValueKind Kind = MakeKind<V>();

template <typename T>
inline constexpr QorTypeMarks OwnMarksOf = QorOwnMarks<T>();

// Both types are erased in the field entry, so this must be called with the mark and value it was
// instantiated for; the entry macro stores the matching pair.
template <typename R, typename M>
void AssignReset(const void* mark, void* value) {
    static_cast<const R*>(mark)->Assign(*static_cast<M*>(value));
}

template <typename R, typename M>
inline constexpr void (*ResetOf)(const void*, void*) = &AssignReset<R, M>;
template <typename M>
inline constexpr void (*ResetOf<mark::Keep, M>)(const void*, void*) = nullptr;

// A member declared in a class that is not described is credited to the level whose table lists
// it, so that a name and own marks are always there to point at.
template <typename F, typename Level>
using DeclaringOf = std::conditional_t<QorDescribed<typename F::Class>, typename F::Class, Level>;

// One entry of Level's table, written inline in the table's fold: a type's
// fields then cost no functions of their own. A data member pointer is its offset.
#define QOR_DEF_TABLE_ENTRY(F, f)                                                                  \
    QorDefFieldEntry {                                                                             \
        f.name, &f.marks, &Kind<typename F::Value>,                                                \
            __builtin_bit_cast(std::ptrdiff_t, static_cast<typename F::Value Level::*>(f.member)), \
            QorReflect<DeclaringOf<F, Level>>::name, &OwnMarksOf<DeclaringOf<F, Level>>,           \
            ResetOf<std::remove_cvref_t<decltype(f.reset)>, typename F::Value>, &f.reset           \
    }

// The entries keep pointers to the marks and reset values inside the pack, so the pack must
// outlive the table. The fold runs from left to right, which keeps the fields in the order of the
// describe line.
template <typename Level, std::size_t... I, typename... F>
void FillEntries(std::vector<QorDefFieldEntry>& out, const QorFieldPackBase<std::index_sequence<I...>, F...>& pack) {
    out.reserve(sizeof...(F));
    (out.push_back(QOR_DEF_TABLE_ENTRY(F, (static_cast<const QorFieldSlot<I, F>&>(pack).field))), ...);
}

template <typename T>
QorDefTable BuildTable() {
    QorDefTable t;
    t.name = QorReflect<T>::name;
    t.schemaName = QorReflect<T>::schemaName;
    t.ownMarks = QorOwnMarks<T>();
    if constexpr (QorDescribed<QorBaseOf<T>>) {
        // Asking for the base's table builds it first if needed, so the chain is complete before
        // this table is returned.
        t.base = &QorDefTableOf<QorBaseOf<T>>();
        // The base part may lie at another address than the whole object, and the base table's
        // offsets count from that part.
        t.toBase = [](void* o) -> void* { return static_cast<QorBaseOf<T>*>(static_cast<T*>(o)); };
    }
    // Calls here are qualified: looked up by argument, they would complete every
    // type a reference names, and a target may be only declared.
    ::qor::defs_kinds::FillEntries<T>(t.fields, QorReflect<T>::fields);
    if constexpr (requires(T & o) { o.Reset(); }) t.ownReset = [](void* o) { static_cast<T*>(o)->Reset(); };
    if constexpr (requires(const T& o, nlohmann::json& j) { o.ExportValues(j); })
        t.exportValues = [](const void* o, nlohmann::json& j) { static_cast<const T*>(o)->ExportValues(j); };
    return t;
}

#undef QOR_DEF_TABLE_ENTRY

}  // namespace defs_kinds

template <QorDescribed T>
const QorDefTable& QorDefTableOf() {
    // Built once, even when several threads ask at the same time, and its address never changes.
    // Building it takes only the addresses of the field kinds and does not ask for the tables of
    // nested blocks, so a type that holds a list of itself does not enter its own initialisation
    // again.
    static const QorDefTable table = defs_kinds::BuildTable<T>();
    return table;
}

}  // namespace qor
