#pragma once
// The mecha battle types and the cluster records of the mecha forms, which
// ability definitions and the game's components both name.
#include <cstdint>
#include <string>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_describe.h"

namespace qor {

enum class ZavuvBattleType : std::int32_t { Assault = 0, Cqc = 1, Heavy = 2, Sniper = 3, Special = 4, All = 5 };

struct ZavuvClusterInfo {
    bool isLeader{};
    QorString tag = std::string();
};

}  // namespace qor

QOR_DEF_ENUM(qor::ZavuvBattleType, QOR_ENUM_VALUE(Assault), QOR_ENUM_VALUE(Cqc), QOR_ENUM_VALUE(Heavy),
             QOR_ENUM_VALUE(Sniper), QOR_ENUM_VALUE(Special), QOR_ENUM_VALUE(All));
QOR_DEF(qor::ZavuvClusterInfo, "ZavuvClusterInfo", void, QOR_FIELD(isLeader), QOR_FIELD(tag));
