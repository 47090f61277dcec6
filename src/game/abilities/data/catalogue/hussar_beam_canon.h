/*
 * Declares the settings of a ray gun ability that is built on the melee template, and registers
 * them with the QOR_DEF macros. One hit sub-move sits in the settings struct passed to the
 * template, and the early warning is a separate member of the ability.
 */
#pragma once
// The ray gun of the beam cannon of Hussar.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Uses the hit effect macro, not the plain hit one; the definition has to use the matching
// QOR_HIT_EFFECT_SUB_MOVE_FIELDS.
struct RayGunAbilityHussarBeamCanonSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

struct RayGunAbilityHussarBeamCanonSubMoveSettings : MeleeSubMoveSettings {
    RayGunAbilityHussarBeamCanonSubMove firstMove;
};

// Keeps its own start and life time, so changing the hit does not move the warning; the two have
// to be tuned together.
struct RayGunAbility_Hussar_BeamCanon_EarlyWarningSettings {
    QorArchetypeRef<EarlyWarningArchetype> archetype;
    fix startTime;
    fix lifeTime;
    FVector3 position;
};

struct RayGunAbility_Hussar_BeamCanon : MeleeAbilityChunk<RayGunAbilityHussarBeamCanonSubMoveSettings> {
    using EarlyWarningSettings = RayGunAbility_Hussar_BeamCanon_EarlyWarningSettings;
    QorString tag;
    RayGunAbility_Hussar_BeamCanon_EarlyWarningSettings earlyWarningSettings;
};

}  // namespace qor

QOR_DEF(qor::RayGunAbilityHussarBeamCanonSubMove, "RayGunAbilityHussarBeamCanonSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::RayGunAbilityHussarBeamCanonSubMoveSettings, "RayGunAbilityHussarBeamCanonSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_NESTED(qor::RayGunAbility_Hussar_BeamCanon, EarlyWarningSettings, void, QOR_FIELD(archetype),
               QOR_FIELD(startTime), QOR_FIELD(lifeTime), QOR_FIELD(position));
// The menu name is HussarBeamCanon, without the underscore of the type name.
QOR_DEF_MARKED(qor::RayGunAbility_Hussar_BeamCanon, "RayGunAbility_Hussar_BeamCanon",
               qor::MeleeAbilityChunk<qor::RayGunAbilityHussarBeamCanonSubMoveSettings>,
               QOR_CATALOGUE_MENU("HussarBeamCanon"), QOR_CATALOGUE_TAG, QOR_FIELD(earlyWarningSettings));
