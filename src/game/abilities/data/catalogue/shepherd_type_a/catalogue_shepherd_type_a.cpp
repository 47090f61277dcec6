/*
 * Feeds a fixed list of ability types to the registry that the caller passes in by reference. Each
 * line gives Register one type as a template argument and no runtime value, so the list is settled
 * at compile time and the function has no branch, no result and no state of its own. The types are
 * grouped by mecha or theme, and inside a group they stand in ASCII order of their names.
 */
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_a.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_b.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_s.h"
#include "game/abilities/data/catalogue/shepherd_type_a/siren.h"
#include "game/abilities/data/catalogue/shepherd_type_a/spirit_strength.h"
#include "game/abilities/data/catalogue/shepherd_type_a/test_channel_ability.h"
#include "game/abilities/data/catalogue/shepherd_type_a/thunder_bolt_experiment.h"
#include "game/abilities/data/catalogue/shepherd_type_a/thunderbolt_smb.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/thunder_bolt.h"

namespace qor {

// In the order of the catalogue, mecha by mecha.
void QorRegisterAbilityCatalogueShepherdTypeADefTypes(QorDefTypeRegistry& registry) {
    registry.Register<DodgeAbilityChunk_Retreat_ShepherdTypeA>();
    registry.Register<MeleeAbilityChunk_Retreat_ShepherdTypeA>();
    // Derives from the retreat registered one line up, so the base reaches the registry before the
    // type built on it.
    registry.Register<MeleeAbilityChunk_SniperMode_ShepherdTypeA>();
    registry.Register<PassiveAbilityChunk_Radar_ShepherdTypeA>();
    registry.Register<ShootingAbilityChunk_LinearRifle_ShepherdTypeA>();
    registry.Register<ShootingAbilityChunk_SubmachineGun_ShepherdTypeA>();
    // Sorted by its Switch name although the struct derives from a shooting chunk; the place in
    // the list follows the name, not the base.
    registry.Register<SwitchAbilityChunk_EMP_ShepherdTypeA>();
    registry.Register<UltimateAbilityChunk_TLOH_ShepherdTypeA>();
    registry.Register<PassiveAbility_MobileFortress_ShepherdTypeB>();
    registry.Register<ShootingAbility_MineThrower_Simulated_ShepherdTypeB>();
    registry.Register<SwitchInAbility_BunkerPlacement_ShepherdTypeB>();
    registry.Register<UltimateAbility_FullSalvo_ShepherdTypeB>();
    // The sub-move struct of this ability has a def entry but no line here. The same holds for the
    // shield settings and for Siren's bullet, move and shock structs: they are parts held by value
    // inside abilities, and this function registers the abilities.
    registry.Register<UltimateAbilityChunk_TripleSlash_ShepherdTypeS>();
    registry.Register<EnergyAbilityChunk_TacticalManeuver_Siren>();
    registry.Register<MeleeAbilityChunk_BusterGunDartle_Siren>();
    registry.Register<MeleeAbilityChunk_Claw_Siren>();
    registry.Register<PassiveAbilityChunk_Maneuver_Siren>();
    registry.Register<ShootingAbilityChunk_BusterGun_Siren>();
    registry.Register<SwitchAbilityChunk_Raid_Siren>();
    registry.Register<UltimateAbilityChunk_TLOH_Siren>();
    registry.Register<SpiritStrengthAbilityChunk_Assault>();
    registry.Register<SpiritStrengthAbilityChunk_CQC>();
    registry.Register<SpiritStrengthAbilityChunk_Heavy>();
    registry.Register<SpiritStrengthAbilityChunk_Sniper>();
    registry.Register<SpiritStrengthAbilityChunk_Special>();
    registry.Register<TransferAbilityChunk_ExtraIn_ThunderBolt>();
    registry.Register<TestChannelAbilityChunk>();
    registry.Register<PassiveAbilityChunk_Advantage_ThunderBoltExperiment>();
    registry.Register<PassiveAbilityChunk_MSG_ThunderBoltExperiment>();
    registry.Register<ShootingAbilityChunk_GAR_ThunderBoltExperiment>();
    registry.Register<ShootingAbilityChunk_MA_ThunderBoltExperiment>();
    registry.Register<SupportingAbilityChunk_MS_ThunderBoltExperiment>();
    registry.Register<SwitchInAbilityChunk_MS_ThunderBoltExperiment>();
    registry.Register<UltimateAbilityChunk_EMS_ThunderBoltExperiment>();
    registry.Register<EnergyAbilityChunk_JadeiteSystem_ThunderboltSMB>();
    registry.Register<MeleeAbilityChunk_BeamBlade_ThunderboltSMB>();
    registry.Register<MeleeAbilityChunk_ShieldShock_ThunderboltSMB>();
    registry.Register<PassiveAbilityChunk_FireCover_ThunderboltSMB>();
    // In ASCII a capital S sorts before an underscore, which puts the SuperMode type ahead of the
    // plain ThunderPulser.
    registry.Register<ShootingAbilityChunk_ThunderPulserSuperMode_ThunderboltSMB>();
    registry.Register<ShootingAbilityChunk_ThunderPulser_ThunderboltSMB>();
    registry.Register<SwitchInAbilityChunk_AttackModeStart_ThunderboltSMB>();
    registry.Register<UltimateAbilityChunk_Blade_ThunderboltSMB>();
}

}  // namespace qor
