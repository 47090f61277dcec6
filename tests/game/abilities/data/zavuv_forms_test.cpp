#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/abilities/data/zavuv_forms.h"

namespace qor {
namespace {

std::filesystem::path GoldenPath() {
    return std::filesystem::path(QOR_SOURCE_DIR) / "tests/game/abilities/data/golden/zavuv_forms.json";
}

QorDefTypeRegistry Forms() {
    QorDefTypeRegistry registry;
    QorRegisterZavuvFormDefTypes(registry);
    return registry;
}

std::vector<std::string> Entries(QorDefTypeRegistry& registry, std::shared_ptr<QorChunk> chunk) {
    QorDefStore store;
    store.registry = &registry;
    auto file = std::make_shared<QorChunkFile>();
    file->chunk = std::move(chunk);
    store.files["Assets/Vexa/Forms/Case.asset"] = file;
    const auto d = QorDefChecker::GetChunkDetail(store, "Assets/Vexa/Forms/Case.asset");
    QorDefChecker::Clear();
    return d ? d->errorTexts : std::vector<std::string>{};
}

// Catches a block left unmade, a default drifted or a walk that disagrees with
// the others: every type as the create menu makes it, against the committed
// file (QOR_WRITE_GOLDEN=1 rewrites it), read back and packed the same.
TEST(ZavuvForms, NewDefinitionsMatchTheGoldenFileAndRoundTrip) {
    const QorDefTypeRegistry registry = Forms();
    nlohmann::json made = nlohmann::json::object();
    std::size_t creatable = 0;
    for (const auto* type : registry.All()) {
        const auto conf = type->construct();
        const nlohmann::json j = type->toJson(*conf);
        made[std::string(type->schemaName)] = j;
        const auto back = type->construct();
        type->fromJson(nlohmann::json::parse(j.dump()), *back, std::string(type->schemaName));
        EXPECT_EQ(type->toJson(*back), j) << type->schemaName;
        EXPECT_EQ(type->pack(*back), type->pack(*conf)) << type->schemaName;
        if (!type->marks.gameName.empty()) ++creatable;
    }
    EXPECT_EQ(registry.All().size(), 21u);
    EXPECT_EQ(creatable, 19u);
    if (std::getenv("QOR_WRITE_GOLDEN")) {
        std::ofstream(GoldenPath()) << made.dump(1) << "\n";
        return;
    }
    std::ifstream in(GoldenPath());
    ASSERT_TRUE(in);
    EXPECT_EQ(made, nlohmann::json::parse(in));
}

// Catches a form without its kind, and the defaults the Part fixes by raw value.
TEST(ZavuvForms, EveryFormKnowsItsKindAndDefaults) {
    const auto two = QorConstruct<ZavuvFormChunk_TwoLeggedForm>();
    const auto flying = QorConstruct<ZavuvFormChunk_TwoLeggedFlyingForm>();
    const auto aircraft = QorConstruct<ZavuvFormChunk_AircraftForm>();
    const auto mother = QorConstruct<ZavuvFormChunk_MotherShipForm>();
    EXPECT_EQ(two->formType, ZavuvFormType::TwoLegged);
    EXPECT_EQ(static_cast<int>(flying->formType), 8195);
    EXPECT_EQ(aircraft->formType, ZavuvFormType::Aircraft);
    EXPECT_EQ(static_cast<int>(mother->formType), 8196);
    const fix below = fix(0.3);
    EXPECT_EQ(below.RawValue(), 1288490188);
    for (const ZavuvFormChunk* f :
         std::initializer_list<const ZavuvFormChunk*>{two.get(), flying.get(), aircraft.get(), mother.get()}) {
        EXPECT_EQ(f->squadSupportSettings.timeLimit, -1);
        EXPECT_EQ(f->squadSupportSettings.location, ZavuvFormSquadSupportSettings::Location::Player);
        EXPECT_EQ(f->formColliderSettings.skinWidth.RawValue(), 4295);
        EXPECT_EQ(f->lockPointSettings.lockPoints.size(), 1u);
        EXPECT_EQ(f->mobAttributeSettings.healthBarCount, 1);
    }
    EXPECT_EQ(two->locomotionData.motionLerpSpeed, below);
    EXPECT_EQ(flying->locomotionData.motionLerpSpeed, below);
    EXPECT_EQ(mother->locomotionData.motionLerpSpeed, below);
    EXPECT_EQ(two->paralyzeSettings.exitDuration.RawValue(), fix::HALF);
    EXPECT_EQ(two->stunData.maxStunPoint, fix(100));
    BoxFilter filter;
    filter.layerMask = FilterTargetType::All;
    EXPECT_EQ(static_cast<int>(filter.layerMask), 4);
    EXPECT_EQ(QorValueToJson(filter)["layerMask"], "All");
}

// Catches the stun rule lost, applied to the aircraft, or reported.
TEST(ZavuvForms, LeggedFormsHoldTheStunCeiling) {
    QorDefTypeRegistry registry = Forms();
    auto check = [&](auto form) {
        form->stunData.maxStunPoint = fix(250);
        Entries(registry, form);
        return form->stunData.maxStunPoint;
    };
    EXPECT_EQ(check(QorConstruct<ZavuvFormChunk_TwoLeggedForm>()), fix(100));
    EXPECT_EQ(check(QorConstruct<ZavuvFormChunk_TwoLeggedFlyingForm>()), fix(100));
    EXPECT_EQ(check(QorConstruct<ZavuvFormChunk_AircraftForm>()), fix(250));
}

// Catches the count rule off by one, bounded above, or skipped on a new chunk;
// and a rating reset that touches more than its name.
TEST(ZavuvForms, ComboSystemWantsFiveRatings) {
    QorDefTypeRegistry registry = Forms();
    const std::string entry = "opinionRatings: this opinionRating is designed to five rate.";
    for (const auto& [count, want] :
         std::vector<std::pair<int, std::vector<std::string>>>{{0, {entry}}, {4, {entry}}, {5, {}}, {7, {}}}) {
        auto c = QorConstruct<ComboSystemSettingsChunk>();
        c->opinionRatings.resize(static_cast<std::size_t>(count));
        // Each unnamed rating is reported on its own; the rule's entry is the list's.
        std::vector<std::string> rule;
        for (const auto& e : Entries(registry, c))
            if (e.rfind("opinionRatings:", 0) == 0) rule.push_back(e);
        EXPECT_EQ(rule, want) << count;
    }
    ComboSystemSettingsChunk::OpinionRating rating;
    rating.preName = std::string("S");
    rating.minCount = fix(3);
    rating.furyValueCor = fix(2);
    rating.Reset();
    EXPECT_EQ(rating.preName, "");
    EXPECT_EQ(rating.minCount, fix(3));
    EXPECT_EQ(rating.furyValueCor, fix(2));
}

// Catches the optional form type checking its unmarked blocks, its required
// fields (the skeleton asset among them) passing unassigned, and a sound
// reference reported through its parts.
TEST(ZavuvForms, ANewFormReportsItsRequiredFields) {
    QorDefTypeRegistry registry = Forms();
    const std::vector<std::string> want = {
        "matterFamily: Target should be assigned",
        "formInitialState: Target should be assigned",
        "formDefaultStage: Target should be assigned",
        "formSkeletonSettings.skeletonData: Target should be assigned",
        "formSkeletonSettings.personaData: Target should be assigned",
        "formGraphSettings.graph: Target should be assigned",
        "locomotionData.speedParameter: Target should be assigned",
        "deathData.deathEffectTimeline: Target should be assigned",
    };
    EXPECT_EQ(Entries(registry, QorConstruct<ZavuvFormChunk_TwoLeggedForm>()), want);
}

// Catches a form file read silently with an unknown size name or a map of the
// wrong shape, or reported without its path; the good file still loads.
TEST(ZavuvForms, BadFormFilesNameTheirField) {
    QorDefTypeRegistry registry = Forms();
    const auto dir = std::filesystem::temp_directory_path() / ("zavuv_forms_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Vexa");
    const auto* type = registry.Find("ZavuvFormChunk_TwoLeggedForm");
    const nlohmann::json good = type->toJson(*type->construct());
    nlohmann::json size = good;
    size["deathData"]["sizeType"] = "Huge";
    nlohmann::json map = good;
    map["replaceDodgeData"] = nlohmann::json::array({1, 2});
    int n = 0;
    for (const auto& chunk : {size, map, good})
        std::ofstream(dir / ("Vexa/Form" + std::to_string(++n) + ".json"))
            << nlohmann::json{{"guid", "g" + std::to_string(n)}, {"type", type->schemaName}, {"chunk", chunk}};
    const QorDefStore store = QorLoadDefStore(dir, registry);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(store.unreadable.size(), 2u);
    std::string messages;
    for (const auto& u : store.unreadable) messages += u.message + "\n";
    EXPECT_NE(messages.find("deathData.sizeType"), std::string::npos) << messages;
    EXPECT_NE(messages.find("replaceDodgeData"), std::string::npos) << messages;
    EXPECT_EQ(store.files.size(), 1u);
}

}  // namespace
}  // namespace qor
