#pragma once
// The layout of a dialogue box, named by scenario steps and tutorial definitions.
#include <cstdint>

#include "foundation/defs/def_describe.h"

namespace qor {

enum class TalkControlType : std::int32_t { Buttom = 0, Right = 1, VeryRight = 2, RightPos2 = 3, Top = 4 };

}  // namespace qor

QOR_DEF_ENUM(qor::TalkControlType, QOR_ENUM_VALUE(Buttom), QOR_ENUM_VALUE(Right), QOR_ENUM_VALUE(VeryRight),
             QOR_ENUM_VALUE(RightPos2), QOR_ENUM_VALUE(Top));
