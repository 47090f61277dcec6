#pragma once
// The records of the "ZavuvTrait" folder: the costs of the trait graph's rings.
#include <cstdint>
#include <vector>

#include "foundation/defs/def_base.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

struct ZavuvTraitRingCostRecord : QorInstancedRecord {
    std::int32_t layer = 0;
    std::int32_t ring = 0;
    std::int32_t specialCost = 0;
    std::vector<std::int32_t> rarityCosts{1, 1, 1, 1};
};

}  // namespace qor

QOR_DEF_MARKED(qor::ZavuvTraitRingCostRecord, "ZavuvTraitRingCostRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("ZavuvTrait", "Vexa/ZavuvTrait"), QOR_FIELD(layer), QOR_FIELD(ring),
               QOR_FIELD(specialCost), QOR_FIELD(rarityCosts));
