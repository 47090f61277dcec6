/*
 * Declares the data for a single pound ability and then registers it with its settings for the
 * catalogue. The sub move sits inside the settings type, and that type is the template argument of
 * the chunk's base. Both are therefore written before the chunk, under long names, because a base
 * clause cannot name a type nested in the class it introduces.
 */
#pragma once
// The abilities of Overlord1000: one pound.
#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct MeleeAbilityChunk_Pound_Overlord1000_OverlordPoundSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> enemyBuff;
    QorChunkRef<BuffChunk> allyBuff;
};
// Its one field is spelt with a v.
struct MeleeAbilityChunk_Pound_Overlord1000_OverlordPoundSubMoveSettings : MeleeSubMoveSettings {
    // The registration names the member itself, so it has to repeat this spelling letter for
    // letter.
    MeleeAbilityChunk_Pound_Overlord1000_OverlordPoundSubMove suvMove;
};
struct MeleeAbilityChunk_Pound_Overlord1000
    : MeleeAbilityChunk<MeleeAbilityChunk_Pound_Overlord1000_OverlordPoundSubMoveSettings> {
    using OverlordPoundSubMove = MeleeAbilityChunk_Pound_Overlord1000_OverlordPoundSubMove;
    using OverlordPoundSubMoveSettings = MeleeAbilityChunk_Pound_Overlord1000_OverlordPoundSubMoveSettings;
    QorString tag;
};

}  // namespace qor

QOR_DEF_NESTED(qor::MeleeAbilityChunk_Pound_Overlord1000, OverlordPoundSubMove, qor::MeleeAbilitySubMove,
               QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio), QOR_FIELD(enemyBuff), QOR_FIELD(allyBuff));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_Pound_Overlord1000, OverlordPoundSubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(suvMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Pound_Overlord1000, "MeleeAbilityChunk_Pound_Overlord1000",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_Pound_Overlord1000_OverlordPoundSubMoveSettings>,
               QOR_CATALOGUE_MENU("Overlord1000"), QOR_CATALOGUE_TAG);
