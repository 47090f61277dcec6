/*
 * Requires of a mob entry the one target its mobType selects, and hands the header's definition
 * types to the registry.
 */
#include "game/content/data/mob_spawns.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// The type is optional, so the walk skips its fields: only the target that
// `mobType` selects is required.
void MobSortChunk::Check() {
    // A new entry starts as Zavuv, so filling in motherShip alone still asks for zavuv. With
    // MotherShip selected, an empty zavuv passes.
    switch (mobType) {
        case MobType::MotherShip: CheckableExtensions::CheckNotNull("motherShip", motherShip); break;
        case MobType::Zavuv: CheckableExtensions::CheckNotNull("zavuv", zavuv); break;
    }
}

void QorRegisterMobSpawnDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<MobSpawnerChunk>();
    registry.Register<MobStartSpawnerChunk>();
    registry.Register<MobSortChunk>();
    registry.Register<LevelTaskSettingsChunk>();
    registry.Register<DummyTeamChunk>();
    registry.Register<DummyZavuvSettingsChunk>();
    registry.Register<DummyPilotSettingsChunk>();
    registry.Register<TargetLockSettingsChunk>();
    // Lock areas are registered shape by shape, though refs to them name the shared base.
    registry.Register<CircleLockAreaSettingsChunk>();
    registry.Register<CircularSectorLockAreaSettingsChunk>();
    registry.Register<MotionLockAreaSettingsChunk>();
    registry.Register<RectangleLockAreaSettingsChunk>();
}

}  // namespace qor
