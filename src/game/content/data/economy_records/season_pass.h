/*
 * Declares the season pass and its levels as two separate record types and describes both to the
 * def system. Neither holds a reference to the other: a level row has no field for the round of
 * its pass. Both registrations use the same Record arguments and leave out the Preload mark.
 */
#pragma once
// Season pass records: the passes and their levels.
#include <cstdint>
#include <string>

#include "game/content/data/droppables.h"

namespace qor {

// Season pass levels.
struct SeasonPassLevelRecord : QorInstancedRecord {
    std::int32_t level = 0;
    std::int32_t experience = 0;
    QorString droppableId;
    QorString extraDroppableId;
    std::int32_t diamond = 0;
};
// Season passes.
struct SeasonPassRecord : QorInstancedRecord {
    std::int32_t round = 0;
    QorLocalizationKeyRef name;
    // The pass fields come in pairs: each of the three activations has a gift id here and a
    // droppable id below, so a further activation needs both.
    QorString activePassGiftId = std::string();
    QorString activeLuxuriousPassGiftId = std::string();
    QorString activeUpgradeLuxuriousPassGiftId = std::string();
    QorString activePassDroppableId;
    QorString activeLuxuriousPassDroppableId;
    QorString activeUpgradeLuxuriousPassDroppableId;
    std::int32_t luxuriousPassRewardLevel = 0;
};

}  // namespace qor

QOR_DEF_MARKED(qor::SeasonPassLevelRecord, "SeasonPassLevelRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "SeasonPass", "Vexa/SeasonPassRecord"), QOR_FIELD(level),
               QOR_FIELD(experience), QOR_FIELD(droppableId), QOR_FIELD(extraDroppableId), QOR_FIELD(diamond));
// The gift ids and the name are marked noJson, while the matching droppable ids are not.
QOR_DEF_MARKED(qor::SeasonPassRecord, "SeasonPassRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "SeasonPass", "Vexa/SeasonPassRecord"), QOR_FIELD(round),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(activePassGiftId, qor::mark::noJson),
               QOR_FIELD(activeLuxuriousPassGiftId, qor::mark::noJson),
               QOR_FIELD(activeUpgradeLuxuriousPassGiftId, qor::mark::noJson), QOR_FIELD(activePassDroppableId),
               QOR_FIELD(activeLuxuriousPassDroppableId), QOR_FIELD(activeUpgradeLuxuriousPassDroppableId),
               QOR_FIELD(luxuriousPassRewardLevel));
