/*
 * Hands the chunk types of the character header to the definition type registry through one
 * function.
 */
#include "game/content/data/characters.h"

#include "data/defs/def_type_registry.h"

namespace qor {

// The sixteen types are those whose descriptions carry a Menu mark. CharacterChunk has no such
// mark and serves as the base of ZavuvChunk, so it is not in the list. A new chunk type needs its
// own line here.
void QorRegisterCharacterDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<CharacterStatusChunk>();
    registry.Register<ZavuvChunk>();
    registry.Register<ZavuvCategoryChunk>();
    registry.Register<ZavuvCategoryLibraryChunk>();
    registry.Register<ZavuvPartSystemSettingsChunk>();
    registry.Register<ZavuvEnergySystemSettingsChunk>();
    registry.Register<NeoZavuvSettingsChunk>();
    registry.Register<ExclusiveZavuvPilotChunk>();
    registry.Register<FactionChunk>();
    registry.Register<FactionLibraryChunk>();
    registry.Register<RarityChunk>();
    registry.Register<RarityLibraryChunk>();
    registry.Register<MotherShipChunk>();
    registry.Register<MotherShipCoreChunk>();
    registry.Register<MotherShipBattleSettings>();
    registry.Register<EncyclopediaChunk>();
}

}  // namespace qor
