#pragma once
// The damage section of Jinroga's shadow-clone attack, which the shared shadow
// clone block holds ahead of the ability itself.
#include "game/abilities/data/melee_sub_moves.h"

namespace qor {

struct MeleeAbilityChunk_ShadowCloneAttack_Jinroga_ShadowCloneDamageSection {
    QOR_TIMED_HIT_MEMBERS
    QorAudioEvent hitAudio;
};

}  // namespace qor

QOR_DEF_NESTED(qor::MeleeAbilityChunk_ShadowCloneAttack_Jinroga, ShadowCloneDamageSection, void, QOR_TIMED_HIT_FIELDS,
               QOR_FIELD(hitAudio));
