/*
 * Hands the arena, attribute, dialogue and bounty chunk types over to the def type registry, one
 * call for each type.
 */
#include "game/content/data/arena.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/meta/bounty_level.h"

namespace qor {

void AttributeChunk::Check() { throw NotImplementedError(); }

// The arena's buff block is held by level types, not made on its own.
void QorRegisterArenaDefTypes(QorDefTypeRegistry& registry) {
    // A new chunk type needs its own line here; the plain structs nested inside chunks get none.
    registry.Register<ArenaModeSettingsChunk>();
    registry.Register<ArenaLevelChunk>();
    registry.Register<AttributeChunk>();
    registry.Register<ZavuvCooldownConstantChunk>();
    registry.Register<AttributeConfigChunk>();
    registry.Register<AvgBackgroundChunk>();
    registry.Register<AvgCharacterChunk>();
    registry.Register<AvgDialogueChunk>();
    registry.Register<AvgSettingsChunk>();
    registry.Register<AvgStoryChunk>();
    // BountyLevelChunk is not declared in arena.h, hence the extra include of bounty_level.h.
    registry.Register<BountyLevelChunk>();
    registry.Register<BountyMapChunk>();
    registry.Register<BountySettingsChunk>();
    registry.Register<BountyEventChunk>();
}

}  // namespace qor
