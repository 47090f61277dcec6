/*
 * Holds one catalogue group's ability data as structs, then describes their fields to the type
 * system through the QOR_DEF macros at the end. A chunk takes the shared settings from its base
 * and adds what differs; three chunks add nothing at all. Larger chunks nest settings structs by
 * value, and inner types come before the outer ones in both halves. A member change therefore has
 * to be made twice, in the struct and in its definition block.
 */
#pragma once
// The abilities of Geier: bombing, the beam blade, the switch, the passives, the
// shooting abilities and the two bombing ultimates.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/shepherd_type_a/siren.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/thunder_bolt.h"

namespace qor {

// Adds no members; the separate type brings its own registered name and serves as the base of the
// RankA chunk below.
struct BombAbilityChunk_GeierB : ShootingAbilityExplosiveBulletChunk {};

struct BombAbilityChunk_GeierB_RankA : BombAbilityChunk_GeierB {
    QorString tag;
    QorChunkRef<BuffChunk> rankBuff;
    fix buffChance;
};

// The base is borrowed from the ThunderBolt catalogue header, so a change to that blade's data
// changes this one too.
struct MeleeAbilityChunk_BeamBlade_Geier : MeleeAbilityChunk_BeamBlade_ThunderBolt {
    QorString tag;
};

// The hit members come from QOR_HIT_SUB_MOVE_MEMBERS and their description from
// QOR_HIT_SUB_MOVE_FIELDS; keep the two macros as a pair, or members and described fields drift
// apart.
struct GeierSwitchSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

struct GeierSwitchMeleeSubMoveSetting : MeleeSubMoveSettings {
    GeierSwitchSubMove subMove;
};

// Defined below with plain QOR_DEF, so unlike the other ability chunks here it carries no menu
// mark.
struct MeleeAbilityChunk_Switch_Geier : MeleeAbilityChunk<GeierSwitchMeleeSubMoveSetting> {
    QorString tag;
};

struct PassiveAbilityChunk_Geier : PassiveAbilityChunk {
    QorString tag;
    QorString formula = std::string();
    QorChunkRef<BuffChunk> passiveBuff;
    fix furyValue;
};

struct PassiveAbilityChunk_Geier_Aircraft : PassiveAbilityChunk {
    QorString tag;
    // Text rather than a fix number because the definition marks it as an expression; a number
    // type could not hold one.
    QorString aircraftDuration;
    QorString formName = std::string();
    QorString outAbilityName = std::string();
    QorString inAbilityName = std::string();
};

struct ShootingAbilityChunk_GeierA : ShootingAbilitySampleBulletChunk {};

struct ShootingAbilityChunk_GeierB : ShootingAbilityExplosiveBulletChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

struct SwitchAbilityChunk_GeierA : SwitchTransferAbilityChunk {};

// Line has the value 0, so the empty braces on earlyWarningType below make it Line. A new kind
// must also be listed in the QOR_DEF_ENUM block.
enum class UltimateAbilityChunk_PinPointBombing_Geier_EarlyWarningType : std::int32_t {
    Line = 0,
    Area = 1,
    Circle = 2
};

// Declared at namespace level and aliased inside the chunk as EarlyWarningSettings; the nested
// definition below goes by that alias, so a rename touches both.
struct UltimateAbilityChunk_PinPointBombing_Geier_EarlyWarningSettings {
    fix shortestPressingTime;
    UltimateAbilityChunk_PinPointBombing_Geier_EarlyWarningType earlyWarningType{};
    // Offset, size and radius sit side by side for the three warning types. Nothing ties them to a
    // type, so setting radius does not by itself select Circle.
    FVector3 offset;
    FVector2 size;
    fix radius;
    std::int32_t muzzleIndex = 1;
    QorArchetypeRef<QorRenderMeshArchetype> earlyWarningMesh;
    QorArchetypeRef<QorRenderMeshArchetype> enemyEarlyWarningMesh;
};

enum class UltimateAbilityChunk_PinPointBombing_Geier_ExecuteMode : std::int32_t { Tap = 0, Release = 1 };

// Built directly on the Siren melee chunk although its name says ultimate, whereas the
// PointedBombing chunk below derives directly from UltimateAbilityChunk.
struct UltimateAbilityChunk_PinPointBombing_Geier : MeleeAbilityChunk_BusterGunDartle_Siren {
    using ExecuteMode = UltimateAbilityChunk_PinPointBombing_Geier_ExecuteMode;
    using EarlyWarningType = UltimateAbilityChunk_PinPointBombing_Geier_EarlyWarningType;
    using EarlyWarningSettings = UltimateAbilityChunk_PinPointBombing_Geier_EarlyWarningSettings;
    QorString tag;
    UltimateAbilityVideoSettings videoSettings;
    QorArchetypeRef<QorVisualEffectArchetype> abilityVisualEffect;
    fix timeScale = fix(1);
    QorString command = std::string();
    bool enablePrepare = false;
    fix prepareTime;
    QorString prepareCommand = std::string();
    UltimateAbilityChunk_PinPointBombing_Geier_ExecuteMode executeMode{};
    UltimateAbilityChunk_PinPointBombing_Geier_EarlyWarningSettings earlyWarningSettings;
    // Both slide times default to -1, which no real duration can be, so an unset time stays
    // distinct from an explicit 0.
    fix cameraSlideInTime = fix(-1);
    fix cameraSlideOutTime = fix(-1);
    QorChunkRef<CameraSlideSettingsChunk> cameraSlideSettings;
};

struct PointedBombingBulletSettings : BulletSettings {
    AoeDamageSettings aoeDamageSettings;
    QorChunkRef<BuffChunk> hitDownBuff;
    fix probability;
};

// Has no base type. Part of its members come from two macros, one at each end, and the definition
// below repeats that order with the matching FIELDS macros.
struct PointedBombingShootSetting {
    QOR_AIM_SPAN_MEMBERS
    fix interval;
    fix count;
    FVector3 spawnPosition;
    PointedBombingBulletSettings bulletSettings;
    QorArchetypeRef<QorVisualEffectArchetype> fireVisualEffect;
    QorAudioEvent fireAudio;
    QOR_TWO_AREAS_MEMBERS
};

struct UltimateAbilityChunk_PointedBombing_Geier : UltimateAbilityChunk {
    QorString tag;
    PointedBombingShootSetting shootSetting;
    fix damageAttenRatio;
    fix minDamageAttenRatio;
};

}  // namespace qor

QOR_DEF_ENUM(qor::UltimateAbilityChunk_PinPointBombing_Geier_EarlyWarningType, QOR_ENUM_VALUE(Line),
             QOR_ENUM_VALUE(Area), QOR_ENUM_VALUE(Circle));
QOR_DEF_ENUM(qor::UltimateAbilityChunk_PinPointBombing_Geier_ExecuteMode, QOR_ENUM_VALUE(Tap), QOR_ENUM_VALUE(Release));
// The third argument repeats the C++ base class, so a new base has to be entered here too. There
// is no QOR_CATALOGUE_TAG because the type declares no tag.
QOR_DEF_MARKED(qor::BombAbilityChunk_GeierB, "BombAbilityChunk_GeierB", qor::ShootingAbilityExplosiveBulletChunk,
               QOR_CATALOGUE_MENU("Geier"));
QOR_DEF_MARKED(qor::BombAbilityChunk_GeierB_RankA, "BombAbilityChunk_GeierB_RankA", qor::BombAbilityChunk_GeierB,
               QOR_CATALOGUE_MENU("Geier"), QOR_CATALOGUE_TAG, QOR_FIELD(rankBuff), QOR_FIELD(buffChance));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BeamBlade_Geier, "MeleeAbilityChunk_BeamBlade_Geier",
               qor::MeleeAbilityChunk_BeamBlade_ThunderBolt, QOR_CATALOGUE_MENU("Geier"), QOR_CATALOGUE_TAG);
QOR_DEF(qor::GeierSwitchSubMove, "GeierSwitchSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::GeierSwitchMeleeSubMoveSetting, "GeierSwitchMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF(qor::MeleeAbilityChunk_Switch_Geier, "MeleeAbilityChunk_Switch_Geier",
        qor::MeleeAbilityChunk<qor::GeierSwitchMeleeSubMoveSetting>, QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Geier, "PassiveAbilityChunk_Geier", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("Geier"), QOR_CATALOGUE_TAG, QOR_FIELD(formula, qor::mark::optional),
               QOR_FIELD(passiveBuff), QOR_FIELD(furyValue));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Geier_Aircraft, "PassiveAbilityChunk_Geier_Aircraft", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("Geier"), QOR_CATALOGUE_TAG, QOR_FIELD(aircraftDuration, qor::mark::expression),
               QOR_FIELD(formName), QOR_FIELD(outAbilityName), QOR_FIELD(inAbilityName));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_GeierA, "ShootingAbilityChunk_GeierA", qor::ShootingAbilitySampleBulletChunk,
               QOR_CATALOGUE_MENU("Geier"));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_GeierB, "ShootingAbilityChunk_GeierB",
               qor::ShootingAbilityExplosiveBulletChunk, QOR_CATALOGUE_MENU("Geier"), QOR_CATALOGUE_TAG,
               QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::SwitchAbilityChunk_GeierA, "SwitchAbilityChunk_GeierA", qor::SwitchTransferAbilityChunk,
               QOR_CATALOGUE_MENU("Geier"));
// Here void says that the settings have no base type. The block precedes the chunk's own because
// that chunk has a field of this type.
QOR_DEF_NESTED(qor::UltimateAbilityChunk_PinPointBombing_Geier, EarlyWarningSettings, void,
               QOR_FIELD(shortestPressingTime), QOR_FIELD(earlyWarningType), QOR_FIELD(offset), QOR_FIELD(size),
               QOR_FIELD(radius), QOR_FIELD(muzzleIndex), QOR_FIELD(earlyWarningMesh, qor::mark::optional),
               QOR_FIELD(enemyEarlyWarningMesh, qor::mark::optional));
// The one menu mark in this group with Optional() added; command, earlyWarningSettings and
// cameraSlideSettings are marked required all the same.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_PinPointBombing_Geier, "UltimateAbilityChunk_PinPointBombing_Geier",
               qor::MeleeAbilityChunk_BusterGunDartle_Siren, QOR_CATALOGUE_MENU("Geier").Optional(), QOR_CATALOGUE_TAG,
               QOR_FIELD(videoSettings), QOR_FIELD(abilityVisualEffect), QOR_FIELD(timeScale),
               QOR_FIELD(command, qor::mark::required), QOR_FIELD(enablePrepare), QOR_FIELD(prepareTime),
               QOR_FIELD(prepareCommand), QOR_FIELD(executeMode), QOR_FIELD(earlyWarningSettings, qor::mark::required),
               QOR_FIELD(cameraSlideInTime), QOR_FIELD(cameraSlideOutTime),
               QOR_FIELD(cameraSlideSettings, qor::mark::required));
QOR_DEF(qor::PointedBombingBulletSettings, "PointedBombingBulletSettings", qor::BulletSettings,
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitDownBuff), QOR_FIELD(probability));
QOR_DEF_MARKED(qor::PointedBombingShootSetting, "PointedBombingShootSetting", void, qor::QorTypeMarks().Optional(),
               QOR_AIM_SPAN_FIELDS, QOR_FIELD(interval), QOR_FIELD(count), QOR_FIELD(spawnPosition),
               QOR_FIELD(bulletSettings, qor::mark::required), QOR_FIELD(fireVisualEffect), QOR_FIELD(fireAudio),
               QOR_TWO_AREAS_FIELDS);
QOR_DEF_MARKED(qor::UltimateAbilityChunk_PointedBombing_Geier, "UltimateAbilityChunk_PointedBombing_Geier",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Geier"), QOR_CATALOGUE_TAG, QOR_FIELD(shootSetting),
               QOR_FIELD(damageAttenRatio), QOR_FIELD(minDamageAttenRatio));
