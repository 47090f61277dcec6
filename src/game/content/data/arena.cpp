#include "game/content/data/arena.h"

#include "data/defs/def_type_registry.h"

namespace qor {

// The arena's buff block is held by level types, not made on its own.
void QorRegisterArenaDefTypes(QorDefTypeRegistry& /*registry*/) {}

}  // namespace qor
