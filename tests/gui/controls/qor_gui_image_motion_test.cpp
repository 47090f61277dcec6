#include <gtest/gtest.h>

#include <memory>

#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Two controls 100 apart on x and the motion control, under a manager without canvases.
class ImageMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = std::make_unique<QorGuiManager>("Motion");
        Make("src", 1, {0, 0, 0});
        Make("dst", 2, {100, 0, 0});
        auto object = scene.CreateObject("motion");
        object->AddComponent<engine::RectTransform>();
        motion = object->AddComponent<QorGuiImageMotionControl>().get();
        motion->guiManager = manager.get();
        sprite = engine::Handle<engine::Sprite>::Make("coin");
        log.Clear();
    }
    void TearDown() override {
        manager->Dispose();
        manager.reset();
    }
    void Make(const char* name, int id, engine::Vector3 at) {
        auto object = scene.CreateObject(name);
        object->AddComponent<engine::RectTransform>();
        object->transform().SetPosition(at);
        auto c = object->AddComponent<QorGuiPane>();
        c->SetManager(manager.get());
        c->Initialize(id);
    }
    QorGuiImageMotionData Data(int count, float interval, float flight) {
        QorGuiImageMotionData d;
        d.srcControlId = 1;
        d.dstControlId = 2;
        d.sprite = sprite;
        d.spawnCount = count;
        d.spawnInterval = fix(interval);
        d.motionTime = fix(flight);
        d.motionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        d.gradient = engine::Gradient({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 1}});
        return d;
    }
    std::size_t Pictures() const { return motion->groups().empty() ? 0 : motion->groups()[0].motions.size(); }
    const QorGuiImageMotionControl::ImageMotion& Picture(std::size_t i) const { return motion->groups()[0].motions[i]; }

    engine::LogCapture log;
    engine::Scene scene{"Gui"};
    std::unique_ptr<QorGuiManager> manager;
    QorGuiImageMotionControl* motion = nullptr;
    engine::Handle<engine::Sprite> sprite;
};

// Catches a second picture before the interval has passed, the time beyond
// an interval dropped, or more than one spawn in a frame.
TEST_F(ImageMotionTest, PicturesSpawnAnIntervalApartWithTheRestCarried) {
    motion->DoMotion(Data(3, 0.1f, 10));
    const struct {
        float dt;
        std::size_t pictures;
    } frames[] = {{0, 1}, {0.06f, 1}, {0.06f, 2}, {0.06f, 2}, {0.06f, 3}, {0.5f, 3}};
    for (const auto& f : frames) {
        motion->Advance(f.dt);
        EXPECT_EQ(Pictures(), f.pictures) << f.dt;
    }
    EXPECT_EQ(motion->groups()[0].data.spawnCount, 0);
}

// Catches the curve's value used unlimited, and the gradient read at another time.
TEST_F(ImageMotionTest, CurveOutsideZeroToOneIsLimitedAndGradientFollowsTime) {
    QorGuiImageMotionData d = Data(1, 0.1f, 1);
    d.motionCurve = engine::AnimationCurve::Linear(0, -1, 1, 2);
    motion->DoMotion(d);
    motion->Advance(0.1f);
    EXPECT_FLOAT_EQ(Picture(0).image->transform().position().x, 0) << "below 0 stays at the source";
    const engine::Color early = Picture(0).image->color();
    EXPECT_NEAR(early.r, 0.9f, 1e-5f);
    EXPECT_NEAR(early.a, 0.9f, 1e-5f);
    motion->Advance(0.8f);
    EXPECT_FLOAT_EQ(Picture(0).image->transform().position().x, 100) << "above 1 stays at the destination";
    EXPECT_NEAR(Picture(0).image->color().b, 0.9f, 1e-5f);
}

// Catches arrived pictures whose images are destroyed or made anew, a group
// kept after its last arrival, and a count of 0 that draws.
TEST_F(ImageMotionTest, ImagesGoBackToThePoolAndAreReused) {
    motion->DoMotion(Data(2, 0.05f, 0.2f));
    motion->Advance(0.1f);
    motion->Advance(0.3f);
    motion->Advance(0.3f);
    EXPECT_TRUE(motion->groups().empty());
    EXPECT_EQ(motion->pooledImageCount(), 2);
    EXPECT_EQ(motion->madeImageCount(), 2);
    motion->DoMotion(Data(1, 0.05f, 0.2f));
    EXPECT_EQ(motion->madeImageCount(), 2);
    EXPECT_EQ(motion->pooledImageCount(), 1);
    EXPECT_EQ(Picture(0).image->sprite(), sprite);

    motion->DoMotion(Data(0, 0.05f, 0.2f));
    EXPECT_EQ(motion->groups().size(), 2u);
    motion->Advance(0.01f);
    EXPECT_EQ(motion->groups().size(), 1u) << "a count of 0 is complete at once";
}

// Catches a missing control crashing or starting a half motion, a flight of
// 0 dividing by zero, and a negative count never completing.
TEST_F(ImageMotionTest, FaultyMotionsEndCleanly) {
    QorGuiImageMotionData d = Data(1, 0.1f, 1);
    d.dstControlId = 9;
    motion->DoMotion(d);
    EXPECT_TRUE(motion->groups().empty());
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Error, "Image motion from control 1 to control 9: a control does not exist"),
        1u);

    motion->DoMotion(Data(2, 0.1f, 0));
    motion->Advance(0);
    EXPECT_TRUE(Picture(0).complete) << "a flight of 0 arrives at its first advance";
    motion->Advance(0.2f);
    motion->Advance(0.2f);
    EXPECT_TRUE(motion->groups().empty());

    motion->DoMotion(Data(-3, 0.1f, 1));
    motion->Advance(0.2f);
    EXPECT_TRUE(motion->groups().empty());
    EXPECT_EQ(motion->madeImageCount(), 1);
}

}  // namespace
}  // namespace qor
