/*
 * Chooses at compile time how a field's C++ type is converted. The front ends QorPackValue,
 * QorValueToJson and QorValueFromJson forward to the trait of the type, and the container traits
 * call the front ends again for their elements, so nested types need no code of their own. Packing
 * appends to one QorDefPacker, whose header collects dependencies during the same pass. Counts are
 * written ahead of contents, so a trait must write exactly the pairs it announced. Reading throws
 * a FormatError on a wrong shape, with a path that grows at each level, and may leave the target
 * partly filled.
 */
#pragma once
// How each kind of field value is packed for the scripts and written to and read
// from the lossless JSON form. A new kind plugs in by one specialisation of
// QorDefValueTrait<V> with Pack, ToJson and FromJson.
//
// The packed data after the entry header is one tagged value tree (little-endian):
//   'z' nil | 'T' true | 'F' false | 'i' int64 | 'n' int64 raw fix
//   's' u32 length + UTF-8 | 'v' u8 kind (1 vector2, 2 vector3, 3 quaternion, 4 colour) + raw int64s
//   't' u32 count + count (key, value) pairs
// A definition or block is a table keyed by field name; a list is a table keyed
// 1..n; a map a table of its keys; a reference by GUID its GUID string; a record
// reference a table of its fields; an engine asset its GUID.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/defs/def_file_header.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/def_time.h"
#include "foundation/errors/errors.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "foundation/stream/binary_stream.h"
#include "platform/engine/base/animation_curve.h"
#include "platform/engine/core/object.h"

namespace qor {

// The packer's output: the value tree and the header it gathers.
struct QorDefPacker {
    BinaryWriter out;
    QorDefFileHeader header;
    void Nil() { out.WriteByte('z'); }
    void Bool(bool v) { out.WriteByte(v ? 'T' : 'F'); }
    // Integers of every width take the same nine bytes, one tag and eight of value, so a field can
    // change its integer type without changing the packed form.
    void Int(std::int64_t v) {
        out.WriteByte('i');
        out.WriteInt64(v);
    }
    // Has the same layout as Int but its own tag, which tells the reader to take the number as a
    // raw fix.
    void Fix(fix v) {
        out.WriteByte('n');
        out.WriteInt64(v.RawValue());
    }
    // The length counts bytes, not characters, and no terminator follows. The text "ab" is written
    // as the tag, four bytes holding 2, and two bytes of text, seven in all.
    void Str(std::string_view s) {
        out.WriteByte('s');
        out.WriteUInt32(static_cast<std::uint32_t>(s.size()));
        out.WriteBytes(s.data(), s.size());
    }
    // A table of `count` pairs; the caller writes them next.
    void Table(std::size_t count) {
        // The count is of pairs and no end marker follows. After Table(3) the caller owes six
        // values, and one too few or too many would shift everything read after it.
        out.WriteByte('t');
        out.WriteUInt32(static_cast<std::uint32_t>(count));
    }
};

// Left undefined on purpose of the concept below: a type without a specialisation fails to compile
// when converted. The second parameter gives specialisations a place for a condition, as the one
// for enumerations uses.
template <typename V, typename = void>
struct QorDefValueTrait;

// The size of an undefined template cannot be taken, so this is false for a type without a trait.
// A specialisation must be declared before the first question about its type.
template <typename V>
concept QorDefValue = requires {
    sizeof(QorDefValueTrait<V>);
};

template <typename V>
void QorPackValue(QorDefPacker& p, const V& v) {
    QorDefValueTrait<V>::Pack(p, v);
}
template <typename V>
nlohmann::json QorValueToJson(const V& v) {
    return QorDefValueTrait<V>::ToJson(v);
}
// `where` names the value in errors.
template <typename V>
void QorValueFromJson(const nlohmann::json& j, V& v, const std::string& where) {
    QorDefValueTrait<V>::FromJson(j, v, where);
}

// Never returns, so callers can go on to read the value without an else. With "hp" and "an
// integer" the message is "hp: expected an integer."
[[noreturn]] inline void QorJsonTypeError(const std::string& where, const char* wanted) {
    throw FormatError(where + ": expected " + wanted + ".");
}

template <>
struct QorDefValueTrait<bool> {
    static void Pack(QorDefPacker& p, bool v) { p.Bool(v); }
    static nlohmann::json ToJson(bool v) { return v; }
    static void FromJson(const nlohmann::json& j, bool& v, const std::string& w) {
        // The numbers 0 and 1 are not taken as booleans.
        if (!j.is_boolean()) QorJsonTypeError(w, "a boolean");
        v = j.get<bool>();
    }
};

template <>
struct QorDefValueTrait<std::int32_t> {
    static void Pack(QorDefPacker& p, std::int32_t v) { p.Int(v); }
    static nlohmann::json ToJson(std::int32_t v) { return v; }
    static void FromJson(const nlohmann::json& j, std::int32_t& v, const std::string& w) {
        // Tests how the number is written, not its value: 3 passes and 3.0 is refused.
        if (!j.is_number_integer()) QorJsonTypeError(w, "an integer");
        // Read at 64 bits so that the range test sees the real number. 2147483648 is refused here,
        // where a direct 32-bit read would have wrapped to -2147483648.
        const auto x = j.get<std::int64_t>();
        if (x < INT32_MIN || x > INT32_MAX) QorJsonTypeError(w, "a 32-bit integer");
        v = static_cast<std::int32_t>(x);
    }
};

template <>
struct QorDefValueTrait<std::uint32_t> {
    // Widening to 64 bits keeps large values positive: 4294967295 is packed as that number and not
    // as -1.
    static void Pack(QorDefPacker& p, std::uint32_t v) { p.Int(v); }
    static nlohmann::json ToJson(std::uint32_t v) { return v; }
    static void FromJson(const nlohmann::json& j, std::uint32_t& v, const std::string& w) {
        if (!j.is_number_integer()) QorJsonTypeError(w, "an integer");
        const auto x = j.get<std::int64_t>();
        // Without the lower bound, -1 would be cast to 4294967295.
        if (x < 0 || x > static_cast<std::int64_t>(UINT32_MAX)) QorJsonTypeError(w, "an unsigned 32-bit integer");
        v = static_cast<std::uint32_t>(x);
    }
};

// fix is stored by its raw value, so the file form is exact.
template <>
struct QorDefValueTrait<fix> {
    static void Pack(QorDefPacker& p, fix v) { p.Fix(v); }
    static nlohmann::json ToJson(fix v) { return v.RawValue(); }
    static void FromJson(const nlohmann::json& j, fix& v, const std::string& w) {
        // The integer counts raw units, so a 1 in the file is the smallest step of a fix and not
        // the value one. A decimal such as 1.5 is refused.
        if (!j.is_number_integer()) QorJsonTypeError(w, "a raw fixed-point integer");
        v = fix::FromRaw(j.get<std::int64_t>());
    }
};

// A float is exact in the file form; the scripts read it as a number, through fix.
template <>
struct QorDefValueTrait<float> {
    // The conversion to fix can round, so the packed number may differ slightly from the one in
    // the file form.
    static void Pack(QorDefPacker& p, float v) { p.Fix(fix(v)); }
    static nlohmann::json ToJson(float v) { return v; }
    static void FromJson(const nlohmann::json& j, float& v, const std::string& w) {
        // Whole numbers are accepted as well, so a hand-written 2 reads as 2.0.
        if (!j.is_number()) QorJsonTypeError(w, "a number");
        v = j.get<float>();
    }
};

// A date and time is its text in both forms; text that names no date is an error
// naming the field.
template <>
struct QorDefValueTrait<QorDateTime> {
    static void Pack(QorDefPacker& p, const QorDateTime& v) { p.Str(v.ToText()); }
    static nlohmann::json ToJson(const QorDateTime& v) { return v.ToText(); }
    static void FromJson(const nlohmann::json& j, QorDateTime& v, const std::string& w) {
        if (!j.is_string()) QorJsonTypeError(w, "a date and time \"yyyy-MM-ddTHH:mm:ss\"");
        // Parsed into a separate result, so the field keeps its old value when the text is
        // refused.
        const auto parsed = QorDateTime::Parse(j.get_ref<const std::string&>());
        if (!parsed)
            throw FormatError(w + ": '" + j.get<std::string>() + "' is no date and time \"yyyy-MM-ddTHH:mm:ss\".");
        v = *parsed;
    }
};

// A span is its signed count of 100-ns ticks.
template <>
struct QorDefValueTrait<QorTimeSpan> {
    // One second is 10,000,000 ticks, so a span of 1.5 seconds is packed as 15000000; a negative
    // span keeps its sign.
    static void Pack(QorDefPacker& p, const QorTimeSpan& v) { p.Int(v.ticks); }
    static nlohmann::json ToJson(const QorTimeSpan& v) { return v.ticks; }
    static void FromJson(const nlohmann::json& j, QorTimeSpan& v, const std::string& w) {
        if (!j.is_number_integer()) QorJsonTypeError(w, "a count of 100-ns ticks");
        v.ticks = j.get<std::int64_t>();
    }
};

// A curve is its keys, each [time, value, inTangent, outTangent]; packed as a
// list of tables with those names.
template <>
struct QorDefValueTrait<engine::AnimationCurve> {
    static void Pack(QorDefPacker& p, const engine::AnimationCurve& c) {
        p.Table(c.keys().size());
        std::int64_t i = 0;
        for (const auto& k : c.keys()) {
            // Incremented before it is written, so the first key has index 1, as lists have in the
            // packed form.
            p.Int(++i);
            p.Table(4);
            // The first element is spelled out as a std::pair because the list's type is deduced
            // from it; the braces after it rely on that.
            for (const auto& [name, value] : {std::pair{"time", k.time},
                                              {"value", k.value},
                                              {"inTangent", k.inTangent},
                                              {"outTangent", k.outTangent}}) {
                p.Str(name);
                p.Fix(fix(value));
            }
        }
    }
    static nlohmann::json ToJson(const engine::AnimationCurve& c) {
        nlohmann::json a = nlohmann::json::array();
        // The order of the four numbers is the format: FromJson takes them by position.
        for (const auto& k : c.keys()) a.push_back({k.time, k.value, k.inTangent, k.outTangent});
        return a;
    }
    static void FromJson(const nlohmann::json& j, engine::AnimationCurve& c, const std::string& w) {
        if (!j.is_array()) QorJsonTypeError(w, "an array of curve keys");
        // The keys are gathered apart and the curve is replaced after the last one has passed, so
        // a bad key leaves the old curve whole.
        std::vector<engine::Keyframe> keys;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = w + "[" + std::to_string(i) + "]";
            const auto& e = j[i];
            if (!e.is_array() || e.size() != 4) QorJsonTypeError(at, "a key [time, value, inTangent, outTangent]");
            engine::Keyframe k;
            // Lists the parts in the order ToJson writes them, so that one loop can check and read
            // them. An error names the key's index but not the part.
            float* parts[] = {&k.time, &k.value, &k.inTangent, &k.outTangent};
            for (std::size_t n = 0; n < 4; ++n) QorDefValueTrait<float>::FromJson(e[n], *parts[n], at);
            keys.push_back(k);
        }
        c = engine::AnimationCurve(std::move(keys));
    }
};

// Enumerations pack by value; the file form names a described value and gives
// the number of any other, and reads either.
template <typename E>
struct QorDefValueTrait<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Pack(QorDefPacker& p, E v) { p.Int(static_cast<std::int64_t>(v)); }
    static nlohmann::json ToJson(E v) {
        if constexpr (QorDescribedEnum<E>) {
            // The first match wins, so when two names share a value the one listed first is
            // written. A value without a name, say 7, falls through and is written as the number
            // 7.
            for (const auto& e : QorEnumDesc<E>::values)
                if (e.value == v) return std::string(e.name);
        }
        return static_cast<std::int64_t>(v);
    }
    static void FromJson(const nlohmann::json& j, E& v, const std::string& w) {
        // Names must match exactly, including case. For an enumeration without a description,
        // every string ends in the error below.
        if (j.is_string()) {
            if constexpr (QorDescribedEnum<E>) {
                for (const auto& e : QorEnumDesc<E>::values)
                    if (e.name == j.get<std::string>()) {
                        v = e.value;
                        return;
                    }
            }
            throw FormatError(w + ": '" + j.get<std::string>() + "' is no value of the enumeration.");
        }
        if (!j.is_number_integer()) QorJsonTypeError(w, "an enumeration name or value");
        // The number is not compared with the described values, so a value without a name survives
        // being written and read back.
        v = static_cast<E>(j.get<std::int64_t>());
    }
};

// Absent is null in both forms; the empty string stays "".
template <>
struct QorDefValueTrait<QorString> {
    static void Pack(QorDefPacker& p, const QorString& v) { v ? p.Str(*v) : p.Nil(); }
    static nlohmann::json ToJson(const QorString& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); }
    static void FromJson(const nlohmann::json& j, QorString& v, const std::string& w) {
        // An absent text and an empty one stay apart: null clears the field, while "" sets a text
        // of length zero.
        if (j.is_null())
            v.reset();
        else if (j.is_string())
            v = j.get<std::string>();
        else
            QorJsonTypeError(w, "a string or null");
    }
};

namespace defs_detail {
// The number of parts is not written; the reader knows it from the kind, so a kind must always
// come with the same number. A vector of three parts takes 1 + 1 + 3 * 8 = 26 bytes.
inline void PackRaw(QorDefPacker& p, std::uint8_t kind, std::initializer_list<fix> parts) {
    p.out.WriteByte('v');
    p.out.WriteByte(kind);
    for (fix f : parts) p.out.WriteInt64(f.RawValue());
}
// Parts are stored by position without names, so the ToJson and FromJson of a type have to list
// them in the same order.
inline nlohmann::json RawArray(std::initializer_list<fix> parts) {
    nlohmann::json a = nlohmann::json::array();
    for (fix f : parts) a.push_back(f.RawValue());
    return a;
}
inline void ReadRaw(const nlohmann::json& j, std::initializer_list<fix*> parts, const std::string& w) {
    // The length must match exactly, so a colour without its alpha is refused and not filled in.
    if (!j.is_array() || j.size() != parts.size()) QorJsonTypeError(w, "an array of raw fixed-point parts");
    std::size_t i = 0;
    // Each part is written to its target as soon as it is read. If the third one fails, the first
    // two have already changed.
    for (fix* f : parts) QorValueFromJson(j[i++], *f, w);
}
}  // namespace defs_detail

template <>
struct QorDefValueTrait<FVector2> {
    static void Pack(QorDefPacker& p, const FVector2& v) { defs_detail::PackRaw(p, 1, {v.x, v.y}); }
    static nlohmann::json ToJson(const FVector2& v) { return defs_detail::RawArray({v.x, v.y}); }
    static void FromJson(const nlohmann::json& j, FVector2& v, const std::string& w) {
        defs_detail::ReadRaw(j, {&v.x, &v.y}, w);
    }
};
template <>
struct QorDefValueTrait<FVector3> {
    static void Pack(QorDefPacker& p, const FVector3& v) { defs_detail::PackRaw(p, 2, {v.x, v.y, v.z}); }
    static nlohmann::json ToJson(const FVector3& v) { return defs_detail::RawArray({v.x, v.y, v.z}); }
    static void FromJson(const nlohmann::json& j, FVector3& v, const std::string& w) {
        defs_detail::ReadRaw(j, {&v.x, &v.y, &v.z}, w);
    }
};
template <>
struct QorDefValueTrait<FColor> {
    static void Pack(QorDefPacker& p, const FColor& v) { defs_detail::PackRaw(p, 4, {v.r, v.g, v.b, v.a}); }
    static nlohmann::json ToJson(const FColor& v) { return defs_detail::RawArray({v.r, v.g, v.b, v.a}); }
    static void FromJson(const nlohmann::json& j, FColor& v, const std::string& w) {
        defs_detail::ReadRaw(j, {&v.r, &v.g, &v.b, &v.a}, w);
    }
};

template <>
struct QorDefValueTrait<FQuaternion> {
    // The scalar part w comes last, here and in both JSON directions.
    static void Pack(QorDefPacker& p, const FQuaternion& v) { defs_detail::PackRaw(p, 3, {v.x, v.y, v.z, v.w}); }
    static nlohmann::json ToJson(const FQuaternion& v) { return defs_detail::RawArray({v.x, v.y, v.z, v.w}); }
    static void FromJson(const nlohmann::json& j, FQuaternion& v, const std::string& w) {
        defs_detail::ReadRaw(j, {&v.x, &v.y, &v.z, &v.w}, w);
    }
};

// A text that is never absent.
template <>
struct QorDefValueTrait<std::string> {
    static void Pack(QorDefPacker& p, const std::string& v) { p.Str(v); }
    static nlohmann::json ToJson(const std::string& v) { return v; }
    static void FromJson(const nlohmann::json& j, std::string& v, const std::string& w) {
        // Unlike a QorString, this field has no absent state, so null is an error.
        if (!j.is_string()) QorJsonTypeError(w, "a string");
        v = j.get<std::string>();
    }
};

// A localized string is its language entries in order, each {languageCode,
// localizedString}; a string without a list is null in both forms.
template <>
struct QorDefValueTrait<QorLocalizedString> {
    static void Pack(QorDefPacker& p, const QorLocalizedString& v) {
        // An empty list is not the same as no list: it goes on and is packed as a table of zero
        // pairs.
        if (!v.data) return p.Nil();
        p.Table(v.data->size());
        std::int64_t i = 0;
        for (const auto& d : *v.data) {
            p.Int(++i);
            p.Table(2);
            p.Str("languageCode");
            p.Str(d.languageCode);
            p.Str("localizedString");
            p.Str(d.localizedString);
        }
    }
    static nlohmann::json ToJson(const QorLocalizedString& v) {
        if (!v.data) return nullptr;
        nlohmann::json a = nlohmann::json::array();
        // Braces whose elements are all pairs starting with a string become a JSON object, so each
        // entry is stored with named members.
        for (const auto& d : *v.data)
            a.push_back({{"languageCode", d.languageCode}, {"localizedString", d.localizedString}});
        return a;
    }
    static void FromJson(const nlohmann::json& j, QorLocalizedString& v, const std::string& w) {
        if (j.is_null()) {
            v.data.reset();
            return;
        }
        if (!j.is_array()) QorJsonTypeError(w, "an array of language entries or null");
        // Filled apart from the field, which is replaced at the end, so an entry that fails leaves
        // the old list in place.
        std::vector<QorLocalizedString::Data> entries(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = w + "[" + std::to_string(i) + "]";
            if (!j[i].is_object()) QorJsonTypeError(at, "a language entry {languageCode, localizedString}");
            // A missing member reads as "", but one that is present as null reaches the string
            // trait and is refused.
            QorDefValueTrait<std::string>::FromJson(j[i].value("languageCode", nlohmann::json("")),
                                                    entries[i].languageCode, at + ".languageCode");
            QorDefValueTrait<std::string>::FromJson(j[i].value("localizedString", nlohmann::json("")),
                                                    entries[i].localizedString, at + ".localizedString");
        }
        v.data = std::move(entries);
    }
};

// The one-number records of components (render, sorting and physics layers): their number.
template <typename V>
concept QorOneIntRecord = !QorDescribed<V> && sizeof(V) == sizeof(std::int32_t) && requires(V & v) {
    // A member that does not exist makes its alternative false and is no compile error, so one
    // match is enough. The size test rules out records that hold more than this one number.
    requires std::is_same_v<decltype(v.layer), std::int32_t> || std::is_same_v<decltype(v.id), std::int32_t> ||
        std::is_same_v<decltype(v.value), std::int32_t>;
};
namespace defs_detail {
// Returns a reference so that the same choice of member serves both writing and reading.
template <typename V>
std::int32_t& OneInt(V& v) {
    if constexpr (requires { v.layer; })
        return v.layer;
    else if constexpr (requires { v.id; })
        return v.id;
    else
        return v.value;
}
}  // namespace defs_detail
template <QorOneIntRecord V>
struct QorDefValueTrait<V> {
    // The cast is needed because OneInt takes a mutable record; the number is only read here.
    static void Pack(QorDefPacker& p, const V& v) { p.Int(defs_detail::OneInt(const_cast<V&>(v))); }
    static nlohmann::json ToJson(const V& v) { return defs_detail::OneInt(const_cast<V&>(v)); }
    static void FromJson(const nlohmann::json& j, V& v, const std::string& w) {
        QorValueFromJson(j, defs_detail::OneInt(v), w);
    }
};

// A live engine object held by a component: no definition data, so only its
// absence is stored; one that is set cannot be written.
namespace defs_detail {
// Shared by packing and JSON output, so both refuse a held object with the same error and do not
// drop it silently.
[[noreturn]] inline void EngineObjectNotStored() {
    throw InvalidOperationError("An engine object held by a component cannot be stored in a definition.");
}
template <typename R>
struct EngineObjectTrait {
    static void Pack(QorDefPacker& p, const R& r) {
        if (r) EngineObjectNotStored();
        p.Nil();
    }
    static nlohmann::json ToJson(const R& r) {
        if (r) EngineObjectNotStored();
        return nullptr;
    }
    static void FromJson(const nlohmann::json& j, R& r, const std::string& w) {
        if (!j.is_null()) QorJsonTypeError(w, "null (engine objects are not stored)");
        // Null is the one accepted input, and it clears whatever the field held before.
        r = R();
    }
};
}  // namespace defs_detail
template <typename X>
struct QorDefValueTrait<engine::Handle<X>> : defs_detail::EngineObjectTrait<engine::Handle<X>> {};

// A shared value of a kind the walks know (null when absent), else an engine object.
template <typename X>
requires(!QorDescribed<X>) struct QorDefValueTrait<std::shared_ptr<X>> {
    // The choice is made at compile time by whether X has a trait: a shared std::int32_t is packed
    // as its number, while a pointer to an unknown type may only be null. The value is written in
    // place, so two pointers to one object produce two copies.
    static void Pack(QorDefPacker& p, const std::shared_ptr<X>& v) {
        if constexpr (QorDefValue<X>)
            v ? QorPackValue(p, *v) : p.Nil();
        else
            defs_detail::EngineObjectTrait<std::shared_ptr<X>>::Pack(p, v);
    }
    static nlohmann::json ToJson(const std::shared_ptr<X>& v) {
        if constexpr (QorDefValue<X>)
            return v ? QorValueToJson(*v) : nlohmann::json(nullptr);
        else
            return defs_detail::EngineObjectTrait<std::shared_ptr<X>>::ToJson(v);
    }
    static void FromJson(const nlohmann::json& j, std::shared_ptr<X>& v, const std::string& w) {
        if constexpr (QorDefValue<X>) {
            if (j.is_null()) {
                v.reset();
                return;
            }
            // A new object is made and the old one is not written to, so other holders of the old
            // object do not see the change.
            v = std::make_shared<X>();
            QorValueFromJson(j, *v, w);
        } else {
            defs_detail::EngineObjectTrait<std::shared_ptr<X>>::FromJson(j, v, w);
        }
    }
};

// References by GUID: hard ones become definition dependencies, soft ones do not.
template <QorGuidRef R>
requires(!QorDescribed<R>) struct QorDefValueTrait<R> {
    static void Pack(QorDefPacker& p, const R& r) {
        if constexpr (QorHardRef<R>) {
            // An invalid reference adds no dependency, but its GUID is still packed below as it
            // stands.
            if (r.isValid()) p.header.AddDefDependency(r.assetGUID);
        }
        // Only the GUID reaches the scripts; a page name or line id is kept in the JSON form
        // alone.
        QorPackValue(p, r.assetGUID);
    }
    static nlohmann::json ToJson(const R& r) {
        // The members of the reference type decide the shape: with a pageName it is an object, to
        // which a lineId is added if the type has one, and otherwise it is the bare GUID. FromJson
        // makes the same test, so the two must change together.
        if constexpr (requires { r.pageName; }) {
            nlohmann::json j{{"assetGUID", QorValueToJson(r.assetGUID)}, {"pageName", QorValueToJson(r.pageName)}};
            if constexpr (requires { r.lineId; }) j["lineId"] = r.lineId;
            return j;
        } else {
            return QorValueToJson(r.assetGUID);
        }
    }
    static void FromJson(const nlohmann::json& j, R& r, const std::string& w) {
        if constexpr (requires { r.pageName; }) {
            if (!j.is_object()) QorJsonTypeError(w, "an object");
            // A missing member is replaced by null, which reads as an absent text and not as an
            // error.
            QorValueFromJson(j.value("assetGUID", nlohmann::json()), r.assetGUID, w + ".assetGUID");
            QorValueFromJson(j.value("pageName", nlohmann::json()), r.pageName, w + ".pageName");
            // A missing line id reads as 0.
            if constexpr (requires { r.lineId; })
                QorValueFromJson(j.value("lineId", nlohmann::json(0)), r.lineId, w + ".lineId");
        } else {
            QorValueFromJson(j, r.assetGUID, w);
        }
    }
};

template <typename T, bool Soft>
struct QorDefValueTrait<QorSingletonRecordRefBase<T, Soft>> {
    using R = QorSingletonRecordRefBase<T, Soft>;
    // Nothing is added to the header here, whether the reference is soft or hard.
    static void Pack(QorDefPacker& p, const R& r) {
        p.Table(2);
        p.Str("pageName");
        QorPackValue(p, r.pageName);
        p.Str("recordIndex");
        p.Int(r.recordIndex);
    }
    static nlohmann::json ToJson(const R& r) {
        return {{"pageName", QorValueToJson(r.pageName)}, {"recordIndex", r.recordIndex}};
    }
    static void FromJson(const nlohmann::json& j, R& r, const std::string& w) {
        if (!j.is_object()) QorJsonTypeError(w, "an object");
        QorValueFromJson(j.value("pageName", nlohmann::json()), r.pageName, w + ".pageName");
        // The index goes through its own trait, so a wrong type is reported under ".recordIndex";
        // a missing one becomes 0.
        QorValueFromJson(j.value("recordIndex", nlohmann::json(0)), r.recordIndex, w + ".recordIndex");
    }
};

// Engine assets become asset dependencies of the header.
template <typename Kind>
struct QorDefValueTrait<QorAsset<Kind>> {
    using A = QorAsset<Kind>;
    static void Pack(QorDefPacker& p, const A& a) {
        // Tested before the GUID is dereferenced in the next line. An asset that is not alive is
        // packed as nil and leaves no entry in the header.
        if (a.alive()) p.header.AddUnityAssetEntry(a.guid, a.assetName, static_cast<std::int32_t>(A::assetType));
        a.alive() ? p.Str(*a.guid) : p.Nil();
    }
    static nlohmann::json ToJson(const A& a) {
        // The name is dropped along with the GUID, so such an asset reads back as an empty one.
        if (!a.alive()) return nullptr;
        return {{"guid", *a.guid}, {"assetName", QorValueToJson(a.assetName)}};
    }
    static void FromJson(const nlohmann::json& j, A& a, const std::string& w) {
        // Cleared first, so that null gives an empty asset and no old GUID or name is left when a
        // member is missing. A failed read does not bring the old asset back.
        a = A{};
        if (j.is_null()) return;
        if (!j.is_object()) QorJsonTypeError(w, "an asset object or null");
        QorValueFromJson(j.value("guid", nlohmann::json()), a.guid, w + ".guid");
        QorValueFromJson(j.value("assetName", nlohmann::json()), a.assetName, w + ".assetName");
    }
};
template <typename Kind>
struct QorDefValueTrait<QorAssetSoftRef<Kind>> {
    // The wrapper leaves no trace in either form; its three functions hand the inner asset on.
    static void Pack(QorDefPacker& p, const QorAssetSoftRef<Kind>& r) { QorPackValue(p, r.asset); }
    static nlohmann::json ToJson(const QorAssetSoftRef<Kind>& r) { return QorValueToJson(r.asset); }
    static void FromJson(const nlohmann::json& j, QorAssetSoftRef<Kind>& r, const std::string& w) {
        QorValueFromJson(j, r.asset, w);
    }
};

template <typename E>
struct QorDefValueTrait<std::vector<E>> {
    [[gnu::noinline]] static void Pack(QorDefPacker& p, const std::vector<E>& v) {
        p.Table(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Indices are written out and start at 1: the list {5, 7} becomes a table of two
            // pairs, 1 with 5 and 2 with 7.
            p.Int(static_cast<std::int64_t>(i + 1));
            QorPackValue(p, v[i]);
        }
    }
    [[gnu::noinline]] static nlohmann::json ToJson(const std::vector<E>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(QorValueToJson(e));
        return a;
    }
    [[gnu::noinline]] static void FromJson(const nlohmann::json& j, std::vector<E>& v, const std::string& w) {
        if (!j.is_array()) QorJsonTypeError(w, "an array");
        // Clearing before the resize makes every element start from its default value; a resize
        // alone would keep old elements and whatever a read does not overwrite in them.
        v.clear();
        v.resize(j.size());
        // The index in the path counts from 0, unlike the packed one, so an error in the third
        // element of "drops" is reported at "drops[2]".
        for (std::size_t i = 0; i < j.size(); ++i) QorValueFromJson(j[i], v[i], w + "[" + std::to_string(i) + "]");
    }
};

// A list or map that may be absent (null) rather than empty.
template <typename C>
requires requires {
    typename C::value_type;
} &&(!std::is_same_v<C, std::string>)struct QorDefValueTrait<std::optional<C>> {
    using L = std::optional<C>;
    // An absent container is nil and an empty one a table of zero pairs, so the scripts can tell
    // them apart.
    [[gnu::noinline]] static void Pack(QorDefPacker& p, const L& v) { v ? QorPackValue(p, *v) : p.Nil(); }
    [[gnu::noinline]] static nlohmann::json ToJson(const L& v) {
        return v ? QorValueToJson(*v) : nlohmann::json(nullptr);
    }
    [[gnu::noinline]] static void FromJson(const nlohmann::json& j, L& v, const std::string& w) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Makes an empty container to read into. If the read then fails, the field is left present
        // and perhaps partly filled.
        v.emplace();
        QorValueFromJson(j, *v, w);
    }
};

// Ordered maps: packed as a table of their keys, stored as an array of pairs
// so that key order and non-string keys survive.
template <typename K, typename V>
struct QorDefValueTrait<std::map<K, V>> {
    [[gnu::noinline]] static void Pack(QorDefPacker& p, const std::map<K, V>& m) {
        p.Table(m.size());
        // Pairs come out in key order, so maps with equal contents are packed alike however they
        // were filled.
        for (const auto& [k, v] : m) {
            QorPackValue(p, k);
            QorPackValue(p, v);
        }
    }
    [[gnu::noinline]] static nlohmann::json ToJson(const std::map<K, V>& m) {
        nlohmann::json a = nlohmann::json::array();
        // The explicit array call keeps each pair an array. With plain braces, a key and value
        // that both look like [text, value] pairs would turn into an object.
        for (const auto& [k, v] : m) a.push_back(nlohmann::json::array({QorValueToJson(k), QorValueToJson(v)}));
        return a;
    }
    [[gnu::noinline]] static void FromJson(const nlohmann::json& j, std::map<K, V>& m, const std::string& w) {
        if (!j.is_array()) QorJsonTypeError(w, "an array of [key, value] pairs");
        m.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = w + "[" + std::to_string(i) + "]";
            if (!j[i].is_array() || j[i].size() != 2) QorJsonTypeError(at, "a [key, value] pair");
            // The key has to be complete before the map is touched, because it decides the slot.
            K k{};
            QorValueFromJson(j[i][0], k, at + ".Key");
            // The slot is created with a default value and then read into. A key that occurs twice
            // uses the same slot, so the later pair is read over the earlier one.
            QorValueFromJson(j[i][1], m[k], at + ".Value");
        }
    }
};

}  // namespace qor
