#pragma once
// The rarity of an activity card, declared on its own so that the activity
// cards and the card-flip records name the same enumeration.
#include <cstdint>

#include "foundation/defs/def_describe.h"

namespace qor {

enum class ActivityCardRarity : std::int32_t { R = 0, SR = 1, SSR = 2, Core = 999 };

}  // namespace qor

QOR_DEF_ENUM(qor::ActivityCardRarity, QOR_ENUM_VALUE(R), QOR_ENUM_VALUE(SR), QOR_ENUM_VALUE(SSR), QOR_ENUM_VALUE(Core));
