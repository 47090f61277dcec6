/*
 * Holds two kinds of player data keyed to a level: one record with stamina and experience numbers,
 * and one with a list of drop entries. Each embeds a small struct that is defined before it at
 * namespace scope and aliased into it. The QOR_DEF blocks at the end describe the fields, so a new
 * member needs an entry there as well.
 */
#pragma once
// Player level records: level, stamina and drops by level.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

struct UserLevelRecord_RoguelikeUserSettings {
    std::int32_t mobLevel = 0;
    std::int32_t allowZavuvLevel = 0;
    // Starts at 1 where the two levels above start at 0, and is the one field of this struct
    // described with noJson.
    std::int32_t pilotLevel = 1;
    fix rogueDropCor;
};
struct UserDroppedLevelRecord_Dropped {
    QorString id = std::string();
    // An entry that sets no factor keeps 1, not 0.
    fix factor = fix(1);
};
// Player level and stamina.
struct UserLevelRecord : QorSingletonRecord {
    using RoguelikeUserSettings = UserLevelRecord_RoguelikeUserSettings;
    std::int32_t level = 0;
    std::int32_t maxStamina = 0;
    std::int32_t awardStamina = 0;
    std::int32_t upgradeExperience = 0;
    UserLevelRecord_RoguelikeUserSettings roguelikeUserSettings;
    std::int32_t targetResourceAmount = 0;
};
// Drops by player level.
struct UserDroppedLevelRecord : QorInstancedRecord {
    using Dropped = UserDroppedLevelRecord_Dropped;
    std::int32_t level = 0;
    std::vector<UserDroppedLevelRecord_Dropped> droppeds;
};

}  // namespace qor

// Names the struct through the alias inside the record, so the alias and this line must change
// together.
QOR_DEF_NESTED(qor::UserLevelRecord, RoguelikeUserSettings, void, QOR_FIELD(mobLevel), QOR_FIELD(allowZavuvLevel),
               QOR_FIELD(pilotLevel, qor::mark::noJson), QOR_FIELD(rogueDropCor));
QOR_DEF_NESTED(qor::UserDroppedLevelRecord, Dropped, void, QOR_FIELD(id, qor::mark::json),
               QOR_FIELD(factor, qor::mark::json));
QOR_DEF_MARKED(qor::UserLevelRecord, "UserLevelRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "User", "Vexa/User"), QOR_FIELD(level),
               QOR_FIELD(maxStamina), QOR_FIELD(awardStamina), QOR_FIELD(upgradeExperience),
               QOR_FIELD(roguelikeUserSettings), QOR_FIELD(targetResourceAmount));
// JsonOptIn goes with an explicit json mark on both fields here and on both fields of Dropped.
QOR_DEF_MARKED(qor::UserDroppedLevelRecord, "UserDroppedLevelRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Preload().JsonOptIn().Record("Vexa", "User", "Vexa/User"),
               QOR_FIELD(level, qor::mark::json), QOR_FIELD(droppeds, qor::mark::json));
