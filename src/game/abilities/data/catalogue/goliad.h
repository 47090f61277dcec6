/*
 * Declares the settings structs of Goliad's abilities and registers each one with a QOR_DEF macro.
 * The structs hold data only and are built from the inside out: a sub-move, then the settings that
 * hold it, then the ability that takes those settings as its template argument. Below the
 * namespace each struct has a definition that repeats its base and lists its fields, so a member
 * added above needs an entry there as well. The two puppet strengthening forms take their area
 * from one pair of macros, so an edit to that pair changes both.
 */
#pragma once
// The abilities of Goliad and its puppets.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

// The area of a puppet strengthening, which the active and the ultimate form
// each declare.
#define QOR_PUPPET_STRENGTHENING_AOE_MEMBERS                           \
    ::qor::fix time;                                                   \
    ::qor::FVector3 effectOffset;                                      \
    ::qor::QorAudioEvent effectAudio;                                  \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> aoeEffect; \
    ::qor::AoeDamageSettings damageSettings;                           \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> hitEffect; \
    ::qor::QorAudioEvent hitAudio;
// Has to change together with the members above: a member missing here would be declared in both
// structs and listed in neither definition. There is no trailing comma, so the list can close a
// macro call.
#define QOR_PUPPET_STRENGTHENING_AOE_FIELDS                                                                            \
    QOR_FIELD(time), QOR_FIELD(effectOffset), QOR_FIELD(effectAudio), QOR_FIELD(aoeEffect), QOR_FIELD(damageSettings), \
        QOR_FIELD(hitEffect), QOR_FIELD(hitAudio)

namespace qor {

// The hit comes from the shared macro and only the sound is added. QOR_HIT_SUB_MOVE_FIELDS in the
// definition is the counterpart, so replace the two as a pair.
struct GoliadBeamBladeSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

// The number of sub-moves is set by the data and may be zero, so check before reading the first
// element.
struct GoliadBeamBladeSubMoveSettings : MeleeSubMoveSettings {
    std::vector<GoliadBeamBladeSubMove> subMoves;
};

struct MeleeAbility_BeamBlade_Goliad : MeleeAbilityChunk<GoliadBeamBladeSubMoveSettings> {
    QorString tag;
    // A plain name, while buff below is a typed reference: nothing in this type ties the text to
    // an existing ability, and it starts out empty.
    QorString puppetAbilityName = std::string();
    QorChunkRef<BuffChunk> buff;
};

// Has the same members as the ultimate form's struct further down, yet is a separate type, so a
// value of one cannot be assigned to the other.
struct MeleeAbility_PuppetStrengthening_Goliad_GoliadPuppetStrengtheningAoeSettings {
    // The last member in the macro brings its own semicolon, so none follows here.
    QOR_PUPPET_STRENGTHENING_AOE_MEMBERS
};

// Built on ActiveAbilityChunk in spite of its prefix, so it takes no sub-move settings as a
// template argument; its subMoves are a plain member and hold summons.
struct MeleeAbility_PuppetStrengthening_Goliad : ActiveAbilityChunk {
    using GoliadPuppetStrengtheningAoeSettings =
        MeleeAbility_PuppetStrengthening_Goliad_GoliadPuppetStrengtheningAoeSettings;
    QorString tag;
    QorString prepareCommand = std::string();
    fix timeToRelease;
    QorString releaseCommand = std::string();
    fix summonDelayAfterRelease;
    fix delayForWarning;
    QorArchetypeRef<EarlyWarningArchetype> warningArchetype;
    // The passive, the switch-in attack and the ultimate use the same element type, so a change to
    // ZavuvSummonSubMove reaches all four abilities.
    std::vector<ZavuvSummonSubMove> subMoves;
    MeleeAbility_PuppetStrengthening_Goliad_GoliadPuppetStrengtheningAoeSettings aoeSettings;
    fix stunAdjustment;
};

struct PassiveAbility_PuppetOperation_Goliad : PassiveAbilityChunk {
    QorString tag;
    // Text rather than a number, as the expression mark in the definition shows. It has to be
    // evaluated before it is compared with a count; the default is the text of the number 3.
    QorString maxPuppetCount = std::string("3");
    QorString puppetDuration = std::string("10");
    std::vector<QorChunkRef<BuffChunk>> initialBuffs;
    ZavuvSummonSubMove summonSettings;
    fix interval;
    FixReplaceableValue ultimateValueOnSummon;
};

struct ShootingAbility_MarksBeamGun_Goliad : ShootingAbilitySampleBulletChunk {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
};

// One damage step of the charge. It has no base, hence the void in its definition.
struct GoliadChargeSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct GoliadChargeSubMove : MeleeAbilitySubMove {
    std::vector<GoliadChargeSection> sections;
};

// Holds exactly one sub-move by value, unlike the beam blade's list; several hits are made by
// adding sections inside it.
struct GoliadChargeMeleeSubMoveSetting : MeleeSubMoveSettings {
    GoliadChargeSubMove subMove;
};

struct SwitchInAbility_PuppetAttack_Goliad : MeleeAbilityChunk<GoliadChargeMeleeSubMoveSetting> {
    QorString tag;
    ZavuvSummonSubMove summonSettings;
};

struct UltimateAbility_PuppetStrengthening_Goliad_GoliadPuppetStrengtheningAoeSettings {
    QOR_PUPPET_STRENGTHENING_AOE_MEMBERS
};

struct UltimateAbility_PuppetStrengthening_Goliad : UltimateAbilityChunk {
    using GoliadPuppetStrengtheningAoeSettings =
        UltimateAbility_PuppetStrengthening_Goliad_GoliadPuppetStrengtheningAoeSettings;
    QorString tag;
    std::vector<ZavuvSummonSubMove> subMoves;
    UltimateAbility_PuppetStrengthening_Goliad_GoliadPuppetStrengtheningAoeSettings aoeSettings;
};

}  // namespace qor

QOR_DEF(qor::GoliadBeamBladeSubMove, "GoliadBeamBladeSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::GoliadBeamBladeSubMoveSettings, "GoliadBeamBladeSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMoves));
QOR_DEF_MARKED(qor::MeleeAbility_BeamBlade_Goliad, "MeleeAbility_BeamBlade_Goliad",
               qor::MeleeAbilityChunk<qor::GoliadBeamBladeSubMoveSettings>, QOR_CATALOGUE_MENU("Goliad"),
               QOR_CATALOGUE_TAG, QOR_FIELD(puppetAbilityName), QOR_FIELD(buff));
// Names the owner and the short alias instead of a quoted type name. It stands ahead of the
// owner's definition, which lists a field of this type.
QOR_DEF_NESTED(qor::MeleeAbility_PuppetStrengthening_Goliad, GoliadPuppetStrengtheningAoeSettings, void,
               QOR_PUPPET_STRENGTHENING_AOE_FIELDS);
QOR_DEF_MARKED(qor::MeleeAbility_PuppetStrengthening_Goliad, "MeleeAbility_PuppetStrengthening_Goliad",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("Goliad"), QOR_CATALOGUE_TAG, QOR_FIELD(prepareCommand),
               QOR_FIELD(timeToRelease), QOR_FIELD(releaseCommand), QOR_FIELD(summonDelayAfterRelease),
               QOR_FIELD(delayForWarning), QOR_FIELD(warningArchetype), QOR_FIELD(subMoves), QOR_FIELD(aoeSettings),
               QOR_FIELD(stunAdjustment));
// Only the two text members carry the expression mark; interval is a fix and is listed without
// one.
QOR_DEF_MARKED(qor::PassiveAbility_PuppetOperation_Goliad, "PassiveAbility_PuppetOperation_Goliad",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Goliad"), QOR_CATALOGUE_TAG,
               QOR_FIELD(maxPuppetCount, qor::mark::expression), QOR_FIELD(puppetDuration, qor::mark::expression),
               QOR_FIELD(initialBuffs), QOR_FIELD(summonSettings), QOR_FIELD(interval),
               QOR_FIELD(ultimateValueOnSummon));
QOR_DEF_MARKED(qor::ShootingAbility_MarksBeamGun_Goliad, "ShootingAbility_MarksBeamGun_Goliad",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Goliad"), QOR_CATALOGUE_TAG, QOR_FIELD(buff));
QOR_DEF(qor::GoliadChargeSection, "GoliadChargeSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::GoliadChargeSubMove, "GoliadChargeSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(sections));
QOR_DEF(qor::GoliadChargeMeleeSubMoveSetting, "GoliadChargeMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbility_PuppetAttack_Goliad, "SwitchInAbility_PuppetAttack_Goliad",
               qor::MeleeAbilityChunk<qor::GoliadChargeMeleeSubMoveSetting>, QOR_CATALOGUE_MENU("Goliad"),
               QOR_CATALOGUE_TAG, QOR_FIELD(summonSettings));
QOR_DEF_NESTED(qor::UltimateAbility_PuppetStrengthening_Goliad, GoliadPuppetStrengtheningAoeSettings, void,
               QOR_PUPPET_STRENGTHENING_AOE_FIELDS);
QOR_DEF_MARKED(qor::UltimateAbility_PuppetStrengthening_Goliad, "UltimateAbility_PuppetStrengthening_Goliad",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Goliad"), QOR_CATALOGUE_TAG, QOR_FIELD(subMoves),
               QOR_FIELD(aoeSettings));
