#pragma once
// What the record catalogues share: the enumerations their columns name (the
// battle type, the rarity and the weekday) and the marks of a record type.
#include <cstdint>
#include <string_view>

#include "foundation/defs/def_describe.h"
#include "game/abilities/data/zavuv_battle_types.h"
#include "game/content/data/characters.h"

namespace qor {

enum class Weekday : std::int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

// A record type of the game: its files' folder under the records folder ("" for
// the folder itself) and its create-record menu.
constexpr QorTypeMarks QorVexaRecordMarks(std::string_view folder, std::string_view menu) {
    return QorTypeMarks().Record("Vexa", folder, menu);
}

}  // namespace qor

QOR_DEF_ENUM(qor::Weekday, QOR_ENUM_VALUE(Sunday), QOR_ENUM_VALUE(Monday), QOR_ENUM_VALUE(Tuesday),
             QOR_ENUM_VALUE(Wednesday), QOR_ENUM_VALUE(Thursday), QOR_ENUM_VALUE(Friday), QOR_ENUM_VALUE(Saturday));
