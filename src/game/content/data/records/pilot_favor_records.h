#pragma once
// The records of the "Pilot/Favor" folder: pilot affection.
#include <cstdint>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct RarityChunk;

struct PilotFavorExpRecord : QorSingletonRecord {
    QorString note;
    QorChunkRef<RarityChunk> rarity;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t levelUpExp = 0;
};

}  // namespace qor

QOR_DEF_MARKED(qor::PilotFavorExpRecord, "PilotFavorExpRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot/Favor", "Vexa/Pilot/Favor").Preload(), QOR_FIELD(note, qor::mark::noJson),
               QOR_FIELD(rarity), QOR_FIELD(level), QOR_FIELD(exp), QOR_FIELD(levelUpExp));
