/*
 * Adds the ability chunk types of nine mechas and units to a definition registry supplied by the
 * caller. The single function is a straight run of template calls, with no conditions and no state
 * of its own, so its whole effect is on the registry passed by reference. Every type is named
 * explicitly, which requires its header above; including a header alone does not add its abilities
 * to this list. The includes are alphabetical, but the calls follow the catalogue order instead.
 */
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/catalogue/cuirassier.h"
#include "game/abilities/data/catalogue/defender.h"
#include "game/abilities/data/catalogue/fenrir.h"
#include "game/abilities/data/catalogue/geier.h"
#include "game/abilities/data/catalogue/giant_boss3.h"
#include "game/abilities/data/catalogue/golem_cyclone.h"
#include "game/abilities/data/catalogue/goliad.h"
#include "game/abilities/data/catalogue/sabre.h"
#include "game/abilities/data/catalogue/uav_soldier.h"

namespace qor {

// In the order of the catalogue, mecha by mecha.
void QorRegisterAbilityCatalogueCuirassierDefTypes(QorDefTypeRegistry& registry) {
    // The first nine calls are Cuirassier's. The field impact and the scattering cannon appear
    // under more than one ability kind, and each is a separate type needing its own call.
    registry.Register<MeleeAbilityChunk_NeoScatteringParticleCannon_Cuirassier>();
    registry.Register<PerformanceAbilityChunk_UltimateTransIn_Cuirassier>();
    registry.Register<MeleeAbilityChunk_FieldImpact_Cuirassier>();
    registry.Register<PassiveAbilityChunk_CastingOff_Cuirassier>();
    registry.Register<ShootingAbilityChunk_DoubleBeamGun_Cuirassier>();
    registry.Register<ShootingAbilityChunk_ScatteringParticleCannon_Cuirassier>();
    registry.Register<SupportAbilityChunk_FieldImpact_Cuirassier>();
    // The spelling has to match the declared struct exactly, so a correction here alone would not
    // compile.
    registry.Register<UltimateAbilityChunk_GeneratngEnergyShooting_Cuirassier>();
    registry.Register<UltimateTransferAbilityChunk_Cuirassier>();
    // Sabre comes second although its header is included near the end; moving these calls to match
    // the includes would change the registration order.
    registry.Register<MeleeAbilityChunk_MeleeCombo_Sabre>();
    registry.Register<MeleeAbilityChunk_PlasmaCannon_Sabre>();
    registry.Register<PassiveAbilityChunk_Desperado_Sabre>();
    registry.Register<PassiveAbilityChunk_EnergyIntake_Sabre>();
    registry.Register<ShootingAbilityChunk_SingleBeamGun_Sabre>();
    registry.Register<SwitchInAbilityChunk_ArmorRepair_Sabre>();
    registry.Register<UltimateAbilityChunk_EnergyCycle_Sabre>();
    registry.Register<UltimateAbilityChunk_ChangeForm_Sabre>();
    // Sabre has four ultimates, and this one and the next differ only by the Transfer prefix in
    // their names. Both are registered.
    registry.Register<UltimateAbilityChunk_FireCuirassier_Sabre>();
    registry.Register<UltimateAbilityChunk_TransferFireCuirassier_Sabre>();
    // Defender's six types cover two melee chunks and one each of the passive, shooting, switch-in
    // and ultimate kinds.
    registry.Register<MeleeAbilityChunk_BeaconGrenade_Defender>();
    registry.Register<MeleeAbilityChunk_Shelter_Defender>();
    registry.Register<PassiveAbilityChunk_Defense_Defender>();
    registry.Register<ShootingAbilityChunk_Shotgun_Defender>();
    registry.Register<SwitchInAbilityChunk_Claws_Defender>();
    registry.Register<UltimateAbilityChunk_GravityStorm_Defender>();
    registry.Register<MeleeAbilityChunk_IntensifySkill_Fenrir>();
    registry.Register<MeleeAbilityChunk_Lash_Fenrir>();
    // The transform and the plain wolf tooth are two types with their own entries.
    registry.Register<MeleeAbilityChunk_WolfToothTransform_Fenrir>();
    registry.Register<MeleeAbilityChunk_WolfTooth_Fenrir>();
    registry.Register<PassiveAbilityChunk_ReturnToZero_Fenrir>();
    registry.Register<SwitchAbilityChunk_CyclotronCut_Fenrir>();
    registry.Register<SwitchAbilityChunk_FiringPin_Fenrir>();
    registry.Register<UltimateAbilityChunk_Berserker_Fenrir>();
    // Geier's names are less regular: some end in GeierA or GeierB, and one adds a rank after
    // that. A search for the suffix _Geier alone misses several of these eleven calls.
    registry.Register<BombAbilityChunk_GeierB>();
    registry.Register<BombAbilityChunk_GeierB_RankA>();
    registry.Register<MeleeAbilityChunk_BeamBlade_Geier>();
    registry.Register<MeleeAbilityChunk_Switch_Geier>();
    registry.Register<PassiveAbilityChunk_Geier>();
    registry.Register<PassiveAbilityChunk_Geier_Aircraft>();
    registry.Register<ShootingAbilityChunk_GeierA>();
    registry.Register<ShootingAbilityChunk_GeierB>();
    registry.Register<SwitchAbilityChunk_GeierA>();
    registry.Register<UltimateAbilityChunk_PinPointBombing_Geier>();
    registry.Register<UltimateAbilityChunk_PointedBombing_Geier>();
    // From here on the type names drop the word Chunk, so a search for AbilityChunk finds none of
    // the remaining entries.
    registry.Register<MeleeAbility_CrashDoor_GiantBoss3>();
    registry.Register<MeleeAbility_CyberDomain_GiantBoss3>();
    registry.Register<MeleeAbility_EMP_GiantBoss3>();
    registry.Register<MeleeAbility_GenerateBomb_GiantBoss3>();
    registry.Register<MeleeAbility_SummonWingman_GiantBoss3>();
    registry.Register<MeleeAbility_Walk_GiantBoss3>();
    registry.Register<PassiveAbility_SelfParalyze_GiantBoss3>();
    // The auxiliary missiles are registered twice in name only, once as a melee type here and once
    // as a shooting type below.
    registry.Register<MeleeAbility_AuxiliaryMissiles_GolemCyclone>();
    registry.Register<PassiveAbility_HeadShot_GolemCyclone>();
    registry.Register<PassiveAbility_Mark_GolemCyclone>();
    registry.Register<ShootingAbility_AuxiliaryMissiles_GolemCyclone>();
    registry.Register<ShootingAbility_RocketProjectile_GolemCyclone>();
    registry.Register<SwitchInAbility_AirRaid_GolemCyclone>();
    registry.Register<UltimateAbility_Floated_GolemCyclone>();
    registry.Register<UltimateAbility_OverloadShoot_GolemCyclone>();
    // Puppet strengthening likewise exists as a melee and as an ultimate type.
    registry.Register<MeleeAbility_BeamBlade_Goliad>();
    registry.Register<MeleeAbility_PuppetStrengthening_Goliad>();
    registry.Register<PassiveAbility_PuppetOperation_Goliad>();
    registry.Register<ShootingAbility_MarksBeamGun_Goliad>();
    registry.Register<SwitchInAbility_PuppetAttack_Goliad>();
    registry.Register<UltimateAbility_PuppetStrengthening_Goliad>();
    // The only entry for its unit, and the last of the 66 calls.
    registry.Register<PassiveAbility_SelfDestruct_UAVSoldier>();
}

}  // namespace qor
