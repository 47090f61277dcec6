/*
 * Describes a passive that warns and then explodes, as one flat struct with the warning, explosion
 * and hit values side by side, and lists those fields for the definition system.
 */
#pragma once
// The self-destruction of Nagual.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class CircleEarlyWarningArchetype;

struct PassiveAbility_SelfExplode_Nagual : PassiveAbilityChunk {
    QorString tag;
    fix earlyWarningStartTime;
    QorArchetypeRef<CircleEarlyWarningArchetype> earlyWarningArchetype;
    // The same archetype type as the field above but a separate reference, so the two warnings can
    // look different.
    QorArchetypeRef<CircleEarlyWarningArchetype> enemyEarlyWarningArchetype;
    fix explodeTime;
    FVector3 explodeOffset;
    QorArchetypeRef<QorVisualEffectArchetype> explodeVisualEffect;
    QorAudioEvent explodeAudio;
    // No semicolon follows because the macro ends its own declarations. QOR_HIT_SUB_MOVE_FIELDS is
    // its partner in the field list; hitAudio is outside both and gets its own marks there.
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

}  // namespace qor

QOR_DEF_MARKED(qor::PassiveAbility_SelfExplode_Nagual, "PassiveAbility_SelfExplode_Nagual", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("Nagual"), QOR_CATALOGUE_TAG, QOR_FIELD(earlyWarningStartTime),
               QOR_FIELD(earlyWarningArchetype), QOR_FIELD(enemyEarlyWarningArchetype), QOR_FIELD(explodeTime),
               QOR_FIELD(explodeOffset), QOR_FIELD(explodeVisualEffect),
               QOR_FIELD(explodeAudio, qor::mark::designerAudio), QOR_HIT_SUB_MOVE_FIELDS,
               QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
