/*
 * Holds the data of one mecha's abilities and lists, type by type, the fields that belong to each
 * definition. Settings nest in layers: a melee-style ability chunk derives from MeleeAbilityChunk
 * of its sub-move settings, the settings hold a sub-move, and the sub-move holds the values or a
 * list of sections. The structs declare data and no methods. The macros after the namespace tie
 * each struct to a registered name, a base type and its fields, so a member and its macro entry
 * must change together. ReadValueRecoverySettings is also used by night_bride.h, so a change to it
 * reaches both mechas.
 */
#pragma once
// The abilities of Matsumoto: the turret, the passives, the therapeutic drone,
// the charge punch and the repair robot, with the shared expression recovery.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class VadiDroneArchtype;

// Sits at namespace scope because the ability below names it as the template argument of its own
// base class, and a type nested inside that ability could not be named there yet. The alias in the
// ability then gives it a nested name for QOR_DEF_NESTED.
struct MeleeAbility_BuildTurret_Matsumoto_MatsumotoBuildTurretSubMoveSettings : MeleeSubMoveSettings {
    ZavuvSummonSubMove subMove;
};

struct MeleeAbility_BuildTurret_Matsumoto
    : MeleeAbilityChunk<MeleeAbility_BuildTurret_Matsumoto_MatsumotoBuildTurretSubMoveSettings> {
    using MatsumotoBuildTurretSubMoveSettings = MeleeAbility_BuildTurret_Matsumoto_MatsumotoBuildTurretSubMoveSettings;
    QorString tag;
    FixReplaceableValue ultimateValue;
};

// Its buff list starts null, unlike the other passives'.
struct PassiveAbilityChunk_DefenceUp_Matsumoto : PassiveAbilityChunk {
    QorString tag;
    // The optional keeps two states apart. A newly built chunk has no value at all, while a chunk
    // given an empty vector has a value of size 0, so check has_value() before reading the list.
    std::optional<std::vector<QorChunkRef<BuffChunk>>> buffs;
};

struct PassiveAbility_EmergencyRepair_Matsumoto : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> passiveBuff;
};

struct ReadValueRecoverySettings {
    // Text, not a number: its field entry carries the expression mark. The flat amount is the
    // separate fixed-point recoveryValue.
    QorString recoveryRate;
    fix recoveryValue;
    bool immediately = false;
    fix recoveryInterval;
    fix recoveryTime;
    QorArchetypeRef<QorVisualEffectArchetype> recoveryEffectArchetype;
    QorAudioEvent recoveryAudio;
};

struct SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMove : MeleeAbilitySubMove {
    QorArchetypeRef<VadiDroneArchtype> droneArchetype;
    FVector3 spawnOffset;
    FVector3 followOffset;
    ReadValueRecoverySettings recoverySettings;
};

struct SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMoveSettings : MeleeSubMoveSettings {
    SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMove firstMove;
};

struct SupportingAbilityChunk_TherapeuticDrone_Matsumoto
    : MeleeAbilityChunk<SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMoveSettings> {
    // Starts with the same text as the registered name in QOR_DEF_MARKED. They are two separate
    // literals, so a rename has to touch both.
    QorString tag = std::string("SupportingAbilityChunk_TherapeuticDrone_Matsumoto");
};

struct MatsumotoChargeSection {
    // The macro declares a group of members, and QOR_DAMAGE_SECTION_FIELDS lists the matching
    // fields further down; use the two as a pair. hitAudio stays outside both, which lets its
    // entry carry its own mark.
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct MatsumotoChargeSubMove : MeleeAbilitySubMove {
    std::vector<MatsumotoChargeSection> sections;
};

struct MatsumotoChargeMeleeSubMoveSetting : MeleeSubMoveSettings {
    MatsumotoChargeSubMove subMove;
};

struct UltimateAbility_BuildRepairRobot_Matsumoto : UltimateAbilityChunk {
    QorString tag;
    // The same sub-move type as the turret's, but held directly by the chunk, with no
    // MeleeSubMoveSettings layer between.
    ZavuvSummonSubMove subMove;
};

struct SwitchInAbilityChunk_ChargePunch_Matsumoto : MeleeAbilityChunk<MatsumotoChargeMeleeSubMoveSetting> {
    QorString tag;
};

}  // namespace qor

QOR_DEF_NESTED(qor::MeleeAbility_BuildTurret_Matsumoto, MatsumotoBuildTurretSubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbility_BuildTurret_Matsumoto, "MeleeAbility_BuildTurret_Matsumoto",
               qor::MeleeAbilityChunk<qor::MeleeAbility_BuildTurret_Matsumoto_MatsumotoBuildTurretSubMoveSettings>,
               QOR_CATALOGUE_MENU("Matsumoto"), QOR_CATALOGUE_TAG, QOR_FIELD(ultimateValue));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_DefenceUp_Matsumoto, "PassiveAbilityChunk_DefenceUp_Matsumoto",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Matsumoto"), QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::PassiveAbility_EmergencyRepair_Matsumoto, "PassiveAbility_EmergencyRepair_Matsumoto",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Matsumoto"), QOR_CATALOGUE_TAG, QOR_FIELD(passiveBuff));
// The third argument is the base type, and void stands for a struct without one. The effect and
// the audio are marked optional, the numeric fields are not.
QOR_DEF(qor::ReadValueRecoverySettings, "ReadValueRecoverySettings", void,
        QOR_FIELD(recoveryRate, qor::mark::expression), QOR_FIELD(recoveryValue), QOR_FIELD(immediately),
        QOR_FIELD(recoveryInterval), QOR_FIELD(recoveryTime), QOR_FIELD(recoveryEffectArchetype, qor::mark::optional),
        QOR_FIELD(recoveryAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMove,
        "SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(droneArchetype), QOR_FIELD(spawnOffset), QOR_FIELD(followOffset), QOR_FIELD(recoverySettings));
QOR_DEF(qor::SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMoveSettings,
        "SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::SupportingAbilityChunk_TherapeuticDrone_Matsumoto,
               "SupportingAbilityChunk_TherapeuticDrone_Matsumoto",
               qor::MeleeAbilityChunk<qor::SupportingAbilityChunk_TherapeuticDrone_Matsumoto_SubMoveSettings>,
               QOR_CATALOGUE_MENU("Matsumoto"), QOR_CATALOGUE_TAG);
QOR_DEF(qor::MatsumotoChargeSection, "MatsumotoChargeSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::MatsumotoChargeSubMove, "MatsumotoChargeSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(sections));
QOR_DEF(qor::MatsumotoChargeMeleeSubMoveSetting, "MatsumotoChargeMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::UltimateAbility_BuildRepairRobot_Matsumoto, "UltimateAbility_BuildRepairRobot_Matsumoto",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Matsumoto"), QOR_CATALOGUE_TAG, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_ChargePunch_Matsumoto, "SwitchInAbilityChunk_ChargePunch_Matsumoto",
               qor::MeleeAbilityChunk<qor::MatsumotoChargeMeleeSubMoveSetting>, QOR_CATALOGUE_MENU("Matsumoto"),
               QOR_CATALOGUE_TAG);
