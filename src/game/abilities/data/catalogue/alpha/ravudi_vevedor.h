/*
 * Lays out the data of a mecha whose abilities are mostly melee chunks parameterised by a sub-move
 * settings struct. Each such ability is built in layers: bullet or section data, then a sub-move,
 * then the settings that hold the moves, then the chunk. Two abilities extend a sibling chunk
 * instead and inherit its moves. The structs have no methods; the QOR_DEF entries at the end
 * repeat every layer for the definition system, so an edit to a struct has a matching edit there.
 */
#pragma once
// RavudiVevedor's abilities: the support triple combo, the dragon and thunder
// slashes, the heavy split and the tornado built on it, the heavy thrust, the
// vibrancy passive with its derived abilities, the switch-in earthquake and the
// cloud slash.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/abilities/data/buff_chunks.h"
#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

// Extends the plain bullet settings with a time and a spawn offset. The dragon slash has a twin
// with the same two members, but the types are unrelated and change separately.
struct SupportAbility_TripleCombo_RavudiVevedor_SubMove_BulletSettings : SampleBulletSetting {
    fix performTime;
    FVector3 spawnOffset;
};
// Holds its area damage and hit effects as whole settings objects, where the other moves below
// paste in the shared hit-effect block. Code written for one layout does not fit the other.
struct SupportAbility_TripleCombo_RavudiVevedor_SubMove : MeleeAbilitySubMove {
    using BulletSettings = SupportAbility_TripleCombo_RavudiVevedor_SubMove_BulletSettings;
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitEvent;
    BulletSettings bulletSettings;
};
// Three attacks of one type, so they differ only in their values. Their order is carried by the
// member names, not by a list.
struct SupportAbility_TripleCombo_RavudiVevedor_SubMoveSettings : MeleeSubMoveSettings {
    SupportAbility_TripleCombo_RavudiVevedor_SubMove firstAttack;
    SupportAbility_TripleCombo_RavudiVevedor_SubMove secondAttack;
    SupportAbility_TripleCombo_RavudiVevedor_SubMove thirdAttack;
};
struct SupportAbility_TripleCombo_RavudiVevedor
    : MeleeAbilityChunk<SupportAbility_TripleCombo_RavudiVevedor_SubMoveSettings> {
    using SubMove = SupportAbility_TripleCombo_RavudiVevedor_SubMove;
    using SubMoveSettings = SupportAbility_TripleCombo_RavudiVevedor_SubMoveSettings;
    QorString tag;
};

struct RavudiVevedorDragonSlashSubMove_BulletSettings : SampleBulletSetting {
    fix performTime;
    FVector3 spawnOffset;
};
// Pairs the hit-effect block with a bullet, so one move describes both its direct hit and the shot
// that goes with it.
struct RavudiVevedorDragonSlashSubMove : MeleeAbilitySubMove {
    using BulletSettings = RavudiVevedorDragonSlashSubMove_BulletSettings;
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    RavudiVevedorDragonSlashSubMove_BulletSettings bulletSettings;
};
// Wraps a single move because MeleeAbilityChunk takes a settings type, not a move.
struct RavudiVevedorDragonSlashSubMoveSettings : MeleeSubMoveSettings {
    RavudiVevedorDragonSlashSubMove firstMove;
};
struct MeleeAbility_DragonSlash_RavudiVevedor : MeleeAbilityChunk<RavudiVevedorDragonSlashSubMoveSettings> {
    QorString tag;
};

// Same hit block as the dragon slash move, but without a bullet.
struct RavudiVevedorHeavySplitSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct RavudiVevedorHeavySplitSubMoveSettings : MeleeSubMoveSettings {
    RavudiVevedorHeavySplitSubMove firstMove;
};
struct MeleeAbility_HeavySplit_RavudiVevedor : MeleeAbilityChunk<RavudiVevedorHeavySplitSubMoveSettings> {
    QorString tag;
};

struct RavudiVevedorHeavyThrustSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent audioEvent;
    QorString damageReplaceKey = std::string();
    QorString reduceRate;
    fix minReduceDamageRate;
};
struct RavudiVevedorHeavyThrustSubMoveSettings : MeleeSubMoveSettings {
    RavudiVevedorHeavyThrustSubMove firstMove;
};
struct MeleeAbility_HeavyThrust_RavudiVevedor : MeleeAbilityChunk<RavudiVevedorHeavyThrustSubMoveSettings> {
    QorString tag;
    QorChunkRef<BuffChunk> paralyzeBuff;
    // An expression held as text, like reduceRate, so it cannot be compared with a number
    // directly.
    QorString buffApplyingProbability;
};

// Inherits the dragon slash moves unchanged, so editing RavudiVevedorDragonSlashSubMove alters
// this ability's data as well.
struct MeleeAbility_ThunderSlash_RavudiVevedor : MeleeAbility_DragonSlash_RavudiVevedor {
    // Hides the tag inherited from the dragon slash chunk rather than replacing it: an object has
    // both. Access through this type finds this one, and access through a reference to the base
    // finds the other.
    QorString tag;
    QorChunkRef<ModifierBuffChunk> reduceDefenseBuff;
};

// Stands to the heavy split as the thunder slash stands to the dragon slash: the same moves, two
// extra rates and a second tag that hides the inherited one.
struct MeleeAbility_Tornado_RavudiVevedor : MeleeAbility_HeavySplit_RavudiVevedor {
    QorString tag;
    fix recoverRate;
    fix paralyzeAdditionalDamageRate;
};

// Queues of derived abilities by name; a flow node reads them too.
struct DerivedAbilitySettings {
    fix maxQueueTime;
    // One queue for each name, and the order of a vector is the order of its entries, repeats
    // included. The map itself iterates by sorted key: names entered as "b" then "a" come out as
    // "a", "b". Nothing may depend on the order in which names were added.
    std::map<std::string, std::vector<QorString>> abilityQueue;
};
struct PassiveAbility_Vibrancy_RavudiVevedor_AoeSettings {
    QorArchetypeRef<QorVisualEffectArchetype> castVisualEffect;
    FVector3 offset;
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
};
struct PassiveAbility_Vibrancy_RavudiVevedor : PassiveAbilityChunk {
    using AoeSettings = PassiveAbility_Vibrancy_RavudiVevedor_AoeSettings;
    QorString tag;
    // Typed to ModifierBuffChunk, while buff below accepts a reference to the general BuffChunk,
    // so the two are not interchangeable without a conversion.
    std::vector<QorChunkRef<ModifierBuffChunk>> selfBuffs;
    DerivedAbilitySettings derivedAbilitySettings;
    // This and the three layer counts below start at zero through their initializers; without them
    // a default-initialized chunk would hold indeterminate integers.
    std::int32_t aoeCastRequirement = 0;
    PassiveAbility_Vibrancy_RavudiVevedor_AoeSettings aoeSettings;
    QorChunkRef<BuffChunk> buff;
    std::int32_t buffAttachLayer = 0;
    std::int32_t fuseLayer = 0;
    std::int32_t fuseLayerLimit = 0;
};

// Not a sub-move itself, though it pastes in the same hit-effect block. Each section therefore has
// its own time, hit data, sound and buff.
struct RavudiVevedorEarthquakeSection {
    fix sectionTime;
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> paralyzeBuff;
};
// Keeps both sections inside one move, so the earthquake is a single sub-move with two timed parts
// rather than two moves in sequence.
struct RavudiVevedorEarthquakeSubMove : MeleeAbilitySubMove {
    RavudiVevedorEarthquakeSection firstSection;
    RavudiVevedorEarthquakeSection secondSection;
};
struct RavudiVevedorEarthquakeSubMoveSettings : MeleeSubMoveSettings {
    RavudiVevedorEarthquakeSubMove subMove;
    // Sits beside the move instead of inside a section, so these buffs belong to the whole ability
    // and not to one of its two parts.
    std::vector<QorChunkRef<ModifierBuffChunk>> selfBuffs;
};
struct SwitchInAbility_Earthquake_RavudiVevedor : MeleeAbilityChunk<RavudiVevedorEarthquakeSubMoveSettings> {
    QorString tag;
};

// Named after its mecha: the name it came with belongs to no mecha of the game.
struct UltimateAbility_CloudSlash_RavudiVevedor_AbilitySettings {
    AoeDamageSettings aoeDamageSettings;
    QorChunkRef<BuffChunk> buff;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
};
// Everything but the tag is gathered in one nested record, so its fields are reached through
// abilitySettings.
struct UltimateAbility_CloudSlash_RavudiVevedor : UltimateAbilityChunk {
    using AbilitySettings = UltimateAbility_CloudSlash_RavudiVevedor_AbilitySettings;
    QorString tag;
    UltimateAbility_CloudSlash_RavudiVevedor_AbilitySettings abilitySettings;
};

}  // namespace qor

// Nested two levels deep, so its dotted name is written by hand here. Renaming the ability or its
// SubMove alias does not update this string. It comes first because the SubMove entry refers to a
// member of this type.
QOR_DEF(qor::SupportAbility_TripleCombo_RavudiVevedor_SubMove_BulletSettings,
        "SupportAbility_TripleCombo_RavudiVevedor.SubMove.BulletSettings", qor::SampleBulletSetting,
        QOR_FIELD(performTime), QOR_FIELD(spawnOffset));
QOR_DEF_NESTED(qor::SupportAbility_TripleCombo_RavudiVevedor, SubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings, qor::mark::designerArtist),
               QOR_FIELD(hitEvent, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(bulletSettings, qor::mark::all));
QOR_DEF_NESTED(qor::SupportAbility_TripleCombo_RavudiVevedor, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstAttack), QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack));
// Names the menu in full because the shorthand macro is defined only below. The base has a single
// template argument; one with two would be split at its comma by the preprocessor and would need
// an alias.
QOR_DEF_MARKED(qor::SupportAbility_TripleCombo_RavudiVevedor, "SupportAbility_TripleCombo_RavudiVevedor",
               qor::MeleeAbilityChunk<qor::SupportAbility_TripleCombo_RavudiVevedor_SubMoveSettings>,
               QOR_CATALOGUE_MENU("RavudiVevedor"), QOR_CATALOGUE_TAG);
// Expands through QOR_CATALOGUE_MENU, where adjacent literals join: "Abilities/" and
// "RavudiVevedor" become "Abilities/RavudiVevedor". The argument must therefore be a string
// literal, not a variable.
#define QOR_RAVUDI_VEVEDOR_MENU QOR_CATALOGUE_MENU("RavudiVevedor")
QOR_DEF_NESTED(qor::RavudiVevedorDragonSlashSubMove, BulletSettings, qor::SampleBulletSetting, QOR_FIELD(performTime),
               QOR_FIELD(spawnOffset));
QOR_DEF(qor::RavudiVevedorDragonSlashSubMove, "RavudiVevedorDragonSlashSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio), QOR_FIELD(bulletSettings, qor::mark::all));
QOR_DEF(qor::RavudiVevedorDragonSlashSubMoveSettings, "RavudiVevedorDragonSlashSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::MeleeAbility_DragonSlash_RavudiVevedor, "MeleeAbility_DragonSlash_RavudiVevedor",
               qor::MeleeAbilityChunk<qor::RavudiVevedorDragonSlashSubMoveSettings>, QOR_RAVUDI_VEVEDOR_MENU,
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::RavudiVevedorHeavySplitSubMove, "RavudiVevedorHeavySplitSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio));
QOR_DEF(qor::RavudiVevedorHeavySplitSubMoveSettings, "RavudiVevedorHeavySplitSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::MeleeAbility_HeavySplit_RavudiVevedor, "MeleeAbility_HeavySplit_RavudiVevedor",
               qor::MeleeAbilityChunk<qor::RavudiVevedorHeavySplitSubMoveSettings>, QOR_RAVUDI_VEVEDOR_MENU,
               QOR_CATALOGUE_TAG);
// The sound is called audioEvent here and hitAudio in the neighbouring moves, so this entry cannot
// be copied from theirs. Only reduceRate has the expression mark, matching its text type.
QOR_DEF(qor::RavudiVevedorHeavyThrustSubMove, "RavudiVevedorHeavyThrustSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(audioEvent), QOR_FIELD(damageReplaceKey),
        QOR_FIELD(reduceRate, qor::mark::expression), QOR_FIELD(minReduceDamageRate));
QOR_DEF(qor::RavudiVevedorHeavyThrustSubMoveSettings, "RavudiVevedorHeavyThrustSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::MeleeAbility_HeavyThrust_RavudiVevedor, "MeleeAbility_HeavyThrust_RavudiVevedor",
               qor::MeleeAbilityChunk<qor::RavudiVevedorHeavyThrustSubMoveSettings>, QOR_RAVUDI_VEVEDOR_MENU,
               QOR_CATALOGUE_TAG, QOR_FIELD(paralyzeBuff), QOR_FIELD(buffApplyingProbability, qor::mark::expression));
// Gives the dragon slash chunk as the base, not MeleeAbilityChunk, and lists only what this type
// adds. Keep this argument equal to the C++ base of the struct.
QOR_DEF_MARKED(qor::MeleeAbility_ThunderSlash_RavudiVevedor, "MeleeAbility_ThunderSlash_RavudiVevedor",
               qor::MeleeAbility_DragonSlash_RavudiVevedor, QOR_RAVUDI_VEVEDOR_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(reduceDefenseBuff, qor::mark::optional));
// Follows the same pattern with the heavy split chunk as base; both added rates are plain numbers
// without marks.
QOR_DEF_MARKED(qor::MeleeAbility_Tornado_RavudiVevedor, "MeleeAbility_Tornado_RavudiVevedor",
               qor::MeleeAbility_HeavySplit_RavudiVevedor, QOR_RAVUDI_VEVEDOR_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(recoverRate), QOR_FIELD(paralyzeAdditionalDamageRate));
QOR_DEF(qor::DerivedAbilitySettings, "DerivedAbilitySettings", void, QOR_FIELD(maxQueueTime), QOR_FIELD(abilityQueue));
// Uses the outer chunk's AoeSettings alias, although the aoeSettings member spells the long type
// name. Both name the same type.
QOR_DEF_NESTED(qor::PassiveAbility_Vibrancy_RavudiVevedor, AoeSettings, void, QOR_FIELD(castVisualEffect),
               QOR_FIELD(offset), QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitAudio), QOR_FIELD(hitVisualEffect));
QOR_DEF_MARKED(qor::PassiveAbility_Vibrancy_RavudiVevedor, "PassiveAbility_Vibrancy_RavudiVevedor",
               qor::PassiveAbilityChunk, QOR_RAVUDI_VEVEDOR_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(selfBuffs),
               QOR_FIELD(derivedAbilitySettings), QOR_FIELD(aoeCastRequirement), QOR_FIELD(aoeSettings),
               QOR_FIELD(buff), QOR_FIELD(buffAttachLayer), QOR_FIELD(fuseLayer), QOR_FIELD(fuseLayerLimit));
// Registered with void as its base because a section derives from nothing, while the sub-move
// holding it names MeleeAbilitySubMove. The buff is marked optional for each section.
QOR_DEF(qor::RavudiVevedorEarthquakeSection, "RavudiVevedorEarthquakeSection", void, QOR_FIELD(sectionTime),
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio), QOR_FIELD(paralyzeBuff, qor::mark::optional));
QOR_DEF(qor::RavudiVevedorEarthquakeSubMove, "RavudiVevedorEarthquakeSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(firstSection), QOR_FIELD(secondSection));
// selfBuffs is listed next to the move because it is a member of the settings; the sections are
// reached through subMove.
QOR_DEF(qor::RavudiVevedorEarthquakeSubMoveSettings, "RavudiVevedorEarthquakeSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove), QOR_FIELD(selfBuffs));
QOR_DEF_MARKED(qor::SwitchInAbility_Earthquake_RavudiVevedor, "SwitchInAbility_Earthquake_RavudiVevedor",
               qor::MeleeAbilityChunk<qor::RavudiVevedorEarthquakeSubMoveSettings>, QOR_RAVUDI_VEVEDOR_MENU,
               QOR_CATALOGUE_TAG);
QOR_DEF_NESTED(qor::UltimateAbility_CloudSlash_RavudiVevedor, AbilitySettings, void, QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(buff), QOR_FIELD(hitVisualEffect), QOR_FIELD(hitAudio));
QOR_DEF_MARKED(qor::UltimateAbility_CloudSlash_RavudiVevedor, "UltimateAbility_CloudSlash_RavudiVevedor",
               qor::UltimateAbilityChunk, QOR_RAVUDI_VEVEDOR_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(abilitySettings));
