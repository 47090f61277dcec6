/*
 * Registers the ability chunk types of five mechas with the definition registry in one function.
 * It passes only types, as template arguments, and creates no chunk itself; the registry belongs
 * to the caller and is used by reference. The included headers supply the complete types that
 * Register is given. A new chunk type needs its own line here to be registered by this function.
 */
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/catalogue/night_bride/night_bride.h"
#include "game/abilities/data/catalogue/night_bride/overlord1000.h"
#include "game/abilities/data/catalogue/night_bride/overlord_spruce.h"
#include "game/abilities/data/catalogue/night_bride/round_hammer.h"
#include "game/abilities/data/catalogue/night_bride/round_hammer_particle.h"

namespace qor {

// In the order of the catalogue, mecha by mecha.
void QorRegisterAbilityCatalogueNightBrideDefTypes(QorDefTypeRegistry& registry) {
    // The homing base comes before the variant derived from it. Within each mecha the lines also
    // run in alphabetical order of type name, so a new type has one clear place.
    registry.Register<AbilityChunk_Homing_NightSlaveL_NightBride>();
    registry.Register<AbilityChunk_Homing_NightSlaveL_Variant_NightBride>();
    registry.Register<DodgeAbilityChunk_NightBride>();
    // Only ability chunks are named in this function. The structs they hold, such as the sub-move
    // settings and sections, get no line of their own.
    registry.Register<EnergyAbilityChunk_MagicEye_NightBride>();
    registry.Register<MeleeAbilityChunk_BloodRoundDance_NightBride>();
    registry.Register<MeleeAbilityChunk_MidnightFeastA_NightBride>();
    registry.Register<MeleeAbilityChunk_MidnightFeastB_NightBride>();
    registry.Register<MeleeAbilityChunk_TheDarkAreas_NightBride>();
    registry.Register<PassiveAbilityChunk_UndeadCurse_NightBride>();
    registry.Register<SupportingAbilityChunk_BloodFlow_NightBride>();
    registry.Register<SwitchInAbilityChunk_AbsorptionBlood_NightBride>();
    registry.Register<UltimateAbilityChunk_TheDarkAreas_NightBride>();
    // The single Overlord1000 type; the OverlordSpruce group starts on the next line.
    registry.Register<MeleeAbilityChunk_Pound_Overlord1000>();
    registry.Register<PassiveAbilityChunk_IcingOnCake_OverlordSpruce>();
    registry.Register<PassiveAbilityChunk_UStableStructure_OverlordSpruce>();
    registry.Register<ShootingAbilityChunk_MineThrower_OverlordSpruce>();
    registry.Register<ShootingAbilityChunk_Ustable_OverlordSpruce>();
    registry.Register<SwitchInAbilityChunk_Earthquake_OverlordSpruce>();
    registry.Register<UltimateAbilityChunk_ParticleMortar_OverlordSpruce>();
    registry.Register<MeleeAbilityChunk_Smoke_RoundHammer>();
    registry.Register<MeleeAbilityChunk_Switch_RoundHammer>();
    registry.Register<PassiveAbilityChunk_RoundHammer>();
    registry.Register<ShootingAbilityChunk_RoundHammer>();
    registry.Register<UltimateAbilityChunk_Shoot_RoundHammer>();
    // RoundHammerParticle is a group of its own, after the RoundHammer types, and has its own
    // header.
    registry.Register<EnergyAbility_SelfDestruction_RoundHammerParticle>();
    registry.Register<MeleeAbility_Cooldown_RoundHammerParticle>();
    registry.Register<PassiveAbility_Focus_RoundHammerParticle>();
    registry.Register<ShootingAbility_ParticleBeam_RoundHammerParticle>();
    registry.Register<SwitchInAbility_ShockWave_RoundHammerParticle>();
    registry.Register<UltimateAbility_ChargeParticleCannon_RoundHammerParticle>();
}

}  // namespace qor
