/*
 * Defines the rows that link an event to its chunk and window, and the levels of a card-flip game.
 * A card-flip row owns its list of FlopCardSettings by value, so the card groups are stored with
 * their level and not shared between levels. The records and the nested settings each override
 * Check, so a rule about one group belongs in FlopCardSettings and a rule across groups in the
 * record.
 */
#pragma once
// Event records: the events, and the card-flip game of the Reduruv event.
#include <cstdint>
#include <vector>

#include "game/content/data/activity_card_rarity.h"
#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct ActivityCardChunk;
struct ActivityChunk;

// The cards of one rarity in the card-flip game.
struct FlopCardSettings : IQorCheckable {
    QorChunkSoftRef<ActivityCardChunk> activityCard;
    std::int32_t cardCount = 0;
    // Empty braces set this to the enum's zero value until data fills it in.
    ActivityCardRarity activityCardRarity{};
    QorString droppablePackage;
    void Check() override;
};
// Events.
struct ActivityRecord : QorSingletonRecord {
    std::int32_t activityId = 0;
    QorChunkSoftRef<ActivityChunk> activity;
    QorString mainWindowLuaTableName;
    void Check() override;
};
// Card-flip game of the Reduruv event.
struct ReduruvFlopCardRecord : QorSingletonRecord {
    std::int32_t level = 0;
    // Stored separately from the cardCount of each group. A level with groups of 2, 4 and 6 cards
    // holds 12 in its groups.
    std::int32_t levelCardCount = 0;
    std::int32_t cost = 0;
    QorChunkSoftRef<ItemChunk> costItem;
    // Marked optional in the description below, so a level may go without a completion reward.
    QorString completeReward;
    std::vector<FlopCardSettings> flopCardSetting;
    void Check() override;
};

}  // namespace qor

QOR_DEF(qor::FlopCardSettings, "FlopCardSettings", void, QOR_FIELD(activityCard), QOR_FIELD(cardCount),
        QOR_FIELD(activityCardRarity), QOR_FIELD(droppablePackage));
QOR_DEF_MARKED(qor::ActivityRecord, "ActivityRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Activity", "Vexa/Activity"), QOR_FIELD(activityId),
               QOR_FIELD(activity), QOR_FIELD(mainWindowLuaTableName));
QOR_DEF_MARKED(qor::ReduruvFlopCardRecord, "ReduruvFlopCardRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Activity/Reduruv", "Vexa/Activity/Reduruv"), QOR_FIELD(level),
               QOR_FIELD(levelCardCount), QOR_FIELD(cost), QOR_FIELD(costItem),
               QOR_FIELD(completeReward, qor::mark::optional), QOR_FIELD(flopCardSetting));
