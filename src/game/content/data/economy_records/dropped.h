/*
 * Defines the drop tables, linked by string ids. Bags have ten fixed positions, and second-level
 * packages hold a list of weighted goods; a level row in turn lists drop ids for normal and first
 * drops. Because the links are plain strings, renaming an id means changing each row that refers
 * to it. DroppableRecord is where a string id meets an actual DroppableChunk.
 */
#pragma once
// Drop records: the things that drop, the two levels of drop packages and
// the drops of levels.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct BaseLevelChunk;

// One weighted entry of a second-level drop package.
struct GoodItem {
    QorString id = std::string();
    std::int32_t count = 0;
    // Starts at 1 and not zero, so a newly added entry counts equally with other unset ones. Where
    // weights are 1 and 3, the second has three quarters of the total of 4.
    std::int32_t weight = 1;
};
// Droppable things.
struct DroppableRecord : QorInstancedRecord {
    QorString id = std::string();
    QorString notes = std::string();
    // Uses QorChunkRef, whereas the level id in LevelDropRecord is a soft reference.
    QorChunkRef<DroppableChunk> droppable;
    std::int32_t sortId = 0;
};
// Drop packages, first level: a bag of up to ten positions, each naming what
// it drops; `bagType` holds one of the bag kinds below.
struct DroppedBagRecord : QorInstancedRecord {
    // Bag kinds are plain integer constants, so bagType accepts other numbers without a compile
    // error. Values 1 to 4 are the fixed kinds and 5 to 7 the random ones; currency has no random
    // kind, so a random value is not simply the fixed one plus 4.
    static constexpr std::int32_t FixedCurrency = 1;
    static constexpr std::int32_t FixedItem = 2;
    static constexpr std::int32_t FixedZavuv = 3;
    static constexpr std::int32_t FixedPilot = 4;
    static constexpr std::int32_t RandomItem = 5;
    static constexpr std::int32_t RandomZavuv = 6;
    static constexpr std::int32_t RandomPilot = 7;
    QorString id = std::string();
    QorString notes = std::string("备注:");  // the designers' remarks
    std::int32_t bagType = FixedCurrency;
    // The positions are ten separate fields rather than a list. Unused ones stay empty, and code
    // that walks the bag has to name each of them.
    QorString position_1 = std::string();
    QorString position_2 = std::string();
    QorString position_3 = std::string();
    QorString position_4 = std::string();
    QorString position_5 = std::string();
    QorString position_6 = std::string();
    QorString position_7 = std::string();
    QorString position_8 = std::string();
    QorString position_9 = std::string();
    QorString position_10 = std::string();
};
// Drop packages, second level.
struct DroppedGoodsRecord : QorInstancedRecord {
    QorString id = std::string();
    QorString notes = std::string("备注:");
    std::int32_t fix_ = 0;  // stored as "fix", which is a type name here
    bool affectedByMaterialStageBonus = false;
    // Starts with one blank entry, not as an empty list: its id is empty, its count 0 and its
    // weight 1. Code that fills the list by appending would leave that blank entry at the front.
    std::vector<GoodItem> goods = std::vector<GoodItem>(1);
};
// Global level drops.
struct LevelDropRecord : QorInstancedRecord {
    QorChunkSoftRef<BaseLevelChunk> id;
    std::int32_t mobLevel = 0;
    // Starts at -1 while the other levels in this row start at 0, so an unset value can be told
    // apart from level 0.
    std::int32_t dummyZavuvLevel = -1;
    std::vector<QorString> droppedID;
    // Kept apart from droppedID, so a first clear can name other drops than later ones; both lists
    // may hold several ids.
    std::vector<QorString> first;
    std::int32_t zavuvLevel = 0;
    std::int32_t zavuvAbilityLevel = 0;
    std::int32_t zavuvChipLevel = 0;
    std::int32_t pilotLevel = 0;
    QorString evaluateTips = std::string();
    QorString improveTips = std::string();
    void Check() override;
};

}  // namespace qor

QOR_DEF(qor::GoodItem, "GoodItem", void, QOR_FIELD(id), QOR_FIELD(count), QOR_FIELD(weight));
// JsonOptIn turns the usual marking round: here the fields that belong in JSON are marked json,
// whereas the other records mark only the exceptions. A new field needs its own json mark to be
// included.
QOR_DEF_MARKED(qor::DroppableRecord, "DroppableRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().JsonOptIn().Record("Vexa", "Dropped", "Vexa/Dropped"),
               QOR_FIELD(id, qor::mark::json), QOR_FIELD(notes, qor::mark::json), QOR_FIELD(droppable, qor::mark::json),
               QOR_FIELD(sortId, qor::mark::noJson));
QOR_DEF_MARKED(qor::DroppedBagRecord, "DroppedBagRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Dropped", "Vexa/Dropped"), QOR_FIELD(id), QOR_FIELD(notes),
               QOR_FIELD(bagType), QOR_FIELD(position_1), QOR_FIELD(position_2), QOR_FIELD(position_3),
               QOR_FIELD(position_4), QOR_FIELD(position_5), QOR_FIELD(position_6), QOR_FIELD(position_7),
               QOR_FIELD(position_8), QOR_FIELD(position_9), QOR_FIELD(position_10));
// QOR_FIELD_AS gives the stored key separately from the member name. Using QOR_FIELD here would
// make the key fix_ and no longer match data stored under fix.
QOR_DEF_MARKED(qor::DroppedGoodsRecord, "DroppedGoodsRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Dropped", "Vexa/Dropped"), QOR_FIELD(id), QOR_FIELD(notes),
               QOR_FIELD_AS(fix_, "fix"), QOR_FIELD(affectedByMaterialStageBonus), QOR_FIELD(goods));
// The recommended-looking level figures and the two tips are noJson, while the id, dummyZavuvLevel
// and the two drop lists are not.
QOR_DEF_MARKED(qor::LevelDropRecord, "LevelDropRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Dropped", "Vexa/Dropped"), QOR_FIELD(id),
               QOR_FIELD(mobLevel, qor::mark::noJson), QOR_FIELD(dummyZavuvLevel), QOR_FIELD(droppedID),
               QOR_FIELD(first), QOR_FIELD(zavuvLevel, qor::mark::noJson),
               QOR_FIELD(zavuvAbilityLevel, qor::mark::noJson), QOR_FIELD(zavuvChipLevel, qor::mark::noJson),
               QOR_FIELD(pilotLevel, qor::mark::noJson), QOR_FIELD(evaluateTips, qor::mark::noJson),
               QOR_FIELD(improveTips, qor::mark::noJson));
