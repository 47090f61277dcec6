#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "../../../ecs/archetype_field_names.h"
#include "data/defs/def_store.h"
#include "platform/engine/core/scene.h"
#include "presentation/game/comps/game_archetypes.h"
#include "presentation/game/comps/game_comps.h"
#include "presentation/game/systems/line_renderer_debug_draw.h"

namespace check_fixture {

// Runs only the mine's own check: the template walk adds nothing of its own.
struct MineArchetype : qor::QorArchetype {
    qor::GravitationMachineMineComp mine{};
    void Check() override { qor::CheckableExtensions::CheckField("mine", mine); }
    const qor::QorArchetypeFieldTable& fields() const override {
        static const qor::QorArchetypeFieldTable none;
        return none;
    }
};

// A template whose walk meets the mine inside a block of its own.
struct MineHolder {
    qor::GravitationMachineMineComp mine{};
};
struct HeldMineArchetype : qor::QorArchetype {
    MineHolder holder{};
    const qor::QorArchetypeFieldTable& fields() const override {
        static const qor::QorArchetypeFieldTable none;
        return none;
    }
};

struct LineArchetype : qor::QorArchetype {
    qor::QorTransformComp transform{};
    qor::LineRendererComp line{};
    const qor::QorArchetypeFieldTable& fields() const override {
        static const qor::QorArchetypeFieldTable table = {
            qor::QorArchetypeFieldOf<&LineArchetype::transform>("transform"),
            qor::QorArchetypeFieldOf<&LineArchetype::line>("line")};
        return table;
    }
};

}  // namespace check_fixture

QOR_DEF(check_fixture::MineArchetype, "Check.MineArchetype", qor::QorArchetype);
QOR_DEF(check_fixture::MineHolder, "Check.MineHolder", void, QOR_FIELD(mine));
QOR_DEF(check_fixture::HeldMineArchetype, "Check.HeldMineArchetype", qor::QorArchetype, QOR_FIELD(holder));

namespace qor {
namespace {

static_assert(std::is_base_of_v<BulletArchetype, TraceMissile>);
static_assert(std::is_base_of_v<QorRenderMeshArchetype, LineIndicatorArchetype>);

template <class T>
std::vector<QorDeveloperMode> Roles() {
    std::vector<QorDeveloperMode> roles;
    QorForEachFieldDesc<T>([&](const auto& f) {
        if (!std::is_same_v<typename std::remove_cvref_t<decltype(f)>::Class, QorArchetype>)
            roles.push_back(f.marks.developerMode);
    });
    return roles;
}
template <class T>
std::string Category() {
    if constexpr (requires { T::customArchetype; })
        return std::string(T::customArchetype.category);
    else
        return "none";
}

// The fields whose table entry does not reach the described member of that
// place, or holds another type: reading through one would use the wrong layout.
template <class T>
std::vector<std::string> Misplaced() {
    T a;
    const QorArchetypeFieldTable& table = a.fields();
    std::vector<std::string> bad;
    std::size_t i = 0;
    QorForEachField<T>(a, [&](const auto& f, auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        if (i >= table.size() || table[i].address(a) != &member || !table[i].Is<M>()) bad.emplace_back(f.name);
        ++i;
    });
    return bad;
}

struct TemplateCase {
    std::string name;
    std::vector<std::string> table;
    std::vector<std::string> described;
    std::vector<QorDeveloperMode> roles;
    std::string category;
    std::vector<std::string> misplaced;
    std::vector<std::string> fields;
};
template <class T>
TemplateCase Case(std::vector<std::string> fields) {
    return {std::string(QorReflect<T>::schemaName),
            TableNames<T>(),
            DescribedNames<T>(),
            Roles<T>(),
            Category<T>(),
            Misplaced<T>(),
            std::move(fields)};
}

// Catches a field out of order or missing, the base's fields not first, the
// field table and the description disagreeing, a wrong role mask and the game's
// template mark missing (or present on the spawn template), and an
// entry that reaches another member than the one it names.
TEST(GameArchetypes, FieldsInOrderBaseFirstWithRolesAndMark) {
    const std::vector<TemplateCase> cases = {
        Case<BulletArchetype>({"transform", "rigidbody", "collider", "visualEffect", "bullet", "audioObj"}),
        Case<BreakableObjectArchetype>({"transform", "animationPlayer", "collider", "breakableObject", "audioObj"}),
        Case<TraceMissile>({"transform", "rigidbody", "collider", "visualEffect", "bullet", "audioObj", "traceMissile",
                            "animationPlayer"}),
        Case<TornadoArchetype>({"transform", "visualEffect", "tornado", "neutralUnit", "audioObj"}),
        Case<TornadoAreaArchetype>({"transform", "interaction", "tornadoArea"}),
        Case<LineIndicatorArchetype>({"transform", "renderMesh", "indicatorComp"}),
        Case<ZavuvArchetype>(
            {"transform", "zavuv", "zavuvSpiritStrength", "zavuvAutoShield", "zavuvBreakfall", "hudComp"}),
        Case<ZavuvSpawnArchetype>({"transform", "spawn"}),
        Case<NeutralExplosiveArchetype>(
            {"transform", "collider", "visualEffect", "neutralExplosive", "neutralUnit", "audioObj"}),
        Case<SpikeFloorArchetype>(
            {"transform", "collider", "visualEffect", "interaction", "spikeFloor", "neutralUnit", "audioObj"}),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table, c.fields);
        EXPECT_EQ(c.described, c.fields);
        EXPECT_EQ(c.misplaced, std::vector<std::string>{});
        const bool designer = c.name == "NeutralExplosiveArchetype" || c.name == "SpikeFloorArchetype";
        // The bullet and render mesh bases keep their own (designer) roles.
        const bool bullet = c.name == "BulletArchetype" || c.name == "TraceMissile";
        const std::size_t base = bullet ? 6 : c.name == "LineIndicatorArchetype" ? 2 : 0;
        ASSERT_EQ(c.roles.size(), c.fields.size());
        for (std::size_t i = base; i < c.roles.size(); ++i)
            EXPECT_EQ(c.roles[i], designer ? QorDeveloperMode::Designer : QorDeveloperMode::None) << c.fields[i];
        const bool unlisted = c.name == "ZavuvSpawnArchetype";
        EXPECT_EQ(c.category, unlisted ? "none" : "Vexa");
    }
}

// Catches the object reset skipping components reset by their description.
TEST(GameArchetypes, ZavuvComponentsZeroedUntilTheObjectReset) {
    ZavuvArchetype a;
    EXPECT_EQ(a.zavuvAutoShield.blockValueFactor.RawValue(), 0);
    a.zavuvSpiritStrength.strengthType = ZavuvSpiritStrengthType::Form;
    QorUtility::ResetObject(a);
    EXPECT_EQ(a.zavuvAutoShield.blockValueFactor, fix::One);
    EXPECT_EQ(a.zavuvSpiritStrength.strengthType, ZavuvSpiritStrengthType::Stage);
    // The transform's own defaults come with it.
    EXPECT_EQ(a.transform.scale, FVector3::one);
}

struct GameDefsTest : ::testing::Test {
    QorDefTypeRegistry registry;
    QorDefStore store;
    void SetUp() override {
        QorRegisterGameArchetypes(registry);
        registry.Register<check_fixture::MineArchetype>();
        registry.Register<check_fixture::HeldMineArchetype>();
        store.registry = &registry;
    }
    // The entries of the no-less-than rules among those of the file's whole check.
    std::vector<std::string> RuleEntries(std::shared_ptr<QorArchetype> archetype) {
        auto file = std::make_shared<QorArchetypeFile>();
        file->archetype = std::move(archetype);
        store.files["Vexa/Archetypes/A.json"] = file;
        std::vector<std::string> out;
        if (const auto detail = QorDefChecker::GetArchetypeDetail(store, "Vexa/Archetypes/A.json"))
            for (const auto& t : detail->errorTexts)
                if (t.find("no less than") != std::string::npos) out.push_back(t);
        return out;
    }
};

const std::string kNoLess = ": The value should no less than 0";

// Catches a rule missing, out of order, run on 0, or an entry without its path.
TEST_F(GameDefsTest, ChecksOfTheCheckableComponents) {
    const fix minusOne = -fix::One;
    auto missile = [&](fix lifetime, fix explosiveLifetime, fix health) {
        auto t = QorConstruct<TraceMissile>();
        t->traceMissile.lifetime = lifetime;
        t->traceMissile.explosiveLifetime = explosiveLifetime;
        t->traceMissile.health = health;
        return RuleEntries(t);
    };
    EXPECT_EQ(missile(minusOne, fix::Zero, minusOne),
              (std::vector<std::string>{"traceMissile.lifetime" + kNoLess, "traceMissile.health" + kNoLess}));
    EXPECT_EQ(missile(fix::Zero, fix::Zero, fix::Zero), std::vector<std::string>{});
    EXPECT_EQ(missile(fix::One, minusOne, fix::One),
              std::vector<std::string>{"traceMissile.explosiveLifetime" + kNoLess});

    auto indicator = [&](fix height) {
        auto t = QorConstruct<LineIndicatorArchetype>();
        t->indicatorComp.height = height;
        return RuleEntries(t);
    };
    EXPECT_EQ(indicator(minusOne), std::vector<std::string>{"indicatorComp.height" + kNoLess});
    EXPECT_EQ(indicator(fix::Zero), std::vector<std::string>{});

    auto mine = [&](fix lifetime, fix duration) {
        auto t = QorConstruct<check_fixture::MineArchetype>();
        t->mine.lifetime = lifetime;
        t->mine.explositionSettings.duration = duration;
        return RuleEntries(t);
    };
    EXPECT_EQ(mine(minusOne, minusOne),
              (std::vector<std::string>{"mine.lifetime" + kNoLess, "mine.explositionSettings.duration" + kNoLess}));
    EXPECT_EQ(mine(fix::Zero, fix::Zero), std::vector<std::string>{});
}

// A block's own rule runs under its holder's path, as stored definitions'
// entries expect: the mine's rule names the holder, the settings' rule (met
// again inside the mine) names the mine. The path is left empty afterwards.
TEST_F(GameDefsTest, NestedRulesRunUnderTheirHoldersPath) {
    auto t = QorConstruct<check_fixture::HeldMineArchetype>();
    t->holder.mine.lifetime = -fix::One;
    t->holder.mine.explositionSettings.duration = -fix::One;
    EXPECT_EQ(RuleEntries(t),
              (std::vector<std::string>{"holder.lifetime" + kNoLess, "holder.explositionSettings.duration" + kNoLess,
                                        "holder.mine.duration" + kNoLess}));
    EXPECT_TRUE(QorDefChecker::fieldStack().empty());
}

// Catches a template whose walks disagree: construct, file form round trip,
// pack and check must all work from the describe lines.
TEST_F(GameDefsTest, EveryTemplateRoundTripsAndChecks) {
    for (const auto* type : registry.All()) {
        SCOPED_TRACE(std::string(type->schemaName));
        auto conf = type->construct();
        const nlohmann::json j = type->toJson(*conf);
        auto back = type->construct();
        type->fromJson(j, *back, "t");
        EXPECT_EQ(type->toJson(*back), j);
        EXPECT_EQ(type->pack(*back), type->pack(*conf));
        EXPECT_NO_THROW(RuleEntries(std::dynamic_pointer_cast<QorArchetype>(conf)));
    }
}

// Catches a bad value read silently as a default, or an error that does not
// name the file and the field.
TEST_F(GameDefsTest, BadTemplateFilesNameWhatIsWrong) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"guid": "g", "type": "TraceMissile", "archetype": {"traceMissile": {"lifetime": "soon"}}})",
         "Vexa/T.json: archetype.traceMissile.lifetime: expected a raw fixed-point integer."},
        {R"({"guid": "g", "type": "ZavuvArchetype", "archetype": {"zavuvSpiritStrength": {"strengthType": "Mind"}}})",
         "Vexa/T.json: archetype.zavuvSpiritStrength.strengthType: 'Mind' is no value of the enumeration."},
        {R"({"guid": "g", "type": "SpikeFloorArchetype", "archetype": {"spikeFloor": {"triggerOnTime": 1}}})",
         "Vexa/T.json: archetype.spikeFloor.triggerOnTime: expected a boolean."},
        {R"({"guid": "g", "type": "TornadoArchetype", "archetype": {"visualEffect": {"prefab": "Tornado"}}})",
         "Vexa/T.json: archetype.visualEffect.prefab: expected null (engine objects are not stored)."},
        {R"({"guid": "g", "type": "NeutralExplosiveArchetype", "archetype": {"collider": {"layer": "Wall"}}})",
         "Vexa/T.json: archetype.collider.layer: expected an integer."},
    };
    for (const auto& c : cases) {
        try {
            QorDefFileFromJson(nlohmann::json::parse(c.text), "Vexa/T.json", registry);
            ADD_FAILURE() << c.text;
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A template holding a live engine object is refused, not written without it.
    engine::Scene scene{"Game"};
    TornadoArchetype tornado;
    tornado.visualEffect.prefab = scene.CreateObject("Tornado");
    EXPECT_THROW(registry.Find("TornadoArchetype")->toJson(tornado), InvalidOperationError);

    // A good file keeps its values.
    const auto file = QorDefFileFromJson(
        nlohmann::json::parse(
            R"({"guid": "g", "type": "ZavuvArchetype", "archetype": {"zavuvSpiritStrength": {"strengthType": "Form"}}})"),
        "Vexa/T.json", registry);
    const auto* zavuv = dynamic_cast<const ZavuvArchetype*>(dynamic_cast<QorArchetypeFile&>(*file).archetype.get());
    ASSERT_NE(zavuv, nullptr);
    EXPECT_EQ(zavuv->zavuvSpiritStrength.strengthType, ZavuvSpiritStrengthType::Form);
    EXPECT_EQ(zavuv->zavuvAutoShield.blockValueFactor, fix::One);
}

struct RecordingDrawer : IQorDebugDrawer {
    std::vector<std::string> calls;
    static std::string Raw(const FVector3& v) {
        return std::to_string(v.x.RawValue() >> 32) + "," + std::to_string(v.y.RawValue() >> 32);
    }
    void DrawSphere(const FVector3& c, fix radius, const FColor& colour) override {
        calls.push_back("sphere " + Raw(c) + " r" + std::to_string(radius.RawValue() >> 32) +
                        (colour == FColor::red ? " red" : " ?"));
    }
    void DrawLine(const FVector3& a, const FVector3& b, const FColor& colour) override {
        calls.push_back("line " + Raw(a) + " " + Raw(b) + (colour == FColor::green ? " green" : " ?"));
    }
};

// Catches a line drawn past the last point, the wrong colours or radius, and
// drawing for a context that holds no line comp.
TEST(LineRendererDebugDraw, SpheresAtPointsAndLinesBetween) {
    auto drawn = [](const std::vector<FVector3>& points) {
        check_fixture::LineArchetype a;
        QorReset(a.line);
        *a.line.path = points;
        RecordingDrawer d;
        QorDrawLineRendererComp(&a, d);
        return d.calls;
    };
    const FVector3 p1{fix::One, fix::Two, fix::Zero}, p2{fix::Two, fix::Zero, fix::Zero},
        p3{fix::Ten, fix::Ten, fix::Zero};
    EXPECT_EQ(drawn({p1}), std::vector<std::string>{"sphere 1,2 r1 red"});
    EXPECT_EQ(drawn({p1, p2, p3}),
              (std::vector<std::string>{"sphere 1,2 r1 red", "line 1,2 2,0 green", "sphere 2,0 r1 red",
                                        "line 2,0 10,10 green", "sphere 10,10 r1 red"}));
    EXPECT_EQ(drawn({}), std::vector<std::string>{});

    RecordingDrawer none;
    ZavuvArchetype noLine;
    QorDrawLineRendererComp(&noLine, none);
    QorDrawLineRendererComp(nullptr, none);
    check_fixture::LineArchetype pathless;  // no path object yet
    QorDrawLineRendererComp(&pathless, none);
    EXPECT_TRUE(none.calls.empty());
}

}  // namespace
}  // namespace qor
