/*
 * Runs the render feature systems in a world and follows comp data to where it ends up: a volume
 * setting and shader globals for the dodge blur, a static flag for the outline, a renderer's own
 * material for the headshot image. Tests add or change comps, call Step and read the result.
 * Shader state also needs a camera render, and queued loads need RunScheduler before they finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/objects/pool_fixture.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"
#include "presentation/game/systems/render_feature_systems.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation/render/environment_settings.h"
#include "presentation/render/render_features_util.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {
namespace {

using engine::Shader;

class RenderFeatureSystemsTest : public PoolTest {
protected:
    void SetUp() override {
        // The systems are added before the base SetUp and handed to the manager once the world is
        // initialized; keep this order when adding steps.
        AddRenderFeatureSystems(systems);
        PoolTest::SetUp();
        world->Initialize();
        manager->Initialize(systems, "Test");
        profile = engine::Handle<engine::VolumeProfile>::Make("Game Profile");
        profile->Add<DodgeBlur>();
        auto volumes = scene.CreateObject("Volumes");
        // The object stays inactive until the profile is assigned, so the component wakes with its
        // profile in place. Dodge() depends on it, since it goes through the static instance.
        volumes->SetActive(false);
        volumes->AddComponent<CustomVolumeProfileManager>()->profile = profile;
        volumes->SetActive(true);
        camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        pipeline.AddFeature(std::make_shared<EnvironmentFeature>());
    }
    void Step() {
        manager->PostUpdate(&frame);
        manager->Update(&frame);
    }
    static DodgeBlur& Dodge() { return *CustomVolumeProfileManager::instance->GetVolumeComponent<DodgeBlur>(); }
    QorEntity Entity() { return world->CreateEntity("E"); }

    QorFrameInfo frame;
    engine::Handle<engine::VolumeProfile> profile;
    engine::Handle<engine::Camera> camera;
    engine::RenderPipeline pipeline;
};

// Catches the dodge blur not following the comp's life, its direction not
// reaching the environment pass, and removal of one of two comps leaving it on.
TEST_F(RenderFeatureSystemsTest, DodgeBlurFollowsItsComps) {
    const QorEntity a = Entity();
    DodgeSceneBlurComp comp{};
    comp.direction = FVector2(fix::FromFloat(0.5f), fix(-1));
    a.AddComp<DodgeSceneBlurComp>(comp);
    // On as soon as the comp is added, with no step run. The direction is checked after a step,
    // and the shader keyword and vector after the camera renders.
    EXPECT_TRUE(Dodge().enable.value());
    Step();
    EXPECT_EQ(Dodge().direction.value(), (engine::Vector2{0.5f, -1.0f}));
    pipeline.RenderCamera(*camera);
    EXPECT_TRUE(Shader::IsKeywordEnabled(DodgeBlur::kKeyword));
    EXPECT_EQ(Shader::GetGlobalVector("vexa_DodgeDirection"), (engine::Vector4{0.5f, -1.0f, 0, 0}));

    // a still has its comp when b's goes, so the setting does not count comps: one removal
    // switches it off for both. The keyword is checked after another render.
    const QorEntity b = Entity();
    b.AddComp<DodgeSceneBlurComp>();
    b.RemoveComp<DodgeSceneBlurComp>();
    EXPECT_FALSE(Dodge().enable.value()) << "any comp going turns it off";
    pipeline.RenderCamera(*camera);
    EXPECT_FALSE(Shader::IsKeywordEnabled(DodgeBlur::kKeyword));

    // The comp now says (1, 1), but the setting keeps (0.5, -1) because its active flag is off.
    Dodge().active = false;
    a.GetComp<DodgeSceneBlurComp>().direction = FVector2(fix(1), fix(1));
    Step();
    EXPECT_EQ(Dodge().direction.value(), (engine::Vector2{0.5f, -1.0f})) << "an inactive setting is left alone";
}

// Catches an outline flag taken from any comp but slot 0's, and one left on once
// the comps are gone.
TEST_F(RenderFeatureSystemsTest, OutlineFollowsTheFirstComp) {
    Step();
    EXPECT_FALSE(RenderFeaturesUtil::outline());
    const QorEntity a = Entity();
    const QorEntity b = Entity();
    a.AddComp<RenderFeaturesComp>(RenderFeaturesComp{true});
    b.AddComp<RenderFeaturesComp>(RenderFeaturesComp{false});
    // a's comp was added first and holds slot 0, so its true is used and b's false is not.
    Step();
    EXPECT_TRUE(RenderFeaturesUtil::outline());
    // b's comp is still there and holds false, so a's true must not outlast its removal.
    a.RemoveComp<RenderFeaturesComp>();
    Step();
    EXPECT_FALSE(RenderFeaturesUtil::outline());
}

class HeadshotTest : public RenderFeatureSystemsTest {
protected:
    void SetUp() override {
        RenderFeatureSystemsTest::SetUp();
        board = scene.CreateObject("Board");
        // The system looks for its board by this tag, so it has to be set before the first step.
        board->SetTag(TowerstageHeadshotModifySystem::kTag);
        renderer = board->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterial = engine::Material::WithShader("Vexa/Lit");
        // Kept so that a test can check the texture did not land on the shared material.
        shared = renderer->sharedMaterial;
        for (const char* guid : {"g1", "g2"}) {
            library.Add(guid, std::string("tex-") + guid, engine::Handle<engine::Texture2D>::Make(guid));
        }
    }
    void Request(QorEntity e, const std::string& image) {
        // Replaces the whole comp, so the entity must already have one. The true goes to
        // changeImage, which the system clears when it takes the request.
        e.GetComp<TwHeadshotModifyComp>() = TwHeadshotModifyComp{image, true};
    }
    engine::Handle<engine::Texture2D> Shown() const { return renderer->ownMaterials().front()->GetTexture("_BaseMap"); }

    QorMemoryAssetLibrary library;
    // Declared after the library, so the scope ends before the library it points to is destroyed.
    QorService<IQorAssetLibrary>::Scope libraryInstalled{&library};
    engine::Handle<engine::GameObject> board;
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Handle<engine::Material> shared;
    engine::LogCapture log;
};

// Catches a request consumed twice or not at all, a texture put on the shared
// material, the earlier of two loads winning, and a replaced texture kept loaded.
TEST_F(HeadshotTest, TheLastLoadWinsAndTheReplacedOneIsUnloaded) {
    const QorEntity a = Entity();
    const QorEntity b = Entity();
    a.AddComp<TwHeadshotModifyComp>();
    b.AddComp<TwHeadshotModifyComp>();
    Request(a, "g1");
    Request(b, "g2");
    // One step takes both requests; the loads then wait in the queue until the scheduler runs.
    Step();
    EXPECT_FALSE(a.GetComp<TwHeadshotModifyComp>().changeImage);
    EXPECT_EQ(library.queuedCount(), 2u);
    Step();
    EXPECT_EQ(library.queuedCount(), 2u) << "consumed once";
    library.RunScheduler();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->name(), "g2");
    EXPECT_FALSE(shared->GetTexture("_BaseMap")) << "the renderer's own material";
    // g2 took the place of g1, so after this second run g1 must be held 0 times and the shown g2
    // exactly once.
    library.RunScheduler();
    EXPECT_EQ(library.heldCount("g1"), 0);
    EXPECT_EQ(library.heldCount("g2"), 1);
}

// Catches an empty image, a missing board, an unknown GUID or a board gone before
// its load ends stopping the system or leaving a load held.
TEST_F(HeadshotTest, BadRequestsAreDroppedAndTheRestGoOn) {
    const QorEntity e = Entity();
    e.AddComp<TwHeadshotModifyComp>();
    Request(e, "");
    Step();
    EXPECT_FALSE(e.GetComp<TwHeadshotModifyComp>().changeImage);
    EXPECT_EQ(library.queuedCount(), 0u);

    Request(e, "missing");
    // An unknown GUID is logged as one error and does not escape the step. It also queues nothing,
    // as the count of 1 after the next request shows.
    ASSERT_NO_THROW(Step());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    Request(e, "g1");
    Step();
    EXPECT_EQ(library.queuedCount(), 1u) << "the system goes on after a bad GUID";
    // The board goes while g1 is still queued, so the finished load has no renderer to go to and
    // must be let go.
    scene.DestroyImmediate(board);
    library.RunScheduler();
    EXPECT_EQ(library.heldCount("g1"), 0) << "the load for a board that went is released";

    Request(e, "g2");
    Step();
    EXPECT_EQ(library.queuedCount(), 0u) << "no board: nothing loaded";
}

}  // namespace
}  // namespace qor
