/*
 * Describes the full ability set of one mecha as data and lists the fields of every struct for the
 * definition system. Melee, supporting and switch-in abilities go through sub-move settings, while
 * the homing, dodge, energy, passive and dark areas abilities keep their values directly on the
 * chunk. Repeated groups of members come from macros that exist in pairs, one for the declarations
 * and one for the field list, and both halves must stay in step. The recovery block comes from
 * matsumoto.h, which is why that header is included.
 */
#pragma once
// The abilities of NightBride: homing night slaves, the blood round dance, the
// midnight feasts, the dark areas and the rebirth of the undead curse.
#include <cstdint>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/matsumoto.h"

namespace qor {

// Reference targets, named only.
class CircleEarlyWarningArchetype;
// Names alone are enough for the archetype references below. A class may be declared this way many
// times, so the same declaration in another header does no harm.
class InfluentialFieldArchetype;
class LineWarningArchetype;
class NightSlaveBulletArchetype;
class OrbitalNightSlaveArchetype;
class TraceMissile;

struct AbilityChunk_Homing_NightSlaveL_NightBride : AbilityChunk {
    // This default lacks the AbilityChunk_ prefix of the registered name, so the tag text and the
    // registered name are not interchangeable.
    QorString tag = std::string("Homing_NightSlaveL_NightBride");
    ExplosiveBulletSettings bulletSettings;
    // Positions are held as strings, not as FVector3 values like the offsets elsewhere in this
    // header, so they cannot be used as coordinates directly.
    std::vector<QorString> positions;
    fix traceDelay;
    fix spawnDelay;
    fix spawnInterval;
    fix warningDelay;
    QorArchetypeRef<LineWarningArchetype> bulletPathWarning;
    QorArchetypeRef<CircleEarlyWarningArchetype> bulletWarning;
    QorArchetypeRef<QorVisualEffectArchetype> spawnEffect;
    QorAudioEvent bulletSpawnAudioEvent;
    QorString startCommand;
    QorString executeCommand;
    QorAudioEvent loopStartAudioEvent;
    QorAudioEvent loopStopAudioEvent;
    QorArchetypeRef<QorVisualEffectArchetype> loopEffect;
    fix loopEffectDestroyDelay;
};

// Inherits the complete homing setup and adds one time. A change to the base struct or to its
// defaults therefore changes the variant too.
struct AbilityChunk_Homing_NightSlaveL_Variant_NightBride : AbilityChunk_Homing_NightSlaveL_NightBride {
    // Hides the inherited tag instead of replacing it, so a variant object holds two. With the
    // defaults, reading tag through a base reference gives Homing_NightSlaveL_NightBride, and
    // through the variant type gives Homing_NightSlaveL_Variant_NightBride.
    QorString tag = std::string("Homing_NightSlaveL_Variant_NightBride");
    fix timeToStartSpawnBullet;
};

// Declared outside the dodge ability and brought in by its SpawnSettings alias, which is the name
// that QOR_DEF_NESTED is given.
struct DodgeAbilityChunk_NightBride_SpawnSettings {
    fix spawnDelay;
    FVector3 spawnOffset;
};

struct DodgeAbilityChunk_NightBride : DodgeAbilityChunk {
    using SpawnSettings = DodgeAbilityChunk_NightBride_SpawnSettings;
    QorString tag;
    // Each entry pairs a delay with an offset. The bullet settings below are held once, so the
    // entries do not carry bullets of their own.
    std::vector<DodgeAbilityChunk_NightBride_SpawnSettings> spawns;
    SampleBulletSetting bulletSettings;
    QorArchetypeRef<TraceMissile> healBullet;
    // The heal bullet, its chance and its rate appear again in NightSlaveBulletSettings. The two
    // sets are independent, and tuning one leaves the other unchanged.
    FixReplaceableValue spawnHealChance;
    FixReplaceableValue healRate;
};

struct EnergyAbilityChunk_MagicEye_NightBride : EnergyAbilityChunk {
    QorString tag;
    FixReplaceableValue healthPercentage;
    FixReplaceableValue damagePercentage;
    FixReplaceableValue ultimateValue;
    FixReplaceableValue ultimateValueCooldown;
};

struct NightBrideBloodRoundDancSubMove : MeleeAbilitySubMove {
    // Declares the hit and effect members and supplies its own semicolons.
    // QOR_HIT_EFFECT_SUB_MOVE_FIELDS must go with it in the field list of each struct that uses
    // it.
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// Repeats the hit members of the plain sub-move instead of deriving from it, so code that handles
// NightBrideBloodRoundDancSubMove does not accept this type.
struct NightBrideBloodRoundDanceProjectileSubMove : MeleeAbilitySubMove {
    QorArchetypeRef<QorVisualEffectArchetype> projectileArchetype;
    FVector3 offset;
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct NightBrideBloodRoundDanceMultisectionSubMove_DamageSection {
    QOR_TIMED_HIT_MEMBERS
    QorAudioEvent hitAudio;
};
struct NightBrideBloodRoundDanceMultisectionSubMove : MeleeAbilitySubMove {
    using DamageSection = NightBrideBloodRoundDanceMultisectionSubMove_DamageSection;
    // The macro takes the section type as its argument, so the section struct has to be declared
    // first. The matching field macro takes no argument.
    QOR_MULTISECTION_SUB_MOVE_MEMBERS(NightBrideBloodRoundDanceMultisectionSubMove_DamageSection)
};
// The four attacks are named members and not a vector, because they have three different types.
// The first two share a type but keep separate values; adding a fifth attack means a new member
// and a new field entry.
struct NightBrideBloodRoundDancMoveSettings : MeleeSubMoveSettings {
    NightBrideBloodRoundDancSubMove firstAttack;
    NightBrideBloodRoundDancSubMove secondAttack;
    NightBrideBloodRoundDanceProjectileSubMove thirdAttack;
    NightBrideBloodRoundDanceMultisectionSubMove fourthAttack;
};
struct MeleeAbilityChunk_BloodRoundDance_NightBride : MeleeAbilityChunk<NightBrideBloodRoundDancMoveSettings> {
    QorString tag;
};

struct NightSlaveBulletSettings {
    QorArchetypeRef<NightSlaveBulletArchetype> archetype;
    FVector3 spawnPosition;
    fix spawnAngle;
    // With the defaults a bullet affects enemies only: enemy is true, ally and self are false. The
    // three flags are independent, so any mix can be set.
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
    QorArchetypeRef<TraceMissile> healBullet;
    FixReplaceableValue spawnHealChance;
    FixReplaceableValue healRate;
};
struct NightSlaveBulletSpawnEvent {
    fix time;
    // Each event holds its own full set of bullet settings. Two events in one attack can therefore
    // differ in time, angle, targets and heal values, and common values have to be set in both.
    NightSlaveBulletSettings nightSlaveBulletSettings;
};
struct NightBrideMidnightFeastASubMove : MeleeAbilitySubMove {
    AoeDamageSettings aoeDamageSettings;
    // A second, separate damage block of the same type as the one above. The attack has only one
    // hit effect and one hit audio next to the two.
    AoeDamageSettings transformDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    std::vector<NightSlaveBulletSpawnEvent> nightSlaveBulletSpawnEvents;
};
// Both attacks use one sub-move type, so a field added to it appears in both, each with its own
// value and its own list of spawn events.
struct NightBrideMidnightFeastAMoveSettings : MeleeSubMoveSettings {
    NightBrideMidnightFeastASubMove firstAttack;
    NightBrideMidnightFeastASubMove secondAttack;
};
struct MeleeAbilityChunk_MidnightFeastA_NightBride : MeleeAbilityChunk<NightBrideMidnightFeastAMoveSettings> {
    QorString tag;
};

struct NightBrideMidnightFeastBSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    // The field list marks this buff as optional, so code that reads it should allow for a missing
    // one.
    QorChunkRef<BuffChunk> motorBuff;
};
struct NightBrideMidnightFeastBMoveSettings : MeleeSubMoveSettings {
    NightBrideMidnightFeastBSubMove firstAttack;
};
struct MeleeAbilityChunk_MidnightFeastB_NightBride : MeleeAbilityChunk<NightBrideMidnightFeastBMoveSettings> {
    QorString tag;
};

// Used by both the active ability and the ultimate through QOR_DARK_AREAS_MEMBERS. The layout is
// common to the two, the values are not.
struct TheDarkAreasAttackSettings {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    FixReplaceableValue increaseTeamZavuvFury;
    FixReplaceableValue recoverHealthRate;
};
struct TheDarkAreasSecondAttackSettings {
    QOR_TIMED_HIT_MEMBERS
    QorAudioEvent hitAudio;
};
// Two parallel groups, orbital and spread, each with its own damage, hit audio and hit effect. The
// start and end audio belong to the block as a whole.
struct TheDarkAreasOrbitalSettings {
    QorArchetypeRef<OrbitalNightSlaveArchetype> archetype;
    // A replaceable fixed-point value and not an integer, so a reader that needs a whole number
    // has to convert it.
    FixReplaceableValue count;
    AoeDamageSettings orbitalAoeDamageSettings;
    QorAudioEvent orbitalHitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> orbitalHitVisualEffect;
    AoeDamageSettings spreadAoeDamageSettings;
    QorAudioEvent spreadHitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> spreadHitVisualEffect;
    QorAudioEvent startAudio;
    QorAudioEvent endAudio;
};
// The active ability and the ultimate hold the same three blocks.
#define QOR_DARK_AREAS_MEMBERS                                    \
    ::qor::TheDarkAreasAttackSettings attackSettings;             \
    ::qor::TheDarkAreasSecondAttackSettings secondAttackSettings; \
    ::qor::TheDarkAreasOrbitalSettings orbitalSettings;
// Lists the same three names as the member macro above. There is no comma at the end, so it can
// close an argument list, and a field placed after it needs a comma first.
#define QOR_DARK_AREAS_FIELDS QOR_FIELD(attackSettings), QOR_FIELD(secondAttackSettings), QOR_FIELD(orbitalSettings)
// Derives from ActiveAbilityChunk and not from the melee template, despite the name, so it has no
// sub-move settings. The command is the one value it has beyond the ultimate's tag and three
// blocks.
struct MeleeAbilityChunk_TheDarkAreas_NightBride : ActiveAbilityChunk {
    QorString tag;
    QorString command = std::string();
    // No semicolon follows, since the macro body ends with one. The three block types must be
    // complete at this point because they are held by value.
    QOR_DARK_AREAS_MEMBERS
};

struct PassiveAbilityChunk_UndeadCurse_NightBride : PassiveAbilityChunk {
    QorString tag;
    QorArchetypeRef<InfluentialFieldArchetype> nightCradle;
    QorChunkRef<BuffChunk> recoverBuff;
    AoeDamageSettings explosiveAoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveVisualEffect;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    fix createDelay;
    // A single replaceable maximum, next to a list of plain durations. Nothing in the struct keeps
    // the list within the maximum.
    FixReplaceableValue maxDuration;
    // May be empty, so check its size before indexing.
    std::vector<fix> durations;
    QorString rebornBeginCommand = std::string();
    QorString rebornEndCommand = std::string();
    fix rebornEndTime;
    fix recoverInterval;
    FixReplaceableValue recoverPercentage;
    QorArchetypeRef<QorVisualEffectArchetype> ringVisualEffect;
    FVector3 ringEffectOffset;
    fix ultimateValue;
    fix cooldown;
    fix rebornSwitchTime;
    // Starts at 0, the one number in this struct with an explicit default. The other counts and
    // times are fixed-point or replaceable values.
    std::int32_t buffAttachRequirement = 0;
    // Separate from recoverBuff above. Both are references to buff chunks, so the compiler will
    // not notice if they are swapped.
    QorChunkRef<BuffChunk> buff;
};

struct SupportingAbilityChunk_BloodFlow_NightBride_SubMove : MeleeAbilitySubMove {
    // The type comes from matsumoto.h. Its recoveryRate is expression text and its immediately
    // flag starts as false, and both hold here as well.
    ReadValueRecoverySettings recoverySettings;
    HitVisualEffectSettings visualEffectSettings;
    QorChunkRef<BuffChunk> attachBuff;
};
struct SupportingAbilityChunk_BloodFlow_NightBride_SubMoveSettings : MeleeSubMoveSettings {
    SupportingAbilityChunk_BloodFlow_NightBride_SubMove firstMove;
};
struct SupportingAbilityChunk_BloodFlow_NightBride
    : MeleeAbilityChunk<SupportingAbilityChunk_BloodFlow_NightBride_SubMoveSettings> {
    QorString tag = std::string("SupportingAbilityChunk_BloodFlow_NightBride");
};

// The time is declared apart from the hit macro, so the field list has to name it separately,
// ahead of the macro's fields.
struct NightBrideAbsorptionSection {
    fix sectionTime;
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct NightBrideAbsorptionBloodSubMove : MeleeAbilitySubMove {
    std::vector<NightBrideAbsorptionSection> moveSections;
    // The fury and recovery values sit beside the section list, so they exist once per sub-move
    // and not once per section. This one is a plain fixed-point value, while the two after it are
    // replaceable.
    fix decreaseZavuvFury;
    FixReplaceableValue increaseTeamZavuvFury;
    FixReplaceableValue recoverHealthRate;
};
struct NightBrideAbsorptionBloodSubMoveSetting : MeleeSubMoveSettings {
    NightBrideAbsorptionBloodSubMove subMove;
};
struct SwitchInAbilityChunk_AbsorptionBlood_NightBride : MeleeAbilityChunk<NightBrideAbsorptionBloodSubMoveSetting> {
    QorString tag;
};

// Shares its three blocks with the active ability but has a different base and no common parent
// for the blocks. Code meant for both has to take the blocks themselves.
struct UltimateAbilityChunk_TheDarkAreas_NightBride : UltimateAbilityChunk {
    QorString tag;
    QOR_DARK_AREAS_MEMBERS
};

}  // namespace qor

// Short forms for arguments repeated below. Macros ignore namespaces and stay defined in each file
// that includes this header, hence the long prefix.
#define QOR_NIGHT_BRIDE_MENU QOR_CATALOGUE_MENU("NightBride")
// Gives hitAudio the designer audio mark and no optional mark. A field that needs other marks has
// to be written out.
#define QOR_NIGHT_BRIDE_HIT_AUDIO QOR_FIELD(hitAudio, qor::mark::designerAudio)

// The homing and dodge abilities use the Vexa menu with an Abilities entry, while the other
// abilities of this header use the NightBride menu.
QOR_DEF_MARKED(qor::AbilityChunk_Homing_NightSlaveL_NightBride, "AbilityChunk_Homing_NightSlaveL_NightBride",
               qor::AbilityChunk, qor::QorTypeMarks().Menu("Vexa", "Abilities"), QOR_CATALOGUE_TAG,
               QOR_FIELD(bulletSettings), QOR_FIELD(positions), QOR_FIELD(traceDelay), QOR_FIELD(spawnDelay),
               QOR_FIELD(spawnInterval), QOR_FIELD(warningDelay), QOR_FIELD(bulletPathWarning),
               QOR_FIELD(bulletWarning), QOR_FIELD(spawnEffect), QOR_FIELD(bulletSpawnAudioEvent),
               QOR_FIELD(startCommand), QOR_FIELD(executeCommand), QOR_FIELD(loopStartAudioEvent),
               QOR_FIELD(loopStopAudioEvent), QOR_FIELD(loopEffect), QOR_FIELD(loopEffectDestroyDelay));
// Names the homing ability as its base and lists only the added time. The inherited fields are in
// the base's own list, so they are not repeated here.
QOR_DEF_MARKED(qor::AbilityChunk_Homing_NightSlaveL_Variant_NightBride,
               "AbilityChunk_Homing_NightSlaveL_Variant_NightBride", qor::AbilityChunk_Homing_NightSlaveL_NightBride,
               qor::QorTypeMarks().Menu("Vexa", "Abilities"), QOR_CATALOGUE_TAG, QOR_FIELD(timeToStartSpawnBullet));
QOR_DEF_NESTED(qor::DodgeAbilityChunk_NightBride, SpawnSettings, void, QOR_FIELD(spawnDelay), QOR_FIELD(spawnOffset));
QOR_DEF_MARKED(qor::DodgeAbilityChunk_NightBride, "DodgeAbilityChunk_NightBride", qor::DodgeAbilityChunk,
               qor::QorTypeMarks().Menu("Vexa", "Abilities"), QOR_CATALOGUE_TAG, QOR_FIELD(spawns),
               QOR_FIELD(bulletSettings), QOR_FIELD(healBullet), QOR_FIELD(spawnHealChance), QOR_FIELD(healRate));
QOR_DEF_MARKED(qor::EnergyAbilityChunk_MagicEye_NightBride, "EnergyAbilityChunk_MagicEye_NightBride",
               qor::EnergyAbilityChunk, QOR_NIGHT_BRIDE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(healthPercentage),
               QOR_FIELD(damagePercentage), QOR_FIELD(ultimateValue), QOR_FIELD(ultimateValueCooldown));
// The type name is spelled Danc, and the registered string has the same spelling. A rename in one
// place does not carry over to the other.
QOR_DEF(qor::NightBrideBloodRoundDancSubMove, "NightBrideBloodRoundDancSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_NIGHT_BRIDE_HIT_AUDIO);
QOR_DEF(qor::NightBrideBloodRoundDanceProjectileSubMove, "NightBrideBloodRoundDanceProjectileSubMove",
        qor::MeleeAbilitySubMove, QOR_FIELD(projectileArchetype), QOR_FIELD(offset), QOR_HIT_EFFECT_SUB_MOVE_FIELDS,
        QOR_NIGHT_BRIDE_HIT_AUDIO);
// The section's field list is written under its owner and its alias, so the alias in the owner has
// to keep this name.
QOR_DEF_NESTED(qor::NightBrideBloodRoundDanceMultisectionSubMove, DamageSection, void, QOR_TIMED_HIT_FIELDS,
               QOR_NIGHT_BRIDE_HIT_AUDIO);
QOR_DEF(qor::NightBrideBloodRoundDanceMultisectionSubMove, "NightBrideBloodRoundDanceMultisectionSubMove",
        qor::MeleeAbilitySubMove, QOR_MULTISECTION_SUB_MOVE_FIELDS);
QOR_DEF(qor::NightBrideBloodRoundDancMoveSettings, "NightBrideBloodRoundDancMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstAttack), QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack), QOR_FIELD(fourthAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BloodRoundDance_NightBride, "MeleeAbilityChunk_BloodRoundDance_NightBride",
               qor::MeleeAbilityChunk<qor::NightBrideBloodRoundDancMoveSettings>, QOR_NIGHT_BRIDE_MENU,
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::NightSlaveBulletSettings, "NightSlaveBulletSettings", void, QOR_FIELD(archetype), QOR_FIELD(spawnPosition),
        QOR_FIELD(spawnAngle), QOR_FIELD(affectEnemy), QOR_FIELD(affectAlly), QOR_FIELD(affectSelf),
        QOR_FIELD(healBullet), QOR_FIELD(spawnHealChance), QOR_FIELD(healRate));
QOR_DEF(qor::NightSlaveBulletSpawnEvent, "NightSlaveBulletSpawnEvent", void, QOR_FIELD(time),
        QOR_FIELD(nightSlaveBulletSettings));
// The shared audio macro stands in the middle of the list here. It expands to one complete field
// entry, so it can go wherever an entry can.
QOR_DEF(qor::NightBrideMidnightFeastASubMove, "NightBrideMidnightFeastASubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(transformDamageSettings), QOR_FIELD(hitVisualEffect),
        QOR_NIGHT_BRIDE_HIT_AUDIO, QOR_FIELD(nightSlaveBulletSpawnEvents));
QOR_DEF(qor::NightBrideMidnightFeastAMoveSettings, "NightBrideMidnightFeastAMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstAttack), QOR_FIELD(secondAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_MidnightFeastA_NightBride, "MeleeAbilityChunk_MidnightFeastA_NightBride",
               qor::MeleeAbilityChunk<qor::NightBrideMidnightFeastAMoveSettings>, QOR_NIGHT_BRIDE_MENU,
               QOR_CATALOGUE_TAG);
// motorBuff has the optional mark. The attachBuff of the supporting ability and both buffs of the
// undead curse are listed without it.
QOR_DEF(qor::NightBrideMidnightFeastBSubMove, "NightBrideMidnightFeastBSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_NIGHT_BRIDE_HIT_AUDIO, QOR_FIELD(motorBuff, qor::mark::optional));
QOR_DEF(qor::NightBrideMidnightFeastBMoveSettings, "NightBrideMidnightFeastBMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_MidnightFeastB_NightBride, "MeleeAbilityChunk_MidnightFeastB_NightBride",
               qor::MeleeAbilityChunk<qor::NightBrideMidnightFeastBMoveSettings>, QOR_NIGHT_BRIDE_MENU,
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::TheDarkAreasAttackSettings, "TheDarkAreasAttackSettings", void, QOR_HIT_EFFECT_SUB_MOVE_FIELDS,
        QOR_NIGHT_BRIDE_HIT_AUDIO, QOR_FIELD(increaseTeamZavuvFury), QOR_FIELD(recoverHealthRate));
QOR_DEF(qor::TheDarkAreasSecondAttackSettings, "TheDarkAreasSecondAttackSettings", void, QOR_TIMED_HIT_FIELDS,
        QOR_NIGHT_BRIDE_HIT_AUDIO);
// The audio fields here carry no designer audio mark, unlike the hitAudio fields that use the
// shared macro.
QOR_DEF(qor::TheDarkAreasOrbitalSettings, "TheDarkAreasOrbitalSettings", void, QOR_FIELD(archetype), QOR_FIELD(count),
        QOR_FIELD(orbitalAoeDamageSettings), QOR_FIELD(orbitalHitAudio), QOR_FIELD(orbitalHitVisualEffect),
        QOR_FIELD(spreadAoeDamageSettings), QOR_FIELD(spreadHitAudio), QOR_FIELD(spreadHitVisualEffect),
        QOR_FIELD(startAudio), QOR_FIELD(endAudio));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_TheDarkAreas_NightBride, "MeleeAbilityChunk_TheDarkAreas_NightBride",
               qor::ActiveAbilityChunk, QOR_NIGHT_BRIDE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(command),
               QOR_DARK_AREAS_FIELDS);
// hitAudio is written out as a plain field, so it does not get the mark that the shared macro
// would add.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_UndeadCurse_NightBride, "PassiveAbilityChunk_UndeadCurse_NightBride",
               qor::PassiveAbilityChunk, QOR_NIGHT_BRIDE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(nightCradle),
               QOR_FIELD(recoverBuff), QOR_FIELD(explosiveAoeDamageSettings), QOR_FIELD(explosiveVisualEffect),
               QOR_FIELD(hitVisualEffect), QOR_FIELD(hitAudio), QOR_FIELD(createDelay), QOR_FIELD(maxDuration),
               QOR_FIELD(durations), QOR_FIELD(rebornBeginCommand), QOR_FIELD(rebornEndCommand),
               QOR_FIELD(rebornEndTime), QOR_FIELD(recoverInterval), QOR_FIELD(recoverPercentage),
               QOR_FIELD(ringVisualEffect), QOR_FIELD(ringEffectOffset), QOR_FIELD(ultimateValue), QOR_FIELD(cooldown),
               QOR_FIELD(rebornSwitchTime), QOR_FIELD(buffAttachRequirement), QOR_FIELD(buff));
// The recovery settings appear as one field. Their inner fields and marks are listed in
// matsumoto.h, so a new recovery value needs no change here.
QOR_DEF(qor::SupportingAbilityChunk_BloodFlow_NightBride_SubMove, "SupportingAbilityChunk_BloodFlow_NightBride_SubMove",
        qor::MeleeAbilitySubMove, QOR_FIELD(recoverySettings), QOR_FIELD(visualEffectSettings), QOR_FIELD(attachBuff));
QOR_DEF(qor::SupportingAbilityChunk_BloodFlow_NightBride_SubMoveSettings,
        "SupportingAbilityChunk_BloodFlow_NightBride_SubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::SupportingAbilityChunk_BloodFlow_NightBride, "SupportingAbilityChunk_BloodFlow_NightBride",
               qor::MeleeAbilityChunk<qor::SupportingAbilityChunk_BloodFlow_NightBride_SubMoveSettings>,
               QOR_NIGHT_BRIDE_MENU, QOR_CATALOGUE_TAG);
QOR_DEF(qor::NightBrideAbsorptionSection, "NightBrideAbsorptionSection", void, QOR_FIELD(sectionTime),
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_NIGHT_BRIDE_HIT_AUDIO);
// Lists the sections as a single field. What a section contains is set by the
// NightBrideAbsorptionSection list above.
QOR_DEF(qor::NightBrideAbsorptionBloodSubMove, "NightBrideAbsorptionBloodSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(moveSections), QOR_FIELD(decreaseZavuvFury), QOR_FIELD(increaseTeamZavuvFury),
        QOR_FIELD(recoverHealthRate));
QOR_DEF(qor::NightBrideAbsorptionBloodSubMoveSetting, "NightBrideAbsorptionBloodSubMoveSetting",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_AbsorptionBlood_NightBride, "SwitchInAbilityChunk_AbsorptionBlood_NightBride",
               qor::MeleeAbilityChunk<qor::NightBrideAbsorptionBloodSubMoveSetting>, QOR_NIGHT_BRIDE_MENU,
               QOR_CATALOGUE_TAG);
// Takes its blocks from the same field macro as the active ability, so a block added to the macro
// pair reaches both lists at once.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_TheDarkAreas_NightBride, "UltimateAbilityChunk_TheDarkAreas_NightBride",
               qor::UltimateAbilityChunk, QOR_NIGHT_BRIDE_MENU, QOR_CATALOGUE_TAG, QOR_DARK_AREAS_FIELDS);
