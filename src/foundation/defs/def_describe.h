#pragma once
// The declaration of definition types. A definition type is a plain struct whose
// member initialisers hold its defaults, plus one describe line at global scope:
//
//   QOR_DEF(MyChunk, "Vexa.MyChunk", qor::QorChunk,
//           QOR_FIELD(speed),                            // fix, Designer, checked
//           QOR_FIELD(icon, qor::mark::artist, qor::mark::optional),
//           QOR_FIELD(tag, qor::mark::hidden));
//   QOR_DEF_MARKED(OtherChunk, "OtherChunk", MyChunk, qor::QorTypeMarks().Preload(), ...);
//
// One field per QOR_FIELD, in declaration order; marks only where they differ
// from the defaults (serialised for the Designer role, checked, written to JSON
// and to the packed data). The line specialises QorReflect<T>, so the object
// reset and every other field walk read the same table.
//
// Class templates take QOR_DEF_TEMPLATE, nested types QOR_DEF_NESTED (below).
// Twins, types that declare the same fields again, share a pair of macros, one
// of members and one of QOR_FIELD lines, so the two never drift apart:
//
//   #define QOR_PERFORMANCE_MEMBERS QorString startAnimCommand = std::string(); bool unlockable{};
//   #define QOR_PERFORMANCE_FIELDS QOR_FIELD(startAnimCommand, qor::mark::optional), QOR_FIELD(unlockable)
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/util/utilities_reflection.h"

namespace qor {

// The editor roles that see a serialised field.
enum class QorDeveloperMode : std::int32_t { None = 0, Designer = 1, Artist = 2, Audio = 4, All = 7 };
constexpr QorDeveloperMode operator|(QorDeveloperMode a, QorDeveloperMode b) {
    return static_cast<QorDeveloperMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

enum class QorInspectorTextColor : std::int32_t { ReadValueColor = 0 };

// Which operations of the script form take a field.
enum QorLuaFieldUse : std::uint8_t {
    QorLuaRegister = 1,
    QorLuaPush = 2,
    QorLuaRead = 4,
    // A string field registered without a text.
    QorLuaNoText = 8,
    QorLuaAll = QorLuaRegister | QorLuaPush | QorLuaRead,
};

// How a record field crosses to the scripts where its type alone does not say:
// an entity (its table, or a failure when it has none), an entity or nil, or the
// value the Lua registry holds under the field's reference.
enum class QorLuaAs : std::uint8_t { Value, Entity, EntityOrNil, RegistryValue };

// A property check attached to a field (QorDefPropertyCheckAttribute): the
// attribute's type, which selects the registered checker, and its arguments.
struct QorPropertyCheckMark {
    const std::type_info* attribute = nullptr;
    std::int32_t checkCount = 0;
    std::string_view checkOperator;
};

// What the marks of one field say.
struct QorFieldMarks {
    QorFieldAccess access = QorFieldAccess::Public;
    bool serialized = true;
    QorDeveloperMode developerMode = QorDeveloperMode::Designer;
    bool checkOptional = false;
    bool checkRequired = false;
    bool expression = false;   // a string the scripts evaluate (shown in ReadValueColor)
    bool json = true;          // written in the lossless JSON form of the file
    bool exported = true;      // part of the JSON export and the packed data
    bool jsonOptedIn = false;  // [json]: exported by a type whose export is opt-in
    bool exportOnly = false;   // in the JSON export only: not definition data
    bool displayField = false;
    bool tagRule = false;  // a level's own tag: filled from the type name unless given
    std::string_view help;
    // The script form: which of the schema, the push and the read take the field
    // (QorLuaFieldUse bits) and the name it has there when that differs.
    std::uint8_t lua = 0;
    std::string_view luaName;
    QorLuaAs luaAs = QorLuaAs::Value;
    // An engine object pushed as registered under the object the field named holds.
    std::string_view luaParent;
    // Written in the byte form of a record.
    bool bytes = true;
    // The byte form where the type alone does not say it: one unsigned byte for
    // an int32 or enumeration; present only while the field named holds a value;
    // a selector whose value no such field takes fails the read with this text
    // (0 takes none and is no failure), and a flagged one is followed by a boolean
    // telling whether its chosen field, when not zero, follows; the name of a
    // list's elements in the error of a count too large.
    bool oneByte = false;
    std::string_view whenField;
    std::int32_t whenValue = 0;
    std::string_view selectorError;
    bool selectorFlag = false;
    std::string_view countName;
    // An element's key: a list of these elements read from bytes holds each key once.
    bool key = false;
    // The field's place in the byte and script forms when that differs from
    // declaration order (the definition forms' order): just before or after the
    // field named.
    std::string_view placeBefore;
    std::string_view placeAfter;
    // The JSON resource form: an integer's range where it is narrower than its
    // type's, with the words that name it in a refusal; an array field that may
    // hold fewer elements than its size.
    bool ranged = false;
    std::int64_t rangeMin = 0;
    std::int64_t rangeMax = 0;
    std::string_view rangeWords;
    bool upTo = false;
    // The property checks of the field, in the order its marks list them.
    static constexpr std::size_t MaxPropertyChecks = 4;
    QorPropertyCheckMark propertyChecks[MaxPropertyChecks]{};
    std::size_t propertyCheckCount = 0;
    constexpr void AddPropertyCheck(const QorPropertyCheckMark& c) {
        if (propertyCheckCount == MaxPropertyChecks) throw "too many property checks on one field";
        propertyChecks[propertyCheckCount++] = c;
    }
};

namespace mark {
// Each mark is a small value whose Apply edits the field's marks.
struct Role {
    QorDeveloperMode mode;
    constexpr void Apply(QorFieldMarks& m) const { m.developerMode = mode; }
};
inline constexpr Role hidden{QorDeveloperMode::None};
inline constexpr Role designer{QorDeveloperMode::Designer};
inline constexpr Role artist{QorDeveloperMode::Artist};
inline constexpr Role audio{QorDeveloperMode::Audio};
inline constexpr Role designerArtist{QorDeveloperMode::Designer | QorDeveloperMode::Artist};
inline constexpr Role designerAudio{QorDeveloperMode::Designer | QorDeveloperMode::Audio};
inline constexpr Role all{QorDeveloperMode::All};

struct Flag {
    bool QorFieldMarks::*flag;
    bool value;
    constexpr void Apply(QorFieldMarks& m) const { m.*flag = value; }
};
inline constexpr Flag optional{&QorFieldMarks::checkOptional, true};
inline constexpr Flag required{&QorFieldMarks::checkRequired, true};
inline constexpr Flag expression{&QorFieldMarks::expression, true};
inline constexpr Flag noJson{&QorFieldMarks::json, false};
inline constexpr Flag noExport{&QorFieldMarks::exported, false};
inline constexpr Flag displayField{&QorFieldMarks::displayField, true};
inline constexpr Flag json{&QorFieldMarks::jsonOptedIn, true};
// A value the JSON export carries that the definition data does not hold.
struct ExportOnly {
    constexpr void Apply(QorFieldMarks& m) const {
        m.exportOnly = true;
        m.serialized = false;
    }
};
inline constexpr ExportOnly exportOnly{};
// The level's own `tag`, serialised for no role, valued by the tag rule unless given.
struct TagRule {
    constexpr void Apply(QorFieldMarks& m) const {
        m.tagRule = true;
        m.developerMode = QorDeveloperMode::None;
    }
};
inline constexpr TagRule tag{};
// A private member (its type befriends QorReflect<T>), for the reflection utility's filters.
struct Access {
    QorFieldAccess access;
    constexpr void Apply(QorFieldMarks& m) const { m.access = access; }
};
inline constexpr Access nonPublic{QorFieldAccess::NonPublic};
// A field of the struct that is not definition data: walked by the reset only.
inline constexpr Flag unserialized{&QorFieldMarks::serialized, false};

}  // namespace mark

// The property-check attributes of this system; each is served by the checker
// registered for its type.
// The element count against checkCount by ">", ">=", "<", "<=" or "==".
struct QorCheckCollectionCountAttribute {
    std::int32_t checkCount;
    std::string_view checkOperator;
    constexpr void Apply(QorFieldMarks& m) const {
        m.AddPropertyCheck({&typeid(QorCheckCollectionCountAttribute), checkCount, checkOperator});
    }
};
struct TestCheckListValueAttribute {
    constexpr void Apply(QorFieldMarks& m) const { m.AddPropertyCheck({&typeid(TestCheckListValueAttribute), 0, {}}); }
};

namespace mark {
using CheckCount = QorCheckCollectionCountAttribute;
inline constexpr TestCheckListValueAttribute testListValue{};

struct Help {
    std::string_view text;
    constexpr void Apply(QorFieldMarks& m) const { m.help = text; }
};

// The script form of a field. The uses add up, so luaAll and luaNoText combine.
struct Lua {
    std::uint8_t use;
    constexpr void Apply(QorFieldMarks& m) const { m.lua = static_cast<std::uint8_t>(m.lua | use); }
};
inline constexpr Lua luaSchema{QorLuaRegister};
inline constexpr Lua luaShow{QorLuaRegister | QorLuaPush};
inline constexpr Lua luaWrite{QorLuaRegister | QorLuaRead};
inline constexpr Lua luaAll{QorLuaAll};
inline constexpr Lua luaPushRead{QorLuaPush | QorLuaRead};  // not in the schema
inline constexpr Lua luaNoText{QorLuaNoText};
inline constexpr Lua luaPush{QorLuaPush};  // a record field the scripts are given
struct LuaName {
    std::string_view name;
    constexpr void Apply(QorFieldMarks& m) const { m.luaName = name; }
};
// A record field the scripts are given in a form its type does not say.
struct LuaAs {
    QorLuaAs as;
    constexpr void Apply(QorFieldMarks& m) const {
        m.luaAs = as;
        m.lua = static_cast<std::uint8_t>(m.lua | QorLuaPush);
    }
};
inline constexpr LuaAs luaEntity{QorLuaAs::Entity};
inline constexpr LuaAs luaEntityOrNil{QorLuaAs::EntityOrNil};
inline constexpr LuaAs luaRegistryValue{QorLuaAs::RegistryValue};
struct LuaParent {
    std::string_view field;
    constexpr void Apply(QorFieldMarks& m) const { m.luaParent = field; }
};
// A record field kept in memory only.
inline constexpr Flag noBytes{&QorFieldMarks::bytes, false};
inline constexpr Flag oneByte{&QorFieldMarks::oneByte, true};
inline constexpr Flag key{&QorFieldMarks::key, true};
struct When {
    template <class V>
    requires std::is_integral_v<V> || std::is_enum_v<V>
    constexpr When(std::string_view f, V v) : field(f), value(static_cast<std::int32_t>(v)) {}
    std::string_view field;
    std::int32_t value;
    constexpr void Apply(QorFieldMarks& m) const {
        m.whenField = field;
        m.whenValue = value;
    }
};
struct Selects {
    std::string_view unknownValueError;
    bool flagged = false;
    constexpr void Apply(QorFieldMarks& m) const {
        m.selectorError = unknownValueError;
        m.selectorFlag = flagged;
    }
};
struct Elements {
    std::string_view elements;
    constexpr void Apply(QorFieldMarks& m) const { m.countName = elements; }
};
struct Before {
    std::string_view field;
    constexpr void Apply(QorFieldMarks& m) const { m.placeBefore = field; }
};
struct After {
    std::string_view field;
    constexpr void Apply(QorFieldMarks& m) const { m.placeAfter = field; }
};
struct Range {
    std::int64_t min;
    std::int64_t max;
    std::string_view words;
    constexpr void Apply(QorFieldMarks& m) const {
        m.ranged = true;
        m.rangeMin = min;
        m.rangeMax = max;
        m.rangeWords = words;
    }
};
inline constexpr Flag upTo{&QorFieldMarks::upTo, true};
}  // namespace mark

// What Reset gives a field: the value a mark states; a fresh value of its type
// (zero, false, none, the empty text or container, or what its constructor sets);
// a new shared object, always or only while the field holds none; or the member's
// own reset. A field without one of these marks keeps its value across Reset.
namespace mark {
struct ResetMark {};
template <class V>
struct Reset : ResetMark {
    constexpr Reset() = default;
    constexpr explicit Reset(V v) : value(v) {}
    V value{};
    template <class M>
    void Assign(M& m) const {
        m = static_cast<M>(value);
    }
};
template <class V>
Reset(V) -> Reset<std::decay_t<V>>;
struct ResetFresh : ResetMark {
    template <class M>
    void Assign(M& m) const {
        m = M{};
    }
};
struct ResetNew : ResetMark {
    template <class M>
    void Assign(M& m) const {
        m = std::make_shared<typename M::element_type>();
    }
};
struct ResetNewIfNone : ResetMark {
    template <class M>
    void Assign(M& m) const {
        if (!m) m = std::make_shared<typename M::element_type>();
    }
};
struct ResetNested : ResetMark {
    template <class M>
    void Assign(M& m) const;
};
inline constexpr ResetFresh resetFresh{};
inline constexpr ResetNew resetNew{};
inline constexpr ResetNewIfNone resetNewIfNone{};
inline constexpr ResetNested resetNested{};
// No Reset mark: the field keeps its value.
struct Keep : ResetMark {
    template <class M>
    void Assign(M&) const {}
};
}  // namespace mark

namespace detail_reset {
template <class... Marks>
constexpr std::size_t ResetMarkCount = (std::size_t{0} + ... + (std::is_base_of_v<mark::ResetMark, Marks> ? 1 : 0));
template <class... Marks>
struct ResetOf {
    using type = mark::Keep;
};
template <class First, class... Rest>
struct ResetOf<First, Rest...> {
    using type = std::conditional_t<std::is_base_of_v<mark::ResetMark, First>, First, typename ResetOf<Rest...>::type>;
};
}  // namespace detail_reset

// What the marks of one type say. Only preload and the ordered initialisation
// pass to subclasses; the rest count only on the type that carries them.
struct QorTypeMarks {
    bool preload = false;
    bool hasInitializeOrder = false;
    std::int32_t initializeOrder = 0;
    bool checkOptional = false;
    bool inlineType = true;  // blocks are walked field by field unless marked otherwise
    bool jsonOptIn = false;  // the JSON export takes only the fields marked [json]
    std::string_view gameName;
    std::string_view folder;
    std::string_view category;
    std::string_view description;
    // How a graph node type shows in the editor: its name (none: the type's
    // name) and colour ("rrggbb", none for the default).
    std::string_view editorName;
    std::string_view color;
    // The node's icon in the editor and its size in pixels (0: the default).
    std::string_view icon;
    std::int32_t iconSize = 0;

private:
    // Ahead of its callers: clang 14 cannot evaluate it at compile time before its definition.
    template <typename F>
    constexpr QorTypeMarks With(F f) const {
        QorTypeMarks m = *this;
        f(m);
        return m;
    }

public:
    constexpr QorTypeMarks Preload() const {
        return With([](QorTypeMarks& m) { m.preload = true; });
    }
    constexpr QorTypeMarks Optional() const {
        return With([](QorTypeMarks& m) { m.checkOptional = true; });
    }
    constexpr QorTypeMarks NotInline() const {
        return With([](QorTypeMarks& m) { m.inlineType = false; });
    }
    constexpr QorTypeMarks JsonOptIn() const {
        return With([](QorTypeMarks& m) { m.jsonOptIn = true; });
    }
    constexpr QorTypeMarks InitializeOrder(std::int32_t order) const {
        QorTypeMarks m = *this;
        m.hasInitializeOrder = true;
        m.initializeOrder = order;
        return m;
    }
    // The create-definition menu entry of a chunk type.
    constexpr QorTypeMarks Menu(std::string_view game, std::string_view cat, std::string_view desc = {}) const {
        QorTypeMarks m = *this;
        m.gameName = game;
        m.category = cat;
        m.description = desc;
        return m;
    }
    // A graph node type's editor category, name and colour.
    constexpr QorTypeMarks Node(std::string_view cat, std::string_view name = {}, std::string_view colour = {}) const {
        QorTypeMarks m = *this;
        m.category = cat;
        m.editorName = name;
        m.color = colour;
        return m;
    }
    // A graph node type's editor description and icon.
    constexpr QorTypeMarks Described(std::string_view desc) const {
        QorTypeMarks m = *this;
        m.description = desc;
        return m;
    }
    constexpr QorTypeMarks Icon(std::string_view name, std::int32_t size) const {
        QorTypeMarks m = *this;
        m.icon = name;
        m.iconSize = size;
        return m;
    }
    // The create-record menu entry and records folder of a record type.
    constexpr QorTypeMarks Record(std::string_view game, std::string_view dir, std::string_view cat,
                                  std::string_view desc = {}) const {
        QorTypeMarks m = Menu(game, cat, desc);
        m.folder = dir;
        return m;
    }
};

// One described field: name, member, marks and what Reset gives it.
template <typename C, typename M, typename R = mark::Keep>
struct QorDescribedField {
    template <typename... Marks>
    constexpr QorDescribedField(std::string_view n, M C::*m, Marks... ms) : name(n), member(m) {
        static_assert(detail_reset::ResetMarkCount<Marks...> <= 1, "a field takes at most one Reset mark");
        (Take(ms), ...);
        access = marks.access;
    }
    using Class = C;
    using Value = M;
    std::string_view name;
    M C::*member;
    QorFieldAccess access = QorFieldAccess::Public;
    QorFieldMarks marks;
    R reset{};

private:
    template <typename K>
    constexpr void Take(const K& k) {
        if constexpr (std::is_base_of_v<mark::ResetMark, K>)
            reset = k;
        else
            k.Apply(marks);
    }
};
template <typename C, typename M, typename... Marks>
QorDescribedField(std::string_view, M C::*, Marks...)
    -> QorDescribedField<C, M, typename detail_reset::ResetOf<Marks...>::type>;

// A kind of member that a described type holds while it runs but that is no
// definition data (a graph's ports, say): every walk but the reset skips it.
template <typename V>
inline constexpr bool QorDefTransient = false;

template <typename T>
concept QorDescribed = QorReflected<T> && requires {
    QorReflect<T>::schemaName;
};

// The type's own marks (none when its line gives none).
template <QorDescribed T>
constexpr QorTypeMarks QorOwnMarks() {
    if constexpr (requires { QorReflect<T>::typeMarks; })
        return QorReflect<T>::typeMarks;
    else
        return QorTypeMarks{};
}

// Marks as they apply to T: its own, plus the inheriting ones of its bases.
template <QorDescribed T>
constexpr QorTypeMarks QorEffectiveMarks() {
    QorTypeMarks m = QorOwnMarks<T>();
    if constexpr (QorDescribed<QorBaseOf<T>>) {
        const QorTypeMarks b = QorEffectiveMarks<QorBaseOf<T>>();
        m.preload = m.preload || b.preload;
        if (!m.hasInitializeOrder && b.hasInitializeOrder) {
            m.hasInitializeOrder = true;
            m.initializeOrder = b.initializeOrder;
        }
    }
    return m;
}

// Calls fn(field, member) for every described field of obj, base-most level
// first, each level in declaration order.
template <QorDescribed T, typename Obj, typename Fn>
constexpr void QorForEachField(Obj& obj, Fn&& fn) {
    if constexpr (QorDescribed<QorBaseOf<T>>) QorForEachField<QorBaseOf<T>>(obj, fn);
    ::qor::QorApplyFields([&](const auto&... f) { (fn(f, obj.*(f.member)), ...); }, QorReflect<T>::fields);
}

// The same without an object: fn(field) per described field.
template <QorDescribed T, typename Fn>
constexpr void QorForEachFieldDesc(Fn&& fn) {
    if constexpr (QorDescribed<QorBaseOf<T>>) QorForEachFieldDesc<QorBaseOf<T>>(fn);
    ::qor::QorApplyFields([&](const auto&... f) { (fn(f), ...); }, QorReflect<T>::fields);
}

// Copies every described field of from onto to: a clone of the described data
// of an object whose other state (a name, an engine identity) is its own.
template <QorDescribed T>
void QorCopyFields(const T& from, T& to) {
    QorForEachField<T>(to, [&](const auto& f, auto& value) { value = from.*(f.member); });
}

// Reset from the description: every field marked with a Reset value takes it;
// the others keep theirs.
template <QorDescribed T>
void QorResetFields(T& obj) {
    QorForEachField<T>(obj, [](const auto& f, auto& value) { f.reset.Assign(value); });
}

// A type that can be reset: by its own Reset, or by its description's.
template <class T>
concept QorResettable = requires(T& t) {
    t.Reset();
}
|| QorDescribed<T>;

// Resets obj: its own Reset when it has one, else the Reset marks of its description.
template <QorResettable T>
void QorReset(T& obj) {
    if constexpr (requires { obj.Reset(); })
        obj.Reset();
    else
        QorResetFields<T>(obj);
}

template <class M>
void mark::ResetNested::Assign(M& m) const {
    ::qor::QorReset(m);
}

template <QorDescribed T>
constexpr std::size_t QorDescribedFieldCount() {
    std::size_t n = QorReflect<T>::fields.size;
    if constexpr (QorDescribed<QorBaseOf<T>>) n += QorDescribedFieldCount<QorBaseOf<T>>();
    return n;
}

// The own fields of T in the order of the byte and script forms: declaration
// order, except that a field marked Before or After is placed just before or
// after the field it names. Fails to compile when that field does not exist.
template <QorReflected T>
constexpr auto QorFormOrder() {
    constexpr std::size_t n = QorReflect<T>::fields.size;
    std::array<std::string_view, n> names{};
    std::array<QorFieldMarks, n> marks{};
    std::size_t k = 0;
    ::qor::QorApplyFields([&](const auto&... f) { ((names[k] = f.name, marks[k] = f.marks, ++k), ...); },
                          QorReflect<T>::fields);
    std::array<std::size_t, n> order{};
    std::size_t placed = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if ((marks[i].placeBefore).empty() && (marks[i].placeAfter).empty()) order[placed++] = i;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const bool before = !(marks[i].placeBefore).empty();
        if (!before && (marks[i].placeAfter).empty()) continue;
        const std::string_view anchor = before ? marks[i].placeBefore : marks[i].placeAfter;
        std::size_t at = n;
        for (std::size_t j = 0; j < placed; ++j) {
            if (names[order[j]] == anchor) at = before ? j : j + 1;
        }
        if (at == n) throw "a field is placed next to a field the type does not have (or one placed after it)";
        for (std::size_t j = placed; j > at; --j) order[j] = order[j - 1];
        order[at] = i;
        ++placed;
    }
    return order;
}
template <QorReflected T>
inline constexpr auto QorFormOrderOf = QorFormOrder<T>();

// One field of T's own line, by its place there, as a type: a walk that chooses
// by the field's marks at compile time reads them from `Ref::field`.
template <QorReflected T, std::size_t I>
struct QorFieldRef {
    using Level = T;
    static constexpr const auto& field = ::qor::QorGetField<I>(QorReflect<T>::fields);
};

// Calls fn(QorFieldRef<Level, I>{}) for every field in the forms' order,
// base-most described level first.
template <QorReflected T, typename Fn>
constexpr void QorForEachFormField(Fn&& fn) {
    if constexpr (QorReflected<QorBaseOf<T>>) QorForEachFormField<QorBaseOf<T>>(fn);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (fn(QorFieldRef<T, QorFormOrderOf<T>[I]> {}), ...);
    }
    (std::make_index_sequence<QorFormOrderOf<T>.size()>());
}

// The place in T's own line of the field named; fails to compile when there is none.
template <QorReflected T>
constexpr std::size_t QorFieldIndex(std::string_view name) {
    std::size_t at = 0;
    std::size_t k = 0;
    bool found = false;
    ::qor::QorApplyFields([&](const auto&... f) { ((f.name == name ? (at = k, found = true) : false, ++k), ...); },
                          QorReflect<T>::fields);
    if (!found) throw "no field of that name";
    return at;
}

// Whether a field is in the byte and script forms of record: always, unless it is
// marked When and the field it names holds another value.
template <class Ref, class Record>
constexpr bool QorFieldChosen(const Record& record) {
    if constexpr (Ref::field.marks.whenField.empty()) {
        return true;
    } else {
        using T = typename Ref::Level;
        constexpr std::size_t s = QorFieldIndex<T>(Ref::field.marks.whenField);
        return static_cast<std::int32_t>(record.*(::qor::QorGetField<s>(QorReflect<T>::fields).member)) ==
               Ref::field.marks.whenValue;
    }
}

// The field whose object a field marked LuaParent is registered under.
template <class Ref>
using QorLuaParentRef =
    QorFieldRef<typename Ref::Level, QorFieldIndex<typename Ref::Level>(Ref::field.marks.luaParent)>;

// The names of an enumeration used by definitions (QorDefEnumAttribute), for
// the file form: QOR_DEF_ENUM(qor::Mode, QOR_ENUM_VALUE(Tap), QOR_ENUM_VALUE(Release));
template <typename E>
struct QorEnumValue {
    std::string_view name;
    E value;
};
template <typename E>
struct QorEnumDesc;
template <typename E>
concept QorDescribedEnum = std::is_enum_v<E> && requires {
    QorEnumDesc<E>::values;
};

// A block base whose values may be of derived types, each listed by one line:
// QOR_DEF_POLY(game::Shot, game::Burst, game::Beam). Held as std::shared_ptr<Base>,
// stored with the schema name of the value's own type.
template <typename Base>
struct QorPolyTypes;
namespace detail_poly {
template <typename... D>
std::tuple<D*...> PointerTuple();
}  // namespace detail_poly
template <typename B>
concept QorPolyBase = requires {
    typename QorPolyTypes<B>::Types;
};

// Calls fn(static_cast<D&>(obj)) for the listed type D (the base included) that
// is exactly obj's dynamic type; false when none is.
template <QorPolyBase B, typename Obj, typename Fn>
bool QorVisitPolyType(Obj& obj, Fn&& fn) {
    using Types = typename QorPolyTypes<B>::Types;
    bool found = false;
    auto one = [&]<typename D>(D*) {
        if (!found && typeid(obj) == typeid(D)) {
            found = true;
            fn(static_cast<std::conditional_t<std::is_const_v<Obj>, const D&, D&>>(obj));
        }
    };
    one(static_cast<B*>(nullptr));
    std::apply([&](auto*... ds) { (one(ds), ...); }, Types{});
    return found;
}

// The tag rule: the simple type name (no outer type, no template arguments)
// with its first "Chunk" removed.
constexpr std::string_view QorTagRuleBase(std::string_view name) {
    if (const auto lt = name.find('<'); lt != std::string_view::npos) name = name.substr(0, lt);
    if (const auto colon = name.rfind(':'); colon != std::string_view::npos) name = name.substr(colon + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(dot + 1);
    return name;
}

// A qualified name without its namespaces: "qor::Outer.Inner" gives "Outer.Inner".
constexpr std::string_view QorUnqualified(std::string_view name) {
    const auto dot = name.find('.');
    const auto colon = name.substr(0, dot).rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace qor

#define QOR_DEF_IMPL(Type, Schema, BaseType, Marks, ...)          \
    template <>                                                   \
    struct qor::QorReflect<Type> {                                \
        using Self = Type;                                        \
        using Base = BaseType;                                    \
        static constexpr std::string_view name = #Type;           \
        static constexpr std::string_view schemaName = Schema;    \
        static constexpr ::qor::QorTypeMarks typeMarks = Marks;   \
        static constexpr ::qor::QorFieldPack fields{__VA_ARGS__}; \
    }

// One line per type: its C++ name, schema name, base (void for a root) and fields.
#define QOR_DEF(Type, Schema, BaseType, ...) \
    QOR_DEF_IMPL(                            \
        Type, Schema, BaseType, ::qor::QorTypeMarks {} __VA_OPT__(, ) __VA_ARGS__)
#define QOR_DEF_MARKED(Type, Schema, BaseType, Marks, ...) \
    QOR_DEF_IMPL(Type, Schema, BaseType, Marks __VA_OPT__(, ) __VA_ARGS__)
// A class template: one line for every closed form, written with the open
// name, which tags and stored keys use ("MeleeAbilityChunk<T>" tags
// "MeleeAbility"). The base may not depend on the arguments.
#define QOR_DEF_TEMPLATE_IMPL(Template, Schema, BaseType, Marks, ...) \
    template <class... QorArgs>                                       \
    struct qor::QorReflect<Template<QorArgs...>> {                    \
        using Self = Template<QorArgs...>;                            \
        using Base = BaseType;                                        \
        static constexpr std::string_view name = Schema;              \
        static constexpr std::string_view schemaName = Schema;        \
        static constexpr ::qor::QorTypeMarks typeMarks = Marks;       \
        static constexpr ::qor::QorFieldPack fields{__VA_ARGS__};     \
    }
#define QOR_DEF_TEMPLATE(Template, Schema, BaseType, ...) \
    QOR_DEF_TEMPLATE_IMPL(                                \
        Template, Schema, BaseType, ::qor::QorTypeMarks {} __VA_OPT__(, ) __VA_ARGS__)
#define QOR_DEF_TEMPLATE_MARKED(Template, Schema, BaseType, Marks, ...) \
    QOR_DEF_TEMPLATE_IMPL(Template, Schema, BaseType, Marks __VA_OPT__(, ) __VA_ARGS__)

// A nested type of the schema, declared at namespace scope as Outer_Inner so
// that it can close its outer type's base template; its schema name is
// "Outer.Inner" (Outer without its namespace).
#define QOR_DEF_NESTED_IMPL(Outer, Inner, BaseType, Marks, ...)                                  \
    template <>                                                                                  \
    struct qor::QorReflect<Outer##_##Inner> {                                                    \
        using Self = Outer##_##Inner;                                                            \
        using Base = BaseType;                                                                   \
        static constexpr std::string_view schemaName = ::qor::QorUnqualified(#Outer "." #Inner); \
        static constexpr std::string_view name = schemaName;                                     \
        static constexpr ::qor::QorTypeMarks typeMarks = Marks;                                  \
        static constexpr ::qor::QorFieldPack fields{__VA_ARGS__};                                \
    }
#define QOR_DEF_NESTED(Outer, Inner, BaseType, ...) \
    QOR_DEF_NESTED_IMPL(                            \
        Outer, Inner, BaseType, ::qor::QorTypeMarks {} __VA_OPT__(, ) __VA_ARGS__)
#define QOR_DEF_NESTED_MARKED(Outer, Inner, BaseType, Marks, ...) \
    QOR_DEF_NESTED_IMPL(Outer, Inner, BaseType, Marks __VA_OPT__(, ) __VA_ARGS__)

// One field of the type being described, with its marks.
#define QOR_FIELD(member, ...) ::qor::QorDescribedField(#member, &Self::member __VA_OPT__(, ) __VA_ARGS__)
// A field stored under a name of its own (a stored form's key that is no C++ name).
#define QOR_FIELD_AS(member, storedName, ...) \
    ::qor::QorDescribedField(storedName, &Self::member __VA_OPT__(, ) __VA_ARGS__)
// One enumeration's names, at global scope.
// (The alias is no plain word: an enumeration may have a value named Self.)
#define QOR_DEF_ENUM(Enum, ...)                                              \
    template <>                                                              \
    struct qor::QorEnumDesc<Enum> {                                          \
        using QorEnumSelf = Enum;                                            \
        using enum Enum;                                                     \
        static constexpr ::qor::QorEnumValue<Enum> values[] = {__VA_ARGS__}; \
    }
#define QOR_ENUM_VALUE(name) \
    ::qor::QorEnumValue<QorEnumSelf> { #name, name }
#define QOR_DEF_POLY(Base, ...)                                                  \
    template <>                                                                  \
    struct qor::QorPolyTypes<Base> {                                             \
        using Types = decltype(::qor::detail_poly::PointerTuple<__VA_ARGS__>()); \
    }
