/*
 * Exercises components that wrap engine renderers, animators, texts, particle systems and
 * animations, both when the wrapped component is there and when it is missing or destroyed. The
 * plain wrapper tests need just a scene, while the effect and animation player tests take
 * instances from a pool and compare them with their template. Checks go through the wrapper and
 * then read the engine component itself, so a value that stops halfway is noticed. Where a
 * component is missing, most wrapper calls are expected to throw an error naming the object, while
 * the text wrappers and PostCommand carry on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_scene_controller.h"
#include "data/objects/qor_unity_animator_object.h"
#include "data/objects/qor_unity_render_object.h"
#include "data/objects/qor_unity_text_mesh.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"
#include "pool_fixture.h"

namespace qor {
namespace {

using engine::Handle;

// The message of the error `f` throws, or "" when it throws none of that kind.
template <class F>
std::string MissingMessage(F&& f) {
    // Only InvalidOperationError is turned into text; an exception of another type passes on to
    // the caller. Tests compare against "" or search the message, so a call that fails to throw is
    // reported as a failed expectation.
    try {
        f();
    } catch (const InvalidOperationError& e) {
        return e.what();
    }
    return "";
}

// Gives a test a fresh scene to create named objects in; the names matter because error messages
// are searched for them.
class WrapperTest : public ::testing::Test {
protected:
    Handle<engine::GameObject> Object(const char* name) { return scene.CreateObject(name); }
    engine::Scene scene{"Game"};
};

// Catches a render object that makes a second renderer, a block that never reaches
// the renderer, and a missing renderer being undefined behaviour.
TEST_F(WrapperTest, RenderObjectDrivesItsRenderer) {
    Handle<engine::GameObject> go = Object("hero");
    // The renderer is added before the wrapper so that Initialize has one to adopt. No filter is
    // added, so the one checked below must come from the wrapper.
    Handle<engine::MeshRenderer> existing = go->AddComponent<engine::MeshRenderer>();
    Handle<QorUnityRenderObject> ro = go->AddComponent<QorUnityRenderObject>();
    ro->Initialize();
    EXPECT_EQ(ro->meshRenderer, existing);
    ASSERT_NE(ro->meshFilter, nullptr);
    EXPECT_EQ(go->GetComponents<engine::MeshRenderer>().size(), 1u);
    ro->SetVisibility(false);
    EXPECT_FALSE(existing->enabled);
    // Values set on the wrapper's block are pushed by UpdatePropertyBlock. Reading them back into
    // a separate block proves that the renderer received them.
    ro->propertyBlock->SetFloat("_QorTime", 2.0f);
    ro->UpdatePropertyBlock();
    engine::MaterialPropertyBlock applied;
    existing->GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetFloat("_QorTime"), 2.0f);
    // Material and mesh are filled in first; otherwise the null checks after ResetComps would pass
    // without it doing anything.
    existing->sharedMaterial = engine::Material::WithShader("Unlit");
    ro->meshFilter->sharedMesh = Handle<engine::Mesh>::Make("m");
    ro->ResetComps();
    EXPECT_EQ(existing->sharedMaterial, nullptr);
    EXPECT_EQ(ro->meshFilter->sharedMesh, nullptr);
    EXPECT_TRUE(ro->propertyBlock->isEmpty());

    // A handle of its own is kept because the wrapper is destroyed below, and the filter's fate
    // has to be checked after that.
    Handle<engine::MeshFilter> filter = ro->meshFilter;
    // The wrapper still holds a handle to the destroyed renderer. Such a handle compares equal to
    // null, which is how the missing component can be detected.
    engine::DestroyImmediate(existing);
    const std::string message = MissingMessage([&] { ro->SetVisibility(true); });
    EXPECT_NE(message.find("'hero'"), std::string::npos) << message;
    EXPECT_NE(message.find("MeshRenderer"), std::string::npos) << message;
    EXPECT_NE(MissingMessage([&] { ro->UpdatePropertyBlock(); }), "");
    ro->ResetComps();  // tolerates the missing renderer
    engine::DestroyImmediate(ro);
    // The check waits for the end of the frame, so a filter whose destruction is deferred until
    // then counts as gone too.
    scene.FrameEnd();
    EXPECT_EQ(filter, nullptr) << "the render object takes its filter along";
}

// Catches parameters set on a missing animator, and PostCommand failing instead of logging.
TEST_F(WrapperTest, AnimatorObjectSetsParametersOrNamesWhatIsMissing) {
    Handle<engine::GameObject> go = Object("mech");
    Handle<engine::Animator> animator = go->AddComponent<engine::Animator>();
    animator->AddParameter("speed", engine::AnimatorControllerParameterType::Float);
    animator->AddParameter("walk", engine::AnimatorControllerParameterType::Bool);
    animator->AddParameter("gear", engine::AnimatorControllerParameterType::Int);
    animator->AddParameter("fire", engine::AnimatorControllerParameterType::Trigger);
    animator->AddParameter("blend", engine::AnimatorControllerParameterType::Float);
    // The animator must be assigned before the wrapper wakes, because a wrapper that finds none
    // disables itself, as the bare object below shows. Adding it to an inactive object leaves time
    // for the assignment.
    go->SetActive(false);
    Handle<QorUnityAnimatorObject> obj = go->AddComponent<QorUnityAnimatorObject>();
    obj->animator = animator;
    go->SetActive(true);
    EXPECT_TRUE(obj->enabled());
    // Fixed-point arguments reach the animator as floats: fix::Half is read back as 0.5 and fix(2)
    // as 2.
    obj->SetSpeed(fix::Half);
    obj->SetBool("walk", true);
    obj->SetInteger("gear", 3);
    obj->SetFloat("blend", fix(2));
    // With an animator present the command string is used as a trigger name.
    obj->PostCommand("fire");
    EXPECT_EQ(animator->GetFloat(QorUnityAnimatorObject::CommandSpeed), 0.5f);
    EXPECT_TRUE(animator->GetBool("walk"));
    EXPECT_EQ(animator->GetInteger("gear"), 3);
    EXPECT_EQ(animator->GetFloat("blend"), 2.0f);
    EXPECT_TRUE(animator->GetTrigger("fire"));

    Handle<engine::GameObject> bare = Object("bare");
    Handle<QorUnityAnimatorObject> none = bare->AddComponent<QorUnityAnimatorObject>();
    EXPECT_FALSE(none->enabled()) << "disables itself without an animator";
    // The capture has to exist before the call, since it counts messages logged during its
    // lifetime.
    engine::LogCapture log;
    none->PostCommand("fire");
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "animator is null, bare"), 1u);
    // Unlike PostCommand, the setters throw when the animator is missing. Each call is wrapped on
    // its own so that one throwing doesn't hide the others.
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { none->SetSpeed(fix::One); }, [&] { none->SetBool("walk", true); },
             [&] { none->SetFloat("blend", fix::One); }, [&] { none->SetInteger("gear", 1); },
             [&] { none->SetTrigger("fire"); }}) {
        const std::string message = MissingMessage(call);
        EXPECT_NE(message.find("'bare' has no Animator"), std::string::npos) << message;
    }
}

// Catches wrappers that read or write through a missing text component.
TEST_F(WrapperTest, TextWrappersToleratesAMissingText) {
    Handle<engine::GameObject> go = Object("label");
    Handle<QorUnityTextMeshObject> plain = go->AddComponent<QorUnityTextMeshObject>();
    Handle<QorUnityCustomTextMeshObject> custom = go->AddComponent<QorUnityCustomTextMeshObject>();
    // Both wrappers are driven through their common base, so one loop covers the two text kinds.
    // Without a text component, writes are ignored and reads give an empty string.
    for (QorUnityTextMesh* wrapper : std::initializer_list<QorUnityTextMesh*>{plain.get(), custom.get()}) {
        wrapper->SetText("12");
        EXPECT_EQ(wrapper->text(), "");
    }
    plain->textMesh = go->AddComponent<engine::Text3D>();
    // The wrapped text may sit on another object than its wrapper. It has no sprites here, which
    // doesn't matter because the check reads the stored text and not the mesh.
    custom->textMesh = Object("digits")->AddComponent<QorCustomTextMesh>();
    for (QorUnityTextMesh* wrapper : std::initializer_list<QorUnityTextMesh*>{plain.get(), custom.get()}) {
        wrapper->SetText("12");
        EXPECT_EQ(wrapper->text(), "12");
    }
    EXPECT_EQ(plain->textMesh->text, "12");
    EXPECT_EQ(custom->textMesh->text(), "12");
}

// Catches a global scale that misses a controller or reaches a destroyed one.
TEST_F(WrapperTest, SceneControllersScaleTheirParticleSystems) {
    Handle<engine::ParticleSystem> rain = Object("rain")->AddComponent<engine::ParticleSystem>();
    Handle<engine::ParticleSystem> fog = Object("fog")->AddComponent<engine::ParticleSystem>();
    Handle<engine::ParticleSystem> gone = Object("gone")->AddComponent<engine::ParticleSystem>();
    Handle<QorSceneController> a = Object("sky")->AddComponent<QorSceneController>();
    Handle<QorSceneController> b = Object("ground")->AddComponent<QorSceneController>();
    Handle<QorSceneController> ended = Object("old")->AddComponent<QorSceneController>();
    // The empty entry must be skipped when the scale is applied, just like the system destroyed
    // further down while b still lists it.
    a->particalSystems = {rain, nullptr};
    b->particalSystems = {fog, gone};
    ended->particalSystems = {rain};
    // The list is shared by the whole class, so a count of 3 also shows that no controller from
    // elsewhere is still registered.
    EXPECT_EQ(QorSceneController::controllers().size(), 3u);
    engine::DestroyImmediate(ended->gameObject().handle());
    engine::DestroyImmediate(gone->gameObject().handle());
    // Destroying the object removes its controller from the list, and the remaining ones keep the
    // order in which they were added. A stale raw pointer here would be dereferenced by the next
    // call.
    EXPECT_EQ(QorSceneController::controllers(), (std::vector<QorSceneController*>{a.get(), b.get()}));
    QorSceneController::SetGlobaleTimeScale(fix::Half);
    EXPECT_EQ(rain->simulationSpeed, 0.5f);
    EXPECT_EQ(fog->simulationSpeed, 0.5f);
}

// A pooled effect: two nested systems under a listed one, a mesh renderer and an animation.
class EffectTest : public PoolTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the lines below use its world, scene and pools.
        PoolTest::SetUp();
        world->Initialize();
        templ = Template<QorUnityVisualEffectObject>("blast");
        Handle<engine::GameObject> burst = scene.CreateObject("burst");
        Handle<engine::GameObject> sparks = scene.CreateObject("sparks");
        // False keeps the local transform as it is instead of preserving the world position.
        burst->transform().SetParent(&templ->transform(), false);
        sparks->transform().SetParent(&burst->transform(), false);
        burst->AddComponent<engine::ParticleSystem>();
        sparks->AddComponent<engine::ParticleSystem>();
        sparks->AddComponent<engine::ParticleSystemRenderer>()->sharedMaterial = engine::Material::WithShader("fx");
        templ->gameObject().AddComponent<engine::MeshRenderer>()->sharedMaterial = engine::Material::WithShader("m");
        Handle<engine::Animation> animation = templ->gameObject().AddComponent<engine::Animation>();
        animation->AddClip(Handle<engine::AnimationClip>::Make("flash"), "flash");
        // Setting the default clip lets the animation play without being given a name.
        animation->clip = animation->GetState("flash")->clip;
        // The nested system is deliberately absent from the list. Tests can then tell whether an
        // operation on the listed parent also reaches its children.
        templ->particleSystems = {burst->GetComponent<engine::ParticleSystem>()};
        templ->animations = {animation};
        // The template must be complete by now, since the instance is a copy of what it holds at
        // this point.
        effect = engine::Handle<QorUnityVisualEffectObject>(pools->Get(templ).As<QorUnityVisualEffectObject>());
        ASSERT_NE(effect, nullptr);
        burstPs = effect->particleSystems.at(0);
        // The nested system has to be found through the hierarchy, because the instance's list
        // holds just its parent.
        sparksPs = burstPs->transform().GetChild(0).gameObject().GetComponent<engine::ParticleSystem>();
    }
    Handle<QorUnityVisualEffectObject> templ;
    Handle<QorUnityVisualEffectObject> effect;
    Handle<engine::ParticleSystem> burstPs, sparksPs;
};

// Catches an instance that drives the template's systems, a Play that restarts a
// playing system, and time scale or stop missing the nested systems.
TEST_F(EffectTest, PlaysPausesStopsAndScalesItsSystems) {
    EXPECT_NE(burstPs, templ->particleSystems[0]) << "the instance lists its own systems";
    EXPECT_TRUE(burstPs->transform().IsChildOf(effect->transform()));
    ASSERT_NE(sparksPs, nullptr);
    EXPECT_EQ(effect->meshRenderers().size(), 1u);
    // Only the nested system was given a particle renderer, so one is the full count.
    EXPECT_EQ(effect->particleRenderers().size(), 1u);

    effect->Play();
    EXPECT_TRUE(burstPs->isPlaying());
    EXPECT_TRUE(sparksPs->isPlaying());
    EXPECT_TRUE(effect->animations[0]->isPlaying());
    // The odd time serves as a marker: a restart would reset it, and the command count would rise.
    burstPs->time = 0.75f;
    const int commands = burstPs->commandCount();
    // Stopping the animation alone separates the two cases: the second Play has to start it again
    // while leaving the running particle systems untouched.
    effect->animations[0]->Stop();
    effect->Play();
    EXPECT_EQ(burstPs->commandCount(), commands) << "a playing system is left alone";
    EXPECT_EQ(burstPs->time, 0.75f);
    EXPECT_TRUE(effect->animations[0]->isPlaying()) << "the animations still play";

    effect->SetTimeScale(fix::Half);
    EXPECT_EQ(burstPs->simulationSpeed, 0.5f);
    EXPECT_EQ(sparksPs->simulationSpeed, 0.5f);
    EXPECT_EQ(effect->animations[0]->GetState("flash")->speed, 0.5f);
    // The template keeps speed 1, which shows that the scale went to the instance's copies.
    EXPECT_EQ(templ->particleSystems[0]->simulationSpeed, 1.0f);

    effect->Pause();
    EXPECT_TRUE(sparksPs->isPaused());
    effect->Stop();
    EXPECT_TRUE(sparksPs->isStopped());
    EXPECT_TRUE(sparksPs->hasParticles()) << "stopping only ends emission";
    EXPECT_FALSE(effect->animations[0]->isPlaying());

    // The lifetime sets the time of the systems, nested ones included, so 1.5 is read back as
    // their current time.
    effect->SetParticleObjectLifetime(1.5);
    EXPECT_EQ(sparksPs->time, 1.5f);
    effect->SetShaderTime(3.0f);
    // Shader time is written to the material of both renderer kinds, mesh and particle.
    EXPECT_EQ(effect->meshRenderers()[0]->sharedMaterial->GetFloat("_QorTime"), 3.0f);
    EXPECT_EQ(effect->particleRenderers()[0]->sharedMaterial->GetFloat("_QorTime"), 3.0f);

    // Deactivation rewinds the systems and keeps playing ones playing.
    effect->Play();
    // A time other than zero is needed to see the rewind. The instance stays alive in its pool
    // after recycling, so its systems can still be read.
    sparksPs->time = 0.4f;
    pools->Recycle(effect);
    EXPECT_EQ(sparksPs->time, 0.0f);
    EXPECT_TRUE(sparksPs->isPlaying());
}

// Catches an operation on a missing listed system being undefined behaviour.
TEST_F(EffectTest, MissingSystemsAreNamed) {
    // The effect's list still holds the dead handle, so the operations below meet an entry that
    // compares equal to null.
    engine::DestroyImmediate(burstPs);
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { effect->Play(); }, [&] { effect->Pause(); }, [&] { effect->Stop(); },
             [&] { effect->SetTimeScale(fix::One); }, [&] { effect->SetParticleObjectLifetime(1.0); }}) {
        // The instance carries its template's name, which is why the message says 'blast'.
        const std::string message = MissingMessage(call);
        EXPECT_NE(message.find("'blast' has no ParticleSystem"), std::string::npos) << message;
    }
}

// Catches a pooled player that plays the template's animation instead of its own.
TEST_F(PoolTest, PooledAnimationPlayerDrivesItsOwnCopy) {
    world->Initialize();
    Handle<QorAnimationPlayerObject> templ = Template<QorAnimationPlayerObject>("door");
    Handle<engine::GameObject> mesh = scene.CreateObject("panel");
    mesh->transform().SetParent(&templ->transform(), false);
    mesh->AddComponent<engine::MeshRenderer>()->sharedMaterial = engine::Material::WithShader("m");
    auto clip = Handle<engine::AnimationClip>::Make("open");
    clip->length = 1.0f;
    Handle<engine::Animation> animation = templ->gameObject().AddComponent<engine::Animation>();
    animation->AddClip(clip, "open");
    // The template refers to its own animation here. In a copy this reference must lead to the
    // copy's animation, or the players would share one.
    templ->setAnimation(animation);

    auto player = pools->Get(templ).As<QorAnimationPlayerObject>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->animation(), nullptr);
    EXPECT_NE(player->animation(), animation);
    // Comparing addresses shows that the animation sits on the player's own object, not merely on
    // some object other than the template.
    EXPECT_EQ(&player->animation()->gameObject(), &player->gameObject());
    ASSERT_TRUE(player->Play(QorEntity{1, 1}, "open", 5, 1.0f));
    // Play samples at once: the player's animation has one sample right after the call, and the
    // template's has none.
    EXPECT_TRUE(animation->samples().empty());
    EXPECT_EQ(player->animation()->samples().size(), 1u);
    player->SetShaderTime(2.0f);
    // The renderer sits on a child object, so the shader time has to travel down the hierarchy.
    EXPECT_EQ(
        player->transform().GetChild(0).gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial->GetFloat(
            "_QorTime"),
        2.0f);
}

}  // namespace
}  // namespace qor
