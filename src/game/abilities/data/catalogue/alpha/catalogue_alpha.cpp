/*
 * Registers the outer ability types of this catalogue section with the def type registry and
 * defines one ability's data check. The included headers supply the structs together with their
 * describe lines, and the function names each ability type once as a template argument. Settings,
 * sub-moves and other nested parts of ArcLight, Atar and Behemoth are not registered here; they
 * are reached as members or template arguments of the abilities that are. A new ability therefore
 * needs its header included and its own line below, since nothing here finds types by itself.
 */
#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/catalogue/alpha/alpha.h"
#include "game/abilities/data/catalogue/alpha/anzu.h"
#include "game/abilities/data/catalogue/alpha/arash.h"
#include "game/abilities/data/catalogue/alpha/arc_light.h"
#include "game/abilities/data/catalogue/alpha/atar.h"
#include "game/abilities/data/catalogue/alpha/behemoth.h"
#include "game/abilities/data/catalogue/alpha/breaker.h"
#include "game/abilities/data/catalogue/alpha/centurion.h"
#include "game/abilities/data/catalogue/alpha/common.h"
#include "game/abilities/data/catalogue/alpha/crimson_flame.h"
#include "game/abilities/data/catalogue/alpha/ravudi_vevedor.h"

namespace qor {

// Defined here and not in the header, so only this source file needs def_checker.h for it. Both
// durations are handed to the one not-negative check.
void PassiveAbilityChunk_Arash_RankA::Check() { QOR_CHECK_NOT_NEGATIVE(addDuration, maxDuration); }

// The abilities Alpha to CrimsonFlame, in their catalogue's order.
void QorRegisterAbilityCatalogueAlphaDefTypes(QorDefTypeRegistry& registry) {
    // The call has no value argument: the type alone selects what is registered, so it must be
    // fully declared by one of the includes above.
    registry.Register<MeleeAbilityChunk_Gravitation_Alpha>();
    registry.Register<MeleeAbilityChunk_MagneticFragment_Alpha>();
    registry.Register<MeleeAbilityChunk_RepulsiveForce_Alpha>();
    registry.Register<MeleeAbilityChunk_ResonatingForce_Alpha>();
    registry.Register<PassiveAbilityChunk_GravitationBonus_Alpha>();
    registry.Register<PassiveAbilityChunk_MagneticScreen_Alpha>();
    registry.Register<SwitchInAbilityChunk_ResonatingForce_Alpha>();
    registry.Register<UltimateAbilityChunk_ResonatingForce_Alpha>();
    registry.Register<UltimateAbilityChunk_SuperElectromagneticForce_Alpha>();
    registry.Register<MeleeAbility_Melee_Anzu>();
    registry.Register<MeleeAbility_WindSlash_Anzu>();
    // Sits among the Arash entries although its name does not follow the ability chunk pattern, so
    // a search for chunk names alone would miss it.
    registry.Register<GravitationMachineMine_ArashB>();
    registry.Register<MeleeAbilityChunk_ArashA>();
    registry.Register<MeleeAbilityChunk_DodgeSwitch_Arash>();
    registry.Register<MeleeTransferInAbilityChunk_ArashB>();
    registry.Register<PassiveAbilityChunk_ArashA>();
    registry.Register<PassiveAbilityChunk_Arash_RankA>();
    registry.Register<ShootingAbilityChunk_ArashA>();
    registry.Register<ShootingAbilityChunk_ArashB>();
    registry.Register<ShootingTransferInAbilityChunk_ArashA>();
    registry.Register<SupportingAbilityChunk_IntensifyShooting_ArashA>();
    registry.Register<TransferAbilityChunk_Arash>();
    registry.Register<UltimateAbilityChunk_ArashA>();
    registry.Register<UltimateAbilityChunk_ArashB>();
    registry.Register<UltimateAbilityChunk_ArashBForm>();
    registry.Register<UltimateAbilityChunk_GravitationBomb_ArashA>();
    registry.Register<UltimateAbilityChunk_GravitationBomb_ArashB>();
    // ArcLight's five entries match the five marked describe lines in arc_light.h, in the same
    // order. The funnel's shield settings have no entry because they are held by value inside the
    // passive.
    registry.Register<MeleeAbilityChunkAttackOrderArcLight>();
    registry.Register<PassiveAbilityChunkFunnelArcLight>();
    registry.Register<ShootAbilityChunkPulsedBeamArcLight>();
    registry.Register<SwitchAbilityChunkFallenStarsArcLight>();
    registry.Register<UltimateAbilityChunkEnergyStormArcLight>();
    registry.Register<MeleeAbilityChunk_FlameBullet_Atar>();
    // Placed between Atar and Behemoth although its header is the last one included; the order of
    // the includes does not set the order of registration.
    registry.Register<SupportAbility_TripleCombo_RavudiVevedor>();
    // The five Behemoth abilities. Their time line blocks, sections and summon settings come in
    // through these types.
    registry.Register<MeleeAbilityChunk_BeamExplode_Behemoth>();
    registry.Register<MeleeAbilityChunk_JumpSmash_Behemoth>();
    registry.Register<MeleeAbilityChunk_ShockWave_Behemoth>();
    registry.Register<ShootingAbilityChunk_MissileLauncher_Behemoth>();
    registry.Register<SummonAbilityChunk_TwinBeam_Behemoth>();
    registry.Register<UltimateAbility_Breaker>();
    registry.Register<ShootingAbilityChunk_ExplosiveSniper_Centurion>();
    registry.Register<ShootingAbilityChunk_EnergySniper_Centurion>();
    registry.Register<ShootingAbilityChunk_ExplosiveMine_Centurion>();
    registry.Register<UltimateAbilityChunk_GravityWhirlpool_Centurion>();
    // From here come types whose names carry no mecha, or Common, before the list returns to a
    // single mecha with CrimsonFlame.
    registry.Register<MeleeAbility_AddBuff>();
    registry.Register<MusthAbilityChunk>();
    registry.Register<PassiveAbility_StopAutoLock>();
    registry.Register<ShootingAbility_AoeBuffBullet_Common>();
    registry.Register<EnergyAbility_HealthUp_Common>();
    registry.Register<SwitchInAbilityChunk_RocketJumpKick_CrimsonFlame>();
    registry.Register<MeleeAbilityChunk_SprayPunch_CrimsonFlame>();
    registry.Register<PassiveAbilityChunk_StormBeat_CrimsonFlame>();
    registry.Register<UltimateAbilityChunk_SuperEnergyBomb_CrimsonFlame>();
}

}  // namespace qor
