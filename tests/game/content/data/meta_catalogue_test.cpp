/*
 * Tests the defaults, check rules, JSON file forms and exports of the abyss, meta setting,
 * alliance and arena definition types. One registry holding the four groups is built once and
 * shared by the tests that run the checker or look a type up by name. The export goldens and the
 * type counts instead register one group into a fresh registry, so that group's table is judged
 * alone. Expected data is a golden file or a literal in the test, and the rule tests mostly
 * compare ordered lists of messages, so wording and order both count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/alliance.h"
#include "game/content/data/arena.h"
#include "game/content/data/meta/abyss_activities.h"
#include "game/content/data/meta/meta_settings.h"

namespace qor {
namespace {

using test::CatalogueRegister;

// The lambda fills a mutable registry and returns it whole, so the shared one can be const. Being
// a function-local static, it is built on the first call and outlives the tests that use it.
const QorDefTypeRegistry& Meta() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterAbyssActivityDefTypes(r);
        QorRegisterMetaSettingDefTypes(r);
        QorRegisterAllianceDefTypes(r);
        QorRegisterArenaDefTypes(r);
        return r;
    }();
    return registry;
}

template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

// The parameter is a copy and only that copy is moved on, so a caller with a named pointer keeps
// its chunk. ExtraDropRules relies on this: it changes one chunk between calls and checks it
// again.
std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(Meta(), std::move(chunk), "Assets/Vexa/Chunks/Meta/Case.asset");
}

// The entries of the type's own rules: the walk's unassigned fields left out.
std::vector<std::string> OwnEntries(std::shared_ptr<QorChunk> chunk) {
    // The filter goes by the end of the message, so it also drops an entry from a type's own rule
    // that ends in the same words. A test of such a rule has to use Entries, as the one for
    // rankReward does.
    std::vector<std::string> own;
    for (auto& e : Entries(std::move(chunk)))
        if (!e.ends_with("Target should be assigned")) own.push_back(std::move(e));
    return own;
}

// Every registered type's export as it is made.
nlohmann::json Exported(CatalogueRegister reg) {
    QorDefTypeRegistry registry;
    reg(registry);
    // Starting from an object makes an empty group give {} and not null. Keys are schema names, so
    // a second type under the same name would overwrite the first and leave no trace here.
    nlohmann::json all = nlohmann::json::object();
    for (const auto* e : registry.All()) all[std::string(e->schemaName)] = e->exportJson(*e->construct());
    return all;
}

// Every type as `qor defs new` makes it, the blocks the types hold, and the
// JSON export of each type, against the golden files of each group.
TEST(MetaCatalogue, NewDefinitionsAndExportsMatchTheGoldenFiles) {
    // The blocks are added by hand, and only to the file forms; the export golden below comes from
    // the registered types alone. A new block needs a line here and an entry in the golden file.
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
    // The counts are kept by hand, so adding or removing a type means changing its group's number
    // here too.
    for (const Part& part : {Part{&QorRegisterAbyssActivityDefTypes, 19}, Part{&QorRegisterMetaSettingDefTypes, 15}}) {
        // A registry for each group keeps the counts apart: with a shared one, the second pass
        // would see 19 + 15 = 34 types instead of 15.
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

    // Four numbers are negative now, as activityId still holds -1, while the added level and item
    // silence the other two entries. The ratio is -0.5 and not -1, so a rule that first cut it to
    // a whole number would see 0 and miss it.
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
    // The GUID is set so that the walk finds no unassigned reference in the element. The ratio of
    // -1 is then the only thing left to object to, and the expected list is still empty.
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
    // Called directly, Check lets the exception out. Run through the checker, the same type must
    // give an empty list, so the checker has to absorb the failure without passing it on or
    // turning it into an entry.
    EXPECT_EQ(Entries(QorConstruct<AbyssLevelChunk>()), std::vector<std::string>{});
    auto mode = QorConstruct<AbyssModeSettingsChunk>();
    mode->restingSecond = -1;
    EXPECT_EQ(OwnEntries(mode), std::vector<std::string>{});

    auto bucket = QorConstruct<AbyssPlayerBucketChunk>();
    const auto entries = Entries(bucket);
    // One unset reference is expected twice with the same text: from the walk over the fields and
    // from the type's own rule. A count of 1 means that one of them did not run. OwnEntries would
    // strip both, hence Entries.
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
    // The hours test both ends of the range: 24 and -1 are refused, 23 and 0 pass. Rows with two
    // messages also set the order, maxFriendCount ahead of the hour and of the shelf life. A shelf
    // life of -0.5 must be refused, so it cannot be cut to a whole number before the comparison.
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
    // The elements of a braced list must share one pointer type, so this loop covers only the
    // integer counts. The shelf life is a fix and is tested in the table above.
    for (auto* v :
         {&counts->maxFriendCount, &counts->maxRequestCount, &counts->maxBlacklistCount, &counts->refreshWaitingTime,
          &counts->requestTimeoutMinutes, &counts->recommendationLevelIncrement, &counts->recommendationLevelDecrement,
          &counts->recommendationLoginMinutes, &counts->recommendationCount, &counts->friendshipPointCount,
          &counts->maxFriendshipPointSendReceiveCount})
        *v = -1;
    const auto all = OwnEntries(counts);
    // ASSERT ends the test on a wrong size, so front and back are never called on an empty vector.
    // The hour and the shelf life keep their defaults and add no entry, hence 11 entries for 11
    // fields.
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
    // The outer list ends up with two inner lists, the first empty and the second holding one
    // item. The round trip has to keep both, in that order.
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

// Takes a value directly, so a test can fill a chunk or a bare block and then export it. Exported
// shows registered types only as they are constructed.
template <class T>
nlohmann::json ExportOf(const T& value) {
    return QorJsonExport(value);
}

// The blocks the alliance and arena types hold, as made and as exported; the
// chunk types' file forms are the golden files of their own tests.
TEST(MetaCatalogue, AllianceAndArenaExportsMatchTheGoldenFiles) {
    nlohmann::json alliance = Exported(&QorRegisterAllianceDefTypes);
    nlohmann::json blocks = nlohmann::json::object();
    const auto both = [&](const std::string& name, const auto& made) {
        blocks[name] = QorValueToJson(made);
        alliance[name] = ExportOf(made);
    };
    both("AlliancePlayMapAreaChunk.Rule", AlliancePlayMapAreaChunk::Rule{});
    both("AlliancePlayChunk.StartArea", AlliancePlayChunk::StartArea{});
    both("AlliancePlayChunk.StartAreaSetting", AlliancePlayChunk::StartAreaSetting{});
    both("AlliancePlayChunk.Building", AlliancePlayChunk::Building{});
    both("AlliancePlayChunk.Resource", AlliancePlayChunk::Resource{});
    both("AlliancePlayChunk.Enemy", AlliancePlayChunk::Enemy{});
    both("AlliancePlayChaptersChunk.Chapter", AlliancePlayChaptersChunk::Chapter{});
    both("AlliancePlayMapSettingsChunk.Group", AlliancePlayMapSettingsChunk::Group{});
    both("AllianceAmplyTowerChunk.Buff", AllianceAmplyTowerChunk::Buff{});
    both("AllianceTurretChunk.Buff", AllianceTurretChunk::Buff{});
    both("AllianceStockGood", AllianceStockGood{});
    both("AllianceStockGoodsItemList.AllianceStockGoodsItem", AllianceStockGoodsItemList::AllianceStockGoodsItem{});
    test::ExpectCatalogueGolden("alliance.blocks.json", blocks);
    test::ExpectCatalogueGolden("alliance.export.json", alliance);

    nlohmann::json arena = Exported(&QorRegisterArenaDefTypes);
    // These C++ names join the nested types with underscores while the keys use dots, so the two
    // are matched by hand. Unlike the alliance blocks, the arena blocks enter this golden in their
    // file form, through Made, beside the exports of the registered types.
    arena["ArenaModeSettingsChunk.ArenaFetchSettings.FetchStrategy"] =
        Made<ArenaModeSettingsChunk_ArenaFetchSettings_FetchStrategy>();
    arena["ArenaModeSettingsChunk.ArenaDefaultDefenceTeamSettings.Record"] =
        Made<ArenaModeSettingsChunk_ArenaDefaultDefenceTeamSettings_Record>();
    arena["ArenaModeSettingsChunk.KSettings.Range"] = Made<ArenaModeSettingsChunk_KSettings_Range>();
    arena["ArenaModeSettingsChunk.SettleSettings.Award"] = Made<ArenaModeSettingsChunk_SettleSettings_Award>();
    arena["ArenaModeSettingsChunk.TicketExchangeMethod"] = Made<ArenaModeSettingsChunk::TicketExchangeMethod>();
    arena["ArenaFurySettings"] = Made<ArenaFurySettings>();
    arena["AttributeChunk.Attribute"] = Made<AttributeChunk::Attribute>();
    arena["AttributeChunk.Description"] = Made<AttributeChunk::Description>();
    arena["ZavuvCooldownConstantConfig"] = Made<ZavuvCooldownConstantConfig>();
    arena["AttributeConfigChunk.AttributeConfig"] = Made<AttributeConfigChunk::AttributeConfig>();
    arena["AvgStoryChunk.Overview"] = Made<AvgStoryChunk::Overview>();
    arena["AvgStoryChunk.BranchAvgStory"] = Made<AvgStoryChunk::BranchAvgStory>();
    arena["BountyEventChunk.Selection"] = Made<BountyEventChunk::Selection>();
    test::ExpectCatalogueGolden("arena.export.json", arena);
}

// Does for these two groups what EveryTypeCountedAndRoundTrips does for the others. Both register
// functions have the same signature, which gives the two pairs one type, as the braced list
// requires.
TEST(MetaCatalogue, AllianceAndArenaTypesCountedAndRoundTrip) {
    for (const auto& [reg, types] : {std::pair{&QorRegisterAllianceDefTypes, std::size_t{20}},
                                     std::pair{&QorRegisterArenaDefTypes, std::size_t{14}}}) {
        QorDefTypeRegistry registry;
        reg(registry);
        EXPECT_EQ(registry.All().size(), types);
        for (const auto* type : registry.All()) test::ExpectRoundTrip(*type, type->construct());
    }
}

// Catches a building telling the scripts the wrong kind, the kind leaking
// into the export, and the kind left out of the packed data.
TEST(MetaCatalogue, EachBuildingCarriesItsHiddenKind) {
    struct Case {
        const char* type;
        std::int32_t luaType;
    };
    for (const Case& c :
         {Case{"AllianceBossChunk", 1}, Case{"AllianceFortressChunk", 2}, Case{"AllianceSignalChunk", 3},
          Case{"AllianceRemouldChunk", 4}, Case{"AllianceEnergyDomainChunk", 5}, Case{"AllianceAmplyTowerChunk", 6},
          Case{"AllianceTurretChunk", 7}}) {
        const auto* type = Meta().Find(c.type);
        // The next lines follow this pointer, so an unknown name ends the whole test here and the
        // rows after it do not run.
        ASSERT_TRUE(type) << c.type;
        const auto made = type->construct();
        EXPECT_EQ(type->toJson(*made).at("luaType"), c.luaType) << c.type;
        const auto exported = type->exportJson(*made);
        EXPECT_FALSE(exported.contains("luaType")) << c.type;
        // The base's level and weight, then the count of the (empty) levels.
        EXPECT_EQ(exported.at("level"), 1) << c.type;
        EXPECT_EQ(exported.at("weight"), 1) << c.type;
        EXPECT_EQ(exported.at("combatNumber"), 0) << c.type;
    }
    EXPECT_FALSE(Meta().Find("AllianceBossChunk")->marks.preload);
    EXPECT_EQ(Meta().Find("AllianceBossChunk")->marks.category, "Vexa/Alliance/PlayBuilding");
}

// Catches a computed value read from the wrong field, the turret's weight
// written to the file or lost from the export, and an opt-in type exporting
// a field not marked for it.
TEST(MetaCatalogue, AllianceExportComputesItsValues) {
    // Builds n references with the GUIDs level0, level1 and so on. The three types below get 3, 2
    // and 1 of them, so a combatNumber that is constant or read from elsewhere cannot match in all
    // three.
    const auto levels = [](std::size_t n) {
        std::vector<QorChunkRef<AlliancePlayLevelChunk>> out(n);
        for (std::size_t i = 0; i < n; ++i) out[i].assetGUID = "level" + std::to_string(i);
        return out;
    };
    AllianceFortressChunk fortress;
    fortress.combatLevels = levels(3);
    EXPECT_EQ(ExportOf(fortress).at("combatNumber"), 3);
    AlliancePlayEnemyChunk enemy;
    enemy.combatLevels = levels(2);
    EXPECT_EQ(ExportOf(enemy).at("combatNumber"), 2);
    AlliancePlayResourceChunk resource;
    resource.combatLevels = levels(1);
    resource.resourceCurrency.assetGUID = std::string("coin");
    const auto point = ExportOf(resource);
    EXPECT_EQ(point.at("combatNumber"), 1);
    EXPECT_EQ(point.at("resourceCurrencyId"), "coin");
    EXPECT_FALSE(point.contains("resourceCurrency"));
    // Without a currency the key stays in the export with null as its value; at would throw if the
    // key were left out.
    EXPECT_TRUE(ExportOf(AlliancePlayResourceChunk{}).at("resourceCurrencyId").is_null());

    AllianceTurretChunk turret;
    turret.buffs.emplace_back().buff.assetGUID = std::string("buff");
    EXPECT_EQ(ExportOf(turret).at("buffs"), (nlohmann::json::array({{{"weight", 1}, {"buffId", "buff"}}})));
    const auto file = QorValueToJson(turret).at("buffs").at(0);
    EXPECT_FALSE(file.contains("weight"));
    EXPECT_EQ(file.at("buff"), "buff");
    // A weight written into a file is no definition data: it is not read.
    AllianceTurretChunk back;
    // The braces build {"buffs": [{"weight": 7, "buff": "buff"}]}: the two pairs form an object,
    // and the level around them an array of one. After the read the weight is still its default 1,
    // not 7.
    QorValueFromJson(nlohmann::json{{"buffs", {{{"weight", 7}, {"buff", "buff"}}}}}, back, "turret");
    EXPECT_EQ(back.buffs.at(0).weight, 1);
    AllianceAmplyTowerChunk tower;
    // Here the weight is ordinary definition data, unlike the turret's: the 4 must appear in the
    // file form and in the export.
    tower.buffs.emplace_back().weight = 4;
    EXPECT_EQ(QorValueToJson(tower).at("buffs").at(0).at("weight"), 4);
    EXPECT_EQ(ExportOf(tower).at("buffs").at(0).at("weight"), 4);

    const auto settings = ExportOf(*QorConstruct<AllianceSettingsChunk>());
    EXPECT_TRUE(settings.contains("memberMaxNumber"));
    EXPECT_TRUE(settings.contains("gatherZavuvRate"));
    for (const char* left : {"downRefreshDis", "allianceCoin", "joinNoLimitTip", "needExamineTxt", "id"})
        EXPECT_FALSE(settings.contains(left)) << left;
    AlliancePlayChaptersChunk::Chapter chapter;
    chapter.id = std::string("a");
    chapter.nextId = std::string("b");
    // Comparing the whole object shows that the id "a" is exported under no key, while the unset
    // map and playSettings stay as null. The extra parentheses are needed because the macro would
    // otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(ExportOf(chapter), (nlohmann::json{{"map", nullptr}, {"playSettings", nullptr}, {"nextId", "b"}}));
    EXPECT_FALSE(ExportOf(*QorConstruct<AlliancePlayChunk>()).contains("map"));
}

// Catches the start area's type lost, the other groups given it, and the
// rule's three ones.
TEST(MetaCatalogue, AllianceDefaults) {
    EXPECT_EQ(AlliancePlayChunk::StartArea{}.type, std::string("Start"));
    EXPECT_EQ(AlliancePlayChunk::StartAreaSetting{}.level, 1);
    EXPECT_EQ(AlliancePlayChunk::Building{}.type, std::string());
    EXPECT_EQ(AlliancePlayChunk::Resource{}.type, std::string());
    EXPECT_EQ(AlliancePlayChunk::Enemy{}.type, std::string());
    const AlliancePlayMapAreaChunk::Rule rule;
    EXPECT_EQ(std::tie(rule.weight, rule.min, rule.max), std::make_tuple(1, 1, 1));
    EXPECT_EQ(QorConstruct<AlliancePlayMapSettingsChunk>()->dragThreshold, 2);

    // The store and the stock each reset on day 1 at hour 5, in lists of their own.
    auto store = QorConstruct<AllianceStoreChunk>();
    EXPECT_EQ(store->storeAutoResetHours, std::vector<std::int32_t>{5});
    EXPECT_EQ(store->stockAutoResetHours, std::vector<std::int32_t>{5});
    EXPECT_EQ(store->storeAutoResetDay, 1);
    EXPECT_EQ(store->stockAutoResetDay, 1);
    // Adding 17 makes the store's hours [5, 17] and must leave the stock's at [5]; one list shared
    // by both would show it twice.
    store->storeAutoResetHours.push_back(17);
    EXPECT_EQ(store->stockAutoResetHours, std::vector<std::int32_t>{5});
    const auto exported = ExportOf(*QorConstruct<AllianceStoreChunk>());
    EXPECT_EQ(exported.at("stockAutoResetHours"), nlohmann::json::array({5}));
    EXPECT_FALSE(exported.contains("storeCurrencyChunk"));
    EXPECT_FALSE(exported.contains("launchSuccessTip"));
}

// Catches the limits misplaced, the drops left null (the checker would call
// them unassigned) and dates or spans that do not start at zero.
TEST(MetaCatalogue, ArenaAndStoryDefaults) {
    const auto arena = QorConstruct<ArenaModeSettingsChunk>();
    EXPECT_EQ(arena->limitation.attackTeamMemberMaxCount, 3);
    EXPECT_EQ(arena->limitation.attackTeamSupportMemberMaxCount, 2);
    EXPECT_EQ(arena->limitation.defenceTeamMemberMaxCount, 4);
    EXPECT_EQ(arena->winDrop, std::string());
    EXPECT_EQ(arena->loseDrop, std::string());
    EXPECT_EQ(arena->startTime.ticks, 0);
    EXPECT_EQ(arena->activeDuration.ticks, 0);
    EXPECT_EQ(arena->roundDuration.ticks, 0);
    // Zero ticks stands for the first moment of year 1, so this is the text written for a start
    // time that was not set.
    EXPECT_EQ(Made<ArenaModeSettingsChunk>().at("startTime"), "0001-01-01T00:00:00");

    const auto level = QorConstruct<ArenaLevelChunk>();
    // The mode is pinned in three forms: the enumerator, its number and the name in the file.
    // Reordering the enum would change the number while the other two still matched.
    EXPECT_EQ(level->gameModeType, GameModeType::Arena);
    EXPECT_EQ(static_cast<std::int32_t>(level->gameModeType), 3);
    EXPECT_EQ(Made<ArenaLevelChunk>().at("gameModeType"), "Arena");

    const auto story = QorConstruct<AvgStoryChunk>();
    EXPECT_TRUE(story->stopBGM);
    EXPECT_EQ(story->overview, std::string());
    EXPECT_EQ(QorConstruct<AvgSettingsChunk>()->defaultLineColor, FColor::white);

    const auto attributes = QorConstruct<AttributeChunk>();
    EXPECT_FALSE(attributes->attributes.has_value());
    EXPECT_TRUE(Made<AttributeChunk>().at("attributes").is_null());
    EXPECT_FALSE(QorConstruct<AttributeConfigChunk>()->configs.has_value());
    EXPECT_THROW(attributes->Check(), NotImplementedError);
    // emplace puts an empty list into the optional and emplace_back adds one attribute to it. The
    // attribute claims a description and has none filled in, yet no entry follows, because Check
    // ends in NotImplementedError.
    attributes->attributes.emplace().emplace_back().hasDescription = true;
    EXPECT_EQ(OwnEntries(attributes), std::vector<std::string>{});

    const auto map = ExportOf(*QorConstruct<BountyMapChunk>());
    EXPECT_TRUE(map.contains("pointWeights"));
    EXPECT_FALSE(map.contains("uiMap"));
    EXPECT_FALSE(map.contains("boxDistance"));
}

// Catches a start time that names no day read as some other date, and an
// error that does not name the field.
TEST(MetaCatalogue, ArenaStartTimeFromTheFile) {
    const auto read = [](const std::string& time) {
        // The time is wrapped in a whole definition file, so the test covers the way from the type
        // name, looked up in Meta(), to the field inside the chunk.
        const nlohmann::json file = {{"guid", "0123456789abcdef0123456789abcdef"},
                                     {"type", "ArenaModeSettingsChunk"},
                                     {"chunk", {{"id", "arena"}, {"startTime", time}}}};
        return QorDefFileFromJson(file, "Vexa/Arena/Settings.json", Meta());
    };
    const auto good = read("2022-12-07T05:00:00");
    // The reference cast throws if the result is not a chunk file; the pointer cast gives null for
    // another chunk type, which the assertion catches. The pointer is borrowed, so good has to
    // stay alive while it is used.
    const auto* chunk = dynamic_cast<const ArenaModeSettingsChunk*>(dynamic_cast<QorChunkFile&>(*good).chunk.get());
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->startTime.ToText(), "2022-12-07T05:00:00");
    // Month 13 and day 40 do not exist, 2022 is no leap year and so has no 29 February, and the
    // last text has a space where the T belongs.
    for (const char* bad : {"2022-13-40T00:00:00", "2022-02-29T00:00:00", "2022-12-07 05:00:00"}) {
        try {
            read(bad);
            // Reached only when read did not throw. The failure is recorded without leaving the
            // loop, so the remaining texts are still tried.
            ADD_FAILURE() << bad << " was read";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("startTime"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace qor
