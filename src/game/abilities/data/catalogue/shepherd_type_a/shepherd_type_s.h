/*
 * Describes one ultimate as data: the ability holds a list of sub-moves, each with its own time
 * and hit data, and both structs get a def entry.
 */
#pragma once
// The abilities of ShepherdTypeS: the triple slash.
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct UltimateAbilityChunk_TripleSlash_ShepherdTypeS_SubMove {
    fix time;
    // The macro brings its own semicolons. Its partner QOR_HIT_SUB_MOVE_FIELDS stands in the def
    // entry at the same place, between time and hitAudio.
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct UltimateAbilityChunk_TripleSlash_ShepherdTypeS : UltimateAbilityChunk {
    // The default repeats the type's registered name letter for letter, so a rename has to change
    // this string too.
    QorString tag = std::string("UltimateAbilityChunk_TripleSlash_ShepherdTypeS");
    MeleeCatchSettings catchSettings;
    QorChunkRef<AbilityVisualEffectTimelineChunk> visualEffectTimeline;
    std::vector<UltimateAbilityChunk_TripleSlash_ShepherdTypeS_SubMove> subMove;
    QorChunkRef<BuffChunk> targetBuff;
};

}  // namespace qor

QOR_DEF(qor::UltimateAbilityChunk_TripleSlash_ShepherdTypeS_SubMove,
        "UltimateAbilityChunk_TripleSlash_ShepherdTypeS_SubMove", void, QOR_FIELD(time), QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_TripleSlash_ShepherdTypeS, "UltimateAbilityChunk_TripleSlash_ShepherdTypeS",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("ShepherdTypeS"), QOR_CATALOGUE_TAG,
               QOR_FIELD(catchSettings), QOR_FIELD(visualEffectTimeline), QOR_FIELD(subMove), QOR_FIELD(targetBuff));
