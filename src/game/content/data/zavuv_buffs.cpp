/*
 * Supplies the only two function bodies the buff catalogue needs outside its header: an empty data
 * check for one buff type and the routine that enters the buff types into a definition registry.
 * The empty check overrides the inherited one, so a virtual Check call on that type ends there and
 * does not go on to BuffChunk. Registration takes no data from the types themselves: each is
 * passed purely as a template argument, in the order in which the header declares them.
 */
#include "game/content/data/zavuv_buffs.h"

#include "data/defs/def_type_registry.h"

namespace qor {

// No rule at all: not even the record lines.
void BulletPenetrateBuffChunk::Check() {}

// Makes the same 77 Register calls on the registry it is given, and keeps no state of its own
// between calls. A new buff needs a line here besides its struct and its definition block in the
// header. Enums, settings blocks and nested groups have no line: they are reached through the
// fields of the buffs that hold them.
void QorRegisterZavuvBuffDefTypes(QorDefTypeRegistry& registry) {
    // The first 30 entries are the general battle buffs. They run in declaration order, so the
    // list can be compared with the header from top to bottom.
    registry.Register<AoeDamageOverTimeBuffChunk>();
    registry.Register<AttachBuffAuraBuffChunk>();
    // Registered under its own type although it derives from the aura buff one line up. The base
    // entry does not stand for it.
    registry.Register<AttachTurretBuffAuraBuff>();
    registry.Register<AutoShootingBuffChunk>();
    registry.Register<BulletPenetrateBuffChunk>();
    registry.Register<ChipGroupEffectBuffChunk>();
    registry.Register<ConcussionDamageBuffChunk>();
    registry.Register<ConcussionDamageEnhanceBuffChunk>();
    registry.Register<DamageFeedbackBuffChunk>();
    registry.Register<DamageOverTimeBuffChunk>();
    registry.Register<DeathrattleBuffChunk>();
    registry.Register<FlowBuffChunk>();
    registry.Register<FuseDamageBuffChunk>();
    registry.Register<HealBuffChunk>();
    registry.Register<HealRestrictBuffChunk>();
    // This type adds no setting beyond its tag, but it still needs an entry, because here the type
    // itself is what tells the buff apart.
    registry.Register<InvulnerableZavuvBuff>();
    registry.Register<KeepAliveBuffChunk>();
    registry.Register<MilitaryTreeBuffChunk>();
    registry.Register<MissleSupportBuffChunk>();
    registry.Register<ModifyAttribByCurveBuffChunk>();
    registry.Register<ModifyAttributeOnZavuvTypeBuffChunk>();
    registry.Register<ModifyAttributeOnShieldBuff>();
    registry.Register<OverloadDamageBuffChunk>();
    registry.Register<OverloadDamageEnhanceBuffChunk>();
    registry.Register<OverloadIntervalEnhanceBuffChunk>();
    registry.Register<ParalyzeBuffChunk>();
    registry.Register<ParalyzeMultAddBuffChunk>();
    registry.Register<RecoverOverTimeBuffChunk>();
    registry.Register<TagVulnerableBuffChunk>();
    registry.Register<UltimateEfficiencyBuffChunk>();
    // From here on come the 47 mecha buffs, with the types for one mecha kept next to each other.
    registry.Register<AlphaPassiveShieldBuffChunk>();
    registry.Register<EnergyAbility_GatheringEnergy_AlphaBuffChunk>();
    registry.Register<EnergyAbility_GatheringEnergy_Alpha_FuryRecoveryBuffChunk>();
    registry.Register<ArashAdjustmentBuffChunk>();
    registry.Register<ArashFocusBuffChunk>();
    registry.Register<EnergyAbility_FlameBeam_ArashBuffChunk>();
    registry.Register<CrimsonFlameEnergyAbilityEnemyDeathRecoveryBuffChunk>();
    registry.Register<CrimsonFlameEnergyInjectionBuffChunk>();
    registry.Register<SabreEnergyCycleBuff>();
    registry.Register<SabreEnergyIntakeBuff>();
    registry.Register<DefenderDefenseBuffChunk>();
    registry.Register<DefenderElectricShockBuffChunk>();
    registry.Register<BurningBuff_FenrirChunk>();
    registry.Register<EnergyAbility_CyclotronCut_FenrirBuffChunk>();
    registry.Register<UltimateAbility_Berserker_FenrirBuffChunk>();
    registry.Register<EnergyAbility_DragonFly_ForestRangerBuffChunk>();
    registry.Register<EnergyAbility_Faith_GalahadBuffChunk>();
    registry.Register<GeierPrecisionBuffChunk>();
    registry.Register<EnergyAbility_UAVMaster_GoliadBuffChunk>();
    registry.Register<VadiDroneBuff>();
    registry.Register<VadiTrackBeamDamageIncreaseBuff>();
    registry.Register<EnergyAbility_NinjaLord_JinrogaBuffChunk>();
    registry.Register<JinrogaMikiriBuffChunk>();
    registry.Register<EnergyAbility_Disassembly_KnellTTA5BuffChunk>();
    registry.Register<KnellTTA5BurstSteelSpearKnockOutBuffChunk>();
    registry.Register<KnellTTA5EnhanceBurstSteelSpearBuffChunk>();
    registry.Register<KnightBlockingStanceBuff>();
    registry.Register<KnightCounterAttackBuff>();
    registry.Register<KnightSelfExplodeBuff>();
    registry.Register<RavezeFadeoutModeBuffChunk>();
    registry.Register<MatsumotoEmergencyRepairBuff>();
    registry.Register<RepairRobotRepairBuff>();
    registry.Register<OverlordSpruceOverlayBuffChunk>();
    registry.Register<RoundHammerOverHeatBuffChunk>();
    registry.Register<RoundHammerReduceDamageBuffChunk>();
    registry.Register<RoundHammerThornsBuffChunk>();
    registry.Register<RoundHammerIIChargeBuff>();
    registry.Register<RoundHammerIIEnergyBuff>();
    registry.Register<ThunderboltAttackBuffChunk>();
    registry.Register<ThunderboltDodgeBuffChunk>();
    registry.Register<EnergyAbility_DrawEnergy_ThunderBoltExperimentBuffChunk>();
    registry.Register<Interference_ThunderBoltExperiment_BuffChunk>();
    registry.Register<ThunderBoltExperiment_PassiveAbility_BuffChunk>();
    registry.Register<EnergyAbility_SpiritSowrd_ThunderboltSMBSBuffChunk>();
    registry.Register<EnergyAbility_Hardened_TyphoonHTBuffChunk>();
    registry.Register<TyphoonHTBreakoutAuraBuff>();
    registry.Register<TyphoonHTBullyBuff>();
}

}  // namespace qor
