/*
 * Describes one smoke ability as data in three layers, the chunk, its sub-move settings and a
 * single sub-move, and lists the fields of each for the definition system. The innermost sub-move
 * holds all the smoke values, so that is where a new setting and its field entry would go.
 */
#pragma once
// The defensive smoke of MotherShip02.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class ElectromagneticInterferenceArchetype;

struct MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMove : MeleeAbilitySubMove {
    fix smokeTime;
    fix damageDecrease;
    // Refers to an ability tag record through a singleton record reference, unlike
    // smokeVisualEffect, which is an archetype reference. The two reference types are not
    // interchangeable.
    QorSingletonRecordRef<AbilityTagRecord> abilityTag;
    QorArchetypeRef<ElectromagneticInterferenceArchetype> smokeVisualEffect;
    FVector3 smokeOffset;
    QorAudioEvent smokeAudio;
};

struct MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMove firstMove;
};

struct MeleeAbilityChunk_DefenseSmoke_MotherShip02
    : MeleeAbilityChunk<MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMoveSettings> {
    QorString tag;
};

}  // namespace qor

// smokeAudio is the one field here with marks, both designer audio and optional. The smoke effect
// reference and the numbers have none.
QOR_DEF(qor::MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMove, "MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMove",
        qor::MeleeAbilitySubMove, QOR_FIELD(smokeTime), QOR_FIELD(damageDecrease), QOR_FIELD(abilityTag),
        QOR_FIELD(smokeVisualEffect), QOR_FIELD(smokeOffset),
        QOR_FIELD(smokeAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMoveSettings,
        "MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_DefenseSmoke_MotherShip02, "MeleeAbilityChunk_DefenseSmoke_MotherShip02",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_DefenseSmoke_MotherShip02SubMoveSettings>,
               QOR_CATALOGUE_MENU("MotherShip02"), QOR_CATALOGUE_TAG);
