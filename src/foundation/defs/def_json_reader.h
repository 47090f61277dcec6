#pragma once
// The one reader of the JSON resources (settings, build records, collections): a
// document is read into a described type by its describe line, so a resource
// lists no field by hand. Each resource gives its failure rule (QorJsonRules): a
// refused value is logged with the field's path and its default kept, or the
// read fails naming it.
//
// What the reader takes for a field of type M:
//   bool: true or false; std::string: a text; std::optional<V>: null, or a V;
//   integers: a whole number of M's range, or of the field's Range mark;
//   float: a number of the single-precision range; fix: a number of the fix
//   range, a decimal read exactly to the nearest raw value (0.1 is raw 429496730);
//   enumerations: a member's number, or its exact name where QOR_DEF_ENUM names
//   them (without names, a number of the field's Range mark);
//   std::vector<V>: a list; std::array<V, N> and V[N]: a list of N (at most N
//   with the upTo mark); a described type: an object of its fields;
//   a type stored in the form of another: QorJsonForm<M>.
// A refused value inside a list or an object refuses the whole of it, up to the
// top-level field (a list of a rule with dropRefusedElements leaves the refused
// element out instead). Values are applied only once the whole document is read,
// so a read that fails leaves the object as it was.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_type_traits.h"
#include "foundation/math/fix.h"
#include "platform/engine/assets/json_value.h"

namespace qor {

// One value of a parsed document, the same as a template's; valid while its
// document lives.
using QorJsonValue = engine::TemplateValue;
// A parsed document; every numeral with a fraction or an exponent keeps its text,
// so that a fix field reads it exactly.
using QorJsonDocument = engine::JsonDocument;

enum class QorJsonFault : std::uint8_t { WrongKind, OutOfRange, UnknownField, Missing };
// What a refused value should have been.
enum class QorJsonExpected : std::uint8_t { Boolean, Text, Integer, Number, Fix, Enum, List, Object, Field };

struct QorJsonRefusal {
    QorJsonFault fault = QorJsonFault::WrongKind;
    QorJsonExpected expected = QorJsonExpected::Field;
    // "analytics.instances[0].mode"; the last key on it ("mode", none for a list element).
    std::string path;
    std::string field;
    // What was expected in the reader's words: "a boolean", "a string", "a 32-bit
    // integer", "a list of strings", the Range mark's words.
    std::string words;
};

// A resource's failure rule.
struct QorJsonRules {
    // A refused value: logs it (the reader keeps the default and goes on) or throws
    // (the read fails and nothing is applied).
    std::function<void(const QorJsonRefusal&)> refuse;
    // Bytes that are not JSON; throws.
    std::function<void()> notJson;
    // A document that is not an object: throws, or logs and returns (every default kept).
    std::function<void()> notObject;
    // A key the type does not describe goes to refuse; otherwise it is passed over.
    bool unknownRefused = true;
    // A refused list element is left out and the rest of the list kept.
    bool dropRefusedElements = false;
    // A null text is read as absent: a member keeps its default, a list element
    // is the empty text.
    bool nullIsAbsent = false;
    // A refused value inside an object keeps only its own default; the object's
    // other fields are read (otherwise the whole object keeps its defaults).
    bool keepSiblings = false;
    // Every described field must be present.
    bool allRequired = false;
};

// A type stored in the form of another: `using Stored = ...;` and
// `static T From(const Stored&)`; optional: `static constexpr mark::Range range`
// (the stored integer's range) and `plural` (what a list of them holds, for the
// words of a refusal).
template <class T>
struct QorJsonForm;

namespace detail_json {

using detail_defs::IsOptional;
using detail_defs::IsVector;
template <class T>
struct ArrayOf {
    static constexpr bool value = false;
};
template <class V, std::size_t N>
struct ArrayOf<std::array<V, N>> {
    static constexpr bool value = true;
    using Element = V;
    static constexpr std::size_t size = N;
};
template <class V, std::size_t N>
struct ArrayOf<V[N]> {
    static constexpr bool value = true;
    using Element = V;
    static constexpr std::size_t size = N;
};
template <class T>
concept HasForm = requires {
    typename QorJsonForm<T>::Stored;
};

// The words of refusals: "a list of two numbers", "a 32-bit integer".
std::string IntegerWords(std::int64_t min, std::int64_t max);
std::string ListWords(std::size_t count, bool upTo, std::string_view elements);
std::string EnumWords(std::span<const std::string_view> names, std::span<const std::int64_t> values);

class Reader {
public:
    explicit Reader(const QorJsonRules& rules) : rules_(rules) {}

    // Reads v into out; false when it was refused (reported) and out is to be dropped.
    template <class M>
    bool Read(QorJsonValue v, M& out, const std::string& path, const std::string& field, const QorFieldMarks& marks) {
        using K = QorJsonValue::Kind;
        if constexpr (HasForm<M>) {
            using Stored = typename QorJsonForm<M>::Stored;
            Stored stored{};
            QorFieldMarks m = marks;
            if constexpr (requires { QorJsonForm<M>::range; }) QorJsonForm<M>::range.Apply(m);
            if (!Read(v, stored, path, field, m)) return false;
            out = QorJsonForm<M>::From(stored);
            return true;
        } else if constexpr (std::is_same_v<M, bool>) {
            if (v.kind() != K::Boolean) return Refuse(QorJsonExpected::Boolean, path, field, "a boolean");
            out = v.boolean();
            return true;
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (v.kind() != K::Text) return Refuse(QorJsonExpected::Text, path, field, "a string");
            out = v.text();
            return true;
        } else if constexpr (IsOptional<M>::value) {
            if (v.kind() == K::Null) {
                out.reset();
                return true;
            }
            typename M::value_type value{};
            if (!Read(v, value, path, field, marks)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (std::is_same_v<M, fix>) {
            if (!v.Fix(out)) return Refuse(QorJsonExpected::Fix, path, field, "a number of the fix range");
            return true;
        } else if constexpr (std::is_same_v<M, float>) {
            double d = 0;
            if (!v.Number(d) || !(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
                return Refuse(QorJsonExpected::Number, path, field, "a single-precision number");
            out = static_cast<float>(d);
            return true;
        } else if constexpr (std::is_integral_v<M>) {
            const std::int64_t min = marks.ranged ? marks.rangeMin : std::int64_t{std::numeric_limits<M>::min()};
            const std::int64_t max =
                marks.ranged ? marks.rangeMax
                             : static_cast<std::int64_t>(std::min<std::uint64_t>(
                                   std::numeric_limits<M>::max(), std::numeric_limits<std::int64_t>::max()));
            std::int64_t n = 0;
            if (!v.IntegerIn(min, max, n)) {
                const std::string words = marks.ranged ? std::string(marks.rangeWords) : IntegerWords(min, max);
                const bool whole = v.kind() == K::Integer;
                return Refuse(QorJsonExpected::Integer, path, field, words,
                              whole ? QorJsonFault::OutOfRange : QorJsonFault::WrongKind);
            }
            out = static_cast<M>(n);
            return true;
        } else if constexpr (std::is_enum_v<M>) {
            return ReadEnum(v, out, path, field, marks);
        } else if constexpr (IsVector<M>::value) {
            return ReadVector(v, out, path, field, marks);
        } else if constexpr (ArrayOf<M>::value) {
            return ReadArray(v, out, path, field, marks);
        } else if constexpr (QorDescribed<M>) {
            if (v.kind() != K::Object) return Refuse(QorJsonExpected::Object, path, field, "an object");
            return ReadMembers(v, out, path);
        } else {
            static_assert(sizeof(M) == 0, "no JSON form for this field type");
        }
    }

    // The members of an object into a described object, in place.
    template <QorDescribed T>
    bool ReadMembers(QorJsonValue object, T& out, const std::string& path) {
        bool ok = true;
        std::vector<std::string_view> seen;
        object.ForEachMember([&](const std::string& key, QorJsonValue value) {
            if (!ok) return;
            const std::string at = path.empty() ? key : path + "." + key;
            bool known = false;
            QorForEachField<T>(out, [&](const auto& f, auto& member) {
                if (known || !f.marks.serialized || f.name != key) return;
                known = true;
                using M = std::remove_cvref_t<decltype(member)>;
                if (NullText<M>(value)) return;
                seen.push_back(f.name);
                if constexpr (std::is_array_v<M>) {
                    // An array is staged by its own read.
                    ok = Read(value, member, at, key, f.marks) || rules_.keepSiblings;
                } else {
                    M read = member;
                    if (Read(value, read, at, key, f.marks))
                        member = std::move(read);
                    else
                        ok = rules_.keepSiblings;
                }
            });
            if (!known && rules_.unknownRefused)
                Refuse(QorJsonExpected::Field, at, key, "a known field", QorJsonFault::UnknownField);
        });
        if (!ok) return false;
        QorForEachFieldDesc<T>([&](const auto& f) {
            if (!ok || !(f.marks.checkRequired || rules_.allRequired)) return;
            for (std::string_view s : seen) {
                if (s == f.name) return;
            }
            const std::string at = path.empty() ? std::string(f.name) : path + "." + std::string(f.name);
            ok = Refuse(QorJsonExpected::Field, at, std::string(f.name), "present", QorJsonFault::Missing);
        });
        return ok;
    }

    // Whether v is a null the rules read as an absent text.
    template <class M>
    bool NullText(QorJsonValue v) const {
        return std::is_same_v<M, std::string> && rules_.nullIsAbsent && v.kind() == QorJsonValue::Kind::Null;
    }

    // Always false, so readers can return it.
    bool Refuse(QorJsonExpected expected, const std::string& path, const std::string& field, std::string words,
                QorJsonFault fault = QorJsonFault::WrongKind) {
        rules_.refuse(QorJsonRefusal{fault, expected, path, field, std::move(words)});
        return false;
    }

private:
    // "strings", "numbers": what a list of these holds, for its words.
    template <class E>
    static std::string_view Plural() {
        if constexpr (requires { QorJsonForm<E>::plural; })
            return QorJsonForm<E>::plural;
        else if constexpr (HasForm<E>)
            return Plural<typename QorJsonForm<E>::Stored>();
        else if constexpr (std::is_same_v<E, std::string> || IsOptional<E>::value)
            return "strings";
        else if constexpr (std::is_same_v<E, bool>)
            return "booleans";
        else if constexpr (std::is_same_v<E, fix> || std::is_floating_point_v<E>)
            return "numbers";
        else if constexpr (std::is_integral_v<E>)
            return "integers";
        else if constexpr (IsVector<E>::value || ArrayOf<E>::value)
            return "lists";
        else if constexpr (std::is_enum_v<E>)
            return "names";
        else
            return "objects";
    }

    template <class E>
    bool ReadElement(QorJsonValue v, E& out, const std::string& path, const QorFieldMarks& marks) {
        if (NullText<E>(v)) {
            out = E{};
            return true;
        }
        return Read(v, out, path, std::string(), marks);
    }

    template <class V>
    bool ReadVector(QorJsonValue v, V& out, const std::string& path, const std::string& field,
                    const QorFieldMarks& marks) {
        using E = typename V::value_type;
        if (v.kind() != QorJsonValue::Kind::List)
            return Refuse(QorJsonExpected::List, path, field, ListWords(0, false, Plural<E>()));
        V list;
        list.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            E e{};
            if (ReadElement(v.at(i), e, path + "[" + std::to_string(i) + "]", marks)) {
                list.push_back(std::move(e));
            } else if (!rules_.dropRefusedElements) {
                return false;
            }
        }
        out = std::move(list);
        return true;
    }

    template <class A>
    bool ReadArray(QorJsonValue v, A& out, const std::string& path, const std::string& field,
                   const QorFieldMarks& marks) {
        using E = typename ArrayOf<A>::Element;
        constexpr std::size_t N = ArrayOf<A>::size;
        const bool fits = v.kind() == QorJsonValue::Kind::List && (marks.upTo ? v.size() <= N : v.size() == N);
        if (!fits) return Refuse(QorJsonExpected::List, path, field, ListWords(N, marks.upTo, Plural<E>()));
        std::array<E, N> read{};
        for (std::size_t i = 0; i < v.size(); ++i) read[i] = out[i];
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!ReadElement(v.at(i), read[i], path + "[" + std::to_string(i) + "]", marks)) return false;
        }
        for (std::size_t i = 0; i < v.size(); ++i) out[i] = std::move(read[i]);
        return true;
    }

    template <class E>
    bool ReadEnum(QorJsonValue v, E& out, const std::string& path, const std::string& field,
                  const QorFieldMarks& marks) {
        if constexpr (QorDescribedEnum<E>) {
            constexpr std::size_t n = std::size(QorEnumDesc<E>::values);
            std::array<std::string_view, n> names{};
            std::array<std::int64_t, n> values{};
            for (std::size_t i = 0; i < n; ++i) {
                names[i] = QorEnumDesc<E>::values[i].name;
                values[i] = static_cast<std::int64_t>(QorEnumDesc<E>::values[i].value);
            }
            std::int64_t number = 0;
            const bool isNumber =
                v.IntegerIn(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), number);
            for (std::size_t i = 0; i < n; ++i) {
                if ((isNumber && values[i] == number) ||
                    (v.kind() == QorJsonValue::Kind::Text && v.text() == names[i])) {
                    out = QorEnumDesc<E>::values[i].value;
                    return true;
                }
            }
            return Refuse(QorJsonExpected::Enum, path, field, EnumWords(names, values));
        } else {
            static_assert(sizeof(E) == 0 || true);
            std::underlying_type_t<E> n{};
            if (!Read(v, n, path, field, marks)) return false;
            out = static_cast<E>(n);
            return true;
        }
    }

    const QorJsonRules& rules_;
};

}  // namespace detail_json

// Reads a JSON document into obj by T's describe line, under rules; every field
// the document does not name keeps its value.
template <QorDescribed T>
void QorReadJson(std::span<const std::uint8_t> bytes, T& obj, const QorJsonRules& rules) {
    std::optional<QorJsonDocument> doc = QorJsonDocument::Parse(bytes);
    if (!doc) {
        rules.notJson();
        return;
    }
    const QorJsonValue root = doc->root();
    if (root.kind() != QorJsonValue::Kind::Object) {
        rules.notObject();
        return;
    }
    // Each top-level field is read into a copy and applied after the whole document.
    std::vector<std::function<void()>> apply;
    detail_json::Reader reader(rules);
    std::vector<std::string_view> seen;
    root.ForEachMember([&](const std::string& key, QorJsonValue value) {
        bool known = false;
        QorForEachField<T>(obj, [&](const auto& f, auto& member) {
            if (known || !f.marks.serialized || f.name != key) return;
            known = true;
            using M = std::remove_cvref_t<decltype(member)>;
            if (reader.NullText<M>(value)) return;
            seen.push_back(f.name);
            if constexpr (std::is_array_v<M>) {
                // A built-in array is staged as a std::array of its elements.
                using A = std::array<std::remove_extent_t<M>, std::extent_v<M>>;
                auto copy = std::make_shared<A>();
                std::copy(std::begin(member), std::end(member), copy->begin());
                if (reader.Read(value, *copy, key, key, f.marks))
                    apply.push_back([&member, copy] { std::copy(copy->begin(), copy->end(), std::begin(member)); });
            } else {
                auto copy = std::make_shared<M>(member);
                if (reader.Read(value, *copy, key, key, f.marks))
                    apply.push_back([&member, copy] { member = std::move(*copy); });
            }
        });
        if (!known && rules.unknownRefused)
            reader.Refuse(QorJsonExpected::Field, key, key, "a known field", QorJsonFault::UnknownField);
    });
    bool complete = true;
    QorForEachFieldDesc<T>([&](const auto& f) {
        if (!complete || !(f.marks.checkRequired || rules.allRequired)) return;
        for (std::string_view s : seen) {
            if (s == f.name) return;
        }
        complete = reader.Refuse(QorJsonExpected::Field, std::string(f.name), std::string(f.name), "present",
                                 QorJsonFault::Missing);
    });
    for (const auto& a : apply) a();
}

}  // namespace qor
