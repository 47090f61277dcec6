#pragma once
// A shadow clone of the mecha: a shared payload that holds melee blocks.
#include "game/abilities/data/shadow_clone_attack_jinroga.h"

namespace qor {

struct ShadowCloneSettings {
    FVector3 offset;
    bool syncFaceDirection = true;
    fix lifeTime;
    QorArchetypeRef<QorPlayerArchetype> archetype;
    MeleeCatchSettings catchSettings;
    MeleeMoveSettings moveSettings;
    std::vector<MeleeAbilityChunk_ShadowCloneAttack_Jinroga_ShadowCloneDamageSection> sections;
    QorChunkRef<AbilityVisualEffectTimelineChunk> visualEffectTimeline;
};

}  // namespace qor

QOR_DEF(qor::ShadowCloneSettings, "ShadowCloneSettings", void, QOR_FIELD(offset), QOR_FIELD(syncFaceDirection),
        QOR_FIELD(lifeTime), QOR_FIELD(archetype), QOR_FIELD(catchSettings), QOR_FIELD(moveSettings),
        QOR_FIELD(sections), QOR_FIELD(visualEffectTimeline));
