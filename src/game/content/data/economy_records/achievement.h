/*
 * Defines one row of the achievement table and describes it to the def system. The kind of goal
 * reuses QuestType from the quest records, which is why that header is included. Conditions and
 * rewards are lists of strings, so a row can carry several of each, and the texts and icon shown
 * to players are marked noJson in the description.
 */
#pragma once
// Achievement records: what a player achieves and the drops it gives.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"
#include "game/content/data/economy_records/quest.h"

namespace qor {

// Achievements.
struct AchievementRecord : QorInstancedRecord {
    std::int32_t id = 0;
    std::int32_t groupId = 0;
    QuestType type{};
    std::vector<QorString> conditions;
    std::int32_t number = 0;
    // An integer used as a flag, and on by default, so a row has to be given 0 to be switched off.
    std::int32_t isActive = 1;
    std::int32_t starNumber = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef conditionDescription;
    QorLocalizationKeyRef description;
    QorString descParamType = std::string();
    std::vector<QorString> droppeds;
};

}  // namespace qor

QOR_DEF_MARKED(qor::AchievementRecord, "AchievementRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Achievement", "Vexa/Achievement"), QOR_FIELD(id), QOR_FIELD(groupId),
               QOR_FIELD(type), QOR_FIELD(conditions), QOR_FIELD(number), QOR_FIELD(isActive), QOR_FIELD(starNumber),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(conditionDescription, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson),
               QOR_FIELD(descParamType, qor::mark::noJson), QOR_FIELD(droppeds));
