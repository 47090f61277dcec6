/*
 * Tests scene behaviours and console commands against a live scene. The hider tests build meshes,
 * add a HideFrontSceneComp to an entity, which creates the helper that turns matching meshes
 * transparent, and remove the comp to get the old settings back. The behaviour tests set up an
 * object, run a frame or switch the object off, and read what the component did to its renderers,
 * transform or animation. The console tests call commands by name and check the joined table's
 * content and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_presentation_fixture.h"
#include "platform/engine/base/random.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/game/systems/hide_front_scene_helper.h"
#include "presentation/game/systems/presentation_console_commands.h"
#include "presentation/game/systems/scene_console_commands.h"
#include "presentation/game/systems/scene_effect_behaviours.h"

namespace qor {
namespace {

// The tests create their meshes before calling Hider, because they read the hidden list and the
// changed materials straight after it, with no frame in between.
class HiderTest : public GamePresentationTest {
protected:
    // A mesh of `materials` materials drawn by `shader`, its bounds at centre
    // (0, centreY, centreZ) with half height 1.
    engine::Handle<engine::MeshRenderer> Mesh(const char* name, float centreY, float centreZ, int materials = 1,
                                              const char* shader = HideFrontSceneHelper::kShaderName) {
        auto go = scene.CreateObject(name);
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        std::vector<engine::Handle<engine::Material>> list;
        for (int i = 0; i < materials; ++i) {
            auto m = engine::Material::WithShader(shader);
            m->SetInt("_ZWrite", 1);
            // Blend and queue differ from one material to the next (1, 2, 3 and 2000, 2001, 2002),
            // so a value restored from the wrong record shows up.
            m->SetInt("_SrcBlend", 1 + i);
            m->SetInt("_DstBlend", 0);
            m->renderQueue = 2000 + i;
            // Only the second material gets an override tag, so the restore has to cope with
            // materials that have one and materials that don't.
            if (i == 1) m->SetOverrideTag("RenderType", "TransparentCutout");
            list.push_back(m);
        }
        renderer->SetSharedMaterials(list);
        renderer->bounds = {{0.0f, centreY, centreZ}, {1.0f, 1.0f, 1.0f}};
        return renderer;
    }
    QorEntity Hider(fix cullDepth) {
        const QorEntity e = world->CreateEntity("hider");
        HideFrontSceneComp comp = QorSystem::CreateComp<HideFrontSceneComp>();
        // Both fields are set before AddComp, because adding the comp already creates the helper
        // that uses them.
        comp.cullDepth = cullDepth;
        comp.proportion = fix(0.25f);
        e.AddComp<HideFrontSceneComp>(comp);
        return e;
    }
    HideFrontSceneHelper* HelperOf(QorEntity e) {
        // The entity must still have its object; the result is null when that object carries no
        // helper.
        return pools->GetEntityObject(e).GetComponent<HideFrontSceneHelper>().get();
    }
};

// Catches the strict comparisons written as inclusive ones, or the shader ignored.
TEST_F(HiderTest, OnlyMeshesStrictlyInFrontAndAboveAreHidden) {
    // cullDepth 8 hides what lies nearer than 5 and tops above 3.
    struct Case {
        const char* name;
        float centreY, centreZ;
        const char* shader;
        bool hidden;
    } cases[] = {
        {"front", 3.0f, 4.0f, HideFrontSceneHelper::kShaderName, true},
        {"top exactly 3", 2.0f, 4.0f, HideFrontSceneHelper::kShaderName, false},
        {"centre at the depth", 3.0f, 5.0f, HideFrontSceneHelper::kShaderName, false},
        {"other shader", 3.0f, 4.0f, "Vexa/Unlit", false},
    };
    for (const Case& c : cases) Mesh(c.name, c.centreY, c.centreZ, 1, c.shader);
    const QorEntity e = Hider(fix(8));
    const HideFrontSceneHelper* helper = HelperOf(e);
    ASSERT_NE(helper, nullptr);
    std::vector<std::string> hidden;
    for (const auto& m : helper->hidedObjects()) hidden.push_back(m.renderer->gameObject().name());
    EXPECT_EQ(hidden, std::vector<std::string>{"front"});
    EXPECT_FLOAT_EQ(helper->cullDepth, 5.0f);
}

// Catches materials restored from one shared record, or the shared materials changed.
TEST_F(HiderTest, EachMaterialIsRestoredFromItsOwnRecord) {
    auto renderer = Mesh("wall", 3.0f, 0.0f, 3);
    const std::vector<engine::Handle<engine::Material>> shared = renderer->sharedMaterials();
    const QorEntity e = Hider(fix(8));
    // These handles are kept and read again after the restore, so the same material instances must
    // get their old values back. Putting the shared materials back on the renderer would not be
    // enough.
    const std::vector<engine::Handle<engine::Material>> own = renderer->ownMaterials();
    ASSERT_EQ(own.size(), 3u);
    for (const auto& m : own) {
        EXPECT_EQ(m->renderQueue, 3000);
        EXPECT_EQ(m->GetInt("_SrcBlend"), 5);
        EXPECT_EQ(m->GetTag("RenderType", true), "Transparent");
    }
    // Still 2001, not 3000: the hider changes the renderer's own materials and leaves the shared
    // ones alone.
    EXPECT_EQ(shared[1]->renderQueue, 2001);
    // The fade reaches the renderer through a property block rather than the material: the comp's
    // proportion, 0.25, is there after a step and a frame.
    Step();
    EndFrame();
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_AlphaPostMultiply"), 0.25f);

    // The restore is done by the time RemoveComp returns, as the values below are read before
    // another frame runs.
    e.RemoveComp<HideFrontSceneComp>();
    const char* types[] = {"Opaque", "TransparentCutout", "Opaque"};
    for (int i = 0; i < 3; ++i) {
        const auto& m = own[static_cast<std::size_t>(i)];
        EXPECT_EQ(m->renderQueue, 2000 + i);
        EXPECT_EQ(m->GetInt("_SrcBlend"), 1 + i);
        EXPECT_EQ(m->GetInt("_DstBlend"), 0);
        EXPECT_EQ(m->GetInt("_ZWrite"), 1);
        EXPECT_EQ(m->GetTag("RenderType", true), types[i]);
        EXPECT_FLOAT_EQ(m->GetFloat("_AlphaPostMultiply"), 1.0f);
    }
    // The materials needed no frame, but one is run before the helper component is expected to be
    // gone.
    EndFrame();
    EXPECT_EQ(HelperOf(e), nullptr);
}

// Catches a hidden mesh destroyed later failing every frame's fade and the restore.
TEST_F(HiderTest, DestroyedHiddenMeshIsSkippedOnce) {
    auto renderer = Mesh("wall", 3.0f, 0.0f);
    const QorEntity e = Hider(fix(8));
    // Destroyed at once, while the helper still lists it. Two frames and then the restore give
    // three chances to warn, yet the count must be 1.
    engine::DestroyImmediate(renderer->gameObject().handle());
    EndFrame();
    EndFrame();
    e.RemoveComp<HideFrontSceneComp>();
    EXPECT_EQ(Logged(engine::LogSeverity::Warning, "A hidden front scene mesh was destroyed"), 1u);
}

class BehaviourTest : public GamePresentationTest {};

// Catches the fliper touching renderers while its facing holds, or missing a
// start facing left.
TEST_F(BehaviourTest, ParticleFliperFlipsOnFacingChangesOnly) {
    auto go = scene.CreateObject("fx");
    go->SetActive(false);
    auto renderer = go->AddComponent<engine::ParticleSystemRenderer>();
    auto fliper = go->AddComponent<ParticleFliper>();
    fliper->particleRenderers.push_back(renderer);
    go->transform().SetLocalRotation(engine::Euler(0.0f, 180.0f, 0.0f));
    // The renderer list and the rotation are in place before activation, so the first frame
    // already finds an object facing left.
    go->SetActive(true);
    EndFrame();
    EXPECT_EQ(renderer->flip, (engine::Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(fliper->side, ParticleFliper::ParticalSide::Left);
    // A marker that neither facing produces: if it survives the frame, the fliper did not write
    // while the facing held.
    renderer->flip = {9.0f, 9.0f, 9.0f};
    EndFrame();
    EXPECT_EQ(renderer->flip, (engine::Vector3{9.0f, 9.0f, 9.0f}));
    go->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, 0.0f));
    EndFrame();
    EXPECT_EQ(renderer->flip, (engine::Vector3{}));
}

// Catches the lockers capturing their values late, or letting the parent's change stick.
TEST_F(BehaviourTest, LockersKeepTheirCreatedValues) {
    auto go = scene.CreateObject("fx");
    go->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    go->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, 30.0f));
    // The object is active, so both lockers take their values as they are added: scale x 2 and
    // rotation z 30. The changes after them play the part of the parent's.
    go->AddComponent<FlipLocker>();
    go->AddComponent<RotationLocker>();
    go->transform().SetLocalScale({-2.0f, 3.0f, 1.0f});
    go->transform().SetLocalRotation(engine::Euler(0.0f, 0.0f, 90.0f));
    EndFrame();
    // Only x is held: -2 goes back to 2, while the new y scale of 3 stays. The angle is worked out
    // from a rotation, hence the tolerance.
    EXPECT_EQ(go->transform().localScale(), (engine::Vector3{2.0f, 3.0f, 1.0f}));
    EXPECT_NEAR(engine::EulerAngles(go->transform().localRotation()).z, 30.0f, 1e-3f);
}

// Catches trails of inactive children collected, or trails left on a disabled effect.
TEST_F(BehaviourTest, TrailsAreClearedWhenTheEffectIsDisabled) {
    auto go = scene.CreateObject("fx");
    auto own = go->AddComponent<engine::TrailRenderer>();
    auto child = scene.CreateObject("child");
    child->transform().SetParent(&go->transform());
    auto childTrail = child->AddComponent<engine::TrailRenderer>();
    auto idle = scene.CreateObject("idle");
    idle->transform().SetParent(&go->transform());
    idle->SetActive(false);
    auto idleTrail = idle->AddComponent<engine::TrailRenderer>();
    // The trails are collected here, while idle is inactive. Waking idle afterwards does not add
    // its trail, so its count stays 0 when the effect is switched off.
    go->AddComponent<TrailRenderClear>();
    idle->SetActive(true);
    go->SetActive(false);
    EXPECT_EQ(own->clearCount(), 1);
    EXPECT_EQ(childTrail->clearCount(), 1);
    EXPECT_EQ(idleTrail->clearCount(), 0);
}

// Catches the random phase ignoring the switch or the seed.
TEST_F(BehaviourTest, ClipStartsAtASeededRandomPhase) {
    auto phase = [&](bool random) {
        auto go = scene.CreateObject("loop");
        go->SetActive(false);
        auto animation = go->AddComponent<engine::Animation>();
        auto clip = engine::Handle<engine::AnimationClip>::Make("spin");
        clip->length = 2.0f;
        animation->clip = clip;
        go->AddComponent<AnimationPlayer>()->randomStartTime = random;
        go->SetActive(true);
        EndFrame();
        const engine::AnimationState* state = animation->GetState("spin");
        // -1 stands for a missing state. Two missing states would compare equal in the seed check,
        // and the test for at least 0 is what catches them.
        return state != nullptr ? state->normalizedTime() : -1.0f;
    };
    engine::Random::InitState(7);
    const float first = phase(true);
    // Seeded again because the first draw moved the generator on; without this the two phases
    // would come from different draws.
    engine::Random::InitState(7);
    EXPECT_EQ(phase(true), first);
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 1.0f);
    EXPECT_EQ(phase(false), 0.0f);
}

// Catches SetSceneObjectActive reaching an inactive object, and bad arguments changing anything.
TEST_F(BehaviourTest, ConsoleSceneCommands) {
    auto sleeping = scene.CreateObject("Boss");
    sleeping->SetActive(false);
    auto awake = scene.CreateObject("Sky");
    const auto commands = SceneConsoleCommands();
    ASSERT_EQ(commands.size(), 3u);
    // A command that succeeds in this test also gives nullopt, so ADD_FAILURE is what makes an
    // unknown name fail. Exceptions from Invoke pass through to EXPECT_THROW.
    auto command = [&](std::string_view name, std::initializer_list<std::string> words) {
        for (const QorConsoleCommand& c : commands) {
            if (c.name == name) {
                EXPECT_TRUE(c.help.empty());
                return c.Invoke(words);
            }
        }
        ADD_FAILURE() << "no command " << name;
        return std::optional<std::string>();
    };
    // An inactive object is not reached, and that is no error: the command returns normally and
    // Boss stays off.
    EXPECT_EQ(command("SetSceneObjectActive", {"Boss", "true"}), std::nullopt);
    EXPECT_FALSE(sleeping->activeSelf());
    EXPECT_EQ(command("SetSceneObjectActive", {"Sky", "false"}), std::nullopt);
    EXPECT_FALSE(awake->activeSelf());
    // Sky is inactive by now and out of the command's reach, yet the bad word still throws, so the
    // argument is checked whether or not an object is found.
    EXPECT_THROW(command("SetSceneObjectActive", {"Sky", "maybe"}), std::invalid_argument);
    EXPECT_EQ(command("SetTargetFrameRate", {"30"}), std::nullopt);
    EXPECT_EQ(loop.time().targetFrameRate(), 30);
    // The bad word is refused without touching the rate, which stays at the 30 set before.
    EXPECT_THROW(command("SetTargetFrameRate", {"fast"}), std::invalid_argument);
    EXPECT_EQ(loop.time().targetFrameRate(), 30);

    auto cameraObject = scene.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    EXPECT_EQ(command("SetPostProcessingActive", {"true"}), std::nullopt);  // no camera data: nothing
    auto data = cameraObject->AddComponent<engine::CameraRenderData>();
    // With render data on the camera the same command now takes effect, and the upper-case word is
    // accepted as well.
    EXPECT_EQ(command("SetPostProcessingActive", {"TRUE"}), std::nullopt);
    EXPECT_TRUE(data->renderPostProcessing);
}

// Catches the presentation's one console table dropping either layer's commands or listing one twice.
TEST(PresentationConsoleTableTest, HoldsTheDebuggerAndTheSceneCommands) {
    std::vector<std::string_view> names;
    for (const QorConsoleCommand& c : PresentationConsoleCommands()) names.push_back(c.name);
    const std::vector<std::string_view> expected = {"ShowRenderPipelineDebugger", "HideRenderPipelineDebugger",
                                                    "SetTargetFrameRate", "SetSceneObjectActive",
                                                    "SetPostProcessingActive"};
    // Comparing whole lists checks order and duplicates too: the debugger's two commands come
    // first, then the scene's three.
    EXPECT_EQ(names, expected);
    // Both results live until the end of the expression, so equal pointers mean one lasting table
    // and not a copy built for each call.
    EXPECT_EQ(PresentationConsoleCommands().data(), PresentationConsoleCommands().data());
}

}  // namespace
}  // namespace qor
