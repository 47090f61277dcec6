#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../../script/lua_fixture.h"
#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/content/archetypes/content_archetypes.h"
#include "game/content/archetypes/empty_behaviours.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/core/scene.h"
#include "testsupport/golden_json.h"

namespace qor {
namespace {

QorDefTypeRegistry& Registry() {
    static QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterContentArchetypes(r);
        return r;
    }();
    return registry;
}

std::vector<std::string> Names(const QorArchetype& a) {
    std::vector<std::string> names;
    for (const auto& f : a.fields()) names.emplace_back(f.name);
    return names;
}

// The fields whose table entry does not reach the described member of its
// place, or holds another type, for an archetype of the registered type.
template <class T>
bool Placed(const QorArchetype& any) {
    auto& a = const_cast<T&>(dynamic_cast<const T&>(any));
    const auto& table = a.fields();
    std::size_t i = 0;
    bool ok = true;
    QorForEachField<T>(a, [&](const auto&, auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        ok = ok && i < table.size() && table[i].address(a) == &member && table[i].template Is<M>();
        ++i;
    });
    return ok && i == table.size();
}

// Catches a template missing from the table or listed twice, a comp type met
// twice in one chain (an entity holds one comp per type), a field table that
// does not follow the declaration, and the create mark on the wrong templates.
TEST(ContentArchetypes, EveryChainHoldsEachCompTypeOnceUnderItsMenu) {
    const std::set<std::string> notCreatable = {
        "BulletObjectAtchetype",      "CameraPathArchetype", "EarlyWarningArchetype", "DoorArchetype",
        "InteractiveObjectArchetype", "GiantDoorArchetype",  "LevelTargetArchetype",  "ZavuvBayInstrumentArchetype",
        "ShepherdShieldArchetype",    "VideoArchetype"};
    const auto& all = Registry().All();
    ASSERT_EQ(all.size(), 106u);
    for (const auto* type : all) {
        const std::string name(type->schemaName);
        SCOPED_TRACE(name);
        EXPECT_TRUE(type->isArchetype);
        const auto made = type->construct();
        const auto& archetype = dynamic_cast<const QorArchetype&>(*made);
        std::set<const void*> types;
        for (const auto& f : archetype.fields()) {
            EXPECT_TRUE(types.insert(f.typeKey).second) << f.name << " repeats a comp type";
            EXPECT_TRUE(f.isPublic) << f.name;
        }
        const std::string menu = notCreatable.count(name) ? "" : name == "BlockingVolumeArchetype" ? "Volumes" : "Vexa";
        EXPECT_EQ(type->marks.gameName, menu);
    }
}

// Catches a base's fields placed after the derived ones, a derived template
// that repeats its base's fields, and an entry that reaches another member.
TEST(ContentArchetypes, ChainsPutTheBaseFirst) {
    struct Case {
        std::string type;
        std::vector<std::string> fields;
        bool placed;
    };
    const std::vector<Case> cases = {
        {"CuirassierShieldArchetype",
         {"transform", "player", "shield", "audioObj", "chargeShield"},
         Placed<CuirassierShieldArchetype>(CuirassierShieldArchetype())},
        {"GravitationMachineMineArchetype",
         {"transform", "rigidbody", "collider", "visualEffect", "bullet", "audioObj", "mine"},
         Placed<GravitationMachineMineArchetype>(GravitationMachineMineArchetype())},
        {"SwitchingDoorArchetype",
         {"transform", "collider", "interaction", "door", "audioObject", "switchingDoor"},
         Placed<SwitchingDoorArchetype>(SwitchingDoorArchetype())},
        {"MotherShipArchetype",
         {"transform", "zavuv", "zavuvSpiritStrength", "zavuvAutoShield", "zavuvBreakfall", "hudComp",
          "pushAreaCreator", "jetEffect"},
         Placed<MotherShipArchetype>(MotherShipArchetype())},
        {"CameraArchetype",
         {"transform", "camera", "audioListener", "mainCamera", "virtualCamera", "ability", "follow", "slide", "shake",
          "pathMove", "abilitySlide", "abilityFollow", "abilityRotate"},
         Placed<CameraArchetype>(CameraArchetype())},
        {"ChargeZavuvInteractiveObjectArchetype",
         {"transform", "collider", "interaction", "trigger", "charge", "audioObj"},
         Placed<ChargeZavuvInteractiveObjectArchetype>(ChargeZavuvInteractiveObjectArchetype())},
        {"SpiritStrengthSpecialUAVArchetype",
         {"transform", "vadiDrone", "summonCreature", "skeleton", "graph", "audio", "chase"},
         Placed<SpiritStrengthSpecialUAVArchetype>(SpiritStrengthSpecialUAVArchetype())},
        {"VideoArchetype", {}, Placed<VideoArchetype>(VideoArchetype())},
    };
    for (const auto& c : cases) {
        const auto made = Registry().Find(c.type)->construct();
        EXPECT_EQ(Names(dynamic_cast<const QorArchetype&>(*made)), c.fields) << c.type;
        EXPECT_TRUE(c.placed) << c.type;
    }
}

// Catches TryGetComp matching by field name instead of type, taking a later
// field of the type, or answering true where the template holds none.
TEST(ContentArchetypes, CompsAreFoundByTypeFirstFieldFirst) {
    NightSlaveBulletArchetype night;
    night.visualEffect.animationName = "Fly";
    QorAnimationPlayerComp player;
    EXPECT_TRUE(night.TryGetComp(player));
    EXPECT_EQ(player.animationName, "Fly");
    QorVisualEffectComp effect;
    EXPECT_FALSE(night.TryGetComp(effect));

    ProjectileBounceBulletArchetype bounce;
    BeaconGrenadeComp grenade;
    EXPECT_TRUE(bounce.TryGetComp(grenade));

    VideoArchetype video;
    QorTransformComp transform;
    transform.position = FVector3::one;
    EXPECT_FALSE(video.TryGetComp(transform));
    EXPECT_EQ(transform.position, FVector3::zero);
    video.WriteComp(QorTransformComp{});

    ExplosiveSmokeArchetype smoke;
    QorAnimationPlayerComp written{};  // comps leave their scalars uninitialised
    written.animationName = "Smoke";
    smoke.WriteComp(written);
    EXPECT_EQ(smoke.animationPlayer.animationName, "Smoke");
}

// The roles of the fields a template itself declares.
template <class T>
std::set<QorDeveloperMode> OwnRoles() {
    std::set<QorDeveloperMode> modes;
    QorForEachFieldDesc<T>([&](const auto& f) {
        if (std::is_same_v<typename std::remove_cvref_t<decltype(f)>::Class, T>) modes.insert(f.marks.developerMode);
    });
    return modes;
}

// Catches the three [all] templates losing their role, or another template's
// comps shown to another role than the designer's.
TEST(ContentArchetypes, OwnFieldRoles) {
    using Modes = std::set<QorDeveloperMode>;
    EXPECT_EQ(OwnRoles<ElectricArcArchetype>(), Modes{QorDeveloperMode::All});
    EXPECT_EQ(OwnRoles<TargetPointArchetype>(), Modes{QorDeveloperMode::All});
    EXPECT_EQ(OwnRoles<ShockWaveArchetype>(), Modes{QorDeveloperMode::All});
    EXPECT_EQ(OwnRoles<CuirassierShieldArchetype>(), Modes{QorDeveloperMode::Designer});
    EXPECT_EQ(OwnRoles<ArcLightShieldArchetype>(), Modes{QorDeveloperMode::Designer});
    EXPECT_EQ(OwnRoles<BlockingVolumeArchetype>(), Modes{QorDeveloperMode::Designer});
}

struct CheckedTest : ::testing::Test {
    QorDefStore store;
    void SetUp() override { store.registry = &Registry(); }
    std::vector<std::string> Entries(std::shared_ptr<QorArchetype> archetype) {
        auto file = std::make_shared<QorArchetypeFile>();
        file->archetype = std::move(archetype);
        store.files["Vexa/Archetypes/A.json"] = file;
        const auto detail = QorDefChecker::GetArchetypeDetail(store, "Vexa/Archetypes/A.json");
        QorDefChecker::Clear();
        return detail ? detail->errorTexts : std::vector<std::string>{};
    }
};

// Catches the mine's rule run outside its field's path, or not at all, a
// camera template's check reaching its comps, and a visual effect comp asking
// for what no file can hold.
TEST_F(CheckedTest, TheMineChecksUnderItsFieldAndCamerasCheckNothing) {
    auto mine = QorConstruct<GravitationMachineMineArchetype>();
    const auto clean = Entries(mine);
    // The visual effect's persona data comes with its prefab at run time; no file can hold it.
    EXPECT_EQ(std::count(clean.begin(), clean.end(), "visualEffect.personaData: Target should be assigned"), 0);
    mine->mine.explositionSettings.duration = -fix::One;
    // The settings' rule runs twice: met in the mine's walk (under the mine's
    // path, as stored entries expect) and in the mine's own check.
    std::vector<std::string> added;
    for (const auto& e : Entries(mine))
        if (std::find(clean.begin(), clean.end(), e) == clean.end()) added.push_back(e);
    EXPECT_EQ(added, (std::vector<std::string>{"mine.duration: The value should no less than 0",
                                               "mine.explositionSettings.duration: The value should no less than 0"}));
    mine->mine.explositionSettings.duration = fix::Zero;
    EXPECT_EQ(Entries(mine), clean);
    for (auto camera : {std::shared_ptr<QorArchetype>(QorConstruct<CameraArchetype>()),
                        std::shared_ptr<QorArchetype>(QorConstruct<FixViewCameraArchetype>())})
        for (const auto& e : Entries(camera)) EXPECT_EQ(e.find("no less"), std::string::npos) << e;
}

// Catches a template whose walks disagree: its file form read back and packed
// must give what it gave, and its check must run to the end.
TEST_F(CheckedTest, EveryTemplateRoundTripsPacksAndChecks) {
    for (const auto* type : Registry().All()) {
        SCOPED_TRACE(std::string(type->schemaName));
        const auto made = type->construct();
        const nlohmann::json j = type->toJson(*made);
        const auto back = type->construct();
        type->fromJson(nlohmann::json::parse(j.dump()), *back, "t");
        EXPECT_EQ(type->toJson(*back), j);
        EXPECT_EQ(type->pack(*back), type->pack(*made));
        EXPECT_NO_THROW(Entries(std::dynamic_pointer_cast<QorArchetype>(made)));
    }
}

// Every template as `qor defs new` makes it, against the committed file.
TEST(ContentArchetypes, NewTemplatesMatchTheGoldenFile) {
    nlohmann::json made = nlohmann::json::object();
    for (const auto* e : Registry().All()) made[std::string(e->schemaName)] = e->toJson(*e->construct());
    test::ExpectGoldenJson(
        std::filesystem::path(QOR_SOURCE_DIR) / "tests/game/content/archetypes/golden/archetypes.json", made);
}

// Catches a comp field of the wrong kind read as its default or reported
// without the file and the field's path, and a file of an unknown template
// stopping the others or reported without its type's name.
TEST(ContentArchetypes, BadFilesNameWhatIsWrong) {
    try {
        QorDefFileFromJson(nlohmann::json::parse(R"({"guid": "g", "type": "GravitationMachineMineArchetype",
                                                     "archetype": {"mine": {"explositionSettings": {"duration": "1"}}}})"),
                           "Vexa/T.json", Registry());
        ADD_FAILURE() << "read";
    } catch (const FormatError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Vexa/T.json: archetype.mine.explositionSettings.duration: expected a raw fixed-point integer.");
    }
    const auto dir = std::filesystem::temp_directory_path() / ("content_archetypes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Vexa");
    std::ofstream(dir / "Vexa/Good.json") << R"({"guid": "g1", "type": "VideoArchetype", "archetype": {}})";
    std::ofstream(dir / "Vexa/Bad.json") << R"({"guid": "g2", "type": "ShrapnelArchetype", "archetype": {}})";
    const QorDefStore store = QorLoadDefStore(dir, Registry());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(store.files.size(), 1u);
    ASSERT_EQ(store.unreadable.size(), 1u);
    EXPECT_NE(store.unreadable[0].message.find("ShrapnelArchetype"), std::string::npos) << store.unreadable[0].message;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Catches an empty behaviour that object templates cannot name, or one left
// registered after the program's end.
TEST(EmptyBehaviours, ObjectTemplatesHoldThem) {
    RegisterEmptyBehaviourTemplateKinds();
    engine::Scene scene("Templates");
    const auto root = engine::ObjectTemplates::Read(
        scene, Bytes(R"({"name": "Stage", "components": [{"type": "ShrapnelComp"}, {"type": "CameraMoveComp"},
                 {"type": "TornadoAreaSideSettings"}, {"type": "ShootingAbility_TrackBeam_Arash"}]})"),
        "Stage");
    EXPECT_TRUE(root->GetComponent<ShrapnelComp>());
    EXPECT_TRUE(root->GetComponent<CameraMoveComp>());
    EXPECT_TRUE(root->GetComponent<TornadoAreaSideSettings>());
    EXPECT_TRUE(root->GetComponent<ShootingAbility_TrackBeam_Arash>());
    UnregisterEmptyBehaviourTemplateKinds();
    const auto kinds = engine::ObjectTemplates::Kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "ShrapnelComp"), 0);
}

// Catches a template whose packed entry the scripts read with a comp lost.
class PackedTemplate : public testing::LuaTest {};

TEST_F(PackedTemplate, TheScriptsReadItsComps) {
    const auto file =
        QorDefFileFromJson(nlohmann::json::parse(R"({"guid": "g", "type": "CircleEarlyWarningArchetype", "archetype": {
            "transform": {"position": [8589934592, 0, 0]}, "circleEarlyWarning": {"radius": 12884901888}}})"),
                           "Vexa/Archetypes/Warning.json", Registry());
    const auto& archetype = *dynamic_cast<QorArchetypeFile&>(*file).archetype;
    const auto content = Registry().Find(archetype)->pack(archetype);
    const std::string path = "Vexa/Archetypes/Warning";
    Run("def = qlua.loadConf('" + path + "')");
    const int ref = QorLib::qor_get_conf_load_item(0)->futureRef;
    QorLib::qor_generate_conf_ref(L, path.c_str());
    QorLib::qor_generate_conf_table(L, path.c_str(), content);
    QorLib::qor_complete_conf_load(L, path.c_str(), ref, ConfLoadType::Default);
    QorLib::qor_release_conf_ref(L, path.c_str());
    ASSERT_TRUE(testing::LuaCallbacks::errors.empty()) << testing::LuaCallbacks::errors[0];
    Run("v = def.value");
    EXPECT_EQ(Eval("v.transform.position.x"), "2.0");
    EXPECT_EQ(Eval("v.circleEarlyWarning.radius"), "3.0");
    EXPECT_EQ(Eval("type(v.renderMesh) .. type(v.earlyWarning)"), "tabletable");
}

}  // namespace
}  // namespace qor
