#include "presentation/game/systems/game_presentation_systems.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/objects/qor_unity_visual_effect_object.h"
#include "ecs/system_manager.h"
#include "foundation/engine_math/fconvert.h"
#include "game_presentation_fixture.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/render/line_renderer.h"
#include "presentation/game/systems/scene_effect_behaviours.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation/render/environment_settings.h"

namespace qor {
namespace {

namespace FME = FixedMathExtension;

class GameSystemsTest : public GamePresentationTest {
protected:
    // A pooled effect template, with a one-second clip "Hit" when `withClip`.
    QorGameObjectRef EffectTemplate(const char* name, bool withClip) {
        auto go = scene.CreateObject(name);
        go->SetActive(false);
        auto effect = go->AddComponent<QorUnityVisualEffectObject>();
        if (withClip) {
            auto animation = go->AddComponent<engine::Animation>();
            auto clip = engine::Handle<engine::AnimationClip>::Make("Hit");
            clip->length = 2.0f;
            animation->AddClip(clip, "Hit");
            animation->playAutomatically = false;
            effect->animations.push_back(animation);
        }
        return go;
    }
    QorEntity Effect(const char* name, const QorGameObjectRef& prefab) {
        const QorEntity e = world->CreateEntity(name);
        QorVisualEffectComp comp = QorSystem::CreateComp<QorVisualEffectComp>();
        comp.prefab = prefab;
        e.AddComp<QorVisualEffectComp>(comp);
        return e;
    }
    static AnimationPlayerComp Player(const char* clip, bool autoPlay, fix normalizedTime) {
        AnimationPlayerComp comp = QorSystem::CreateComp<AnimationPlayerComp>();
        comp.animationName = clip;
        comp.autoPlay = autoPlay;
        comp.normalizedTime = normalizedTime;
        return comp;
    }
    static QorTransformComp Placed(FVector3 position, fix scaleX = fix(1)) {
        QorTransformComp t = QorSystem::CreateComp<QorTransformComp>();
        t.position = position;
        t.scale = FVector3(scaleX, fix(1), fix(1));
        return t;
    }
};

// Catches an effect without clips keeping its player comps (or binding a runtime comp).
TEST_F(GameSystemsTest, EffectWithoutClipsCompletesAtOnce) {
    const QorEntity e = Effect("spark", EffectTemplate("spark", false));
    e.AddComp<AnimationPlayerComp>(Player("Hit", false, fix()));
    EXPECT_FALSE(e.HasComp<AnimationPlayerComp>());
    EXPECT_FALSE(e.HasComp<AnimationPlayerRuntimeComp>());
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Complete"), 1u);
}

// Catches a fixed position drifting with the step, or the state left enabled after sampling.
TEST_F(GameSystemsTest, FixedPositionSamplesTheSamePoseEveryStep) {
    const QorEntity e = Effect("hit", EffectTemplate("hit", true));
    e.AddComp<AnimationPlayerComp>(Player("Hit", false, fix(0.5f)));
    ASSERT_TRUE(e.HasComp<AnimationPlayerRuntimeComp>());
    engine::Animation& animation = *e.GetComp<AnimationPlayerRuntimeComp>().animation;
    Step();
    Step();
    ASSERT_EQ(animation.samples().size(), 2u);
    for (const auto& sample : animation.samples()) {
        ASSERT_EQ(sample.size(), 1u);
        EXPECT_EQ(sample[0], (engine::Animation::SampledState{"Hit", 1.0f, 1.0f}));
    }
    EXPECT_FALSE(animation.GetState("Hit")->enabled);
}

// Catches the automatic advance ignoring the clip length or the speed.
TEST_F(GameSystemsTest, AutomaticPlayAdvancesBySpeedOverLength) {
    const QorEntity e = Effect("hit", EffectTemplate("hit", true));
    AnimationPlayerComp comp = Player("Hit", true, fix());
    comp.speed = fix(2);
    e.AddComp<AnimationPlayerComp>(comp);
    engine::Animation& animation = *e.GetComp<AnimationPlayerRuntimeComp>().animation;
    Step(fix(0.5f));
    Step(fix(0.5f));
    // 2 x 0.5 / 2 = 0.5 of the clip per step.
    EXPECT_FLOAT_EQ(animation.samples()[0][0].time, 1.0f);
    EXPECT_FLOAT_EQ(animation.samples()[1][0].time, 2.0f);
}

// Catches an unknown clip name sampling (or failing the run), or being reported every step.
TEST_F(GameSystemsTest, UnknownClipSamplesNothingAndSaysSoOnce) {
    const QorEntity e = Effect("hit", EffectTemplate("hit", true));
    e.AddComp<AnimationPlayerComp>(Player("Missing", false, fix()));
    Step();
    Step();
    EXPECT_TRUE(e.GetComp<AnimationPlayerRuntimeComp>().animation->samples().empty());
    EXPECT_EQ(Errors("Animation 'Missing' cannot be found"), 1u);
}

// Catches the runtime comp outliving its player comp.
TEST_F(GameSystemsTest, RuntimeCompGoesOneStepAfterItsPlayer) {
    const QorEntity e = Effect("hit", EffectTemplate("hit", true));
    e.AddComp<AnimationPlayerComp>(Player("Hit", false, fix()));
    e.RemoveComp<AnimationPlayerComp>();
    Step();
    EXPECT_FALSE(e.HasComp<AnimationPlayerRuntimeComp>());
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "remove"), 1u);
}

class FollowTest : public GameSystemsTest {
protected:
    void SetUp() override {
        GameSystemsTest::SetUp();
        target = QorLuaEntityDatabase::CreateEntity(1, 11, "target");
        follower = QorLuaEntityDatabase::CreateEntity(2, 12, "follower");
        holder = world->CreateEntity("holder");
    }
    FollowEntityComp Follow(FVector3 offset, FVector3 axis, bool flip) {
        FollowEntityComp comp = QorSystem::CreateComp<FollowEntityComp>();
        comp.targetId = 1;
        comp.followId = 2;
        comp.offset = offset;
        comp.axis = axis;
        comp.followFlip = flip;
        holder.AddComp<FollowEntityComp>(comp);
        return comp;
    }
    QorEntity target, follower, holder;
};

// Catches the axis mask being ignored or the offset left out of the goal.
TEST_F(FollowTest, AxisMaskKeepsTheFollowersHeight) {
    target.AddComp<QorTransformComp>(Placed(FVector3(fix(4), fix(3), fix(-2))));
    follower.AddComp<QorTransformComp>(Placed(FVector3(fix(0), fix(1), fix(0))));
    Follow(FVector3(fix(1), fix(5), fix(0.5f)), FVector3(fix(1), fix(0), fix(1)), false);
    Step();
    EXPECT_EQ(follower.GetComp<QorTransformComp>().position, FVector3(fix(5), fix(1), fix(-2) + fix(0.5f)));
}

// Catches the flip firing every step (or not negating the stored offset).
TEST_F(FollowTest, FlipFiresOnceWhenFacingsDisagree) {
    target.AddComp<QorTransformComp>(Placed(FVector3(), fix(-1)));
    follower.AddComp<QorTransformComp>(Placed(FVector3(), fix(1)));
    Follow(FVector3(fix(2), fix(0), fix(0)), FVector3::one, true);
    Step();
    Step();
    EXPECT_EQ(follower.GetComp<QorTransformComp>().scale.x, fix(-1));
    EXPECT_EQ(holder.GetComp<FollowEntityComp>().offset.x, fix(-2));
    EXPECT_EQ(follower.GetComp<QorTransformComp>().position.x, fix(-2));
}

// Catches a missing target or transform failing the run instead of skipping.
TEST_F(FollowTest, UnresolvedEntitiesAreSkipped) {
    follower.AddComp<QorTransformComp>(Placed(FVector3(fix(7), fix(0), fix(0))));
    Follow(FVector3(), FVector3::one, false);
    Step();  // the target has no transform
    holder.GetComp<FollowEntityComp>().targetId = 99;
    Step();  // no such entity
    EXPECT_EQ(follower.GetComp<QorTransformComp>().position.x, fix(7));
}

class LineTest : public GameSystemsTest {
protected:
    QorGameObjectRef LineTemplate(float width) {
        auto go = scene.CreateObject("line");
        auto line = go->AddComponent<engine::LineRenderer>();
        line->startWidth = width;
        line->endWidth = width;
        return go;
    }
    QorEntity Line(const QorGameObjectRef& prefab, std::vector<FVector3> points) {
        const QorEntity e = world->CreateEntity("path");
        LineRendererComp comp = QorSystem::CreateComp<LineRendererComp>();
        comp.lineRendererPrefab = prefab;
        *comp.path = std::move(points);
        e.AddComp<LineRendererComp>(comp);
        return e;
    }
    static std::vector<engine::Vector3> Points(QorEntity e) {
        return e.GetComp<LineRendererRuntimeComp>().lineRenderer->positions();
    }
};

// Catches the corner rule firing on the end points or for distant points, or a
// wrong corner point.
TEST_F(LineTest, ClosePointsGetACornerPoint) {
    const QorGameObjectRef prefab = LineTemplate(0.5f);
    const QorEntity two = Line(prefab, {FVector3(), FVector3(fix(0.1f), fix(), fix())});
    const QorEntity three =
        Line(prefab, {FVector3(), FVector3(fix(1), fix(), fix()), FVector3(fix(1.5f), fix(), fix())});
    Step();
    EXPECT_EQ(Points(two).size(), 2u);
    const std::vector<engine::Vector3> points = Points(three);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0], (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(points[1].x, 0.99f, 1e-6f);
    EXPECT_EQ(points[2], (engine::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(points[3], (engine::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(points[4], (engine::Vector3{1.5f, 0.0f, 0.0f}));
    Step();
    EXPECT_EQ(Points(three).size(), 5u);
}

// Catches the corner helper's edge rules: the first point alone, a point equal
// to the last one, and one within reach of it.
TEST_F(LineTest, CornerHelperEdges) {
    auto go = scene.CreateObject("bare");
    engine::LineRenderer& line = *go->AddComponent<engine::LineRenderer>();
    LineRendererRuntimeUpdateSystem::AddOptimizedPointToLineRenderer(line, {1.0f, 0.0f, 0.0f}, 3, 0.01f);
    EXPECT_EQ(line.positionCount(), 1);
    LineRendererRuntimeUpdateSystem::AddOptimizedPointToLineRenderer(line, {1.0f, 0.0f, 0.0f}, 3, 0.01f);
    LineRendererRuntimeUpdateSystem::AddOptimizedPointToLineRenderer(line, {1.005f, 0.0f, 0.0f}, 2, 0.01f);
    const std::vector<engine::Vector3> expected{{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
                                                {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.005f, 0.0f, 0.0f}};
    EXPECT_EQ(line.positions(), expected);
}

// Catches the line object outliving its comp, or visibility not reaching it.
TEST_F(LineTest, LineObjectFollowsItsCompAndVisibility) {
    const QorEntity e = Line(LineTemplate(0.1f), {FVector3()});
    engine::Handle<engine::LineRenderer> line = e.GetComp<LineRendererRuntimeComp>().lineRenderer;
    ASSERT_TRUE(line);
    e.GetComp<LineRendererComp>().visible = false;
    Step();
    EXPECT_FALSE(line->gameObject().activeSelf());
    e.RemoveComp<LineRendererComp>();
    EXPECT_FALSE(e.HasComp<LineRendererRuntimeComp>());
    EndFrame();
    EXPECT_FALSE(line);
}

// Catches a missing template, or one without a line renderer, failing the run or
// leaving an instance behind.
TEST_F(LineTest, TemplateWithoutLineRendererGivesTheMissingLine) {
    auto bare = scene.CreateObject("no line");
    const std::size_t objects = scene.objects().size();
    const QorEntity e = Line(bare, {FVector3(), FVector3(fix(1), fix(), fix())});
    const QorEntity none = Line(nullptr, {FVector3()});
    Step();
    EXPECT_FALSE(e.GetComp<LineRendererRuntimeComp>().lineRenderer);
    EXPECT_FALSE(none.GetComp<LineRendererRuntimeComp>().lineRenderer);
    EXPECT_EQ(Errors("Missing 'LineRenderer' component on prefab 'no line'."), 1u);
    EXPECT_EQ(Errors("Missing 'LineRenderer' component on prefab ''."), 1u);
    EXPECT_EQ(scene.objects().size(), objects);
}

class TintTest : public GameSystemsTest {
protected:
    void SetUp() override {
        GameSystemsTest::SetUp();
        profile = engine::Handle<engine::VolumeProfile>::Make("Game Profile");
        profile->Add<SceneTinter>();
        auto volumes = scene.CreateObject("Volumes");
        volumes->SetActive(false);
        volumes->AddComponent<CustomVolumeProfileManager>()->profile = profile;
        volumes->SetActive(true);
        tinter = CustomVolumeProfileManager::instance->GetVolumeComponent<SceneTinter>();
    }
    QorEntity Tint(const FColor& color) {
        const QorEntity e = world->CreateEntity("tint");
        SceneTinterComp comp = QorSystem::CreateComp<SceneTinterComp>();
        comp.tint = color;
        e.AddComp<SceneTinterComp>(comp);
        return e;
    }
    engine::Handle<engine::VolumeProfile> profile;
    SceneTinter* tinter = nullptr;
};

// Catches the tint not reset on removal, or the first slot's reset white not kept
// while a later comp lives (its colour is never applied).
TEST_F(TintTest, FirstSlotDecidesTheTint) {
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const QorEntity only = Tint(FColor::red);
    Step();
    EXPECT_EQ(tinter->tint.value(), FME::ToColor(FColor::red));
    only.RemoveComp<SceneTinterComp>();
    EXPECT_EQ(tinter->tint.value(), white);
    tinter->tint.SetValue(FME::ToColor(FColor::blue));
    Step();
    EXPECT_EQ(tinter->tint.value(), FME::ToColor(FColor::blue));

    const QorEntity first = Tint(FColor::green);
    Tint(FColor::red);
    Step();
    EXPECT_EQ(tinter->tint.value(), FME::ToColor(FColor::green));
    first.RemoveComp<SceneTinterComp>();
    tinter->tint.SetValue(FME::ToColor(FColor::blue));
    Step();
    EXPECT_EQ(tinter->tint.value(), white);
}

// Catches the hit systems ignoring the marker, or the framework's effect render
// running first (the effect object would take the old transform).
TEST_F(GameSystemsTest, HitEffectsNeedTheirMarker) {
    const QorGameObjectRef marked = EffectTemplate("bullet hit", false);
    marked->AddComponent<BulletHitEffectHandler>();
    const QorGameObjectRef melee = EffectTemplate("melee hit", false);
    const QorEntity bullet = Effect("bullet", marked);
    const QorEntity slash = Effect("slash", melee);
    bullet.AddComp<QorTransformComp>(Placed(FVector3()));
    slash.AddComp<QorTransformComp>(Placed(FVector3()));
    const FQuaternion turned(fix(0), fix(0), fix(0.6f), fix(0.8f));
    BulletHitEffectComp b = QorSystem::CreateComp<BulletHitEffectComp>();
    b.rotation = turned;
    bullet.AddComp<BulletHitEffectComp>(b);
    MeleeHitEffectComp m = QorSystem::CreateComp<MeleeHitEffectComp>();
    m.scale = FVector3(fix(3), fix(3), fix(3));
    slash.AddComp<MeleeHitEffectComp>(m);
    Step();
    EXPECT_EQ(bullet.GetComp<QorTransformComp>().rotation, turned);
    EXPECT_EQ(bullet.GetComp<QorVisualEffectRuntimeComp>().visualEffectObject->transform().localRotation(),
              FME::ToQuaternion(turned));
    EXPECT_EQ(slash.GetComp<QorTransformComp>().scale, FVector3(fix(1), fix(1), fix(1)));
}

// Catches the game's systems listed after the framework's in a phase.
TEST_F(GameSystemsTest, GameSystemsComeFirstInTheirPhase) {
    const auto& classes = systems.classes();
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes.front().name, "AnimationPlayerCompInitializeSystem");
}

}  // namespace
}  // namespace qor
