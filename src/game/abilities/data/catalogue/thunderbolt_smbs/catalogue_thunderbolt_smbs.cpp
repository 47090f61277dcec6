/*
 * Enters the ability chunks of one catalogue group into a registry that the caller passes in by
 * reference. There is one call for each type, 47 in all, and no state is kept here. The includes
 * supply the types, so a new ability needs its header included above and its own call in the
 * function. Sub-moves and settings structs have no calls here.
 */
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/catalogue/alpha/ravudi_vevedor.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/thunder_bolt.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/thunderbolt_smbs.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon_ht.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/uav_boom.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/viking.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/viking_axe.h"

namespace qor {

// In the order of the catalogue, mecha by mecha; the one buff of the group is
// registered beside it, by the layer that holds the buffs.
void QorRegisterAbilityCatalogueThunderboltSMBSDefTypes(QorDefTypeRegistry& registry) {
    // Eleven types. Within each mecha the calls are sorted by type name, so melee comes before
    // passive and ultimate comes last; a new call should go where its name sorts.
    registry.Register<MeleeAbilityChunk_ChargeSlash_TBSMBS>();
    registry.Register<MeleeAbilityChunk_DualWield_TBSMBS>();
    registry.Register<MeleeAbilityChunk_QuickFourHit_TBSMBS>();
    registry.Register<MeleeAbilityChunk_SpinningSlash_TBSMBS>();
    registry.Register<MeleeAbilityChunk_ThrowingKnifeAndHit_TBSMBS>();
    registry.Register<MeleeAbilityChunk_WhirlWind_TBSMBS>();
    registry.Register<PassiveAbilityChunk_ChainReaction_TBSMBS>();
    registry.Register<PassiveAbilityChunk_SoloStrengthening_TBSMBS>();
    registry.Register<SupportingAbilityChunk_ChargeSlash_TBSMBS>();
    registry.Register<SwitchInAbilityChunk_CutAndStrengthen_TBSMBS>();
    registry.Register<UltimateAbilityChunk_HighDamageSlash_TBSMBS>();
    // Seven types. The support and switch abilities stand among the melee ones because their type
    // names begin with MeleeAbilityChunk, not with the prefixes used for such abilities elsewhere
    // in the list.
    registry.Register<MeleeAbilityChunk_BeamBlade_ThunderBolt>();
    registry.Register<MeleeAbilityChunk_ShildCharge_ThunderBolt>();
    registry.Register<MeleeAbilityChunk_Support_ThunderBolt>();
    registry.Register<MeleeAbilityChunk_Switch_ThunderBolt>();
    registry.Register<PassiveAbilityChunk_ThunderBolt>();
    registry.Register<UltimateAbilityChunk_Blade_ThunderBolt>();
    registry.Register<UltimateAbilityChunk_ThunderBolt>();
    // Seven types, again sorted by name. Typhoon and TyphoonHT are separate blocks, so an ability
    // of one does not go into the other.
    registry.Register<MeleeAbilityChunk_ButtCombo_Typhoon>();
    registry.Register<MeleeAbilityChunk_DeathTiming_Typhoon>();
    registry.Register<PassiveAbilityChunk_QuickReaction_Typhoon>();
    registry.Register<ShootingAbilityChunk_BeaconGrenade_Typhoon>();
    registry.Register<SupportingAbilityChunk_ButtCombo_Typhoon>();
    registry.Register<SwitchInAbilityChunk_HighlyExplosiveBomb_Typhoon>();
    registry.Register<UltimateAbilityChunk_DeathTiming_Typhoon>();
    registry.Register<MeleeAbilityChunk_IndiscriminateMelee_TyphoonHT>();
    registry.Register<PassiveAbilityChunk_Breakout_TyphoonHT>();
    registry.Register<PassiveAbilityChunk_Bully_TyphoonHT>();
    registry.Register<ShootingAbilityChunk_HandCannon_TyphoonHT>();
    registry.Register<SwitchInAbilityChunk_ExplosiveDagger_TyphoonHT>();
    registry.Register<UltimateAbilityChunk_UltraIndiscriminateMelee_TyphoonHT>();
    // A block of one call, and the only type in this list with the ExtraAbilityChunk prefix.
    registry.Register<ExtraAbilityChunk_SelfDestruct_UAVBoom>();
    // Viking has a single call here. The axe variant that follows is a block of its own with six.
    registry.Register<MeleeAbilityChunk_GroundBarrier_Viking>();
    registry.Register<MeleeAbilityChunk_AdvancingPunch_VikingAxe>();
    registry.Register<MeleeAbilityChunk_Earthquake_VikingAxe>();
    registry.Register<PassiveAbilityChunk_Soften_VikingAxe>();
    registry.Register<PassiveAbilityChunk_SwarmStrategy_VikingAxe>();
    registry.Register<SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe>();
    registry.Register<UltimateAbilityChunk_ExplosivePunch_VikingAxe>();
    // The last eight types come from a header in the alpha folder and have names without the word
    // Chunk, so a search for that suffix does not find them.
    registry.Register<MeleeAbility_DragonSlash_RavudiVevedor>();
    registry.Register<MeleeAbility_HeavySplit_RavudiVevedor>();
    registry.Register<MeleeAbility_HeavyThrust_RavudiVevedor>();
    registry.Register<MeleeAbility_ThunderSlash_RavudiVevedor>();
    registry.Register<MeleeAbility_Tornado_RavudiVevedor>();
    registry.Register<PassiveAbility_Vibrancy_RavudiVevedor>();
    registry.Register<SwitchInAbility_Earthquake_RavudiVevedor>();
    registry.Register<UltimateAbility_CloudSlash_RavudiVevedor>();
}

}  // namespace qor
