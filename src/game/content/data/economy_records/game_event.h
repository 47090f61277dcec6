#pragma once
// Event item records: the drops of events and the conversion of event items
// when an event is settled.
#include <cstdint>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct BaseLevelChunk;

// Event drops.
struct EventDropRecord : QorInstancedRecord {
    QorChunkSoftRef<BaseLevelChunk> id;
    std::vector<QorString> droppedID;
    void Check() override;
};
// Conversion of event items when an event is settled.
struct ItemConvertRecord : QorSingletonRecord {
    std::int32_t eventId = 0;
    QorChunkSoftRef<QorChunk> convertFromItemId;
    QorChunkSoftRef<QorChunk> convertToItemId;
    fix conversionRatio;
};

}  // namespace qor

QOR_DEF_MARKED(qor::EventDropRecord, "EventDropRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "GameEvent", "Vexa/EventDropRecord"), QOR_FIELD(id),
               QOR_FIELD(droppedID));
QOR_DEF_MARKED(qor::ItemConvertRecord, "ItemConvertRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "GameEvent", "Vexa/GameEvent"), QOR_FIELD(eventId),
               QOR_FIELD(convertFromItemId), QOR_FIELD(convertToItemId), QOR_FIELD(conversionRatio));
