/*
 * Holds the pilot tables: break-through needs, prepared pilots, the pilot list, bond groups,
 * attributes by pilot or level, adaptability, upgrade costs and rank strength. The first three
 * types are instanced records and the rest singleton records, a choice that the struct's base and
 * its description must both state. Small structs with a record's name as prefix are values nested
 * in that record, which exposes them under a short alias for QOR_DEF_NESTED. Two types have
 * behaviour, PilotListRecord with Check and PilotAdaptabilityRecord with Reset; the others only
 * store data.
 */
#pragma once
// The records of the "Pilot" folder: break-through materials and costs,
// prepared pilots, the pilot list, bonds, attributes, adaptability and ranks.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "game/content/data/pilots.h"
#include "game/content/data/records/record_shared.h"

namespace qor {

// Reference targets, named only.
struct ItemChunk;
struct PilotAdaptabilityEvaluationChunk;
struct PilotChunk;
struct RarityChunk;
struct ZavuvCategoryChunk;

// An item with how many of it are needed.
struct PilotBreakRequirementRecord_StackedItem {
    QorChunkRef<ItemChunk> item;
    std::int32_t count = 0;
};
struct PilotBreakRequirementRecord : QorInstancedRecord {
    using StackedItem = PilotBreakRequirementRecord_StackedItem;
    std::int32_t level = 0;
    // Two default stacks to start with, each with a count of 0. The length is not fixed, so a
    // level may ask for fewer or more items.
    std::vector<StackedItem> items = std::vector<StackedItem>(2);
};

// A ready-made pilot: a reference to the pilot and the four levels to give it, found by id.
struct PilotDummyRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorChunkSoftRef<PilotChunk> pilot;
    std::int32_t level = 0;
    std::int32_t breakLevel = 0;
    std::int32_t passiveLevel = 0;
    std::int32_t spiritLevel = 0;
};

// Lists a pilot under an id, with two flags that both start false, so a new row is neither a
// player pilot nor included until someone sets them.
struct PilotListRecord : QorInstancedRecord {
    std::int32_t id = 0;
    QorChunkSoftRef<PilotChunk> pilotChunk;
    bool player = false;
    bool include = false;
    // The only Check override in this header. The override keyword makes the build fail if the
    // base signature changes, instead of leaving a method that is never called through the base.
    void Check() override;
};

// One pilot within a bond group, with the icon and placement used to draw it.
struct EncyclopediaPilotGroupRecord_PilotMember {
    QorChunkSoftRef<PilotChunk> pilot;
    QorAssetSoftRef<QorSpriteAsset> pilotGroupIcon;
    FVector3 position;
    // Starts at 1 on each axis, so an unset scale leaves the icon at its own size; a zero scale
    // would make it vanish.
    FVector3 scale = FVector3(1, 1, 1);
};
struct EncyclopediaPilotGroupRecord_PilotGroupRewardSetting {
    std::int32_t id = 0;
    // How many members must be unlocked for this reward. A group can have several settings, each
    // with a count of its own, such as one at 2 and another at 3.
    std::int32_t unlockCount = 0;
    QorString droppedID;
    QorLocalizationKeyRef title = QorLocalizationKeyRef(std::string());
    QorLocalizationKeyRef description = QorLocalizationKeyRef(std::string());
};
// A bond group with its look, its members and its rewards. Members and rewards are held by value,
// so they have no identity outside the group.
struct EncyclopediaPilotGroupRecord : QorSingletonRecord {
    using PilotMember = EncyclopediaPilotGroupRecord_PilotMember;
    using PilotGroupRewardSetting = EncyclopediaPilotGroupRecord_PilotGroupRewardSetting;
    QorAssetSoftRef<QorSpriteAsset> groupIcon;
    // Both colours start white, so locked and unlocked groups look alike until the row sets them.
    FColor unlockColor = FColor(fix::One, fix::One, fix::One);
    FColor lockColor = FColor(fix::One, fix::One, fix::One);
    QorLocalizationKeyRef groupName = QorLocalizationKeyRef(std::string());
    // Three default members to start with, and two default reward settings below. These are
    // starting sizes, not limits.
    std::vector<PilotMember> pilots = std::vector<PilotMember>(3);
    std::vector<PilotGroupRewardSetting> rewardSettings = std::vector<PilotGroupRewardSetting>(2);
};

// Attributes that belong to one pilot, in the same PilotAttribute struct that
// PilotLevelAttributeRecord uses per level.
struct ExclusivePilotAttributeRecord : QorSingletonRecord {
    QorChunkSoftRef<PilotChunk> pilot;
    PilotAttribute pilotAttribute;
};

struct PilotAdaptabilityRecord : QorSingletonRecord {
    QorChunkSoftRef<PilotChunk> pilot;
    // One evaluation per mecha category, as a map keeps a single value per key, and the key type
    // must therefore be orderable. Reset does not clear the map: try_emplace adds an entry under a
    // default key only if that key is absent. An empty map goes to size 1, a second call leaves it
    // at 1, and entries already filled in stay.
    std::map<QorChunkSoftRef<ZavuvCategoryChunk>, QorChunkSoftRef<PilotAdaptabilityEvaluationChunk>> adaptabilities;
    // A new row starts with one entry to fill in.
    void Reset() { adaptabilities.try_emplace(QorChunkSoftRef<ZavuvCategoryChunk>()); }
};

// A level row with its experience figures, the cash to level up and the attributes at that level.
struct PilotLevelAttributeRecord : QorSingletonRecord {
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t levelUpExp = 0;
    std::int32_t levelUpCash = 0;
    PilotAttribute pilotAttribute;
};

// Two ways to pay for a pilot's potential levels, a token item and a voucher item, each with its
// own list of amounts.
struct PilotPotentialLevelCostItemRecord : QorSingletonRecord {
    QorChunkSoftRef<PilotChunk> pilot;
    QorChunkRef<ItemChunk> token;
    // The braces list the values themselves, so a fresh row has size 3 holding 1, 2 and 3.
    // Parentheses, as in the item vectors above, would take a number as a size instead.
    std::vector<std::int32_t> tokenCostNums{1, 2, 3};
    QorChunkRef<ItemChunk> voucher;
    std::vector<std::int32_t> voucherCostNums{1, 2, 3};
};

// Costs are set by rarity here, so pilots of one rarity share a row, unlike the potential costs,
// which are per pilot.
struct PilotYokeLevelCostItemRecord : QorSingletonRecord {
    QorChunkRef<RarityChunk> rarity;
    QorChunkRef<ItemChunk> item;
    // Starts with five amounts, 1 to 5, where the potential costs start with three.
    std::vector<std::int32_t> itemCostNums{1, 2, 3, 4, 5};
};

// Gives the combat number of one pilot at one level; both are needed to find a row.
struct PilotRankRecord : QorSingletonRecord {
    QorChunkSoftRef<PilotChunk> pilot;
    std::int32_t level = 0;
    fix combatNum;
};

}  // namespace qor

// The second argument is the alias inside the record, not the long struct name, so removing the
// alias breaks this line.
QOR_DEF_NESTED(qor::PilotBreakRequirementRecord, StackedItem, void, QOR_FIELD(item), QOR_FIELD(count));
QOR_DEF_MARKED(qor::PilotBreakRequirementRecord, "PilotBreakRequirementRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot").Preload(), QOR_FIELD(level), QOR_FIELD(items));
// This record, the bond group and the potential costs are the three here without Preload.
QOR_DEF_MARKED(qor::PilotDummyRecord, "PilotDummyRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot"), QOR_FIELD(id), QOR_FIELD(pilot), QOR_FIELD(level),
               QOR_FIELD(breakLevel), QOR_FIELD(passiveLevel), QOR_FIELD(spiritLevel));
// Has its own menu path, while the other records of the folder share one.
QOR_DEF_MARKED(qor::PilotListRecord, "PilotListRecord", qor::QorInstancedRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/PilotListRecord").Preload(), QOR_FIELD(id), QOR_FIELD(pilotChunk),
               QOR_FIELD(player), QOR_FIELD(include));
QOR_DEF_NESTED(qor::EncyclopediaPilotGroupRecord, PilotMember, void, QOR_FIELD(pilot),
               QOR_FIELD(pilotGroupIcon, qor::mark::noJson), QOR_FIELD(position, qor::mark::noJson),
               QOR_FIELD(scale, qor::mark::noJson));
// The Optional mark is on the type itself, whereas the pilots list below is marked optional as a
// field.
QOR_DEF_NESTED_MARKED(qor::EncyclopediaPilotGroupRecord, PilotGroupRewardSetting, void, qor::QorTypeMarks().Optional(),
                      QOR_FIELD(id), QOR_FIELD(unlockCount), QOR_FIELD(droppedID), QOR_FIELD(title, qor::mark::noJson),
                      QOR_FIELD(description, qor::mark::noJson));
// The look of the group carries noJson; the members and reward settings do not, though some of
// their own fields do.
QOR_DEF_MARKED(qor::EncyclopediaPilotGroupRecord, "EncyclopediaPilotGroupRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot"), QOR_FIELD(groupIcon, qor::mark::noJson),
               QOR_FIELD(unlockColor, qor::mark::noJson), QOR_FIELD(lockColor, qor::mark::noJson),
               QOR_FIELD(groupName, qor::mark::noJson), QOR_FIELD(pilots, qor::mark::optional),
               QOR_FIELD(rewardSettings));
QOR_DEF_MARKED(qor::ExclusivePilotAttributeRecord, "ExclusivePilotAttributeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot").Preload(), QOR_FIELD(pilot), QOR_FIELD(pilotAttribute));
QOR_DEF_MARKED(qor::PilotAdaptabilityRecord, "PilotAdaptabilityRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot").Preload(), QOR_FIELD(pilot), QOR_FIELD(adaptabilities));
QOR_DEF_MARKED(qor::PilotLevelAttributeRecord, "PilotLevelAttributeRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot").Preload(), QOR_FIELD(level), QOR_FIELD(exp),
               QOR_FIELD(levelUpExp), QOR_FIELD(levelUpCash), QOR_FIELD(pilotAttribute));
QOR_DEF_MARKED(qor::PilotPotentialLevelCostItemRecord, "PilotPotentialLevelCostItemRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot"), QOR_FIELD(pilot), QOR_FIELD(token),
               QOR_FIELD(tokenCostNums), QOR_FIELD(voucher), QOR_FIELD(voucherCostNums));
QOR_DEF_MARKED(qor::PilotYokeLevelCostItemRecord, "PilotYokeLevelCostItemRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot").Preload(), QOR_FIELD(rarity), QOR_FIELD(item),
               QOR_FIELD(itemCostNums));
QOR_DEF_MARKED(qor::PilotRankRecord, "PilotRankRecord", qor::QorSingletonRecord,
               qor::QorVexaRecordMarks("Pilot", "Vexa/Pilot").Preload(), QOR_FIELD(pilot), QOR_FIELD(level),
               QOR_FIELD(combatNum));
