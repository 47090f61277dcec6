/*
 * Describes the mecha content as plain data rows: what a break-through level and a rank cost,
 * which prepared mechas and teams exist, and the names and icons used for groups of mechas. The
 * structs hold values and defaults; after the namespace each record gets an entry that repeats its
 * base and lists its fields, with the helper structs StackedItem and ItemCost described just
 * before the record that contains them. Rows point at mechas, items and chips by typed reference
 * or by bare integer id, and only the list record declares a check of its own.
 */
#pragma once
// The records of the "Zavuv" folder: break-through materials and texts, prepared
// mechas and teams, the mecha list, ranks, sub-categories and tactic types.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "game/content/data/attribute_columns.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct ItemChunk;
struct NeoChipChunk;
struct ZavuvChunk;

struct ZavuvBreakRequirementRecord_StackedItem {
    QorChunkRef<ItemChunk> item;
    std::int32_t count = 0;
};
struct ZavuvBreakRequirementRecord : QorInstancedRecord {
    using StackedItem = ZavuvBreakRequirementRecord_StackedItem;
    std::int32_t level = 0;
    // Parentheses make this a size: a fresh record holds two blank entries, each with a default
    // item reference and count 0. Code that walks the list has to allow for such blanks, and
    // push_back on a fresh record adds a third entry.
    std::vector<StackedItem> items = std::vector<StackedItem>(2);
};

struct ZavuvDummyRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorChunkSoftRef<ZavuvChunk> zavuv;
    std::int32_t level = 0;
    std::int32_t breakLevel = 0;
    std::int32_t rank = 0;
    // Starts empty, so check the size before indexing it.
    std::vector<std::int32_t> skillsLevel;
    // Three states are possible: no value, a list without entries and a filled list. Test the
    // optional before reading the list; a fresh record has no value.
    std::optional<std::vector<QorChunkSoftRef<NeoChipChunk>>> chips;
    std::int32_t chipLevel = 0;
    fix attackCoe;
    fix hpCoe;
};

struct ZavuvDummyTeamRecord : QorInstancedRecord {
    std::int32_t id = 0;
    // Mechas and pilots pair up by the number at the end of the name: zavuv_2 goes with pilot_2
    // and supportZavuv_1 with supportPilot_1. That makes three main pairs and two support pairs,
    // all bare ids that start at 0.
    std::int32_t zavuv_1 = 0;
    std::int32_t pilot_1 = 0;
    std::int32_t zavuv_2 = 0;
    std::int32_t pilot_2 = 0;
    std::int32_t zavuv_3 = 0;
    std::int32_t pilot_3 = 0;
    std::int32_t supportZavuv_1 = 0;
    std::int32_t supportPilot_1 = 0;
    std::int32_t supportZavuv_2 = 0;
    std::int32_t supportPilot_2 = 0;
};

struct ZavuvListRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorChunkSoftRef<ZavuvChunk> zavuvChunk;
    bool player = false;
    bool include = false;
    // Marked override, so the build fails if the base changes this signature, instead of leaving a
    // method that is no longer called through the base.
    void Check() override;
};

// Looks like StackedItem of the break-through record but holds a soft reference and calls its
// amount number, so the two cannot be swapped.
struct ZavuvRankRecord_ItemCost {
    QorChunkSoftRef<ItemChunk> item;
    std::int32_t number = 0;
};
struct ZavuvRankRecord : QorInstancedRecord {
    using ItemCost = ZavuvRankRecord_ItemCost;
    std::int32_t id = 0;
    QorChunkSoftRef<ZavuvChunk> zavuv;
    std::int32_t level = 0;
    std::vector<ItemCost> itemCosts;
    fix combatNum;
    // Set A of the attribute columns, matched by QOR_ATTRIBUTE_FIELDS_A in the definition; the
    // energy records use set B.
    QOR_ATTRIBUTE_COLUMNS_A
};

struct ZavuvBreakMechanicDetailRecord : QorSingletonRecord {
    QorLocalizationKeyRef zavuvName;
    std::int32_t breakLevel = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef detail;
    std::int32_t abilityTag = 0;
    QorLocalizationKeyRef condition;
};

struct ZavuvBreakMechanicLevelRecord : QorSingletonRecord {
    std::int32_t breakLevel = 0;
    QorLocalizationKeyRef displayText;
    QorLocalizationKeyRef displayTextInside;
};

struct ZavuvSubCategoryRecord : QorSingletonRecord {
    QorString name;
    QorLocalizedString displayName;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorString uiName = std::string();
    QorLocalizedString description;
};

struct ZavuvTacticTypeRecord : QorSingletonRecord {
    QorString name;
    QorLocalizationKeyRef displayName;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAssetSoftRef<QorSpriteAsset> filterSelectedIcon;
    QorAssetSoftRef<QorSpriteAsset> filterUnselectedIcon;
    QorAssetSoftRef<QorSpriteAsset> lotteryShowIcon;
};

}  // namespace qor

QOR_DEF_NESTED(qor::ZavuvBreakRequirementRecord, StackedItem, void, QOR_FIELD(item), QOR_FIELD(count));
QOR_DEF_MARKED(qor::ZavuvBreakRequirementRecord, "ZavuvBreakRequirementRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/Zavuv").Preload(), QOR_FIELD(level), QOR_FIELD(items));
// Unlike the other records of this folder, this one and the team record below do not ask for
// Preload().
QOR_DEF_MARKED(qor::ZavuvDummyRecord, "ZavuvDummyRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/Zavuv"), QOR_FIELD(id), QOR_FIELD(zavuv), QOR_FIELD(level),
               QOR_FIELD(breakLevel), QOR_FIELD(rank), QOR_FIELD(skillsLevel), QOR_FIELD(chips, qor::mark::optional),
               QOR_FIELD(chipLevel), QOR_FIELD(attackCoe), QOR_FIELD(hpCoe));
QOR_DEF_MARKED(qor::ZavuvDummyTeamRecord, "ZavuvDummyTeamRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/Zavuv"), QOR_FIELD(id), QOR_FIELD(zavuv_1), QOR_FIELD(pilot_1),
               QOR_FIELD(zavuv_2), QOR_FIELD(pilot_2), QOR_FIELD(zavuv_3), QOR_FIELD(pilot_3),
               QOR_FIELD(supportZavuv_1), QOR_FIELD(supportPilot_1), QOR_FIELD(supportZavuv_2),
               QOR_FIELD(supportPilot_2));
QOR_DEF_MARKED(qor::ZavuvListRecord, "ZavuvListRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/ZavuvListRecord").Preload(), QOR_FIELD(id), QOR_FIELD(zavuvChunk),
               QOR_FIELD(player), QOR_FIELD(include));
QOR_DEF_NESTED(qor::ZavuvRankRecord, ItemCost, void, QOR_FIELD(item), QOR_FIELD(number));
QOR_DEF_MARKED(qor::ZavuvRankRecord, "ZavuvRankRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/Zavuv").Preload(), QOR_FIELD(id), QOR_FIELD(zavuv),
               QOR_FIELD(level), QOR_FIELD(itemCosts), QOR_FIELD(combatNum), QOR_ATTRIBUTE_FIELDS_A);
QOR_DEF_MARKED(qor::ZavuvBreakMechanicDetailRecord, "ZavuvBreakMechanicDetailRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/ZavuvBreakMechanicDetailRecord").Preload(), QOR_FIELD(zavuvName),
               QOR_FIELD(breakLevel), QOR_FIELD(icon), QOR_FIELD(detail), QOR_FIELD(abilityTag), QOR_FIELD(condition));
QOR_DEF_MARKED(qor::ZavuvBreakMechanicLevelRecord, "ZavuvBreakMechanicLevelRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/ZavuvBreakMechanicLevelRecord").Preload(), QOR_FIELD(breakLevel),
               QOR_FIELD(displayText), QOR_FIELD(displayTextInside));
// The display mark sits on name, the plain string, and not on displayName, the localized text; the
// tactic type below does the same.
QOR_DEF_MARKED(qor::ZavuvSubCategoryRecord, "ZavuvSubCategoryRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/ZavuvSubCategoryRecord").Preload(),
               QOR_FIELD(name, qor::mark::displayField), QOR_FIELD(displayName), QOR_FIELD(icon), QOR_FIELD(uiName),
               QOR_FIELD(description));
QOR_DEF_MARKED(qor::ZavuvTacticTypeRecord, "ZavuvTacticTypeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Zavuv", "Vexa/ZavuvTacticTypeRecord").Preload(),
               QOR_FIELD(name, qor::mark::displayField), QOR_FIELD(displayName), QOR_FIELD(icon),
               QOR_FIELD(filterSelectedIcon), QOR_FIELD(filterUnselectedIcon), QOR_FIELD(lotteryShowIcon));
