/*
 * Pins the default values, rule messages and file form of the interface-settings definition types.
 * One registry, built on first use, serves the lookups, round trips and checker runs, while the
 * golden comparisons register the types afresh. The golden files cover whole definitions; the
 * colour and raw-number tables then check single fields whose exact bits matter. The last two
 * tests start from a new definition that breaks one rule, repair it in place and run the checker
 * again, so their statements depend on order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "game/content/data/settings/interface_settings.h"

namespace qor {
namespace {

const QorDefTypeRegistry& Settings() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterInterfaceSettingsDefTypes(r);
        return r;
    }();
    return registry;
}

// Runs the checker over one definition and returns its messages, each led by the field it
// concerns. The pointer is taken by value, so a caller keeps its own share and can change the same
// definition and check it again.
std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(Settings(), std::move(chunk), "Assets/Vexa/Settings/Case.asset");
}

// Every type as `qor defs new` makes it, in its file form and in its export,
// and the one block no field holds.
TEST(InterfaceSettings, NewDefinitionsMatchTheGoldenFiles) {
    nlohmann::json made = test::Registered(&QorRegisterInterfaceSettingsDefTypes);
    made["UIClickEffectContainer"] = QorValueToJson(*QorConstruct<UIClickEffectContainer>());
    test::ExpectCatalogueGolden("interface_settings.json", made);
    // The extra argument asks for the export form. The click effect block is left out here,
    // because only registered types go into this golden file.
    test::ExpectCatalogueGolden("interface_settings_export.json",
                                test::Registered(&QorRegisterInterfaceSettingsDefTypes, true));
}

// Catches a table that misses or repeats a type and a type whose walks disagree.
TEST(InterfaceSettings, EveryTypeCountedAndRoundTrips) {
    EXPECT_EQ(Settings().All().size(), 12u);
    for (const auto* type : Settings().All()) test::ExpectRoundTrip(*type, type->construct());
}

// Catches a colour default swapped or left black, and a single-precision
// default converted from the double (0.2 (single) lies above one fifth).
TEST(InterfaceSettings, GlobalBlocksWithTheirColours) {
    const auto g = QorConstruct<GuiGlobalSettingsChunk>();
    const FColor grey{fix(0.5), fix(0.5), fix(0.5), fix::One};
    const FColor white{fix::One, fix::One, fix::One, fix::One};
    const FColor red{fix::One, fix(0), fix(0), fix::One};
    const FColor green{fix(0), fix::One, fix(0), fix::One};
    const FColor blue{fix(0), fix(0), fix::One, fix::One};
    struct Colour {
        const char* name;
        FColor got;
        FColor want;
    };
    const auto& combat = g->combatWindowSettings;
    // Neighbouring fields of one group expect different colours, so exchanging two of them fails:
    // health runs green, blue, red from high to low. The sweep number is compared with a
    // default-constructed FColor, not with one of the colours named above.
    const Colour colours[] = {
        {"text normal", g->textColorSettings.normal, white},
        {"text disable", g->textColorSettings.disable, grey},
        {"text insufficient", g->textColorSettings.insufficient, red},
        {"mission clear", g->chapterMissionTextColorSettings.clearStatus, white},
        {"mission default", g->chapterMissionTextColorSettings.defaultStatus, grey},
        {"dodge sufficient", combat.dodgeEnegrySufficientColor, green},
        {"dodge insufficient", combat.dodgeEnegryInsufficientColor, red},
        {"health high", combat.teamMemberHealthHighColor, green},
        {"health medium", combat.teamMemberHealthMediumColor, blue},
        {"health low", combat.teamMemberHealthLowColor, red},
        {"spirit disable", g->playerHUDSettings.spiritDisableColor, grey},
        {"catalyze 4", g->developmentWindowSettings.catalyzePhase4, white},
        {"chip disable", g->chipUpgradeWindowSettings.effectDisableTextColor, grey},
        {"break disable", g->pilotBreakSettings.disableColor, FColor{fix(0), fix(0), fix(0), fix::One}},
        {"sweep number", g->sweepSettings.defaultNumberColor, FColor{}},
    };
    for (const auto& c : colours) EXPECT_EQ(c.got, c.want) << c.name;

    struct Raw {
        const char* name;
        fix got;
        std::int64_t want;
    };
    const auto& city = g->cityDevelopmentSettings;
    // Raw values carry 32 fraction bits, so 1ll << 31 is 0.5 and 3ll << 31 is 1.5. One fifth would
    // be about 858993459; the tip interval's 858993472 is the single-precision 0.2. The swipe
    // value 3435973836 is 0.8 cut down from double precision, where the single would give
    // 3435973888. A default moved from one precision to the other therefore fails here.
    const Raw raws[] = {
        {"tip interval", g->tipSettings.showInterval, 858993472},
        {"energy disable", g->zavuvEnergySystemWindowSettings.disableTextColor.r, 1288490240},
        {"drag x", city.dragMoveSpeed.x, 85899344},
        {"theta max", city.thetaRange.y, 6746519040},
        {"phi min", city.phiRange.x, -13493038080},
        {"swipe decelerate", city.swipeDecelerate, 3435973836},
        {"zoom max", city.zoomRange.y, 3ll << 31},
        {"cursor stop", g->chapterMapSettings.cursorFocusStopScale, 5153960755},
        {"ability stay", combat.playerHudAbilityStayTime, 1ll << 31},
        {"rank refresh", g->rankListSettings.refreshTime, 300ll << 32},
    };
    for (const auto& r : raws) EXPECT_EQ(r.got.RawValue(), r.want) << r.name;
    EXPECT_EQ(g->tipSettings.maxTipNumber, 6);

    const auto file = Settings().Find("GuiGlobalSettingsChunk")->toJson(*g);
    // Counts the top-level keys, so a field added to or dropped from the file form must be matched
    // by a change here.
    EXPECT_EQ(file.size(), 61u);
    EXPECT_EQ(file["zavuvPartSystemUnlockSettings"].size(), 2u);
    // The type's name starts in lower case and is spelled exactly like the field that holds it, so
    // the schema name must keep that case.
    EXPECT_EQ(QorReflect<zavuvPartSystemUnlockSettings>::schemaName, "zavuvPartSystemUnlockSettings");
}

// Catches a preset rule that reads the default index as a preset, and a rule
// that is not given its own game.
TEST(InterfaceSettings, LayoutPresetsNeedOne) {
    auto layout = QorConstruct<CustomCombatUISettings>();
    EXPECT_EQ(layout->defaultLayoutIndex, 1);
    // The default index is already 1 while the list is empty, and the count is still the only
    // thing reported. One preset, whatever its text, then clears the entry.
    EXPECT_EQ(Entries(layout), std::vector<std::string>{"layoutPresets: The count should be more than 0"});
    layout->layoutPresets.push_back("{}");
    EXPECT_EQ(Entries(layout), std::vector<std::string>{});
    const auto* type = Settings().Find("CustomCombatUISettings");
    EXPECT_EQ(type->marks.gameName, "CustomCombatUISettings");
    EXPECT_EQ(type->marks.category, "Vexa/Settings");
    EXPECT_TRUE(type->marks.preload);
}

// Catches a folder default lost and an empty level folder passing.
TEST(InterfaceSettings, GuideFoldersAndTheUnsetLevelFolder) {
    auto paths = QorConstruct<GuideChunkPathSettingsChunk>();
    EXPECT_EQ(*paths->messagePath, "Chunks/Guide/Messages");
    EXPECT_EQ(*paths->talkPath, "Chunks/Guide/Talks");
    EXPECT_EQ(*paths->teamPath, "Chunks/Guide/Teams");
    EXPECT_EQ(*paths->avgPath, "Chunks/Avg");
    EXPECT_EQ(*paths->videoPath, "Chunks/Videos");
    // Being the only entry, this also shows that the five folders above satisfy the checker
    // through their defaults. Only the level folder has to be filled in by hand.
    EXPECT_EQ(Entries(paths), std::vector<std::string>{"levelPath: Target should be assigned"});
    paths->levelPath = "Chunks/Levels";
    EXPECT_EQ(Entries(paths), std::vector<std::string>{});
}

}  // namespace
}  // namespace qor
