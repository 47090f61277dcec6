/*
 * Drives the interface texture manager and the interface render pass in a small in-memory scene
 * and checks them through the text lines in RenderLog. The fixture builds two cameras and a small
 * pre-made texture, then wakes a manager around them, so the work done on activation can be read
 * from the log. Later frames are played by ticking the host loop by hand. Since the log is shared,
 * a test clears it just before the step whose entries it compares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/layer_mask.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_targets.h"
#include "presentation/render/ui_texture_manager.h"

namespace qor {
namespace {

using engine::RenderLog;
using Lines = std::vector<std::string>;

// Stands in for the on-screen image and keeps the last texture and colour it was given. The
// fixture never passes it to the manager; it only puts it on the same object.
class FakeImage final : public engine::Behaviour, public IUITextureImage {
public:
    void SetRenderTexture(const engine::Handle<engine::RenderTexture>& value) override { texture = value; }
    void SetImageColor(const engine::Color& value) override { color = value; }
    engine::Handle<engine::RenderTexture> texture;
    engine::Color color;
};

class UITextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderLog::SetEnabled(true);
        engine::Screen::SetResolution(1080, 2400);
        ui = scene.CreateObject("UICamera")->AddComponent<engine::Camera>();
        worldUi = scene.CreateObject("WorldUICamera")->AddComponent<engine::Camera>();
        // Deliberately 16x16 and already created, so fitting it to the 1080x2400 screen has to
        // appear as a release followed by a create.
        assigned = engine::Handle<engine::RenderTexture>::Make("Assigned");
        assigned->format = engine::RenderTextureFormat::RGBA64UNorm;
        assigned->width = 16;
        assigned->height = 16;
        assigned->Create();
    }
    engine::Handle<UITextureManager> Make() {
        auto go = scene.CreateObject("UITexture");
        // The object stays inactive until the image and the manager's fields are in place, because
        // activation is what sets the manager to work on them.
        go->SetActive(false);
        image = go->AddComponent<FakeImage>();
        auto manager = go->AddComponent<UITextureManager>();
        manager->UICamera = ui;
        manager->WorldUICamera = worldUi;
        manager->renderTexture = assigned;
        // Drops what the setup logged, such as the creation of the assigned texture, leaving only
        // entries from activation onwards.
        RenderLog::Clear();
        go->SetActive(true);
        return manager;
    }
    static std::size_t Count(const Lines& lines, const std::string& line) {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    // Declaration order matters: the loop takes the clock and the scene takes the loop's address,
    // so each must be built before its user and destroyed after it.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
    engine::Handle<engine::Camera> ui;
    engine::Handle<engine::Camera> worldUi;
    engine::Handle<engine::RenderTexture> assigned;
    engine::Handle<FakeImage> image;
};

// Catches the interface cameras left drawing to the screen, the interface camera
// not stacked on the world one, and the image shown another texture or tinted.
TEST_F(UITextureTest, InterfaceCamerasRenderIntoTheShownTexture) {
    const auto manager = Make();
    EXPECT_EQ(manager->renderTexture, assigned) << "the device renders 16-bit colour";
    EXPECT_EQ(assigned->name(), "_UITexture");
    // The release line already carries the new name, so the rename has to come before the release.
    EXPECT_EQ(RenderLog::entries(), (Lines{"release _UITexture", "create _UITexture 1080x2400"}));
    EXPECT_EQ(worldUi->targetTexture, assigned);
    const auto stack = worldUi->gameObject().GetComponent<engine::CameraRenderData>()->cameraStack;
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0], ui);
    EXPECT_EQ(ui->gameObject().GetComponent<engine::CameraRenderData>()->renderType, engine::CameraRenderType::Overlay);
    EXPECT_EQ(image->texture, assigned);
    EXPECT_EQ(image->color, (engine::Color{1, 1, 1, 1}));
}

// Catches the 8-bit fallback missing its depth buffer or name, a rotation that
// re-creates the texture more than once, and the aspect left at the old shape.
TEST_F(UITextureTest, FallbackFormatAndRotation) {
    // Must precede Make, as the format is chosen during activation.
    engine::SystemInfo::SetRenderTextureFormatSupport(engine::RenderTextureFormat::RGBA64UNorm, false);
    const auto manager = Make();
    // Held across the rotation: reading the new height through this same reference shows the
    // texture is resized in place, not replaced.
    const engine::RenderTexture& made = *manager->renderTexture;
    EXPECT_NE(manager->renderTexture, assigned);
    EXPECT_FALSE(assigned->IsCreated()) << "the assigned texture is released";
    EXPECT_EQ(made.name(), "_UITexture");
    EXPECT_EQ(made.format, engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(made.depth, 32);
    EXPECT_EQ(made.width, 1080);

    RenderLog::Clear();
    loop.Tick();
    EXPECT_EQ(RenderLog::entries(), Lines{}) << "same size: kept";
    engine::Screen::SetResolution(2400, 1080);
    loop.Tick();
    // A second tick at the unchanged size would expose a repeated create.
    loop.Tick();
    EXPECT_EQ(Count(RenderLog::entries(), "create _UITexture 2400x1080"), 1u);
    EXPECT_EQ(made.height, 1080);
    // About 2.22, against 0.45 for the upright screen.
    EXPECT_FLOAT_EQ(ui->aspect, 2400.0f / 1080.0f);
    RenderLog::Clear();
    scene.DestroyImmediate(engine::Handle<engine::GameObject>::Of(manager->gameObject()));
    EXPECT_EQ(RenderLog::entries(), Lines{"release _UITexture"});
}

// Catches an interface pass drawn for editor cameras, and a layer the project
// lacks selecting layer 31 or warning on every camera.
TEST_F(UITextureTest, InterfacePassLayersAndCameras) {
    engine::LayerMask::SetLayerName(8, "WorldUI");
    engine::RenderPipeline pipeline;
    pipeline.AddFeature(std::make_shared<RenderUIFeature>());
    // Starts capturing before the first render, so a warning from either of the two passes is
    // counted.
    engine::LogCapture log;
    auto camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    for (int i = 0; i < 2; ++i) {
        RenderLog::Clear();
        pipeline.RenderCamera(*camera);
        // The mask is 32 + 256 = 288. A missing layer that still set a bit would change this text
        // and bring the count to 0.
        EXPECT_EQ(Count(RenderLog::entries(), "draw transparent layers " + std::to_string((1 << 5) | (1 << 8)) +
                                                  " passes SRPDefaultUnlit,UniversalForward"),
                  1u);
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u) << "ClickEffect, once";
    for (const auto type : {engine::CameraType::Preview, engine::CameraType::SceneView}) {
        camera->cameraType = static_cast<int>(type);
        RenderLog::Clear();
        pipeline.RenderCamera(*camera);
        EXPECT_EQ(RenderLog::entries(), Lines{});
    }
}

}  // namespace
}  // namespace qor
