#pragma once
// Markers of the definition data on component value types (QorDefEnumAttribute,
// QorDefInlineTypeAttribute). The fields themselves are described once per type
// by a QOR_DEF line (foundation/defs/def_describe.h).
#include "foundation/defs/def_describe.h"

namespace qor {

// A type is marked by specialising its variable to true: QorDefEnumAttribute for an
// enumeration stored by name, QorDefInlineTypeAttribute for a record kept by value
// in a definition's field.
template <class T>
inline constexpr bool QorDefEnumAttribute = false;
template <class T>
inline constexpr bool QorDefInlineTypeAttribute = false;

}  // namespace qor
