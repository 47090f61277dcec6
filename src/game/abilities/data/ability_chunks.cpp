/*
 * Hands the concrete ability definition types to the definition registry, one template call per
 * type. The set matches the describe lines in the header that carry a menu mark.
 */
#include "game/abilities/data/ability_chunks.h"

#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"

namespace qor {

// Shared bases such as AbilityChunk, ActiveAbilityChunk, ShootingAbilityChunk, SpiritAbilityChunk
// and UltimateAbilityChunk are left out, as are the class templates; only the kinds built on them
// are listed. A new kind needs its own line here, because registering a base does not name the
// types derived from it.
void QorRegisterAbilityDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<EnergyAbilityChunk>();
    registry.Register<BuffAbilityChunk>();
    registry.Register<TransferStageAbilityChunk>();
    registry.Register<SpiritAbilityChunk_AddSingleBuff>();
    registry.Register<SpiritAbilityChunk_AddMultipleBuffs>();
    registry.Register<DodgeAbilityChunk>();
    registry.Register<ZavuvSummonAbilityChunk>();
    registry.Register<PerformanceAbilityChunk>();
    registry.Register<PerformanceTransferInAbilityChunk>();
    registry.Register<PerformanceTransferOutAbilityChunk>();
    registry.Register<ReinforcementPerformanceAbilityChunk>();
    registry.Register<SwitchTransferAbilityChunk>();
    registry.Register<PassiveBuffAbilityChunk>();
    registry.Register<ExtraPerformanceAbilityChunk>();
    registry.Register<TransferAbilityChunk>();
    registry.Register<EnergyBuffAbilityChunk>();
    registry.Register<EnergyAbility_UseSpiritAbilityAddBuffChunk>();
    // The kinds built on ShootingAbilityChunkOf<T> are registered as the named structs, not as
    // instances of the template.
    registry.Register<ShootingAbilitySampleBulletChunk>();
    registry.Register<PatternShootingAbilityChunk>();
    registry.Register<ShootingAbilityExplosiveBulletChunk>();
    registry.Register<ShootingAbilityPenetratingExplosiveBulletChunk>();
    registry.Register<ProjectileExplosiveShootingAbilityChunk>();
    registry.Register<ShootingAbility_LazerBeam>();
    registry.Register<ShootingAbilityChunk_AirToSurfaceBullet>();
    registry.Register<ShootingAbilityChunk_AirToSurfaceMissile>();
    registry.Register<ShootingAbilityChunk_AirToSurfaceLazerBeam>();
    registry.Register<UltimateTransferAbilityChunk>();
    registry.Register<UltimateSingleShootAbilityChunk>();
    registry.Register<UltimateAbilityChunk_CommonShooting>();
    registry.Register<UltimateAbilityChunk_ExplosiveShooting>();
    registry.Register<CommonBuffMeleeAbilityChunk>();
    registry.Register<FlowAbilityChunk>();
    registry.Register<FlowPassiveAbilityChunk>();
    registry.Register<FlowShootingAbilityChunk>();
    registry.Register<FlowUltimateAbilityChunk>();
    registry.Register<FlowMeleeAbilityChunk>();
    // From here on the types derive straight from QorChunk and are not abilities themselves.
    registry.Register<AbilityLevelGroupChunk>();
    registry.Register<AbilityTypeSettingsChunk>();
    registry.Register<AbilityVisualEffectTimelineChunk>();
}

}  // namespace qor
