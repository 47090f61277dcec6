#pragma once
// The double rewards of material levels.
#include <cstdint>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Double rewards of material levels.
struct MaterialDoubleRewardRecord : QorSingletonRecord {
    QorLocalizationKeyRef desc;
    std::int32_t times = 5;
    std::vector<QorChunkSoftRef<DroppableChunk>> ignoreDrops;
};

}  // namespace qor

QOR_DEF_MARKED(qor::MaterialDoubleRewardRecord, "MaterialDoubleRewardRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Material", "Vexa/NeoChip"),
               QOR_FIELD(desc, qor::mark::noJson), QOR_FIELD(times), QOR_FIELD(ignoreDrops));
