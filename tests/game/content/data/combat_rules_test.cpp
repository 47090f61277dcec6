/*
 * Builds the combat rule definitions from one shared registry and tests them from several sides:
 * their default JSON against a golden file, their trip through text and packed form, and the
 * messages their own rules give. The rule tests wrap a chunk in a store with a single file, run
 * the checker on it and compare the resulting texts, where order counts. The tests change fields
 * on chunks they construct themselves, so the shared registry stays as it was registered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/combat_rules.h"
#include "testsupport/golden_json.h"

namespace qor {
namespace {

// The registry is filled on first use and then shared by the tests here. It has to stay alive for
// the whole run, because stores keep a pointer to it.
const QorDefTypeRegistry& Rules() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterCombatRuleDefTypes(r);
        return r;
    }();
    return registry;
}

// Works from the type alone, without a registry lookup, so blocks can be written to JSON beside
// the registered types.
template <class T>
nlohmann::json Made() {
    return QorValueToJson(*QorConstruct<T>());
}

// The checker's entries for one chunk.
std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    QorDefStore store;
    store.registry = &Rules();
    // The chunk reaches the checker as a file under a path, and the lookup below must use exactly
    // the path stored here.
    auto file = std::make_shared<QorChunkFile>();
    file->chunk = std::move(chunk);
    store.files["Assets/Vexa/Settings/Case.asset"] = file;
    const auto d = QorDefChecker::GetChunkDetail(store, "Assets/Vexa/Settings/Case.asset");
    // Clears the checker between calls, so one test's chunk leaves nothing for the next. The
    // result is read after this, so it must not depend on what is cleared.
    QorDefChecker::Clear();
    // No detail and a detail without errors both come back as an empty list.
    return d ? d->errorTexts : std::vector<std::string>{};
}

// Every type as `qor defs new` makes it, and the blocks the types hold.
TEST(CombatRules, NewDefinitionsMatchTheGoldenFile) {
    nlohmann::json all = nlohmann::json::object();
    // Entries are keyed by schema name and the JSON object sorts its keys, so registration order
    // does not affect the golden file. A repeated name would overwrite its earlier entry here,
    // which is why the next test counts the types.
    for (const auto* e : Rules().All()) all[std::string(e->schemaName)] = e->toJson(*e->construct());
    all["CameraShake"] = Made<CameraShake>();
    all["MatterInteraction_ZavuvEnvironment"] = Made<MatterInteraction_ZavuvEnvironment>();
    test::ExpectGoldenJson(std::filesystem::path(QOR_SOURCE_DIR) / "tests/game/content/data/golden/combat_rules.json",
                           all);
}

// Catches a table that misses or repeats a type and a type whose walks
// disagree: its file form read back and packed must give what it gave.
TEST(CombatRules, EveryTypeCountedAndRoundTrips) {
    // The exact count has to change together with the registration table.
    EXPECT_EQ(Rules().All().size(), 29u);
    for (const auto* type : Rules().All()) {
        const std::string name(type->schemaName);
        const auto made = type->construct();
        const nlohmann::json j = type->toJson(*made);
        const auto back = type->construct();
        // Dumping and parsing sends the value through real text, so a number or string that text
        // would alter shows up as a difference. JSON and packed bytes are then compared
        // separately, since each comes from its own walk.
        type->fromJson(nlohmann::json::parse(j.dump()), *back, name);
        EXPECT_EQ(type->toJson(*back), j) << name;
        EXPECT_EQ(type->pack(*back), type->pack(*made)) << name;
    }
}

// Catches a factor rule missing, one that refuses negatives, and a list rule
// on the wrong list or out of its order.
TEST(CombatRules, OwnRules) {
    const std::string unequal = ": The value should unequal to 0";
    // A new formula chunk has all four factors at 0, so each one is reported, in this order.
    auto formula = QorConstruct<FormulaSettingsChunk>();
    EXPECT_EQ(Entries(formula),
              (std::vector<std::string>{"defenceFactor" + unequal, "criticalResistanceFactor" + unequal,
                                        "hitFactor" + unequal, "scrapeFactor" + unequal}));
    // The rule refuses 0 alone: -1 passes for one factor and 0.5 for the other three.
    formula->defenceFactor = -fix::One;
    formula->criticalResistanceFactor = formula->hitFactor = formula->scrapeFactor = fix(0.5);
    EXPECT_EQ(Entries(formula), std::vector<std::string>{});

    auto buffs = QorConstruct<BuffSettingsChunk>();
    // With one entry in infoRecords, the single count message left must be the one for
    // dataRecords. Entries of other kinds are ignored by both expectations.
    buffs->infoRecords.emplace_back("info");
    const auto buffEntries = Entries(buffs);
    EXPECT_EQ(std::count_if(buffEntries.begin(), buffEntries.end(),
                            [](const std::string& e) { return e.find("should be more than 0") != std::string::npos; }),
              1);
    EXPECT_NE(std::find(buffEntries.begin(), buffEntries.end(), "dataRecords: The count should be more than 0"),
              buffEntries.end());

    // The names stand in the order in which the checker must report them, because the filtered
    // list is compared element by element.
    const std::vector<std::string> fifteen = {"weaknessDamageTextArchetypes",
                                              "resistanceDamageTextArchetypes",
                                              "absorbDamageTextArchetypes",
                                              "recoverHealthTextArchetypes",
                                              "fusionComboTextArchetypes",
                                              "playerNormalDamageTextArchetypes",
                                              "playerScrapeDamageTextArchetypes",
                                              "playerCriticalDamageTextArchetypes",
                                              "playerWeaknessDamageTextArchetypes",
                                              "playerResistanceDamageTextArchetypes",
                                              "playerAbsorbDamageTextArchetypes",
                                              "playerRecoverHealthTextArchetypes",
                                              "playerFusionComboTextArchetypes",
                                              "overloadDamageTextArchetypes",
                                              "paralyzeTextArchetypes"};
    auto texts = QorConstruct<CombatTextSettingsChunk>();
    std::vector<std::string> want;
    for (const auto& f : fifteen) want.push_back(f + ": The count should be more than 0");
    // Keeps the count messages in their original order and drops the rest, such as those about
    // unassigned fields.
    const auto counted = [](const std::vector<std::string>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.find("The count should be more than 0") != std::string::npos) out.push_back(e);
        return out;
    };
    EXPECT_EQ(counted(Entries(texts)), want);
    // Nine lists are filled here and six in the next loop, which together make the fifteen. Two
    // loops are needed because the pointers in one braced list must share a type.
    for (auto* pairs : {&texts->weaknessDamageTextArchetypes, &texts->resistanceDamageTextArchetypes,
                        &texts->fusionComboTextArchetypes, &texts->playerNormalDamageTextArchetypes,
                        &texts->playerScrapeDamageTextArchetypes, &texts->playerCriticalDamageTextArchetypes,
                        &texts->playerWeaknessDamageTextArchetypes, &texts->playerResistanceDamageTextArchetypes,
                        &texts->playerFusionComboTextArchetypes})
        pairs->emplace_back();
    for (auto* refs : {&texts->absorbDamageTextArchetypes, &texts->recoverHealthTextArchetypes,
                       &texts->playerAbsorbDamageTextArchetypes, &texts->playerRecoverHealthTextArchetypes,
                       &texts->overloadDamageTextArchetypes, &texts->paralyzeTextArchetypes})
        refs->emplace_back();
    EXPECT_EQ(counted(Entries(texts)), std::vector<std::string>{});
}

// Catches the double defaults converted at the wrong precision (0.05 lies just
// below, 0.1 too) and the optional team switch reporting more than its two.
TEST(CombatRules, DefaultsAndTheOptionalTeamSwitch) {
    const GameWinByMobSettingsChunk win;
    const GameLoseByPlayerSettingsChunk lose;
    const CameraShake shake;
    // The raw value has 32 fraction bits and the conversion truncates: 0.05 * 2^32 is 214748364.8,
    // which gives 214748364, and 0.1 * 2^32 is 429496729.6, which gives 429496729. Going through a
    // float would give 214748368 for 0.05 instead.
    EXPECT_EQ(win.gameWinTimeScale.RawValue(), 214748364);
    EXPECT_EQ(lose.gameLoseTimeScale.RawValue(), 214748364);
    EXPECT_EQ(shake.deviation_x.RawValue(), 429496729);
    EXPECT_EQ(shake.count, 1);

    std::vector<std::string> unassigned;
    for (const auto& e : Entries(QorConstruct<TeamSwitchChunk>()))
        if (e.find("Target should be assigned") != std::string::npos) unassigned.push_back(e);
    EXPECT_EQ(unassigned, (std::vector<std::string>{"switchVisualEffect: Target should be assigned",
                                                    "switchExitVisualEffect: Target should be assigned"}));
    // Preload flag and menu category belong to the registered type, so they are read from the
    // registry and no chunk is built.
    EXPECT_TRUE(Rules().Find("GameLoseByMobSettingsChunk")->marks.preload);
    EXPECT_EQ(Rules().Find("GameLoseByMobSettingsChunk")->marks.category, "Vexa/Level");
    EXPECT_EQ(Rules().Find("LockSettingsChunk")->marks.category, "Vexa/Settings");
}

}  // namespace
}  // namespace qor
