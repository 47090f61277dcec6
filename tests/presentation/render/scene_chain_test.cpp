/*
 * Runs a camera through pipelines built from the scene's render features and compares the lines
 * the engine's render log collects: allocations, targets, draws, blits and releases. Build fills
 * the fixture's pipeline, and tests steer it through the opaques and depth features the fixture
 * keeps hold of, or through the engine-wide pipeline settings. Render then clears the log, renders
 * one camera and returns the lines. The handles of the shared textures are static and outlive a
 * pipeline, so they are reset on both sides of a test. The tests of the depth-only camera and of
 * the down-sampling arithmetic need no rendering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/render/custom_depth_feature.h"
#include "presentation/render/scene_render_features.h"

namespace qor {
namespace {

using engine::RenderLog;
using Lines = std::vector<std::string>;

// GoogleTest makes a new fixture object for each test, so the scene, camera, pipeline and features
// start fresh. Only static state can carry over, and ResetShared deals with that.
class SceneChainTest : public ::testing::Test {
protected:
    // The camera size is the base of the texture sizes expected below: at half scale 1920x1080
    // becomes 960x540.
    void SetUp() override {
        ResetShared();
        RenderLog::SetEnabled(true);
        camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        camera->pixelWidth = 1920;
        camera->pixelHeight = 1080;
        opaques->settings.passTag = "Opaques";
        opaques->settings.event = engine::RenderPassEvent::BeforeRendering;
        opaques->settings.shaderPassNames = {"UniversalForward"};
        opaques->useDepth = true;
        depth->settings.renderPassEvent = engine::RenderPassEvent::BeforeRenderingOpaques;
    }
    void TearDown() override { ResetShared(); }
    // The log is cleared last because letting go of held textures writes "release" lines of its
    // own, which would otherwise be counted by the next test.
    static void ResetShared() {
        ScenePrepareRenderFeature::ReleaseShared();
        engine::RTHandles::Release(CustomDepthFeature::CustomDepthHandle);
        engine::GlobalTextures::Reset();
        RenderLog::Clear();
    }
    // The chain of prepare, custom depth, opaques, copy and (unless left out) end.
    void Build(bool withEnd = true) {
        pipeline.AddFeature(std::make_shared<ScenePrepareRenderFeature>());
        // Depth is added before the opaques but runs after them, since its event,
        // BeforeRenderingOpaques, comes later than the opaques' one. The order of adding therefore
        // does not decide the order in the log.
        pipeline.AddFeature(depth);
        pipeline.AddFeature(opaques);
        pipeline.AddFeature(std::make_shared<SceneCopyRenderFeature>());
        if (withEnd) pipeline.AddFeature(std::make_shared<SceneEndRenderFeature>());
    }
    // Returns the lines of this one camera only. What was logged earlier, by a previous render or
    // a Dispose, is dropped, so a test that needs those lines must read them before calling this.
    Lines Render() {
        RenderLog::Clear();
        pipeline.RenderCamera(*camera);
        return RenderLog::entries();
    }
    // Matches by prefix, so one call can cover several textures: "allocate _Transparent" counts
    // both the colour texture and the depth attachment.
    static std::size_t CountStarting(const Lines& lines, const std::string& prefix) {
        std::size_t n = 0;
        for (const auto& line : lines) n += line.starts_with(prefix) ? 1u : 0u;
        return n;
    }

    engine::Scene scene{"Game"};
    engine::Handle<engine::Camera> camera;
    // Empty until a test adds features. Tests that need a shorter chain skip Build and add their
    // own.
    engine::RenderPipeline pipeline;
    std::shared_ptr<SceneOpaquesRenderFeature> opaques = std::make_shared<SceneOpaquesRenderFeature>();
    std::shared_ptr<CustomDepthFeature> depth = std::make_shared<CustomDepthFeature>();
};

// Catches shared textures not scaled by the pipeline's setting, passes run out of
// event order or drawing into the wrong target, a copy or release missing, and
// textures kept from one camera to the next.
TEST_F(SceneChainTest, OneCameraThroughTheChain) {
    Build();
    // Adding the feature is enough to raise the event from BeforeRendering, as nothing has been
    // rendered at this point.
    EXPECT_EQ(opaques->settings.event, engine::RenderPassEvent::BeforeRenderingPrePasses) << "raised and written back";
    // The whole log is compared, so order counts as much as content. The prepare textures are
    // allocated at half size and the custom depth at full size, and both copies into them come
    // after the draws they copy. The four allocations are matched by four releases at the end,
    // which is what lets the next render produce the same list.
    const Lines expected = {
        "allocate _CameraOpaqueTexture 960x540",
        "global texture _CameraOpaqueTexture = _CameraOpaqueTexture",
        "allocate _TransparentObjectTexture 960x540",
        "allocate _TransparentObjectDepthAttachment 960x540",
        "allocate _CustomDepthTexture 1920x1080",
        "global texture _CustomDepthTexture = _CustomDepthTexture",
        "target _TransparentObjectTexture + _TransparentObjectDepthAttachment",
        "clear All (0, 0, 0, 0)",
        "begin Opaques",
        "draw opaque layers -1 passes UniversalForward",
        "end Opaques",
        "target _CustomDepthTexture",
        "clear All (0, 0, 0, 1)",
        "begin CustomDepthFeature",
        "draw opaque layers 0 passes UniversalForward no per-object data",
        "end CustomDepthFeature",
        "target CameraTarget",
        "begin SceneCopyRenderPass",
        "blit _TransparentObjectTexture -> _CameraOpaqueTexture point",
        "blit _TransparentObjectDepthAttachment -> _CustomDepthTexture point",
        "end SceneCopyRenderPass",
        "target CameraTarget",
        "begin SceneEndRenderPass",
        "blit _TransparentObjectTexture -> CameraTarget point",
        "end SceneEndRenderPass",
        "release _TransparentObjectTexture",
        "release _TransparentObjectDepthAttachment",
        "release _CustomDepthTexture",
        "release _CameraOpaqueTexture",
    };
    EXPECT_EQ(Render(), expected);
    EXPECT_EQ(Render(), expected) << "the second camera allocates again";

    // The setting is read again when a camera is rendered, so the change shows without rebuilding
    // the pipeline. It is stored as an int code, hence the cast.
    engine::RenderPipelineSettings::current().opaqueDownsampling = static_cast<int>(DownSample::None);
    const Lines full = Render();
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full[0], "allocate _CameraOpaqueTexture 1920x1080");
}

// Catches a disposed feature that leaves the shared textures held, and a set-up
// that does not make them again.
TEST_F(SceneChainTest, DisposingOneFeatureFreesTheSharedTextures) {
    Build(/*withEnd=*/false);
    // The first render allocates the textures. Without the end feature they stay held, and the
    // next render must find them and allocate none.
    Render();
    EXPECT_EQ(CountStarting(Render(), "allocate _Transparent"), 0u) << "kept while nothing releases them";
    RenderLog::Clear();
    // The log was cleared just before, so the count covers the disposal alone. Of the four
    // textures in the chain three are released; the custom depth handle is separate, which is why
    // ResetShared releases it by itself.
    opaques->Dispose();
    EXPECT_EQ(CountStarting(RenderLog::entries(), "release "), 3u);
    EXPECT_FALSE(ScenePrepareRenderFeature::TransparentObjectHandle);
    // The pipeline still contains the disposed feature, so this render also shows that it can be
    // used again after Dispose.
    EXPECT_EQ(CountStarting(Render(), "allocate _Transparent"), 2u);
}

// Catches editor cameras given the chain's passes, and a skybox whose target
// ignores the independent switch (or drops the pipeline's without textures).
TEST_F(SceneChainTest, SkyboxTargetsAndEditorCameras) {
    struct Case {
        const char* what;
        bool independent;
        bool useTransparent;
        bool useDepth;
        const char* target;
    };
    const Case cases[] = {
        {"independent, shared textures, depth", true, true, true,
         "target _TransparentObjectTexture + _TransparentObjectDepthAttachment"},
        {"independent, shared colour", true, true, false, "target _TransparentObjectTexture"},
        {"not independent: the pipeline's target", false, true, true, "target CameraTarget"},
        {"independent without textures: the pipeline's target", true, false, false, "target CameraTarget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new pipeline per case keeps earlier skybox features out. The shared textures do stay
        // from case to case, as no end feature releases them, so allocation lines appear in the
        // first case but not in later ones.
        engine::RenderPipeline skyPipeline;
        auto sky = std::make_shared<SceneSkyboxRenderFeature>();
        sky->independent = c.independent;
        sky->useTransparent = c.useTransparent;
        sky->useDepth = c.useDepth;
        skyPipeline.AddFeature(std::make_shared<ScenePrepareRenderFeature>());
        skyPipeline.AddFeature(sky);
        RenderLog::Clear();
        skyPipeline.RenderCamera(*camera);
        const Lines lines = RenderLog::entries();
        // Guards the index below: size() is unsigned, so with fewer than two lines size() - 2
        // would wrap to a huge value. Counting from the end also makes the check independent of
        // the allocation lines.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], c.target);
        EXPECT_EQ(lines.back(), "skybox Main Camera");
    }

    Build();
    // Changed only after the skybox cases, which render the same camera and need it to be a normal
    // one.
    camera->cameraType = static_cast<int>(engine::CameraType::Preview);
    const Lines preview = Render();
    EXPECT_EQ(CountStarting(preview, "draw"), 0u);
    EXPECT_EQ(CountStarting(preview, "blit"), 0u);
    EXPECT_EQ(CountStarting(preview, "target"), 0u);
}

// Catches override values that never reach the draw: only the depth and
// stencil switches were kept, so their write flag, comparisons, reference and
// operations, and the whole camera override, were lost.
TEST_F(SceneChainTest, RenderObjectsOverridesReachTheDraw) {
    RenderObjectsSettings& s = opaques->settings;
    s.depthSettings = {
        .overrideDepthState = true, .enableWrite = false, .depthCompareFunction = engine::CompareFunction::Greater};
    // The three operations all differ, so two of them swapped on the way to the draw would change
    // the logged line.
    s.stencilSettings = {.overrideStencilState = true,
                         .stencilReference = 3,
                         .stencilCompareFunction = engine::CompareFunction::NotEqual,
                         .passOperation = engine::StencilOp::Replace,
                         .failOperation = engine::StencilOp::Zero,
                         .zFailOperation = engine::StencilOp::IncrementWrap};
    s.cameraSettings = {.overrideCamera = true,
                        .restoreCamera = false,
                        .offset = {0.0f, 1.5f, -2.0f, 0.0f},
                        .cameraFieldOfView = 45.0f};
    Build();
    const Lines lines = Render();
    EXPECT_EQ(CountStarting(lines,
                            "draw opaque layers -1 passes UniversalForward depth write off Greater stencil ref 3 "
                            "NotEqual pass Replace fail Zero zfail IncrementWrap camera fov 45 offset (0, 1.5, "
                            "-2, 0) restore off"),
              1u);
    // Switches that are off carry no values; a second draw reads its own.
    engine::RenderPipeline plain;
    auto other = std::make_shared<SceneTransRenderFeature>();
    other->settings.shaderPassNames = {"SRPDefaultUnlit"};
    other->settings.depthSettings.overrideDepthState = true;
    plain.AddFeature(std::make_shared<ScenePrepareRenderFeature>());
    plain.AddFeature(other);
    RenderLog::Clear();
    plain.RenderCamera(*camera);
    // This prefix and the next differ by one trailing space. One match here and none there means
    // the line ends at LessEqual, with no stencil or camera values after it. It also shows the
    // values used when only the depth switch is set: write on, LessEqual.
    EXPECT_EQ(
        CountStarting(RenderLog::entries(), "draw opaque layers -1 passes SRPDefaultUnlit depth write on LessEqual"),
        1u);
    EXPECT_EQ(
        CountStarting(RenderLog::entries(), "draw opaque layers -1 passes SRPDefaultUnlit depth write on LessEqual "),
        0u);
}

// Catches the camera left an overlay, or a texture request other than the
// behaviour's switches.
TEST_F(SceneChainTest, OnlyDepthCameraSetsItsCameraWhenCreated) {
    using Option = engine::CameraOverrideOption;
    const struct {
        bool depth, color;
        Option depthOption, colorOption;
    } cases[] = {{true, false, Option::On, Option::Off}, {false, true, Option::Off, Option::On}};
    for (const auto& c : cases) {
        auto go = scene.CreateObject("Depth Camera");
        // Kept inactive while it is put together, so that the behaviour sets up its camera at
        // SetActive(true), when the camera, its data and the two switches are in place.
        go->SetActive(false);
        go->AddComponent<engine::Camera>();
        go->AddComponent<engine::CameraRenderData>()->renderType = engine::CameraRenderType::Overlay;
        auto only = go->AddComponent<OnlyDepthCamera>();
        only->depth = c.depth;
        only->color = c.color;
        go->SetActive(true);
        const auto data = go->GetComponent<engine::CameraRenderData>();
        EXPECT_EQ(only->cameraData().get(), data.get());
        EXPECT_EQ(data->renderType, engine::CameraRenderType::Base);
        EXPECT_EQ(data->requiresDepthOption, c.depthOption);
        EXPECT_EQ(data->requiresColorOption, c.colorOption);
    }
    // A camera without the pipeline's data gets it; an object without a camera is reported.
    auto bare = scene.CreateObject("Bare Camera");
    bare->SetActive(false);
    bare->AddComponent<engine::Camera>();
    bare->AddComponent<OnlyDepthCamera>()->depth = true;
    bare->SetActive(true);
    ASSERT_TRUE(bare->GetComponent<engine::CameraRenderData>());
    EXPECT_EQ(bare->GetComponent<engine::CameraRenderData>()->requiresDepthOption, Option::On);
    // Created only now, so that it counts the error of the object without a camera and nothing
    // from the cases above. That object is active, so adding the component runs the set-up at
    // once.
    engine::LogCapture log;
    scene.CreateObject("No Camera")->AddComponent<OnlyDepthCamera>();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
}

// Catches a copy pass that fails without the custom depth texture, or logs it on
// every camera.
TEST_F(SceneChainTest, ACopyWithoutCustomDepthCopiesTheColourOnly) {
    pipeline.AddFeature(std::make_shared<ScenePrepareRenderFeature>());
    pipeline.AddFeature(std::make_shared<SceneCopyRenderFeature>());
    engine::LogCapture log;
    // Two cameras are rendered but one error is expected, which is how a message repeated per
    // camera would show. The single blit is the colour copy.
    const Lines lines = Render();
    Render();
    EXPECT_EQ(CountStarting(lines, "blit"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
}

// Catches a bad down-sampling code in the pipeline or a custom depth feature
// throwing out of the camera's render, or logging on every camera.
TEST_F(SceneChainTest, AnUnknownDownSamplingCodeRendersAtFullSizeWithOneError) {
    Build();
    // Neither 3 nor 0 is a known code. Both are set after Build, so they are met while a camera
    // renders rather than when the features are added.
    engine::RenderPipelineSettings::current().opaqueDownsampling = 3;
    depth->settings.downSample = static_cast<DownSample>(0);
    engine::LogCapture log;
    // Declared outside because ASSERT_NO_THROW runs its statement in a block of its own, and the
    // lines are needed after it.
    Lines lines;
    ASSERT_NO_THROW(lines = Render());
    ASSERT_NO_THROW(Render());
    EXPECT_EQ(CountStarting(lines, "allocate _CameraOpaqueTexture 1920x1080"), 1u);
    EXPECT_EQ(CountStarting(lines, "allocate _CustomDepthTexture 1920x1080"), 1u);
    EXPECT_EQ(CountStarting(lines, "blit _TransparentObjectTexture -> CameraTarget"), 1u) << "the frame still shows";
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u) << "one per bad setting, not per camera";
}

// Catches the codes read as divisors, a scale rounded instead of truncated, and an
// unknown code accepted.
TEST(DownSampleTest, CodesScalesAndLengths) {
    EXPECT_FLOAT_EQ(DownSampleUtil::GetPercent(DownSample::EightyPercent), 0.8f);
    EXPECT_FLOAT_EQ(DownSampleUtil::GetPercent(DownSample::TenPercent), 0.1f);
    EXPECT_EQ(DownSampleUtil::GetLength(1080, DownSample::Half), 540);
    // 101 * 0.5 is 50.5, which truncates to 50; rounding up would give 51.
    EXPECT_EQ(DownSampleUtil::GetLength(101, DownSample::Half), 50);
    // 0.7f is slightly less than 0.7, so the exact product is just under 1344. Rounded to float it
    // becomes 1344, while a product kept in double would truncate to 1343, so this case depends on
    // the precision used.
    EXPECT_EQ(DownSampleUtil::GetLength(1920, DownSample::SeventyPercent), 1344);
    try {
        DownSampleUtil::GetPercent(static_cast<DownSample>(3));
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test through GoogleTest.
        ADD_FAILURE() << "code 3 accepted";
    } catch (const OutOfRangeError& e) {
        EXPECT_NE(std::string(e.what()).find("sample"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace qor
