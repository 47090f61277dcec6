/*
 * Declares the data side of the fight buffs: plain structs whose fields are filled from authored
 * data, with defaults for what the data leaves alone. The first half holds the C++ types in
 * namespace qor; the second half, at global scope, describes them again through the QOR_DEF
 * macros, giving name, base, editor menu, fields and marks. Both halves must change together, and
 * a creatable buff also needs its Register line in the source file. Buffs reach other buffs
 * through chunk references, so one entry can hand out further ones. Logic here is limited to a
 * flag operator, a map-key ordering and one overridden check; running the buffs is left to the
 * code that reads these types.
 */
#pragma once
// The buffs that mechas, their abilities and battle features attach in a fight:
// the general battle buffs, then each mecha's (energy abilities, passives and
// summons). Every type sets its own defaults; a tag is written out only where it
// breaks the tag rule.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/ability_settings.h"
#include "game/abilities/data/buff_blocks.h"
#include "game/abilities/data/buff_chunks.h"
#include "game/abilities/data/catalogue/alpha/alpha.h"
#include "game/abilities/data/replaceable_value.h"
#include "game/abilities/data/zavuv_battle_types.h"
#include "game/content/data/content_types.h"
#include "game/content/data/roguelike_buffs.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// Reference targets, named only.
class BuffFlowGraphChunk;
class ZavuvShieldArchetype;

// General battle buffs.

enum class AoeDamageOverTimeBuffChunk_DamageAbilityType : std::int32_t { None = 0, Melee = 1, Shooting = 2 };
// Periodic area damage. Two sets of effect and sound are kept apart, one for hits and one for
// ticks, so a tick can be shown separately from the targets it strikes.
struct AoeDamageOverTimeBuffChunk : OverTimeBuffChunk {
    using DamageAbilityType = AoeDamageOverTimeBuffChunk_DamageAbilityType;
    // This literal has ZavuvBuff where the type name has BuffChunk, so the tag cannot be found by
    // searching for the type name. Code or data that matches on the tag must use exactly this
    // text.
    QorString tag = std::string("AoeDamageOverTimeZavuvBuff");
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudioEvent;
    QorArchetypeRef<QorVisualEffectArchetype> tickVisualEffect;
    QorAudioEvent tickAudioEvent;
    // Starts as Melee, not as the zero value None, so an entry that leaves the field out is
    // classed as melee.
    DamageAbilityType damageAbilityType = DamageAbilityType::Melee;
};

// Flags: the aura's targets combine.
enum class AttachBuffAuraBuffChunkType : std::int32_t {
    // Each named target is a single bit, so a further one would have to take 8. The value 3 would
    // be the same as ally and enemy together.
    None = 0,
    AttachBuffToAlly = 1,
    AttachBuffToEnemy = 2,
    AttachBuffToSelf = 4
};
// Scoped enums have no built-in |, so combining targets goes through the integer type.
// AttachBuffToAlly | AttachBuffToSelf gives 1 | 4 = 5, a value without an enumerator of its own
// but valid, because the underlying type is fixed. A switch over the named values alone would miss
// it; test single bits instead.
constexpr AttachBuffAuraBuffChunkType operator|(AttachBuffAuraBuffChunkType a, AttachBuffAuraBuffChunkType b) {
    return static_cast<AttachBuffAuraBuffChunkType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// An aura that carries a list of buffs and a set of target flags. One flag set applies to the
// whole list; giving allies and enemies different buffs takes two auras.
struct AttachBuffAuraBuffChunk : AuraBuffChunk {
    QorString tag;
    AttachBuffAuraBuffChunkType type = AttachBuffAuraBuffChunkType::AttachBuffToAlly;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
// Inherits the target flags and the buff list from the aura above and adds one switch. It also
// declares tag again, which hides the inherited member: an object holds both, and the static type
// of the expression decides which one is read.
struct AttachTurretBuffAuraBuff : AttachBuffAuraBuffChunk {
    QorString tag;
    // Off by default, so entries have to opt in.
    bool canBuffOther = false;
};

// The sector in which a self-firing carrier seeks its targets.
struct AutoShootingCircularSectorArea {
    FVector3 center;
    fix radius;
    // Both angles are given in degrees. Convert before passing them to trigonometric functions
    // that take radians: 90 degrees is about 1.5708.
    fix startDegree;
    fix rotateDegree;
};
// Groups what a self-firing buff needs to shoot: muzzle, timing, bullet and search sector. It is a
// block of its own with its own definition below, so the buff holds it as a single field.
struct AutoShootingSettings {
    FVector3 muzzlePosition;
    // Zero by default, so the number of groups has to come from the data.
    std::int32_t groupCount = 0;
    fix groupInterval;
    fix interval;
    // A SampleBulletSetting, not the BulletSettings that the Defender shock bullet extends. The
    // two are separate types, so fields added to one do not turn up in the other by way of this
    // header.
    SampleBulletSetting bulletSettings;
    AutoShootingCircularSectorArea area;
};
struct AutoShootingBuffChunk : BuffChunk {
    QorString tag = std::string("AutoShootingZavuvBuff");
    AutoShootingSettings shootingSettings;
};

// The one buff without the record-line rule.
struct BulletPenetrateBuffChunk : BuffChunk {
    QorString tag;
    QorArchetypeRef<QorVisualEffectArchetype> specialEffect;
    QorString socketName = std::string();
    // Virtual override with an empty body in the source file. A type derived from this one would
    // inherit the empty check as well, unless it overrides Check again.
    void Check() override;
};
// Has nothing to tune: the tag is its only field, so its effect cannot be adjusted per entry
// through this struct.
struct ChipGroupEffectBuffChunk : BuffChunk {
    QorString tag;
};
struct ConcussionDamageBuffChunk : BuffChunk {
    QorString tag;
    fix interval;
    DamageSettings damageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    FVector3 offset;
};
struct ConcussionDamageEnhanceBuffChunk : BuffChunk {
    QorString tag;
    FixReplaceableValue damageIncreaseRate;
    // Refers to a line of buff info data, not to the C++ type ConcussionDamageBuffChunk. The link
    // therefore follows the data: two entries built on the same chunk type remain different
    // targets.
    QorInstancedRecordLineRef<BuffInfoRecord> concussionBuffInfo;
};
struct DamageFeedbackBuffChunk : BuffChunk {
    QorString tag;
    // Held as text and marked as an expression in the definition below, so the default is the
    // string "0.2" and not the number. It has to be evaluated before it can be compared with a
    // roll.
    QorString probability = std::string("0.2");
    QorChunkRef<BuffChunk> buffChunk;
};
struct DamageOverTimeBuffChunk : OverTimeBuffChunk {
    // Written out in the same ZavuvBuff form as the area variant. The two tags differ only by the
    // leading Aoe, so a substring search for this one also finds the other.
    QorString tag = std::string("DamageOverTimeZavuvBuff");
    DamageSettings damageSettings;
};
struct DeathrattleBuffChunk : BuffChunk {
    QorString tag;
    FVector3 size;
    // Chooses the side that receives the buffs: allies unless the data clears it. There is one
    // switch for the whole list, so a single entry does not split its buffs between sides.
    bool toAllies = true;
    std::vector<QorChunkRef<BuffChunk>> buffs;
    QorArchetypeRef<QorVisualEffectArchetype> effect;
};
struct FlowBuffChunk : BuffChunk {
    QorString tag;
    // The graph type is only forward-declared in this header. That is enough to name it in a
    // reference; code that looks inside the graph must include its full definition.
    QorChunkRef<BuffFlowGraphChunk> graphChunk;
};
struct FuseDamageBuffChunk : BuffChunk {
    QorString tag;
    fix overlapDuration;
    AoeDamageSettings aoeDamageSettings;
    // No keys are given here, in contrast to the valueCurve of ModifyAttribByCurveBuffChunk, so
    // the shape of the damage has to come from the data.
    engine::AnimationCurve damageCurve;
};
// Built on the over-time base even though healOnce can ask for a single heal, so one type covers
// both uses and readers must look at the flag before assuming repeated ticks.
struct HealBuffChunk : OverTimeBuffChunk {
    QorString tag;
    QorString healRate = std::string();
    bool healOnce = false;
    bool healTeam = false;
};
struct HealRestrictBuffChunk : BuffChunk {
    QorString tag;
    fix restrictRate;
};
struct InvulnerableZavuvBuff : BuffChunk {
    QorString tag;
};
struct KeepAliveBuffChunk : BuffChunk {
    QorString tag;
    // Expression text, so a floor can be written as a formula. The default "0" is a string as
    // well; numeric code needs the evaluated result.
    QorString minimumHealth = std::string("0");
};
struct MilitaryTreeBuffChunk : ModifierBuffChunk {
    QorString tag;
    // Lists MobType values directly, whereas the overload damage groups further down use soft
    // references to mob type records. The two lists cannot be copied into each other without a
    // conversion.
    std::vector<MobType> mobTypes;
    fix damageRatio = fix(0);
};
struct MissleSupportBuffChunk : BuffChunk {
    QorString tag = std::string("MissleSupportZavuvBuff");
    QorString probability = std::string();
    // An AbilityTag value. Other buffs here, such as TagVulnerableBuffChunk, instead hold a
    // reference to an AbilityTagRecord, so the two forms are not interchangeable.
    AbilityTag supportAbilityTag;
    MissileSettings missileSettings;
    AoeDamageSettings aoeDamageSettings;
};
struct ModifyAttribByCurveBuffChunk : BuffChunk {
    // The tag spells Attribute in full while the type name has Attrib. Look for both spellings
    // when tracing this buff through code and data.
    QorString tag = std::string("ModifyAttributeByCurveBuff");
    QorString formula = std::string();
    // The two default keys, (0, 1) and (1, 1), have the same value, so the curve starts and ends
    // at 1.0 and shows no rise or fall until the data replaces it. Its horizontal input comes from
    // the separate axis formula below.
    engine::AnimationCurve valueCurve = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}});
    QorString curveHorizontalAxisFormula = std::string();
};
struct ModifyAttributeOnZavuvTypeBuffChunk : BuffChunk {
    // Matches the type name letter for letter, Chunk suffix included, unlike the other written-out
    // tags in this header.
    QorString tag = std::string("ModifyAttributeOnZavuvTypeBuffChunk");
    // Starts as All, the widest choice, so an entry narrows the buff by naming a type instead of
    // having to switch it on.
    ZavuvBattleType zavuvType = ZavuvBattleType::All;
    QorString formula = std::string();
};
struct ModifyAttributeOnShieldBuff : BuffChunk {
    QorString tag;
    QorString modifyFormula = std::string();
};
// The mob kinds one damage rate applies to; groups key a map, so they order.
struct OverloadDamageBuffChunk_MobTypeGroup {
    // The order of the list is part of the key: a group listing A then B and one listing B then A
    // are two different groups. Keep one fixed order when authoring, or the same set of mobs can
    // occur twice in the map.
    std::vector<QorSingletonRecordSoftRef<MobTypeRecord>> mobTypes;
    // Required by std::map, which has no other way to sort a user type under its default
    // comparison. Two groups count as the same key when neither is less than the other.
    friend bool operator<(const OverloadDamageBuffChunk_MobTypeGroup& a,
                          const OverloadDamageBuffChunk_MobTypeGroup& b) {
        // Compares element by element, and a list that is the beginning of a longer one sorts
        // first: {A} comes before {A, B}. An empty list sorts before all non-empty ones. The
        // result depends on the ordering of the soft references, so that ordering must stay
        // consistent while they sit in the map.
        return a.mobTypes < b.mobTypes;
    }
};
// Periodic damage whose rate depends on the kind of mob hit. The groups give the special rates and
// the default rate stands beside them for mobs that no group names.
struct OverloadDamageBuffChunk : OverTimeBuffChunk {
    using MobTypeGroup = OverloadDamageBuffChunk_MobTypeGroup;
    QorString tag;
    QorString damageFormula = std::string();
    QorString replaceKey = std::string();
    fix defaultDamageRate;
    // Keys are whole groups, not single mobs. Finding the rate for one mob means searching inside
    // the groups, since a map lookup needs the complete list. The map rejects a repeated group but
    // not overlap: with {A, B} at 1.5 and {A} at 2, mob A is listed twice. Keep groups disjoint so
    // that the result does not hang on search order.
    std::map<MobTypeGroup, fix> damageRateGroups;
    DamageSettings damageSettings;
};
struct OverloadDamageEnhanceBuffChunk : BuffChunk {
    QorString tag;
    FixReplaceableValue damageIncreaseRate;
    // Selects the overload buff through its info line. The interval enhancement below uses the
    // same kind of link, so one overload entry can be the target of both.
    QorInstancedRecordLineRef<BuffInfoRecord> overloadBuffInfo;
};
struct OverloadIntervalEnhanceBuffChunk : BuffChunk {
    QorString tag;
    // Named as a decrement: the amount describes a reduction, so a larger value means a shorter
    // interval. It is a replaceable value, not a plain fix.
    FixReplaceableValue intervalDecrement;
    QorInstancedRecordLineRef<BuffInfoRecord> overloadBuffInfo;
};
struct ParalyzeBuffChunk : BuffChunk {
    QorString tag;
    // Text holding an expression, like the duration in DefenderElectricShockBuffChunk. The default
    // "0" gives no paralysis time until an entry sets one.
    QorString paralyzeDuration = std::string("0");
};
struct ParalyzeMultAddBuffChunk : BuffChunk {
    QorString tag;
    fix add = fix(0.05);
    // With the defaults the limit equals five times add: 5 x 0.05 = 0.25. Changing either one
    // alone changes that ratio, so look at both when balancing.
    fix limit = fix(0.25);
};
struct RecoverOverTimeBuffChunk : OverTimeBuffChunk {
    // Follows the ZavuvBuff form of the damage-over-time tags. HealBuffChunk, also an over-time
    // buff, does not write its tag out.
    QorString tag = std::string("RecoverOverTimeZavuvBuff");
    QorString recoverRate = std::string();
};
struct TagVulnerableBuffChunk : BuffChunk {
    QorString tag;
    // Restricts the vulnerability to one ability tag, so covering several tags takes several
    // entries.
    QorSingletonRecordRef<AbilityTagRecord> abilityTag;
    fix vulnerable;
};
struct UltimateEfficiencyBuffChunk : BuffChunk {
    QorString tag;
    QorString ultimateIncreaseRate = std::string("0");
};

// Mecha buffs.

struct AlphaPassiveShieldBuffChunk : OverTimeBuffChunk {
    QorString tag;
    fix healthPointRate;
    // Two shields of the same block type sit side by side as named fields, not as a list. The pair
    // is fixed: a third shield would need a new field and a new line in the definition.
    AlphaMagneticScreenShield shieldA;
    AlphaMagneticScreenShield shieldB;
};
struct EnergyAbility_GatheringEnergy_AlphaBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
};
// Separate from the Alpha buff above, which grants another buff. This one carries recovery
// settings directly and holds no chunk reference.
struct EnergyAbility_GatheringEnergy_Alpha_FuryRecoveryBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    FuryRecoverySettings furyRecoverySettings;
};
struct ArashAdjustmentBuffChunk : BuffChunk {
    QorString tag;
    // A plain number, whereas DamageFeedbackBuffChunk keeps its probability as expression text. It
    // starts at zero, so an entry must raise it before a chance-based effect can be expected.
    fix probability = fix(0);
    QorChunkRef<BuffChunk> attackBuff;
    // Marked optional in the definition, unlike attackBuff. Code reading this buff has to cope
    // with an entry that has no critical buff.
    QorChunkRef<BuffChunk> criticalBuff;
};
// Has the same pair of buffs as the adjustment buff but no probability. Here criticalBuff is not
// marked optional, so the two types differ in what an entry must supply.
struct ArashFocusBuffChunk : BuffChunk {
    QorString tag;
    QorChunkRef<BuffChunk> attackBuff;
    QorChunkRef<BuffChunk> criticalBuff;
};
struct EnergyAbility_FlameBeam_ArashBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    fix probability;
    // Sits beside the probability as a second limit on how often the area hit can occur. Both are
    // plain numbers and are set per entry.
    fix cooldownTime;
    QorSingletonRecordRef<AbilityTagRecord> abilityTag;
    QorArchetypeRef<QorVisualEffectArchetype> aoeEffectArchetype;
    QorAudioEvent aoeAudio;
    AoeDamageSettings aoeDamageSettings;
};
struct CrimsonFlameEnergyAbilityEnemyDeathRecoveryBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    fix probability;
    RecoveryReadValueSettings recoverySettings;
};
// The numbers match those of the AoE damage-over-time enum, but the third name is Shoot and not
// Shooting. They are distinct types, so a value needs a cast to cross over, and text written for
// one does not name a value of the other.
enum class CrimsonFlameEnergyInjectionBuffChunk_DamageAbilityType : std::int32_t { None = 0, Melee = 1, Shoot = 2 };
// Extends the shared damage block with a curve and a switch. Since it is a DamageSettings, it can
// be passed by reference where one is expected; copying it into a plain DamageSettings drops the
// curve, its key and isActive.
struct CrimsonFlameEnergyInjectionBuffChunk_EnergyInjectionDamageSettings : DamageSettings {
    engine::AnimationCurve curve;
    QorString curveReplaceKey = std::string();
    // On by default, so the extra damage has to be switched off explicitly.
    bool isActive = true;
};
struct CrimsonFlameEnergyInjectionBuffChunk : OverTimeBuffChunk {
    using DamageAbilityType = CrimsonFlameEnergyInjectionBuffChunk_DamageAbilityType;
    using EnergyInjectionDamageSettings = CrimsonFlameEnergyInjectionBuffChunk_EnergyInjectionDamageSettings;
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
    DamageAbilityType aoeDamageAbilityType = DamageAbilityType::Melee;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveVisualEffect;
    QorAudioEvent explosiveAudio;
    // Second damage source beside aoeDamageSettings, with its own curve and switch. Turning
    // isActive off here leaves the area settings as they are.
    EnergyInjectionDamageSettings additiveDamageSettings;
    AbilityTag triggerTag;
    // Expression text, default "15", although it stands for a count.
    // OverlordSpruceOverlayBuffChunk has a field of the same name that is a plain integer, so the
    // two are not read the same way.
    QorString triggerCount = std::string("15");
};
struct SabreEnergyCycleBuff : BuffChunk {
    QorString tag;
    fix existTime;
    QorChunkRef<BuffChunk> additiveBuff;
};
struct SabreEnergyIntakeBuff : BuffChunk {
    QorString tag;
    // Written as a fraction: 0.7, not 70. The fury addition below uses the same scale, so 0.25 is
    // a quarter.
    fix healthLine = fix(0.7);
    fix furyRateAddition = fix(0.25);
    // Unlike its two neighbours, this has no value written here and starts as whatever fix makes
    // by default. Set it in the data if the ultimate rate is meant to change.
    fix ultimateRateAddition;
};
struct DefenderDefenseBuffChunk : BuffChunk {
    QorString tag;
    QorString rate = std::string();
};
// Adds a creation effect, sound and offset, and a damage block, to the shared bullet settings.
// Changes to BulletSettings therefore reach this bullet too.
struct DefenderElectricShockBulletSetting : BulletSettings {
    QorArchetypeRef<QorVisualEffectArchetype> createEffect;
    QorAudioEvent createAudio;
    FVector3 createOffset;
    DamageSettings damageSettings;
};
struct DefenderElectricShockBuffChunk : BuffChunk {
    QorString tag;
    DefenderElectricShockBulletSetting bulletSettings;
    QorString probability = std::string();
    fix cooldown;
    FVector3 affectRange;
    // The duration stands on its own and is not part of the buff referenced below, which is
    // optional. An entry can therefore give a duration without naming a paralyze buff.
    QorString paralyzeDuration = std::string();
    QorChunkRef<BuffChunk> paralyzeBuff;
};
struct BurningBuff_FenrirChunk : BuffChunk {
    QorString tag;
    DamageSettings damageSettings;
    // Starts false, while the knock-out buff of KnellTTA5 starts true. Do not carry the default of
    // one over to the other.
    bool immediately = false;
    fix interval;
    // Expression text that defaults to "0", so recovery is left undiminished until an entry writes
    // a rate.
    QorString recoveryDecreaseRate = std::string("0");
    QorArchetypeRef<QorVisualEffectArchetype> burningEffectArchetype;
    QorAudioEvent burningAudio;
};
struct EnergyAbility_CyclotronCut_FenrirBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
// Derives directly from BuffChunk, unlike the energy ability buffs around it, so code that looks
// for EnergyAbilityBuffChunk does not pick this one up.
struct UltimateAbility_Berserker_FenrirBuffChunk : BuffChunk {
    QorString tag;
    std::vector<QorString> formulas;
    QorArchetypeRef<QorVisualEffectArchetype> berserkerEffectArchetype;
    fix minimumHealthPoint;
    fix addTime;
    // A bound kept beside the single step addTime. Taking 2 for the step and 10 for the limit,
    // five steps reach it; a step larger than the limit would already exceed it at once.
    fix addTimeLimit;
};
struct EnergyAbility_DragonFly_ForestRangerBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    QorAudioEvent audioEvent;
    fix probability;
    fix cooldownTime;
    // Reuses the ally block of a roguelike buff, declared in the roguelike header. Editing that
    // block affects both users.
    Zavuv_Damage_CreateAlly_RoguelikeBuffChunk_AllySettings allySettings;
};
struct EnergyAbility_Faith_GalahadBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    QorString shieldRecoverFormula = std::string();
    fix cooldownTime;
    QorSingletonRecordRef<AbilityTagRecord> abilityTag;
};
struct GeierPrecisionBuffChunk : BuffChunk {
    QorString tag;
    QorChunkRef<BuffChunk> additiveBuff;
};
struct EnergyAbility_UAVMaster_GoliadBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    // The same shape as the CyclotronCut buff: a bare list. The separate type is what keeps the
    // two abilities apart, so merging them would lose that distinction.
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
// Carries no settings of its own; the type and its tag are all the information it gives.
struct VadiDroneBuff : BuffChunk {
    QorString tag;
};
struct VadiTrackBeamDamageIncreaseBuff : BuffChunk {
    QorString tag;
    fix increaseRate;
};
struct EnergyAbility_NinjaLord_JinrogaBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    fix probability;
    fix cooldownTime;
    ZavuvStageSettings stageSettings;
};
struct JinrogaMikiriBuffChunk : BuffChunk {
    QorString tag;
    // An integer count that starts at zero, so the number of hits has to be set by the entry. The
    // cooldown beside it is a separate limit.
    std::int32_t hitRequirement = 0;
    fix cooldown;
    FixReplaceableValue ultimateValue;
};
// How the carrier's health is compared with the trigger rate.
enum class EnergyAbility_Disassembly_KnellTTA5BuffChunk_Condition : std::int32_t { GreaterThan = 0, LessThan = 1 };
struct EnergyAbility_Disassembly_KnellTTA5BuffChunk : EnergyAbilityBuffChunk {
    using Condition = EnergyAbility_Disassembly_KnellTTA5BuffChunk_Condition;
    QorString tag;
    QorString triggerHealthRate = std::string();
    // GreaterThan is the zero value and the default. With a trigger rate of 0.5, it selects
    // carriers above half health and LessThan those below it. No enumerator stands for exactly
    // equal, so do not rely on the boundary when choosing a rate.
    Condition condition = Condition::GreaterThan;
    QorString attackIncreaseRate = std::string();
};
// Not the shared damage block: the knock-out's own, by area.
struct KnellTTA5BurstSteelSpearKnockOutBuffChunk_DamageSettings {
    // A block made of area damage plus hit effect and sound. It does not derive from the shared
    // DamageSettings, so it cannot be passed where that type is wanted.
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
};
struct KnellTTA5BurstSteelSpearKnockOutBuffChunk_FinalDamageSettings {
    // The final blow has the same hit fields as the knock block and adds an explosion effect and
    // sound. It is a separate struct and not a derived one, so a new hit field has to be added to
    // both.
    QorArchetypeRef<QorVisualEffectArchetype> explorsionVisualEffect;
    QorAudioEvent explorsionAudio;
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
};
struct KnellTTA5BurstSteelSpearKnockOutBuffChunk : BuffChunk {
    using DamageSettings = KnellTTA5BurstSteelSpearKnockOutBuffChunk_DamageSettings;
    using FinalDamageSettings = KnellTTA5BurstSteelSpearKnockOutBuffChunk_FinalDamageSettings;
    QorString tag;
    bool immediately = true;
    // The f suffix matters: 0.1f is about 0.1000000015, not the double 0.1. Dropping it may change
    // the value fix is built from, and with it the timing.
    fix interval = fix(0.1f);
    // Inside this struct DamageSettings means the knock-out block, because the alias above hides
    // the shared type of the same name. The alias must stay ahead of this field; to use the shared
    // block here, write qor::DamageSettings.
    DamageSettings knockDamageSettings;
    FinalDamageSettings finalDamageSettings;
};
struct KnellTTA5EnhanceBurstSteelSpearBuffChunk : BuffChunk {
    QorString tag;
    // Holds a key, not a rate: it names the value to look up. The field list below repeats this
    // spelling, so a rename has to be made in both places.
    QorString criticalRateIncreaceValueKey = std::string();
};
// Shares its single delay field with the counter-attack buff below, but the two are unrelated
// types and each keeps its own delay.
struct KnightBlockingStanceBuff : BuffChunk {
    QorString tag;
    fix delay;
};
struct KnightCounterAttackBuff : BuffChunk {
    QorString tag;
    fix delay;
};
// Has two effects, followEffect and visualEffect, and a single offset between them. The delay and
// the area damage are set separately from both.
struct KnightSelfExplodeBuff : BuffChunk {
    QorString tag;
    QorArchetypeRef<QorVisualEffectArchetype> followEffect;
    FVector3 offset;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    QorAudioEvent hitAudio;
    fix delay;
    AoeDamageSettings aoeDamageSettings;
};
// Fade-in and fade-out each have their own duration and curve, so the two directions need not
// mirror each other. Both share the one parameter name, which is text and has to match the
// parameter it drives.
struct RavezeFadeoutModeBuffChunk : ModifierBuffChunk {
    QorString tag;
    QorString fadeParameterName = std::string();
    fix fadeInDuration;
    engine::AnimationCurve fadeInCurve;
    fix fadeOutDuration;
    engine::AnimationCurve fadeOutCurve;
};
struct MatsumotoEmergencyRepairBuff : BuffChunk {
    QorString tag;
    QorChunkRef<BuffChunk> additiveBuff;
};
struct RepairRobotRepairBuff : BuffChunk {
    QorString tag;
    FVector3 offset;
    FVector3 size;
    // Marked required in the definition, the only field in this header with that mark. An entry
    // for the repair robot is not complete without it.
    QorChunkRef<BuffChunk> additiveBuff;
    BuffAudioSettings audioSettings;
    std::vector<QorArchetypeRef<QorVisualEffectArchetype>> effects;
};
struct OverlordSpruceOverlayBuffChunk : BuffChunk {
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveVisualEffect;
    QorAudioEvent explosiveAudio;
    // A plain integer with a default of 3, so it cannot hold a formula as the CrimsonFlame trigger
    // count can.
    std::int32_t triggerCount = 3;
};
struct RoundHammerOverHeatBuffChunk : BuffChunk {
    QorString tag;
    // Refers to a ModifierBuffChunk, a narrower type than the BuffChunk most references here use.
    // ThunderboltAttackBuffChunk fits; ParalyzeBuffChunk, which derives straight from BuffChunk,
    // does not.
    QorChunkRef<ModifierBuffChunk> overloadBuffChunk;
};
struct RoundHammerReduceDamageBuffChunk : BuffChunk {
    QorString tag;
    // A string, whereas the thorns buff below has a fix under the same name. Check the type before
    // sharing code between the RoundHammer buffs.
    QorString rate = std::string();
};
struct RoundHammerThornsBuffChunk : BuffChunk {
    QorString tag;
    fix rate;
    QorArchetypeRef<QorVisualEffectArchetype> triggeredEffectArchetype;
    AoeDamageSettings aoeDamageSettings;
};
struct RoundHammerIIChargeBuff : BuffChunk {
    QorString tag;
    QorString formula = std::string();
};
struct RoundHammerIIEnergyBuff : BuffChunk {
    QorString tag;
    // A list of formulas, where the charge buff above has room for one. An empty list is possible,
    // so loop over it and do not assume a first element.
    std::vector<QorString> formulas;
};
// A modifier buff, so it can also stand where a ModifierBuffChunk reference is asked for. The
// curve and the replace key are separate fields, and both belong in the entry.
struct ThunderboltAttackBuffChunk : ModifierBuffChunk {
    QorString tag;
    QorString replaceKey = std::string();
    engine::AnimationCurve animationCurve;
};
struct ThunderboltDodgeBuffChunk : BuffChunk {
    QorString tag;
    QorChunkRef<BuffChunk> buffChunk;
};
struct EnergyAbility_DrawEnergy_ThunderBoltExperimentBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    fix cooldownTime;
    RecoveryReadValueSettings recoverySettings;
    // Health-style and fury recovery use different settings types, so the two blocks cannot be
    // swapped although they sit together.
    FuryRecoveryReadValueSettings furyRecoverySettings;
};
// Derives from ModifierBuffChunk and not from EnergyAbilityBuffChunk like the buff just above. The
// tail of the name, with its extra underscore before BuffChunk, also differs from most types here.
struct Interference_ThunderBoltExperiment_BuffChunk : ModifierBuffChunk {
    QorString tag;
    fix furyDecreaseRate;
    QorString effectWindow = std::string();
};
struct ThunderBoltExperiment_PassiveAbility_BuffChunk : ModifierBuffChunk {
    QorString tag;
    QorArchetypeRef<QorVisualEffectArchetype> pulseArchetype;
    // Written as zero explicitly, so an entry without an offset puts the pulse at its reference
    // point.
    FVector3 pulseOffset = FVector3::zero;
    QorAudioEvent pulseAudio;
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
    fix delay = fix(0);
    QorString clearBuffProbability = std::string();
    // Zero by default, so probability alone is not enough: an entry must also say how many buffs
    // may be cleared.
    std::int32_t clearBuffNum = 0;
    // Names what clearing must spare. Buffs that have to survive the pulse need to be covered by
    // this tag.
    BuffTag canNotClearBuffTag;
    fix cooldown;
    std::vector<QorString> abilityKeys;
};
struct EnergyAbility_SpiritSowrd_ThunderboltSMBSBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    FuryRecoveryReadValueSettings furyRecoverySettings;
};
struct EnergyAbility_Hardened_TyphoonHTBuffChunk : EnergyAbilityBuffChunk {
    QorString tag;
    // False by default. The cooldown below is a separate field, so setting this flag does not
    // shorten it.
    bool immediately = false;
    fix cooldownTime;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
// Builds on the aura base directly and not on AttachBuffAuraBuffChunk, so it has the buff list but
// no ally, enemy or self flags.
struct TyphoonHTBreakoutAuraBuff : AuraBuffChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
struct TyphoonHTBullyBuff : BuffChunk {
    QorString tag;
    BuffTag overlapBuffTag;
    // One on each axis and not zero, so an entry that leaves the size out still has a box with
    // some extent.
    FVector3 overlapSize = FVector3::one;
    QorChunkRef<BuffChunk> decreaseDamageBuffChunk;
};

// The buff types of this catalogue that can be created, in catalogue order.
void QorRegisterZavuvBuffDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// Lists the enumerators for the definition system. An enumerator added to the enum is not picked
// up by itself; it needs a value line here too. The flat type name is used, although the buff also
// offers it under the shorter alias.
QOR_DEF_ENUM(qor::AoeDamageOverTimeBuffChunk_DamageAbilityType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Melee),
             QOR_ENUM_VALUE(Shooting));
// Only the single flags and None have names. A combination such as 5, ally plus self, is made from
// two of them and has no entry of its own.
QOR_DEF_ENUM(qor::AttachBuffAuraBuffChunkType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(AttachBuffToAlly),
             QOR_ENUM_VALUE(AttachBuffToEnemy), QOR_ENUM_VALUE(AttachBuffToSelf));
QOR_DEF_ENUM(qor::CrimsonFlameEnergyInjectionBuffChunk_DamageAbilityType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Melee),
             QOR_ENUM_VALUE(Shoot));
QOR_DEF_ENUM(qor::EnergyAbility_Disassembly_KnellTTA5BuffChunk_Condition, QOR_ENUM_VALUE(GreaterThan),
             QOR_ENUM_VALUE(LessThan));

// Pattern for the buff blocks below: C++ type, quoted name, base type, menu path, tag, then the
// fields this type adds. The quoted name is a separate literal, so renaming the struct does not
// change it. The base must match the C++ base, and inherited fields are left to the base's own
// block. Here only the tick sound is marked optional; the hit sound is not.
QOR_DEF_MARKED(qor::AoeDamageOverTimeBuffChunk, "AoeDamageOverTimeBuffChunk", qor::OverTimeBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect),
               QOR_FIELD(hitAudioEvent), QOR_FIELD(tickVisualEffect), QOR_FIELD(tickAudioEvent, qor::mark::optional),
               QOR_FIELD(damageAbilityType));
QOR_DEF_MARKED(qor::AttachBuffAuraBuffChunk, "AttachBuffAuraBuffChunk", qor::AuraBuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(type), QOR_FIELD(buffs));
// Names the aura buff as its base and lists just the one field it adds. Its type and buffs fields
// are described in the block above and are not repeated.
QOR_DEF_MARKED(qor::AttachTurretBuffAuraBuff, "AttachTurretBuffAuraBuff", qor::AttachBuffAuraBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(canBuffOther));
// Settings blocks use the plain form: they have no menu path or tag, since they are held as fields
// and not created on their own. The void argument says that there is no base.
QOR_DEF(qor::AutoShootingCircularSectorArea, "AutoShootingCircularSectorArea", void, QOR_FIELD(center),
        QOR_FIELD(radius), QOR_FIELD(startDegree), QOR_FIELD(rotateDegree));
QOR_DEF(qor::AutoShootingSettings, "AutoShootingSettings", void, QOR_FIELD(muzzlePosition), QOR_FIELD(groupCount),
        QOR_FIELD(groupInterval), QOR_FIELD(interval), QOR_FIELD(bulletSettings), QOR_FIELD(area));
QOR_DEF_MARKED(qor::AutoShootingBuffChunk, "AutoShootingBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(shootingSettings));
// The socket name is marked optional while the effect is not, so an effect may be given without a
// socket.
QOR_DEF_MARKED(qor::BulletPenetrateBuffChunk, "BulletPenetrateBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(specialEffect), QOR_FIELD(socketName, qor::mark::optional));
// The menu path ends in a name of its own, whereas the Vexa/Buff and Buffs paths are shared by
// many types.
QOR_DEF_MARKED(qor::ChipGroupEffectBuffChunk, "ChipGroupEffectBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/ScienceTree/ChipGroupEffectBuff"), QOR_BUFF_TAG);
QOR_DEF_MARKED(qor::ConcussionDamageBuffChunk, "ConcussionDamageBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Buffs"),
               QOR_BUFF_TAG, QOR_FIELD(interval), QOR_FIELD(damageSettings), QOR_FIELD(visualEffect),
               QOR_FIELD(offset));
QOR_DEF_MARKED(qor::ConcussionDamageEnhanceBuffChunk, "ConcussionDamageEnhanceBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Buffs"), QOR_BUFF_TAG, QOR_FIELD(damageIncreaseRate), QOR_FIELD(concussionBuffInfo));
// The expression mark is what sets this string apart from ordinary text such as a socket name. A
// field that holds a formula as a string does not get the mark by itself.
QOR_DEF_MARKED(qor::DamageFeedbackBuffChunk, "DamageFeedbackBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(probability, qor::mark::expression), QOR_FIELD(buffChunk));
QOR_DEF_MARKED(qor::DamageOverTimeBuffChunk, "DamageOverTimeBuffChunk", qor::OverTimeBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(damageSettings));
QOR_DEF_MARKED(qor::DeathrattleBuffChunk, "DeathrattleBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(size), QOR_FIELD(toAllies), QOR_FIELD(buffs), QOR_FIELD(effect));
QOR_DEF_MARKED(qor::FlowBuffChunk, "FlowBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG,
               QOR_FIELD(graphChunk));
QOR_DEF_MARKED(qor::FuseDamageBuffChunk, "FuseDamageBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Buffs"), QOR_BUFF_TAG,
               QOR_FIELD(overlapDuration), QOR_FIELD(aoeDamageSettings), QOR_FIELD(damageCurve));
QOR_DEF_MARKED(qor::HealBuffChunk, "HealBuffChunk", qor::OverTimeBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG,
               QOR_FIELD(healRate, qor::mark::expression), QOR_FIELD(healOnce), QOR_FIELD(healTeam));
QOR_DEF_MARKED(qor::HealRestrictBuffChunk, "HealRestrictBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(restrictRate));
QOR_DEF_MARKED(qor::InvulnerableZavuvBuff, "InvulnerableZavuvBuff", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG);
QOR_DEF_MARKED(qor::KeepAliveBuffChunk, "KeepAliveBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG,
               QOR_FIELD(minimumHealth, qor::mark::expression));
QOR_DEF_MARKED(qor::MilitaryTreeBuffChunk, "MilitaryTreeBuffChunk", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Buff/ScienceTree/MilitaryTreeBuff"), QOR_BUFF_TAG, QOR_FIELD(mobTypes),
               QOR_FIELD(damageRatio));
QOR_DEF_MARKED(qor::MissleSupportBuffChunk, "MissleSupportBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(probability, qor::mark::expression), QOR_FIELD(supportAbilityTag),
               QOR_FIELD(missileSettings), QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::ModifyAttribByCurveBuffChunk, "ModifyAttribByCurveBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(formula), QOR_FIELD(valueCurve),
               QOR_FIELD(curveHorizontalAxisFormula));
QOR_DEF_MARKED(qor::ModifyAttributeOnZavuvTypeBuffChunk, "ModifyAttributeOnZavuvTypeBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(zavuvType), QOR_FIELD(formula));
QOR_DEF_MARKED(qor::ModifyAttributeOnShieldBuff, "ModifyAttributeOnShieldBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/ModifyAttributeOnShieldBuff"), QOR_BUFF_TAG, QOR_FIELD(modifyFormula));
// The nested form takes the outer type and the inner name as separate arguments. This block
// describes the map key, ahead of the buff whose damageRateGroups field uses it.
QOR_DEF_NESTED(qor::OverloadDamageBuffChunk, MobTypeGroup, void, QOR_FIELD(mobTypes));
QOR_DEF_MARKED(qor::OverloadDamageBuffChunk, "OverloadDamageBuffChunk", qor::OverTimeBuffChunk, QOR_BUFF_MENU("Buffs"),
               QOR_BUFF_TAG, QOR_FIELD(damageFormula), QOR_FIELD(replaceKey), QOR_FIELD(defaultDamageRate),
               QOR_FIELD(damageRateGroups), QOR_FIELD(damageSettings));
QOR_DEF_MARKED(qor::OverloadDamageEnhanceBuffChunk, "OverloadDamageEnhanceBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Buffs"), QOR_BUFF_TAG, QOR_FIELD(damageIncreaseRate), QOR_FIELD(overloadBuffInfo));
QOR_DEF_MARKED(qor::OverloadIntervalEnhanceBuffChunk, "OverloadIntervalEnhanceBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Buffs"), QOR_BUFF_TAG, QOR_FIELD(intervalDecrement), QOR_FIELD(overloadBuffInfo));
QOR_DEF_MARKED(qor::ParalyzeBuffChunk, "ParalyzeBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG,
               QOR_FIELD(paralyzeDuration, qor::mark::expression));
QOR_DEF_MARKED(qor::ParalyzeMultAddBuffChunk, "ParalyzeMultAddBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(add), QOR_FIELD(limit));
QOR_DEF_MARKED(qor::RecoverOverTimeBuffChunk, "RecoverOverTimeBuffChunk", qor::OverTimeBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(recoverRate, qor::mark::expression));
QOR_DEF_MARKED(qor::TagVulnerableBuffChunk, "TagVulnerableBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(abilityTag), QOR_FIELD(vulnerable));
QOR_DEF_MARKED(qor::UltimateEfficiencyBuffChunk, "UltimateEfficiencyBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(ultimateIncreaseRate, qor::mark::expression));

QOR_DEF_MARKED(qor::AlphaPassiveShieldBuffChunk, "AlphaPassiveShieldBuffChunk", qor::OverTimeBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(healthPointRate), QOR_FIELD(shieldA),
               QOR_FIELD(shieldB));
QOR_DEF_MARKED(qor::EnergyAbility_GatheringEnergy_AlphaBuffChunk, "EnergyAbility_GatheringEnergy_AlphaBuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(buff));
QOR_DEF_MARKED(qor::EnergyAbility_GatheringEnergy_Alpha_FuryRecoveryBuffChunk,
               "EnergyAbility_GatheringEnergy_Alpha_FuryRecoveryBuffChunk", qor::EnergyAbilityBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(furyRecoverySettings));
QOR_DEF_MARKED(qor::ArashAdjustmentBuffChunk, "ArashAdjustmentBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Buff/Arash"),
               QOR_BUFF_TAG, QOR_FIELD(probability), QOR_FIELD(attackBuff),
               QOR_FIELD(criticalBuff, qor::mark::optional));
QOR_DEF_MARKED(qor::ArashFocusBuffChunk, "ArashFocusBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Buff/Arash"),
               QOR_BUFF_TAG, QOR_FIELD(attackBuff), QOR_FIELD(criticalBuff));
// Marks can be combined on one field: this sound is both designer audio and optional. Other fields
// carry just one of the two, so do not assume that they go together.
QOR_DEF_MARKED(qor::EnergyAbility_FlameBeam_ArashBuffChunk, "EnergyAbility_FlameBeam_ArashBuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(probability),
               QOR_FIELD(cooldownTime), QOR_FIELD(abilityTag), QOR_FIELD(aoeEffectArchetype),
               QOR_FIELD(aoeAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::CrimsonFlameEnergyAbilityEnemyDeathRecoveryBuffChunk,
               "CrimsonFlameEnergyAbilityEnemyDeathRecoveryBuffChunk", qor::EnergyAbilityBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(probability), QOR_FIELD(recoverySettings));
// Gives qor::DamageSettings as the base, unlike the other nested blocks, which pass void. Without
// it the description would lose its link to the shared damage fields.
QOR_DEF_NESTED(qor::CrimsonFlameEnergyInjectionBuffChunk, EnergyInjectionDamageSettings, qor::DamageSettings,
               QOR_FIELD(curve), QOR_FIELD(curveReplaceKey), QOR_FIELD(isActive));
QOR_DEF_MARKED(qor::CrimsonFlameEnergyInjectionBuffChunk, "CrimsonFlameEnergyInjectionBuffChunk",
               qor::OverTimeBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(aoeDamageAbilityType), QOR_FIELD(explosiveVisualEffect), QOR_FIELD(explosiveAudio),
               QOR_FIELD(additiveDamageSettings), QOR_FIELD(triggerTag),
               QOR_FIELD(triggerCount, qor::mark::expression));
QOR_DEF_MARKED(qor::SabreEnergyCycleBuff, "SabreEnergyCycleBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/Cuirassier/Sabre"), QOR_BUFF_TAG, QOR_FIELD(existTime), QOR_FIELD(additiveBuff));
QOR_DEF_MARKED(qor::SabreEnergyIntakeBuff, "SabreEnergyIntakeBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/Cuirassier/Sabre"), QOR_BUFF_TAG, QOR_FIELD(healthLine), QOR_FIELD(furyRateAddition),
               QOR_FIELD(ultimateRateAddition));
QOR_DEF_MARKED(qor::DefenderDefenseBuffChunk, "DefenderDefenseBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(rate, qor::mark::expression));
// A block with a real base: the bullet fields stay with qor::BulletSettings, and only the shock
// additions are listed here.
QOR_DEF(qor::DefenderElectricShockBulletSetting, "DefenderElectricShockBulletSetting", qor::BulletSettings,
        QOR_FIELD(createEffect), QOR_FIELD(createAudio), QOR_FIELD(createOffset), QOR_FIELD(damageSettings));
QOR_DEF_MARKED(qor::DefenderElectricShockBuffChunk, "DefenderElectricShockBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(bulletSettings),
               QOR_FIELD(probability, qor::mark::expression), QOR_FIELD(cooldown), QOR_FIELD(affectRange),
               QOR_FIELD(paralyzeDuration, qor::mark::expression), QOR_FIELD(paralyzeBuff, qor::mark::optional));
QOR_DEF_MARKED(qor::BurningBuff_FenrirChunk, "BurningBuff_FenrirChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(damageSettings), QOR_FIELD(immediately), QOR_FIELD(interval),
               QOR_FIELD(recoveryDecreaseRate, qor::mark::expression),
               QOR_FIELD(burningEffectArchetype, qor::mark::optional),
               QOR_FIELD(burningAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_MARKED(qor::EnergyAbility_CyclotronCut_FenrirBuffChunk, "EnergyAbility_CyclotronCut_FenrirBuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::UltimateAbility_Berserker_FenrirBuffChunk, "UltimateAbility_Berserker_FenrirBuffChunk",
               qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(formulas),
               QOR_FIELD(berserkerEffectArchetype, qor::mark::optional), QOR_FIELD(minimumHealthPoint),
               QOR_FIELD(addTime), QOR_FIELD(addTimeLimit));
QOR_DEF_MARKED(qor::EnergyAbility_DragonFly_ForestRangerBuffChunk, "EnergyAbility_DragonFly_ForestRangerBuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG,
               QOR_FIELD(audioEvent, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(probability),
               QOR_FIELD(cooldownTime), QOR_FIELD(allySettings));
QOR_DEF_MARKED(qor::EnergyAbility_Faith_GalahadBuffChunk, "EnergyAbility_Faith_GalahadBuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(shieldRecoverFormula),
               QOR_FIELD(cooldownTime), QOR_FIELD(abilityTag));
QOR_DEF_MARKED(qor::GeierPrecisionBuffChunk, "GeierPrecisionBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Buff/Geier"),
               QOR_BUFF_TAG, QOR_FIELD(additiveBuff));
QOR_DEF_MARKED(qor::EnergyAbility_UAVMaster_GoliadBuffChunk, "EnergyAbility_UAVMaster_GoliadBuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::VadiDroneBuff, "VadiDroneBuff", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG);
QOR_DEF_MARKED(qor::VadiTrackBeamDamageIncreaseBuff, "VadiTrackBeamDamageIncreaseBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(increaseRate));
QOR_DEF_MARKED(qor::EnergyAbility_NinjaLord_JinrogaBuffChunk, "EnergyAbility_NinjaLord_JinrogaBuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(probability),
               QOR_FIELD(cooldownTime), QOR_FIELD(stageSettings));
QOR_DEF_MARKED(qor::JinrogaMikiriBuffChunk, "JinrogaMikiriBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(hitRequirement), QOR_FIELD(cooldown), QOR_FIELD(ultimateValue));
QOR_DEF_MARKED(qor::EnergyAbility_Disassembly_KnellTTA5BuffChunk, "EnergyAbility_Disassembly_KnellTTA5BuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Buff/KnellTTA5"), QOR_BUFF_TAG,
               QOR_FIELD(triggerHealthRate, qor::mark::expression), QOR_FIELD(condition),
               QOR_FIELD(attackIncreaseRate, qor::mark::expression));
// The inner name DamageSettings refers to the knock-out's own block, which is why it is given
// together with its outer type.
QOR_DEF_NESTED(qor::KnellTTA5BurstSteelSpearKnockOutBuffChunk, DamageSettings, void, QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(hitVisualEffectSettings), QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
// All sounds and the explosion effect are optional here, while the area damage is not. A final
// blow can thus be silent but still has damage settings.
QOR_DEF_NESTED(qor::KnellTTA5BurstSteelSpearKnockOutBuffChunk, FinalDamageSettings, void,
               QOR_FIELD(explorsionVisualEffect, qor::mark::optional), QOR_FIELD(explorsionAudio, qor::mark::optional),
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings),
               QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_MARKED(qor::KnellTTA5BurstSteelSpearKnockOutBuffChunk, "KnellTTA5BurstSteelSpearKnockOutBuffChunk",
               qor::BuffChunk, QOR_BUFF_MENU("Buff/KnellTTA5"), QOR_BUFF_TAG, QOR_FIELD(immediately),
               QOR_FIELD(interval), QOR_FIELD(knockDamageSettings), QOR_FIELD(finalDamageSettings));
QOR_DEF_MARKED(qor::KnellTTA5EnhanceBurstSteelSpearBuffChunk, "KnellTTA5EnhanceBurstSteelSpearBuffChunk",
               qor::BuffChunk, QOR_BUFF_MENU("Buff/KnellTTA5"), QOR_BUFF_TAG, QOR_FIELD(criticalRateIncreaceValueKey));
QOR_DEF_MARKED(qor::KnightBlockingStanceBuff, "KnightBlockingStanceBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/Knight/KnightBlockingStanceBuff"), QOR_BUFF_TAG, QOR_FIELD(delay));
QOR_DEF_MARKED(qor::KnightCounterAttackBuff, "KnightCounterAttackBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/Knight/KnightCounterAttackBuff"), QOR_BUFF_TAG, QOR_FIELD(delay));
// The hit sound is marked as designer audio but not as optional, unlike the hit sounds in the
// KnellTTA5 blocks.
QOR_DEF_MARKED(qor::KnightSelfExplodeBuff, "KnightSelfExplodeBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/Knight/KnightSelfExplodeBuff"), QOR_BUFF_TAG, QOR_FIELD(followEffect),
               QOR_FIELD(offset), QOR_FIELD(visualEffect), QOR_FIELD(hitAudio, qor::mark::designerAudio),
               QOR_FIELD(delay), QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::RavezeFadeoutModeBuffChunk, "RavezeFadeoutModeBuffChunk", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(fadeParameterName), QOR_FIELD(fadeInDuration),
               QOR_FIELD(fadeInCurve), QOR_FIELD(fadeOutDuration), QOR_FIELD(fadeOutCurve));
QOR_DEF_MARKED(qor::MatsumotoEmergencyRepairBuff, "MatsumotoEmergencyRepairBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/Matsumoto"), QOR_BUFF_TAG, QOR_FIELD(additiveBuff));
// The menu entry itself is made optional by the call on the macro's result, the one place in this
// header where that is done.
QOR_DEF_MARKED(qor::RepairRobotRepairBuff, "RepairRobotRepairBuff", qor::BuffChunk,
               QOR_BUFF_MENU("Buff/Matsumoto/RepairRobot").Optional(), QOR_BUFF_TAG, QOR_FIELD(offset), QOR_FIELD(size),
               QOR_FIELD(additiveBuff, qor::mark::required), QOR_FIELD(audioSettings), QOR_FIELD(effects));
QOR_DEF_MARKED(qor::OverlordSpruceOverlayBuffChunk, "OverlordSpruceOverlayBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(aoeDamageSettings), QOR_FIELD(explosiveVisualEffect),
               QOR_FIELD(explosiveAudio), QOR_FIELD(triggerCount));
QOR_DEF_MARKED(qor::RoundHammerOverHeatBuffChunk, "RoundHammerOverHeatBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(overloadBuffChunk));
QOR_DEF_MARKED(qor::RoundHammerReduceDamageBuffChunk, "RoundHammerReduceDamageBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(rate));
QOR_DEF_MARKED(qor::RoundHammerThornsBuffChunk, "RoundHammerThornsBuffChunk", qor::BuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(rate), QOR_FIELD(triggeredEffectArchetype),
               QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::RoundHammerIIChargeBuff, "RoundHammerIIChargeBuff", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(formula));
QOR_DEF_MARKED(qor::RoundHammerIIEnergyBuff, "RoundHammerIIEnergyBuff", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(formulas));
QOR_DEF_MARKED(qor::ThunderboltAttackBuffChunk, "ThunderboltAttackBuffChunk", qor::ModifierBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(replaceKey), QOR_FIELD(animationCurve));
QOR_DEF_MARKED(qor::ThunderboltDodgeBuffChunk, "ThunderboltDodgeBuffChunk", qor::BuffChunk, QOR_BUFF_MENU("Vexa/Buff"),
               QOR_BUFF_TAG, QOR_FIELD(buffChunk));
QOR_DEF_MARKED(qor::EnergyAbility_DrawEnergy_ThunderBoltExperimentBuffChunk,
               "EnergyAbility_DrawEnergy_ThunderBoltExperimentBuffChunk", qor::EnergyAbilityBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(cooldownTime), QOR_FIELD(recoverySettings),
               QOR_FIELD(furyRecoverySettings));
QOR_DEF_MARKED(qor::Interference_ThunderBoltExperiment_BuffChunk, "Interference_ThunderBoltExperiment_BuffChunk",
               qor::ModifierBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(furyDecreaseRate),
               QOR_FIELD(effectWindow));
// The pulse sound is optional but the hit sound is not. Of the strings here only the clear
// probability is marked as an expression; abilityKeys is a plain list of keys.
QOR_DEF_MARKED(qor::ThunderBoltExperiment_PassiveAbility_BuffChunk, "ThunderBoltExperiment_PassiveAbility_BuffChunk",
               qor::ModifierBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(pulseArchetype),
               QOR_FIELD(pulseOffset), QOR_FIELD(pulseAudio, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings),
               QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(delay),
               QOR_FIELD(clearBuffProbability, qor::mark::expression), QOR_FIELD(clearBuffNum),
               QOR_FIELD(canNotClearBuffTag), QOR_FIELD(cooldown), QOR_FIELD(abilityKeys));
// The quoted name and the C++ type use the same spelling. Keep them equal, as in the other blocks,
// when either is touched.
QOR_DEF_MARKED(qor::EnergyAbility_SpiritSowrd_ThunderboltSMBSBuffChunk,
               "EnergyAbility_SpiritSowrd_ThunderboltSMBSBuffChunk", qor::EnergyAbilityBuffChunk,
               QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(furyRecoverySettings));
QOR_DEF_MARKED(qor::EnergyAbility_Hardened_TyphoonHTBuffChunk, "EnergyAbility_Hardened_TyphoonHTBuffChunk",
               qor::EnergyAbilityBuffChunk, QOR_BUFF_MENU("Vexa/Buff"), QOR_BUFF_TAG, QOR_FIELD(immediately),
               QOR_FIELD(cooldownTime), QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::TyphoonHTBreakoutAuraBuff, "TyphoonHTBreakoutAuraBuff", qor::AuraBuffChunk,
               QOR_BUFF_MENU("Buff/TyphoonHT"), QOR_BUFF_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::TyphoonHTBullyBuff, "TyphoonHTBullyBuff", qor::BuffChunk, QOR_BUFF_MENU("Buff/TyphoonHT"),
               QOR_BUFF_TAG, QOR_FIELD(overlapBuffTag), QOR_FIELD(overlapSize), QOR_FIELD(decreaseDamageBuffChunk));
