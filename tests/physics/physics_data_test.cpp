/*
 * Checks the data side of physics: default settings, layer bits, unordered collision pairs,
 * collider bounds, the settings file reader and the debug draw switches. The reader tests write
 * JSON text to a temporary directory, make a resource reader over it current, load, and compare
 * the result with the defaults or the expected raw fixed-point values. Refused files are also
 * judged by the error log captured during the load. The current resource reader and the draw flags
 * are shared state, so the tests put them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ecs/base_components.h"
#include "physics/qor_physics_world_util.h"
#include "physics_fixture.h"
#include "platform/engine/base/engine_log.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

using test::V;

// Catches a default that drifted from the documented table.
TEST(PhysicsSettingsTest, FreshSettingsHoldTheDefaults) {
    const QorPhysicsSettings s;
    EXPECT_EQ(s.treeDefaultCapacity, 128);
    EXPECT_EQ(s.aabbExtents, fix::One / fix(10));
    EXPECT_EQ(s.aabbMultiplier, fix(2));
    EXPECT_EQ(s.gravity, V(0, -20, 0));
    EXPECT_EQ(s.layerSettings.layers[0].name, "Default");
    for (int i = 1; i < 32; ++i) EXPECT_EQ(s.layerSettings.layers[static_cast<std::size_t>(i)].name, "");
    for (const auto& row : s.layerSettings.collisionMatrix.collisionMasks) EXPECT_EQ(row.value, 0);
    EXPECT_EQ(s.layerSettings.debugDrawLayerMask.value, 0);
}

// Catches an off-by-one in the bit arithmetic of layers and names.
TEST(PhysicsLayersTest, LayerIndicesAndNames) {
    const QorPhysicsLayerSettings s;
    // A layer is a bit value, not an index: the name at index 0 gives 1 << 0 = 1, and an unknown
    // name gives 0.
    EXPECT_EQ(s.NameToLayer("Default"), 1);
    EXPECT_EQ(s.NameToLayer(""), 2);
    EXPECT_EQ(s.NameToLayer("Nothing"), 0);
    // The index is that of the highest set bit, so 3 gives 1 and -1 gives 31. Zero has no bit set
    // and shares index 0 with layer 1.
    const struct {
        std::int32_t layer;
        int index;
    } toIndex[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {1 << 30, 30}, {static_cast<std::int32_t>(1u << 31), 31}, {-1, 31}};
    for (const auto& c : toIndex) EXPECT_EQ(QorPhysicsLayer::LayerToIndex(c.layer), c.index) << c.layer;
    EXPECT_EQ(QorPhysicsLayer::IndexToLayer(31), static_cast<std::int32_t>(1u << 31));
    // The shift count wraps at 32, so index 32 lands on the same bit as index 0.
    EXPECT_EQ(QorPhysicsLayer::IndexToLayer(32), 1);
    EXPECT_EQ(s.LayerToName(QorPhysicsLayer{0}), "Default");
    QorPhysicsLayerMask mask;
    mask.AddLayer(4);
    EXPECT_TRUE(mask.Contains(QorPhysicsLayer{4}));
    mask.RemoveLayer(QorPhysicsLayer{4});
    EXPECT_FALSE(mask.Contains(4));
}

// Catches a pair set that is ordered by hash or treats (b, a) as new.
TEST(CollisionInfoTest, PairsAreUnorderedAndKeepFirstAddedOrder) {
    const QorEntity a{3, 1}, b{5, 0}, c{1, 2};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((QorCollisionInfo{a, b}), (QorCollisionInfo{b, a}));
    // Equal pairs must hash alike, or a hashed lookup could miss the reversed pair.
    EXPECT_EQ((QorCollisionInfo{a, b}).GetHashCode(), (QorCollisionInfo{b, a}).GetHashCode());
    EXPECT_NE((QorCollisionInfo{a, b}), (QorCollisionInfo{a, c}));
    QorCollisionInfoSet set;
    EXPECT_TRUE(set.Add({b, c}));
    EXPECT_TRUE(set.Add({a, b}));
    EXPECT_FALSE(set.Add({b, a}));
    EXPECT_TRUE(set.Add({c, a}));
    std::vector<QorCollisionInfo> order(set.begin(), set.end());
    ASSERT_EQ(order.size(), 3u);
    // The refused {b, a} must not turn round the stored {a, b}, so entity is still a.
    EXPECT_EQ(order[1].entity, a);  // the first order added stays
    EXPECT_EQ(order[0].entity, b);
    EXPECT_TRUE(set.Contains({b, a}));
    set.Clear();
    EXPECT_FALSE(set.Contains({a, b}));
}

// Catches bounds that apply scale or rotation to the wrong term.
TEST(ColliderBoundsTest, ScaledAndRotatedBoxes) {
    QorColliderComp collider = QorSystem::CreateComp<QorColliderComp>();
    collider.size = V(2, 4, 6);
    collider.center = V(1, 0, 0);
    QorTransformComp transform = QorSystem::CreateComp<QorTransformComp>();
    transform.position = V(10, 0, 0);
    transform.scale = V(-1, 1, 1);
    FBoundingBox box = QorColliderUtil::CalculateBoundingBox(collider, transform);
    // The offset is scaled before it is added: 10 + 1 * -1 = 9. The extents are half the size
    // times the absolute scale, so the mirrored x still gives 1 and not -1.
    EXPECT_EQ(box.center, V(9, 0, 0));
    EXPECT_EQ(box.extents, V(1, 2, 3));
    EXPECT_EQ(QorColliderUtil::CalculateCenter(collider, transform), V(9, 0, 0));

    collider.center = FVector3::zero;
    // A fresh transform drops the mirrored scale and the position, leaving rotation as the one
    // thing under test.
    transform = QorSystem::CreateComp<QorTransformComp>();
    transform.rotation = FQuaternion::Euler(fix::Zero, fix::Zero, fix(90));
    box = QorColliderUtil::CalculateBoundingBox(collider, transform);
    const fix tolerance = fix::EN3;
    // A quarter turn about z swaps the x and y extents, (1, 2, 3) to (2, 1, 3). The tolerance
    // allows for rounding in the rotation.
    EXPECT_LT(fix::Abs(box.extents.x - fix(2)), tolerance);
    EXPECT_LT(fix::Abs(box.extents.y - fix(1)), tolerance);
    EXPECT_LT(fix::Abs(box.extents.z - fix(3)), tolerance);
}

// Settings files: a good one is read, and each bad one is refused whole with one
// error naming the file and the field, leaving the defaults.
class PhysicsSettingsFileTest : public ::testing::Test {
protected:
    // Keeps the reader that was current before, so TearDown can put it back before files_ is
    // destroyed with the fixture.
    void SetUp() override { previous_ = engine::Resources::SetCurrent(&files_); }
    void TearDown() override { engine::Resources::SetCurrent(previous_); }
    engine::Handle<QorPhysicsSettings> LoadText(const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before the load.
        std::ofstream(dir_.path() / "QorPhysicsSettings.asset") << text;
        // A new reader for each call means nothing held from an earlier load can answer for the
        // rewritten file.
        engine::FileResources fresh(dir_.path());
        engine::Resources::SetCurrent(&fresh);
        auto loaded = QorPhysicsSettings::Load();
        // fresh dies on return, so files_ must be current again first, or the shared pointer to
        // the reader would dangle.
        engine::Resources::SetCurrent(&files_);
        return loaded;
    }

    // Must stay declared above files_, which is built from its path.
    test::TempDir dir_;
    engine::FileResources files_{dir_.path()};
    engine::Resources* previous_ = nullptr;
};

// Mask rows are written as unsigned 32-bit numbers and kept as signed ones, so 4294967295 reads
// back as -1. "Wall" sits at index 1 and so becomes layer 2.
TEST_F(PhysicsSettingsFileTest, ReadsAGoodFile) {
    auto s = LoadText(R"({"treeDefaultCapacity": 4, "aabbExtents": 0.5, "gravity": [0, -10, 0],
        "layerSettings": {"layers": ["Default", "Wall"], "debugDrawLayerMask": 3,
                          "collisionMatrix": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,
                                              27,28,29,30,31,4294967295]}})");
    EXPECT_EQ(s->treeDefaultCapacity, 4);
    EXPECT_EQ(s->aabbExtents, fix::Half);
    EXPECT_EQ(s->gravity, V(0, -10, 0));
    EXPECT_EQ(s->layerSettings.NameToLayer("Wall"), 2);
    EXPECT_EQ(s->layerSettings.collisionMatrix.collisionMasks[31].value, -1);
    EXPECT_EQ(s->layerSettings.debugDrawLayerMask.value, 3);
}

// Catches fractions read through float or double (0.1 gave raw 429496736, not the
// default's 429496730) and a capacity bound moved past the smallest allowed one.
TEST_F(PhysicsSettingsFileTest, ReadsDecimalsExactlyAndTheSmallestCapacity) {
    // Raw values count steps of 2^-32, rounded to the nearest: 0.1 * 2^32 = 429496729.6 becomes
    // 429496730. Exact ties go to the even step, so the value at half a step gives 0 and the one
    // at 1.5 steps gives 2, while the text just above half a step gives 1. The two large values
    // lie at the ends of the range and must round onto them without overflowing.
    const struct {
        std::string text;
        std::int64_t raw;
    } cases[] = {
        {R"({"aabbExtents": 0.1})", 429496730},
        {R"({"aabbExtents": 1e-1})", 429496730},
        {R"({"aabbExtents": 0.30000000000000004})", 1288490189},
        {R"({"aabbExtents": -2147483648.0})", fix::MIN_VALUE},
        {R"({"aabbExtents": 2147483647.9999999997})", fix::MAX_VALUE},
        {R"({"aabbExtents": 0.00000000011641532182693481446})", 1},
        {R"({"aabbExtents": 0.000000000116415321826934814453125})", 0},
        {R"({"aabbExtents": 0.000000000349245965480804443359375})", 2},
    };
    for (const auto& c : cases) {
        auto s = LoadText(c.text);
        EXPECT_EQ(s->aabbExtents.RawValue(), c.raw) << c.text;
    }
    EXPECT_EQ(LoadText(R"({"treeDefaultCapacity": 1})")->treeDefaultCapacity, 1);
    QorBVHTree tree;
    QorBVHTreeUtil::Initialize(tree, 1);
    // Three leaves need two parent nodes, five in all. Doubling from 1 passes 2 and 4, both too
    // small, and stops at 8.
    for (int i = 0; i < 3; ++i) QorBVHTreeUtil::CreateProxy(tree, QorEntity{i, 0}, FBoundingBox(), fix::EN1);
    EXPECT_EQ(tree.capacity, 8);
    EXPECT_EQ(tree.nodeCount, 5);
}

// Catches a file with a bad field that half-applies, crashes or stays silent.
TEST_F(PhysicsSettingsFileTest, RefusesBadFilesWholeNamingTheField) {
    // One row short of the 32 the matrix needs.
    std::string rows31 = "[";
    for (int i = 0; i < 31; ++i) rows31 += (i ? ",1" : "1");
    rows31 += "]";
    // Several cases pair a good field with a bad one, before or after it, so a reader that applies
    // fields as it goes would leave a changed value behind. The numeric cases sit just outside the
    // range: -2147483648.0000000002 is about 0.86 of a step too low and rounds to a step that does
    // not exist. An empty field means the text has no field to blame, as it is not JSON or not an
    // object.
    const struct {
        std::string text;
        std::string field;
    } cases[] = {
        {R"({"treeDefaultCapacity": 0, "aabbExtents": 1})", "treeDefaultCapacity"},
        {R"({"aabbExtents": 1, "treeDefaultCapacity": -5})", "treeDefaultCapacity"},
        {R"({"aabbExtents": "wide"})", "aabbExtents"},
        {R"({"aabbExtents": 2147483648.0})", "aabbExtents"},
        {R"({"aabbExtents": -2147483648.0000000002})", "aabbExtents"},
        {R"({"gravity": [0, -10]})", "gravity"},
        {R"({"gravity": true})", "gravity"},
        {R"({"layerSettings": {"collisionMatrix": )" + rows31 + "}}", "layerSettings.collisionMatrix"},
        {R"({"layerSettings": {"layers": [1]}})", "layerSettings.layers[0]"},
        {R"({"treeDefaultCapacity": 5, "gravityy": [0, 0, 0]})", "gravityy"},
        {"{not json", ""},
        {"[1, 2]", ""},
        {R"({"layerSettings": {"debugDrawLayerMask": 4294967296}})", "layerSettings.debugDrawLayerMask"},
        {R"({"layerSettings": {"debugDrawLayerMask": 1, "masks": []}})", "layerSettings.masks"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        // Declared outside the capture's scope because the checks below still read the settings.
        engine::Handle<QorPhysicsSettings> s;
        {
            engine::LogCapture capture;
            s = LoadText(c.text);
            for (const auto& entry : capture.Entries()) {
                if (entry.severity == engine::LogSeverity::Error) errors.push_back(entry.message);
            }
        }
        // Stops the test here when the count is wrong, since errors[0] below needs an entry.
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find("QorPhysicsSettings"), std::string::npos) << errors[0];
        if (!c.field.empty()) {
            // The quotes are part of the match, so an error about 'gravity' cannot pass for
            // 'gravityy'.
            EXPECT_NE(errors[0].find("'" + c.field + "'"), std::string::npos) << errors[0];
        }
        // A refused file still yields a usable settings object, filled with the defaults.
        EXPECT_EQ(s->treeDefaultCapacity, 128) << c.text;
        EXPECT_EQ(s->aabbExtents, fix::EN1) << c.text;
        EXPECT_EQ(s->gravity, V(0, -20, 0)) << c.text;
    }
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches a console switch that accepts anything or sets the other flag.
TEST(PhysicsConsoleTest, DrawSwitchesTakeTrueOrFalse) {
    const auto commands = PhysicsConsoleCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "DrawColliders");
    EXPECT_EQ(commands[1].name, "DrawBVHTree");
    // An empty result means the command succeeded. Capitalised "True" and lower-case "false" are
    // both accepted.
    EXPECT_EQ(commands[0].Invoke({"True"}), std::nullopt);
    EXPECT_TRUE(QorPhysicsDebugDrawSystem::drawColliders);
    EXPECT_FALSE(QorPhysicsDebugDrawSystem::drawTree);
    // A refused word must throw and leave the flag as it was.
    EXPECT_THROW(commands[1].Invoke({"yes"}), std::invalid_argument);
    EXPECT_FALSE(QorPhysicsDebugDrawSystem::drawTree);
    // Also returns the static flag to false, so later tests in the same process do not inherit it.
    EXPECT_EQ(commands[0].Invoke({"false"}), std::nullopt);
    EXPECT_FALSE(QorPhysicsDebugDrawSystem::drawColliders);
}

}  // namespace
}  // namespace qor
