/*
 * Holds the tuning data for the boss's attacks and its passive, then registers the structs and the
 * enum with the QOR_DEF macros. Melee attacks nest: the chunk is a MeleeAbilityChunk over a
 * settings type, which holds one sub-move, which holds the damage data, for crash door and walk as
 * a list of sections. The bomb and wingman abilities derive from ActiveAbilityChunk and keep their
 * data flat. Inner types precede outer ones, and a new member also needs a QOR_FIELD entry in its
 * struct's block.
 */
#pragma once
// The abilities of the third giant boss, with the wingman kinds that its
// summon and the wingman components name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class AimShotWingmanArchetype;
// QorArchetypeRef takes these as incomplete types, so the header needs no include for them.
// TimeBombArchetype, used further down, is not declared here and so comes in with
// catalogue_blocks.h.
class LazerFountainWingmanArchetype;
class ProLazerFountainWingmanArchetype;
class ScatterShotWingmanArchetype;
class SpinningLazerWingmanArchetype;

// Has the same make-up as GiantBoss3WalkSection, but the two share no base type, so a change to
// one does not reach the other unless it is made inside QOR_DAMAGE_SECTION_MEMBERS.
struct GiantBoss3CrashDoorSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct GiantBoss3CrashDoorSubMove : MeleeAbilitySubMove {
    std::vector<GiantBoss3CrashDoorSection> sections;
};

struct GiantBoss3CrashDoorSubMoveSetting : MeleeSubMoveSettings {
    GiantBoss3CrashDoorSubMove subMove;
};

struct MeleeAbility_CrashDoor_GiantBoss3_AnimationTrigger {
    fix time;
    QorString animationName;
};

struct MeleeAbility_CrashDoor_GiantBoss3 : MeleeAbilityChunk<GiantBoss3CrashDoorSubMoveSetting> {
    using AnimationTrigger = MeleeAbility_CrashDoor_GiantBoss3_AnimationTrigger;
    QorString tag;
    std::vector<MeleeAbility_CrashDoor_GiantBoss3_AnimationTrigger> animationTriggers;
    // The trigger has its own time, layer, offset and size, apart from the damage sections in the
    // sub-move, so moving one leaves the other where it was.
    fix crashDoorTriggerTime;
    QorPhysicsLayer triggerLayer;
    FVector3 triggerOffset;
    FVector3 triggerSize;
};

// Bundles two kinds of damage: a movable area with its own damage settings and buff, and a left
// and a right physical hit. The visual effect has a timetable of its own, so retiming the damage
// does not retime the effect.
struct GiantBoss3CyberDomainSubMove : MeleeAbilitySubMove {
    MovableAoeSettings movableAoeSettings;
    DamageSettings damageSettings;
    QorChunkRef<BuffChunk> aoeDotHitBuff;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
    // Left and right have separate times and area damage but share physicalHitVisualEffectSettings
    // and physicalHitAudio, so a new look or sound applies to both sides.
    fix leftPhysicalDamageTime;
    AoeDamageSettings leftPhysicalAoeDamageSettings;
    fix rightPhysicalDamageTime;
    AoeDamageSettings rightPhysicalAoeDamageSettings;
    HitVisualEffectSettings physicalHitVisualEffectSettings;
    QorAudioEvent physicalHitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    // Spawn, expand and stop pair a time with an animation name; destroy has a time alone. Nothing
    // here sorts the four times, so the data must keep them in sequence, for example spawn 1,
    // expand 2, stop 5, destroy 6.
    fix effectSpawnTime;
    QorString effectSpawnAnimation;
    fix effectExpandTime;
    QorString effectExpandAnimation;
    fix effectStopTime;
    QorString effectStopAnimation;
    fix effectDestroyTime;
    FVector3 effectOffset;
};

struct GiantBoss3CyberDomainSettings : MeleeSubMoveSettings {
    GiantBoss3CyberDomainSubMove subMove;
};

// Same layout as the crash door's AnimationTrigger, but the string is a command and not an
// animation name, so entries cannot be moved from one list to the other.
struct MeleeAbility_CyberDomain_GiantBoss3_TimePoint {
    fix time;
    QorString command;
};

struct MeleeAbility_CyberDomain_GiantBoss3 : MeleeAbilityChunk<GiantBoss3CyberDomainSettings> {
    using TimePoint = MeleeAbility_CyberDomain_GiantBoss3_TimePoint;
    QorString tag;
    fix weaponHealthPointRatio;
    // Names an ability by key and not by reference, so a change of that key has to be followed
    // here by hand.
    QorString interruptAbilityKey = std::string();
    std::vector<MeleeAbility_CyberDomain_GiantBoss3_TimePoint> animationCommands;
    QorAssetSoftRef<QorTextureAsset> normalMask;
    QorAssetSoftRef<QorTextureAsset> weaponMask;
    FixRange weaponDamageWindowTime;
};

struct EMPGiantBoss3SubMove : MeleeAbilitySubMove {
    fix startDelay;
    AoeDamageSettings aoeDamageSettings;
    fix modifiedDamageValue;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
};

struct EMPGiantBoss3SubMoveSettings : MeleeSubMoveSettings {
    // Called hitMove where the boss's other settings types say subMove; the definition below must
    // use the same word.
    EMPGiantBoss3SubMove hitMove;
};

struct MeleeAbility_EMP_GiantBoss3 : MeleeAbilityChunk<EMPGiantBoss3SubMoveSettings> {
    QorString tag;
};

// Despite the prefix it derives from ActiveAbilityChunk, so it has no sub-move settings and
// carries the bomb damage directly.
struct MeleeAbility_GenerateBomb_GiantBoss3 : ActiveAbilityChunk {
    QorString tag;
    QorString startCommand = std::string();
    QorArchetypeRef<TimeBombArchetype> bombArchetype;
    // Zero by default, so the number of bombs has to come from the data.
    std::int32_t count = 0;
    fix interval;
    fix scatterAngle;
    FixRange horizontalForceRange;
    fix verticalForce;
    FVector3 leftSummonOffset;
    FVector3 rightSummonOffset;
    AoeDamageSettings bombDamageSettings;
};

// A new kind takes several matching edits: an enumerator here, its QOR_ENUM_VALUE below, and a
// forward-declared class, a reference field and a QOR_FIELD for the summon ability. Giving it the
// next free value, 5, leaves the numbers of the existing kinds unchanged.
enum class GiantBoss3WingmanType : std::int32_t {
    LazerFountain = 0,
    SpinningLazer = 1,
    ScatterShot = 2,
    AimShot = 3,
    ProLazerFountain = 4
};

struct MeleeAbility_SummonWingman_GiantBoss3 : ActiveAbilityChunk {
    QorString tag;
    QorArchetypeRef<LazerFountainWingmanArchetype> lazerFountainWingman;
    QorArchetypeRef<SpinningLazerWingmanArchetype> spinningLazerWingman;
    QorArchetypeRef<ScatterShotWingmanArchetype> scatterShotWingman;
    QorArchetypeRef<AimShotWingmanArchetype> aimShotWingman;
    QorArchetypeRef<ProLazerFountainWingmanArchetype> proLazerFountainWingman;
    // Keeps order and allows repeats: LazerFountain, LazerFountain, AimShot asks for three wingmen
    // of two kinds. A kind listed here needs its archetype reference above filled in.
    std::vector<GiantBoss3WingmanType> summonList;
    // Summon ranges and heights exist for LazerFountain, SpinningLazer and ScatterShot; AimShot
    // and ProLazerFountain have no such fields in this ability.
    FixRange lazerFountainSummonRange;
    FixRange spinningLazerSummonRange;
    FixRange scatterShotSummonRange;
    fix lazerFountainHeight;
    fix spinningLazerHeight;
    fix scatterShotHeight;
    fix summonInterval;
    fix summonDelay;
    QorString startCommand = std::string();
    QorString leftSummonCommand = std::string();
    QorString rightSummonCommand = std::string();
    QorString endCommand = std::string();
    FVector3 leftSummonOffset;
    FVector3 rightSummonOffset;
    QorArchetypeRef<QorVisualEffectArchetype> summonEffect;
};

struct GiantBoss3WalkSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct GiantBoss3WalkSubMove : MeleeAbilitySubMove {
    std::vector<GiantBoss3WalkSection> sections;
};

struct GiantBoss3WalkSubMoveSettings : MeleeSubMoveSettings {
    GiantBoss3WalkSubMove subMove;
};

struct MeleeAbility_Walk_GiantBoss3 : MeleeAbilityChunk<GiantBoss3WalkSubMoveSettings> {
    QorString tag;
    // Sits on the chunk and not in a section, so one buff serves the whole walk, however many
    // sections it has.
    QorChunkRef<BuffChunk> hitBuff;
};

struct PassiveAbility_SelfParalyze_GiantBoss3 : PassiveAbilityChunk {
    QorString tag;
    // A list of thresholds against one duration and one buff, so with three entries the three
    // paralyses share the same length and the same buff.
    std::vector<fix> paralyzeHealthPercentageList;
    fix paralyzeDuration;
    std::vector<QorString> ignoreAbilityKeys;
    QorChunkRef<BuffChunk> buff;
};

}  // namespace qor

QOR_DEF_ENUM(qor::GiantBoss3WingmanType, QOR_ENUM_VALUE(LazerFountain), QOR_ENUM_VALUE(SpinningLazer),
             QOR_ENUM_VALUE(ScatterShot), QOR_ENUM_VALUE(AimShot), QOR_ENUM_VALUE(ProLazerFountain));
// The void argument stands for no base type. QOR_DAMAGE_SECTION_FIELDS describes what
// QOR_DAMAGE_SECTION_MEMBERS declared, so the two macros belong together.
QOR_DEF(qor::GiantBoss3CrashDoorSection, "GiantBoss3CrashDoorSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::GiantBoss3CrashDoorSubMove, "GiantBoss3CrashDoorSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(sections));
QOR_DEF(qor::GiantBoss3CrashDoorSubMoveSetting, "GiantBoss3CrashDoorSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_NESTED(qor::MeleeAbility_CrashDoor_GiantBoss3, AnimationTrigger, void, QOR_FIELD(time),
               QOR_FIELD(animationName));
QOR_DEF_MARKED(qor::MeleeAbility_CrashDoor_GiantBoss3, "MeleeAbility_CrashDoor_GiantBoss3",
               qor::MeleeAbilityChunk<qor::GiantBoss3CrashDoorSubMoveSetting>, QOR_CATALOGUE_MENU("GiantBoss3"),
               QOR_CATALOGUE_TAG, QOR_FIELD(animationTriggers), QOR_FIELD(crashDoorTriggerTime),
               QOR_FIELD(triggerLayer), QOR_FIELD(triggerOffset), QOR_FIELD(triggerSize));
QOR_DEF(qor::GiantBoss3CyberDomainSubMove, "GiantBoss3CyberDomainSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(movableAoeSettings), QOR_FIELD(damageSettings), QOR_FIELD(aoeDotHitBuff),
        QOR_FIELD(hitVisualEffectSettings), QOR_FIELD(hitAudio), QOR_FIELD(leftPhysicalDamageTime),
        QOR_FIELD(leftPhysicalAoeDamageSettings), QOR_FIELD(rightPhysicalDamageTime),
        QOR_FIELD(rightPhysicalAoeDamageSettings), QOR_FIELD(physicalHitVisualEffectSettings),
        QOR_FIELD(physicalHitAudio, qor::mark::designerAudio), QOR_FIELD(visualEffect), QOR_FIELD(effectSpawnTime),
        QOR_FIELD(effectSpawnAnimation), QOR_FIELD(effectExpandTime), QOR_FIELD(effectExpandAnimation),
        QOR_FIELD(effectStopTime), QOR_FIELD(effectStopAnimation), QOR_FIELD(effectDestroyTime),
        QOR_FIELD(effectOffset));
QOR_DEF(qor::GiantBoss3CyberDomainSettings, "GiantBoss3CyberDomainSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_NESTED(qor::MeleeAbility_CyberDomain_GiantBoss3, TimePoint, void, QOR_FIELD(time), QOR_FIELD(command));
QOR_DEF_MARKED(qor::MeleeAbility_CyberDomain_GiantBoss3, "MeleeAbility_CyberDomain_GiantBoss3",
               qor::MeleeAbilityChunk<qor::GiantBoss3CyberDomainSettings>, QOR_CATALOGUE_MENU("GiantBoss3"),
               QOR_CATALOGUE_TAG, QOR_FIELD(weaponHealthPointRatio), QOR_FIELD(interruptAbilityKey),
               QOR_FIELD(animationCommands), QOR_FIELD(normalMask), QOR_FIELD(weaponMask),
               QOR_FIELD(weaponDamageWindowTime));
QOR_DEF(qor::EMPGiantBoss3SubMove, "EMPGiantBoss3SubMove", qor::MeleeAbilitySubMove, QOR_FIELD(startDelay),
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(modifiedDamageValue), QOR_FIELD(hitAudio), QOR_FIELD(hitVisualEffect));
QOR_DEF(qor::EMPGiantBoss3SubMoveSettings, "EMPGiantBoss3SubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(hitMove));
// No QOR_FIELD follows the tag, since the values of this ability sit in the sub-move behind
// hitMove.
QOR_DEF_MARKED(qor::MeleeAbility_EMP_GiantBoss3, "MeleeAbility_EMP_GiantBoss3",
               qor::MeleeAbilityChunk<qor::EMPGiantBoss3SubMoveSettings>, QOR_CATALOGUE_MENU("GiantBoss3"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::MeleeAbility_GenerateBomb_GiantBoss3, "MeleeAbility_GenerateBomb_GiantBoss3",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("GiantBoss3"), QOR_CATALOGUE_TAG, QOR_FIELD(startCommand),
               QOR_FIELD(bombArchetype), QOR_FIELD(count), QOR_FIELD(interval), QOR_FIELD(scatterAngle),
               QOR_FIELD(horizontalForceRange), QOR_FIELD(verticalForce), QOR_FIELD(leftSummonOffset),
               QOR_FIELD(rightSummonOffset), QOR_FIELD(bombDamageSettings));
// Lists the fields in the order the struct declares them, which makes a forgotten one easy to
// spot; keep that order when adding a field.
QOR_DEF_MARKED(qor::MeleeAbility_SummonWingman_GiantBoss3, "MeleeAbility_SummonWingman_GiantBoss3",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("GiantBoss3"), QOR_CATALOGUE_TAG,
               QOR_FIELD(lazerFountainWingman), QOR_FIELD(spinningLazerWingman), QOR_FIELD(scatterShotWingman),
               QOR_FIELD(aimShotWingman), QOR_FIELD(proLazerFountainWingman), QOR_FIELD(summonList),
               QOR_FIELD(lazerFountainSummonRange), QOR_FIELD(spinningLazerSummonRange),
               QOR_FIELD(scatterShotSummonRange), QOR_FIELD(lazerFountainHeight), QOR_FIELD(spinningLazerHeight),
               QOR_FIELD(scatterShotHeight), QOR_FIELD(summonInterval), QOR_FIELD(summonDelay), QOR_FIELD(startCommand),
               QOR_FIELD(leftSummonCommand), QOR_FIELD(rightSummonCommand), QOR_FIELD(endCommand),
               QOR_FIELD(leftSummonOffset), QOR_FIELD(rightSummonOffset), QOR_FIELD(summonEffect));
QOR_DEF(qor::GiantBoss3WalkSection, "GiantBoss3WalkSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::GiantBoss3WalkSubMove, "GiantBoss3WalkSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(sections));
QOR_DEF(qor::GiantBoss3WalkSubMoveSettings, "GiantBoss3WalkSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbility_Walk_GiantBoss3, "MeleeAbility_Walk_GiantBoss3",
               qor::MeleeAbilityChunk<qor::GiantBoss3WalkSubMoveSettings>, QOR_CATALOGUE_MENU("GiantBoss3"),
               QOR_CATALOGUE_TAG, QOR_FIELD(hitBuff));
QOR_DEF_MARKED(qor::PassiveAbility_SelfParalyze_GiantBoss3, "PassiveAbility_SelfParalyze_GiantBoss3",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("GiantBoss3"), QOR_CATALOGUE_TAG,
               QOR_FIELD(paralyzeHealthPercentageList), QOR_FIELD(paralyzeDuration), QOR_FIELD(ignoreAbilityKeys),
               QOR_FIELD(buff));
