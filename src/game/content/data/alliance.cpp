#include "game/content/data/alliance.h"

#include "data/defs/def_type_registry.h"

namespace qor {

// The level base has no menu and is made only through the levels deriving from it.
void QorRegisterAllianceDefTypes(QorDefTypeRegistry& /*registry*/) {}

}  // namespace qor
