/*
 * Holds the rows that describe abilities level by level: what an upgrade costs, which numbers
 * apply and which texts are shown. Numbers and texts are separate records, each with its own
 * level. An AbilityInfoRecord also contains AbilityBuffInfo entries, the one type here with a
 * check of its own, and the macros at the end describe the columns to the def system.
 */
#pragma once
// The records of the "Ability" folder: upgrade costs, numeric data, effect
// descriptions and tags of abilities, and the buffs an ability's description shows.
#include <cstdint>
#include <string>
#include <vector>

#include "data/defs/value_table.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct BuffChunk;
struct ItemChunk;

struct ZavuvAbilityUpRecord_Item {
    QorChunkSoftRef<ItemChunk> item;
    std::int32_t number = 0;
};
struct ZavuvAbilityUpRecord : QorInstancedRecord {
    using Item = ZavuvAbilityUpRecord_Item;
    std::int32_t id = 0;
    // N and Assault are real choices, not markers for an empty column, so a row where these were
    // left out looks like a valid one.
    RarityChunk_Type rarity = RarityChunk_Type::N;
    ZavuvBattleType zavuv = ZavuvBattleType::Assault;
    std::int32_t level = 0;
    std::int32_t cash = 0;
    std::int32_t zavuvLevel = 0;
    // Comes on top of cash; an empty list leaves cash as the only cost in the row.
    std::vector<Item> costItems;
};

struct AbilityDataRecord : QorInstancedRecord {
    // Starts at 1, while AbilityInfoRecord starts at 0, so new rows of the two do not match until
    // both levels are set.
    std::int32_t level = 1;
    fix combatNum;
    QorValueTable data;
};

// A buff that an ability applies, shown in its description: named, or by its buff.
struct AbilityBuffInfo : IQorCheckable {
    QorChunkSoftRef<BuffChunk> buff;
    QorString name = std::string();
    std::int32_t level = 0;
    void Check() override;
};

struct AbilityInfoRecord : QorInstancedRecord {
    std::int32_t level = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizedString displayName;
    QorLocalizedString description;
    bool tipsToggle = false;
    QorLocalizedString tips;
    std::vector<AbilityBuffInfo> buffs;
};

struct AbilityTagRecord : QorSingletonRecord {
    QorString name;
};

}  // namespace qor

QOR_DEF_NESTED(qor::ZavuvAbilityUpRecord, Item, void, QOR_FIELD(item), QOR_FIELD(number));
QOR_DEF_MARKED(qor::ZavuvAbilityUpRecord, "ZavuvAbilityUpRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Ability", "Vexa/Ability").Preload(), QOR_FIELD(id), QOR_FIELD(rarity),
               QOR_FIELD(zavuv), QOR_FIELD(level), QOR_FIELD(cash), QOR_FIELD(zavuvLevel), QOR_FIELD(costItems));
QOR_DEF_MARKED(qor::AbilityDataRecord, "AbilityDataRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Ability", "Vexa/AbilityDataRecord").Preload(), QOR_FIELD(level),
               QOR_FIELD(combatNum), QOR_FIELD(data));
// Buff and name are both optional because either one is enough. The marks cannot say that at least
// one is needed, so AbilityBuffInfo::Check does.
QOR_DEF(qor::AbilityBuffInfo, "AbilityBuffInfo", void, QOR_FIELD(buff, qor::mark::optional),
        QOR_FIELD(name, qor::mark::optional), QOR_FIELD(level));
QOR_DEF_MARKED(qor::AbilityInfoRecord, "AbilityInfoRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Ability", "Vexa/AbilityInfoRecord").Preload(), QOR_FIELD(level),
               QOR_FIELD(icon), QOR_FIELD(displayName, qor::mark::required),
               QOR_FIELD(description, qor::mark::required), QOR_FIELD(tipsToggle), QOR_FIELD(tips), QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::AbilityTagRecord, "AbilityTagRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Ability", "Vexa/AbilityTagRecord"), QOR_FIELD(name, qor::mark::displayField));
