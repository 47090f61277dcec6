#pragma once
// The bounty mode's level, apart from the arena's header: the level types hold
// the arena's buff block, so this level, which derives from them, cannot sit
// beside it.
#include "game/content/data/levels.h"

namespace qor {

struct BountyLevelChunk : StorylineLevelChunk {};

}  // namespace qor

QOR_DEF_MARKED(qor::BountyLevelChunk, "BountyLevelChunk", qor::StorylineLevelChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Bounty").Optional());
