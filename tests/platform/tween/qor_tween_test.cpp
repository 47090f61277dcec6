#include "platform/tween/qor_tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"

namespace qor::tween {
namespace {

constexpr int kLinear = 1;

class QorTweenTest : public ::testing::Test {
protected:
    QorTween tweens;
    float value = 0.0f;
    Vector3 pos;
    std::string text;

    TweenHandle FloatTo(float end, float duration) {
        const TweenHandle h = tweens.To([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
        tweens.SetEase(h, kLinear);
        return h;
    }
    TweenHandle PosTo(Vector3 end, float duration) {
        const TweenHandle h = tweens.To([this] { return pos; }, [this](const Vector3& v) { pos = v; }, end, duration);
        tweens.SetEase(h, kLinear);
        return h;
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) tweens.Update(dt);
    }
};

void ExpectPos(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Catches a tween that reads its start value when made instead of when it
// starts, or that moves before its delay has passed.
TEST_F(QorTweenTest, StartsAfterItsDelayFromTheValueThen) {
    const TweenHandle h = FloatTo(10.0f, 1.0f);
    tweens.SetDelay(h, 0.5f);
    value = 2.0f;  // changed after the tween was made, before it starts
    Frames(2, 0.25f);
    EXPECT_EQ(value, 2.0f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tweens.IsAlive(h)) << "auto-kill is on by default";
}

// Catches a finished tween with auto-kill off being dropped (a later rewind
// would then have nothing to restore).
TEST_F(QorTweenTest, AutoKillOffKeepsTheEndUntilRewound) {
    value = 1.0f;
    const TweenHandle h = FloatTo(5.0f, 0.5f);
    tweens.SetAutoKill(h, false);
    Frames(4, 0.25f);
    EXPECT_TRUE(tweens.IsAlive(h));
    EXPECT_TRUE(tweens.IsComplete(h));
    EXPECT_EQ(value, 5.0f);
    tweens.Rewind(h);
    EXPECT_EQ(value, 1.0f);
    Frames(2, 0.25f);
    EXPECT_EQ(value, 1.0f) << "a rewound tween stays paused";
    tweens.Kill(h);
    EXPECT_FALSE(tweens.IsAlive(h));
    EXPECT_EQ(tweens.aliveCount(), 0);
}

// Catches wrong loop arithmetic: yoyo must run back, incremental must add one
// change per loop, and a count of -3 must be stored as endless.
TEST_F(QorTweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // after each 0.25 s frame, a 0.5 s tween from 0 to 4
    };
    const Case cases[] = {
        {LoopType::Restart, 2, {2, 0, 2, 4, 4}},
        {LoopType::Yoyo, 2, {2, 4, 2, 0, 0}},
        {LoopType::Incremental, 2, {2, 4, 6, 8, 8}},
        {LoopType::Restart, -3, {2, 0, 2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0.0f;
        const TweenHandle h = FloatTo(4.0f, 0.5f);
        tweens.SetLoops(h, c.loops, c.type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            tweens.Update(0.25f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected);
        if (c.loops < 0) {
            EXPECT_EQ(tweens.Loops(h), -1);
        }
        tweens.Kill(h);
    }
}

// Catches "from" applied only when the delay ends (the object would sit at its
// old place first) and relative offsets taken from the wrong value.
TEST_F(QorTweenTest, RelativeAndFrom) {
    pos = {1, 2, 3};
    TweenHandle h = PosTo({10, 0, 0}, 0.5f);
    tweens.SetRelative(h, true);
    Frames(2, 0.25f);
    ExpectPos(pos, {11, 2, 3});

    pos = {1, 2, 3};
    h = PosTo({10, 0, 0}, 0.5f);
    tweens.SetDelay(h, 0.5f);
    tweens.SetFrom(h, true);
    ExpectPos(pos, {11, 2, 3});  // at once, before any update
    Frames(3, 0.25f);
    ExpectPos(pos, {6, 2, 3});
    Frames(1, 0.25f);
    ExpectPos(pos, {1, 2, 3});

    pos = {1, 2, 3};
    h = PosTo({10, 0, 0}, 0.5f);
    tweens.SetFrom(h, false);
    tweens.SetAutoKill(h, false);
    ExpectPos(pos, {10, 0, 0});
    tweens.Complete(h);  // a from tween completes on the value before it
    ExpectPos(pos, {1, 2, 3});
}

// Catches a rotation taking the long way round.
TEST_F(QorTweenTest, RotationTakesTheShortestWay) {
    pos = {350, 10, 0};
    const TweenHandle h =
        tweens.RotateTo([this] { return pos; }, [this](const Vector3& v) { pos = v; }, {10, 350, 0}, 1.0f);
    tweens.SetEase(h, kLinear);
    Frames(1, 0.5f);
    ExpectPos(pos, {360, 0, 0});
}

// Catches controls that act on a handle whose slot a new tween has reused.
TEST_F(QorTweenTest, DeadHandlesDoNothing) {
    const TweenHandle old = FloatTo(1.0f, 1.0f);
    tweens.Kill(old);
    const TweenHandle fresh = FloatTo(8.0f, 1.0f);
    EXPECT_EQ(old.index, fresh.index);
    tweens.Kill(old);
    tweens.Complete(old);
    tweens.SetDelay(old, 5.0f);
    EXPECT_TRUE(tweens.IsAlive(fresh));
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    tweens.Complete(TweenHandle{});
}

// Catches a tween made or killed inside another tween's setter corrupting the
// update, and a new tween moving in the update that made it.
TEST_F(QorTweenTest, SettersMayMakeAndKillTweens) {
    TweenHandle self;
    TweenHandle made;
    float other = 0.0f;
    self = tweens.To([] { return 0.0f; },
                     [&](const float&) {
                         if (made.empty()) {
                             made = tweens.To([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f);
                             tweens.SetEase(made, kLinear);
                         }
                         tweens.Kill(self);
                     },
                     1.0f, 1.0f);
    for (int i = 0; i < 600; ++i) FloatTo(1.0f, 10.0f);  // grows the node list past its reserve
    tweens.Update(0.25f);
    EXPECT_FALSE(tweens.IsAlive(self));
    EXPECT_EQ(other, 0.0f);
    tweens.Update(0.25f);
    EXPECT_FLOAT_EQ(other, 0.25f);
}

// The step-sequence scheme of a move: an interval for the delay, then steps.
TEST_F(QorTweenTest, SequenceStepsFollowEachOther) {
    pos = {0, 100, 0};
    const TweenHandle seq = tweens.Sequence();
    tweens.AppendInterval(seq, 0.1f);
    EXPECT_TRUE(tweens.Append(seq, PosTo({50, 0, 0}, 0.2f)));
    EXPECT_TRUE(tweens.Append(seq, PosTo({0, 0, 0}, 0.3f)));
    tweens.SetAutoKill(seq, false);
    EXPECT_NEAR(tweens.Duration(seq), 0.6f, 1e-6f);

    const float dt = 1.0f / 64.0f;
    std::vector<Vector3> at;  // in the interval, each step, and at the end (in 1/64 s frames)
    const int frames[] = {6, 13, 20, 30, 39};
    int done = 0;
    for (const int f : frames) {
        Frames(f - done, dt);
        done = f;
        at.push_back(pos);
    }
    ExpectPos(at[0], {0, 100, 0});
    ExpectPos(at[1], {50 * (13 * dt - 0.1f) / 0.2f, 100 - 100 * (13 * dt - 0.1f) / 0.2f, 0});
    ExpectPos(at[2], {50 - 50 * (20 * dt - 0.3f) / 0.3f, 0, 0});
    ExpectPos(at[4], {0, 0, 0});
    EXPECT_TRUE(tweens.IsComplete(seq));

    tweens.Rewind(seq);
    ExpectPos(pos, {0, 100, 0});
    tweens.Kill(seq);
    EXPECT_EQ(tweens.aliveCount(), 0) << "killing a sequence kills its steps";
}

// Catches a relative sequence not chaining its offsets, and restart loops not
// resetting the later steps.
TEST_F(QorTweenTest, RelativeSequenceWithLoops) {
    pos = {0, 0, 0};
    const TweenHandle seq = tweens.Sequence();
    tweens.Append(seq, PosTo({2, 0, 0}, 0.25f));
    tweens.Append(seq, PosTo({0, 4, 0}, 0.25f));
    tweens.SetRelative(seq, true);
    tweens.SetLoops(seq, 2, LoopType::Restart);
    std::vector<Vector3> seen;
    for (int i = 0; i < 4; ++i) {
        tweens.Update(0.25f);
        seen.push_back(pos);
    }
    ExpectPos(seen[0], {2, 0, 0});
    ExpectPos(seen[1], {0, 0, 0});  // the second loop starts over
    ExpectPos(seen[2], {2, 0, 0});
    ExpectPos(seen[3], {2, 4, 0});
    EXPECT_FALSE(tweens.IsAlive(seq));
}

// Catches appends that would let one tween run twice or a sequence own itself.
TEST_F(QorTweenTest, AppendRefusesWhatCannotBeAStep) {
    const TweenHandle seq = tweens.Sequence();
    const TweenHandle step = FloatTo(1.0f, 1.0f);
    EXPECT_TRUE(tweens.Append(seq, step));
    EXPECT_FALSE(tweens.Append(seq, step)) << "already nested";
    EXPECT_FALSE(tweens.Append(seq, seq));
    EXPECT_FALSE(tweens.Append(step, FloatTo(1.0f, 1.0f))) << "not a sequence";
    const TweenHandle moving = FloatTo(1.0f, 1.0f);
    tweens.Update(0.1f);
    EXPECT_FALSE(tweens.Append(seq, moving)) << "already moving";
    tweens.Kill(step);
    EXPECT_TRUE(tweens.IsAlive(step)) << "a step dies with its sequence only";
}

// Catches punch and shake that do not come back to rest, a shake leaving its
// strength, and shakes that depend on anything but the seed.
TEST_F(QorTweenTest, PunchAndShakeComeBack) {
    pos = {1, 1, 1};
    TweenHandle h =
        tweens.Punch([this] { return pos; }, [this](const Vector3& v) { pos = v; }, {2, 0, 0}, 1.0f, 4, 0.5f);
    tweens.SetEase(h, kLinear);
    Frames(1, 0.125f);
    EXPECT_GT(pos.x, 1.5f) << "the first swing goes toward the punch";
    Frames(7, 0.125f);
    ExpectPos(pos, {1, 1, 1});

    auto shake = [this](std::uint64_t seed) {
        QorTween lib(TweenCapacity{}, seed);
        Vector3 p{5, 5, 5};
        std::vector<Vector3> seen;
        lib.Shake([&] { return p; }, [&](const Vector3& v) { p = v; }, 1.0f, {1, 2, 3}, 10, 90.0f, true);
        for (int i = 0; i < 16; ++i) {
            lib.Update(1.0f / 16.0f);
            seen.push_back(p);
            EXPECT_LE(std::abs(p.x - 5), 1.0f + 1e-4f);
            EXPECT_LE(std::abs(p.y - 5), 2.0f + 1e-4f);
            EXPECT_LE(std::abs(p.z - 5), 3.0f + 1e-4f);
        }
        ExpectPos(p, {5, 5, 5});
        return seen;
    };
    const auto a = shake(7);
    EXPECT_EQ(a, shake(7));
    EXPECT_NE(a, shake(8));
}

// Catches typing that counts tag characters, splits a UTF-8 character or
// scrambles into the wrong length.
TEST_F(QorTweenTest, Typing) {
    struct Case {
        std::string start;
        std::string end;
        bool rich;
        std::vector<std::string> expected;  // after each quarter of the duration
    };
    const Case cases[] = {
        {"", "Hello!!!", true, {"He", "Hell", "Hello!", "Hello!!!"}},
        {"abcdefgh", "WXYZ", true, {"Wbcdefgh", "WXcdefgh", "WXYdefgh", "WXYZefgh"}},
        {"", "<b>Hi</b>!!", true, {"<b>H", "<b>Hi</b>", "<b>Hi</b>!", "<b>Hi</b>!!"}},
        {"", "<b>", false, {"", "<", "<b", "<b>"}},
        {"", "\xC3\xA9t\xC3\xA9!", true, {"\xC3\xA9", "\xC3\xA9t", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9!"}},
        {"", "<unclosed", true, {"<u", "<unc", "<unclo", "<unclosed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        text = c.start;
        const TweenHandle h = tweens.Type([this] { return text; }, [this](const std::string& s) { text = s; }, c.end,
                                          1.0f, c.rich, ScrambleMode::None);
        tweens.SetEase(h, kLinear);
        tweens.SetAutoKill(h, false);
        std::vector<std::string> seen;
        for (int i = 0; i < 4; ++i) {
            tweens.Update(0.25f);
            seen.push_back(text);
        }
        EXPECT_EQ(seen, c.expected);
        tweens.Rewind(h);
        EXPECT_EQ(text, c.start);
        tweens.Kill(h);
    }

    text = "";
    const TweenHandle h = tweens.Type([this] { return text; }, [this](const std::string& s) { text = s; }, "1234", 1.0f,
                                      true, ScrambleMode::Uppercase);
    tweens.SetEase(h, kLinear);
    tweens.Update(0.5f);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text.substr(0, 2), "12");
    for (const char ch : text.substr(2)) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << ch;
    tweens.Update(0.5f);
    EXPECT_EQ(text, "1234");
}

// Catches a driver that advances on anything but the host frame's time.
TEST(QorTweenDriverTest, AdvancesOncePerHostFrame) {
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    QorTween tweens;
    float v = 0.0f;
    const TweenHandle h = tweens.To([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f);
    tweens.SetEase(h, kLinear);
    QorTweenDriver driver(tweens, loop);
    loop.Tick();  // the first frame has no elapsed time
    clock.Advance(0.25);
    loop.Tick();
    EXPECT_FLOAT_EQ(v, 0.25f);
}

}  // namespace
}  // namespace qor::tween
