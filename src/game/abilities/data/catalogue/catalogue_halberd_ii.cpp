/*
 * Registers the ability chunk types of a second group of mechas with the registry handed in by
 * reference. One function makes every call in a fixed sequence, without branches or saved state,
 * so calling it is what puts these types into the registry. A new ability needs its header
 * included above and its own Register line inside its mecha's block. The blocks do not follow the
 * order of the includes.
 */
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/catalogue/halberd_ii.h"
#include "game/abilities/data/catalogue/halberd_warrior.h"
#include "game/abilities/data/catalogue/hussar_beam_canon.h"
#include "game/abilities/data/catalogue/jinroga.h"
#include "game/abilities/data/catalogue/knell.h"
#include "game/abilities/data/catalogue/knell_shield.h"
#include "game/abilities/data/catalogue/round_hammer_ii.h"
#include "game/abilities/data/catalogue/vadi.h"

namespace qor {

// In the order of the catalogue, mecha by mecha.
void QorRegisterAbilityCatalogueHalberdIIDefTypes(QorDefTypeRegistry& registry) {
    // HalberdII has four full-fire types, two melee and two ultimate, in plain and Neo forms.
    registry.Register<MeleeAbilityChunk_FullFire_HalberdII>();
    registry.Register<MeleeAbilityChunk_NeoFullFire_HalberdII>();
    registry.Register<MeleeAbilityChunk_LocationScan_HalberdII>();
    registry.Register<PassiveAbilityChunk_FireSupport_HalberdII>();
    registry.Register<ShootingAbilityChunk_GuidedMissile_HalberdII>();
    registry.Register<SwitchInAbilityChunk_DeathMark_HalberdII>();
    registry.Register<UltimateAbilityChunk_FullFire_HalberdII>();
    // Lacks the word Chunk that the seven entries before it carry; the name must be written as
    // declared.
    registry.Register<UltimateAbility_NeoFullFire_HalberdII>();
    registry.Register<MeleeAbilityChunk_CrashCombo_HalberdWarrior>();
    registry.Register<PassiveAbilityChunk_BloodThirsty_HalberdWarrior>();
    registry.Register<ShootingAbilityChunk_DecoyMissile_HalberdWarrior>();
    registry.Register<ShootingAbilityChunk_NeoTraceMissile_HalberdWarrior>();
    // Spelled as its struct is, so the call and the declaration have to be renamed together.
    registry.Register<ShootingAbilityChunk_StrightBullet_HalberdWarrior>();
    registry.Register<SwitchInAbilityChunk_JumpKick_HalberdWarrior>();
    registry.Register<UltimateAbilityChunk_CruisingMode_HalberdWarrior>();
    // Vadi's header is included last, yet its ten types are registered third.
    registry.Register<EnergyAbility_AccurateShot_Vadi>();
    registry.Register<MeleeAbility_ElectricNet_Vadi>();
    registry.Register<PassiveAbility_EnergyStabilityDevice_Vadi>();
    registry.Register<ShootingAbility_BeamBlast_Vadi>();
    registry.Register<ShootingAbility_NeoBeamBlast_Vadi>();
    registry.Register<ShootingAbility_NeoTrackBeam_Vadi>();
    registry.Register<ShootingAbility_TrackBeam_Vadi>();
    registry.Register<SwitchAbility_AntimechaWarfareSystem_Vadi>();
    registry.Register<UltimateAbility_ScatteredBeam_Vadi>();
    // The weakened form of the scattered beam is a type of its own next to the full one, not a
    // setting on it.
    registry.Register<UltimateAbility_ScatteredBeam_Weakened_Vadi>();
    // A block of one call, with a ray gun prefix found nowhere else in this function.
    registry.Register<RayGunAbility_Hussar_BeamCanon>();
    // RoundHammerII mixes both naming styles: its SBS passive has no Chunk in the name, while its
    // other eight types do.
    registry.Register<MeleeAbilityChunk_SwitchAmmo_RoundHammerII>();
    registry.Register<PassiveAbilityChunk_Charged_RoundHammerII>();
    registry.Register<PassiveAbility_SBS_RoundHammerII>();
    registry.Register<ShootingAbilityChunk_MainArmament_RoundHammerII>();
    registry.Register<ShootingAbilityChunk_Shrapnel_RoundHammerII>();
    registry.Register<ShootingAbilityChunk_ViceArmament_RoundHammerII>();
    registry.Register<SwitchInAbilityChunk_AmmunitionDrop_RoundHammerII>();
    registry.Register<UltimateAbilityChunk_Shrapnel_RoundHammerII>();
    registry.Register<UltimateAbilityChunk_SurpriseAttack_RoundHammerII>();
    registry.Register<MeleeAbilityChunk_BeeSting_Jinroga>();
    registry.Register<MeleeAbilityChunk_Oboro_Jinroga>();
    registry.Register<MeleeAbilityChunk_ShadowCloneAttack_Jinroga>();
    // The two Jinroga_Mob types stand in the middle of Jinroga's block. The shadow ninjutsu
    // therefore appears twice, here for the mob as UltimateAbility and at the end of the block as
    // UltimateAbilityChunk.
    registry.Register<ZavuvSummonAbilityChunk_Normal_Jinroga_Mob>();
    registry.Register<UltimateAbility_ShadowNinjutsu_Jinroga_Mob>();
    registry.Register<PassiveAbilityChunk_ComboEvolution_Jinroga>();
    registry.Register<PassiveAbilityChunk_KillingMode_Jinroga>();
    registry.Register<ShootingAbilityChunk_ShadowShuriken_Jinroga>();
    registry.Register<SupportingAbilityChunk_Oboro_Jinroga>();
    registry.Register<SwitchInAbilityChunk_LzunaDrop_Jinroga>();
    registry.Register<UltimateAbilityChunk_ShadowNinjutsu_Jinroga>();
    // Knell has two melee types, and its shield follows with a passive and a shooting type, which
    // closes the list at 50 calls.
    registry.Register<MeleeAbilityChunk_Charge_Knell>();
    registry.Register<MeleeAbilityChunk_Kick_Knell>();
    registry.Register<PassiveAbilityChunk_KnellShield>();
    registry.Register<ShootingAbilityChunk_KnellShield>();
}

}  // namespace qor
