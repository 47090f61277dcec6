#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/render/render_targets.h"
#include "presentation/render/blur_manager.h"

namespace qor {
namespace {

using engine::RenderLog;
using Lines = std::vector<std::string>;

class BlurManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderLog::SetEnabled(true);
        engine::Screen::SetResolution(1920, 1080);
        manager = scene.CreateObject("Blur")->AddComponent<BlurManager>();
    }
    // The log of the frames ticked, from now on.
    Lines Frame() {
        RenderLog::Clear();
        loop.Tick();
        return RenderLog::entries();
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
    engine::Handle<BlurManager> manager;
};

// Catches a texture freed while a window still holds it, a count that goes below
// zero, and a second window's reference rendering the blur again.
TEST_F(BlurManagerTest, ReferencesShareOneTexture) {
    EXPECT_EQ(BlurManager::instance, manager.get());
    manager->Require();
    manager->Require();
    EXPECT_EQ(manager->refCount(), 2);
    Frame();
    manager->Release();
    EXPECT_TRUE(manager->texture()) << "one window still holds it";
    RenderLog::Clear();
    manager->Release();
    EXPECT_FALSE(manager->texture());
    EXPECT_EQ(manager->refCount(), 0);
    EXPECT_EQ(RenderLog::entries(), Lines{"release _BlurTexture"});
    manager->Release();
    EXPECT_EQ(manager->refCount(), 0) << "a release without a reference stays at 0";
}

// Catches the blur drawn before the frame ends or every frame, offsets out of
// step, and an odd pass count whose last blit misses the bound texture.
TEST_F(BlurManagerTest, RendersOnceAtTheEndOfTheFrame) {
    struct Case {
        int passes;
        Lines blits;
    };
    const std::string m = " bilinear material Blur pass -1";
    const Case cases[] = {
        {2,
         {"blit CameraTarget -> BlurTempTarget bilinear", "global float _BlurOffset = 1.5",
          "blit BlurTempTarget -> _BlurTexture" + m}},
        {4,
         {"blit CameraTarget -> BlurTempTarget bilinear", "global float _BlurOffset = 1.5",
          "blit BlurTempTarget -> _BlurTexture" + m, "global float _BlurOffset = 2.5",
          "blit _BlurTexture -> BlurTempTarget" + m, "global float _BlurOffset = 3.5",
          "blit BlurTempTarget -> _BlurTexture" + m}},
        {3,
         {"blit CameraTarget -> BlurTempTarget bilinear", "blit BlurTempTarget -> _BlurTexture bilinear",
          "global float _BlurOffset = 1.5", "blit _BlurTexture -> BlurTempTarget" + m, "global float _BlurOffset = 2.5",
          "blit BlurTempTarget -> _BlurTexture" + m}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passes);
        manager->passes = c.passes;
        manager->downscale = 2;
        RenderLog::Clear();
        manager->Require();
        EXPECT_EQ(RenderLog::entries(), Lines{"allocate _BlurTexture 960x540"})
            << "nothing drawn before the frame ends";
        Lines expected = {"allocate BlurTempTarget 1920x1080"};
        expected.insert(expected.end(), c.blits.begin(), c.blits.end());
        expected.push_back("global texture _BlurTexture = _BlurTexture");
        expected.push_back("release BlurTempTarget");
        EXPECT_EQ(Frame(), expected);
        EXPECT_EQ(engine::GlobalTextures::Get("_BlurTexture"), manager->texture());
        EXPECT_EQ(Frame(), Lines{}) << "rendered once per first reference";
        manager->Release();
    }
}

// Catches a render routine left waiting from an earlier reference drawing twice,
// and a render into a texture released before the frame ended.
TEST_F(BlurManagerTest, ANewFirstReferenceReplacesTheWaitingRender) {
    manager->Require();
    manager->Release();
    manager->Require();
    Lines lines = Frame();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "allocate BlurTempTarget 1920x1080"), 1);
    manager->Release();
    manager->Require();
    manager->Release();
    lines = Frame();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "allocate BlurTempTarget 1920x1080"), 0);
    EXPECT_EQ(manager->GetWidth(), 1920);
    manager->downscale = 3;
    EXPECT_EQ(manager->GetHeight(), 360);
}

}  // namespace
}  // namespace qor
