#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation/qor_player_systems.h"
#include "animation/qor_skeleton_systems.h"
#include "ecs/ecs.h"
#include "foundation/errors/errors.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor::test {
namespace {

class PlayerSystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddAnimationSystems(table);
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize(table, "Test");
        data = std::make_shared<QorSkeletonData>("mover");
        QorBoneData root;
        root.name = "root";
        root.scaleX = root.scaleY = 1;
        data->bones = {root};
        data->updateItems = {{QorSkeletonUpdateItemType::Bone, 0}};
        data->skins.emplace_back();
        QorAnimationData slide("slide");
        slide.duration = fix::One;
        QorTranslateTimeline t;
        QorTranslateTimeline::Keyframe k0, k1;
        k1.time = fix::One;
        k1.offset = {60, 0};
        t.frames = {k0, k1};
        slide.translateTimelines = {t};
        data->animations = {slide};
        frame.deltaTime = fix::One / fix(60);
    }
    void TearDown() override {
        world->Dispose();
        manager->Dispose();
    }
    QorEntity Player(bool withTransform) {
        const QorEntity e = world->CreateEntity("player");
        if (withTransform) e.AddComp<QorTransformComp>();
        QorSkeletonComp skeleton = QorSystem::CreateComp<QorSkeletonComp>();
        skeleton.skeletonData = data;
        e.AddComp<QorSkeletonComp>(skeleton);
        e.AddComp<QorPlayerComp>().animationName = "slide";
        return e;
    }

    QorSystemTable table;
    std::unique_ptr<QorSystemManager> manager;
    std::unique_ptr<QorWorld> world;
    std::shared_ptr<QorSkeletonData> data;
    QorFrameInfo frame;
};

// Catches a player comp without its runtime comp, an update system that skips
// players, and a missing comp that fails silently.
TEST_F(PlayerSystemsTest, TheUpdateSystemStepsEveryPlayer) {
    const QorEntity e = Player(true);
    ASSERT_TRUE(e.HasComp<QorPlayerRuntimeComp>());
    EXPECT_EQ(e.GetComp<QorPlayerRuntimeComp>().track.weight, fix::One);
    QorPlayerUpdateSystem system;
    for (int i = 0; i < 30; ++i) system.Update(&frame);
    EXPECT_NEAR(e.GetComp<QorSkeletonRuntimeComp>().skeleton.bones[0].worldX, 30, 1e-3f);
    e.RemoveComp<QorPlayerComp>();
    EXPECT_FALSE(e.HasComp<QorPlayerRuntimeComp>());

    Player(false);
    try {
        system.Update(&frame);
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Cannot find comp 'QorTransformComp' on entity 'player'");
    }
}

}  // namespace
}  // namespace qor::test
