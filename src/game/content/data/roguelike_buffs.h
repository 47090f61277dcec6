/*
 * Declares the buffs as data classes and describes their fields to the def system. The roguelike
 * rewards grow from one base: some add an ability tag, a mecha or a list of abilities as their
 * target, and the genre buffs go through a shared genre base. Spirit and pilot-trait buffs derive
 * directly from the general buff chunks. The classes hold settings and, for a few, a value check;
 * they contain no fight logic. Below the namespace, menu and tag macros keep the definition
 * entries short, and each entry must match its struct in base type and fields.
 */
#pragma once
// The buffs a roguelike run grants as rewards, the buffs that carry a pilot's
// spirit skill, and the pilot-trait buffs that raise fury. Every type sets its
// own defaults; a tag is written out only where it breaks the tag rule.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/defs/qor_special_effect.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/ability_settings.h"
#include "game/abilities/data/buff_blocks.h"
#include "game/abilities/data/buff_chunks.h"
#include "game/content/data/content_types.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// A forward declaration is enough because the registry is passed by reference; code that calls its
// members needs the full class.
class QorDefTypeRegistry;
// Reference targets, named only.
class FactionChunk;
class VadiDroneArchtype;
class ZavuvShieldArchetype;

// Roguelike bases.

struct RoguelikeBuffBaseChunk : ModifierBuffChunk {
    // Passed on to the general rewards and to both genres, assault and sniper. Spirit and
    // pilot-trait buffs derive from other chunks and do not have this list.
    std::vector<fix> descriptionValueList;
};
// Common parent of the assault and sniper buffs. The assault overrides of Check() call it first,
// so a rule added at this level reaches them, and the buffs without an override inherit it.
struct RoguelikeBuffSkillGenreBaseChunk : RoguelikeBuffBaseChunk {
    // The tag is the full type name with its Chunk ending. Derived buffs declare a tag of their
    // own, which hides this one: reading tag through a reference to this base gives the member
    // declared here, not the derived one.
    QorString tag = std::string("RoguelikeBuffSkillGenreBaseChunk");
};
// A reward keyed to the abilities that carry an ability tag.
struct AbilityTag_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    // This level declares no tag of its own; the three rewards built on it each declare one.
    QorSingletonRecordRef<AbilityTagRecord> abilityTag;
    fix probability;
};
// A reward bound to one mecha.
struct Zavuv_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    // Also the tag that Zavuv_Ability_RoguelikeBuffChunk sees, as it declares none itself; the
    // concrete mecha rewards hide it with their own.
    QorString tag;
    QorChunkRef<ZavuvChunk> zavuv;
};
// Adds a list of abilities to the one mecha it inherits. The list starts empty, and nothing in the
// type makes its abilities belong to that mecha.
struct Zavuv_Ability_RoguelikeBuffChunk : Zavuv_RoguelikeBuffChunk {
    std::vector<QorChunkRef<AbilityChunk>> abilities;
};

// Roguelike rewards.

struct AbilityTag_CreateBuff_RoguelikeBuffChunk : AbilityTag_RoguelikeBuffChunk {
    // Written out because it differs from the type name in two places:
    // AbilityTag_CreateBuff_RoguelikeBuffChunk loses both CreateBuff and the Chunk ending.
    QorString tag = std::string("AbilityTag_RoguelikeBuff");
    // Typed on the common base BuffChunk, so it is not limited to roguelike buffs.
    QorChunkRef<BuffChunk> subBuff;
};
struct AbilityTag_CreateMissile_RoguelikeBuffChunk : AbilityTag_RoguelikeBuffChunk {
    QorString tag;
    FVector3 offset;
    FVector3 size;
    // The missile and its area damage are configured apart, in two blocks that are both held by
    // value, so changing them in one reward does not touch another.
    MissileSettings missileSettings;
    AoeDamageSettings aoeDamageSettings;
};
struct AbilityTag_CreateDebuff_RoguelikeBuffChunk : AbilityTag_RoguelikeBuffChunk {
    QorString tag;
    QorChunkRef<BuffChunk> debuff;
};
struct ZavuvFaction_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    QorChunkRef<FactionChunk> faction;
};
struct Zavuv_Recovery_RoguelikeBuffChunk : Zavuv_RoguelikeBuffChunk {
    QorString tag;
    RecoverySettings recoverySettings;
};
// The share of each summoner attribute the ally takes over.
struct Zavuv_Damage_CreateAlly_RoguelikeBuffChunk_AttributeTransitFactorConfig {
    // A factor of 1 hands the attribute over whole, 0.5 half of it and 0 nothing. All fourteen
    // start at 1, so a config that is left alone gives the ally the summoner's full value in each
    // of these attributes.
    fix healthPointFactor = fix(1);
    fix attackFactor = fix(1);
    fix defenceFactor = fix(1);
    fix hitFactor = fix(1);
    fix motorFactor = fix(1);
    fix criticalRateFactor = fix(1);
    fix criticalDamageRateFactor = fix(1);
    fix meleeSkillRateFactor = fix(1);
    fix shootingSkillRateFactor = fix(1);
    fix physicalDamageResistanceRateFactor = fix(1);
    fix energyDamageResistanceRateFactor = fix(1);
    fix beamDamageResistanceRateFactor = fix(1);
    fix blastDamageResistanceRateFactor = fix(1);
    fix damageRateFactor = fix(1);
};
// The ally a buff summons; a mecha's energy ability summons one the same way.
struct Zavuv_Damage_CreateAlly_RoguelikeBuffChunk_AllySettings {
    using AttributeTransitFactorConfig = Zavuv_Damage_CreateAlly_RoguelikeBuffChunk_AttributeTransitFactorConfig;
    FVector3 offset;
    bool syncDirection = false;
    QorArchetypeRef<QorArchetype> allyArchetype;
    AttributeTransitFactorConfig attributeTransitFactorConfig;
    // No value and an empty list are different states, so test the optional before walking it. A
    // fresh config has no value here.
    std::optional<std::vector<QorChunkRef<BuffChunk>>> initialBuffChunk;
    fix maximumDuration;
    // A count kept as fix, like the duration, and not as an integer; convert it on purpose before
    // using it as a loop bound or size.
    fix maximumUnitCount;
    bool isRelative = false;
    bool isAlly = false;
};
// The two aliases give the settings structs, which stand outside the class, their names within it.
// QOR_DEF_NESTED below is given the class and those short names, so the aliases have to stay.
struct Zavuv_Damage_CreateAlly_RoguelikeBuffChunk : Zavuv_RoguelikeBuffChunk {
    using AllySettings = Zavuv_Damage_CreateAlly_RoguelikeBuffChunk_AllySettings;
    using AttributeTransitFactorConfig = Zavuv_Damage_CreateAlly_RoguelikeBuffChunk_AttributeTransitFactorConfig;
    QorString tag;
    fix probability;
    AllySettings allySettings;
};
// Inherits the ability list from its parent and the mecha from the level above that, so a complete
// record also fills zavuv and abilities.
struct Zavuv_Ability_AttackIncrease_RoguelikeBuffChunk : Zavuv_Ability_RoguelikeBuffChunk {
    QorString tag;
    fix attackIncrease;
};
struct Zavuv_Ability_CreateDebuff_RoguelikeBuffChunk : Zavuv_Ability_RoguelikeBuffChunk {
    QorString tag;
    fix probability;
    QorChunkRef<BuffChunk> debuff;
};
struct Zavuv_Ability_EnemyDeath_Recovery_RoguelikeBuffChunk : Zavuv_Ability_RoguelikeBuffChunk {
    QorString tag;
    RecoverySettings recoverySettings;
};
// Built on the mecha level and not on the ability level, so despite its name it has no abilities
// list to fill.
struct Zavuv_Ability_Alpha_UltimateAbility_AddTime_RoguelikeBuffChunk : Zavuv_RoguelikeBuffChunk {
    QorString tag;
    fix addTime;
};
// The rewards named Other_ derive from the roguelike base directly and so carry neither the
// ability tag nor the mecha field of the rewards above.
struct Other_EnemyDeath_Recovery_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    RecoverySettings recoverySettings;
};
struct Other_GameWin_Recovery_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    RecoverySettings recoverySettings;
};
struct Other_Leader_Recovery_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    RecoverySettings recoverySettings;
};
struct Other_LowerHealthPoint_Recovery_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    // Same field name and type as in the attack reward below, where it is paired with a gain in
    // attack and has no cooldown.
    fix healthPointPercentage;
    RecoverySettings recoverySettings;
    fix cooldownTime;
};
struct Other_Enemy_LowerHealthPoint_AttackIncrease_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    fix healthPointPercentage;
    fix attackIncrease;
};
struct Other_Leader_Shield_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    // Marked optional in the definition below, so a record may name no shield; code that creates
    // one has to expect an unset reference.
    QorArchetypeRef<ZavuvShieldArchetype> shieldArchetype;
    fix shieldHealthPointPercentage;
};
struct Other_OneZavuv_Buffs_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
struct Other_PeriodicalDamage_RoguelikeBuffChunk : RoguelikeBuffBaseChunk {
    QorString tag;
    // Starts at -1, outside the range of a real interval, unlike affectInterval in the spirit
    // buffs, which keeps the type's own default. Code that steps by it has to set or test it
    // first, since adding -1 moves a time backwards.
    fix interval = fix(-1);
    bool immediately = false;
    AoeDamageSettings aoeDamageSettings;
    // Hit and tick have an effect and a sound each. The two sounds and the debuff are marked
    // optional in the definition, the two visual effects are not.
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudioEvent;
    QorArchetypeRef<QorVisualEffectArchetype> tickVisualEffect;
    QorAudioEvent tickAudioEvent;
    DamageAbilityType damageAbilityType = DamageAbilityType::Melee;
    QorChunkRef<BuffChunk> debuff;
};

// Assault genre: switch-in skills. Each field whose name ends in Key holds the
// lookup key of the number beside it.

struct Assault_Base_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix baseDamage;
    // baseDamage is the number and this string the key for it. Only the names tie the pair
    // together, so a renamed field needs its key renamed too.
    QorString baseDamageKey = std::string();
    fix attackAmplifierFactor;
    QorString attackAmplifierFactorKey = std::string();
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    QorAudioEvent hitAudio;
    AoeDamageSettings aoeDamageSettings;
    // The rule behind this covers baseDamage and attackAmplifierFactor; the string keys are not
    // looked at.
    void Check() override;
};
struct Assault_Advance_FallingGoose_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix baseSecondaryExplodeOdds;
    fix strengthFactor;
    fix secondaryExplodeDuration;
    void Check() override;
};
struct Assault_Advance_GeneralAttack_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    // A reference to another buff, which is a record of its own and can be edited apart from this
    // one.
    QorChunkRef<BuffChunk> additiveBuff;
};
struct Assault_Advance_GeneralAttack_RoguelikeSubBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    // The sub buff carries the number with its key, while the buff above it carries only a
    // reference, so the strength rule sits in this class.
    fix increaseStrengthFactor;
    QorString increaseStrengthFactorKey = std::string();
    void Check() override;
};
struct Assault_Advance_GhostlyShadows_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix buffDuration;
    QorChunkRef<BuffChunk> additiveBuff;
    void Check() override;
};
struct Assault_Advance_GhostlyShadows_RoguelikeSubBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    // Holds two pairs of number and key, and the names are what keep them apart: each key belongs
    // to the field just above it.
    fix baseAttackIncreaseValue;
    QorString baseAttackIncreaseValueKey = std::string();
    fix increaseStrengthFactor;
    QorString increaseStrengthFactorKey = std::string();
    void Check() override;
};
struct Assault_Advance_QuickSwitchIn_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix baseReduceCooldownTime;
    fix strengthFactor;
    fix minCooldownTime;
    // All three numbers of this buff go through the rule: none may be below zero.
    void Check() override;
};

// Sniper genre: ranged charge.

struct Sniper_Base_Charge_RoguelikeBuff;
struct Sniper_Advanced_Vulnerability_RoguelikeBuff;

struct Sniper_Base_SummonDrone_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    QorArchetypeRef<VadiDroneArchtype> droneArchetype;
    FVector3 spawnOffset;
    FVector3 followOffset;
    fix attackFactor;
    // Trigger and attack have separate times, and further down separate effects, so a change to
    // one stage leaves the settings of the other as they are.
    fix triggerEffectTime;
    fix attackEffectTime;
    AbilityTag triggerChargeAbilityTags;
    // Typed on the one charge buff and not on BuffChunk, so a reference to another kind of buff
    // does not fit here.
    QorChunkRef<Sniper_Base_Charge_RoguelikeBuff> chargeBuff;
    // Marked optional in the definition, although hitEffect beside it is not; in the charge buff
    // it is hitEffect that has the mark.
    DroneShootingSettings shootingSettings;
    QorSpecialEffect hitEffect;
    QorArchetypeRef<QorAnimationPlayerArchetype> droneChargeEffect;
    QorArchetypeRef<QorVisualEffectArchetype> droneTriggerEffect;
    QorArchetypeRef<QorVisualEffectArchetype> droneAttackEffect;
};
struct Sniper_Base_Charge_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    ExplosiveBulletSettings chargeBulletSettings;
    QorSpecialEffect hitEffect;
    fix fixedDamage;
    fix reduceFactor;
    fix castTime;
    // Of these six keys only this one has a number field of its own in the struct, fixedDamage.
    // The charge count, the distance keys and the amplifier keys have no matching field here.
    QorString fixedDamageKey = std::string();
    QorString chargeCountKey = std::string();
    QorString distanceKey = std::string();
    QorString distanceFactorKey = std::string();
    QorString amplifierBuffFactorKey = std::string();
    QorString amplifierBuffLevelKey = std::string();
    fix cooldown;
};
struct Sniper_Primary_Battery_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    // The type adds nothing but its tag, so being this type is what sets it apart from the other
    // genre buffs.
    QorString tag;
};
struct Sniper_Primary_ChargeAmplifier_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix amplifyFactor;
};
struct Sniper_Primary_FastCharge_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix chargePercent;
};
struct Sniper_Advanced_Burn_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    // Like chargeBuff above, this accepts one exact buff type, which brings the count and level
    // factors with it.
    QorChunkRef<Sniper_Advanced_Vulnerability_RoguelikeBuff> vulnerabilityBuff;
};
struct Sniper_Advanced_Vulnerability_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix buffCountFactor;
    fix buffLevelFactor;
};
struct Sniper_Advanced_Duet_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix fireDelay;
    // A starting chance with a level factor beside it; the burst buff below repeats this pair, and
    // neither struct stores an upper limit for the result.
    fix initialChance;
    fix levelFactor;
};
struct Sniper_Advanced_BurstCharge_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix initialChance;
    fix levelFactor;
    // A whole number, unlike the two fields above, and 0 by default, so a fresh buff adds nothing.
    std::int32_t addCount = 0;
};
struct Sniper_Advanced_ElectricOverwhelm_RoguelikeBuff : RoguelikeBuffSkillGenreBaseChunk {
    QorString tag;
    fix factor;
    fix overwhelmDuration;
};

// Spirit-ability buffs, one per pilot's spirit skill. The weighted buff lists
// start null: the constructors do not create them.

struct AcharyaSpiritBuffChunk : BuffChunk {
    QorString tag;
    fix affectChance;
    fix cooldown;
    // No value until data supplies one, so test it before walking the list. An empty list is a
    // separate case that has a value but no entries.
    std::optional<std::vector<BuffChance>> buffList;
};
struct AndreaSpiritBuffChunk : BuffChunk {
    QorString tag;
    fix affectInterval;
    bool affectImmediately = false;
    // The recovery rate, conversion rate and duration go through Check(), where none of them may
    // be below zero.
    fix recoverRate;
    fix shieldConvertRate;
    fix shieldDuration;
    QorArchetypeRef<ZavuvShieldArchetype> shieldArchetype;
    void Check() override;
};
// Field for field the same as AcharyaSpiritBuffChunk, yet not related to it by inheritance: a
// field added to one does not appear in the other.
struct CaciliavonSteinerSpiritBuffChunk : BuffChunk {
    QorString tag;
    fix affectChance;
    fix cooldown;
    std::optional<std::vector<BuffChance>> buffList;
};
struct GreenSpiritBuffChunk : BuffChunk {
    QorString tag;
    fix affectInterval;
    bool affectImmediately = false;
    fix affectChance;
    // The count is separate from the tags: a fresh buff has 0 here, so setting dispelTags alone
    // leaves the count at 0.
    std::int32_t dispelCount = 0;
    BuffTag dispelTags;
};
struct LeThiNguyetLanSpiritBuffChunk : BuffChunk {
    QorString tag;
    FVector3 size;
    fix affectInterval;
    bool affectImmediately = false;
    std::int32_t buffCount = 0;
    std::optional<std::vector<BuffChance>> buffList;
    // Goes with attachCount. The number 0 cannot say by itself whether there is no limit or a
    // limit of none, so the flag tells whether a limit applies.
    bool limitAttachCount = false;
    std::int32_t attachCount = 0;
};
struct SafeGaurdBuffChunk : BuffChunk {
    QorString tag;
    fix triggerHealthPercent;
    fix healPercent;
    fix minimumPercent;
};
struct SeoEunJeongSpiritBuffChunk : BuffChunk {
    QorString tag;
    AoeDamageShape recoverArea;
    fix minimumPercent;
    fix recoverPercent;
    BuffTag dispelTags;
};
struct SoledadSpiritBuffChunk : BuffChunk {
    QorString tag;
    // Of type AbilityTag, while the roguelike rewards refer to an AbilityTagRecord; the two are
    // different types and need converting between them.
    AbilityTag abilityTagList;
    fix affectChance;
    DamageSettings damageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
};
struct TagwanibisanSpiritBuffChunk : BuffChunk {
    QorString tag;
    fix affectChance;
    std::optional<std::vector<BuffChance>> buffList;
};
// The one spirit buff here that derives from OverTimeBuffChunk, and its definition names that same
// base; the others derive from BuffChunk directly.
struct TarethurSpiritBuffChunk : OverTimeBuffChunk {
    QorString tag;
    std::optional<std::vector<BuffChance>> buffList;
};
struct VienoSpiritBuffChunk : BuffChunk {
    QorString tag;
    fix cooldown;
    // A list of buff references and not of BuffChance entries as in the other spirit buffs, but it
    // starts without a value in the same way.
    std::optional<std::vector<QorChunkRef<BuffChunk>>> buffList;
};
struct VincenzaEvangelistaSpiritBuffChunk : BuffChunk {
    QorString tag;
    // The formula is text, so the compiler cannot find a mistake in it; the same holds for the key
    // below.
    QorString formula = std::string();
    // Held by value and so present as an object in each buff, though the definition marks it
    // optional: an unfilled record has a default-built curve, not a missing one.
    engine::AnimationCurve curve;
    QorString curveReplaceKey = std::string();
};
struct VulphaesSpiritBuffChunk : BuffChunk {
    QorString tag;
    std::int32_t stunPoint = 0;
};
struct YakiraSpiritBuffChunk : BuffChunk {
    QorString tag;
    fix cooldown;
    fix convertRate;
};

// Pilot-trait buffs: the fury gained on one event each.

struct PilotTraitBeHitBuff : ModifierBuffChunk {
    QorString tag;
    // The six trait buffs have the same fields, a tag and a fury amount. Separate types tell the
    // events apart, since no field says which event is meant.
    fix furyValue;
};
struct PilotTraitCriticalHitBuff : ModifierBuffChunk {
    QorString tag;
    fix furyValue;
};
struct PilotTraitKillEnemyBuff : ModifierBuffChunk {
    QorString tag;
    fix furyValue;
};
struct PilotTraitNormalHitBuff : ModifierBuffChunk {
    QorString tag;
    fix furyValue;
};
struct PilotTraitPerfectDodgeBuff : ModifierBuffChunk {
    QorString tag;
    fix furyValue;
};
struct PilotTraitScrapeHitBuff : ModifierBuffChunk {
    QorString tag;
    fix furyValue;
};
// The critical-hit buff of the pilot Vulphaes.
struct VulphaesCriticalBuffChunk : ModifierBuffChunk {
    QorString tag;
    fix probability;
    // Starts as an empty list and not as an unset optional, so it can be walked without a test
    // first.
    std::vector<QorChunkRef<BuffChunk>> criticalBuffChunkList;
};

// The buff types of this catalogue that can be created, in catalogue order.
void QorRegisterRoguelikeBuffDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The game's buff menus (also those of the mecha buffs) and the tag of a level
// that declares one; the assault genre shows its tags to designers.
#define QOR_BUFF_MENU(category) qor::QorTypeMarks().Menu("Vexa", category)
// Lists the tag member of the type being defined, so use it only where the struct declares tag
// itself. These macros are not undone at the end of the header and ignore namespaces, which is why
// they spell out qor::.
#define QOR_BUFF_TAG QOR_FIELD(tag, qor::mark::tag)
// The same field with one more mark, used by the seven assault buffs.
#define QOR_SHOWN_BUFF_TAG QOR_FIELD(tag, qor::mark::tag, qor::mark::designer)
// Joins two string literals at compile time, so name must be a literal and not a variable.
// QOR_SPIRIT_MENU("AcharyaSpiritBuff") gives the category
// Buff/SpiritAbilityBuffs/AcharyaSpiritBuff.
#define QOR_SPIRIT_MENU(name) QOR_BUFF_MENU("Buff/SpiritAbilityBuffs/" name)

// Written after the namespace closes, so each entry names its types with qor::. The third argument
// repeats the base from the struct; change both together.
QOR_DEF_MARKED(qor::RoguelikeBuffBaseChunk, "RoguelikeBuffBaseChunk", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_FIELD(descriptionValueList));
QOR_DEF_MARKED(qor::RoguelikeBuffSkillGenreBaseChunk, "RoguelikeBuffSkillGenreBaseChunk", qor::RoguelikeBuffBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG);
// Plain QOR_DEF is given no marks, so this middle level names no menu, and it lists no tag field;
// Zavuv_Ability_RoguelikeBuffChunk below is treated the same way.
QOR_DEF(qor::AbilityTag_RoguelikeBuffChunk, "AbilityTag_RoguelikeBuffChunk", qor::RoguelikeBuffBaseChunk,
        QOR_FIELD(abilityTag), QOR_FIELD(probability));
QOR_DEF_MARKED(qor::Zavuv_RoguelikeBuffChunk, "Zavuv_RoguelikeBuffChunk", qor::RoguelikeBuffBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(zavuv));
QOR_DEF(qor::Zavuv_Ability_RoguelikeBuffChunk, "Zavuv_Ability_RoguelikeBuffChunk", qor::Zavuv_RoguelikeBuffChunk,
        QOR_FIELD(abilities));

QOR_DEF_MARKED(qor::AbilityTag_CreateBuff_RoguelikeBuffChunk, "AbilityTag_CreateBuff_RoguelikeBuffChunk",
               qor::AbilityTag_RoguelikeBuffChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(subBuff));
QOR_DEF_MARKED(qor::AbilityTag_CreateMissile_RoguelikeBuffChunk, "AbilityTag_CreateMissile_RoguelikeBuffChunk",
               qor::AbilityTag_RoguelikeBuffChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(offset),
               QOR_FIELD(size), QOR_FIELD(missileSettings), QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::AbilityTag_CreateDebuff_RoguelikeBuffChunk, "AbilityTag_CreateDebuff_RoguelikeBuffChunk",
               qor::AbilityTag_RoguelikeBuffChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(debuff));
QOR_DEF_MARKED(qor::ZavuvFaction_RoguelikeBuffChunk, "ZavuvFaction_RoguelikeBuffChunk", qor::RoguelikeBuffBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(faction));
QOR_DEF_MARKED(qor::Zavuv_Recovery_RoguelikeBuffChunk, "Zavuv_Recovery_RoguelikeBuffChunk",
               qor::Zavuv_RoguelikeBuffChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(recoverySettings));
// The innermost settings are described first, then the ally settings that hold them, then the buff
// that holds those. The void stands in the place of the base type, as these structs have none.
QOR_DEF_NESTED(qor::Zavuv_Damage_CreateAlly_RoguelikeBuffChunk, AttributeTransitFactorConfig, void,
               QOR_FIELD(healthPointFactor), QOR_FIELD(attackFactor), QOR_FIELD(defenceFactor), QOR_FIELD(hitFactor),
               QOR_FIELD(motorFactor), QOR_FIELD(criticalRateFactor), QOR_FIELD(criticalDamageRateFactor),
               QOR_FIELD(meleeSkillRateFactor), QOR_FIELD(shootingSkillRateFactor),
               QOR_FIELD(physicalDamageResistanceRateFactor), QOR_FIELD(energyDamageResistanceRateFactor),
               QOR_FIELD(beamDamageResistanceRateFactor), QOR_FIELD(blastDamageResistanceRateFactor),
               QOR_FIELD(damageRateFactor));
// The mark and the C++ type are separate matters: allyArchetype has the optional mark but is a
// plain reference, while initialBuffChunk is a std::optional without the mark.
QOR_DEF_NESTED(qor::Zavuv_Damage_CreateAlly_RoguelikeBuffChunk, AllySettings, void, QOR_FIELD(offset),
               QOR_FIELD(syncDirection), QOR_FIELD(allyArchetype, qor::mark::optional),
               QOR_FIELD(attributeTransitFactorConfig), QOR_FIELD(initialBuffChunk), QOR_FIELD(maximumDuration),
               QOR_FIELD(maximumUnitCount), QOR_FIELD(isRelative), QOR_FIELD(isAlly));
QOR_DEF_MARKED(qor::Zavuv_Damage_CreateAlly_RoguelikeBuffChunk, "Zavuv_Damage_CreateAlly_RoguelikeBuffChunk",
               qor::Zavuv_RoguelikeBuffChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(probability),
               QOR_FIELD(allySettings));
QOR_DEF_MARKED(qor::Zavuv_Ability_AttackIncrease_RoguelikeBuffChunk, "Zavuv_Ability_AttackIncrease_RoguelikeBuffChunk",
               qor::Zavuv_Ability_RoguelikeBuffChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(attackIncrease));
QOR_DEF_MARKED(qor::Zavuv_Ability_CreateDebuff_RoguelikeBuffChunk, "Zavuv_Ability_CreateDebuff_RoguelikeBuffChunk",
               qor::Zavuv_Ability_RoguelikeBuffChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(probability), QOR_FIELD(debuff));
QOR_DEF_MARKED(qor::Zavuv_Ability_EnemyDeath_Recovery_RoguelikeBuffChunk,
               "Zavuv_Ability_EnemyDeath_Recovery_RoguelikeBuffChunk", qor::Zavuv_Ability_RoguelikeBuffChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(recoverySettings));
QOR_DEF_MARKED(qor::Zavuv_Ability_Alpha_UltimateAbility_AddTime_RoguelikeBuffChunk,
               "Zavuv_Ability_Alpha_UltimateAbility_AddTime_RoguelikeBuffChunk", qor::Zavuv_RoguelikeBuffChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(addTime));
QOR_DEF_MARKED(qor::Other_EnemyDeath_Recovery_RoguelikeBuffChunk, "Other_EnemyDeath_Recovery_RoguelikeBuffChunk",
               qor::RoguelikeBuffBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(recoverySettings));
QOR_DEF_MARKED(qor::Other_GameWin_Recovery_RoguelikeBuffChunk, "Other_GameWin_Recovery_RoguelikeBuffChunk",
               qor::RoguelikeBuffBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(recoverySettings));
QOR_DEF_MARKED(qor::Other_Leader_Recovery_RoguelikeBuffChunk, "Other_Leader_Recovery_RoguelikeBuffChunk",
               qor::RoguelikeBuffBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(recoverySettings));
QOR_DEF_MARKED(qor::Other_LowerHealthPoint_Recovery_RoguelikeBuffChunk,
               "Other_LowerHealthPoint_Recovery_RoguelikeBuffChunk", qor::RoguelikeBuffBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(healthPointPercentage),
               QOR_FIELD(recoverySettings), QOR_FIELD(cooldownTime));
QOR_DEF_MARKED(qor::Other_Enemy_LowerHealthPoint_AttackIncrease_RoguelikeBuffChunk,
               "Other_Enemy_LowerHealthPoint_AttackIncrease_RoguelikeBuffChunk", qor::RoguelikeBuffBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(healthPointPercentage),
               QOR_FIELD(attackIncrease));
QOR_DEF_MARKED(qor::Other_Leader_Shield_RoguelikeBuffChunk, "Other_Leader_Shield_RoguelikeBuffChunk",
               qor::RoguelikeBuffBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG,
               QOR_FIELD(shieldArchetype, qor::mark::optional), QOR_FIELD(shieldHealthPointPercentage));
QOR_DEF_MARKED(qor::Other_OneZavuv_Buffs_RoguelikeBuffChunk, "Other_OneZavuv_Buffs_RoguelikeBuffChunk",
               qor::RoguelikeBuffBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::Other_PeriodicalDamage_RoguelikeBuffChunk, "Other_PeriodicalDamage_RoguelikeBuffChunk",
               qor::RoguelikeBuffBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff"), QOR_BUFF_TAG, QOR_FIELD(interval),
               QOR_FIELD(immediately), QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect),
               QOR_FIELD(hitAudioEvent, qor::mark::optional), QOR_FIELD(tickVisualEffect),
               QOR_FIELD(tickAudioEvent, qor::mark::optional), QOR_FIELD(damageAbilityType),
               QOR_FIELD(debuff, qor::mark::optional));

// hitAudio carries the designerAudio mark here, while the two sounds of the periodical damage
// reward above are marked optional instead.
QOR_DEF_MARKED(qor::Assault_Base_RoguelikeBuff, "Assault_Base_RoguelikeBuff", qor::RoguelikeBuffSkillGenreBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff/Assault"), QOR_SHOWN_BUFF_TAG, QOR_FIELD(baseDamage),
               QOR_FIELD(baseDamageKey), QOR_FIELD(attackAmplifierFactor), QOR_FIELD(attackAmplifierFactorKey),
               QOR_FIELD(visualEffect), QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::Assault_Advance_FallingGoose_RoguelikeBuff, "Assault_Advance_FallingGoose_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Assault_Advance_FallingGoose"),
               QOR_SHOWN_BUFF_TAG, QOR_FIELD(baseSecondaryExplodeOdds), QOR_FIELD(strengthFactor),
               QOR_FIELD(secondaryExplodeDuration));
QOR_DEF_MARKED(qor::Assault_Advance_GeneralAttack_RoguelikeBuff, "Assault_Advance_GeneralAttack_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Assault_Advance_GeneralAttack"),
               QOR_SHOWN_BUFF_TAG, QOR_FIELD(additiveBuff));
// Filed in the ghostly-shadows folder, not beside the general attack.
QOR_DEF_MARKED(qor::Assault_Advance_GeneralAttack_RoguelikeSubBuff, "Assault_Advance_GeneralAttack_RoguelikeSubBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff/Assault_Advance_GhostlyShadows"), QOR_SHOWN_BUFF_TAG,
               QOR_FIELD(increaseStrengthFactor), QOR_FIELD(increaseStrengthFactorKey));
QOR_DEF_MARKED(qor::Assault_Advance_GhostlyShadows_RoguelikeBuff, "Assault_Advance_GhostlyShadows_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff/Assault_Advance_GhostlyShadows"), QOR_SHOWN_BUFF_TAG,
               QOR_FIELD(buffDuration), QOR_FIELD(additiveBuff));
QOR_DEF_MARKED(qor::Assault_Advance_GhostlyShadows_RoguelikeSubBuff, "Assault_Advance_GhostlyShadows_RoguelikeSubBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk,
               QOR_BUFF_MENU("Buff/RoguelikeBuff/Assault_Advance_GhostlyShadows"), QOR_SHOWN_BUFF_TAG,
               QOR_FIELD(baseAttackIncreaseValue), QOR_FIELD(baseAttackIncreaseValueKey),
               QOR_FIELD(increaseStrengthFactor), QOR_FIELD(increaseStrengthFactorKey));
QOR_DEF_MARKED(qor::Assault_Advance_QuickSwitchIn_RoguelikeBuff, "Assault_Advance_QuickSwitchIn_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Assault_Advance_QuickSwitchIn"),
               QOR_SHOWN_BUFF_TAG, QOR_FIELD(baseReduceCooldownTime), QOR_FIELD(strengthFactor),
               QOR_FIELD(minCooldownTime));

// All ten sniper buffs share one menu folder, base, primary and advanced alike, while the assault
// buffs are split over several.
QOR_DEF_MARKED(qor::Sniper_Base_SummonDrone_RoguelikeBuff, "Sniper_Base_SummonDrone_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(droneArchetype), QOR_FIELD(spawnOffset), QOR_FIELD(followOffset), QOR_FIELD(attackFactor),
               QOR_FIELD(triggerEffectTime), QOR_FIELD(attackEffectTime), QOR_FIELD(triggerChargeAbilityTags),
               QOR_FIELD(chargeBuff), QOR_FIELD(shootingSettings, qor::mark::optional), QOR_FIELD(hitEffect),
               QOR_FIELD(droneChargeEffect), QOR_FIELD(droneTriggerEffect), QOR_FIELD(droneAttackEffect));
QOR_DEF_MARKED(qor::Sniper_Base_Charge_RoguelikeBuff, "Sniper_Base_Charge_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(chargeBulletSettings), QOR_FIELD(hitEffect, qor::mark::optional), QOR_FIELD(fixedDamage),
               QOR_FIELD(reduceFactor), QOR_FIELD(castTime), QOR_FIELD(fixedDamageKey), QOR_FIELD(chargeCountKey),
               QOR_FIELD(distanceKey), QOR_FIELD(distanceFactorKey), QOR_FIELD(amplifierBuffFactorKey),
               QOR_FIELD(amplifierBuffLevelKey), QOR_FIELD(cooldown));
QOR_DEF_MARKED(qor::Sniper_Primary_Battery_RoguelikeBuff, "Sniper_Primary_Battery_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG);
QOR_DEF_MARKED(qor::Sniper_Primary_ChargeAmplifier_RoguelikeBuff, "Sniper_Primary_ChargeAmplifier_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(amplifyFactor));
QOR_DEF_MARKED(qor::Sniper_Primary_FastCharge_RoguelikeBuff, "Sniper_Primary_FastCharge_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(chargePercent));
QOR_DEF_MARKED(qor::Sniper_Advanced_Burn_RoguelikeBuff, "Sniper_Advanced_Burn_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(vulnerabilityBuff));
QOR_DEF_MARKED(qor::Sniper_Advanced_Vulnerability_RoguelikeBuff, "Sniper_Advanced_Vulnerability_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(buffCountFactor), QOR_FIELD(buffLevelFactor));
QOR_DEF_MARKED(qor::Sniper_Advanced_Duet_RoguelikeBuff, "Sniper_Advanced_Duet_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(fireDelay), QOR_FIELD(initialChance), QOR_FIELD(levelFactor));
QOR_DEF_MARKED(qor::Sniper_Advanced_BurstCharge_RoguelikeBuff, "Sniper_Advanced_BurstCharge_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(initialChance), QOR_FIELD(levelFactor), QOR_FIELD(addCount));
QOR_DEF_MARKED(qor::Sniper_Advanced_ElectricOverwhelm_RoguelikeBuff, "Sniper_Advanced_ElectricOverwhelm_RoguelikeBuff",
               qor::RoguelikeBuffSkillGenreBaseChunk, QOR_BUFF_MENU("Buff/RoguelikeBuff/Sniper"), QOR_BUFF_TAG,
               QOR_FIELD(factor), QOR_FIELD(overwhelmDuration));

// The menu name is the type name without its Chunk ending, typed by hand, so a renamed struct
// needs it changed here as well.
QOR_DEF_MARKED(qor::AcharyaSpiritBuffChunk, "AcharyaSpiritBuffChunk", qor::BuffChunk,
               QOR_SPIRIT_MENU("AcharyaSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(affectChance), QOR_FIELD(cooldown),
               QOR_FIELD(buffList));
QOR_DEF_MARKED(qor::AndreaSpiritBuffChunk, "AndreaSpiritBuffChunk", qor::BuffChunk, QOR_SPIRIT_MENU("AndreaSpiritBuff"),
               QOR_BUFF_TAG, QOR_FIELD(affectInterval), QOR_FIELD(affectImmediately), QOR_FIELD(recoverRate),
               QOR_FIELD(shieldConvertRate), QOR_FIELD(shieldDuration), QOR_FIELD(shieldArchetype));
QOR_DEF_MARKED(qor::CaciliavonSteinerSpiritBuffChunk, "CaciliavonSteinerSpiritBuffChunk", qor::BuffChunk,
               QOR_SPIRIT_MENU("CaciliavonSteinerSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(affectChance),
               QOR_FIELD(cooldown), QOR_FIELD(buffList));
QOR_DEF_MARKED(qor::GreenSpiritBuffChunk, "GreenSpiritBuffChunk", qor::BuffChunk, QOR_SPIRIT_MENU("GreenSpiritBuff"),
               QOR_BUFF_TAG, QOR_FIELD(affectInterval), QOR_FIELD(affectImmediately), QOR_FIELD(affectChance),
               QOR_FIELD(dispelCount), QOR_FIELD(dispelTags));
QOR_DEF_MARKED(qor::LeThiNguyetLanSpiritBuffChunk, "LeThiNguyetLanSpiritBuffChunk", qor::BuffChunk,
               QOR_SPIRIT_MENU("LeThiNguyetLanSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(size), QOR_FIELD(affectInterval),
               QOR_FIELD(affectImmediately), QOR_FIELD(buffCount), QOR_FIELD(buffList), QOR_FIELD(limitAttachCount),
               QOR_FIELD(attachCount));
// The one spirit buff whose menu keeps its whole name.
QOR_DEF_MARKED(qor::SafeGaurdBuffChunk, "SafeGaurdBuffChunk", qor::BuffChunk, QOR_SPIRIT_MENU("SafeGaurdBuffChunk"),
               QOR_BUFF_TAG, QOR_FIELD(triggerHealthPercent), QOR_FIELD(healPercent), QOR_FIELD(minimumPercent));
QOR_DEF_MARKED(qor::SeoEunJeongSpiritBuffChunk, "SeoEunJeongSpiritBuffChunk", qor::BuffChunk,
               QOR_SPIRIT_MENU("SeoEunJeongSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(recoverArea),
               QOR_FIELD(minimumPercent), QOR_FIELD(recoverPercent), QOR_FIELD(dispelTags));
QOR_DEF_MARKED(qor::SoledadSpiritBuffChunk, "SoledadSpiritBuffChunk", qor::BuffChunk,
               QOR_SPIRIT_MENU("SoledadSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(abilityTagList), QOR_FIELD(affectChance),
               QOR_FIELD(damageSettings), QOR_FIELD(hitVisualEffectSettings),
               QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::TagwanibisanSpiritBuffChunk, "TagwanibisanSpiritBuffChunk", qor::BuffChunk,
               QOR_SPIRIT_MENU("TagwanibisanSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(affectChance), QOR_FIELD(buffList));
QOR_DEF_MARKED(qor::TarethurSpiritBuffChunk, "TarethurSpiritBuffChunk", qor::OverTimeBuffChunk,
               QOR_SPIRIT_MENU("TarethurSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(buffList));
QOR_DEF_MARKED(qor::VienoSpiritBuffChunk, "VienoSpiritBuffChunk", qor::BuffChunk, QOR_SPIRIT_MENU("VienoSpiritBuff"),
               QOR_BUFF_TAG, QOR_FIELD(cooldown), QOR_FIELD(buffList));
QOR_DEF_MARKED(qor::VincenzaEvangelistaSpiritBuffChunk, "VincenzaEvangelistaSpiritBuffChunk", qor::BuffChunk,
               QOR_SPIRIT_MENU("VincenzaEvangelistaSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(formula),
               QOR_FIELD(curve, qor::mark::optional), QOR_FIELD(curveReplaceKey));
QOR_DEF_MARKED(qor::VulphaesSpiritBuffChunk, "VulphaesSpiritBuffChunk", qor::BuffChunk,
               QOR_SPIRIT_MENU("VulphaesSpiritBuff"), QOR_BUFF_TAG, QOR_FIELD(stunPoint));
QOR_DEF_MARKED(qor::YakiraSpiritBuffChunk, "YakiraSpiritBuffChunk", qor::BuffChunk, QOR_SPIRIT_MENU("YakiraSpiritBuff"),
               QOR_BUFF_TAG, QOR_FIELD(cooldown), QOR_FIELD(convertRate));

// The six trait buffs share one menu folder; the type name in the first two arguments is what
// differs between the entries.
QOR_DEF_MARKED(qor::PilotTraitBeHitBuff, "PilotTraitBeHitBuff", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/PilotTraitBuff"), QOR_BUFF_TAG, QOR_FIELD(furyValue));
QOR_DEF_MARKED(qor::PilotTraitCriticalHitBuff, "PilotTraitCriticalHitBuff", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/PilotTraitBuff"), QOR_BUFF_TAG, QOR_FIELD(furyValue));
QOR_DEF_MARKED(qor::PilotTraitKillEnemyBuff, "PilotTraitKillEnemyBuff", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/PilotTraitBuff"), QOR_BUFF_TAG, QOR_FIELD(furyValue));
QOR_DEF_MARKED(qor::PilotTraitNormalHitBuff, "PilotTraitNormalHitBuff", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/PilotTraitBuff"), QOR_BUFF_TAG, QOR_FIELD(furyValue));
QOR_DEF_MARKED(qor::PilotTraitPerfectDodgeBuff, "PilotTraitPerfectDodgeBuff", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/PilotTraitBuff"), QOR_BUFF_TAG, QOR_FIELD(furyValue));
QOR_DEF_MARKED(qor::PilotTraitScrapeHitBuff, "PilotTraitScrapeHitBuff", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/PilotTraitBuff"), QOR_BUFF_TAG, QOR_FIELD(furyValue));
// Has a menu folder of its own, apart from both the spirit buffs and the trait buffs, though it
// derives from ModifierBuffChunk like the latter.
QOR_DEF_MARKED(qor::VulphaesCriticalBuffChunk, "VulphaesCriticalBuffChunk", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/Vulphaes"), QOR_BUFF_TAG, QOR_FIELD(probability), QOR_FIELD(criticalBuffChunkList));
