#pragma once
// Markers of the definition data on component value types (QorDefEnumAttribute,
// QorDefInlineTypeAttribute). The fields themselves are described once per type
// by a QOR_DEF line (foundation/defs/def_describe.h).
#include "foundation/defs/def_describe.h"

namespace qor {

// QorDefEnumAttribute and QorDefInlineTypeAttribute: enumerations and inline value
// types that the definition data knows. A type is marked by specialising to true.
template <class T>
inline constexpr bool QorDefEnumAttribute = false;
template <class T>
inline constexpr bool QorDefInlineTypeAttribute = false;

}  // namespace qor
