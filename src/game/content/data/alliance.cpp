/*
 * Enters the twenty alliance chunk types that have a create menu into the registry it is given,
 * one Register call each.
 */
#include "game/content/data/alliance.h"

#include "data/defs/def_type_registry.h"

namespace qor {
// The level base and the blocks' bases have no menu: they are made only
// through the types deriving from them.
void QorRegisterAllianceDefTypes(QorDefTypeRegistry& registry) {
    // Structs that are mere parts of a chunk, such as AllianceStockGood or the nested Rule and
    // Buff, get no line: they derive from no chunk and are described by their own QOR_DEF lines in
    // the header.
    registry.Register<AllianceSettingsChunk>();
    registry.Register<AllianceJobChunk>();
    registry.Register<AllianceStoreChunk>();
    registry.Register<AllianceStockGoodsItemList>();
    registry.Register<AllianceScienceTreeBoostSettingsChunk>();
    registry.Register<AlliancePlayChunk>();
    registry.Register<AlliancePlayMapAreaChunk>();
    registry.Register<AlliancePlayChaptersChunk>();
    registry.Register<AlliancePlayMapSettingsChunk>();
    registry.Register<AllianceArmBuildingChunk>();
    registry.Register<AllianceBossChunk>();
    registry.Register<AllianceFortressChunk>();
    registry.Register<AllianceSignalChunk>();
    registry.Register<AllianceRemouldChunk>();
    registry.Register<AllianceEnergyDomainChunk>();
    registry.Register<AllianceAmplyTowerChunk>();
    registry.Register<AllianceTurretChunk>();
    registry.Register<AlliancePlayEnemyChunk>();
    registry.Register<AlliancePlayResourceChunk>();
    registry.Register<AlliancePlayLevelChunk>();
}

}  // namespace qor
