/*
 * Registers the eight pilot chunk types, PilotChunk first, with the registry the caller passes in;
 * a new pilot chunk type needs its own Register line here.
 */
#include "game/content/data/pilots.h"

#include "data/defs/def_type_registry.h"

namespace qor {

void QorRegisterPilotDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<PilotChunk>();
    registry.Register<PilotFavorSettingsChunk>();
    registry.Register<PilotCategoryChunk>();
    registry.Register<PilotAdaptabilityEvaluationChunk>();
    registry.Register<PilotAdaptabilitySettingsChunk>();
    registry.Register<PilotPotentialLevelChunk>();
    registry.Register<PilotYokeLevelChunk>();
    registry.Register<PilotTraitChunk>();
}

}  // namespace qor
