/*
 * Describes the machine gun, melee, missile and mortar attacks of one machine as plain data, then
 * lists their fields for the definition system. Each ability chunk wraps a settings struct, which
 * wraps one sub-move; the machine gun and the mortar go one step deeper, to a vector of sections.
 * Damage sits on the chunk for the machine gun, the missiles and the mortar, but inside the
 * sub-move for the melee attack. Both missile abilities are built on the same sub-move settings
 * type, so an edit to that type changes both.
 */
#pragma once
// The abilities of MineExcavatorV2 and of its multiple-missile variant.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class ExcavatorBulletAreaArchetype;
// A bare declaration is enough here because these classes appear only as the template argument of
// QorArchetypeRef. Code that uses their members needs the full definitions.
class ExcavatorBulletLineArchetype;
class ExcavatorBulletPointArchetype;

struct MineExcavatorV2MachineGunSection {
    fix time;
    QorArchetypeRef<ExcavatorBulletLineArchetype> lineArchetype;
};

struct MineExcavatorV2MachineGunSubMove : MeleeAbilitySubMove {
    // May hold no sections, one or many. Nothing in this struct sorts them by time, so the order
    // is the one in which they were filled in.
    std::vector<MineExcavatorV2MachineGunSection> sections;
};

struct MineExcavatorV2MachineGunSubMoveSettings : MeleeSubMoveSettings {
    MineExcavatorV2MachineGunSubMove subMove;
};

struct MeleeAbilityChunk_MachineGun_MineExcavatorV2 : MeleeAbilityChunk<MineExcavatorV2MachineGunSubMoveSettings> {
    QorString tag;
    BulletAttackModifySettings attackModifySettings;
    // Held once for the whole ability. A section has only a time and a line archetype, so sections
    // cannot differ in damage through their own data.
    DamageSettings damageSettings;
};

// Carries its own damage, hit effect, warning and audio, unlike the other sub-moves here, whose
// damage settings sit on the ability chunk. The chunk built on it therefore adds only a tag.
struct MineExcavatorV2MeleeSubMove : MeleeAbilitySubMove {
    MovableAoeSettings movableAoeSettings;
    DamageSettings damageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    QorAudioEvent startAudio;
    FVector3 offset;
    fix delayTime;
    EarlyWarningSettings earlyWarningSettings;
};

struct MineExcavatorV2MeleeSubMoveSettings : MeleeSubMoveSettings {
    MineExcavatorV2MeleeSubMove subMove;
};

struct MeleeAbilityChunk_Melee_MineExcavatorV2 : MeleeAbilityChunk<MineExcavatorV2MeleeSubMoveSettings> {
    QorString tag;
};

// Shared by the single missile and the multiple variant. Each chunk holds its own copy through its
// base, so values may differ between the two while the layout stays the same.
struct MineExcavatorV2MissileMeleeSubMove : MeleeAbilitySubMove {
    QorArchetypeRef<ExcavatorBulletPointArchetype> pointArchetype;
    FVector3 defaultOffset;
    // A range rather than a single distance, next to the fixed defaultOffset.
    FixRange bulletPointSpawnDistance;
};

struct MineExcavatorV2MissileMeleeSubMoveSettings : MeleeSubMoveSettings {
    MineExcavatorV2MissileMeleeSubMove subMove;
};

struct MeleeAbilityChunk_Missile_MineExcavatorV2 : MeleeAbilityChunk<MineExcavatorV2MissileMeleeSubMoveSettings> {
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent explosiveAudio;
};

struct MineExcavatorV2MortarSection {
    // Separate from delay below: each section stores both values, so a change to one leaves the
    // other as it was.
    fix time;
    QorArchetypeRef<ExcavatorBulletAreaArchetype> areaArchetype;
    // Set for each section, so two entries of one mortar move can name different positions as well
    // as different times.
    FVector3 createPosition;
    fix delay;
};

struct MineExcavatorV2MortarSubMove : MeleeAbilitySubMove {
    std::vector<MineExcavatorV2MortarSection> sections;
};

struct MineExcavatorV2MortarSubMoveSettings : MeleeSubMoveSettings {
    MineExcavatorV2MortarSubMove subMove;
};

struct MeleeAbilityChunk_Mortar_MineExcavatorV2 : MeleeAbilityChunk<MineExcavatorV2MortarSubMoveSettings> {
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent explosiveAudio;
};

// Derives from the same template base as the single missile ability, not from that ability. The
// damage settings and explosive audio are therefore declared again here, and a reference to
// MeleeAbilityChunk_Missile_MineExcavatorV2 cannot bind to this type.
struct MeleeAbilityChunk_Missile_MineExcavatorV2_Multiple
    : MeleeAbilityChunk<MineExcavatorV2MissileMeleeSubMoveSettings> {
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
    QorString launchCommand;
    QorArchetypeRef<QorVisualEffectArchetype> launchEffect;
    QorAudioEvent launchAudio;
    FVector3 offset;
    // A newly built chunk starts with a count of 2 and an interval of fix(1). The count is a
    // signed integer, so the type itself does not rule out zero or negative values.
    std::int32_t missileCount = 2;
    fix interval = fix(1);
    QorAudioEvent explosiveAudio;
};

}  // namespace qor

QOR_DEF(qor::MineExcavatorV2MachineGunSection, "MineExcavatorV2MachineGunSection", void, QOR_FIELD(time),
        QOR_FIELD(lineArchetype));
QOR_DEF(qor::MineExcavatorV2MachineGunSubMove, "MineExcavatorV2MachineGunSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(sections));
QOR_DEF(qor::MineExcavatorV2MachineGunSubMoveSettings, "MineExcavatorV2MachineGunSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_MachineGun_MineExcavatorV2, "MeleeAbilityChunk_MachineGun_MineExcavatorV2",
               qor::MeleeAbilityChunk<qor::MineExcavatorV2MachineGunSubMoveSettings>,
               QOR_CATALOGUE_MENU("MineExcavatorV2"), QOR_CATALOGUE_TAG, QOR_FIELD(attackModifySettings),
               QOR_FIELD(damageSettings));
// Both audio fields are marked optional, while visualEffect is not. The marks belong to this list
// and not to the struct, so they have to be kept up here.
QOR_DEF(qor::MineExcavatorV2MeleeSubMove, "MineExcavatorV2MeleeSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(movableAoeSettings), QOR_FIELD(damageSettings), QOR_FIELD(hitVisualEffectSettings),
        QOR_FIELD(hitAudio, qor::mark::optional), QOR_FIELD(visualEffect), QOR_FIELD(startAudio, qor::mark::optional),
        QOR_FIELD(offset), QOR_FIELD(delayTime), QOR_FIELD(earlyWarningSettings));
QOR_DEF(qor::MineExcavatorV2MeleeSubMoveSettings, "MineExcavatorV2MeleeSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Melee_MineExcavatorV2, "MeleeAbilityChunk_Melee_MineExcavatorV2",
               qor::MeleeAbilityChunk<qor::MineExcavatorV2MeleeSubMoveSettings>, QOR_CATALOGUE_MENU("MineExcavatorV2"),
               QOR_CATALOGUE_TAG);
// Because the type is shared, the optional mark on pointArchetype holds for both missile
// abilities.
QOR_DEF(qor::MineExcavatorV2MissileMeleeSubMove, "MineExcavatorV2MissileMeleeSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(pointArchetype, qor::mark::optional), QOR_FIELD(defaultOffset), QOR_FIELD(bulletPointSpawnDistance));
QOR_DEF(qor::MineExcavatorV2MissileMeleeSubMoveSettings, "MineExcavatorV2MissileMeleeSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Missile_MineExcavatorV2, "MeleeAbilityChunk_Missile_MineExcavatorV2",
               qor::MeleeAbilityChunk<qor::MineExcavatorV2MissileMeleeSubMoveSettings>,
               QOR_CATALOGUE_MENU("MineExcavatorV2"), QOR_CATALOGUE_TAG, QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(explosiveAudio, qor::mark::optional));
QOR_DEF(qor::MineExcavatorV2MortarSection, "MineExcavatorV2MortarSection", void, QOR_FIELD(time),
        QOR_FIELD(areaArchetype), QOR_FIELD(createPosition), QOR_FIELD(delay));
QOR_DEF(qor::MineExcavatorV2MortarSubMove, "MineExcavatorV2MortarSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(sections));
QOR_DEF(qor::MineExcavatorV2MortarSubMoveSettings, "MineExcavatorV2MortarSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
// explosiveAudio has no optional mark here, although the field of the same name has one in both
// missile abilities. Copying an entry from one to another would change that.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Mortar_MineExcavatorV2, "MeleeAbilityChunk_Mortar_MineExcavatorV2",
               qor::MeleeAbilityChunk<qor::MineExcavatorV2MortarSubMoveSettings>, QOR_CATALOGUE_MENU("MineExcavatorV2"),
               QOR_CATALOGUE_TAG, QOR_FIELD(aoeDamageSettings), QOR_FIELD(explosiveAudio));
// Uses its own menu text, MineExcavatorV2_Multiple, so it is listed apart from the other four
// abilities. The sub-move fields are not repeated, since they belong to the settings type.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Missile_MineExcavatorV2_Multiple,
               "MeleeAbilityChunk_Missile_MineExcavatorV2_Multiple",
               qor::MeleeAbilityChunk<qor::MineExcavatorV2MissileMeleeSubMoveSettings>,
               QOR_CATALOGUE_MENU("MineExcavatorV2_Multiple"), QOR_CATALOGUE_TAG, QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(launchCommand), QOR_FIELD(launchEffect), QOR_FIELD(launchAudio), QOR_FIELD(offset),
               QOR_FIELD(missileCount), QOR_FIELD(interval), QOR_FIELD(explosiveAudio, qor::mark::optional));
