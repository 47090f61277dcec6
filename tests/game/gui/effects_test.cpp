/*
 * Runs the GUI effect controls in the fixture's scene and checks what they leave behind: transform
 * positions, mesh vertices, material values, particle counts, blur references and Lua tables. Time
 * comes from a manual clock, so a control that works over time moves on when a test calls Frame.
 * Tests of script settings register the control under a Lua global, change that table, and let
 * PopAndApply carry the change into the control. Objects whose destruction is deferred are checked
 * after scene.FrameEnd().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/gui/effects/modal_window.h"
#include "game/gui/effects/paralyze_bar_divider_control.h"
#include "game/gui/effects/particle_controls.h"
#include "game/gui/effects/pointer_controls.h"
#include "game/gui/effects/shake_control.h"
#include "game/gui/effects/unified_shadow.h"
#include "game/gui/effects/view_aids.h"
#include "gui/controls/control_lua_fixture.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/random.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/ui_particle_renderer.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/transform.h"
#include "presentation/render/blur_manager.h"

namespace qor {
namespace {

// The fixture adds a hand-driven clock and a host loop to the Lua fixture, which supplies the
// scene, the host and the log the tests read.
class EffectsTest : public test::ControlLuaTest {
protected:
    // The clock moves before the tick, so the tick already sees the new time. Tests pass larger
    // steps to skip seconds at once, such as Frame(4.0) for the particle lifetime.
    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        loop.Tick();
    }
    // Places the control away from the origin, so a shake that ends at (0, 0, 0) instead of at its
    // source fails. The z of 5 lets a test see that a pulse leaves the depth alone.
    ShakeControl& Shaker(float duration, int number) {
        auto& s = Make<ShakeControl>("shake");
        s.duration = duration;
        s.number = number;
        s.transform().SetPosition({10, 20, 5});
        return s;
    }
    // Declared before the loop, because members are constructed in declaration order and the loop
    // is built from the clock.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
};

// Catches a pulse out of its segment or toward another point, a shake that
// ends off its source (or a frame early), a second Shake that keeps the
// displaced place as its source, and a shake of no length or points that
// moves or divides by zero.
TEST_F(EffectsTest, ShakePulsesAndEndsAtItsSource) {
    // A fixed seed gives the same points on each run.
    engine::Random::InitState(7);
    ShakeControl& s = Shaker(1.0f, 4);
    s.Shake();
    ASSERT_EQ(s.points().size(), 4u);
    const engine::Vector3 source{10, 20, 5};
    // Shaken outside a frame: the first step took no time.
    float t = 0.0f;
    // Largest part of the way to its point that was sampled in each of the four segments.
    float furthest[4] = {};
    // The position is read before Frame, so the first sample is at t = 0. The last sample is near
    // 0.983, one frame before the end, where the control must still follow its last pulse.
    while (t < 0.99f) {
        const engine::Vector3 at = s.transform().position();
        // One second over four points gives segments of 0.25 s. At t = 0.6 the segment is 2, and
        // min keeps the index inside the four points.
        const int k = std::min(3, static_cast<int>(std::floor(t / 0.25f)));
        const engine::Vector2 p = s.points()[static_cast<std::size_t>(k)];
        // Half a sine wave per segment: 0 at both ends and 1 in the middle, so the control passes
        // its source between two points. At t = 0.6 it is 0.1 / 0.25 = 0.4 through the segment,
        // and sin(0.4 pi) is about 0.95 of the way to the point.
        const float along = std::sin((t - 0.25f * static_cast<float>(k)) / 0.25f * 3.14159265f);
        EXPECT_NEAR(at.x, 10 + p.x * along, 1e-3f) << t;
        EXPECT_NEAR(at.y, 20 + p.y * along, 1e-3f) << t;
        EXPECT_EQ(at.z, 5.0f);
        furthest[k] = std::max(furthest[k], std::abs(along));
        Frame();
        t += 1.0f / 60.0f;
    }
    // A segment lasts 15 frames, so its middle falls between frames 7 and 8. The nearest sample
    // reaches about sin(7/15 pi) = 0.994, hence a bound just below 1.
    for (float f : furthest) EXPECT_GT(f, 0.97f) << "each pulse reaches its point";
    // The loop above ends at about t = 1.0; these frames carry the shake past its duration
    // whatever the rounding of the float sum.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(s.transform().position(), source);
    EXPECT_FALSE(s.shaking());

    s.Shake();
    // Ten frames are 0.167 s, two thirds through the first segment, so the control is well away
    // from its source when the second Shake comes.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_NE(s.transform().position(), source);
    s.Shake();
    // 80 frames are 1.33 s, longer than the whole restarted shake.
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_EQ(s.transform().position(), source) << "the restart keeps the first source";

    // One case has no duration and the other no points. The position is checked both right after
    // Shake and 70 frames later, so neither an immediate nor a late move goes unseen.
    for (const auto& [duration, number] : {std::pair{0.0f, 4}, std::pair{1.0f, 0}}) {
        s.duration = duration;
        s.number = number;
        s.Shake();
        EXPECT_EQ(s.transform().position(), source);
        for (int i = 0; i < 70; ++i) Frame();
        EXPECT_EQ(s.transform().position(), source);
        EXPECT_FALSE(s.shaking());
    }
}

// Catches points outside the ranges, one-sided points, and the sides chosen
// by the wrong numbers.
TEST_F(EffectsTest, ShakePointsSpanBothSides) {
    // With 500 points an even choice of side gives about 250 negatives with a spread of about 11,
    // so the bounds 200 and 300 leave more than four times that spread on either side.
    ShakeControl& s = Shaker(1.0f, 500);
    engine::Random::InitState(3);
    s.Shake();
    int left = 0, down = 0;
    for (const engine::Vector2& p : s.points()) {
        EXPECT_LE(std::abs(p.x), 1.0f);
        EXPECT_LE(std::abs(p.y), 1.0f);
        left += p.x < 0 ? 1 : 0;
        down += p.y < 0 ? 1 : 0;
    }
    EXPECT_GT(left, 200);
    EXPECT_LT(left, 300);
    EXPECT_GT(down, 200);
    EXPECT_LT(down, 300);
    s.verticalMin = 2;
    s.verticalMax = 1;  // below the minimum: no range
    s.horizontalMin = 1;
    s.horizontalMax = 3;
    // A size is the minimum plus a share of the range: 1 + 0.5 * (3 - 1) = 2 for x in the first
    // row. The vertical size stays 2 because its range is empty. The third row tells the side
    // numbers apart: r1 = 0.5 with r3 = 0.51 gives a negative y and a positive x, which fits r1
    // choosing y's side, r3 choosing x's, and exactly 0.5 falling on the negative side.
    const struct {
        float r1, r2, r3, r4, x, y;
    } cases[] = {{0.6f, 0.5f, 0.6f, 0.5f, 2, 2}, {0.4f, 1, 0.4f, 1, -3, -2}, {0.5f, 0, 0.51f, 0, 1, -2}};
    for (const auto& c : cases) {
        const engine::Vector2 p = s.Point(c.r1, c.r2, c.r3, c.r4);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
}

// Catches settings not taken from the table, a command left in the list, and
// commands of another "type" not shaking.
TEST_F(EffectsTest, ShakeScriptsSetAndCommand) {
    // Starts with no duration and no points, a state in which Shake does nothing, so the shake
    // seen after the apply also proves that the settings are taken before the command runs.
    ShakeControl& s = Shaker(0, 0);
    Run("ShakeControl = {}");
    Register(s, "s");
    EXPECT_EQ(Eval("s.verticalMax .. ' ' .. s.number .. ' ' .. #s.commands"), "1.0 0 0");
    Run("s.duration = 0.5; s.number = 2; s.horizontalMax = 0.25; s.commands = {{type = 'Other'}}");
    PopAndApply(s, "s");
    EXPECT_FLOAT_EQ(s.duration, 0.5f);
    EXPECT_EQ(s.number, 2);
    EXPECT_FLOAT_EQ(s.horizontalMax, 0.25f);
    EXPECT_TRUE(s.shaking());
    EXPECT_EQ(Eval("#s.commands"), "0");
}

// Catches a pivot that stops moving while "dirty" stays true, clears the
// table's flag, moves to a number, or stops reporting its position.
TEST_F(EffectsTest, PivotReportsAndMovesWhileDirty) {
    auto& p = Make<PivotControl>("pivot");
    p.transform().SetPosition({1, 2, 3});
    Run("PivotControl = {}");
    Register(p, "p");
    EXPECT_EQ(Eval("p.position.x .. ' ' .. p.position.z .. ' ' .. tostring(p.dirty)"), "1.0 3.0 false");
    Run("p.newPosition = qlua.vector3(4, 5, 6); p.dirty = true");
    PopAndApply(p, "p");
    EXPECT_EQ(p.transform().position(), (engine::Vector3{4, 5, 6}));
    // Put elsewhere by hand, so that only a second move by the next apply can bring the pivot back
    // to (4, 5, 6).
    p.transform().SetPosition({0, 0, 0});
    PopAndApply(p, "p");
    EXPECT_EQ(p.transform().position(), (engine::Vector3{4, 5, 6})) << "moved on every apply";
    EXPECT_EQ(Eval("tostring(p.dirty)"), "true");
    // A value of the wrong type leaves the position as it is and logs an error, although dirty is
    // still true.
    Run("p.newPosition = 7");
    p.transform().SetPosition({0, 0, 0});
    PopAndApply(p, "p");
    EXPECT_EQ(p.transform().position(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Control 'pivot' has a \"newPosition\" of type number"), 1u);
    host.dirty.clear();
    Frame();
    p.transform().SetPosition({8, 0, 0});
    p.ThreadedPushToLua(L, p.GetCsharpData());
    EXPECT_EQ(Eval("p.position.x"), "8.0");
}

// Catches a range flag that does not mark the data, and an apply that keeps
// the flag (the scripts take it as a pulse).
TEST_F(EffectsTest, MouseRangeAndRayBlock) {
    auto& range = Make<MouseRangeControl>("range");
    Run("MouseRangeControl = {}");
    Register(range, "r");
    PointerEventData event(nullptr);
    range.OnPointerEnter(event);
    EXPECT_TRUE(range.isOn());
    EXPECT_EQ(host.dirty.size(), 1u);
    range.ThreadedPushToLua(L, range.GetCsharpData());
    EXPECT_EQ(Eval("tostring(r.isOn)"), "true");
    PopAndApply(range, "r");
    EXPECT_FALSE(range.isOn());

    // The block is centred on (500, 300). The cases bracket its right edge at 700 and its upper
    // edge at 350 by one pixel on each side.
    auto& block = Make<MouseRayBlock>("block");
    block.rectTransform = block.gameObject().GetComponent<engine::RectTransform>();
    block.transform().SetPosition({500, 300, 0});
    const struct {
        engine::Vector2 at;
        bool inside;
    } cases[] = {{{500, 300}, true}, {{699, 349}, true}, {{701, 300}, false}, {{500, 351}, false}};
    for (const auto& c : cases) {
        block.Check(c.at);
        EXPECT_EQ(block.block(), c.inside) << c.at.x << ", " << c.at.y;
    }
}

// Builds an inactive effect whose renderer lists the particle system on its own object. The spawn
// test reads a copy's size through that list, so a copy's list has to lead to the copy's own
// system and not to the template's.
engine::Handle<engine::GameObject> EffectTemplate(engine::Scene& scene, engine::MinMaxCurve size) {
    auto effect = scene.CreateObject("spark");
    effect->SetActive(false);
    effect->AddComponent<engine::RectTransform>();
    auto ps = effect->AddComponent<engine::ParticleSystem>();
    ps->startSize = size;
    effect->AddComponent<engine::UIParticleRenderer>()->particles.push_back(ps);
    return effect;
}

// Catches a count of -1 that scales, sizes other than constants scaled or the
// two-constant ends left alone, an unknown name that spawns, an effect that
// outlives its time, and a disable that leaves effects behind.
TEST_F(EffectsTest, SpawnScalesStartSizeAndExpires) {
    auto camera = scene.CreateObject("camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->orthographic = true;
    camera->transform().SetPosition({0, 0, -10});
    auto& spawner = Make<UIParticleSpawnControl>("spawner");
    using Mode = engine::ParticleSystemCurveMode;
    // The size fields are mode, constant, minimum, maximum and curve multiplier. A count of 3
    // turns the two constants 0.5 and 2 into 1.5 and 6, while the curve keeps its multiplier of 2.
    const struct {
        engine::MinMaxCurve size;
        float count;
        float constant, min, max, multiplier;
    } cases[] = {{{Mode::Constant, 0.5f, 0, 0, 1}, -1, 0.5f, 0, 0, 1},
                 {{Mode::Constant, 0.5f, 0, 0, 1}, 2, 1.0f, 0, 0, 1},
                 {{Mode::TwoConstants, 0, 0.5f, 2, 1}, 3, 0, 1.5f, 6, 1},
                 {{Mode::Curve, 0, 0, 0, 2}, 3, 0, 0, 0, 2}};
    for (const auto& c : cases) {
        // The list is replaced for each case, so the name "spark" finds that case's template. No
        // frame runs inside the loop, so the four copies are still alive when they are counted
        // afterwards.
        spawner.templates = {{"spark", EffectTemplate(scene, c.size)}};
        spawner.Spawn("spark", {}, fix(c.count));
        ASSERT_FALSE(spawner.spawned().empty());
        auto copy = spawner.spawned().back();
        EXPECT_EQ(copy->transform().parent(), &spawner.transform());
        auto renderer = copy->GetComponent<engine::UIParticleRenderer>();
        EXPECT_TRUE(renderer->isPlaying());
        const engine::MinMaxCurve& s = renderer->particles.front()->startSize;
        EXPECT_FLOAT_EQ(s.constant, c.constant) << c.count;
        EXPECT_FLOAT_EQ(s.constantMin, c.min);
        EXPECT_FLOAT_EQ(s.constantMax, c.max);
        EXPECT_FLOAT_EQ(s.curveMultiplier, c.multiplier);
        EXPECT_FLOAT_EQ(spawner.templates[0].effect->GetComponent<engine::ParticleSystem>()->startSize.Evaluate(1),
                        c.size.Evaluate(1))
            << "the template stays";
    }
    spawner.Spawn("none", {}, fix(1));
    EXPECT_EQ(spawner.spawned().size(), 4u);
    // The effects are still there after 4 s and gone after 5.5 s, which brackets their lifetime.
    Frame(4.0);
    EXPECT_EQ(spawner.spawned().size(), 4u);
    Frame(1.5);
    EXPECT_EQ(spawner.spawned().size(), 0u);

    spawner.Spawn("spark", {}, fix(1));
    // Kept from before the disable, because the list is emptied at once while the object itself is
    // only checked as destroyed after FrameEnd.
    auto live = spawner.spawned().front();
    spawner.gameObject().SetActive(false);
    EXPECT_TRUE(spawner.spawned().empty());
    scene.FrameEnd();
    EXPECT_FALSE(live);
}

// Catches a distance not rounded up before the rate, an accumulator kept
// after emitting, and emission left on.
TEST_F(EffectsTest, OverDistanceEmitsByRate) {
    auto object = scene.CreateObject("trail");
    // Kept inactive until the particle list is filled, so that activation finds the system and can
    // switch its own emission off.
    object->SetActive(false);
    auto rect = object->AddComponent<engine::RectTransform>();
    auto ps = object->AddComponent<engine::ParticleSystem>();
    ps->rateOverDistance.constant = 2;
    auto emission = object->AddComponent<UIParticleOverDistanceEmission>();
    emission->particles.push_back(ps);
    object->SetActive(true);
    EXPECT_FALSE(ps->emissionEnabled);
    emission->Tick();
    EXPECT_EQ(ps->emittedCount(), 0);
    // A move of 2.3 counts as 3, and 3 * 2 gives 6 particles; unrounded, the product would be 4.6.
    rect->SetAnchoredPosition({2.3f, 0});
    emission->Tick();
    EXPECT_EQ(ps->emittedCount(), 6);
    EXPECT_EQ(emission->accumulated()[0], 0.0f);
    // A move of 4 at a rate of 0.1 makes 0.4 of a particle. Nothing is emitted, and the distance
    // stays in the accumulator for later ticks.
    ps->rateOverDistance.constant = 0.1f;
    rect->SetAnchoredPosition({2.3f, 4});
    emission->Tick();
    EXPECT_EQ(ps->emittedCount(), 6);
    EXPECT_FLOAT_EQ(emission->accumulated()[0], 4.0f);
}

// Catches shadows drawn after the graphic, a wrong offset or colour, alpha
// not scaled by the vertex's, growth during the pass, and profiles not shared.
TEST_F(EffectsTest, UnifiedShadowOnAQuad) {
    auto profileObject = scene.CreateObject("profile");
    auto profile = profileObject->AddComponent<UnifiedShadowProfile>();
    // Both shadows use the one profile, so a change made through either must show in the other.
    const auto shadowOn = [&](const char* name) {
        auto object = scene.CreateObject(name);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<Image>();
        auto s = object->AddComponent<UnifiedShadow>();
        s->profile = profile;
        return s;
    };
    auto shadow = shadowOn("a");
    auto other = shadowOn("b");
    VertexHelper vh;
    // Two triangles whose x equals the vertex index, so each output vertex can be traced to its
    // origin. Only vertex 0 is half transparent.
    std::vector<UIVertex> quad(6);
    for (int i = 0; i < 6; ++i) {
        quad[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 10, 0};
        quad[static_cast<std::size_t>(i)].color = {200, 100, 50, static_cast<std::uint8_t>(i == 0 ? 128 : 255)};
    }
    vh.AddUIVertexTriangleStream(quad);
    shadow->ModifyMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 12);
    // The first six vertices are the shadow, since what comes earlier in the stream is drawn
    // underneath. They are moved by (1, -1) and black, with half the alpha of their vertex: 128
    // becomes 64 and 255 becomes 128. The last six are the untouched quad.
    for (int i = 0; i < 12; ++i) {
        UIVertex v;
        vh.PopulateUIVertex(v, i);
        const int from = i % 6;
        if (i < 6) {
            EXPECT_EQ(v.position.x, static_cast<float>(from) + 1);
            EXPECT_EQ(v.position.y, 9);
            EXPECT_EQ(v.color.r + v.color.g + v.color.b, 0);
            EXPECT_EQ(v.color.a, from == 0 ? 64 : 128);
        } else {
            EXPECT_EQ(v.position.x, static_cast<float>(from));
            EXPECT_EQ(v.color.r, 200);
        }
    }
    // Distances are limited to 600, and the limited value is read through the other shadow.
    shadow->SetEffectDistance({700, 0});
    EXPECT_EQ(other->effectDistance(), (engine::Vector2{600, 0}));
    shadow->SetEffectColor({1, 1, 1, 1});
    shadow->SetUseGraphicAlpha(false);
    // With a white shadow, red becomes 0.5 * 255, rounded to 128. The image's alpha of 0.2 must
    // not enter the result, because the profile no longer uses the graphic's alpha.
    other->gameObject().GetComponent<Image>()->SetColor({0.5f, 1, 1, 0.2f});
    VertexHelper one;
    one.AddUIVertexTriangleStream({quad[1], quad[1], quad[1]});
    other->ModifyMesh(one);
    UIVertex v;
    one.PopulateUIVertex(v, 0);
    EXPECT_EQ(v.color.r, 128) << "tinted by the graphic's colour";
    EXPECT_EQ(v.color.a, 255) << "alpha of the profile alone";
}

// Catches a second blur reference for a second show, a window visible before
// the backdrop, and a hide that keeps the reference.
TEST_F(EffectsTest, ModalWindowHoldsOneBlurReference) {
    auto blurObject = scene.CreateObject("blur");
    auto blur = blurObject->AddComponent<BlurManager>();
    auto& window = Make<ModalWindow>("modal", [](engine::GameObject& o) { o.AddComponent<engine::CanvasGroup>(); });
    auto group = window.gameObject().GetComponent<engine::CanvasGroup>();
    window.Show(true);
    EXPECT_EQ(blur->refCount(), 1);
    EXPECT_EQ(group->alpha, 0.0f);
    window.Show(false);
    EXPECT_EQ(blur->refCount(), 1);
    // The window stays at alpha 0 right after Show; by the end of two frames it has to be visible.
    Frame();
    Frame();
    EXPECT_EQ(group->alpha, 1.0f);
    window.Hide(true);
    EXPECT_EQ(blur->refCount(), 0);
    EXPECT_FALSE(window.blurRequired());
    // Hiding a window that is already hidden must not release a reference a second time.
    window.HideImmediately();
    EXPECT_EQ(blur->refCount(), 0);
}

// Catches the template material written, steps set without a change, and the
// copy kept after uninitialisation.
TEST_F(EffectsTest, DividerStepsOnItsOwnMaterial) {
    auto material = engine::Handle<engine::Material>::Make("Divider");
    auto object = scene.CreateObject("divider");
    object->AddComponent<engine::RectTransform>();
    auto image = object->AddComponent<Image>();
    // Built by hand so that the image and the template material are in place before Initialize,
    // which puts a copy of the material on the image.
    auto& d = *object->AddComponent<ParalyzeBarDividerControl>();
    d.image = image;
    d.material = material;
    d.SetManager(&host);
    int id = 50;
    d.Initialize(id);
    auto copy = d.image->material();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy == material);
    Run("ParalyzeBarDividerControl = {}");
    Register(d, "d");
    Run("d.steps = 4");
    PopAndApply(d, "d");
    EXPECT_EQ(copy->GetFloat("_Steps"), 4.0f);
    EXPECT_EQ(material->GetFloat("_Steps"), 0.0f);
    d.Uninitialize();
    // Destruction waits for the end of the frame. The test's handle does not keep the copy alive,
    // so it reads as empty afterwards.
    scene.FrameEnd();
    EXPECT_FALSE(copy);
}

// Catches a clip outside the nested canvas's space, a recompute without a
// move, and a billboard turned otherwise than its camera.
TEST_F(EffectsTest, ClipFollowsTargetAndBillboardFacesCamera) {
    auto root = scene.CreateObject("root");
    root->AddComponent<engine::Canvas>();
    auto nested = scene.CreateObject("nested");
    nested->transform().SetParent(&root->transform(), false);
    nested->AddComponent<engine::Canvas>();
    nested->transform().SetLocalPosition({1000, 0, 0});
    auto panel = scene.CreateObject("panel");
    panel->transform().SetParent(&nested->transform(), false);
    panel->transform().SetLocalPosition({30, 40, 0});
    auto target = scene.CreateObject("target");
    target->transform().SetParent(&panel->transform(), false);
    auto rect = target->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 50});
    target->transform().SetLocalPosition({5, 6, 0});

    auto clipped = scene.CreateObject("clipped");
    auto renderer = clipped->AddComponent<engine::CanvasRenderer>();
    auto clip = clipped->AddComponent<ClipRectToTarget>();
    clip->SetTarget(rect);
    EXPECT_TRUE(renderer->hasRectClipping());
    // The target's centre is at (30 + 5, 40 + 6) = (35, 46) inside the nested canvas, and that
    // canvas lies 1000 to the right of the root. The clip therefore starts at 985, 21, which is
    // measured in the root canvas's space.
    EXPECT_EQ(renderer->clipRect(), (engine::Rect{-50 + 35 + 1000, -25 + 46, 100, 50}));
    const int clips = clip->clipCount();
    Frame();
    // Nothing moved during the frame, so the clip must not have been computed again.
    EXPECT_EQ(clip->clipCount(), clips);
    clipped->SetActive(false);
    EXPECT_FALSE(renderer->hasRectClipping());

    auto camera = scene.CreateObject("camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // A quarter turn about the y axis, so a billboard left unturned cannot pass.
    camera->transform().SetRotation({0, 0.7071068f, 0, 0.7071068f});
    auto faced = scene.CreateObject("faced");
    // Inactive until cameraType is set, so the billboard is enabled with its camera choice already
    // made.
    faced->SetActive(false);
    faced->AddComponent<Billboard>()->cameraType = BillboardCameraType::Main;
    faced->SetActive(true);
    faced->GetComponent<Billboard>()->Face();
    EXPECT_EQ(faced->transform().rotation(), camera->transform().rotation());
}

}  // namespace
}  // namespace qor
