/*
 * Checks the hangar and skin definition types: their JSON form against golden files, their round
 * trip, their defaults, and what the checker reports for skin resources. The checker tests share
 * one registry, built on first use, which also holds a chunk declared here to run the resource
 * rule. For that rule a fully assigned resource is made, references are cleared from it, and the
 * checker's entries are compared by count, order and field path. The golden and count tests start
 * from the registration functions instead, so the local chunk stays out of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_support.h"
#include "data/defs/def_check_walk.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/economy/skins.h"
#include "game/content/data/economy/zavuv_bay.h"

namespace qor::test {
// A settings block holding a mecha skin resource, where the resource's own rule runs.
struct SkinResourceBlock {
    ZavuvSkinResource resource;
};
struct SkinResourceCaseChunk : QorChunk {
    SkinResourceBlock block;
};
}  // namespace qor::test

// The rule tests need the entries of this block to come from the resource's rule alone: an empty
// resource must give 25 entries, with nothing for the two images the rule leaves out. A
// field-by-field walk, as a skin chunk gets, would report those two as well.
QOR_DEF(qor::test::SkinResourceBlock, "SkinResourceBlock", void, QOR_FIELD(resource, qor::mark::optional));
QOR_DEF(qor::test::SkinResourceCaseChunk, "SkinResourceCaseChunk", qor::QorChunk, QOR_FIELD(block));

namespace qor {
namespace {

using test::Registered;

using test::Made;

const QorDefTypeRegistry& BayAndSkins() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterZavuvBayDefTypes(r);
        QorRegisterSkinDefTypes(r);
        r.Register<test::SkinResourceCaseChunk>();
        return r;
    }();
    return registry;
}

std::vector<std::string> Entries(std::shared_ptr<QorChunk> chunk) {
    return test::CheckerEntries(BayAndSkins(), std::move(chunk), "Assets/Vexa/Skin/Case.asset");
}

// Every type as `qor defs new` makes it, with the blocks the types hold.
TEST(BayAndSkinCatalogue, NewDefinitionsMatchTheGoldenFiles) {
    nlohmann::json bay = Registered(&QorRegisterZavuvBayDefTypes);
    // Blocks are added by hand, under the key the golden file uses. Assigning through [] replaces
    // an existing entry without a word, so a block's key must not equal the name of a registered
    // type.
    bay["ZavuvBayGameplayPilotMoveConfig"] = Made<ZavuvBayGameplayPilotMoveConfig>();
    bay["ZavuvBayGameplayPilotGatheringPoint"] = Made<ZavuvBayGameplayPilotGatheringPoint>();
    bay["ZavuvBayVisitorSendGiftConfig"] = Made<ZavuvBayVisitorSendGiftConfig>();
    bay["ZavuvBayVisitorGenerateTypeWeight"] = Made<ZavuvBayVisitorGenerateTypeWeight>();
    bay["ZavuvBayVisitorGenerateRarityWeight"] = Made<ZavuvBayVisitorGenerateRarityWeight>();
    bay["ZavuvBayQuestLevelInfo"] = Made<ZavuvBayQuestLevelInfo>();
    bay["ZavuvBayRoomInstrumentGroupPreset"] = Made<ZavuvBayRoomInstrumentGroupPreset>();
    test::ExpectCatalogueGolden("zavuv_bay.json", bay);
    nlohmann::json skins = Registered(&QorRegisterSkinDefTypes);
    skins["PilotVoiceCollection.PersonaVoice"] = Made<PilotVoiceCollection::PersonaVoice>();
    skins["PilotVoiceCollection.SpecialPersonaVoice"] = Made<PilotVoiceCollection::SpecialPersonaVoice>();
    skins["PilotVoiceCollection.SpecialAbilityVoice"] = Made<PilotVoiceCollection::SpecialAbilityVoice>();
    skins["PilotVoiceCollection.SpecialPilotVoice"] = Made<PilotVoiceCollection::SpecialPilotVoice>();
    test::ExpectCatalogueGolden("skins.json", skins);
}

// Catches a table that misses or repeats a type, and a type whose file form
// read back does not pack as it was made.
TEST(BayAndSkinCatalogue, EveryTypeCountedAndRoundTrips) {
    // A type added to or taken from either registration function needs its number changed here.
    test::ExpectCountedAndRoundTrips(&QorRegisterZavuvBayDefTypes, 7);
    test::ExpectCountedAndRoundTrips(&QorRegisterSkinDefTypes, 3);
}

// Each hangar character keeps the inherited hidden type beside its own, under
// its own key; a reader that merged the two would lose the NPC's.
TEST(BayAndSkinCatalogue, BayPilotsHoldBothTypes) {
    struct Case {
        std::string type;
        std::string own;
    };
    for (const Case& c : {Case{"ZavuvBayNPCPilotChunk", "NPC"}, Case{"ZavuvBayRealPilotChunk", "Pilot"}}) {
        const auto* type = BayAndSkins().Find(c.type);
        ASSERT_TRUE(type) << c.type;
        const auto made = type->construct();
        const nlohmann::json j = type->toJson(*made);
        std::vector<std::string> values;
        // rfind at position 0 matches only at the start of the key, so "type@" followed by a level
        // name is taken, while a key with "type" further in is not.
        for (const auto& [key, value] : j.items())
            if (key == "type" || key.rfind("type@", 0) == 0) values.push_back(value);
        EXPECT_EQ(values.size(), 2u) << j.dump();
        // The NPC chunk gives "NPC" and the inherited "Pilot", so its own value counts once. The
        // real pilot's own value equals the inherited one, so "Pilot" counts twice.
        EXPECT_EQ(std::count(values.begin(), values.end(), c.own), c.own == "Pilot" ? 2 : 1) << j.dump();
        test::ExpectRoundTrip(*type, made);
    }
    // The derived member hides the base's member of the same name. The cast to the base reaches
    // the hidden one, which must keep its own default instead of following the derived value.
    const auto npc = QorConstruct<ZavuvBayNPCPilotChunk>();
    EXPECT_EQ(npc->type, ZavuvBayPilotType::NPC);
    EXPECT_EQ(static_cast<ZavuvBayPilotChunk&>(*npc).type, ZavuvBayPilotType::Pilot);
    const auto real = QorConstruct<ZavuvBayRealPilotChunk>();
    EXPECT_EQ(real->type, ZavuvBayPilotType::Pilot);
    EXPECT_EQ(static_cast<ZavuvBayPilotChunk&>(*real).type, ZavuvBayPilotType::Pilot);
}

TEST(BayAndSkinCatalogue, OutlinesAreWhite) {
    const auto settings = QorConstruct<ZavuvBayGameplaySettingsChunk>();
    const FColor white(fix::One, fix::One, fix::One, fix::One);
    for (const FColor& c : {settings->pilotSelectOutlineColor, settings->instrumentSelectOutlineColor,
                            settings->instrumentSupplyOutlineColor})
        EXPECT_TRUE(c.r == white.r && c.g == white.g && c.b == white.b && c.a == white.a);
}

ZavuvSkinResource FullResource() {
    ZavuvSkinResource r;
    const QorString guid = std::string("0123456789abcdef0123456789abcdef");
    r.archetype.assetGUID = guid;
    r.ultimateAbilityVideo.assetGUID = guid;
    r.showAudio.assetGUID = *guid;
    // The three references above keep their GUID in assetGUID and are set by hand. This pass fills
    // the fields that have asset.guid and skips the rest, such as the skeleton scales, so a new
    // reference of that shape is filled without a change here.
    QorForEachField<ZavuvSkinResource>(r, [&](const auto&, auto& value) {
        if constexpr (requires { value.asset.guid; }) value.asset.guid = guid;
    });
    return r;
}

std::vector<std::string> ResourceRuleEntries(const ZavuvSkinResource& resource) {
    auto chunk = std::make_shared<test::SkinResourceCaseChunk>();
    chunk->block.resource = resource;
    return Entries(chunk);
}

// The rule tests its 25 references, each on its own, and not the two images
// it leaves out.
TEST(BayAndSkinCatalogue, SkinResourceRuleNamesEachMissingAsset) {
    // The baseline: with nothing missing there is no entry, so the single entry further down can
    // only stem from the one image that is reset.
    EXPECT_TRUE(ResourceRuleEntries(FullResource()).empty());
    auto noMask = FullResource();
    noMask.neoGridMaskImage.Reset();
    const auto entries = ResourceRuleEntries(noMask);
    // Stops the test here on a wrong count, since entries[0] of an empty vector is undefined.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("neoGridMaskImage"), std::string::npos) << entries[0];
    EXPECT_NE(entries[0].find("Target should be assigned"), std::string::npos) << entries[0];
    auto untested = FullResource();
    untested.encyclopediaImage.Reset();
    untested.neoBattleSDImage.Reset();
    EXPECT_TRUE(ResourceRuleEntries(untested).empty());
    // In order: the first and the last of the 25.
    const auto all = ResourceRuleEntries(ZavuvSkinResource{});
    ASSERT_EQ(all.size(), 25u);
    EXPECT_NE(all.front().find("archetype"), std::string::npos) << all.front();
    EXPECT_NE(all.back().find("lotteryZavuvBackground"), std::string::npos) << all.back();
}

// As a skin chunk's own field the resource is walked field by field: every
// reference is reported under "resource.", the two images the rule leaves out too.
TEST(BayAndSkinCatalogue, SkinChunkWalksItsResourceFieldByField) {
    auto skin = QorConstruct<ZavuvSkinChunk>();
    skin->resource = FullResource();
    skin->resource.encyclopediaImage.Reset();
    skin->resource.neoBattleSDImage.Reset();
    std::vector<std::string> resource;
    // The skin's other fields may report entries of their own, so only those under "resource." are
    // kept. Cutting at the colon leaves the path: "resource.encyclopediaImage: ..." becomes
    // "resource.encyclopediaImage".
    for (const auto& e : Entries(skin))
        if (e.rfind("resource.", 0) == 0) resource.push_back(e.substr(0, e.find(':')));
    EXPECT_EQ(resource, (std::vector<std::string>{"resource.encyclopediaImage", "resource.neoBattleSDImage"}));
}

TEST(BayAndSkinCatalogue, SkinDefaults) {
    const auto skin = QorConstruct<ZavuvSkinChunk>();
    EXPECT_EQ(skin->droppableType, DroppableType::Skin);
    EXPECT_EQ(skin->resource.displaySkeletonScale, fix(1));
    EXPECT_EQ(skin->resource.sdSkeletonScale, fix(1));
    EXPECT_EQ(QorConstruct<SkinItemChunk>()->droppableType, DroppableType::Skin);
    EXPECT_EQ(Made<PilotSkinChunk>().at("droppableType"), "Skin");
    // Only the two ultimate lists start null.
    const nlohmann::json voices = QorValueToJson(PilotVoiceCollection{});
    // Goes through the whole JSON object, so a voice field added later that starts null fails here
    // until it is named above.
    for (const auto& [key, value] : voices.items()) {
        const bool startsNull = key == "spiritAbilitys" || key == "ultimateAbilitys";
        EXPECT_EQ(value.is_null(), startsNull) << key;
    }
    // In nlohmann::json empty() is true for null too. The loop above has already ruled null out
    // for these keys, so together they show a created list without elements.
    EXPECT_TRUE(voices.at("pilotSupportAbility").empty());
    EXPECT_TRUE(voices.at("specialKillList").empty());
}

}  // namespace
}  // namespace qor
