/*
 * Declares the tunable data of one character's abilities as plain records, then registers each
 * record and its fields outside the namespace. The structs hold no logic; they derive from shared
 * chunk types and add the references, strings and numbers that differ for this character. Small
 * value records come before the chunks that hold them by value, as the language needs complete
 * types there. A new member needs both a declaration in the struct and an entry in the matching
 * registration below.
 */
#pragma once
// The abilities of OverlordSpruce: its passives, the mine thrower, the
// accelerated shots, the switch-in earthquake and the particle mortar.
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class ExcavatorBulletPointArchetype;

struct PassiveAbilityChunk_IcingOnCake_OverlordSpruce : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> defenceBuff;
};

struct PassiveAbilityChunk_UStableStructure_OverlordSpruce : PassiveAbilityChunk {
    QorString tag;
    // These three timings are text, not fix values, and their registration marks them as
    // expressions. Code that wants a number has to evaluate them first.
    QorString stateTime;
    QorString groupInterval;
    QorString interval;
    RecoilSettings recoilSettings;
};

struct ShootingAbilityChunk_MineThrower_OverlordSpruce : ProjectileExplosiveShootingAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> damageBuff;
    ShrapnelSettings shrapnelSettings;
};

struct ShootingAbilityChunk_Ustable_OverlordSpruce : ShootingAbilityExplosiveBulletChunk {
    // This tag starts with a literal, unlike the other tags here, which start as QorString's
    // default constructor leaves them.
    QorString tag = std::string("UstableShootingAbility");
};

struct OverlordSpruceEarthquakeSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct OverlordSpruceEarthquakeSubMoveSetting : MeleeSubMoveSettings {
    OverlordSpruceEarthquakeSubMove subMove;
};
// Although named as a switch-in, this is a melee chunk: its base is the melee template filled with
// the earthquake settings, so the hit data is reached through the sub move.
struct SwitchInAbilityChunk_Earthquake_OverlordSpruce : MeleeAbilityChunk<OverlordSpruceEarthquakeSubMoveSetting> {
    QorString tag;
};

// A value record: the sector in which the mortar's points are chosen.
struct OverlordSpruceCircularSectorSelectArea {
    FVector3 center;
    fix radius;
    fix startDegree;
    fix rotateDegree;
};
struct OverlordSpruceParticleMortarSettings {
    // The archetype is only forward declared above, so this header can hold a reference to it but
    // cannot use its members.
    QorArchetypeRef<ExcavatorBulletPointArchetype> pointArchetype;
    FVector3 defaultOffset;
    AoeDamageSettings aoeDamageSettings;
};
struct UltimateAbilityChunk_ParticleMortar_OverlordSpruce : UltimateAbilityChunk {
    QorString tag;
    // Each point carries its own archetype, offset and area damage, while the sector and the buff
    // below are held once for the whole ability.
    std::vector<OverlordSpruceParticleMortarSettings> points;
    OverlordSpruceCircularSectorSelectArea circularSectorSelectArea;
    QorChunkRef<BuffChunk> buff;
};

}  // namespace qor

// The macro stays defined after this header, so the character's name in it keeps it apart from the
// menu macros of the neighbouring headers.
#define QOR_OVERLORD_SPRUCE_MENU QOR_CATALOGUE_MENU("OverlordSpruce")

QOR_DEF_MARKED(qor::PassiveAbilityChunk_IcingOnCake_OverlordSpruce, "PassiveAbilityChunk_IcingOnCake_OverlordSpruce",
               qor::PassiveAbilityChunk, QOR_OVERLORD_SPRUCE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(defenceBuff));
// Optional() is called on the menu expression that the macro expands to, so it affects this
// registration alone. The recoil settings are the one field here marked as required.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_UStableStructure_OverlordSpruce,
               "PassiveAbilityChunk_UStableStructure_OverlordSpruce", qor::PassiveAbilityChunk,
               QOR_OVERLORD_SPRUCE_MENU.Optional(), QOR_CATALOGUE_TAG, QOR_FIELD(stateTime, qor::mark::expression),
               QOR_FIELD(groupInterval, qor::mark::expression), QOR_FIELD(interval, qor::mark::expression),
               QOR_FIELD(recoilSettings, qor::mark::required));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_MineThrower_OverlordSpruce, "ShootingAbilityChunk_MineThrower_OverlordSpruce",
               qor::ProjectileExplosiveShootingAbilityChunk, QOR_OVERLORD_SPRUCE_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(damageBuff, qor::mark::optional), QOR_FIELD(shrapnelSettings));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_Ustable_OverlordSpruce, "ShootingAbilityChunk_Ustable_OverlordSpruce",
               qor::ShootingAbilityExplosiveBulletChunk, QOR_OVERLORD_SPRUCE_MENU, QOR_CATALOGUE_TAG);
// The area damage and hit effect come from the shared members macro but are listed by hand,
// because the hit effect needs an optional mark here.
QOR_DEF(qor::OverlordSpruceEarthquakeSubMove, "OverlordSpruceEarthquakeSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect, qor::mark::optional),
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::OverlordSpruceEarthquakeSubMoveSetting, "OverlordSpruceEarthquakeSubMoveSetting",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_Earthquake_OverlordSpruce, "SwitchInAbilityChunk_Earthquake_OverlordSpruce",
               qor::MeleeAbilityChunk<qor::OverlordSpruceEarthquakeSubMoveSetting>, QOR_OVERLORD_SPRUCE_MENU,
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::OverlordSpruceCircularSectorSelectArea, "OverlordSpruceCircularSectorSelectArea", void, QOR_FIELD(center),
        QOR_FIELD(radius), QOR_FIELD(startDegree), QOR_FIELD(rotateDegree));
QOR_DEF(qor::OverlordSpruceParticleMortarSettings, "OverlordSpruceParticleMortarSettings", void,
        QOR_FIELD(pointArchetype), QOR_FIELD(defaultOffset), QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ParticleMortar_OverlordSpruce,
               "UltimateAbilityChunk_ParticleMortar_OverlordSpruce", qor::UltimateAbilityChunk,
               QOR_OVERLORD_SPRUCE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(points), QOR_FIELD(circularSectorSelectArea),
               QOR_FIELD(buff));
