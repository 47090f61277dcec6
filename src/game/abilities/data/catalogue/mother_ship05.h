/*
 * Describes a pulse with a timed change of scale and a shooting ability with a second set of
 * bullet settings, and lists the fields of both. Neither uses sub-move settings: the pulse keeps
 * its values directly on an ActiveAbilityChunk, and the shooting ability adds to a base that is
 * parameterised by its bullet type.
 */
#pragma once
// The pulse jamming and the cluster munition of MotherShip05.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// One point of a scale-over-time list. Points at times 0 and 2 with scales 1 and 5, for example,
// are two entries in timePoints; the struct itself does not order or blend them.
struct MeleeAbility_EMP_MotherShip5_ScaleTimePoint {
    fix time;
    fix scale;
};

struct MeleeAbility_EMP_MotherShip5 : ActiveAbilityChunk {
    using ScaleTimePoint = MeleeAbility_EMP_MotherShip5_ScaleTimePoint;
    QorString tag;
    AoeDamageShape shape;
    std::vector<MeleeAbility_EMP_MotherShip5_ScaleTimePoint> timePoints;
    // Stored on its own and not derived from the last entry of timePoints, so editing one does not
    // move the other.
    fix duration;
    QorChunkRef<BuffChunk> paralyzeBuff;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    QorAudioEvent audioEvent;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    EarlyWarningSettings earlyWarningSettings;
};

struct ShootingAbility_ClusterMunition_MotherShip05 : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag;
    // The same type as the template argument of the base, but a separate object, so the
    // sub-bullets can have values unlike those of the main bullet.
    ExplosiveBulletSettings subBulletSettings;
};

}  // namespace qor

QOR_DEF_NESTED(qor::MeleeAbility_EMP_MotherShip5, ScaleTimePoint, void, QOR_FIELD(time), QOR_FIELD(scale));
QOR_DEF_MARKED(qor::MeleeAbility_EMP_MotherShip5, "MeleeAbility_EMP_MotherShip5", qor::ActiveAbilityChunk,
               QOR_CATALOGUE_MENU("MotherShip05"), QOR_CATALOGUE_TAG, QOR_FIELD(shape), QOR_FIELD(timePoints),
               QOR_FIELD(duration), QOR_FIELD(paralyzeBuff), QOR_FIELD(visualEffect), QOR_FIELD(audioEvent),
               QOR_FIELD(hitVisualEffect), QOR_FIELD(hitAudio, qor::mark::designerAudio),
               QOR_FIELD(earlyWarningSettings));
QOR_DEF_MARKED(qor::ShootingAbility_ClusterMunition_MotherShip05, "ShootingAbility_ClusterMunition_MotherShip05",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_CATALOGUE_MENU("MotherShip05"),
               QOR_CATALOGUE_TAG, QOR_FIELD(subBulletSettings));
