/*
 * Holds the data tables behind the mecha energy system: which ability level goes with a level,
 * which attributes it has and what an upgrade costs. The structs carry values and defaults only,
 * without methods; the definitions after the namespace list their fields for the def system. The
 * level is a plain number repeated in several tables, so nothing but equal numbers links their
 * rows.
 */
#pragma once
// The records of the "ZavuvEnergySystem" folder: the mecha energy system's
// skill unlocks, attributes and upgrades.
#include <cstdint>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "game/content/data/attribute_columns.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct ItemChunk;
struct RarityChunk;
struct ZavuvChunk;

struct ZavuvEnergyAbilityLevelupRecord : QorSingletonRecord {
    std::int32_t level = 0;
    std::int32_t abilityLevel = 0;
};

struct ZavuvEnergySystemAttributeFactorRecord : QorSingletonRecord {
    QorChunkRef<ZavuvChunk> zavuv;
    // The macro declares the attribute members itself, which is why no semicolon follows.
    // QOR_ATTRIBUTE_FIELDS_B in the definition below is its counterpart: both must stay on the B
    // set.
    QOR_ATTRIBUTE_COLUMNS_B
};

struct ZavuvEnergySystemAttributeRecord : QorSingletonRecord {
    std::int32_t level = 0;
    QOR_ATTRIBUTE_COLUMNS_B
};

enum class ZavuvEnergySystemLevelupItemRecord_LevelupItemType : std::int32_t { General = 0, Special = 1 };
struct ZavuvEnergySystemLevelupItemRecord_SpecialItemConfig {
    // Keep this member first: the default list of specialItems fills the struct by position,
    // battle type and then item.
    ZavuvBattleType zavuvBattleType = ZavuvBattleType::Assault;
    QorChunkRef<ItemChunk> item;
};
struct ZavuvEnergySystemLevelupItemRecord : QorSingletonRecord {
    using LevelupItemType = ZavuvEnergySystemLevelupItemRecord_LevelupItemType;
    using SpecialItemConfig = ZavuvEnergySystemLevelupItemRecord_SpecialItemConfig;
    LevelupItemType type = LevelupItemType::General;
    QorChunkRef<ItemChunk> generalItem;
    // One entry per battle type, Assault to Special.
    std::vector<SpecialItemConfig> specialItems{
        {ZavuvBattleType::Assault, {}}, {ZavuvBattleType::Cqc, {}},     {ZavuvBattleType::Heavy, {}},
        {ZavuvBattleType::Sniper, {}},  {ZavuvBattleType::Special, {}},
    };
};

struct ZavuvEnergySystemLevelupRecord : QorSingletonRecord {
    std::int32_t level = 0;
    QorChunkRef<RarityChunk> rarity;
    // A bare number, while rarity is a typed reference, so the compiler cannot tell a wrong id
    // from a right one here.
    std::int32_t levelupItemId = 0;
    std::int32_t amount = 0;
};

}  // namespace qor

QOR_DEF_MARKED(qor::ZavuvEnergyAbilityLevelupRecord, "ZavuvEnergyAbilityLevelupRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("ZavuvEnergySystem", "Vexa/Zavuv").Preload(), QOR_FIELD(level),
               QOR_FIELD(abilityLevel));
QOR_DEF_MARKED(qor::ZavuvEnergySystemAttributeFactorRecord, "ZavuvEnergySystemAttributeFactorRecord",
               qor::QorSingletonRecord, qor::QorVexaRecordMarks("ZavuvEnergySystem", "Vexa/Zavuv").Preload(),
               QOR_FIELD(zavuv), QOR_ATTRIBUTE_FIELDS_B);
QOR_DEF_MARKED(qor::ZavuvEnergySystemAttributeRecord, "ZavuvEnergySystemAttributeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("ZavuvEnergySystem", "Vexa/Zavuv").Preload(), QOR_FIELD(level),
               QOR_ATTRIBUTE_FIELDS_B);
QOR_DEF_ENUM(qor::ZavuvEnergySystemLevelupItemRecord_LevelupItemType, QOR_ENUM_VALUE(General), QOR_ENUM_VALUE(Special));
QOR_DEF_NESTED(qor::ZavuvEnergySystemLevelupItemRecord, SpecialItemConfig, void, QOR_FIELD(zavuvBattleType),
               QOR_FIELD(item));
// Both item fields are marked optional, so a record can leave out the one its type does not use.
// specialItems still starts with five entries, so code that appends Assault to a fresh record ends
// up with six entries, two of them for Assault.
QOR_DEF_MARKED(qor::ZavuvEnergySystemLevelupItemRecord, "ZavuvEnergySystemLevelupItemRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("ZavuvEnergySystem", "Vexa/Zavuv").Preload(), QOR_FIELD(type),
               QOR_FIELD(generalItem, qor::mark::optional), QOR_FIELD(specialItems, qor::mark::optional));
QOR_DEF_MARKED(qor::ZavuvEnergySystemLevelupRecord, "ZavuvEnergySystemLevelupRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("ZavuvEnergySystem", "Vexa/Zavuv").Preload(), QOR_FIELD(level),
               QOR_FIELD(rarity), QOR_FIELD(levelupItemId), QOR_FIELD(amount));
