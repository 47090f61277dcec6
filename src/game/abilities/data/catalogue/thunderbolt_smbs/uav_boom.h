/*
 * Declares the data block for the drone's self-destruction and registers it under the UAVBoom
 * menu. The struct holds values and references with no methods, and the QOR_DEF_MARKED list after
 * the namespace names its members in declaration order, with marks on some of them.
 */
#pragma once
// The abilities of UAVBoom: the drone's self-destruction.
#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class CircleEarlyWarningArchetype;

struct ExtraAbilityChunk_SelfDestruct_UAVBoom : ExtraAbilityChunk {
    QorString tag;
    fix followDuration;
    fix deathDuration;
    FVector3 effectOffset;
    QorArchetypeRef<QorVisualEffectArchetype> followVisualEffect;
    // CircleEarlyWarningArchetype is only declared above, so this reference has to compile against
    // an incomplete type.
    QorArchetypeRef<CircleEarlyWarningArchetype> earlyWarningArchetype;
    QorAudioEvent startLoopAudio;
    QorAudioEvent endLoopAudio;
    fix explodeDelay;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> explodeVisualEffect;
    QorAudioEvent explodeAudio;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
};

}  // namespace qor

// Both explosion cues and the follow effect are marked optional, while the hit effect and hit
// audio are not.
QOR_DEF_MARKED(qor::ExtraAbilityChunk_SelfDestruct_UAVBoom, "ExtraAbilityChunk_SelfDestruct_UAVBoom",
               qor::ExtraAbilityChunk, QOR_CATALOGUE_MENU("UAVBoom"), QOR_CATALOGUE_TAG, QOR_FIELD(followDuration),
               QOR_FIELD(deathDuration), QOR_FIELD(effectOffset), QOR_FIELD(followVisualEffect, qor::mark::optional),
               QOR_FIELD(earlyWarningArchetype), QOR_FIELD(startLoopAudio, qor::mark::designerAudio),
               QOR_FIELD(endLoopAudio, qor::mark::designerAudio), QOR_FIELD(explodeDelay), QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(explodeVisualEffect, qor::mark::optional),
               QOR_FIELD(explodeAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(hitVisualEffect),
               QOR_FIELD(hitAudio, qor::mark::designerAudio));
