#pragma once
// Texts the graph editors show: enumeration names, fix and bool texts, and the
// editor marks of a node's own type found through its polymorphic list.
#include <string>
#include <string_view>

#include "data/defs/def_poly_registry.h"
#include "foundation/defs/def_describe.h"
#include "foundation/math/fix.h"

namespace qor::graph_text {

template <QorDescribedEnum E>
std::string EnumName(E value) {
    for (const auto& v : QorEnumDesc<E>::values)
        if (v.value == value) return std::string(v.name);
    return std::to_string(static_cast<std::int64_t>(value));
}

inline std::string BoolText(bool v) { return v ? "True" : "False"; }
inline std::string FixText(fix v) { return v.ToString(); }

// The first non-empty value of `get` on T's own marks or its described bases'.
template <QorDescribed T, typename Get>
constexpr std::string_view InheritedMark(Get get) {
    const std::string_view own = get(QorOwnMarks<T>());
    if (!own.empty()) return own;
    if constexpr (QorDescribed<QorBaseOf<T>>) return InheritedMark<QorBaseOf<T>>(get);
    return {};
}

// The marks of the listed type that `node` is exactly, default marks for none.
template <QorPolyBase B>
QorTypeMarks OwnMarksOf(const B& node) {
    const auto* e = QorPolyRegistryOf<B>().Find(node);
    return e ? e->ownMarks : QorTypeMarks{};
}

// The category of `node`'s type, the nearest one given along its bases.
template <QorPolyBase B>
std::string_view CategoryOf(const B& node) {
    const auto* e = QorPolyRegistryOf<B>().Find(node);
    return e ? e->category : std::string_view();
}

std::string Upper(std::string_view text);

}  // namespace qor::graph_text
