/*
 * Hands the run's thirteen chunk types to the registry the caller passes in, one Register call per
 * type.
 */
#include "game/content/data/roguelike_run.h"

#include "data/defs/def_type_registry.h"

namespace qor {

// A new chunk type in the header needs its own line here; nested structs and enums are described
// there but not registered.
void QorRegisterRoguelikeRunDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<RoguelikeMapChunk>();
    registry.Register<RoguelikeMapLibraryChunk>();
    registry.Register<RoguelikeNodeChunk>();
    registry.Register<RoguelikeNodeLibraryChunk>();
    registry.Register<RoguelikeItemChunk>();
    registry.Register<RoguelikeItemCategoryChunk>();
    registry.Register<RoguelikeItemCategoryLibraryChunk>();
    registry.Register<RoguelikeTempItemChunk>();
    registry.Register<RoguelikeItemRarityChunk>();
    registry.Register<RoguelikeRarityLibrary>();
    registry.Register<RoguelikePlayerChunk>();
    registry.Register<RoguelikeTempPilotLibraryChunk>();
    registry.Register<RoguelikeSettingsChunk>();
}

}  // namespace qor
