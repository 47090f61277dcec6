#pragma once
// The kind of a roguelike battle (RoguelikeBattleLevelChunk.Type), declared at
// namespace scope so that graph nodes can hold it before the level type exists.
#include <cstdint>

#include "foundation/defs/def_describe.h"

namespace qor {

enum class RoguelikeBattleLevelChunk_Type : std::int32_t {
    Normal = 0,
    Elite = 1,
    Boss = 2,
    Final = 3,
    Support = 4,
    Repair = 5,
    Mod = 6,
    Fixed = 7
};

}  // namespace qor

QOR_DEF_ENUM(qor::RoguelikeBattleLevelChunk_Type, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Elite), QOR_ENUM_VALUE(Boss),
             QOR_ENUM_VALUE(Final), QOR_ENUM_VALUE(Support), QOR_ENUM_VALUE(Repair), QOR_ENUM_VALUE(Mod),
             QOR_ENUM_VALUE(Fixed));
