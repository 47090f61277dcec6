#include "gui/tween/qor_tween_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/tween/move_section.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "tween_fixture.h"

namespace qor {
namespace {

using engine::Vector3;

class TweenManagerTest : public TweenFixture {
protected:
    Animation& Add(std::string name, bool stopCurrent = true) {
        Animation& a = manager->animations.emplace_back();
        a.name = std::move(name);
        a.stopCurrent = stopCurrent;
        return a;
    }
    static Move& AddMove(Animation& a, Vector3 to, float duration, float delay = 0.0f) {
        auto m = std::make_unique<Move>();
        m->to = to;
        m->duration = duration;
        m->delay = delay;
        m->ease = kLinear;
        Move& ref = *m;
        a.sections.push_back(std::move(m));
        return ref;
    }
    Vector3 Local() const { return go->transform().localPosition(); }
};

void ExpectPos(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Catches a step sequence that does not jump at once, ignores its delay, or
// does not come back; and a duration counting anything but delay and steps.
TEST_F(TweenManagerTest, MoveFromStepsOnAnInterfaceElement) {
    auto rect = go->AddComponent<engine::RectTransform>();
    Animation& a = Add("Show");
    Move& m = AddMove(a, {}, 1.0f, 0.1f);
    m.sequence = true;
    m.from = true;
    m.ease = kLinear;
    m.sequenceData = {{{0.2f, kLinear}, {0, 100, 0}}, {{0.3f, kLinear}, {50, 0, 0}}};
    EXPECT_NEAR(a.GetAnimationDuration(), 0.6f, 1e-6f);

    ASSERT_EQ(manager->PlayAnimation("Show", 0.0f, false), &a);
    ExpectPos({rect->anchoredPosition.x, rect->anchoredPosition.y, 0}, {0, 100, 0});
    const double dt = 1.0 / 64.0;
    Frames(6, dt);  // 0.094 s: still in the leading interval
    ExpectPos({rect->anchoredPosition.x, rect->anchoredPosition.y, 0}, {0, 100, 0});
    Frames(13, dt);  // 0.297 s
    EXPECT_NEAR(rect->anchoredPosition.x, 50.0f * (19 * dt - 0.1) / 0.2, 1e-3);
    Frames(1, dt);  // 0.3125 s: on the way back
    EXPECT_NEAR(rect->anchoredPosition.x, 50.0f - 50.0f * (20 * dt - 0.3) / 0.3, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, 0.0f, 1e-3);
    Frames(20, dt);  // 0.625 s
    ExpectPos({rect->anchoredPosition.x, rect->anchoredPosition.y, 0}, {0, 0, 0});
}

// Catches a manager that ends the current animation for an unknown name, and
// one that stops where it should kill (or the reverse).
TEST_F(TweenManagerTest, PlayingEndsTheCurrentAnimationByTheNewOnesFlags) {
    struct Case {
        bool stopCurrent;
        bool force;
        Vector3 expected;  // where A's move is left when B starts
    };
    const Case cases[] = {
        {true, false, {0, 0, 0}},   // stopped: back to before A
        {true, true, {5, 0, 0}},    // forced to keep: killed
        {false, false, {5, 0, 0}},  // B does not stop the current one
    };
    for (const Case& c : cases) {
        manager->animations.clear();
        go->transform().SetLocalPosition({});
        Animation& a = Add("A");
        AddMove(a, {10, 0, 0}, 1.0f);
        Add("B", c.stopCurrent);  // B itself touches nothing
        manager->PlayAnimation("A", 0.0f, false);
        Frames(2, 0.25);
        ExpectPos(Local(), {5, 0, 0});

        EXPECT_EQ(manager->PlayAnimation("missing", 0.0f, false), nullptr);
        EXPECT_EQ(manager->currentAnimation(), &a);
        Frames(1, 0.25);
        ExpectPos(Local(), {7.5f, 0, 0});
        go->transform().SetLocalPosition({5, 0, 0});

        manager->PlayAnimation("B", 0.0f, c.force);
        ExpectPos(Local(), c.expected);
        Frames(2, 0.25);
        ExpectPos(Local(), c.expected);
        EXPECT_EQ(manager->currentAnimation()->name, "B");
    }
    manager->Stop();
    manager->Stop();
    EXPECT_EQ(manager->currentAnimation(), nullptr);
}

// Catches the call's delay being lost or counted in the duration, negative
// loops kept as given, and "from" waiting for the delay.
TEST_F(TweenManagerTest, DelaysLoopsAndFrom) {
    Animation& a = Add("A");
    Move& m = AddMove(a, {10, 0, 0}, 1.0f, 0.5f);
    m.loops = -3;
    EXPECT_FLOAT_EQ(a.GetAnimationDuration(), 1.5f);
    manager->PlayAnimation("A", 0.2f, false);
    EXPECT_EQ(m.loops, -1);
    Frames(7, 0.1);  // 0.7 s: just starting
    EXPECT_NEAR(Local().x, 0.0f, 1e-3f);
    Frames(5, 0.1);
    EXPECT_NEAR(Local().x, 5.0f, 1e-3f);
    Frames(10, 0.1);  // endless: the second loop has begun again
    EXPECT_NEAR(Local().x, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a.GetAnimationDuration(), 1.5f);

    Animation& b = Add("B", false);  // kills A, so A restores nothing
    Move& f = AddMove(b, {3, 0, 0}, 1.0f, 1.0f);
    f.from = true;
    f.relative = true;
    go->transform().SetLocalPosition({1, 1, 1});
    manager->PlayAnimation("B", 0.0f, false);
    ExpectPos(Local(), {4, 1, 1});  // at once, before the delay
    Frames(10, 0.1);
    ExpectPos(Local(), {4, 1, 1});
    Frames(10, 0.1);
    ExpectPos(Local(), {1, 1, 1});
}

// Catches an empty section element breaking the others, and the duration
// query not reporting it.
TEST_F(TweenManagerTest, EmptySectionElements) {
    engine::LogCapture log;
    Animation& a = Add("A");
    a.sections.push_back(nullptr);
    AddMove(a, {4, 0, 0}, 1.0f);
    EXPECT_FLOAT_EQ(Add("Empty").GetAnimationDuration(), 0.0f);
    EXPECT_FLOAT_EQ(a.GetAnimationDuration(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "A section is null "), 1u);
    manager->PlayAnimation("A", 0.0f, false);
    Frames(2, 0.25);
    ExpectPos(Local(), {2, 0, 0});
    manager->Stop();
    ExpectPos(Local(), {0, 0, 0});
}

// Catches a destroyed manager leaving other objects where its animation put them.
TEST_F(TweenManagerTest, DestroyingTheManagerRestoresItsTargets) {
    auto other = scene.CreateObject("other");
    Animation& a = Add("A");
    AddMove(a, {8, 0, 0}, 1.0f).target = other;
    manager->PlayAnimation("A", 0.0f, false);
    Frames(2, 0.25);
    ExpectPos(other->transform().localPosition(), {4, 0, 0});
    scene.DestroyImmediate(go);
    ExpectPos(other->transform().localPosition(), {0, 0, 0});
    Frames(2, 0.25);
    ExpectPos(other->transform().localPosition(), {0, 0, 0});
    EXPECT_EQ(tweens.aliveCount(), 0);
}

// Catches activation switched before the delay, or not restored by a stop.
TEST_F(TweenManagerTest, DoActivateAfterItsDelay) {
    auto child = scene.CreateObject("child");
    Animation& a = Add("Hide");
    auto s = std::make_unique<DoActivate>();
    s->delay = 1.0f;
    s->target = child;
    a.sections.push_back(std::move(s));
    EXPECT_FLOAT_EQ(a.GetAnimationDuration(), 1.0f);
    manager->PlayAnimation("Hide", 0.0f, false);
    Frames(3, 0.25);
    EXPECT_TRUE(child->activeSelf());
    Frames(1, 0.25);
    EXPECT_FALSE(child->activeSelf());
    manager->Stop();
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace
}  // namespace qor
