/*
 * Pins the defaults, checker messages and file forms of five families of definitions: levels, mob
 * spawns, roguelike runs, storylines and tutorials. A merged registry serves lookups by name and
 * the checker, while the golden and counting tests register each family by itself. The rule tests
 * build a new definition, fill in the fields that would add unrelated entries, and compare the
 * remaining messages, often as a whole list including its order. One test goes through real files
 * in a temporary folder to show how the store loader treats a bad field.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/levels.h"
#include "game/content/data/mob_spawns.h"
#include "game/content/data/roguelike_run.h"
#include "game/content/data/storylines.h"
#include "game/content/data/tutorials.h"

namespace qor::test {
// Calls the award's rule directly, inside a check.
struct AwardHolder : QorChunk {
    SevenDaysSignDisplayAward award;
    // Overrides the chunk's own check, so the checker reaches the award's rule through the holder.
    // The rule's message therefore starts with the award's field name, without an `award.` prefix.
    void Check() override { award.Check(); }
};
}  // namespace qor::test
// Stands outside the namespaces, hence the fully qualified names. The table has to list the award
// for the holder to be registered and walked like other definitions.
QOR_DEF(qor::test::AwardHolder, "AwardHolder", qor::QorChunk, QOR_FIELD(award));

namespace qor {
namespace {

using test::AwardHolder;
using test::Registered;

// Built once, on the first call, and kept until the program ends, so type pointers taken from it
// stay usable throughout a test. Tests that need a count for one family must not use it, since it
// mixes the five.
const QorDefTypeRegistry& Levels() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterLevelDefTypes(r);
        QorRegisterMobSpawnDefTypes(r);
        QorRegisterRoguelikeRunDefTypes(r);
        QorRegisterStorylineDefTypes(r);
        QorRegisterTutorialDefTypes(r);
        return r;
    }();
    return registry;
}

// Packs a new T straight from its type, without a registry. That is how nested blocks, which the
// register functions do not supply, get into the golden files.
template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

// Returns the checker's messages for one definition. The pointer is passed by value, so a test can
// go on changing the definition it holds and call this again.
std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(Levels(), std::move(chunk), "Assets/Vexa/Level/Case.asset");
}

// Every type as `qor defs new` makes it, with the blocks the types hold.
TEST(LevelCatalogue, NewDefinitionsMatchTheGoldenFiles) {
    // Each family follows the same steps: pack its registered types, add the blocks under their
    // own keys, then compare with that family's golden file. Nested types use a dotted key that
    // includes the owner, which keeps short names such as `Node` or `Wave` apart.
    nlohmann::json levels = Registered(&QorRegisterLevelDefTypes);
    levels["LevelAISettings"] = Made<LevelAISettings>();
    levels["LevelMobSettings"] = Made<LevelMobSettings>();
    levels["LevelStorySegment"] = Made<LevelStorySegment>();
    test::ExpectCatalogueGolden("levels.json", levels);
    nlohmann::json spawns = Registered(&QorRegisterMobSpawnDefTypes);
    spawns["MobSpawnerChunk.Wave"] = Made<MobSpawnerChunk::Wave>();
    spawns["MobSortChunk.HealthTrigger"] = Made<MobSortChunk::HealthTrigger>();
    spawns["MemberSettings"] = Made<MemberSettings>();
    spawns["PartSystemSettings.DummyChipSetting"] = Made<PartSystemSettings::DummyChipSetting>();
    spawns["TargetLockAreaSettingsChunk"] = Made<TargetLockAreaSettingsChunk>();
    test::ExpectCatalogueGolden("mob_spawns.json", spawns);
    nlohmann::json run = Registered(&QorRegisterRoguelikeRunDefTypes);
    run["RoguelikeMapChunk.Node"] = Made<RoguelikeMapChunk::Node>();
    run["RoguelikeMapChunk.ConnectNode"] = Made<RoguelikeMapChunk::ConnectNode>();
    run["RoguelikeMapChunk.BattleNode"] = Made<RoguelikeMapChunk::BattleNode>();
    run["RoguelikePlayerChunk.TempZavuvSettings"] = Made<RoguelikePlayerChunk::TempZavuvSettings>();
    run["RoguelikeSettingsChunk.AbilityLevel"] = Made<RoguelikeSettingsChunk::AbilityLevel>();
    test::ExpectCatalogueGolden("roguelike_run.json", run);
    nlohmann::json stories = Registered(&QorRegisterStorylineDefTypes);
    stories["InProcessStoryChunk"] = Made<InProcessStoryChunk>();
    stories["StorylineChapterChunk.ChapterRewardSettings.ChapterReward"] =
        Made<StorylineChapterChunk::ChapterRewardSettings::ChapterReward>();
    stories["TowerStageChapterChunk.RushLevel"] = Made<TowerStageChapterChunk::RushLevel>();
    stories["TowerStageChapterChunk.TowerChapterFixLevelFeatureInfo"] =
        Made<TowerStageChapterChunk::TowerChapterFixLevelFeatureInfo>();
    stories["TowerChapterRewardsInfo"] = Made<TowerChapterRewardsInfo>();
    stories["LevelFeatureRandomPool"] = Made<LevelFeatureRandomPool>();
    test::ExpectCatalogueGolden("storylines.json", stories);
    nlohmann::json tutorials = Registered(&QorRegisterTutorialDefTypes);
    tutorials["LevitationTalk"] = Made<LevitationTalk>();
    tutorials["TeamMember"] = Made<TeamMember>();
    tutorials["CombatTipChunk.CombatTipItem"] = Made<CombatTipChunk::CombatTipItem>();
    tutorials["SevenDaysSignDisplayAward"] = Made<SevenDaysSignDisplayAward>();
    tutorials["ShopGoodsItemList.RandomGoodsItem"] = Made<ShopGoodsItemList::RandomGoodsItem>();
    tutorials["ShopGoodsItemList.WeightShopGoodsItem"] = Made<ShopGoodsItemList::WeightShopGoodsItem>();
    tutorials["ShopItemCost"] = Made<ShopItemCost>();
    tutorials["OutsideStateMusicInfo"] = Made<OutsideStateMusicInfo>();
    test::ExpectCatalogueGolden("tutorials.json", tutorials);
}

// Catches a table that misses or repeats a type, and a type whose file form
// read back does not pack as it was made.
TEST(LevelCatalogue, EveryTypeCountedAndRoundTrips) {
    struct Part {
        test::CatalogueRegister reg;
        std::size_t types;
    };
    for (const Part& part : {Part{&QorRegisterLevelDefTypes, 29}, Part{&QorRegisterMobSpawnDefTypes, 12},
                             Part{&QorRegisterRoguelikeRunDefTypes, 13}, Part{&QorRegisterStorylineDefTypes, 7},
                             Part{&QorRegisterTutorialDefTypes, 16}}) {
        // A fresh registry for each family keeps the counts separate. In a shared one, a type
        // missing from one family could be hidden by an extra type in another.
        QorDefTypeRegistry registry;
        part.reg(registry);
        EXPECT_EQ(registry.All().size(), part.types);
        for (const auto* type : registry.All()) test::ExpectRoundTrip(*type, type->construct());
    }
}

// Catches a level type that lost a common default in its own field list: the
// game mode (Farm only for the farm level) and the AI's 10 attack slots.
TEST(LevelCatalogue, EveryLevelTypeStartsInItsModeWithTenAttackSlots) {
    // The counters keep the loop from passing without testing anything: a type that lost its mode
    // or AI field would skip the comparison, but the totals below would then fall short.
    std::size_t withMode = 0, withAI = 0;
    for (const auto* type : Levels().All()) {
        const std::string name(type->schemaName);
        const nlohmann::json made = type->toJson(*type->construct());
        if (made.contains("gameModeType")) {
            ++withMode;
            EXPECT_EQ(made.at("gameModeType"), name == "FarmLevelChunk" ? "Farm" : "Normal") << name;
        }
        if (made.contains("aiSettings")) {
            ++withAI;
            EXPECT_EQ(made.at("aiSettings").at("maxAttackSlotCount"), 10) << name;
        }
    }
    // The eleven level kinds and the tower floor.
    EXPECT_EQ(withMode, 12u);
    EXPECT_EQ(withAI, 11u);
    EXPECT_EQ(QorConstruct<FarmLevelChunk>()->gameModeType, GameModeType::Farm);
    // The number is pinned as well as the name, so inserting a value ahead of Farm in the
    // enumeration is noticed.
    EXPECT_EQ(static_cast<int>(GameModeType::Farm), 13);
}

TEST(LevelCatalogue, RoguelikeBattleLevelWeighsNoItemYet) {
    const auto level = QorConstruct<RoguelikeBattleLevelChunk>();
    // The map starts with the three qualities present at weight 0, which is not the same as an
    // empty map.
    EXPECT_EQ(level->itemSpawnWeights,
              (std::map<RoguelikeItemQuality, std::int32_t>{
                  {RoguelikeItemQuality::SSR, 0}, {RoguelikeItemQuality::SR, 0}, {RoguelikeItemQuality::R, 0}}));
    EXPECT_EQ(level->itemSpawnChance, fix(1));
    EXPECT_EQ(level->rogueType, RoguelikeBattleLevelChunk::Type::Normal);
    // The two enumerations number the grades in opposite orders.
    EXPECT_EQ(static_cast<int>(RoguelikeItemRarityChunk::Rarity::SSR), 2);
    EXPECT_EQ(static_cast<int>(RoguelikeItemQuality::SSR), 0);
}

// Catches a level type taking the common row where it deviates (or the other
// way round): whether a new level reports a field follows its own marks.
TEST(LevelCatalogue, LevelTypesReportTheirOwnDeviations) {
    struct Case {
        const char* type;
        const char* field;
        bool reported;
    };
    for (const Case& c :
         {Case{"StorylineLevelChunk", "name", false}, Case{"ActivityLevelChunk", "name", true},
          Case{"StorylineLevelChunk", "defaultMobSpawner", false},
          Case{"MaterialLevelChunk", "defaultMobSpawner", true},
          Case{"MotherShipLevelChunk", "defaultMobSpawner", true}, Case{"CommonLevelChunk", "startMobSpawner", true},
          Case{"StorylineLevelChunk", "defaultMotherShip", false},
          Case{"MotherShipLevelChunk", "defaultMotherShip", true},
          Case{"RoguelikeBattleLevelChunk", "unlockDescription", false},
          Case{"MaterialLevelChunk", "unlockDescription", true}, Case{"ActivityLevelChunk", "icon", true},
          Case{"ActivityLevelChunk", "lockIcon", false}, Case{"MaterialLevelChunk", "icon", false},
          Case{"CharacterStoryLevelChunk", "teamSettings", true}, Case{"ActivityLevelChunk", "teamSettings", false}}) {
        // Types are looked up by name and built through the registry, so one loop can cover
        // unrelated level classes. The assertion stops a misspelled name before the pointer is
        // used.
        const auto* type = Levels().Find(c.type);
        ASSERT_TRUE(type) << c.type;
        const auto entries = Entries(std::dynamic_pointer_cast<QorChunk>(type->construct()));
        const std::string field = c.field;
        // A field counts as reported when an entry starts with its name followed by a colon, or by
        // a dot for something inside it. The closing character matters: searching for `name` alone
        // would also match a longer field name that begins the same way.
        const bool reported = std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
            return e.rfind(field + ":", 0) == 0 || e.rfind(field + ".", 0) == 0;
        });
        EXPECT_EQ(reported, c.reported) << c.type << "." << c.field;
    }
}

// Catches the two loading rules swapped, merged or letting 0 fail.
TEST(LevelCatalogue, LoadingChunkRefusesNegatives) {
    struct Case {
        std::int32_t defaultIndex;
        fix interval;
        std::vector<std::string> want;
    };
    const std::string below = ": The value should no less than 0";
    // Zero passes for both fields. With -1 and -0.5 both entries appear, index first; with 0 and
    // -0.5 only the interval is reported, which shows that the rules work independently.
    for (const Case& c :
         {Case{0, fix(0), {}}, Case{1, fix(0.5), {}}, Case{-1, fix(-0.5), {"defaultIndex" + below, "interval" + below}},
          Case{0, fix(-0.5), {"interval" + below}}}) {
        auto loading = QorConstruct<LoadingChunk>();
        loading->defaultIndex = c.defaultIndex;
        loading->interval = c.interval;
        // The record reference is filled in so that the wanted lists need to hold nothing but the
        // two number rules.
        loading->record.assetGUID = "loading-records";
        loading->record.pageName = std::string("Loading");
        EXPECT_EQ(Entries(loading), c.want) << c.defaultIndex;
    }
}

// Catches a common field read without its kind checked, and one bad level
// keeping the store's other files from loading.
TEST(LevelCatalogue, CommonFieldOfTheWrongKindNamesItsPathAndSparesTheRest) {
    // The process id in the folder name keeps test processes running at the same time from
    // sharing, and deleting, each other's files.
    const auto root = std::filesystem::temp_directory_path() / ("qor_levels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Vexa" / "Levels");
    // Writes a level file whose `map` value is inserted as raw JSON, so the caller supplies the
    // quotes for a string: 5 becomes a number, the quoted path a string. The stream is a
    // temporary, so the file is flushed and closed when the statement ends, before the store is
    // loaded.
    const auto write = [&](const char* name, const char* map) {
        std::ofstream(root / "Vexa" / "Levels" / name)
            << R"({"guid": ")" << name << R"(", "type": "StorylineLevelChunk", "chunk": {"map": )" << map << "}}";
    };
    write("Bad.json", "5");
    write("Good.json", R"("Levels/Arena")");
    const QorDefStore store = QorLoadDefStore(root, Levels());
    // Removed before the first assertion, because a failing ASSERT leaves the test at once and
    // would otherwise leave the folder behind. The store's contents are already in memory.
    std::filesystem::remove_all(root);
    ASSERT_EQ(store.unreadable.size(), 1u);
    // The message has to lead a designer to both the file and the field, so the two names are
    // looked for separately and the rest of the wording stays free.
    EXPECT_NE(store.unreadable[0].message.find("Bad"), std::string::npos) << store.unreadable[0].message;
    EXPECT_NE(store.unreadable[0].message.find("map"), std::string::npos) << store.unreadable[0].message;
    ASSERT_EQ(store.files.size(), 1u);
    const auto* good = dynamic_cast<const QorChunkFile*>(store.files.begin()->second.get());
    ASSERT_TRUE(good && good->chunk);
    EXPECT_EQ(static_cast<const StorylineLevelChunk&>(*good->chunk).map, std::string("Levels/Arena"));
}

// The not-implemented rule of the mother-ship chapter is no entry.
TEST(LevelCatalogue, MotherShipChapterReportsNothingOfItsOwn) {
    auto chapter = QorConstruct<MotherShipChapterChunk>();
    // Called directly, the rule throws; run through the checker, the same definition yields no
    // entries. The checker therefore must neither let this exception escape nor turn it into a
    // message.
    EXPECT_THROW(chapter->Check(), NotImplementedError);
    EXPECT_TRUE(Entries(chapter).empty());
}

// Catches the sort checking both targets, or the one its kind does not use.
TEST(MobSpawns, MobSortChecksOnlyTheTargetOfItsKind) {
    auto sort = QorConstruct<MobSortChunk>();
    EXPECT_EQ(Entries(sort), std::vector<std::string>{"zavuv: Target should be assigned"});
    sort->mobType = MobSortChunk::MobType::MotherShip;
    // The `zavuv` target is still unassigned at this point, yet only the mother ship is reported,
    // because changing the kind changes which target is looked at.
    EXPECT_EQ(Entries(sort), std::vector<std::string>{"motherShip: Target should be assigned"});
    sort->motherShip.assetGUID = "ship";
    EXPECT_TRUE(Entries(sort).empty());
    // A kind that selects neither target. The mother ship is emptied again, so both targets are
    // now unassigned and still nothing is reported: the rule has no fallback target.
    sort->mobType = static_cast<MobSortChunk::MobType>(5);
    sort->motherShip.assetGUID = std::string();
    EXPECT_TRUE(Entries(sort).empty());
}

// Catches a task block naming the wrong kind, or kinds out of declaration order.
TEST(MobSpawns, LevelTasksNameTheirKindsInDeclarationOrder) {
    const auto tasks = QorConstruct<LevelTaskSettingsChunk>();
    const nlohmann::json made = QorValueToJson(*tasks);
    std::vector<std::int32_t> kinds;
    // Walks the definition table, so the kinds are collected in the order the fields are declared
    // there, not in the key order of the JSON object.
    for (const auto& field : QorDefTableOf<LevelTaskSettingsChunk>().fields) {
        const auto& task = made.at(std::string(field.name));
        EXPECT_FALSE(task.at("active").get<bool>()) << field.name;
        // Starts at 0, a value absent from the expected list, so a kind that was not read would
        // show up as a mismatch.
        LevelTaskSettingsChunk::LevelTaskType kind{};
        QorValueFromJson(task.at("levelTaskType"), kind, std::string(field.name));
        kinds.push_back(static_cast<std::int32_t>(kind));
    }
    // The numbers 1 to 19 each occur once, but not in ascending order: 18 comes first and 17 sits
    // between 2 and 3. Reordering the fields to follow the numbers would break this.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{18, 1, 2, 17, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19}));
    EXPECT_EQ(static_cast<std::int32_t>(tasks->towerDefense.levelTaskType), 19);
}

TEST(MobSpawns, PresetTeamLocksEverySlotAndMember) {
    const auto team = QorConstruct<DummyTeamChunk>();
    const auto& s = team->selectionStateSettings;
    // The five flags are joined into one expectation, so a failure says that some slot is open but
    // not which one.
    EXPECT_TRUE(s.canNotSelectmember1 && s.canNotSelectmember2 && s.canNotSelectmember3 &&
                s.canNotSelectSupportMember1 && s.canNotSelectSupportMember2);
    const MemberSettings member;
    EXPECT_TRUE(member.canNotSelectZavuv && member.canNotSelectPilot);
}

// Catches the derived lock area overwriting the inherited `type` instead of
// declaring its own.
TEST(MobSpawns, MotionAreaCarriesItsOwnTypeAndTheInheritedOne) {
    const nlohmann::json made =
        Levels().Find("MotionLockAreaSettingsChunk")->toJson(*QorConstruct<MotionLockAreaSettingsChunk>());
    EXPECT_EQ(made.at("type"), "Motion");
    // The inherited field shares the name `type`, so its key carries the declaring class after an
    // @. Both values must survive in the file form, since a single shared key could hold only one
    // of them.
    EXPECT_EQ(made.at("type@CircularSectorLockAreaSettingsChunk"), "CircularSector");
}

// Catches the optional chapter walking its untested fields, or missing a required one.
TEST(Storylines, ChaptersReportOnlyTheirRequiredFields) {
    const auto chapter = Entries(QorConstruct<StorylineChapterChunk>());
    std::vector<std::string> fields;
    // Cuts at the first dot or colon, so an entry about something inside a field is reduced to
    // that field's name. The comparison then checks which fields are reported and in what order,
    // not the wording.
    for (const auto& e : chapter) fields.push_back(e.substr(0, e.find_first_of(".:")));
    EXPECT_EQ(fields, (std::vector<std::string>{"name", "index", "thumbnail", "lockedThumbnail",
                                                "encyclopediaThumbnail", "levelSelectionBackground"}))
        << testing::PrintToString(chapter);
    EXPECT_EQ(Entries(QorConstruct<TowerStageChapterChunk>()),
              std::vector<std::string>{"map: Target should be assigned"});
    const auto floor = QorConstruct<TowerStageLevelChunk>();
    EXPECT_TRUE(floor->initialPlayerFacingRight);
    EXPECT_TRUE(floor->mobTasks.empty());
}

// Each of the three battle lists is tested by itself, so a default placed in just one of them is
// caught.
TEST(RoguelikeRun, NewNodeHasNoBattlesAndNoMaintenance) {
    const auto node = QorConstruct<RoguelikeNodeChunk>();
    EXPECT_TRUE(node->roguelikeBattleLevelSettings1.empty());
    EXPECT_TRUE(node->roguelikeBattleLevelSettings2.empty());
    EXPECT_TRUE(node->roguelikeBattleLevelSettings3.empty());
    EXPECT_EQ(node->maintainNodeSettings.healVolumePercentage, fix(0));
    EXPECT_EQ(node->maintainNodeSettings.revivingZavuvNum, 0);
}

// Catches the reset hour's bounds shifted, rewards not named by element, and
// the two featured references not checked.
TEST(Tutorials, SevenDaysSignRules) {
    const std::string hours = "resetHour: The value should between 0 and 23";
    // Starts with the colon so that it can be appended directly to a field name.
    const std::string unassigned = ": Target should be assigned";
    struct Case {
        std::int32_t resetHour;
        std::vector<QorString> rewards;
        bool featured;
        std::vector<std::string> want;
    };
    // Hours 0 and 23 pass while -1 and 24 fail, so both ends of the range are included. In the
    // rewards case the empty text is the second of three and is reported as 2, so positions count
    // from one.
    for (const Case& c :
         {Case{24, {}, true, {hours}}, Case{-1, {}, true, {hours}}, Case{0, {}, true, {}},
          Case{23, {std::string("day1")}, true, {}},
          Case{5, {std::string("day1"), std::string(), std::string("day3")}, true, {"rewards[2]: " + unassigned}},
          // The walk reports the unassigned pair, then the rule again.
          Case{5,
               {},
               false,
               {"zavuv" + unassigned, "pilot" + unassigned, "zavuv" + unassigned, "pilot" + unassigned}}}) {
        auto sign = QorConstruct<SevenDaysSignChunk>();
        sign->resetHour = c.resetHour;
        sign->rewards = c.rewards;
        // Both references are assigned except in the last case, so the hour and reward cases list
        // only their own messages.
        if (c.featured) {
            sign->zavuv.assetGUID = "zavuv";
            sign->pilot.assetGUID = "pilot";
        }
        EXPECT_EQ(Entries(sign), c.want) << c.resetHour;
    }
}

// No definition field holds a display award, so its rule runs only when called.
TEST(Tutorials, DisplayAwardDayRunsOneToSeven) {
    // The holder exists only for this test, so it gets a registry of its own and the shared one
    // keeps just the game's types.
    QorDefTypeRegistry registry;
    registry.Register<AwardHolder>();
    // Tests both limits and their nearest neighbours: 1 and 7 pass, 0 and 8 are reported. Only the
    // first pair names its type; the other braces take theirs from it.
    for (const auto& [day, reported] : {std::pair{0, true}, {1, false}, {7, false}, {8, true}}) {
        auto holder = QorConstruct<AwardHolder>();
        holder->award.dayIndex = day;
        // The award's two references are filled in so that the day is the only thing left to
        // report.
        holder->award.awardChunk.assetGUID = "pilot";
        holder->award.displayImage.asset.guid = std::string("image");
        EXPECT_EQ(test::CheckerEntries(registry, holder, "Assets/Vexa/Case.asset"),
                  reported ? std::vector<std::string>{"dayIndex: The value should between 1 and 7"}
                           : std::vector<std::string>{})
            << day;
    }
}

TEST(Tutorials, GuideTeamNeedsAMemberAndTalksResetTheirTexts) {
    auto team = QorConstruct<TutorialGuideTeamChunk>();
    // A name is given first, so that the missing member is the only entry expected.
    team->name = std::string("guide team");
    EXPECT_EQ(Entries(team), std::vector<std::string>{"members: The count should be more than 0"});
    team->members.emplace_back();
    // The reference points into the vector and is valid only while no further member is added.
    auto& member = team->members.back();
    member.zavuvChunkGuid = std::string("zavuv");
    member.pilotChunkGuid = std::string("pilot");
    member.zavuvData.assetGUID = "status";
    EXPECT_TRUE(Entries(team).empty()) << testing::PrintToString(Entries(team));

    LevitationTalk talk;
    talk.characterName = QorLocalizationKeyRef(std::string("guide.name"));
    talk.content = QorLocalizationKeyRef(std::string("guide.line"));
    talk.type = TalkControlType::Top;
    talk.characterImage.asset.guid = std::string("face");
    talk.Reset();
    // After the reset the two text keys compare equal to an empty string, while the control type
    // and the image keep what was set. Reset here clears texts only, so it does not return a talk
    // to its newly made state.
    EXPECT_EQ(talk.characterName.key, std::string());
    EXPECT_EQ(talk.content.key, std::string());
    EXPECT_EQ(talk.type, TalkControlType::Top);
    EXPECT_EQ(talk.characterImage.asset.guid, std::string("face"));
}

TEST(Tutorials, ShopGoodsDefaults) {
    // Declared directly instead of through QorConstruct, so the values must come from the type's
    // own initialisation.
    const ShopGoodsItemList::ShopGoodsItem goods;
    EXPECT_EQ(goods.singlePurchaseNum, 1);
    EXPECT_EQ(goods.maxSupplyNum, 99);
    EXPECT_EQ(goods.disCount, 100);
    EXPECT_EQ(ShopGoodsItemList::RandomGoodsItem().weight, 1);
}

}  // namespace
}  // namespace qor
