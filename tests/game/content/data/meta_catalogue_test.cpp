#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/abyss_activities.h"
#include "game/content/data/meta_settings.h"

namespace qor {
namespace {

using test::CatalogueRegister;

const QorDefTypeRegistry& Meta() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterAbyssActivityDefTypes(r);
        QorRegisterMetaSettingDefTypes(r);
        return r;
    }();
    return registry;
}

template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(Meta(), std::move(chunk), "Assets/Vexa/Chunks/Meta/Case.asset");
}

// The entries of the type's own rules: the walk's unassigned fields left out.
std::vector<std::string> OwnEntries(std::shared_ptr<QorChunk> chunk) {
    std::vector<std::string> own;
    for (auto& e : Entries(std::move(chunk)))
        if (!e.ends_with("Target should be assigned")) own.push_back(std::move(e));
    return own;
}

// Every registered type's export as it is made.
nlohmann::json Exported(CatalogueRegister reg) {
    QorDefTypeRegistry registry;
    reg(registry);
    nlohmann::json all = nlohmann::json::object();
    for (const auto* e : registry.All()) all[std::string(e->schemaName)] = e->exportJson(*e->construct());
    return all;
}

// Every type as `qor defs new` makes it, the blocks the types hold, and the
// JSON export of each type, against the golden files of each group.
TEST(MetaCatalogue, NewDefinitionsAndExportsMatchTheGoldenFiles) {
    nlohmann::json abyss = test::Registered(&QorRegisterAbyssActivityDefTypes);
    abyss["LevelRandomGroup"] = Made<LevelRandomGroup>();
    abyss["LevelGroupSetting"] = Made<LevelGroupSetting>();
    abyss["AbyssPlayerScoreReward"] = Made<AbyssPlayerScoreReward>();
    abyss["AchievementItem"] = Made<AchievementItem>();
    abyss["AchievementStarReward"] = Made<AchievementStarReward>();
    abyss["AdditionZavuv"] = Made<AdditionZavuv>();
    test::ExpectCatalogueGolden("abyss_activities.json", abyss);
    test::ExpectCatalogueGolden("abyss_activities.export.json", Exported(&QorRegisterAbyssActivityDefTypes));

    nlohmann::json meta = test::Registered(&QorRegisterMetaSettingDefTypes);
    meta["FarmSettings.Quest"] = Made<FarmSettings::Quest>();
    meta["FarmZoneChunk.Mineral"] = Made<FarmZoneChunk::Mineral>();
    meta["FarmZoneChunk.MobSpawner"] = Made<FarmZoneChunk::MobSpawner>();
    meta["FarmZoneChunk.MobItem"] = Made<FarmZoneChunk::MobItem>();
    meta["TileMapBlock"] = Made<TileMapBlock>();
    meta["ManuFactureChunk.Control"] = Made<ManuFactureChunk::Control>();
    meta["QuestThemeSettingsChunk.ThemeSettings"] = Made<QuestThemeSettingsChunk::ThemeSettings>();
    meta["RoguelikeScoreSettings"] = Made<RoguelikeScoreSettings>();
    meta["RoguelikeLevelScoreConfig"] = Made<RoguelikeLevelScoreConfig>();
    meta["RoguelikeScoreRewardConfig"] = Made<RoguelikeScoreRewardConfig>();
    test::ExpectCatalogueGolden("meta_settings.json", meta);
    test::ExpectCatalogueGolden("meta_settings.export.json", Exported(&QorRegisterMetaSettingDefTypes));
}

// Catches a table that misses or repeats a type, and a type whose file form
// read back does not pack as it was made.
TEST(MetaCatalogue, EveryTypeCountedAndRoundTrips) {
    struct Part {
        CatalogueRegister reg;
        std::size_t types;
    };
    for (const Part& part : {Part{&QorRegisterAbyssActivityDefTypes, 19}, Part{&QorRegisterMetaSettingDefTypes, 14}}) {
        QorDefTypeRegistry registry;
        part.reg(registry);
        EXPECT_EQ(registry.All().size(), part.types);
        for (const auto* type : registry.All()) test::ExpectRoundTrip(*type, type->construct());
    }
}

// Catches the drop rules run before the activity's or out of their order, a
// rule that refuses 0, and a list element's rule run by the walk.
TEST(MetaCatalogue, ExtraDropRules) {
    const std::string assign = "dropItem: Target should be assigned";
    const std::string noLess = ": The value should no less than 0";
    const std::string levels = "activityLevels: The count should be more than 0";
    auto drop = QorConstruct<ExtraDropChunk>();
    EXPECT_EQ(Entries(drop), (std::vector<std::string>{assign, levels}));

    drop->activityId = -1;
    EXPECT_EQ(Entries(drop), (std::vector<std::string>{assign, "activityId" + noLess, levels}));

    drop->maxDropCount = -1;
    drop->dropCountOnce = -2;
    drop->dropRatioBase = -fix::Half;
    drop->activityLevels.emplace_back().assetGUID = std::string("level");
    drop->dropItem.assetGUID = std::string("item");
    EXPECT_EQ(Entries(drop), (std::vector<std::string>{"activityId" + noLess, "maxDropCount" + noLess,
                                                       "dropCountOnce" + noLess, "dropRatioBase" + noLess}));

    // The mecha's own rule stays unreached: a negative ratio passes.
    drop->activityId = drop->maxDropCount = drop->dropCountOnce = 0;
    drop->dropRatioBase = fix(0);
    AdditionZavuv mecha;
    mecha.additionZavuv.assetGUID = std::string("mecha");
    mecha.additionRatio = -fix::One;
    drop->additionMechas.push_back(mecha);
    EXPECT_EQ(Entries(drop), std::vector<std::string>{});
}

// Catches an abyss check that adds entries or returns instead of raising
// the not-implemented failure, and a bracket without its reward rule.
TEST(MetaCatalogue, AbyssChecksEndWithoutTheirOwnEntries) {
    EXPECT_THROW(QorConstruct<AbyssLevelChunk>()->Check(), NotImplementedError);
    EXPECT_THROW(QorConstruct<AbyssLevelGroupChunk>()->Check(), NotImplementedError);
    EXPECT_THROW(QorConstruct<AbyssModeSettingsChunk>()->Check(), NotImplementedError);
    EXPECT_EQ(Entries(QorConstruct<AbyssLevelChunk>()), std::vector<std::string>{});
    auto mode = QorConstruct<AbyssModeSettingsChunk>();
    mode->restingSecond = -1;
    EXPECT_EQ(OwnEntries(mode), std::vector<std::string>{});

    auto bucket = QorConstruct<AbyssPlayerBucketChunk>();
    const auto entries = Entries(bucket);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "rankReward: Target should be assigned"), 2) << entries.size();
    bucket->rankReward = QorInstancedRecordPageRef<AbyssRankRewardRecord>(std::string("rewards"));
    bucket->rankReward.pageName = std::string("Main");
    const auto assigned = Entries(bucket);
    EXPECT_EQ(std::count(assigned.begin(), assigned.end(), "rankReward: Target should be assigned"), 0);
}

// Catches a friend rule missing, one out of its order and a refresh hour
// bound off by one; the shelf life is a fix.
TEST(MetaCatalogue, FriendRules) {
    const std::string noLess = ": The value should no less than 0";
    const std::string hour = "friendshipPointRefreshHour: The value should between 0 and 23";
    EXPECT_EQ(OwnEntries(QorConstruct<FriendSettingsChunk>()), std::vector<std::string>{});
    struct Case {
        std::int32_t maxFriendCount;
        std::int32_t refreshHour;
        fix shelfLife;
        std::vector<std::string> want;
    };
    for (const Case& c : {Case{-1, 24, fix(0), {"maxFriendCount" + noLess, hour}}, Case{0, 23, fix(0), {}},
                          Case{0, -1, fix(0), {hour}}, Case{0, 0, -fix::Half, {"informationShelfLife" + noLess}},
                          Case{-1, 0, -fix::One, {"maxFriendCount" + noLess, "informationShelfLife" + noLess}}}) {
        auto friends = QorConstruct<FriendSettingsChunk>();
        friends->maxFriendCount = c.maxFriendCount;
        friends->friendshipPointRefreshHour = c.refreshHour;
        friends->informationShelfLife = c.shelfLife;
        EXPECT_EQ(OwnEntries(friends), c.want) << c.maxFriendCount << " " << c.refreshHour;
    }
    // The eleven counts, in their order.
    auto counts = QorConstruct<FriendSettingsChunk>();
    for (auto* v :
         {&counts->maxFriendCount, &counts->maxRequestCount, &counts->maxBlacklistCount, &counts->refreshWaitingTime,
          &counts->requestTimeoutMinutes, &counts->recommendationLevelIncrement, &counts->recommendationLevelDecrement,
          &counts->recommendationLoginMinutes, &counts->recommendationCount, &counts->friendshipPointCount,
          &counts->maxFriendshipPointSendReceiveCount})
        *v = -1;
    const auto all = OwnEntries(counts);
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all.front(), "maxFriendCount" + noLess);
    EXPECT_EQ(all.back(), "maxFriendshipPointSendReceiveCount" + noLess);
    EXPECT_EQ(QorConstruct<FriendSettingsChunk>()->offlineYearsColor, FColor::white);
}

// Catches the half converted through a double, the outer list of the
// manufacture's items filled, and the preload marks of the test chunks.
TEST(MetaCatalogue, DefaultsAndPreloadMarks) {
    const auto world = QorConstruct<RoguelikeWorldChunk>();
    EXPECT_EQ(world->supportRecoverHp.RawValue(), fix::Half.RawValue());
    EXPECT_EQ(world->supportMechas, 2);
    const auto schema = QorConstruct<ManuFactureSchemaChunk>();
    EXPECT_TRUE(schema->displayItems.empty());
    EXPECT_EQ(Made<ManuFactureSchemaChunk>().at("displayItems"), nlohmann::json::array());
    // An inner list the designer added, even empty, survives the file form.
    const auto* type = Meta().Find("ManuFactureSchemaChunk");
    auto filled = QorConstruct<ManuFactureSchemaChunk>();
    filled->displayItems.emplace_back();
    filled->displayItems.emplace_back().emplace_back().assetGUID = std::string("item");
    test::ExpectRoundTrip(*type, filled);

    EXPECT_TRUE(Meta().Find("TestPreloadChunk")->marks.preload);
    EXPECT_EQ(Meta().Find("TestPreloadChunk")->marks.gameName, "Demo05");
    EXPECT_FALSE(Meta().Find("NotPreloadChunk")->marks.preload);
    EXPECT_TRUE(Meta().Find("TowerDefenseActivityChunk")->marks.preload);
    EXPECT_FALSE(Meta().Find("AchievementTypeChunk")->marks.preload);
}

}  // namespace
}  // namespace qor
