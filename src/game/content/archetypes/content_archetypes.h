#pragma once
// The game's entity templates, one registration table for the definition tools,
// and the engine behaviours of the game that hold nothing.
#include "game/content/archetypes/bullet_archetypes.h"
#include "game/content/archetypes/display_archetypes.h"
#include "game/content/archetypes/stage_archetypes.h"
#include "game/content/archetypes/summon_archetypes.h"

namespace qor {

class QorDefTypeRegistry;

// The 106 templates (the bullet template among them), in catalogue order.
void QorRegisterContentArchetypes(QorDefTypeRegistry& registry);

}  // namespace qor
