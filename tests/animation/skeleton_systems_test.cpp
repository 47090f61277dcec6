/*
 * Checks the order in which one skeleton comp brings its runtime, render and persona comps to an
 * entity, and that they leave together. Two recording systems take the place of the real render
 * and persona set-up and write what they find on the entity to a shared log, which the tests
 * compare as a whole. Other tests cover missing skeleton data and the reset of the comp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/qor_skeleton_systems.h"
#include "ecs/ecs.h"
#include "platform/engine/base/engine_log.h"

namespace qor::test {
namespace {

// The manager creates the recording systems from their types, so a test cannot hand them a log; a
// static one is reachable from both sides. It outlives each test, which is why SetUp clears it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Record what exists when the render and persona comps arrive.
struct RenderInit final : QorCompInitializeSystem<QorSkeletonRenderComp> {
    // Reads the runtime comp without asking whether it exists, so it depends on that comp being
    // added first. A persona comp that came too early would lengthen the entry and break the
    // comparison.
    void Initialize(QorEntity e, QorSkeletonRenderComp&) override {
        const auto& pose = e.GetComp<QorSkeletonRuntimeComp>().skeleton;
        Log().push_back("render after pose of " + std::to_string(pose.bones.size()) + " bones" +
                        (e.HasComp<QorPersonaRuntimeComp>() ? ", persona already there" : ""));
    }
};
struct PersonaInit final : QorCompInitializeSystem<QorPersonaRuntimeComp> {
    void Initialize(QorEntity e, QorPersonaRuntimeComp&) override {
        Log().push_back(std::string("persona") + (e.HasComp<QorSkeletonRenderComp>() ? " after render" : ""));
    }
};

class SkeletonSystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        table.Add<QorSkeletonInitializeSystem>()
            .Add<QorSkeletonRuntimeInitializeSystem>()
            .Add<QorSkeletonDestroySystem>()
            .Add<QorSkeletonRuntimeDestroySystem>()
            .Add<RenderInit>()
            .Add<PersonaInit>();
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize(table, "Test");
    }
    void TearDown() override {
        world->Dispose();
        manager->Dispose();
    }

    // A root and one child placed 2 along X from it. Once the pose is transformed the child has
    // worldX = 2, a value that stays out of reach if the bones are only built.
    static std::shared_ptr<QorSkeletonData> TwoBones() {
        auto d = std::make_shared<QorSkeletonData>("two");
        d->bones.resize(2);
        d->bones[1].index = 1;
        d->bones[1].parentIndex = 0;
        d->bones[1].x = 2;
        // The child's x is multiplied by the root's scale, so the expected 2 needs a scale of 1.
        for (auto& b : d->bones) b.scaleX = b.scaleY = 1;
        // The parent comes before the child, whose world position is worked out from the parent's.
        d->updateItems = {{QorSkeletonUpdateItemType::Bone, 0}, {QorSkeletonUpdateItemType::Bone, 1}};
        d->skins.emplace_back();
        return d;
    }

    QorSystemTable table;
    std::unique_ptr<QorSystemManager> manager;
    std::unique_ptr<QorWorld> world;
};

// Catches comps added in another order (the render comp reads the pose) and a
// skeleton taken down without its runtime comps.
TEST_F(SkeletonSystemsTest, ASkeletonCompBuildsRuntimeRenderAndPersonaInOrder) {
    const QorEntity e = world->CreateEntity("hero");
    QorSkeletonComp comp = QorSystem::CreateComp<QorSkeletonComp>();
    comp.skeletonData = TwoBones();
    comp.personaData = std::make_shared<QorPersonaData>("persona");
    e.AddComp<QorSkeletonComp>(comp);
    // Comparing the whole log catches a wrong order as well as a comp initialised twice.
    EXPECT_EQ(Log(), (std::vector<std::string>{"render after pose of 2 bones", "persona after render"}));
    const QorSkeleton& pose = e.GetComp<QorSkeletonRuntimeComp>().skeleton;
    EXPECT_EQ(pose.bones[1].worldX, 2);  // built and transformed
    e.RemoveComp<QorSkeletonComp>();
    EXPECT_FALSE(e.HasComp<QorSkeletonRuntimeComp>());
    EXPECT_FALSE(e.HasComp<QorSkeletonRenderComp>());
    EXPECT_FALSE(e.HasComp<QorPersonaRuntimeComp>());

    // Without persona data there is no persona comp.
    Log().clear();
    comp.personaData = nullptr;
    const QorEntity plain = world->CreateEntity("plain");
    plain.AddComp<QorSkeletonComp>(comp);
    EXPECT_EQ(Log(), (std::vector<std::string>{"render after pose of 2 bones"}));
    EXPECT_FALSE(plain.HasComp<QorPersonaRuntimeComp>());
    // Takes down the entity with the comp still on it, where the first half removed the comp
    // alone.
    world->DestroyEntity(plain);
}

// Catches a skeleton comp without data crashing the build or failing silently.
TEST_F(SkeletonSystemsTest, ASkeletonCompWithoutDataGetsAnEmptyPoseAndOneError) {
    engine::LogCapture capture;
    const QorEntity e = world->CreateEntity("ghost");
    e.AddComp<QorSkeletonComp>();
    // The total and the exact text are both counted, so a second error with other wording fails
    // too.
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "The skeleton comp of entity 'ghost' has no skeleton data"),
              1u);
    ASSERT_TRUE(e.HasComp<QorSkeletonRuntimeComp>());
    EXPECT_EQ(e.GetComp<QorSkeletonRuntimeComp>().skeleton.data, nullptr);
    // The render comp still follows, so its set-up has to cope with a pose that has no bones.
    EXPECT_TRUE(e.HasComp<QorSkeletonRenderComp>());
}

// Catches a reset that drops the render layer along with the rest.
TEST(QorSkeletonComp, ResetKeepsTheRenderLayer) {
    QorSkeletonComp comp;
    comp.renderLayer = QorRenderLayer{3};
    // Set away from its default to show that the reset did run, while the layer beside it stays at
    // 3.
    comp.orderInLayer = 4;
    QorReset(comp);
    EXPECT_EQ(comp.renderLayer.layer, 3);
    EXPECT_EQ(comp.orderInLayer, 0);
    EXPECT_TRUE(comp.visible);
}

}  // namespace
}  // namespace qor::test
