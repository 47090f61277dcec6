/*
 * Drives the blur and distortion render features through an engine pipeline and compares the lines
 * that RenderLog writes, so the checks cover order, target names and sizes, not pixels. Each test
 * adds a feature to a fresh pipeline, renders the fixture's camera and filters the log. The blur's
 * request count and render flag, the global textures and the shader keywords belong to no single
 * pipeline and outlive it, so the blur tests release what they request and the distortion test
 * sets its keyword before each render.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/render/blur_feature.h"
#include "presentation/render/distortion_feature.h"

namespace qor {
namespace {

using engine::RenderLog;
using Lines = std::vector<std::string>;

class BlurDistortionTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderLog::SetEnabled(true);
        camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        // The expected texture sizes derive from this camera size, so changing it means changing
        // them too.
        camera->pixelWidth = 1920;
        camera->pixelHeight = 1080;
    }
    // The log lines of one render that start with one of the prefixes.
    Lines Render(engine::RenderPipeline& pipeline, std::initializer_list<const char*> prefixes) {
        // Starting from an empty log keeps an earlier render's lines out of the result; the check
        // that a second render blits nothing relies on it.
        RenderLog::Clear();
        pipeline.RenderCamera(*camera);
        Lines out;
        for (const std::string& line : RenderLog::entries()) {
            for (const char* p : prefixes) {
                if (line.starts_with(p)) {
                    out.push_back(line);
                    // One match is enough: without the break, a line that starts with two of the
                    // prefixes would be listed twice.
                    break;
                }
            }
        }
        return out;
    }

    engine::Scene scene{"Game"};
    engine::Handle<engine::Camera> camera;
};

// Catches blits that read a texture the blit before did not write, offsets out of
// step, a last blit that misses the bound texture for an odd count, and pass
// counts outside the allowed range.
TEST_F(BlurDistortionTest, BlurSequences) {
    struct Case {
        int passes;
        Lines expected;
    };
    const std::string m = " bilinear material Blur pass 0";
    // The blits alternate between the two targets and the last must land in _target, so an even
    // count starts into _tempTarget and an odd one into _target. The first offset is 1.5 and the
    // blit at index i after it uses i + 0.5, so four passes give 1.5, 1.5, 2.5, 3.5.
    const Case cases[] = {
        {2,
         {"global float _BlurOffset = 1.5", "blit CameraTarget -> _tempTarget" + m, "global float _BlurOffset = 1.5",
          "blit _tempTarget -> _target" + m}},
        {4,
         {"global float _BlurOffset = 1.5", "blit CameraTarget -> _tempTarget" + m, "global float _BlurOffset = 1.5",
          "blit _tempTarget -> _target" + m, "global float _BlurOffset = 2.5", "blit _target -> _tempTarget" + m,
          "global float _BlurOffset = 3.5", "blit _tempTarget -> _target" + m}},
        {3,
         {"global float _BlurOffset = 1.5", "blit CameraTarget -> _target" + m, "global float _BlurOffset = 1.5",
          "blit _target -> _tempTarget" + m, "global float _BlurOffset = 2.5", "blit _tempTarget -> _target" + m}},
        {1,  // clamped to 2
         {"global float _BlurOffset = 1.5", "blit CameraTarget -> _tempTarget" + m, "global float _BlurOffset = 1.5",
          "blit _tempTarget -> _target" + m}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passes);
        engine::RenderPipeline pipeline;
        auto blur = std::make_shared<BlurFeature>();
        blur->settings.blurMaterial = "Blur";
        blur->settings.passes = c.passes;
        pipeline.AddFeature(blur);
        BlurFeature::RequireBlurTexture();
        EXPECT_EQ(Render(pipeline, {"global float", "blit"}), c.expected);
        // Brings the shared count back to 0, so that the next case's request is a first request
        // again and starts a render.
        BlurFeature::ReleaseBlurTexture();
    }
}

// Catches a second request that renders again, a flag left set after the render,
// the bound texture dropped before the last release, and counts below 0.
TEST_F(BlurDistortionTest, BlurRequestsRenderOnceAndHoldTheTexture) {
    engine::RenderPipeline pipeline;
    auto blur = std::make_shared<BlurFeature>();
    blur->settings.downsample = 2;
    pipeline.AddFeature(blur);
    BlurFeature::RequireBlurTexture();
    BlurFeature::RequireBlurTexture();
    EXPECT_EQ(BlurFeature::blurTextureRefCount(), 2);
    EXPECT_TRUE(BlurFeature::renderBlurTexture);
    const Lines first = Render(pipeline, {"allocate", "release", "global texture"});
    // Only the temporary target is reduced, to 1920 / 2 by 1080 / 2, and released within the
    // render. _target keeps the camera's size and stays allocated, because the global texture
    // refers to it.
    EXPECT_EQ(first, (Lines{"allocate _target 1920x1080", "allocate _tempTarget 960x540",
                            "global texture _BlurTexture = _target", "release _tempTarget"}));
    EXPECT_FALSE(BlurFeature::renderBlurTexture);
    EXPECT_TRUE(Render(pipeline, {"blit"}).empty()) << "rendered once per first request";
    ASSERT_TRUE(engine::GlobalTextures::Get("_BlurTexture"));
    EXPECT_TRUE(engine::GlobalTextures::Get("_BlurTexture")->texture) << "still bound";
    BlurFeature::ReleaseBlurTexture();
    EXPECT_TRUE(engine::GlobalTextures::Get("_BlurTexture")->texture);
    BlurFeature::ReleaseBlurTexture();
    // The entry is dereferenced after the last release too, so it must stay registered while the
    // texture inside it goes empty.
    EXPECT_FALSE(engine::GlobalTextures::Get("_BlurTexture")->texture);
    BlurFeature::ReleaseBlurTexture();
    EXPECT_EQ(BlurFeature::blurTextureRefCount(), 0);
    EXPECT_FALSE(BlurFeature::blurTextureExist());
}

// Catches the shift read as a divisor, a debug keyword left on, and the
// temporary texture kept after the camera.
TEST_F(BlurDistortionTest, DistortionTextureAndDebugView) {
    struct Case {
        int downSampling;
        bool debugView;
        const char* size;
    };
    // The size is shifted right: 1920 >> 2 = 480 and 1080 >> 2 = 270. A setting of 9 gives the
    // size of a shift by 4, 1920 >> 4 = 120 and 1080 >> 4 = 67, so larger values are held at 4.
    const Case cases[] = {{2, false, "480x270"}, {0, true, "1920x1080"}, {9, false, "120x67"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downSampling);
        engine::RenderPipeline pipeline;
        auto distortion = std::make_shared<DistortionFeature>();
        distortion->downSampling = c.downSampling;
        distortion->debugView = c.debugView;
        distortion->layer = 8;
        pipeline.AddFeature(distortion);
        // Switched on beforehand, so the cases without the debug view pass only if the render
        // itself turns the keyword off.
        engine::Shader::EnableKeyword(DistortionPass::kDebugKeyword);
        const Lines lines = Render(pipeline, {"allocate", "target", "clear", "draw", "global texture", "release"});
        EXPECT_EQ(lines, (Lines{std::string("allocate _DistortionTex ") + c.size, "target _DistortionTex",
                                "clear Color (0, 0, 0, 1)", "draw transparent layers 8 passes SRPDefaultUnlit",
                                "global texture _DistortionTex = _DistortionTex", "release _DistortionTex"}));
        EXPECT_EQ(engine::Shader::IsKeywordEnabled(DistortionPass::kDebugKeyword), c.debugView);
    }
}

}  // namespace
}  // namespace qor
