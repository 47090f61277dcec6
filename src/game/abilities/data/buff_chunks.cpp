/*
 * Gives buffs their check and enters two buff kinds and one mob modifier in the registry it is
 * handed.
 */
#include "game/abilities/data/buff_chunks.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"

namespace qor {

void BuffChunk::Check() {
    // The bound is 0, so a list with one line passes and an empty one fails.
    CheckableExtensions::CheckMoreThan("infoLines", infoLines, 0);
    CheckableExtensions::CheckMoreThan("dataLines", dataLines, 0);
}

void ModifierChunk::Check() { throw NotImplementedError(); }

void QorRegisterBuffDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<ModifierBuffChunk>();
    registry.Register<AuraBuffChunk>();
    registry.Register<AttachBuffModifierChunk>();
}

}  // namespace qor
