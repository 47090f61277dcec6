#include "presentation/systems/qor_camera_systems.h"

#include <gtest/gtest.h>

#include "data/objects/qor_unity_visual_effect_object.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/render/particle_system.h"
#include "platform/engine/render/volume.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation_fixture.h"
#include "runtime/loop/qor_build_info.h"

namespace qor {
namespace {

class CameraSystemsTest : public PresentationTest {
protected:
    void SetUp() override {
        loop.device().screenWidth = 1280;
        loop.device().screenHeight = 720;
        main = Camera("Main Camera", "MainCamera");
        ui = Camera("UI Camera", QorCameraUtil::kUICameraTag);
        world3d = Camera("World UI Camera", QorCameraUtil::kWorldUICameraTag);
        PresentationTest::SetUp();
    }
    void TearDown() override {
        PresentationTest::TearDown();
        QorCameraUtil::mainCamera = QorCameraUtil::uiCamera = QorCameraUtil::worldCamera = nullptr;
    }
    engine::Handle<engine::Camera> Camera(const char* name, const char* tag) {
        auto go = scene.CreateObject(name);
        go->SetTag(tag);
        return go->AddComponent<engine::Camera>();
    }
    QorEntity CameraEntity(const char* name, QorCameraComp comp, FVector3 position = FVector3::zero) {
        const QorEntity e = world->CreateEntity(name);
        QorTransformComp transform = QorSystem::CreateComp<QorTransformComp>();
        transform.position = position;
        e.AddComp<QorTransformComp>(transform);
        e.AddComp<QorCameraComp>(comp);
        return e;
    }

    engine::Handle<engine::Camera> main, ui, world3d;
};

// Catches cameras bound by the wrong tag or type, an unbound camera that stops
// the render step, and a type outside the three that is not reported.
TEST_F(CameraSystemsTest, CameraCompsBindAndDriveTheSceneCameras) {
    EXPECT_EQ(QorCameraUtil::mainCamera, main);
    EXPECT_EQ(QorCameraUtil::uiCamera, ui);
    EXPECT_EQ(QorCameraUtil::worldCamera, world3d);
    QorCameraComp comp = QorSystem::CreateComp<QorCameraComp>();
    comp.cameraType = static_cast<QorCameraType>(7);
    const QorEntity stray = CameraEntity("stray", comp);
    EXPECT_FALSE(stray.GetComp<QorUnityCameraComp>().camera);
    EXPECT_EQ(Errors("Camera type 7 of entity 'stray' binds no scene camera"), 1u);
    comp.cameraType = QorCameraType::Main;
    comp.fieldOfView = fix(45);
    CameraEntity("first", comp, FVector3(fix(1), fix(0), fix(0)));
    comp.fieldOfView = fix(50);
    CameraEntity("second", comp, FVector3(fix(2), fix(0), fix(0)));
    comp.cameraType = QorCameraType::UI;
    comp.orthographic = true;
    comp.fieldOfView = fix(5);
    comp.clipping = FVector2(fix(1), fix(100));
    const QorEntity uiEntity = CameraEntity("ui", comp);
    Step();
    Step();
    EXPECT_EQ(Errors("binds no scene camera"), 1u);
    // The later Main comp wins.
    EXPECT_EQ(main->transform().localPosition(), (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(main->fieldOfView, 50.0f);
    EXPECT_FALSE(main->orthographic);
    // Orthographic: the size, not the field of view.
    EXPECT_TRUE(ui->orthographic);
    EXPECT_EQ(ui->orthographicSize, 5.0f);
    EXPECT_EQ(ui->fieldOfView, 60.0f);
    EXPECT_EQ(ui->nearClipPlane, 1.0f);
    EXPECT_EQ(ui->farClipPlane, 100.0f);
    // Pixel sizes come back as whole fix values, from the screen or the target.
    EXPECT_EQ(uiEntity.GetComp<QorCameraComp>().pixelWidth, fix(1280));
    EXPECT_EQ(uiEntity.GetComp<QorCameraComp>().pixelHeight, fix(720));
    auto target = engine::Handle<engine::RenderTexture>::Make("rt");
    target->width = 256;
    target->height = 128;
    ui->targetTexture = target;
    Step();
    EXPECT_EQ(uiEntity.GetComp<QorCameraComp>().pixelWidth, fix(256));
    EXPECT_EQ(uiEntity.GetComp<QorCameraComp>().pixelHeight, fix(128));
    // Removing unbinds; the scene camera stays.
    uiEntity.RemoveComp<QorCameraComp>();
    EXPECT_FALSE(uiEntity.HasComp<QorUnityCameraComp>());
    EXPECT_TRUE(ui);
}

// Catches a sky box kept when the comp goes because the comp did not add it, and
// a custom sky box without its material.
TEST_F(CameraSystemsTest, RemovingACameraCompRemovesTheSkyBox) {
    auto material = engine::Material::WithShader("Skybox/Cubemap");
    QorCameraComp comp = QorSystem::CreateComp<QorCameraComp>();
    comp.isCustomSkybox = true;
    comp.skyboxMaterial = material;
    const QorEntity custom = CameraEntity("custom", comp);
    ASSERT_TRUE(main->gameObject().GetComponent<engine::Skybox>());
    EXPECT_EQ(main->gameObject().GetComponent<engine::Skybox>()->material, material);
    custom.RemoveComp<QorCameraComp>();
    EndFrame();
    EXPECT_FALSE(main->gameObject().GetComponent<engine::Skybox>());
    ui->gameObject().AddComponent<engine::Skybox>();
    comp = QorSystem::CreateComp<QorCameraComp>();
    comp.cameraType = QorCameraType::UI;
    const QorEntity plain = CameraEntity("plain", comp);
    plain.RemoveComp<QorCameraComp>();
    EndFrame();
    EXPECT_FALSE(ui->gameObject().GetComponent<engine::Skybox>());
}

// Catches a layer not restored on the effect's particles, restored from the
// override's own layer, a bad layer applied, and a target that appears later
// restored to a layer never recorded.
TEST_F(CameraSystemsTest, LayerOverrideMovesAndRestoresTheTargets) {
    auto fx = scene.CreateObject("fx");
    auto effect = fx->AddComponent<QorUnityVisualEffectObject>();
    auto child = scene.CreateObject("sparks");
    child->transform().SetParent(&fx->transform());
    effect->particleSystems.push_back(child->AddComponent<engine::ParticleSystem>());
    fx->SetLayer(5);
    child->SetLayer(5);
    const QorEntity e = world->CreateEntity("fx");
    QorVisualEffectComp comp = QorSystem::CreateComp<QorVisualEffectComp>();
    comp.prefab = fx;
    e.AddComp<QorVisualEffectComp>(comp);
    QorUnityVisualEffectObject* instance = e.GetComp<QorVisualEffectRuntimeComp>().visualEffectObject.get();
    ASSERT_NE(instance, nullptr);
    engine::GameObject& particles = instance->particleSystems[0]->gameObject();
    e.AddComp<QorLayerMaskOverrideComp>().layer = 12;
    Step();
    EXPECT_EQ(instance->gameObject().layer(), 12);
    EXPECT_EQ(particles.layer(), 12);
    e.GetComp<QorLayerMaskOverrideComp>().layer = 40;
    Step();
    Step();
    EXPECT_EQ(instance->gameObject().layer(), 12);
    EXPECT_EQ(Errors("Layer 40 of entity 'fx'"), 1u);
    e.RemoveComp<QorLayerMaskOverrideComp>();
    EXPECT_EQ(instance->gameObject().layer(), 5);
    EXPECT_EQ(particles.layer(), 5);
    EXPECT_FALSE(e.HasComp<QorLayerMaskOverrideRuntimeComp>());
    // Begun without a target: the old layer is taken when one appears.
    const QorEntity late = world->CreateEntity("late");
    late.AddComp<QorLayerMaskOverrideComp>().layer = 9;
    Step();
    late.AddComp<QorRenderObjectComp>();
    engine::GameObject& object = late.GetComp<QorRenderObjectComp>().renderObject->meshRenderer->gameObject();
    object.SetLayer(3);
    Step();
    EXPECT_EQ(object.layer(), 9);
    late.RemoveComp<QorLayerMaskOverrideComp>();
    EXPECT_EQ(object.layer(), 3);
    // Never a target: nothing to restore, nothing fails.
    const QorEntity none = world->CreateEntity("none");
    none.AddComp<QorLayerMaskOverrideComp>().layer = 9;
    none.RemoveComp<QorLayerMaskOverrideComp>();
}

// Catches the layer range ending before 31 or starting after 0: the bounds are
// layers, applied by the override and put back when it goes.
TEST_F(CameraSystemsTest, LayersZeroAndThirtyOneOverrideAndRestore) {
    const struct { int old, layer; } cases[] = {{5, 31}, {31, 0}, {0, 31}};
    for (const auto& c : cases) {
        const QorEntity e = world->CreateEntity("board");
        e.AddComp<QorRenderObjectComp>();
        engine::GameObject& object = e.GetComp<QorRenderObjectComp>().renderObject->meshRenderer->gameObject();
        object.SetLayer(c.old);
        e.AddComp<QorLayerMaskOverrideComp>().layer = c.layer;
        Step();
        EXPECT_EQ(object.layer(), c.layer) << c.old << " -> " << c.layer;
        e.RemoveComp<QorLayerMaskOverrideComp>();
        EXPECT_EQ(object.layer(), c.old) << c.old << " -> " << c.layer;
    }
    EXPECT_EQ(Errors("Layer"), 0u);
}

// Catches the first comp winning, a removal that leaves the saturation, the shared
// profile changed, and a missing manager that fails.
TEST_F(CameraSystemsTest, ColorAdjustmentsSetTheSceneSaturation) {
    const QorEntity gray = world->CreateEntity("gray");
    gray.AddComp<QorColorAdjustmentsComp>().saturation = fix(-100);
    Step();  // no manager yet: nothing happens
    auto profile = engine::Handle<engine::VolumeProfile>::Make("Game Profile");
    profile->Add<engine::ColorAdjustments>();
    auto go = scene.CreateObject("volumes");
    go->SetActive(false);
    go->AddComponent<CustomVolumeProfileManager>()->profile = profile;
    go->SetActive(true);
    ASSERT_NE(CustomVolumeProfileManager::instance, nullptr);
    const QorEntity normal = world->CreateEntity("normal");
    normal.AddComp<QorColorAdjustmentsComp>().saturation = fix(0);
    auto* adjustments = CustomVolumeProfileManager::instance->GetVolumeComponent<engine::ColorAdjustments>();
    ASSERT_NE(adjustments, nullptr);
    adjustments->saturation.overrideState = true;
    Step();
    EXPECT_EQ(adjustments->saturation.value(), 0.0f);  // the later comp
    normal.GetComp<QorColorAdjustmentsComp>().saturation = fix(-250);
    Step();
    EXPECT_EQ(adjustments->saturation.value(), -100.0f);  // clamped
    normal.RemoveComp<QorColorAdjustmentsComp>();
    EXPECT_EQ(adjustments->saturation.value(), 0.0f);
    Step();
    EXPECT_EQ(adjustments->saturation.value(), -100.0f);  // the remaining comp again
    EXPECT_EQ(profile->TryGet<engine::ColorAdjustments>()->saturation.value(), 0.0f);
    EXPECT_EQ(engine::VolumeManager::Blended<engine::ColorAdjustments>().saturation.value(), -100.0f);
    engine::DestroyImmediate(go);
    EXPECT_EQ(CustomVolumeProfileManager::instance, nullptr);
    Step();
}

// Catches the screen read from the device instead of the step's record, and build
// texts not refreshed.
TEST_F(CameraSystemsTest, ScreenAndBuildInfoComeFromTheRecordAndTheBuild) {
    const QorEntity e = world->CreateEntity("info");
    e.AddComp<QorScreenComp>();
    e.AddComp<QorBuildInfoComp>();
    EXPECT_EQ(e.GetComp<QorBuildInfoComp>().buildVersion, "NULL");
    frame.deviceFrame.screen.width = fix(800);
    frame.deviceFrame.screen.height = fix(600);
    Step();
    EXPECT_EQ(e.GetComp<QorScreenComp>().width, 800);
    EXPECT_EQ(e.GetComp<QorScreenComp>().height, 600);
    EXPECT_EQ(engine::Screen::width(), 1280);  // a live run leaves the engine's screen
    const QorBuildInfoComp& info = e.GetComp<QorBuildInfoComp>();
    EXPECT_EQ(info.buildVersion, QorBuildInfoUtility::GetBuildVersion());
    EXPECT_EQ(info.assetVersion, QorBuildInfoUtility::GetAssetVersion());
    EXPECT_EQ(info.channel, "");
}

}  // namespace
}  // namespace qor
