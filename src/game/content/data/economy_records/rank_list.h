/*
 * Declares one ranking with its localized names, a number to show and a list of integer quests,
 * and describes the fields to the def system.
 */
#pragma once
// The rankings.
#include <cstdint>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Rankings.
struct RankListRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorString note;
    QorLocalizationKeyRef typeName;
    QorLocalizationKeyRef name;
    std::int32_t showNum = 0;
    std::vector<std::int32_t> quests;
};

}  // namespace qor

// Only typeName and name carry noJson here; note does not.
QOR_DEF_MARKED(qor::RankListRecord, "RankListRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "RankList", "Vexa/RankList"), QOR_FIELD(id), QOR_FIELD(note),
               QOR_FIELD(typeName, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(showNum),
               QOR_FIELD(quests));
