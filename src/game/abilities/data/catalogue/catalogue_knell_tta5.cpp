/*
 * Adds the ability definition types of one stretch of the catalogue, from KnellTTA5 to Nagual, to
 * a registry that the caller passes in. One function does the work with one templated Register
 * call per type, in a fixed order, with no condition and no state of its own. The catalogue
 * headers supply the types named as template arguments, so a new mecha needs both its include and
 * its calls here.
 */
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/catalogue/knell_tta5.h"
#include "game/abilities/data/catalogue/knight.h"
#include "game/abilities/data/catalogue/matsumoto.h"
#include "game/abilities/data/catalogue/mine_excavator_v2.h"
#include "game/abilities/data/catalogue/mother_ship02.h"
#include "game/abilities/data/catalogue/mother_ship05.h"
#include "game/abilities/data/catalogue/nagual.h"
#include "game/abilities/data/catalogue/raveze.h"

namespace qor {

// In the order of the catalogue, mecha by mecha.
void QorRegisterAbilityCatalogueKnellTTA5DefTypes(QorDefTypeRegistry& registry) {
    // The type is given as a template argument and no object is passed, so a chunk that is
    // declared in its header but has no line here is not added by this function.
    registry.Register<MeleeAbilityChunk_AirPenetrator_KnellTTA5>();
    registry.Register<MeleeAbilityChunk_BlastingSmoke_KnellTTA5>();
    registry.Register<MeleeAbilityChunk_BurstSteelSpear_KnellTTA5>();
    registry.Register<MeleeAbilityChunk_TheSprintHook_KnellTTA5>();
    registry.Register<PassiveAbilityChunk_ArmorPenetration_KnellTTA5>();
    registry.Register<PassiveAbilityChunk_SAIF_KnellTTA5>();
    registry.Register<SwitchInAbilityChunk_PullClaws_KnellTTA5>();
    registry.Register<UltimateAbilityChunk_GroundFracture_KnellTTA5>();
    // Some names lack the word Chunk, as this one does, so a text search for AbilityChunk does not
    // find the whole list.
    registry.Register<MeleeAbility_CounterAttack_Knight>();
    registry.Register<MeleeAbilityChunk_Gunblade_Knight>();
    registry.Register<MeleeAbilityChunk_LightSaber_Knight>();
    registry.Register<MeleeAbilityChunk_ShineShield_Knight>();
    registry.Register<PassiveAbilityChunk_CounterCharge_Knight>();
    registry.Register<PassiveAbilityChunk_EnergyConversion_Knight>();
    registry.Register<ShootingAbilityChunk_EnergySniper_Knight>();
    registry.Register<SwitchInAbilityChunk_Sprint_Knight>();
    registry.Register<UltimateAbilityChunk_KingFormEnd_Knight>();
    registry.Register<UltimateAbilityChunk_KingFormStart_Knight>();
    registry.Register<ShootingAbilityChunk_BeaconGrenade_Raveze>();
    registry.Register<MeleeAbilityChunk_DarkDoubleSlash_Raveze>();
    registry.Register<MeleeAbilityChunk_SeriesOfSlash_Raveze>();
    // This Matsumoto type stands inside the Raveze run, five lines ahead of the rest of its group.
    registry.Register<SwitchInAbilityChunk_ChargePunch_Matsumoto>();
    registry.Register<PassiveAbilityChunk_Celerity_Raveze>();
    registry.Register<ShootingAbilityChunk_DarkPistol_Raveze>();
    registry.Register<SwitchInAbilityChunk_FloatingMine_Raveze>();
    // The same slash name occurs under Melee above; the prefix alone tells the two types apart.
    registry.Register<UltimateAbilityChunk_SeriesOfSlash_Raveze>();
    registry.Register<MeleeAbility_BuildTurret_Matsumoto>();
    registry.Register<PassiveAbilityChunk_DefenceUp_Matsumoto>();
    registry.Register<PassiveAbility_EmergencyRepair_Matsumoto>();
    registry.Register<SupportingAbilityChunk_TherapeuticDrone_Matsumoto>();
    registry.Register<UltimateAbility_BuildRepairRobot_Matsumoto>();
    registry.Register<MeleeAbilityChunk_MachineGun_MineExcavatorV2>();
    registry.Register<MeleeAbilityChunk_Melee_MineExcavatorV2>();
    registry.Register<MeleeAbilityChunk_Missile_MineExcavatorV2>();
    registry.Register<MeleeAbilityChunk_Mortar_MineExcavatorV2>();
    registry.Register<MeleeAbilityChunk_Missile_MineExcavatorV2_Multiple>();
    registry.Register<MeleeAbilityChunk_DefenseSmoke_MotherShip02>();
    // Spelled MotherShip5 here and MotherShip05 on the next line, so a search for one spelling can
    // miss the other.
    registry.Register<MeleeAbility_EMP_MotherShip5>();
    registry.Register<ShootingAbility_ClusterMunition_MotherShip05>();
    registry.Register<PassiveAbility_SelfExplode_Nagual>();
}

}  // namespace qor
