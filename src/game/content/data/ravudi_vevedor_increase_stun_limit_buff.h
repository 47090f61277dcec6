#pragma once
// The modifier buff among RavudiVevedor's abilities: it raises the stun limit
// by a whole number.
#include <cstdint>

#include "game/abilities/data/buff_chunks.h"

namespace qor {

struct RavudiVevedorIncreaseStunLimitBuff : ModifierBuffChunk {
    QorString tag;
    std::int32_t stunLimitIncreaseValue = 0;
};

}  // namespace qor

QOR_DEF_MARKED(qor::RavudiVevedorIncreaseStunLimitBuff, "RavudiVevedorIncreaseStunLimitBuff", qor::ModifierBuffChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Buff"), QOR_FIELD(tag, qor::mark::tag),
               QOR_FIELD(stunLimitIncreaseValue));
