#pragma once
// A channel ability for trying the channel out, with no fields of its own.
#include <string>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct TestChannelAbilityChunk : AbilityChunk {
    QorString tag = std::string("ChannelAbility");
};

}  // namespace qor

QOR_DEF_MARKED(qor::TestChannelAbilityChunk, "TestChannelAbilityChunk", qor::AbilityChunk,
               qor::QorTypeMarks().Menu("Vexa", "Abilities"), QOR_CATALOGUE_TAG);
