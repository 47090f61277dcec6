#pragma once
// The checker's field walk over described types (see def_checker.h): the
// property checkers and the not-null test of every checked field, elements
// counted from 0, map entries as "[k].Key"/"[k].Value", and descent into inline
// blocks and components with their own Check() run first. Property checkers see
// the field's value in the object that holds it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/defs/def_checker.h"
#include "data/defs/def_poly_registry.h"
#include "data/defs/def_property_checkers.h"
#include "data/defs/detail/def_table.h"
#include "ecs/comp_kinds.h"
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
template <typename K, typename V>
struct IsMap<std::optional<std::map<K, V>>> : std::true_type {};
template <typename V>
struct IsPtr : std::false_type {};
template <typename E>
struct IsPtr<std::shared_ptr<E>> : std::true_type {};

// The definition being checked and the file checker's rule for which fields count.
struct WalkContext {
    QorDef& conf;
    // The archetype checker: component fields are checked unserialised too, and
    // the declaring class's optional mark is not consulted.
    bool archetype = false;
};

inline bool NeedCheckAs(const WalkContext& cx, const QorFieldMarks& marks, const QorTypeMarks& walked,
                        const QorTypeMarks& declaring, bool isComp) {
    if (!marks.serialized && !(cx.archetype && isComp)) return false;
    if (marks.checkRequired) return true;
    if (marks.checkOptional) return false;
    if (cx.archetype) return !walked.checkOptional;
    return !walked.checkOptional && !declaring.checkOptional;
}

// A value as property checkers see it: a block by pointer is its pointee.
template <typename V>
QorCheckedValue ViewOf(const V& v) {
    QorCheckedValue out;
    if constexpr (IsPtr<V>::value) {
        if (v) {
            out = ::qor::check_detail::ViewOf(*v);
            if constexpr (std::is_polymorphic_v<typename V::element_type>) {
                out.type = &typeid(*v);
                out.object = dynamic_cast<const void*>(v.get());
            }
        }
        return out;
    } else if constexpr (requires { v.has_value(); } && (IsList<V>::value || IsMap<V>::value)) {
        if (v) out = ::qor::check_detail::ViewOf(*v);
        return out;
    } else {
        out.type = &typeid(V);
        out.object = std::addressof(v);
        if constexpr (IsList<V>::value || IsMap<V>::value) out.count = v.size();
        return out;
    }
}

template <typename V>
void CheckSingle(const WalkContext& cx, const std::string& name, V& v);

// The value's own rule, held inline or by pointer; null when it has none.
template <typename V>
IQorCheckable* OwnRuleOf(V& value) {
    if constexpr (std::is_base_of_v<IQorCheckable, V>) {
        return &value;
    } else if constexpr (IsPtr<V>::value) {
        if constexpr (std::is_base_of_v<IQorCheckable, typename V::element_type>) return value.get();
    }
    return nullptr;
}

// Calls fn on the container, or on the one an optional holds when it holds one.
template <typename V, typename Fn>
void WithPresent(V& value, Fn&& fn) {
    if constexpr (requires { value.has_value(); }) {
        if (value) fn(*value);
    } else {
        fn(value);
    }
}

// Templated on the value type alone, so a type's many fields share one body.
template <typename V>
void DoCheckField(const WalkContext& cx, std::string_view fieldName, const QorFieldMarks& marks, V& value) {
    const std::string name(fieldName);
    std::vector<QorDefPropertyChecker*> checkers;
    if (marks.propertyCheckCount) checkers = QorDefCheckerLibrary::GetPropertyCheckers(marks);
    for (auto* c : checkers) c->Check(cx.conf, QorCheckedField{fieldName, ::qor::check_detail::ViewOf(value)});
    auto element = [&](const auto& e, std::int32_t k) {
        for (auto* c : checkers) c->CheckCollectionElement(cx.conf, fieldName, ::qor::check_detail::ViewOf(e), k);
    };
    if constexpr (IsList<V>::value) {
        auto walk = [&](auto& list) {
            std::int32_t k = 0;
            for (auto& e : list) {
                element(e, k);
                ::qor::check_detail::CheckSingle(cx, name + "[" + std::to_string(k) + "]", e);
                ++k;
            }
        };
        WithPresent(value, walk);
    } else if constexpr (IsMap<V>::value) {
        auto walk = [&](auto& map) {
            std::int32_t k = 0;
            for (auto& [key, v] : map) {
                element(key, k);
                element(v, k);
                auto keyCopy = key;
                ::qor::check_detail::CheckSingle(cx, name + "[" + std::to_string(k) + "].Key", keyCopy);
                ::qor::check_detail::CheckSingle(cx, name + "[" + std::to_string(k) + "].Value", v);
                ++k;
            }
        };
        WithPresent(value, walk);
    } else {
        ::qor::check_detail::CheckSingle(cx, name, value);
    }
}

template <typename V>
[[gnu::noinline]] void FieldStep(const WalkContext& cx, std::string_view fieldName, const QorFieldMarks& marks,
                                 V& value, const QorTypeMarks& walked, const QorTypeMarks& declaring,
                                 bool inlineBlock) {
    {
        if (inlineBlock) {
            // A nested value's own rule runs where the walk meets it, under its
            // holder's path: stored definitions' entries name the holder, not the block.
            if (IQorCheckable* own = ::qor::check_detail::OwnRuleOf(value)) {
                const FieldPathRestore restore;
                try {
                    own->Check();
                } catch (...) {
                }
            }
        }
        if (!NeedCheckAs(cx, marks, walked, declaring, IQorComp<V>)) return;
        if (inlineBlock) {
            try {
                ::qor::check_detail::DoCheckField(cx, fieldName, marks, value);
            } catch (...) {
            }
        } else {
            ::qor::check_detail::DoCheckField(cx, fieldName, marks, value);
        }
    }
}

template <typename V>
void CheckSingle(const WalkContext& cx, const std::string& name, V& v) {
    if constexpr (IsPtr<V>::value) {
        // An absent block cannot be descended into: it is unassigned.
        if (!v) {
            CheckableExtensions::CheckNotNull(name, v);
            return;
        }
        using E = typename V::element_type;
        if constexpr (QorPolyBase<E>) {
            // Walked by the value's own type.
            if (const auto* e = QorPolyRegistryOf<E>().Find(*v)) e->check(cx, name, *v);
        } else {
            ::qor::check_detail::CheckSingle(cx, name, *v);
        }
    } else if constexpr (QorDescribed<V>) {
        CheckableExtensions::CheckNotNull(name, v);
        // Inline types and components are walked field by field; the inline
        // mark does not pass to subclasses. A reference with its own null test
        // is checked whole even when it can reset itself.
        if (!QorOwnMarks<V>().inlineType && (!IQorComp<V> || requires { v.isNull(); })) return;
        const FieldPathScope scope(name);
        defs_table::CheckFields(cx, QorDefTableOf<V>(), &v, QorOwnMarks<V>(), true);
    } else {
        CheckableExtensions::CheckNotNull(name, v);
    }
}

}  // namespace check_detail

// The walk of a definition's own fields (CommonConfCheck); `archetype` selects
// the archetype checker's rule for which fields count.
template <QorDescribed T>
void QorCommonConfCheck(T& conf, bool archetype = false) {
    defs_table::CheckFields(check_detail::WalkContext{conf, archetype}, QorDefTableOf<T>(), &conf, QorOwnMarks<T>(),
                            false);
}

}  // namespace qor

#include "data/defs/detail/def_kinds.h"
