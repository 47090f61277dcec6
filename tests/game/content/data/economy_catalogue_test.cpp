#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_type_registry.h"
#include "foundation/util/utilities.h"
#include "game/content/data/economy/shops.h"

namespace qor {
namespace {

using test::Registered;

const QorDefTypeRegistry& Economy() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterShopDefTypes(r);
        return r;
    }();
    return registry;
}

using test::Made;

std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(Economy(), std::move(chunk), "Assets/Vexa/Shop/Case.asset");
}

// The framework's recursive reset: members first, then the block's own.
template <class T>
void ResetAsNew(T& obj) {
    QorUtility::ResetObject(obj);
}

// Every type as `qor defs new` makes it, with the blocks the types hold.
TEST(EconomyCatalogue, NewDefinitionsMatchTheGoldenFiles) {
    nlohmann::json shops = Registered(&QorRegisterShopDefTypes);
    shops["BundleRecommendPosition"] = Made<BundleRecommendPosition>();
    shops["BundleRecommendPositionItem"] = Made<BundleRecommendPositionItem>();
    shops["BundleShopShoppingGuideAct"] = Made<BundleShopShoppingGuideAct>();
    shops["LotteryFirstDrawSettings"] = Made<LotteryFirstDrawSettings>();
    shops["LotteryInfo"] = Made<LotteryInfo>();
    shops["QuestActivation"] = Made<QuestActivation>();
    shops["buyLimitIncreaseControl"] = Made<buyLimitIncreaseControl>();
    shops["ControlCell"] = Made<ControlCell>();
    shops["MainQuestCategoryChunk.Segment"] = Made<MainQuestCategoryChunk::Segment>();
    shops["InvestmentRewardQuestCategoryChunk.Section"] = Made<InvestmentRewardQuestCategoryChunk::Section>();
    shops["GameEventSettingsChunk.LevelDropSettings"] = Made<GameEventSettingsChunk::LevelDropSettings>();
    shops["GameEventSettingsChunk.SingleDropSettings"] = Made<GameEventSettingsChunk::SingleDropSettings>();
    shops["GameEventSettingsChunk.SingleDropWithTimeSettings"] =
        Made<GameEventSettingsChunk::SingleDropWithTimeSettings>();
    shops["MainLevelActivityChunk.TaskGroup"] = Made<MainLevelActivityChunk::TaskGroup>();
    test::ExpectCatalogueGolden("shops.json", shops);
}

// Catches a table that misses or repeats a type, and a type whose file form
// read back does not pack as it was made.
TEST(EconomyCatalogue, EveryTypeCountedAndRoundTrips) {
    test::ExpectCountedAndRoundTrips(&QorRegisterShopDefTypes, 28);
}

// Neither enumeration has a 0: a default that fell to 0 would name no value.
TEST(EconomyCatalogue, ShopAndLotteryTypesStartAtTheirFirstValues) {
    EXPECT_EQ(static_cast<int>(QorConstruct<BundleShopChunk>()->type), 1);
    EXPECT_EQ(Made<BundleShopChunk>().at("type"), "General");
    EXPECT_EQ(static_cast<int>(QorConstruct<LotteryChunk>()->lotteryType), 4);
    EXPECT_EQ(Made<LotteryChunk>().at("lotteryType"), "ZavuvNormalLottery");
    // Lists the designer has not started are null, not empty.
    EXPECT_FALSE(QorConstruct<ShopItemConfigChunk>()->processingFlag.has_value());
    EXPECT_FALSE(QorConstruct<ShopLevelControlChunk>()->levelControls.has_value());
    EXPECT_EQ(QorConstruct<MainLevelActivityChunk>()->taskLocalizationKeyPrefix, "UI.MainLevelActivity.Task.");
}

// Catches a block reset that loses the items a designer placed, or that
// leaves a changed switch setting or a text in place.
TEST(EconomyCatalogue, BundleBlocksResetToTheirOwnValues) {
    BundleRecommendPosition position;
    position.shopItems.resize(2);
    position.shopItems[1].shopItem = 7;
    position.autoSwitch = false;
    position.autoSwitchInterval = fix(3);
    position.autoSwitchDirection = BundleRecommendPositionSwitchDirection::Right;
    ResetAsNew(position);
    EXPECT_TRUE(position.autoSwitch);
    EXPECT_EQ(position.autoSwitchInterval, fix(10));
    EXPECT_EQ(position.autoSwitchDirection, BundleRecommendPositionSwitchDirection::Left);
    ASSERT_EQ(position.shopItems.size(), 2u);
    EXPECT_EQ(position.shopItems[1].shopItem, 7);

    const QorLocalizationKeyRef key(std::string("UI.Shop.Tab"));
    QorAssetSoftRef<QorSkeletonDataAsset> skeleton;
    skeleton.asset.guid = std::string("0123456789abcdef0123456789abcdef");
    BundleRecommendTab tab;
    tab.name = key;
    tab.shoppingGuideSettings.skeleton = skeleton;
    tab.shoppingGuideSettings.switchActInterval = fix(4);
    tab.positions.resize(1);
    ResetAsNew(tab);
    EXPECT_FALSE(tab.name.IsValid());
    EXPECT_TRUE(tab.shoppingGuideSettings.skeleton.isNull());
    EXPECT_EQ(tab.shoppingGuideSettings.switchActInterval, fix(4));
    EXPECT_EQ(tab.positions.size(), 1u);

    BundleShopSubTab sub;
    sub.name = key;
    sub.shopItems = {3, 4};
    ResetAsNew(sub);
    EXPECT_FALSE(sub.name.IsValid());
    EXPECT_EQ(sub.shopItems, (std::vector<std::int32_t>{3, 4}));

    BundleShopShoppingGuideAct act;
    act.text = key;
    act.priority = 2;
    ResetAsNew(act);
    EXPECT_FALSE(act.text.IsValid());
    EXPECT_EQ(act.priority, 2);

    BundleRecommendPositionItem item;
    item.recommendDescription = key;
    item.recommendImage.asset.guid = std::string("0123456789abcdef0123456789abcdef");
    ResetAsNew(item);
    EXPECT_FALSE(item.recommendDescription.IsValid());
    EXPECT_TRUE(item.recommendImage.isNull());
}

// The mail box's own rule: a negative limit, and only that, is reported.
TEST(EconomyCatalogue, MailLimitBelowZeroIsOneEntry) {
    struct Case {
        std::int32_t maxMailNum;
        std::size_t entries;
    };
    for (const Case& c : {Case{100, 0}, Case{0, 0}, Case{-1, 1}}) {
        auto mail = QorConstruct<MailChunk>();
        mail->maxMailNum = c.maxMailNum;
        std::vector<std::string> rule;
        for (const auto& e : Entries(mail))
            if (e.rfind("maxMailNum", 0) == 0) rule.push_back(e);
        ASSERT_EQ(rule.size(), c.entries) << c.maxMailNum;
        if (c.entries) {
            EXPECT_NE(rule[0].find("The value should no less than 0"), std::string::npos) << rule[0];
        }
    }
}

// An optional type reports its unassigned required fields and nothing else;
// its required item list is created, so assigned.
TEST(EconomyCatalogue, GameEventReportsOnlyItsRequiredFields) {
    std::vector<std::string> fields;
    for (const auto& e : Entries(QorConstruct<GameEventSettingsChunk>())) fields.push_back(e.substr(0, e.find(':')));
    EXPECT_EQ(fields, (std::vector<std::string>{"limitedItem", "eventBG", "dropRecord", "chapterImage"}));
}

// The export of an opt-in type takes only its [json] fields, at every level.
TEST(EconomyCatalogue, QuestExportHoldsOnlyItsJsonFields) {
    auto seven = QorConstruct<SevenDaysQuestCategoryChunk>();
    seven->dayTasks.resize(1);
    seven->dayTasks[0].customQuests.resize(1);
    seven->dayTasks[0].customQuests[0].id = 5;
    const nlohmann::json exported = QorJsonExport(*seven);
    EXPECT_EQ(exported, nlohmann::json::parse(R"({"dayTasks": [{"customQuests": [{"id": 5}]}], "activation": [],
        "openCondition": {"type": "", "args": []}})"));
    const nlohmann::json section = QorJsonExport(InvestmentRewardQuestCategoryChunk::Section{});
    EXPECT_EQ(section, nlohmann::json::parse(R"({"customQuests": []})"));
    // A block that is not opt-in keeps its fields inside an opt-in chunk.
    auto daily = QorConstruct<DailyQuestCategoryChunk>();
    daily->activation.resize(1);
    EXPECT_EQ(QorJsonExport(*daily).at("activation")[0], nlohmann::json::parse(R"({"activation": 0, "droppeds": []})"));
}

}  // namespace
}  // namespace qor
