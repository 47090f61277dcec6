#pragma once
// The graph chunks, for the definition tools.
#include "data/defs/def_type_registry.h"

namespace qor {

void QorRegisterGraphDefTypes(QorDefTypeRegistry& registry);
// A registry of the graph chunks alone, made once.
const QorDefTypeRegistry& QorGraphDefTypeRegistry();

}  // namespace qor
