/*
 * Groups the values of one shield in a struct without a base or methods, then passes its members
 * by name to the def macro.
 */
#pragma once
// The abilities of ShepherdTypeA; for now the deployed shield that other
// mechas' abilities hold.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class ShepherdShieldArchetype;

struct ShepherdShieldSettings {
    QorArchetypeRef<ShepherdShieldArchetype> shieldArchetype;
    FVector3 spawnOffset;
    FixReplaceableValue healthConvertRate;
    fix attributeConvertRate;
    ShepherdShieldSettings_BuffFieldSettings buffFieldSettings;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    // A plain bool gets no value from default initialisation, so the initialiser matters: a fresh
    // struct starts with the flag on.
    bool triggerDestroyAoe = true;
    ShepherdShieldSettings_DestroyAoeDamageSettings destroyAoeDamageSettings;
    QorChunkRef<BuffChunk> destroyBuff;
    FVector3 buffAreaSize;
    fix invulnerableDuration;
};

}  // namespace qor

// The macro sees just the names given here, so a new member has to be added to this list as well
// as to the struct. void fills the base slot because the struct derives from nothing.
QOR_DEF(qor::ShepherdShieldSettings, "ShepherdShieldSettings", void, QOR_FIELD(shieldArchetype), QOR_FIELD(spawnOffset),
        QOR_FIELD(healthConvertRate), QOR_FIELD(attributeConvertRate), QOR_FIELD(buffFieldSettings),
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect, qor::mark::optional),
        QOR_FIELD(hitAudio, qor::mark::optional), QOR_FIELD(triggerDestroyAoe), QOR_FIELD(destroyAoeDamageSettings),
        QOR_FIELD(destroyBuff), QOR_FIELD(buffAreaSize), QOR_FIELD(invulnerableDuration));
