/*
 * Declares the UAV soldier's self-destruct as a passive ability block holding blast damage, an
 * effect and a hit sound, and registers it under the UAVSoldier menu. The hit sound is marked
 * optional, while the damage and the effect are not.
 */
#pragma once
// The self-destruct of the UAV soldier.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct PassiveAbility_SelfDestruct_UAVSoldier : PassiveAbilityChunk {
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    QorAudioEvent hitAudio;
};

}  // namespace qor

QOR_DEF_MARKED(qor::PassiveAbility_SelfDestruct_UAVSoldier, "PassiveAbility_SelfDestruct_UAVSoldier",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("UAVSoldier"), QOR_CATALOGUE_TAG,
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(visualEffect),
               QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
