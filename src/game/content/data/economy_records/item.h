#pragma once
// Item records: where an item is obtained and how items combine.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// One consumed item of a combination.
struct CombineConsumeItemSetting : IQorCheckable {
    QorChunkRef<ItemChunk> consumeItemId;
    QorString consumeItemName = std::string();
    std::int32_t consumeCount = 0;
    void Check() override;
};
// Combination settings that no record or definition holds: they keep the
// rule that the combination record has too.
struct ItemCombineSetting : IQorCheckable {
    std::vector<CombineConsumeItemSetting> consumeItems;
    std::int32_t unlockLevel = 0;
    std::int32_t maxCount = 0;
    void Check() override;
};
// Where an item can be obtained.
struct ItemOriginRecord : QorSingletonRecord {
    QorString note = std::string();
    QorLocalizationKeyRef description;
    std::int32_t type = 0;
    QorLocalizationKeyRef unlockCondition;
    std::vector<QorLocalizationKeyRef> conditions;
    std::int32_t path = 0;
    std::vector<QorString> args;
};
// Item combination.
struct ItemCombineRecord : QorSingletonRecord {
    QorChunkRef<ItemChunk> item;
    QorString itemName = std::string();
    std::vector<CombineConsumeItemSetting> consumeItem;
    std::int32_t unlockLevel = 0;
    std::int32_t maxCount = 0;
    void Check() override;
};

}  // namespace qor

QOR_DEF(qor::ItemCombineSetting, "ItemCombineSetting", void, QOR_FIELD(consumeItems), QOR_FIELD(unlockLevel),
        QOR_FIELD(maxCount));
QOR_DEF(qor::CombineConsumeItemSetting, "CombineConsumeItemSetting", void, QOR_FIELD(consumeItemId),
        QOR_FIELD(consumeItemName, qor::mark::optional), QOR_FIELD(consumeCount));
QOR_DEF_MARKED(qor::ItemOriginRecord, "ItemOriginRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Item", "Vexa/Item"), QOR_FIELD(note, qor::mark::all),
               QOR_FIELD(description), QOR_FIELD(type), QOR_FIELD(unlockCondition, qor::mark::optional),
               QOR_FIELD(conditions, qor::mark::optional), QOR_FIELD(path), QOR_FIELD(args, qor::mark::optional));
QOR_DEF_MARKED(qor::ItemCombineRecord, "ItemCombineRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "Item", "Vexa/Item"), QOR_FIELD(item),
               QOR_FIELD(itemName, qor::mark::optional), QOR_FIELD(consumeItem), QOR_FIELD(unlockLevel),
               QOR_FIELD(maxCount));
