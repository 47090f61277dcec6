/*
 * Declares the settings structs of HalberdWarrior's abilities and registers each with a QOR_DEF
 * macro. The melee abilities wrap HalberdWarriorSubMove in a settings struct and pass that to the
 * melee template, while the shooting abilities pick a bullet type in the same way. Structs that
 * belong to a single ability are declared at namespace level under a long name and given a short
 * alias inside their owner. The owner's definition comes after that of its nested struct, and
 * every member has to be listed there again.
 */
#pragma once
// The abilities of HalberdWarrior; its holders hold the plain hit declared with
// Fenrir's abilities.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/fenrir.h"

namespace qor {

// Reference targets, named only.
class DecoyMissileSmokeArchetype;

// Holds two moves by value, so the complete HalberdWarriorSubMove is needed and a forward
// declaration could not replace the include of fenrir.h.
struct HalberdWarriorSubMoveSettings : MeleeSubMoveSettings {
    HalberdWarriorSubMove firstMove;
    HalberdWarriorSubMove secondMove;
};

// Has no settings beyond its tag; everything about the two hits comes in through the template
// argument.
struct MeleeAbilityChunk_CrashCombo_HalberdWarrior : MeleeAbilityChunk<HalberdWarriorSubMoveSettings> {
    QorString tag;
};

struct PassiveAbilityChunk_BloodThirsty_HalberdWarrior : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
};

// Declared outside its owner because the owner holds it by value and needs the complete type; the
// alias in the owner gives the short name.
struct ShootingAbilityChunk_DecoyMissile_HalberdWarrior_HalberdWarriorDecoyMissileSummonSettings {
    QorChunkRef<BuffChunk> debuff;
    QorArchetypeRef<DecoyMissileSmokeArchetype> decoyMissileSmokeArchetype;
    // Both maxNum and duration are expressions kept as text and are marked optional, so a reader
    // has to cope with either being left out before evaluating it.
    QorString maxNum;
    QorString duration;
    FVector3 offset;
    FVector3 size;
};

struct ShootingAbilityChunk_DecoyMissile_HalberdWarrior : ShootingAbilityChunkOf<AoeBulletSetting> {
    using HalberdWarriorDecoyMissileSummonSettings =
        ShootingAbilityChunk_DecoyMissile_HalberdWarrior_HalberdWarriorDecoyMissileSummonSettings;
    QorString tag;
    // Damage settings of the missile ability itself; the debuff for the summoned smoke is kept
    // apart in summonSettings.
    AoeDamageSettings aoeDamageSettings;
    ShootingAbilityChunk_DecoyMissile_HalberdWarrior_HalberdWarriorDecoyMissileSummonSettings summonSettings;
};

// Describes the spread of the shots. With randomSector at its default of false, the random choice
// has to be switched on in the data.
struct ShootingAbilityChunk_NeoTraceMissile_HalberdWarrior_SectorShootingSettings {
    fix angle;
    fix sectorInterval;
    bool randomSector = false;
};

// Uses ExplosiveBulletSettings where the other two shooting abilities here use AoeBulletSetting,
// and has no AoeDamageSettings member of its own.
struct ShootingAbilityChunk_NeoTraceMissile_HalberdWarrior : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    using SectorShootingSettings = ShootingAbilityChunk_NeoTraceMissile_HalberdWarrior_SectorShootingSettings;
    QorString tag;
    ShootingAbilityChunk_NeoTraceMissile_HalberdWarrior_SectorShootingSettings sectorShootingSettings;
};

// The quoted name in the definition is spelled exactly like this type, so a rename has to touch
// both.
struct ShootingAbilityChunk_StrightBullet_HalberdWarrior : ShootingAbilityChunkOf<AoeBulletSetting> {
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
};

// The same hit type as the combo, but a single one, so this is a separate settings struct and not
// a combo with one move left empty.
struct HalberdWarriorSwitchInSubMoveSetting : MeleeSubMoveSettings {
    HalberdWarriorSubMove subMove;
};

struct SwitchInAbilityChunk_JumpKick_HalberdWarrior : MeleeAbilityChunk<HalberdWarriorSwitchInSubMoveSetting> {
    QorString tag;
};

// Has an outAbilityName of its own, distinct from the member with that name in the owner; setting
// one leaves the other empty.
struct UltimateAbilityChunk_CruisingMode_HalberdWarrior_FormChangeSettings {
    QorString outAbilityName = std::string();
};

// Derives from the ultimate base and refers to forms and abilities by name. These names start
// empty and are marked optional, so test for empty text before a lookup.
struct UltimateAbilityChunk_CruisingMode_HalberdWarrior : UltimateAbilityChunk {
    using FormChangeSettings = UltimateAbilityChunk_CruisingMode_HalberdWarrior_FormChangeSettings;
    QorString tag;
    // Text to be evaluated, and optional; unlike the names below it is given no initializer here.
    QorString aircraftDuration;
    QorString floatCommand = std::string();
    QorString airFormName = std::string();
    QorString outAbilityName = std::string();
    QorString inAbilityName = std::string();
    fix upSpeed;
    UltimateAbilityChunk_CruisingMode_HalberdWarrior_FormChangeSettings toLocomotionFormSettings;
    QorChunkRef<BuffChunk> buff;
};

}  // namespace qor

QOR_DEF(qor::HalberdWarriorSubMoveSettings, "HalberdWarriorSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstMove), QOR_FIELD(secondMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_CrashCombo_HalberdWarrior, "MeleeAbilityChunk_CrashCombo_HalberdWarrior",
               qor::MeleeAbilityChunk<qor::HalberdWarriorSubMoveSettings>, QOR_CATALOGUE_MENU("HalberdWarrior"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_BloodThirsty_HalberdWarrior, "PassiveAbilityChunk_BloodThirsty_HalberdWarrior",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("HalberdWarrior"), QOR_CATALOGUE_TAG, QOR_FIELD(buff));
// The debuff, offset and size carry no mark, so only the smoke reference and the two expressions
// may be left out.
QOR_DEF_NESTED(qor::ShootingAbilityChunk_DecoyMissile_HalberdWarrior, HalberdWarriorDecoyMissileSummonSettings, void,
               QOR_FIELD(debuff), QOR_FIELD(decoyMissileSmokeArchetype, qor::mark::optional),
               QOR_FIELD(maxNum, qor::mark::expression, qor::mark::optional),
               QOR_FIELD(duration, qor::mark::optional, qor::mark::expression), QOR_FIELD(offset), QOR_FIELD(size));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_DecoyMissile_HalberdWarrior,
               "ShootingAbilityChunk_DecoyMissile_HalberdWarrior", qor::ShootingAbilityChunkOf<qor::AoeBulletSetting>,
               QOR_CATALOGUE_MENU("HalberdWarrior"), QOR_CATALOGUE_TAG, QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(summonSettings));
QOR_DEF_NESTED(qor::ShootingAbilityChunk_NeoTraceMissile_HalberdWarrior, SectorShootingSettings, void, QOR_FIELD(angle),
               QOR_FIELD(sectorInterval), QOR_FIELD(randomSector));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_NeoTraceMissile_HalberdWarrior,
               "ShootingAbilityChunk_NeoTraceMissile_HalberdWarrior",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_CATALOGUE_MENU("HalberdWarrior"),
               QOR_CATALOGUE_TAG, QOR_FIELD(sectorShootingSettings));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_StrightBullet_HalberdWarrior,
               "ShootingAbilityChunk_StrightBullet_HalberdWarrior", qor::ShootingAbilityChunkOf<qor::AoeBulletSetting>,
               QOR_CATALOGUE_MENU("HalberdWarrior"), QOR_CATALOGUE_TAG, QOR_FIELD(aoeDamageSettings));
QOR_DEF(qor::HalberdWarriorSwitchInSubMoveSetting, "HalberdWarriorSwitchInSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_JumpKick_HalberdWarrior, "SwitchInAbilityChunk_JumpKick_HalberdWarrior",
               qor::MeleeAbilityChunk<qor::HalberdWarriorSwitchInSubMoveSetting>, QOR_CATALOGUE_MENU("HalberdWarrior"),
               QOR_CATALOGUE_TAG);
QOR_DEF_NESTED(qor::UltimateAbilityChunk_CruisingMode_HalberdWarrior, FormChangeSettings, void,
               QOR_FIELD(outAbilityName, qor::mark::optional));
// Every text member is optional, while upSpeed, the form settings and the buff are not.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_CruisingMode_HalberdWarrior,
               "UltimateAbilityChunk_CruisingMode_HalberdWarrior", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("HalberdWarrior"), QOR_CATALOGUE_TAG,
               QOR_FIELD(aircraftDuration, qor::mark::optional, qor::mark::expression),
               QOR_FIELD(floatCommand, qor::mark::optional), QOR_FIELD(airFormName, qor::mark::optional),
               QOR_FIELD(outAbilityName, qor::mark::optional), QOR_FIELD(inAbilityName, qor::mark::optional),
               QOR_FIELD(upSpeed), QOR_FIELD(toLocomotionFormSettings), QOR_FIELD(buff));
