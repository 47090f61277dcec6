/*
 * Declares the settings structs of Jinroga's abilities and registers each with a QOR_DEF macro.
 * Most melee abilities are three layers deep: a sub-move, a settings struct that holds one or more
 * of them, and an ability that takes the settings as its template argument. Hits are spelled out
 * through shared member macros, each with a matching field macro in the definition. Passive,
 * shooting, summoning and ultimate abilities hold their settings as direct members. A change to a
 * struct is complete only when its definition below the namespace lists the same fields.
 */
#pragma once
// The abilities of Jinroga and of its mob form. The damage section of the
// shadow-clone attack is declared ahead, with the shared shadow clone block.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/shadow_clone_settings.h"

namespace qor {

// Differs from JinrogaOboroSubMove in name only, but it is a separate type with its own
// definition, so a member added to one does not reach the other.
struct JinrogaBeeStingSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

// Repetition is described beside the single sub-move: one hit description serves for all repeats,
// with a delay before the start and an interval.
struct JinrogaBeeStingSubMoveSettings : MeleeSubMoveSettings {
    JinrogaBeeStingSubMove subMove;
    fix startDelay;
    fix interval;
    // Defaults to one, so data that sets no count describes a single hit. It is a fix, not an
    // integer, so a loop needs a conversion.
    fix count = fix(1);
};

struct MeleeAbilityChunk_BeeSting_Jinroga : MeleeAbilityChunk<JinrogaBeeStingSubMoveSettings> {
    QorString tag;
};

struct JinrogaOboroSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

// A damage section has no sub-move base; it exists inside OboroMultisectionSubMove, which supplies
// that base once for the whole list.
struct OboroDamageSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

// Keeps its hits in a list that may be empty, so one move of the combo can have as many sections
// as the data gives it.
struct OboroMultisectionSubMove : MeleeAbilitySubMove {
    std::vector<OboroDamageSection> sections;
};

// Adds a projectile and its offset ahead of the hit. It takes the hit effect macro, so it cannot
// stand in for a JinrogaOboroSubMove.
struct OboroProjectileSubMove : MeleeAbilitySubMove {
    QorArchetypeRef<QorVisualEffectArchetype> projectileArchetype;
    FVector3 offset;
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

// The five moves have three different types: two plain hits, a multi-section move, a projectile,
// and a multi-section move again. They are named members and not a list, so another move needs a
// new member and a new field entry.
struct JinrogaOboroSubMoveSettings : MeleeSubMoveSettings {
    JinrogaOboroSubMove firstMove;
    JinrogaOboroSubMove secondMove;
    OboroMultisectionSubMove thirdMove;
    OboroProjectileSubMove fourthMove;
    OboroMultisectionSubMove fifthMove;
};

struct MeleeAbilityChunk_Oboro_Jinroga : MeleeAbilityChunk<JinrogaOboroSubMoveSettings> {
    QorString tag;
    // The flag decides whether a clone is wanted. cloneSettings is held by value and exists either
    // way, so its presence says nothing.
    bool summonClone = false;
    ShadowCloneSettings cloneSettings;
};

// Inherits the whole Oboro hit and adds stage settings. Its definition names JinrogaOboroSubMove
// as the base and lists only the new field, so the inherited ones are not written twice.
struct JinrogaOboroTransferSubMove : JinrogaOboroSubMove {
    ZavuvStageSettings stageSettings;
};

// Puts the clone's life time, archetype and catch settings in the same sub-move as the damage, so
// they reach the ability through the template argument.
struct MeleeAbilityChunk_ShadowCloneAttack_Jinroga_JinrogaShadowCloneSubMove : MeleeAbilitySubMove {
    fix cloneLifeTime;
    QorArchetypeRef<QorPlayerArchetype> cloneArchetype;
    MeleeCatchSettings cloneCatchSettings;
    // The element type comes from shadow_clone_settings.h under its long name; the alias in the
    // ability below gives it the short one.
    std::vector<MeleeAbilityChunk_ShadowCloneAttack_Jinroga_ShadowCloneDamageSection> sections;
    QorChunkRef<AbilityVisualEffectTimelineChunk> cloneVisualEffectTimeline;
    // One buff for the sub-move as a whole, stored beside the sections and not inside each of
    // them.
    QorChunkRef<BuffChunk> lastHitBuff;
};

struct MeleeAbilityChunk_ShadowCloneAttack_Jinroga_JinrogaShadowCloneMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_ShadowCloneAttack_Jinroga_JinrogaShadowCloneSubMove subMove;
};

// The three aliases give short names to types declared at namespace level. Only the two declared
// in this header are defined below; the damage section is not repeated there.
struct MeleeAbilityChunk_ShadowCloneAttack_Jinroga
    : MeleeAbilityChunk<MeleeAbilityChunk_ShadowCloneAttack_Jinroga_JinrogaShadowCloneMoveSettings> {
    using JinrogaShadowCloneMoveSettings = MeleeAbilityChunk_ShadowCloneAttack_Jinroga_JinrogaShadowCloneMoveSettings;
    using JinrogaShadowCloneSubMove = MeleeAbilityChunk_ShadowCloneAttack_Jinroga_JinrogaShadowCloneSubMove;
    using ShadowCloneDamageSection = MeleeAbilityChunk_ShadowCloneAttack_Jinroga_ShadowCloneDamageSection;
    QorString tag;
};

// Adds nothing to its base but a type name of its own, so its definition has a base and an empty
// field list. Members put in the base appear here without further edits.
struct JinrogaShadowNinjutsuSettings : BaseZavuvSummonSettings {};

// An active ability and not a melee one, so it holds its list of summons directly. Each element
// may differ, and the list may be empty.
struct ZavuvSummonAbilityChunk_Normal_Jinroga_Mob : ActiveAbilityChunk {
    QorString tag;
    QorString excecuteCommand;
    std::int32_t numberOfHits = 10;
    fix stunAdjustment = fix(100);
    std::vector<JinrogaShadowNinjutsuSettings> summonSettings;
    fix ultimateIncreaseValue;
    fix assaultUltimateIncreaseValue;
    QorArchetypeRef<QorVisualEffectArchetype> disappearingEffect;
    QorAudioEvent disappearingAudio;
    // Off by default. The buff reference below is a member in either case, so test this flag and
    // not the reference.
    bool isTimeoutHealth = false;
    QorChunkRef<BuffChunk> timeoutHealthBuff;
};

// Carries its own start time and damage, apart from the hit of the ultimate that holds it.
struct AuraBleedingSettings {
    fix startTime;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorAnimationPlayerArchetype> auraBleedingAnimationEffect;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffect;
    QorAudioEvent hitAudio;
};

// Takes no hit macro: the damage is a plain AoeDamageSettings and the sound and effect are listed
// one by one.
struct ShadowNinjutsuSubMove : MeleeAbilitySubMove {
    fix startDelay;
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
};

struct ShadowNinjutsuSubMoveSettings : MeleeSubMoveSettings {
    ShadowNinjutsuSubMove hitMove;
};

// Built on the melee template and not on UltimateAbilityChunk like Jinroga's own ultimate, so code
// that asks for the ultimate base will not accept it.
struct UltimateAbility_ShadowNinjutsu_Jinroga_Mob : MeleeAbilityChunk<ShadowNinjutsuSubMoveSettings> {
    QorString tag;
    QorString nextCommand;
    WarningSettings warningSettings;
    AuraBleedingSettings auraBleedingSettings;
};

// Ties a buff to a combo count. A new pair starts at 10, so two pairs added without editing both
// hold 10 and the list has two entries for the same count.
struct PassiveAbilityChunk_ComboEvolution_Jinroga_ComboBuffPair {
    std::int32_t comboCount = 10;
    QorChunkRef<BuffChunk> buff;
};

struct PassiveAbilityChunk_ComboEvolution_Jinroga : PassiveAbilityChunk {
    using ComboBuffPair = PassiveAbilityChunk_ComboEvolution_Jinroga_ComboBuffPair;
    QorString tag;
    // One clear time for the whole combo, 10 by default; the pairs have no times of their own.
    fix clearComboTime = fix(10);
    // The type does not sort the pairs or reject equal counts, so the order is the one in the
    // data.
    std::vector<PassiveAbilityChunk_ComboEvolution_Jinroga_ComboBuffPair> comboBuffs;
};

// Of the two buffs only recoverBuff is marked optional in the definition; attackBuff is expected
// to be given.
struct PassiveAbilityChunk_KillingMode_Jinroga : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> attackBuff;
    QorChunkRef<BuffChunk> recoverBuff;
    fix triggerRate;
    ZavuvStageReadValueSettings stageSettings;
};

// Two further charge levels are declared here with bullet settings of the same type as the
// template argument. Each level has its own time, command, sound and bullet, so keep the four
// together when one is changed.
struct ShootingAbilityChunk_ShadowShuriken_Jinroga : ShootingAbilityChunkOf<BounceBulletSettings> {
    QorString tag;
    QorAudioEvent defaultAudioEvent;
    QorString defaultCommand = std::string();
    // The members spelled advaced belong with advancedBulletSettings below; a search for one
    // spelling does not find the other.
    fix advacedChannelTime;
    QorString advacedCommand = std::string();
    QorAudioEvent advacedAudioEvent;
    BounceBulletSettings advancedBulletSettings;
    // A separate value from the earlier channel time. Nothing in the struct orders the two, nor
    // says that one includes the other.
    fix finalChannelTime;
    QorString finalCommand = std::string();
    QorAudioEvent finalAudioEvent;
    BounceBulletSettings finalBulletSettings;
    // One throw command for the ability, while the default, middle and final levels each have a
    // command of their own.
    QorString throwCommand = std::string();
    QorChunkRef<AbilityVisualEffectTimelineChunk> channelVisualEffectTimeline;
};

struct JinrogaSupportOboroSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

// Has four named sections where the player's Oboro uses a list, so the number is fixed by the
// type. A fifth would need a member here and an entry in the definition.
struct JinrogaSupportOboroSubMove : MeleeAbilitySubMove {
    JinrogaSupportOboroSection firstSection;
    JinrogaSupportOboroSection secondSection;
    JinrogaSupportOboroSection thirdSection;
    JinrogaSupportOboroSection fourthSection;
};

struct JinrogaSupportOboroSubMoveSettings : MeleeSubMoveSettings {
    JinrogaSupportOboroSubMove subMove;
};

struct SupportingAbilityChunk_Oboro_Jinroga : MeleeAbilityChunk<JinrogaSupportOboroSubMoveSettings> {
    QorString tag;
};

// Combines a plain hit with stage settings and a buff, all inside the sub-move, so the ability
// itself is left with only its tag.
struct JinrogaLzunaDropSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    ZavuvStageSettings stageSettings;
    QorChunkRef<BuffChunk> buff;
};

struct JinrogaLzunaDropSubMoveSettings : MeleeSubMoveSettings {
    JinrogaLzunaDropSubMove subMove;
};

struct SwitchInAbilityChunk_LzunaDrop_Jinroga : MeleeAbilityChunk<JinrogaLzunaDropSubMoveSettings> {
    QorString tag;
};

// Uses the shared hit members without deriving from MeleeAbilitySubMove, hence the void in its
// definition. It cannot be passed where a sub-move is expected.
struct JinrogaShadowNinjutsuUltimateMove {
    fix startDelay;
    fix interval;
    // One hit by default, as in the bee sting settings, with the same delay, interval and count
    // beside it.
    fix count = fix(1);
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent audioEvent;
    // Empty by default, so a reader has to allow for there being no key.
    QorString damageReplaceKey = std::string();
    fix reduceRate;
    fix minReduceDamageRate;
    // A FixReplaceableValue among plain fix rates, so it cannot be read like its neighbours.
    FixReplaceableValue castCountMultiplierRate;
    fix maxRate;
};

// Holds one hit description by value and a list of buffs; the list may be empty.
struct UltimateAbilityChunk_ShadowNinjutsu_Jinroga : UltimateAbilityChunk {
    QorString tag;
    JinrogaShadowNinjutsuUltimateMove hitMove;
    std::vector<QorChunkRef<BuffChunk>> attackBuffs;
};

}  // namespace qor

// The sound is optional here and in the Oboro hit below, but not in the sectioned, projectile and
// drop moves.
QOR_DEF(qor::JinrogaBeeStingSubMove, "JinrogaBeeStingSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::JinrogaBeeStingSubMoveSettings, "JinrogaBeeStingSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove), QOR_FIELD(startDelay), QOR_FIELD(interval), QOR_FIELD(count));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BeeSting_Jinroga, "MeleeAbilityChunk_BeeSting_Jinroga",
               qor::MeleeAbilityChunk<qor::JinrogaBeeStingSubMoveSettings>, QOR_CATALOGUE_MENU("Jinroga"),
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::JinrogaOboroSubMove, "JinrogaOboroSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::OboroDamageSection, "OboroDamageSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::OboroMultisectionSubMove, "OboroMultisectionSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(sections));
QOR_DEF(qor::OboroProjectileSubMove, "OboroProjectileSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(projectileArchetype),
        QOR_FIELD(offset), QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::JinrogaOboroSubMoveSettings, "JinrogaOboroSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(fourthMove), QOR_FIELD(fifthMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Oboro_Jinroga, "MeleeAbilityChunk_Oboro_Jinroga",
               qor::MeleeAbilityChunk<qor::JinrogaOboroSubMoveSettings>, QOR_CATALOGUE_MENU("Jinroga"),
               QOR_CATALOGUE_TAG, QOR_FIELD(summonClone), QOR_FIELD(cloneSettings));
// Must name JinrogaOboroSubMove, not MeleeAbilitySubMove, or the definition would no longer match
// the struct's direct base.
QOR_DEF(qor::JinrogaOboroTransferSubMove, "JinrogaOboroTransferSubMove", qor::JinrogaOboroSubMove,
        QOR_FIELD(stageSettings));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_ShadowCloneAttack_Jinroga, JinrogaShadowCloneSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(cloneLifeTime), QOR_FIELD(cloneArchetype), QOR_FIELD(cloneCatchSettings), QOR_FIELD(sections),
               QOR_FIELD(cloneVisualEffectTimeline), QOR_FIELD(lastHitBuff));
// Comes after the sub-move it holds and before the ability that takes it as a template argument,
// the order kept throughout these definitions.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_ShadowCloneAttack_Jinroga, JinrogaShadowCloneMoveSettings,
               qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
// The base is written with the long name of the settings struct, matching the struct's own
// declaration.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ShadowCloneAttack_Jinroga, "MeleeAbilityChunk_ShadowCloneAttack_Jinroga",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_ShadowCloneAttack_Jinroga_JinrogaShadowCloneMoveSettings>,
               QOR_CATALOGUE_MENU("Jinroga"), QOR_CATALOGUE_TAG);
QOR_DEF(qor::JinrogaShadowNinjutsuSettings, "JinrogaShadowNinjutsuSettings", qor::BaseZavuvSummonSettings);
QOR_DEF_MARKED(qor::ZavuvSummonAbilityChunk_Normal_Jinroga_Mob, "ZavuvSummonAbilityChunk_Normal_Jinroga_Mob",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("Jinroga"), QOR_CATALOGUE_TAG, QOR_FIELD(excecuteCommand),
               QOR_FIELD(numberOfHits, qor::mark::expression), QOR_FIELD(stunAdjustment), QOR_FIELD(summonSettings),
               QOR_FIELD(ultimateIncreaseValue), QOR_FIELD(assaultUltimateIncreaseValue), QOR_FIELD(disappearingEffect),
               QOR_FIELD(disappearingAudio), QOR_FIELD(isTimeoutHealth), QOR_FIELD(timeoutHealthBuff));
QOR_DEF(qor::AuraBleedingSettings, "AuraBleedingSettings", void, QOR_FIELD(startTime), QOR_FIELD(aoeDamageSettings),
        QOR_FIELD(auraBleedingAnimationEffect), QOR_FIELD(hitEffect), QOR_FIELD(hitAudio));
QOR_DEF(qor::ShadowNinjutsuSubMove, "ShadowNinjutsuSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(startDelay),
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitAudio), QOR_FIELD(hitVisualEffect));
QOR_DEF(qor::ShadowNinjutsuSubMoveSettings, "ShadowNinjutsuSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(hitMove));
QOR_DEF_MARKED(qor::UltimateAbility_ShadowNinjutsu_Jinroga_Mob, "UltimateAbility_ShadowNinjutsu_Jinroga_Mob",
               qor::MeleeAbilityChunk<qor::ShadowNinjutsuSubMoveSettings>, QOR_CATALOGUE_MENU("Jinroga"),
               QOR_CATALOGUE_TAG, QOR_FIELD(nextCommand), QOR_FIELD(warningSettings), QOR_FIELD(auraBleedingSettings));
QOR_DEF_NESTED(qor::PassiveAbilityChunk_ComboEvolution_Jinroga, ComboBuffPair, void, QOR_FIELD(comboCount),
               QOR_FIELD(buff));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_ComboEvolution_Jinroga, "PassiveAbilityChunk_ComboEvolution_Jinroga",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Jinroga"), QOR_CATALOGUE_TAG, QOR_FIELD(clearComboTime),
               QOR_FIELD(comboBuffs));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_KillingMode_Jinroga, "PassiveAbilityChunk_KillingMode_Jinroga",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Jinroga"), QOR_CATALOGUE_TAG, QOR_FIELD(attackBuff),
               QOR_FIELD(recoverBuff, qor::mark::optional), QOR_FIELD(triggerRate), QOR_FIELD(stageSettings));
// QOR_FIELD takes the member name as it is declared, so the advaced spelling has to be kept here
// for as long as the struct uses it.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_ShadowShuriken_Jinroga, "ShootingAbilityChunk_ShadowShuriken_Jinroga",
               qor::ShootingAbilityChunkOf<qor::BounceBulletSettings>, QOR_CATALOGUE_MENU("Jinroga"), QOR_CATALOGUE_TAG,
               QOR_FIELD(defaultAudioEvent), QOR_FIELD(defaultCommand), QOR_FIELD(advacedChannelTime),
               QOR_FIELD(advacedCommand), QOR_FIELD(advacedAudioEvent), QOR_FIELD(advancedBulletSettings),
               QOR_FIELD(finalChannelTime), QOR_FIELD(finalCommand), QOR_FIELD(finalAudioEvent),
               QOR_FIELD(finalBulletSettings), QOR_FIELD(throwCommand), QOR_FIELD(channelVisualEffectTimeline));
QOR_DEF(qor::JinrogaSupportOboroSection, "JinrogaSupportOboroSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::JinrogaSupportOboroSubMove, "JinrogaSupportOboroSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(firstSection), QOR_FIELD(secondSection), QOR_FIELD(thirdSection), QOR_FIELD(fourthSection));
QOR_DEF(qor::JinrogaSupportOboroSubMoveSettings, "JinrogaSupportOboroSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SupportingAbilityChunk_Oboro_Jinroga, "SupportingAbilityChunk_Oboro_Jinroga",
               qor::MeleeAbilityChunk<qor::JinrogaSupportOboroSubMoveSettings>, QOR_CATALOGUE_MENU("Jinroga"),
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::JinrogaLzunaDropSubMove, "JinrogaLzunaDropSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(stageSettings), QOR_FIELD(buff));
QOR_DEF(qor::JinrogaLzunaDropSubMoveSettings, "JinrogaLzunaDropSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_LzunaDrop_Jinroga, "SwitchInAbilityChunk_LzunaDrop_Jinroga",
               qor::MeleeAbilityChunk<qor::JinrogaLzunaDropSubMoveSettings>, QOR_CATALOGUE_MENU("Jinroga"),
               QOR_CATALOGUE_TAG);
// The shared hit fields stand after count, where the members macro stands in the struct. The sound
// is called audioEvent here and has no designerAudio mark.
QOR_DEF(qor::JinrogaShadowNinjutsuUltimateMove, "JinrogaShadowNinjutsuUltimateMove", void, QOR_FIELD(startDelay),
        QOR_FIELD(interval), QOR_FIELD(count), QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(audioEvent),
        QOR_FIELD(damageReplaceKey), QOR_FIELD(reduceRate), QOR_FIELD(minReduceDamageRate),
        QOR_FIELD(castCountMultiplierRate), QOR_FIELD(maxRate));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ShadowNinjutsu_Jinroga, "UltimateAbilityChunk_ShadowNinjutsu_Jinroga",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Jinroga"), QOR_CATALOGUE_TAG, QOR_FIELD(hitMove),
               QOR_FIELD(attackBuffs));
