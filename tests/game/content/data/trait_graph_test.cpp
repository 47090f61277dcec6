/*
 * Tests the trait graph's data: default JSON forms against a golden file, the comparing and
 * copying of cores and points, lookups by id, and the editor settings read from a project folder.
 * Small builders make bonuses, costs and cores, so a case can differ from its partner in one
 * chosen respect. Comparing and copying belong together: HasSameData ignores ids and Assign keeps
 * the target's id, so a copy can equal its source under another id. The settings tests write
 * assets into a temporary folder and load them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/economy/trait_graph.h"
#include "game/content/data/economy/trait_graph_editor_settings.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

using test::Made;

ZavuvAttributeBonus Bonus(ZavuvAttributeType type, int coe, int cor) { return {type, fix(coe), fix(cor)}; }

ZavuvTraitRequiredResource Cost(const std::string& guid, std::int32_t count) {
    ZavuvTraitRequiredResource r;
    r.resource.assetGUID = guid;
    r.count = count;
    return r;
}

// Each core gets the same two costs, 3 of one resource and 1 of another, which the tests then
// change by index. Bonuses and slot are both filled in for either kind of core, so a test can also
// vary the field that its kind should ignore.
ZavuvTraitCoreData Core(ZavuvTraitCoreType type, std::vector<ZavuvAttributeBonus> bonuses, AbilityType slot) {
    ZavuvTraitCoreData c;
    c.type = type;
    c.attributes = std::move(bonuses);
    c.abilityType = slot;
    c.requiredResources = {Cost("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 3), Cost("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", 1)};
    return c;
}

TEST(TraitGraph, NewDefinitionsMatchTheGoldenFile) {
    nlohmann::json traits = test::Registered(&QorRegisterTraitGraphDefTypes);
    traits["ZavuvAttributeBonus"] = Made<ZavuvAttributeBonus>();
    traits["AttributeCor"] = Made<AttributeCor>();
    traits["ZavuvTraitLayer"] = Made<ZavuvTraitLayer>();
    traits["ZavuvTraitRing"] = Made<ZavuvTraitRing>();
    traits["ZavuvTraitCore"] = Made<ZavuvTraitCore>();
    traits["ZavuvTraitPoint"] = Made<ZavuvTraitPoint>();
    traits["ZavuvTraitArc"] = Made<ZavuvTraitArc>();
    traits["ZavuvTraitLine"] = Made<ZavuvTraitLine>();
    traits["ZavuvTraitLayerData"] = Made<ZavuvTraitLayerData>();
    traits["ZavuvTraitCoreData"] = Made<ZavuvTraitCoreData>();
    traits["ZavuvTraitPointData"] = Made<ZavuvTraitPointData>();
    traits["ZavuvTraitRequiredResource"] = Made<ZavuvTraitRequiredResource>();
    traits["ZavuvTraitLayerLinkLevel"] = Made<ZavuvTraitLayerLinkLevel>();
    traits["ZavuvTraitAttributeSettings"] = Made<ZavuvTraitAttributeSettings>();
    traits["RingActivationRequiredItems"] = Made<RingActivationRequiredItems>();
    // The editor settings and their parts are built as plain values with their member defaults,
    // not through Made, but share the golden file with the definitions.
    traits["ZavuvTraitGraphEditorSettings"] = QorValueToJson(ZavuvTraitGraphEditorSettings{});
    traits["ZavuvTraitAttributeDisplay"] = QorValueToJson(ZavuvTraitAttributeDisplay{});
    traits["ZavuvTraitGraphGuiSettings"] = QorValueToJson(ZavuvTraitGraphGuiSettings{});
    traits["ZavuvTraitGraphSettings"] = QorValueToJson(ZavuvTraitGraphSettings{});
    traits["ZavuvTraitRingSettings"] = QorValueToJson(ZavuvTraitRingSettings{});
    traits["ZavuvTraitNestedRingSettings"] = QorValueToJson(ZavuvTraitNestedRingSettings{});
    test::ExpectCatalogueGolden("trait_graph.json", traits);
}

// Catches a table that misses or repeats a type, and a type whose file form
// read back does not pack as it was made.
TEST(TraitGraph, EveryTypeCountedAndRoundTrips) { test::ExpectCountedAndRoundTrips(&QorRegisterTraitGraphDefTypes, 4); }

// Catches a comparison that ignores order, compares bonuses of ability cores,
// misses a resource difference or compares ids.
TEST(TraitGraph, CoresHaveTheSameDataByKind) {
    using T = ZavuvTraitCoreType;
    using A = ZavuvAttributeType;
    const auto attack = Bonus(A::Attack, 2, 5);
    const auto hit = Bonus(A::Hit, 1, 0);
    struct Case {
        const char* what;
        ZavuvTraitCoreData a;
        ZavuvTraitCoreData b;
        bool same;
    };
    // The variants start from the same core as their partner in the table and change one thing
    // each: a count from 3 to 4, the second resource, or the id.
    auto otherCount = Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA);
    otherCount.requiredResources[0].count = 4;
    auto otherResource = Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA);
    otherResource.requiredResources[1].resource.assetGUID = std::string("cccccccccccccccccccccccccccccccc");
    auto otherId = Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA);
    otherId.id = 9;
    // An attribute core is compared by its bonuses, in order, and its costs; the first row differs
    // in the slot and still counts as the same. An ability core is compared by its slot, so other
    // bonuses do not matter. Two cores of different kinds differ even when both have no bonuses
    // and the same slot.
    const Case cases[] = {
        {"same bonuses", Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA),
         Core(T::Attribute, {attack, hit}, AbilityType::UltimateAbility), true},
        {"other order", Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA),
         Core(T::Attribute, {hit, attack}, AbilityType::ActiveAbilityA), false},
        {"other correction", Core(T::Attribute, {attack}, AbilityType::ActiveAbilityA),
         Core(T::Attribute, {Bonus(A::Attack, 2, 6)}, AbilityType::ActiveAbilityA), false},
        {"fewer bonuses", Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA),
         Core(T::Attribute, {attack}, AbilityType::ActiveAbilityA), false},
        {"ability, other bonuses", Core(T::Ability, {attack}, AbilityType::SwitchAbility),
         Core(T::Ability, {hit, attack}, AbilityType::SwitchAbility), true},
        {"ability, other slot", Core(T::Ability, {}, AbilityType::SwitchAbility),
         Core(T::Ability, {}, AbilityType::PassiveAbility), false},
        {"other kind", Core(T::Ability, {}, AbilityType::SwitchAbility),
         Core(T::Attribute, {}, AbilityType::SwitchAbility), false},
        {"other count", Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA), otherCount, false},
        {"other resource", Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA), otherResource, false},
        {"other id", Core(T::Attribute, {attack, hit}, AbilityType::ActiveAbilityA), otherId, true},
    };
    for (const Case& c : cases) {
        // Both directions are tried because a comparison that walks only one side's list could
        // pass one way: in "fewer bonuses" the single bonus of b matches the first of a's two.
        EXPECT_EQ(c.a.HasSameData(c.b), c.same) << c.what;
        EXPECT_EQ(c.b.HasSameData(c.a), c.same) << c.what;
    }
}

TEST(TraitGraph, PointsHaveTheSameDataByBonusAndCosts) {
    ZavuvTraitPointData a;
    a.attribute = Bonus(ZavuvAttributeType::Motor, 1, 2);
    a.requiredResources = {Cost("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 1)};
    ZavuvTraitPointData b = a;
    b.id = 4;
    EXPECT_TRUE(a.HasSameData(b));
    b.attribute.type = ZavuvAttributeType::Tough;
    EXPECT_FALSE(a.HasSameData(b));
    // Starting again from a undoes the changed type, so the extra cost is the only difference. It
    // repeats the existing cost exactly, and two equal entries must not count as one.
    b = a;
    b.requiredResources.push_back(Cost("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 1));
    EXPECT_FALSE(a.HasSameData(b));
}

// Catches an Assign that takes over the id or leaves the copy tied to its source.
TEST(TraitGraph, AssignCopiesDataButNotTheId) {
    auto from =
        Core(ZavuvTraitCoreType::Attribute, {Bonus(ZavuvAttributeType::Attack, 2, 5)}, AbilityType::RankAbility);
    from.id = 1;
    ZavuvTraitCoreData to;
    to.id = 7;
    to.Assign(from);
    EXPECT_EQ(to.id, 7);
    EXPECT_TRUE(to.HasSameData(from));
    EXPECT_EQ(to.abilityType, AbilityType::RankAbility);
    // The source changes after the copy, from 2 to 9 and from 3 to 40. The target must keep 2 and
    // 3, which shows that it owns its lists.
    from.attributes[0].coeValue = fix(9);
    from.requiredResources[0].count = 40;
    EXPECT_EQ(to.attributes[0].coeValue, fix(2));
    EXPECT_EQ(to.requiredResources[0].count, 3);

    ZavuvTraitPointData point;
    point.id = 3;
    ZavuvTraitPointData source;
    source.id = 8;
    source.attribute = Bonus(ZavuvAttributeType::Hit, 1, 1);
    source.requiredResources = {Cost("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 2)};
    point.Assign(source);
    EXPECT_EQ(point.id, 3);
    EXPECT_TRUE(point.HasSameData(source));
    source.requiredResources[0].count = 5;
    EXPECT_FALSE(point.HasSameData(source));
    // Resources alone leave the bonus.
    ZavuvTraitPointData costs;
    costs.AssignRequiredResources(source);
    EXPECT_EQ(costs.requiredResources[0].count, 5);
    // Attack is the default of a new point, while the source holds Hit, so Hit here would mean
    // that the bonus had been copied along with the costs.
    EXPECT_EQ(costs.attribute.type, ZavuvAttributeType::Attack);
}

TEST(TraitGraph, LookupsMissAbsentIds) {
    ZavuvTraitLayer layer;
    layer.points[2].ringIndex = 1;
    ASSERT_NE(layer.GetPoint(2), nullptr);
    EXPECT_EQ(layer.GetPoint(2)->ringIndex, 1);
    EXPECT_EQ(layer.GetPoint(3), nullptr);
    ZavuvTraitLayerData data;
    data.cores[5].abilityType = AbilityType::SupportAbility;
    EXPECT_EQ(data.GetCore(5)->abilityType, AbilityType::SupportAbility);
    EXPECT_EQ(data.GetCore(2), nullptr);
    // Id 5 exists among the cores only: cores and points are looked up separately, and an id in
    // one says nothing about the other.
    EXPECT_EQ(data.GetPoint(5), nullptr);
}

TEST(TraitGraph, EditorShowsAttributesWithoutADisplayInGrey) {
    ZavuvTraitGraphEditorSettings settings;
    // Attack is listed twice with different texts and colours, and the first entry must win.
    // HealthPoint is not listed, so its text falls back to the enumerator's name.
    settings.attributeDisplays = {{ZavuvAttributeType::Attack, std::string("ATK"), {1.0f, 0.0f, 0.0f, 1.0f}},
                                  {ZavuvAttributeType::Attack, std::string("second"), {0.0f, 1.0f, 0.0f, 1.0f}}};
    EXPECT_EQ(settings.GetAttributeText(ZavuvAttributeType::Attack), "ATK");
    EXPECT_EQ(settings.GetAttributeColor(ZavuvAttributeType::Attack), (ZavuvTraitEditorColor{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(settings.GetAttributeText(ZavuvAttributeType::HealthPoint), "HealthPoint");
    EXPECT_EQ(settings.GetAttributeColor(ZavuvAttributeType::HealthPoint),
              (ZavuvTraitEditorColor{0.5f, 0.5f, 0.5f, 1.0f}));
}

// Left and Opposite are one value: written as Left, read as either.
TEST(TraitGraph, OppositeIsReadAsLeft) {
    EXPECT_EQ(QorValueToJson(ZavuvTraitRingLocation::Opposite), "Left");
    for (const char* name : {"Left", "Opposite"}) {
        // The starting value is Right, so a read that left the variable untouched would fail.
        auto location = ZavuvTraitRingLocation::Right;
        QorValueFromJson(nlohmann::json(name), location, "location");
        EXPECT_EQ(location, ZavuvTraitRingLocation::Left) << name;
    }
}

// An existing file is replaced, since the stream truncates it on opening. The stream is a
// temporary, so it is closed and its text written out before the function returns and the test
// loads the file. The asset path must be relative, or it would replace the project path.
void Write(const std::filesystem::path& project, std::string_view assetPath, const std::string& text) {
    const auto file = project / assetPath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A settings asset the tool cannot use keeps every default and says which file.
TEST(TraitGraph, EditorSettingsAssetsLoadFromTheirFixedPaths) {
    const test::TempDir dir;
    // Nothing has been written yet: an absent asset is no error and gives the defaults.
    const auto none = QorLoadEditorSettings<ZavuvTraitGraphSettings>(dir.path());
    EXPECT_FALSE(none.error);
    EXPECT_EQ(none.settings.layerCount, 2);

    Write(dir.path(), ZavuvTraitGraphSettings::assetPath,
          R"({"layerCount": 3, "rings": [{"points": [{"location": "Opposite", "availableByDefault": true}]}]})");
    const auto read = QorLoadEditorSettings<ZavuvTraitGraphSettings>(dir.path());
    // The error is dereferenced only when the check fails, which is when it holds a text, because
    // the macro evaluates the streamed part on failure alone.
    EXPECT_FALSE(read.error) << *read.error;
    EXPECT_EQ(read.settings.layerCount, 3);
    ASSERT_EQ(read.settings.rings.size(), 1u);
    EXPECT_EQ(read.settings.rings[0].points.at(0).location, ZavuvTraitRingLocation::Left);
    EXPECT_FLOAT_EQ(read.settings.coreRadiusRatio, 0.7f);

    struct Bad {
        const char* what;
        std::string text;
    };
    // The first two texts hold a valid nestedRingArcWidth of 2 ahead of the part that fails. The
    // checks below still expect the default 5, so settings read halfway must not be kept.
    for (const Bad& bad :
         {Bad{"cut short", R"({"nestedRingArcWidth": 2, "lineWidth": )"},
          Bad{"wrong shape", R"({"nestedRingArcWidth": 2, "lineWidth": "wide"})"}, Bad{"no object", "[1, 2]"}}) {
        Write(dir.path(), ZavuvTraitGraphGuiSettings::assetPath, bad.text);
        const auto gui = QorLoadEditorSettings<ZavuvTraitGraphGuiSettings>(dir.path());
        ASSERT_TRUE(gui.error) << bad.what;
        EXPECT_NE(gui.error->find(ZavuvTraitGraphGuiSettings::assetPath), std::string::npos) << *gui.error;
        EXPECT_FLOAT_EQ(gui.settings.nestedRingArcWidth, 5.0f) << bad.what;
        EXPECT_FLOAT_EQ(gui.settings.lineWidth, 5.0f) << bad.what;
    }
    // The text "HIT" differs in case from the enumerator's name, so the fallback for an attribute
    // without a display cannot pass for the loaded one.
    Write(dir.path(), ZavuvTraitGraphEditorSettings::assetPath,
          R"({"attributeDisplays": [{"type": "Hit", "text": "HIT", "color": {"r": 1, "g": 1, "b": 0, "a": 1}}]})");
    const auto editor = QorLoadEditorSettings<ZavuvTraitGraphEditorSettings>(dir.path());
    EXPECT_EQ(editor.settings.GetAttributeText(ZavuvAttributeType::Hit), "HIT");
}

}  // namespace
}  // namespace qor
