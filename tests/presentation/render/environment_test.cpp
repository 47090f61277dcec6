#include "presentation/render/environment_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/base/application.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/render/custom_volume_profile_manager.h"

namespace qor {
namespace {

using engine::Shader;

class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPlaying(true);
        auto go = scene.CreateObject("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<engine::Camera>();
        pipeline.AddFeature(std::make_shared<EnvironmentFeature>());
        profile = engine::Handle<engine::VolumeProfile>::Make("Game Profile");
        fog = &profile->Add<Fog>();
        lighting = &profile->Add<EnvironmentLighting>();
        tinter = &profile->Add<SceneTinter>();
        dodge = &profile->Add<DodgeBlur>();
        auto volumes = scene.CreateObject("Volumes");
        volumes->SetActive(false);
        volumes->AddComponent<CustomVolumeProfileManager>()->profile = profile;
        volumes->SetActive(true);
    }
    void TearDown() override { engine::Application::SetPlaying(true); }
    void Render() { pipeline.RenderCamera(*camera); }
    static void ExpectMatrixNear(const engine::Matrix4x4& a, const engine::Matrix4x4& b) {
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(a.m[static_cast<std::size_t>(i)], b.m[static_cast<std::size_t>(i)], 1e-5f) << i;
    }

    engine::Scene scene{"Game"};
    engine::Handle<engine::Camera> camera;
    engine::RenderPipeline pipeline;
    engine::Handle<engine::VolumeProfile> profile;
    Fog* fog = nullptr;
    EnvironmentLighting* lighting = nullptr;
    SceneTinter* tinter = nullptr;
    DodgeBlur* dodge = nullptr;
};

// Catches a fog power of 0 or an end before the start reaching the shaders, the
// mode flag inverted, and colours not converted to linear (alpha kept).
TEST_F(EnvironmentTest, FogAndTintGlobals) {
    fog->enabled.Override(true);
    fog->power.Override(0.0f);
    fog->start.Override(10.0f);
    fog->end.Override(5.0f);
    fog->mode.Override(FogMode::Screen);
    fog->color.Override({0.5f, 1.0f, 0.0f, 0.25f});
    tinter->tint.Override({0.5f, 0.5f, 0.5f, 0.5f});
    Render();
    const engine::Vector4 params = Shader::GetGlobalVector("vexa_FogParams");
    EXPECT_FLOAT_EQ(params.x, 0.01f);
    EXPECT_FLOAT_EQ(params.y, 10.0f);
    EXPECT_FLOAT_EQ(params.z, 10.01f);
    const engine::Vector4 mode = Shader::GetGlobalVector("vexa_FogMode");
    EXPECT_EQ(mode.x, 1.0f);
    EXPECT_EQ(mode.y, 0.0f);
    const engine::Color fogColor = Shader::GetGlobalColor("vexa_FogColor");
    EXPECT_NEAR(fogColor.r, 0.2140f, 1e-4f);
    EXPECT_EQ(fogColor.g, 1.0f);
    EXPECT_EQ(fogColor.a, 0.25f);
    const engine::Color tint = Shader::GetGlobalColor("vexa_SceneTintColor");
    EXPECT_NEAR(tint.r, 0.2140f, 1e-4f);
    EXPECT_NEAR(tint.b, 0.2140f, 1e-4f);
    EXPECT_EQ(tint.a, 0.5f);
    // A power below 0 never gets in: the parameter keeps its minimum.
    fog->power.Override(-3.0f);
    EXPECT_EQ(fog->power.value(), 0.0f);
}

// Catches the ambient colour gamma-converted, the main light scaled or missing,
// and the engine's ambient colour left alone.
TEST_F(EnvironmentTest, LightingGlobals) {
    lighting->color.Override({0.5f, 0.25f, 0.75f, 1.0f});
    lighting->lightBlendOpacity.Override(2.0f);
    Render();
    EXPECT_EQ(Shader::GetGlobalColor("vexa_MainLightColor"), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(Shader::GetGlobalColor("vexa_AmbientColor"), (engine::Color{0.5f, 0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(Shader::GetGlobalFloat("vexa_LightBlendOpacity"), 1.0f);
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), (engine::Color{0.5f, 0.25f, 0.75f, 1.0f}));
    auto sun = scene.CreateObject("Sun")->AddComponent<engine::Light>();
    sun->color = {1.0f, 0.9f, 0.8f, 1.0f};
    sun->intensity = 3.0f;
    Render();
    EXPECT_EQ(Shader::GetGlobalColor("vexa_MainLightColor"), (engine::Color{1.0f, 0.9f, 0.8f, 1.0f}));
}

// Catches dodge globals written while the effect is off, the keyword left on, and
// values written when it is on.
TEST_F(EnvironmentTest, DodgeBlurKeywordAndGlobals) {
    Shader::EnableKeyword(DodgeBlur::kKeyword);
    Render();
    EXPECT_FALSE(Shader::IsKeywordEnabled(DodgeBlur::kKeyword));
    for (const char* name : {"vexa_DodgeDirection", "vexa_DodgeRatio", "vexa_DodgeSampleDistance",
                             "vexa_DodgeBlurStrength", "vexa_DodgeBlurPower", "vexa_DodgeBlurOffset"}) {
        EXPECT_FALSE(Shader::HasGlobal(name)) << name;
    }
    dodge->enable.SetValue(true);
    dodge->direction.SetValue({0.5f, -1.0f});
    dodge->ratio.SetValue(3.0f);
    dodge->blurPower.SetValue(2.0f);
    Render();
    EXPECT_TRUE(Shader::IsKeywordEnabled(DodgeBlur::kKeyword));
    EXPECT_EQ(Shader::GetGlobalVector("vexa_DodgeDirection"), (engine::Vector4{0.5f, -1.0f, 0, 0}));
    EXPECT_EQ(Shader::GetGlobalFloat("vexa_DodgeRatio"), 1.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("vexa_DodgeBlurPower"), 2.0f);
}

// Catches the reverse matrix built from the wrong angle or convention, and
// matrices other than the identity without a main camera or outside play.
TEST_F(EnvironmentTest, SkeletonMatricesFollowTheMainCamera) {
    camera->transform().SetRotation(engine::Euler(10.0f, 30.0f, 0.0f));
    Render();
    ExpectMatrixNear(Shader::GetGlobalMatrix("vexa_SkeletonRotationMatrix"),
                     engine::Matrix4x4::Rotate(engine::Euler(10.0f, 30.0f, 0.0f)));
    ExpectMatrixNear(Shader::GetGlobalMatrix("vexa_SkeletonReverseRotationMatrix"),
                     engine::Matrix4x4::Rotate(engine::Euler(10.0f, -30.0f, 0.0f)));
    engine::Application::SetPlaying(false);
    Render();
    EXPECT_EQ(Shader::GetGlobalMatrix("vexa_SkeletonReverseRotationMatrix"), engine::Matrix4x4::identity());
    engine::Application::SetPlaying(true);
    camera->gameObject().SetTag("Untagged");
    Render();
    EXPECT_EQ(Shader::GetGlobalMatrix("vexa_SkeletonRotationMatrix"), engine::Matrix4x4::identity());
}

// Catches settings changed through the manager reaching the shared profile asset,
// and a pass that makes a new command list per camera.
TEST_F(EnvironmentTest, ManagerChangesAPrivateCopyAndListsAreReused) {
    Render();
    const std::size_t lists = engine::CommandBufferPool::createdCount();
    SceneTinter* own = CustomVolumeProfileManager::instance->GetVolumeComponent<SceneTinter>();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, tinter);
    own->tint.Override({0.0f, 0.0f, 0.0f, 1.0f});
    Render();
    EXPECT_EQ(Shader::GetGlobalColor("vexa_SceneTintColor"), (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(tinter->tint.overrideState);
    EXPECT_EQ(tinter->tint.value(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(engine::CommandBufferPool::createdCount(), lists);
}

// Catches the engine's Euler convention read back differently than it is built.
TEST(EulerTest, AnglesRoundTrip) {
    const engine::Vector3 cases[] = {{10, 30, 0}, {0, 0, 45}, {350, 120, 10}, {80, 200, 300}};
    for (const engine::Vector3& c : cases) {
        const engine::Vector3 back = engine::EulerAngles(engine::Euler(c.x, c.y, c.z));
        EXPECT_NEAR(back.x, c.x, 1e-3f);
        EXPECT_NEAR(back.y, c.y, 1e-3f);
        EXPECT_NEAR(back.z, c.z, 1e-3f);
    }
}

}  // namespace
}  // namespace qor
