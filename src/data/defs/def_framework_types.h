#pragma once
// The definition types of the framework itself, for the tools. Higher layers add
// their own tables; the program's composition root calls each.
#include "data/defs/def_type_registry.h"

namespace qor {

void QorRegisterFrameworkDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor
