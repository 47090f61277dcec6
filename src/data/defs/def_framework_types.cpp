/*
 * Adds AbyssLevelEntryChunk, the one type listed here, to the caller's registry.
 */
#include "data/defs/def_framework_types.h"

#include "data/defs/abyss_level_entry_chunk.h"

namespace qor {

void QorRegisterFrameworkDefTypes(QorDefTypeRegistry& registry) { registry.Register<AbyssLevelEntryChunk>(); }

}  // namespace qor
