#pragma once
// The checker's field walk over described types (see def_checker.h): the
// not-null test of every checked field, elements counted from 0, map entries as
// "[k].Key"/"[k].Value", descent into inline blocks with their own Check() run
// first, and the collection count check, which reads the holding object.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/defs/def_checker.h"
#include "foundation/defs/def_describe.h"

namespace qor {
namespace check_detail {

template <typename V>
struct IsList : std::false_type {};
template <typename E>
struct IsList<std::vector<E>> : std::true_type {};
template <typename E>
struct IsList<std::optional<std::vector<E>>> : std::true_type {};
template <typename V>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <typename V>
struct IsPtr : std::false_type {};
template <typename E>
struct IsPtr<std::shared_ptr<E>> : std::true_type {};

template <typename Field>
bool NeedCheck(const Field& f, const QorTypeMarks& walked, const QorTypeMarks& declaring) {
    if (!f.marks.serialized) return false;
    if (f.marks.checkRequired) return true;
    if (f.marks.checkOptional || walked.checkOptional) return false;
    return !declaring.checkOptional;
}

template <typename V>
void CheckSingle(const std::string& name, V& v);

template <QorDescribed Obj>
void WalkFields(Obj& obj, const QorTypeMarks& walked, bool inlineBlock) {
    QorForEachField<Obj>(obj, [&](const auto& f, auto& value) {
        using F = std::remove_cvref_t<decltype(f)>;
        using V = std::remove_cvref_t<decltype(value)>;
        if (inlineBlock) {
            if constexpr (std::is_base_of_v<IQorCheckable, V>) {
                try {
                    value.Check();
                } catch (...) {
                }
            }
        }
        if (!NeedCheck(f, walked, QorOwnMarks<typename F::Class>())) return;
        auto run = [&] {
            const std::string name(f.name);
            if (!f.marks.countOperator.empty()) {
                if constexpr (IsList<V>::value || IsMap<V>::value) {
                    const auto c = static_cast<std::int64_t>(CountOf(value));
                    const std::int64_t n = f.marks.countValue;
                    const auto op = f.marks.countOperator;
                    const char* msg = op == ">"    ? (c > n ? nullptr : "The count should be more than ")
                                      : op == ">=" ? (c >= n ? nullptr : "The count should be no less than ")
                                      : op == "<"  ? (c < n ? nullptr : "The count should be less than ")
                                      : op == "<=" ? (c <= n ? nullptr : "The count should be no more than ")
                                      : op == "==" ? (c == n ? nullptr : "The count should be equal to ")
                                                   : nullptr;
                    if (msg) QorDefChecker::AddFieldEntry(name, std::nullopt, msg + std::to_string(n));
                }
            }
            if constexpr (IsList<V>::value) {
                if constexpr (requires { value.has_value(); }) {
                    if (!value) return;
                    std::size_t k = 0;
                    for (auto& e : *value) CheckSingle(name + "[" + std::to_string(k++) + "]", e);
                } else {
                    std::size_t k = 0;
                    for (auto& e : value) CheckSingle(name + "[" + std::to_string(k++) + "]", e);
                }
            } else if constexpr (IsMap<V>::value) {
                std::size_t k = 0;
                for (auto& [key, v] : value) {
                    auto keyCopy = key;
                    CheckSingle(name + "[" + std::to_string(k) + "].Key", keyCopy);
                    CheckSingle(name + "[" + std::to_string(k) + "].Value", v);
                    ++k;
                }
            } else {
                CheckSingle(name, value);
            }
        };
        if (inlineBlock) {
            try {
                run();
            } catch (...) {
            }
        } else {
            run();
        }
    });
}

template <typename V>
void CheckSingle(const std::string& name, V& v) {
    if constexpr (IsPtr<V>::value) {
        // An absent block cannot be descended into: it is unassigned.
        if (!v) {
            CheckableExtensions::CheckNotNull(name, v);
            return;
        }
        using E = typename V::element_type;
        if constexpr (QorPolyBase<E>) {
            // Walked by the value's own type.
            QorVisitPolyType<E>(*v, [&]<typename D>(D& d) { CheckSingle(name, d); });
        } else {
            CheckSingle(name, *v);
        }
    } else if constexpr (QorDescribed<V>) {
        if (!QorOwnMarks<V>().inlineType) {
            CheckableExtensions::CheckNotNull(name, v);
            return;
        }
        CheckableExtensions::CheckNotNull(name, v);
        QorDefChecker::PushField(name);
        WalkFields(v, QorOwnMarks<V>(), true);
        QorDefChecker::PopField();
    } else {
        CheckableExtensions::CheckNotNull(name, v);
    }
}

}  // namespace check_detail

// The walk of a definition's own fields (CommonConfCheck).
template <QorDescribed T>
void QorCommonConfCheck(T& conf) {
    check_detail::WalkFields(conf, QorOwnMarks<T>(), false);
}

}  // namespace qor
