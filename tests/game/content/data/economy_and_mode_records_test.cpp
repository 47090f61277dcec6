/*
 * Tests the economy and mode record definitions, from their registration and defaults to the
 * messages the checker gives for filled and unfilled rows. Most rule tests build a row with a
 * known line number, put it on a named page of a one-file store and compare the full list of
 * messages, so an extra message fails as surely as a missing one. Chunks take a shorter way
 * through a shared test helper. A holder chunk defined here gives blocks a place as fields, where
 * their own rules run. The registry is shared by the checker tests and is not changed after it is
 * built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/economy_records/activity.h"
#include "game/content/data/economy_records/bundle.h"
#include "game/content/data/economy_records/dropped.h"
#include "game/content/data/economy_records/economy_records.h"
#include "game/content/data/economy_records/game_event.h"
#include "game/content/data/economy_records/item.h"
#include "game/content/data/economy_records/keyword.h"
#include "game/content/data/economy_records/lottery.h"
#include "game/content/data/economy_records/main_level_activity.h"
#include "game/content/data/economy_records/shop.h"
#include "game/content/data/economy_records/user.h"
#include "game/content/data/mode_records/abyss_mode.h"
#include "game/content/data/mode_records/alliance.h"
#include "game/content/data/mode_records/arena.h"
#include "game/content/data/mode_records/development_building.h"
#include "game/content/data/mode_records/expedition.h"
#include "game/content/data/mode_records/mode_records.h"
#include "game/content/data/mode_records/roguelike.h"
#include "game/content/data/mode_records/zavuv_bay.h"

namespace qor {
namespace {

// The checkable blocks as fields of a block, the one place where the walk
// runs their own rules.
struct RecordBlocks {
    FlopCardSettings flopCard;
    CombineConsumeItemSetting consumeItem;
    ItemCombineSetting combine;
};
// Supplies the chunk that the checker needs as its starting point. The blocks sit one level
// further down, as fields of a block that is itself a field.
struct RecordBlockHolderChunk : QorChunk {
    RecordBlocks blocks;
};

}  // namespace
}  // namespace qor

// Written at global scope with qualified names, which still reach the types in the unnamed
// namespace. The order of the fields here matches the order of messages that BlockRulesRunAsFields
// expects.
QOR_DEF(qor::RecordBlocks, "RecordBlocks", void, QOR_FIELD(flopCard), QOR_FIELD(consumeItem), QOR_FIELD(combine));
QOR_DEF(qor::RecordBlockHolderChunk, "RecordBlockHolderChunk", qor::QorChunk, QOR_FIELD(blocks));

namespace qor {
namespace {

using test::Registered;

// Joins both record families and the holder chunk in one registry. Because of that extra chunk it
// cannot serve for counting types, so the counting test fills registries of its own.
const QorDefTypeRegistry& Records() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterEconomyRecordDefTypes(r);
        QorRegisterModeRecordDefTypes(r);
        r.Register<RecordBlockHolderChunk>();
        return r;
    }();
    return registry;
}

template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

// The line number becomes part of each message about the row, so the tests choose it to match
// their expected texts.
template <class T>
std::shared_ptr<T> Row(std::int32_t lineId) {
    auto row = QorConstruct<T>();
    row->lineId = lineId;
    return row;
}

// The checker's entries for one record file of the given pages.
template <class File = QorSingletonRecordFile>
std::vector<std::string> FileEntries(std::vector<QorRecordPage> pages) {
    QorDefStore store;
    // The store keeps a pointer, which stays valid because the registry is static.
    store.registry = &Records();
    auto file = std::make_shared<File>();
    file->pages = std::move(pages);
    const std::string path = "Assets/Vexa/Records/Case/Case.asset";
    store.files[path] = file;
    const auto d = QorDefChecker::GetRecordDetail(store, path);
    // Empties the checker's state before the next case runs. The result is still read below, so it
    // has to be independent of that state.
    QorDefChecker::Clear();
    return d ? d->errorTexts : std::vector<std::string>{};
}

std::vector<std::string> RowEntries(std::shared_ptr<QorRecord> row) {
    return FileEntries({{std::string("Main"), {std::move(row)}}});
}

std::vector<std::string> ChunkEntries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(Records(), std::move(chunk), "Assets/Vexa/Chunks/Case.asset");
}

// Every type as `qor defs new` makes it, with the blocks that lists hold.
TEST(EconomyAndModeRecords, NewDefinitionsMatchTheGoldenFiles) {
    nlohmann::json economy = Registered(&QorRegisterEconomyRecordDefTypes);
    // A list that starts empty shows nothing of its element type in the record's JSON, so the
    // blocks are added by hand. A new block type needs its own line here and an entry in the
    // golden file.
    economy["FixRate"] = Made<FixRate>();
    economy["LotteryCard"] = Made<LotteryCard>();
    economy["CardGroup"] = Made<CardGroup>();
    economy["GoodItem"] = Made<GoodItem>();
    economy["FlopCardSettings"] = Made<FlopCardSettings>();
    economy["ItemCombineSetting"] = Made<ItemCombineSetting>();
    economy["CombineConsumeItemSetting"] = Made<CombineConsumeItemSetting>();
    economy["Objective"] = Made<Objective>();
    economy["ShopRecord.RefreshGoods"] = Made<ShopRecord::RefreshGoods>();
    economy["UserDroppedLevelRecord.Dropped"] = Made<UserDroppedLevelRecord::Dropped>();
    test::ExpectCatalogueGolden("economy_records.json", economy);
    nlohmann::json modes = Registered(&QorRegisterModeRecordDefTypes);
    modes["AbyssBossAbilityInfo"] = Made<AbyssBossAbilityInfo>();
    modes["AllianceMilitaryScienceTreeRecord.Effect"] = Made<AllianceMilitaryScienceTreeRecord::Effect>();
    modes["ArenaRobotPlayerRecord.RobotTeamMember"] = Made<ArenaRobotPlayerRecord::RobotTeamMember>();
    modes["ExpeditionQuestRecord.Condition"] = Made<ExpeditionQuestRecord::Condition>();
    modes["LogisticsScienceTreeRecord.Param"] = Made<LogisticsScienceTreeRecord::Param>();
    modes["ScienceTreeRecord.FrontScienceRequirement"] = Made<ScienceTreeRecord::FrontScienceRequirement>();
    test::ExpectCatalogueGolden("mode_records.json", modes);
}

// Catches a table that misses or repeats a type, and a type whose file form
// read back does not pack as it was made.
TEST(EconomyAndModeRecords, EveryTypeCountedAndRoundTrips) {
    // Pairs a registration function with the number of types it must add.
    struct Part {
        test::CatalogueRegister reg;
        std::size_t types;
    };
    for (const Part& part : {Part{&QorRegisterEconomyRecordDefTypes, 50}, Part{&QorRegisterModeRecordDefTypes, 74}}) {
        // A fresh registry for each part keeps the count to what that one function registers: 50
        // for economy, 74 for modes.
        QorDefTypeRegistry registry;
        part.reg(registry);
        EXPECT_EQ(registry.All().size(), part.types);
        for (const auto* type : registry.All()) test::ExpectRoundTrip(*type, type->construct());
    }
}

// The defaults the designers rely on, kept where they differ from neighbouring
// definitions: a shop resets daily at 5 in cash, an article has no supply
// limit, the draw and drop notes start with the remarks word.
TEST(EconomyAndModeRecords, DefaultsKeptAsAuthored) {
    // Checks the JSON form, so the stored field names and the enumeration's text are covered along
    // with the values.
    for (const nlohmann::json& shop : {Made<ShopRecord>(), Made<ShopThemeRecord>()}) {
        EXPECT_EQ(shop.at("poolAutoResetDays"), 1);
        EXPECT_EQ(shop.at("poolAutoResetHour"), nlohmann::json::array({5}));
        ASSERT_EQ(shop.at("currencyTypes").size(), 1u);
        EXPECT_EQ(shop.at("currencyTypes")[0].at("currencyType"), "Cash");
    }
    EXPECT_EQ(QorConstruct<ShopItemsRecord>()->maxSupplyNum, -1);
    // The braces make a list holding the single price 5, not five zeros.
    EXPECT_EQ(QorConstruct<ShopRefreshPriceRecord>()->refreshPrice, std::vector<std::int32_t>{5});
    const std::string remarks = "备注:";
    EXPECT_EQ(QorConstruct<DroppedBagRecord>()->notes, remarks);
    EXPECT_EQ(QorConstruct<DroppedGoodsRecord>()->notes, remarks);
    EXPECT_EQ(QorConstruct<CardGroupFixRateRecord>()->notes, remarks);
    EXPECT_EQ(QorConstruct<LotteryRecord>()->notes, remarks);
    EXPECT_EQ(QorConstruct<CardDisplayProbalityRecord>()->notes, remarks);
    EXPECT_EQ(QorConstruct<CardFixRateRecord>()->notes, remarks);
    // Differs from the six records above, whose notes begin with the remarks word.
    EXPECT_EQ(QorConstruct<CardGroupRecord>()->notes, std::string());
    // A C++ word as a column: stored under its own name.
    EXPECT_TRUE(Made<DroppedGoodsRecord>().contains("fix"));
    EXPECT_EQ(QorConstruct<DroppedBagRecord>()->bagType, DroppedBagRecord::FixedCurrency);
}

TEST(EconomyAndModeRecords, ModeDefaults) {
    // None is the last kind of system, not the first.
    EXPECT_EQ(QorConstruct<ZavuvScienceTreeRecord>()->unlockSystemType, ZavuvScienceTreeRecord::SystemType::None);
    // JSON stores this kind by name, so a changed order of the enumeration would not show there.
    // The number is pinned separately for that reason.
    EXPECT_EQ(static_cast<int>(ZavuvScienceTreeRecord::SystemType::None), 7);
    EXPECT_EQ(Made<ZavuvScienceTreeRecord>().at("unlockSystemType"), "None");
    EXPECT_EQ(QorConstruct<DevelopmentQueueRecord>()->unlockBuildingType, DevelopmentBuildingType::Development);
    EXPECT_EQ(QorConstruct<DevelopmentSchemeRecord>()->unlockBuildingType, DevelopmentBuildingType::Development);
    EXPECT_EQ(QorConstruct<ZavuvBayPilotWorkTypeRecord>()->buffConfigs.size(), 3u);
    // The list starts with one empty id, which is not the same as an empty list.
    EXPECT_EQ(QorConstruct<ZavuvBayRoomUnlockRecord>()->unlockRoomIds, std::vector<QorString>{std::string()});
    // Column set G ends with the spark damage correction before its coefficient.
    std::vector<std::string> order;
    // Collects the field names in the order the walk visits them, so the test sees the column
    // order itself and not just which columns exist.
    QorForEachFieldDesc<RoguelikeTempZavuvLevelAttributeRecord>([&](const auto& f) { order.emplace_back(f.name); });
    // Must stop the test on a shorter list, because size() - 2 is unsigned and would wrap to a
    // huge index.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], "sparkDamageRateCor");
    EXPECT_EQ(order.back(), "sparkDamageRateCoe");
}

// A localized text counts as unassigned only while it holds no text.
TEST(EconomyAndModeRecords, LocalizedTextsReportedUntilTheyHoldText) {
    auto row = Row<KeywordsRecord>(3);
    // Fills the key, so the two localized texts are all that is left to report.
    row->key = std::string("armour");
    const std::string unset = ": Target should be assigned";
    EXPECT_EQ(RowEntries(row),
              (std::vector<std::string>{"Main: 3: displayTitle" + unset, "Main: 3: dsescription" + unset}));
    row->displayTitle.SetLocalizedString("en", "Armour");
    // Adds an English entry whose text is empty. That still counts as unassigned, so the message
    // for this field stays while the one for displayTitle goes.
    row->dsescription.SetLocalizedString("en", "");
    EXPECT_EQ(RowEntries(row), std::vector<std::string>{"Main: 3: dsescription" + unset});
}

// Catches a placeholder card reported, a card without a usable id accepted,
// and a group check that stops at its first bad card.
TEST(EconomyAndModeRecords, CardGroupReportsEachInvalidCard) {
    struct Case {
        const char* name;
        std::vector<LotteryCard> cards;
        std::vector<std::string> entries;
    };
    // Takes the id as a QorString so that a case can pass an absent id as well as an empty one.
    auto card = [](QorString guid, std::int32_t weight) {
        LotteryCard c;
        c.id.assetGUID = std::move(guid);
        c.weight = weight;
        return c;
    };
    const std::string bad = "Main: 7: cards: Has invalid card, lineId(7), card(";
    // A card with an empty or absent id and weight 0 is a placeholder and is skipped. Any other
    // card needs a usable id: an empty one with weight 5, "Null" and "-1" are refused, the last
    // even at weight 0. A usable id passes whatever its weight here. In the last case cards 0 and
    // 2 are bad and card 1 is good, so two messages must come, in list order.
    const Case cases[] = {
        {"placeholder", {card(std::string(), 0)}, {}},
        {"placeholder without text", {card(std::nullopt, 0)}, {}},
        {"weight without card", {card(std::string(), 5)}, {bad + "0)"}},
        {"null card", {card(std::string("Null"), 5)}, {bad + "0)"}},
        {"minus one", {card(std::string("-1"), 0)}, {bad + "0)"}},
        {"usable card", {card(std::string("a1b2"), 5)}, {}},
        {"usable card of weight 0", {card(std::string("a1b2"), 0)}, {}},
        {"two bad of three",
         {card(std::string("Null"), 1), card(std::string("a1b2"), 1), card(std::string(), 2)},
         {bad + "0)", bad + "2)"}},
    };
    for (const Case& c : cases) {
        auto row = Row<CardGroupRecord>(7);
        // Replaces the placeholder card that a new group starts with, so the indexes in the
        // messages count the case's own cards.
        row->cards = c.cards;
        EXPECT_EQ(RowEntries(row), c.entries) << c.name;
    }
    // A null card is refused without being read, while a default card counts as null, which is
    // what lets the group check skip it as a placeholder.
    EXPECT_FALSE(CardGroupRecord::CheckCardValid(nullptr));
    EXPECT_TRUE(LotteryCard().isNull());
    // A new group holds one placeholder card and passes.
    EXPECT_EQ(RowEntries(Row<CardGroupRecord>(1)), std::vector<std::string>{});
}

// Catches a rule that is missing, reports a value it should accept, or names
// the wrong field.
TEST(EconomyAndModeRecords, RecordValueAndCountRules) {
    struct Case {
        const char* name;
        std::shared_ptr<QorRecord> row;
        std::vector<std::string> entries;
    };
    // Each of these builders fills the fields that would otherwise be reported as unassigned and
    // leaves the tested values to its parameters. A message in the result then comes from the
    // value or count rule under test.
    auto activity = [](std::int32_t id) {
        auto r = Row<ActivityRecord>(2);
        r->activityId = id;
        r->activity.assetGUID = std::string("a1");
        r->mainWindowLuaTableName = std::string("ActivityWindow");
        return r;
    };
    auto flop = [](std::int32_t level, std::int32_t count, std::int32_t cost) {
        auto r = Row<ReduruvFlopCardRecord>(3);
        r->level = level;
        r->levelCardCount = count;
        r->cost = cost;
        r->costItem.assetGUID = std::string("i1");
        // A list element's own rule does not run: only the record's does.
        r->flopCardSetting.push_back({});
        // This -1 would break the block's own rule, yet the case with all record values at 0
        // expects no message. The block's references are set below so that they give no message
        // either.
        r->flopCardSetting[0].cardCount = -1;
        r->flopCardSetting[0].activityCard.assetGUID = std::string("c1");
        r->flopCardSetting[0].droppablePackage = std::string("bag");
        return r;
    };
    // The list of drops is the one thing that varies: one bag passes and an empty list is
    // reported.
    auto levelDrop = [](std::vector<QorString> drops) {
        auto r = Row<LevelDropRecord>(4);
        r->id.assetGUID = std::string("l1");
        r->droppedID = std::move(drops);
        r->evaluateTips = std::string("e");
        r->improveTips = std::string("i");
        return r;
    };
    auto eventDrop = [](std::vector<QorString> drops) {
        auto r = Row<EventDropRecord>(5);
        r->id.assetGUID = std::string("l1");
        r->droppedID = std::move(drops);
        return r;
    };
    auto combine = [](std::int32_t level, std::int32_t max) {
        auto r = Row<ItemCombineRecord>(6);
        r->item.assetGUID = std::string("i1");
        r->unlockLevel = level;
        r->maxCount = max;
        return r;
    };
    // The limit is inclusive, so the cases pair 0, which passes, with values below it, which are
    // reported.
    const std::string low = "The value should no less than 0";
    // Where a row breaks several rules, the expected messages follow the order in which the record
    // checks them, such as level, levelCardCount, then cost.
    const Case cases[] = {
        {"activity 0", activity(0), {}},
        {"activity -1", activity(-1), {"Main: 2: activityId: " + low}},
        {"flop card 0", flop(0, 0, 0), {}},
        {"flop card all below",
         flop(-1, -2, -3),
         {"Main: 3: level: " + low, "Main: 3: levelCardCount: " + low, "Main: 3: cost: " + low}},
        {"level drop", levelDrop({std::string("bag")}), {}},
        {"level drop empty", levelDrop({}), {"Main: 4: droppedID: The count should be more than 0"}},
        {"event drop", eventDrop({std::string("bag")}), {}},
        {"event drop empty", eventDrop({}), {"Main: 5: droppedID: The count should be more than 0"}},
        {"combine 0", combine(0, 0), {}},
        {"combine below", combine(-1, -1), {"Main: 6: unlockLevel: " + low, "Main: 6: maxCount: " + low}},
    };
    for (const Case& c : cases) EXPECT_EQ(RowEntries(c.row), c.entries) << c.name;
}

// The blocks' own rules run where a block is a field of another; their entries
// are named under the holding block.
TEST(EconomyAndModeRecords, BlockRulesRunAsFields) {
    auto holder = QorConstruct<RecordBlockHolderChunk>();
    holder->blocks.flopCard.activityCard.assetGUID = std::string("c1");
    holder->blocks.flopCard.droppablePackage = std::string("bag");
    holder->blocks.consumeItem.consumeItemId.assetGUID = std::string("i1");
    // Establishes that the holder gives no messages once these references are set, with the
    // combine block still at its defaults. Everything reported after the next four changes is
    // therefore due to them.
    EXPECT_EQ(ChunkEntries(holder), std::vector<std::string>{});
    holder->blocks.flopCard.cardCount = -1;
    holder->blocks.consumeItem.consumeCount = -1;
    holder->blocks.combine.unlockLevel = -1;
    holder->blocks.combine.maxCount = -1;
    const std::string low = "The value should no less than 0";
    // The path names the outer block and then the failing field, without the field that holds the
    // inner block: a bad flopCard.cardCount appears as "blocks.cardCount", not
    // "blocks.flopCard.cardCount".
    EXPECT_EQ(ChunkEntries(holder),
              (std::vector<std::string>{"blocks.cardCount: " + low, "blocks.consumeCount: " + low,
                                        "blocks.unlockLevel: " + low, "blocks.maxCount: " + low}));
}

// Catches the abyss chunks' rules missing or out of order.
TEST(EconomyAndModeRecords, AbyssChunksNeedTheirTargets) {
    const std::string unset = ": Target should be assigned";
    // The walk reports the empty key; the rule adds nothing for a key
    // reference, whose isNull is always false.
    EXPECT_EQ(ChunkEntries(QorConstruct<AbyssLevelDifficultyChunk>()),
              (std::vector<std::string>{"difficultyName.key" + unset, "unlockDifficulty" + unset}));
    auto difficulty = QorConstruct<AbyssLevelDifficultyChunk>();
    // Setting the key and the reference removes both messages, which shows that nothing else in a
    // new chunk is reported.
    difficulty->difficultyName.key = std::string("abyss.hard");
    difficulty->unlockDifficulty.assetGUID = std::string("d0");
    EXPECT_EQ(ChunkEntries(difficulty), std::vector<std::string>{});

    auto info = QorConstruct<AbyssLevelInfoChunk>();
    const auto entries = ChunkEntries(info);
    // Guards the index below, since size() - 2 would wrap on a list with fewer than two messages.
    ASSERT_GE(entries.size(), 2u);
    // Looks at the end of the list alone, so messages before these two do not matter. The level
    // must come before the difficulty.
    EXPECT_EQ(entries[entries.size() - 2], "level" + unset);
    EXPECT_EQ(entries.back(), "difficulty" + unset);
}

// A not-implemented rule ends its file's check after the first row's walk,
// whatever the later rows and pages hold.
TEST(EconomyAndModeRecords, UnwrittenRulesEndTheFileAtTheFirstRow) {
    auto monthly = FileEntries<QorInstancedRecordFile>(
        {{std::string("Cards"), {Row<MonthlyCardRecord>(1), Row<MonthlyCardRecord>(2)}},
         {std::string("More"), {Row<MonthlyCardRecord>(3)}}});
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(monthly.empty());
    for (const auto& e : monthly) EXPECT_EQ(e.rfind("Cards: 1: ", 0), 0u) << e;

    // Row 5 lacks its bag just as row 4 does, so having one message and not two shows that the
    // check ended after the first row.
    auto rank = FileEntries<QorInstancedRecordFile>(
        {{std::string("Season"), {Row<AbyssRankRewardRecord>(4), Row<AbyssRankRewardRecord>(5)}}});
    EXPECT_EQ(rank, std::vector<std::string>{"Season: 4: droppedBag: Target should be assigned"});

    // The first row has its bag and gives no message, and the second, which lacks one, is never
    // reached. The empty result also shows that stopping at the unwritten rule adds no message of
    // its own.
    auto score = Row<AbyssAccumulatedScoreRewardRecord>(1);
    score->droppedBag = std::string("bag");
    EXPECT_EQ(FileEntries({{std::string("Main"), {score, Row<AbyssAccumulatedScoreRewardRecord>(2)}}}),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace qor
