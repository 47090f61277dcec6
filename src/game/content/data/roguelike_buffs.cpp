/*
 * Adds the value rules of seven buff types and puts the whole buff catalogue into the type
 * registry. A rule runs when Check() is called on a buff, even through a base reference, and it
 * runs the rules of the parent class before testing the buff's own numbers. Registration is a
 * separate step: it names each type once, with the parents from this catalogue ahead of the types
 * built on them, and works on a registry that the caller passes in.
 */
#include "game/content/data/roguelike_buffs.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// Each value rule after the record lines, in the order designers read them.
void Assault_Base_RoguelikeBuff::Check() {
    // The class name in front makes this a direct call of the parent's version. Without it the
    // method would call itself until the stack ran out, and without the line the rules inherited
    // from the parent would not run for this buff. The other overrides in this file follow the
    // same pattern.
    RoguelikeBuffSkillGenreBaseChunk::Check();
    // The rule takes both numbers at once and lets zero pass: a baseDamage of 0 is accepted, one
    // of -1 is not.
    QOR_CHECK_NOT_NEGATIVE(baseDamage, attackAmplifierFactor);
}

void Assault_Advance_FallingGoose_RoguelikeBuff::Check() {
    RoguelikeBuffSkillGenreBaseChunk::Check();
    QOR_CHECK_NOT_NEGATIVE(strengthFactor, secondaryExplodeDuration);
}

void Assault_Advance_GeneralAttack_RoguelikeSubBuff::Check() {
    RoguelikeBuffSkillGenreBaseChunk::Check();
    QOR_CHECK_NOT_NEGATIVE(increaseStrengthFactor);
}

void Assault_Advance_GhostlyShadows_RoguelikeBuff::Check() {
    RoguelikeBuffSkillGenreBaseChunk::Check();
    QOR_CHECK_NOT_NEGATIVE(buffDuration);
}

void Assault_Advance_GhostlyShadows_RoguelikeSubBuff::Check() {
    RoguelikeBuffSkillGenreBaseChunk::Check();
    QOR_CHECK_NOT_NEGATIVE(increaseStrengthFactor, baseAttackIncreaseValue);
}

void Assault_Advance_QuickSwitchIn_RoguelikeBuff::Check() {
    RoguelikeBuffSkillGenreBaseChunk::Check();
    QOR_CHECK_NOT_NEGATIVE(baseReduceCooldownTime, strengthFactor, minCooldownTime);
}

void AndreaSpiritBuffChunk::Check() {
    // This buff derives straight from BuffChunk, so that is the parent to call; naming the
    // roguelike base here would not compile, since it is not a base of this class.
    BuffChunk::Check();
    QOR_CHECK_NOT_NEGATIVE(recoverRate, shieldConvertRate, shieldDuration);
}

// Register<T>() is a member template call, so this file needs the full registry class, while the
// header gets by with a forward declaration. The 61 calls follow the order of the structs in the
// header. A new buff type needs a line here as well as its definition entry; helper structs such
// as the ally settings get none, being parts of a buff and not buffs themselves.
void QorRegisterRoguelikeBuffDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<RoguelikeBuffBaseChunk>();
    registry.Register<RoguelikeBuffSkillGenreBaseChunk>();
    registry.Register<AbilityTag_RoguelikeBuffChunk>();
    registry.Register<Zavuv_RoguelikeBuffChunk>();
    registry.Register<Zavuv_Ability_RoguelikeBuffChunk>();
    registry.Register<AbilityTag_CreateBuff_RoguelikeBuffChunk>();
    registry.Register<AbilityTag_CreateMissile_RoguelikeBuffChunk>();
    registry.Register<AbilityTag_CreateDebuff_RoguelikeBuffChunk>();
    registry.Register<ZavuvFaction_RoguelikeBuffChunk>();
    registry.Register<Zavuv_Recovery_RoguelikeBuffChunk>();
    registry.Register<Zavuv_Damage_CreateAlly_RoguelikeBuffChunk>();
    registry.Register<Zavuv_Ability_AttackIncrease_RoguelikeBuffChunk>();
    registry.Register<Zavuv_Ability_CreateDebuff_RoguelikeBuffChunk>();
    registry.Register<Zavuv_Ability_EnemyDeath_Recovery_RoguelikeBuffChunk>();
    registry.Register<Zavuv_Ability_Alpha_UltimateAbility_AddTime_RoguelikeBuffChunk>();
    registry.Register<Other_EnemyDeath_Recovery_RoguelikeBuffChunk>();
    registry.Register<Other_GameWin_Recovery_RoguelikeBuffChunk>();
    registry.Register<Other_Leader_Recovery_RoguelikeBuffChunk>();
    registry.Register<Other_LowerHealthPoint_Recovery_RoguelikeBuffChunk>();
    registry.Register<Other_Enemy_LowerHealthPoint_AttackIncrease_RoguelikeBuffChunk>();
    registry.Register<Other_Leader_Shield_RoguelikeBuffChunk>();
    registry.Register<Other_OneZavuv_Buffs_RoguelikeBuffChunk>();
    registry.Register<Other_PeriodicalDamage_RoguelikeBuffChunk>();
    // From here on the order is assault, sniper, spirit, pilot trait and last the critical-hit
    // buff of Vulphaes.
    registry.Register<Assault_Base_RoguelikeBuff>();
    registry.Register<Assault_Advance_FallingGoose_RoguelikeBuff>();
    registry.Register<Assault_Advance_GeneralAttack_RoguelikeBuff>();
    registry.Register<Assault_Advance_GeneralAttack_RoguelikeSubBuff>();
    registry.Register<Assault_Advance_GhostlyShadows_RoguelikeBuff>();
    registry.Register<Assault_Advance_GhostlyShadows_RoguelikeSubBuff>();
    registry.Register<Assault_Advance_QuickSwitchIn_RoguelikeBuff>();
    registry.Register<Sniper_Base_SummonDrone_RoguelikeBuff>();
    registry.Register<Sniper_Base_Charge_RoguelikeBuff>();
    registry.Register<Sniper_Primary_Battery_RoguelikeBuff>();
    registry.Register<Sniper_Primary_ChargeAmplifier_RoguelikeBuff>();
    registry.Register<Sniper_Primary_FastCharge_RoguelikeBuff>();
    registry.Register<Sniper_Advanced_Burn_RoguelikeBuff>();
    registry.Register<Sniper_Advanced_Vulnerability_RoguelikeBuff>();
    registry.Register<Sniper_Advanced_Duet_RoguelikeBuff>();
    registry.Register<Sniper_Advanced_BurstCharge_RoguelikeBuff>();
    registry.Register<Sniper_Advanced_ElectricOverwhelm_RoguelikeBuff>();
    registry.Register<AcharyaSpiritBuffChunk>();
    registry.Register<AndreaSpiritBuffChunk>();
    registry.Register<CaciliavonSteinerSpiritBuffChunk>();
    registry.Register<GreenSpiritBuffChunk>();
    registry.Register<LeThiNguyetLanSpiritBuffChunk>();
    registry.Register<SafeGaurdBuffChunk>();
    registry.Register<SeoEunJeongSpiritBuffChunk>();
    registry.Register<SoledadSpiritBuffChunk>();
    registry.Register<TagwanibisanSpiritBuffChunk>();
    registry.Register<TarethurSpiritBuffChunk>();
    registry.Register<VienoSpiritBuffChunk>();
    registry.Register<VincenzaEvangelistaSpiritBuffChunk>();
    registry.Register<VulphaesSpiritBuffChunk>();
    registry.Register<YakiraSpiritBuffChunk>();
    registry.Register<PilotTraitBeHitBuff>();
    registry.Register<PilotTraitCriticalHitBuff>();
    registry.Register<PilotTraitKillEnemyBuff>();
    registry.Register<PilotTraitNormalHitBuff>();
    registry.Register<PilotTraitPerfectDodgeBuff>();
    registry.Register<PilotTraitScrapeHitBuff>();
    registry.Register<VulphaesCriticalBuffChunk>();
}

}  // namespace qor
