#pragma once
// The pieces of the editor texts of the game's graph nodes: fix values as their
// text, ranges as "[{0}-{1}]", vectors as "({0:f1}, {1:f1}, {2:f1})", enumeration
// values by name, bools as True or False, and pieces joined or set on lines.
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/graphs/graph_text.h"
#include "foundation/defs/def_base.h"
#include "foundation/math/fvector3.h"
#include "foundation/util/utilities_ranges.h"

namespace qor::nodes::text {

inline std::string Of(fix v) { return v.ToString(); }
inline std::string Of(std::int32_t v) { return std::to_string(v); }
inline std::string Of(bool v) { return graph_text::BoolText(v); }
// An unset text prints as the empty text.
inline std::string Of(const QorString& v) { return v.value_or(""); }
inline std::string Of(const FixRange& r) { return r.ToString(); }
inline std::string Of(const IntRange& r) { return r.ToString(); }
inline std::string Of(const FVector3& v) { return detail::FormatTupleF1({v.x, v.y, v.z}); }
template <QorDescribedEnum E>
std::string Of(E v) {
    return graph_text::EnumName(v);
}

// The pieces one after the other.
std::string Join(std::initializer_list<std::string_view> pieces);
// Each piece on a line of its own, joined by "\n".
std::string Lines(std::initializer_list<std::string_view> pieces);

}  // namespace qor::nodes::text
