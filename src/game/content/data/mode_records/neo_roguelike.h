/*
 * Defines a single weighted entry of the roguelike item library, tying an item chunk and a
 * category chunk to a quality, and describes it for the definition system.
 */
#pragma once
// The roguelike item library.
#include <cstdint>

#include "game/content/data/droppables.h"
#include "game/content/data/roguelike_run.h"

namespace qor {

// Reference targets, named only.
struct RoguelikeItemCategoryChunk;
// A forward declaration suffices because the record holds QorChunkRef wrappers, not the chunks.
struct RoguelikeItemChunk;

// Roguelike item library.
struct RoguelikeItemRecord : QorSingletonRecord {
    QorChunkRef<RoguelikeItemChunk> itemChunk;
    RoguelikeItemQuality quality{};
    std::int32_t weight = 0;
    QorChunkRef<RoguelikeItemCategoryChunk> categoryChunk;
};

}  // namespace qor

QOR_DEF_MARKED(qor::RoguelikeItemRecord, "RoguelikeItemRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "NeoRoguelike", "Vexa/Roguelike"), QOR_FIELD(itemChunk),
               QOR_FIELD(quality), QOR_FIELD(weight), QOR_FIELD(categoryChunk));
