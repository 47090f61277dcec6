#include "presentation/systems/qor_animation_systems.h"

#include <gtest/gtest.h>

#include <string>

#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_scene_controller.h"
#include "data/objects/qor_unity_animator_object.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/core/animator.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/systems/qor_animation_player_util.h"
#include "presentation_fixture.h"

namespace qor {
namespace {

class AnimationSystemsTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // A clip player template with a one-second clip "A".
        auto go = scene.CreateObject("clip player");
        playerTemplate = PlayerTemplate("clip player", "A");
        // An effect template with a material of its own and a particle system.
        auto fx = scene.CreateObject("spark");
        fxMaterial = engine::Material::WithShader("Vexa/Fx");
        fx->AddComponent<engine::MeshRenderer>()->sharedMaterial = fxMaterial;
        auto effect = fx->AddComponent<QorUnityVisualEffectObject>();
        effect->particleSystems.push_back(fx->AddComponent<engine::ParticleSystem>());
        fxTemplate = fx;
        auto an = scene.CreateObject("walker");
        auto animator = an->AddComponent<engine::Animator>();
        animator->AddParameter("speed", engine::AnimatorControllerParameterType::Float);
        an->AddComponent<QorUnityAnimatorObject>()->animator = animator;
        animatorTemplate = an;
    }
    // A clip player template with a one-second clip.
    QorGameObjectRef PlayerTemplate(const char* name, const char* clipName) {
        auto go = scene.CreateObject(name);
        go->SetActive(false);
        auto animation = go->AddComponent<engine::Animation>();
        auto clip = engine::Handle<engine::AnimationClip>::Make(clipName);
        clip->length = 1.0f;
        clip->wrapMode = engine::WrapMode::Once;
        animation->AddClip(clip, clipName);
        animation->clip = clip;
        go->AddComponent<QorAnimationPlayerObject>();
        go->SetActive(true);
        return go;
    }
    QorEntity Player(const char* name, const std::string& clip, fix timescale = fix::One,
                     const QorGameObjectRef& prefab = nullptr) {
        const QorEntity e = world->CreateEntity(name);
        QorAnimationPlayerComp comp = QorSystem::CreateComp<QorAnimationPlayerComp>();
        comp.prefab = prefab ? prefab : playerTemplate;
        comp.playAutomatically = true;
        comp.animationName = clip;
        comp.timescale = timescale;
        e.AddComp<QorAnimationPlayerComp>(comp);
        return e;
    }
    QorEntity Effect(const char* name, const QorGameObjectRef& prefab) {
        const QorEntity e = world->CreateEntity(name);
        QorVisualEffectComp comp = QorSystem::CreateComp<QorVisualEffectComp>();
        comp.prefab = prefab;
        e.AddComp<QorVisualEffectComp>(comp);
        return e;
    }
    static QorAnimationPlayerObject* PlayerObject(QorEntity e) {
        return e.GetComp<QorAnimationPlayerRuntimeComp>().animationPlayerObject.get();
    }
    static QorUnityVisualEffectObject* EffectObject(QorEntity e) {
        return e.GetComp<QorVisualEffectRuntimeComp>().visualEffectObject.get();
    }

    QorGameObjectRef playerTemplate;
    QorGameObjectRef fxTemplate;
    QorGameObjectRef animatorTemplate;
    engine::Handle<engine::Material> fxMaterial;
};

// Catches an automatic play of an empty name, a player that ignores its comp's
// time scale, and a missing player comp that loses (or steps) the player's state.
TEST_F(AnimationSystemsTest, ClipPlayersStepAtTheirTimeScale) {
    const QorEntity idle = Player("idle", "");
    ASSERT_NE(PlayerObject(idle), nullptr);
    EXPECT_FALSE(PlayerObject(idle)->currentState().has_value());
    const QorEntity fast = Player("fast", "A", fix(2));
    ASSERT_TRUE(PlayerObject(fast)->currentState().has_value());
    const fix dt = fix(1) / fix(10);
    Step(dt);
    EXPECT_EQ(PlayerObject(fast)->currentState()->time, dt * fix(2));
    fast.RemoveComp<QorAnimationPlayerComp>();
    ASSERT_TRUE(fast.HasComp<QorAnimationPlayerRuntimeComp>());
    Step(dt);
    EXPECT_EQ(PlayerObject(fast)->currentState()->time, dt * fix(2));
    EXPECT_EQ(Errors("Cannot find comp"), 0u);
    // Removing the run-time comp gives the object back.
    const std::size_t idleBefore = pools->FindPool(playerTemplate)->idleCount();
    fast.RemoveComp<QorAnimationPlayerRuntimeComp>();
    EXPECT_EQ(pools->FindPool(playerTemplate)->idleCount(), idleBefore + 1);
}

// Catches a template that is not tested before the pools' get (which throws), an
// instance without a player kept out of its pool, and a step that stops at (or
// reports every step) a run-time comp without an object.
TEST_F(AnimationSystemsTest, TemplatesWithoutTheirComponentsAreReportedOnce) {
    const QorGameObjectRef plain = scene.CreateObject("plain");
    auto pooledOnly = scene.CreateObject("pooled only");
    pooledOnly->AddComponent<QorUnityPooledObject>();
    QorAnimationPlayerComp comp = QorSystem::CreateComp<QorAnimationPlayerComp>();
    comp.prefab = plain;
    const QorEntity a = world->CreateEntity("a");
    a.AddComp<QorAnimationPlayerComp>(comp);
    EXPECT_EQ(Errors("Missing 'QorUnityPooledObject' component on prefab 'plain'."), 1u);
    comp.prefab = pooledOnly;
    const QorEntity b = world->CreateEntity("b");
    b.AddComp<QorAnimationPlayerComp>(comp);
    EXPECT_EQ(Errors("Missing 'QorAnimationPlayerObject' component on prefab pooled only"), 1u);
    EXPECT_EQ(pools->FindPool(pooledOnly)->idleCount(), 1u);
    const QorEntity fine = Player("fine", "A");
    Step();
    Step();
    EXPECT_EQ(Errors("AnimationRuntimeComp animationPlayerObject is empty"), 2u);  // a and b, once each
    EXPECT_GT(PlayerObject(fine)->currentState()->time, fix::Zero);
    // The animator and effect report their own lines.
    QorUnityAnimatorComp animator = QorSystem::CreateComp<QorUnityAnimatorComp>();
    animator.prefab = plain;
    world->CreateEntity("c").AddComp<QorUnityAnimatorComp>(animator);
    animator.prefab = pooledOnly;
    const QorEntity d = world->CreateEntity("d");
    d.AddComp<QorUnityAnimatorComp>(animator);
    EXPECT_EQ(Errors("Missing 'QorUnityPooledObject' component on prefab 'plain'."), 2u);
    EXPECT_EQ(Errors("Missing 'QorUnityAnimatorObject' component on prefab 'pooled only'."), 1u);
    EXPECT_FALSE(d.GetComp<QorUnityAnimatorRuntimeComp>().animatorObject);
    const QorEntity e = Effect("e", pooledOnly);
    EXPECT_EQ(Errors("Missing 'QorUnityVisualEffectObject' component on prefab 'pooled only'."), 1u);
    EXPECT_EQ(Errors("Missing 'visualEffectObject 'pooled only'."), 1u);
    Step();
    EXPECT_EQ(e.GetComp<QorVisualEffectComp>().command, QorVisualEffectCommand::None);
}

// Catches a command carried out twice or never reset, a time scale applied while
// the comp says not to, and an effect that does not follow its transform.
TEST_F(AnimationSystemsTest, VisualEffectCommandsRunOnceAndTimeScaleFollowsTheComp) {
    const QorEntity e = Effect("fx", fxTemplate);
    QorUnityVisualEffectObject* effect = EffectObject(e);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->particleSystems[0]->isPlaying());  // auto play
    e.AddComp<QorTransformComp>().position = FVector3(fix(1), fix(2), fix(3));
    auto& comp = e.GetComp<QorVisualEffectComp>();
    comp.command = QorVisualEffectCommand::Hide;
    comp.timeScale = fix(3);
    Step();
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_EQ(e.GetComp<QorVisualEffectComp>().command, QorVisualEffectCommand::None);
    EXPECT_EQ(effect->particleSystems[0]->simulationSpeed, 3.0f);
    EXPECT_EQ(effect->transform().localPosition(), (engine::Vector3{1, 2, 3}));
    effect->gameObject().SetActive(true);
    Step();
    EXPECT_TRUE(effect->gameObject().activeSelf());
    e.GetComp<QorVisualEffectComp>().affectByTimeScale = false;
    e.GetComp<QorVisualEffectComp>().timeScale = fix(5);
    Step();
    EXPECT_EQ(effect->particleSystems[0]->simulationSpeed, 3.0f);
    // Removing the comp returns the object through its run-time comp.
    e.RemoveComp<QorVisualEffectComp>();
    EXPECT_FALSE(e.HasComp<QorVisualEffectRuntimeComp>());
    EXPECT_EQ(pools->FindPool(fxTemplate)->idleCount(), 1u);
}

// Catches an animator speed not taken from its comp at each render step.
TEST_F(AnimationSystemsTest, AnimatorSpeedFollowsItsComp) {
    QorUnityAnimatorComp comp = QorSystem::CreateComp<QorUnityAnimatorComp>();
    comp.prefab = animatorTemplate;
    comp.timeScale = fix(1) / fix(2);
    const QorEntity e = world->CreateEntity("walker");
    e.AddComp<QorUnityAnimatorComp>(comp);
    QorUnityAnimatorObject* animator = e.GetComp<QorUnityAnimatorRuntimeComp>().animatorObject.get();
    ASSERT_NE(animator, nullptr);
    Step();
    EXPECT_EQ(animator->animator->GetFloat("speed"), 0.5f);
    e.RemoveComp<QorUnityAnimatorComp>();
    EXPECT_FALSE(e.HasComp<QorUnityAnimatorRuntimeComp>());
}

// Catches a global time scale of 0 that still moves the shader times, a global
// comp read from the wrong place, and no fallback to the engine's time.
TEST_F(AnimationSystemsTest, GlobalTimeScaleDrivesParticlesAndShaderTime) {
    auto controllerObject = scene.CreateObject("scene");
    auto controller = controllerObject->AddComponent<QorSceneController>();
    controller->particalSystems.push_back(controllerObject->AddComponent<engine::ParticleSystem>());
    const QorEntity fx = Effect("fx", fxTemplate);
    fx.AddComp<QorTimeScaleComp>().time = fix(4);
    // No global comp: the engine's scale and real time.
    loop.time().SetTimeScale(0.5f);
    clock.Advance(2.0);
    Step();
    EXPECT_EQ(controller->particalSystems[0]->simulationSpeed, 0.5f);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_QorTime"), loop.time().realtimeSinceStartup());
    EXPECT_EQ(fxMaterial->GetFloat("_QorTime"), 4.0f);
    // A global comp decides; 0 freezes every shader time.
    QorGlobalTimeScaleComp& global = world->singleton().AddComp<QorGlobalTimeScaleComp>();
    global.timeScale = fix::Zero;
    global.time = fix(9);
    fx.GetComp<QorTimeScaleComp>().time = fix(6);
    const float before = engine::Shader::GetGlobalFloat("_QorTime");
    Step();
    EXPECT_EQ(controller->particalSystems[0]->simulationSpeed, 0.0f);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_QorTime"), before);
    EXPECT_EQ(fxMaterial->GetFloat("_QorTime"), 4.0f);
    world->singleton().GetComp<QorGlobalTimeScaleComp>().timeScale = fix(2);
    Step();
    EXPECT_EQ(controller->particalSystems[0]->simulationSpeed, 2.0f);
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_QorTime"), 9.0f);
    EXPECT_EQ(fxMaterial->GetFloat("_QorTime"), 6.0f);
}

// Catches utility calls that reach a missing player, and an AsyncPlay that does
// not take the target's clip and ratio.
TEST_F(AnimationSystemsTest, PlayerUtilityForwardsOnlyToPlayers) {
    const QorEntity none = world->CreateEntity("none");
    QorAnimationPlayerUtil::Play(none, "A", -1, 1.0f);
    QorAnimationPlayerUtil::Stop(none);
    // The reported name is that of the object with the clips: here also a clip's.
    const QorGameObjectRef dance = PlayerTemplate("dance", "dance");
    const QorEntity leader = Player("leader", "dance", fix::One, dance);
    Step(fix(1) / fix(4));
    const QorEntity follower = Player("follower", "", fix::One, dance);
    QorAnimationPlayerUtil::AsyncPlay(follower, none, -1);
    EXPECT_FALSE(PlayerObject(follower)->currentState().has_value());
    QorAnimationPlayerUtil::AsyncPlay(follower, leader, 5);
    ASSERT_TRUE(PlayerObject(follower)->currentState().has_value());
    Step(fix::Zero);  // the jump lands at the next step
    EXPECT_EQ(PlayerObject(follower)->GetAnimationRatio(), PlayerObject(leader)->GetAnimationRatio());
    QorAnimationPlayerUtil::Pause(leader);
    EXPECT_TRUE(PlayerObject(leader)->paused());
    QorAnimationPlayerUtil::Resume(leader);
    EXPECT_FALSE(PlayerObject(leader)->paused());
}

}  // namespace
}  // namespace qor
