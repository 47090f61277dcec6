/*
 * Reads and writes JSON values for asset files, with errors that name the place in the document.
 * Reading starts with Parse and CheckFormat, then walks down through In, whose path grows with
 * each step, and converts leaves with the To functions, which refuse a wrong type or range through
 * Fail. Writing mirrors this with ordered JSON: Header comes first, the Json helpers build the
 * values and Dump makes the text. Refused input throws QorAnimationAssetError, while a value that
 * cannot be stored throws InvalidOperationError.
 */
#pragma once
// The conventions the animation assets' JSON files share: values read with the path
// that names them in errors, fix stored raw, enumerations by name, engine objects
// by name from the current resources, a format and version header and a canonical
// dump. For the readers and writers of the animation layers only.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "animation/model/qor_animation_asset_format.h"
#include "animation/model/qor_float_vectors.h"
#include "foundation/errors/errors.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "platform/engine/assets/resources.h"

namespace qor::asset_json {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

inline constexpr const char* kFormatKey = "format";
inline constexpr const char* kVersionKey = "formatVersion";

// Being noreturn, this lets a function such as ToEnum end in a Fail call without a return value.
// An empty path stands for the document root and adds no prefix.
[[noreturn]] inline void Fail(const std::string& path, const std::string& what) {
    throw QorAnimationAssetError(path.empty() ? what : path + ": " + what);
}

// A value of the file with the path that names it in errors.
struct In {
    // A reference into the parsed document, so the json that Parse returns must be kept alive
    // while any In made from it is used.
    const json& j;
    std::string path;

    // Steps extend the path: root["bones"].At(2)["parentIndex"] is named "bones[2].parentIndex" in
    // errors.
    In operator[](const char* key) const {
        if (!j.is_object()) Fail(path, "expected an object");
        // find is used because operator[] on a const json has no defined result for an absent key.
        const auto it = j.find(key);
        if (it == j.end()) Fail(Key(key), "missing");
        return {*it, Key(key)};
    }
    std::string Key(const char* key) const { return path.empty() ? key : path + "." + key; }
    std::size_t Size() const {
        if (!j.is_array()) Fail(path, "expected an array");
        return j.size();
    }
    // Does no range check of its own; callers keep i below Size(), which has also checked that
    // this is an array.
    In At(std::size_t i) const { return {j[i], path + "[" + std::to_string(i) + "]"}; }
};

inline float ToFloat(const In& in) {
    if (!in.j.is_number()) Fail(in.path, "expected a number");
    const double d = in.j.get<double>();
    const auto f = static_cast<float>(d);
    // Both values are tested because a number can fit a double and not a float: 1e39 is finite as
    // a double but becomes infinite as a float.
    if (!std::isfinite(d) || !std::isfinite(f)) Fail(in.path, "outside the float range");
    return f;
}

inline std::int64_t ToInt64(const In& in) {
    // The parser stores non-negative integers as unsigned, so that case comes first; a value from
    // 2^63 up would turn negative in the cast. A number written as 1.0 counts as floating point
    // and is refused below.
    if (in.j.is_number_unsigned()) {
        if (in.j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail(in.path, "outside the 64-bit range");
        return static_cast<std::int64_t>(in.j.get<std::uint64_t>());
    }
    if (!in.j.is_number_integer()) Fail(in.path, "expected an integer");
    return in.j.get<std::int64_t>();
}

inline std::int32_t ToInt(const In& in) {
    const std::int64_t v = ToInt64(in);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        Fail(in.path, "outside the 32-bit range");
    return static_cast<std::int32_t>(v);
}

// The file holds the raw integer of the fix, so nothing is rounded in either direction.
inline fix ToFix(const In& in) { return fix::FromRaw(ToInt64(in)); }

inline bool ToBool(const In& in) {
    if (!in.j.is_boolean()) Fail(in.path, "expected true or false");
    return in.j.get<bool>();
}

inline std::string ToString(const In& in) {
    if (!in.j.is_string()) Fail(in.path, "expected a string");
    return in.j.get<std::string>();
}

template <typename T, typename Fn>
std::vector<T> ToList(const In& in, Fn&& each) {
    const std::size_t n = in.Size();
    std::vector<T> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(each(in.At(i)));
    return out;
}

// The count must match exactly; a list that is too long is refused like one that is too short.
// After this the callers may use At without further checks.
inline void Components(const In& in, std::size_t n) {
    if (in.Size() != n) Fail(in.path, "expected " + std::to_string(n) + " numbers");
}
inline float2 ToFloat2(const In& in) {
    Components(in, 2);
    return {ToFloat(in.At(0)), ToFloat(in.At(1))};
}
inline float3 ToFloat3(const In& in) {
    Components(in, 3);
    return {ToFloat(in.At(0)), ToFloat(in.At(1)), ToFloat(in.At(2))};
}
inline float4 ToFloat4(const In& in) {
    Components(in, 4);
    return {ToFloat(in.At(0)), ToFloat(in.At(1)), ToFloat(in.At(2)), ToFloat(in.At(3))};
}
inline int2 ToInt2(const In& in) {
    Components(in, 2);
    return {ToInt(in.At(0)), ToInt(in.At(1))};
}
inline FVector3 ToFVector3(const In& in) {
    Components(in, 3);
    return {ToFix(in.At(0)), ToFix(in.At(1)), ToFix(in.At(2))};
}
inline std::vector<float> ToFloats(const In& in) { return ToList<float>(in, ToFloat); }
inline std::vector<std::int32_t> ToInts(const In& in) { return ToList<std::int32_t>(in, ToInt); }
inline std::vector<float2> ToFloat2s(const In& in) { return ToList<float2>(in, ToFloat2); }
inline std::vector<float3> ToFloat3s(const In& in) { return ToList<float3>(in, ToFloat3); }
inline std::vector<float4> ToFloat4s(const In& in) { return ToList<float4>(in, ToFloat4); }

// Enumerations are stored by name; a table lists the names in declared order.
template <typename E>
struct EnumName {
    const char* name;
    E value;
};

template <typename E, std::size_t N>
E ToEnum(const In& in, const EnumName<E> (&names)[N]) {
    // The match is exact, including case, and the first table entry with that name wins.
    const std::string s = ToString(in);
    for (const auto& n : names) {
        if (s == n.name) return n.value;
    }
    Fail(in.path, "'" + s + "' is no value of the enumeration");
}

template <typename E, std::size_t N>
const char* EnumText(E value, const EnumName<E> (&names)[N]) {
    for (const auto& n : names) {
        if (n.value == value) return n.name;
    }
    throw InvalidOperationError("The value " + std::to_string(static_cast<int>(value)) +
                                " is no value of the enumeration.");
}

// An engine object by name from the current resources; none for null.
template <typename T>
engine::Handle<T> ToObject(const In& in, const char* kind) {
    // A null in the file is a valid "no object" and gives an empty handle. A name that finds
    // nothing is an error instead, and so is any name when there are no current resources.
    if (in.j.is_null()) return nullptr;
    const std::string name = ToString(in);
    engine::Resources* resources = engine::Resources::current();
    engine::Handle<T> found = resources ? resources->template Load<T>(name) : nullptr;
    if (!found) Fail(in.path, std::string("no ") + kind + " named '" + name + "'");
    return found;
}

inline void CheckFormat(const In& root, const char* format, std::int64_t version) {
    // The object test and the format name come before the version, so a file of another kind is
    // reported as such and not as an unsupported version.
    if (!root.j.is_object()) Fail("", "expected an object");
    const std::string f = ToString(root[kFormatKey]);
    if (f != format) Fail(kFormatKey, "'" + f + "' is not the format " + format);
    const std::int64_t v = ToInt64(root[kVersionKey]);
    if (v != version)
        Fail(kVersionKey, "version " + std::to_string(v) + " is not supported (this program reads version " +
                              std::to_string(version) + ")");
}

inline json Parse(std::span<const std::uint8_t> bytes) {
    // The last argument turns the parser's exceptions off. Malformed text then comes back as a
    // discarded value, which becomes the same error type as other refusals.
    json j = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded()) Fail("", "not a JSON document");
    return j;
}

// ---- Writing ----

// The shortest decimal that reads back as the same float. JSON readers go through
// double, so the text is kept only when the double it parses to rounds back to f.
inline double FloatJson(float f) {
    if (!std::isfinite(f)) throw InvalidOperationError("A float that is not finite cannot be stored.");
    char buf[32];
    // For 0.1f this writes "0.1", which parses to the double 0.1, so the file shows 0.1. Widening
    // the float directly would show 0.10000000149011612.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    // Rounding to double and then to float can miss f; the widened float is exact, only longer.
    if (static_cast<float>(d) != f) d = static_cast<double>(f);
    return d;
}
inline ojson Floats(std::initializer_list<float> fs) {
    ojson a = ojson::array();
    for (float f : fs) a.push_back(FloatJson(f));
    return a;
}
inline ojson Json(float2 v) { return Floats({v.x, v.y}); }
inline ojson Json(float3 v) { return Floats({v.x, v.y, v.z}); }
inline ojson Json(float4 v) { return Floats({v.x, v.y, v.z, v.w}); }
inline ojson Json(int2 v) { return ojson::array({v.x, v.y}); }
// Raw integers, the counterpart of ToFVector3.
inline ojson Json(const FVector3& v) { return ojson::array({v.x.RawValue(), v.y.RawValue(), v.z.RawValue()}); }
template <typename T, typename Fn>
ojson JsonList(const std::vector<T>& list, Fn&& each) {
    ojson a = ojson::array();
    for (const T& v : list) a.push_back(each(v));
    return a;
}
inline ojson JsonFloats(const std::vector<float>& v) {
    return JsonList(v, [](float f) { return ojson(FloatJson(f)); });
}
inline ojson JsonInts(const std::vector<std::int32_t>& v) {
    return JsonList(v, [](std::int32_t i) { return ojson(i); });
}
template <typename V>
ojson JsonVectors(const std::vector<V>& v) {
    return JsonList(v, [](const V& x) { return Json(x); });
}
template <typename T>
ojson ObjectName(const engine::Handle<T>& h) {
    // An empty handle is written as null, which ToObject reads back as an empty handle.
    if (!h) return nullptr;
    if (h->name().empty()) throw InvalidOperationError("An object without a name cannot be stored by name.");
    return h->name();
}
inline ojson Header(const char* format, std::int64_t version) {
    // Ordered JSON keeps keys in the order they were added, so the header stays at the top and
    // equal data gives equal text.
    ojson o = ojson::object();
    o[kFormatKey] = format;
    o[kVersionKey] = version;
    return o;
}
inline std::string Dump(const ojson& o) { return o.dump(2) + "\n"; }

}  // namespace qor::asset_json
