/*
 * Defines one record, a list of strings for each tile map, and describes it without the Preload
 * mark.
 */
#pragma once
// The tile maps.
#include <cstdint>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Tile maps.
struct TileMapRecord : QorInstancedRecord {
    std::vector<QorString> cols;
};

}  // namespace qor

QOR_DEF_MARKED(qor::TileMapRecord, "TileMapRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "TileMap", "Vexa/TileMap"), QOR_FIELD(cols));
