/*
 * Checks the tween runner, the colour tween and the property setters by recording the values they
 * hand out or store. The runner tests share a scene on a manual clock, so the time of each frame
 * is chosen by the test and the expected values can be worked out by hand. The first step of a
 * tween runs inside StartTween and uses the current frame's time, which is why some tests run a
 * frame before starting one. The colour and setter tests need no scene and call the code directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gui/toolkit/graphics/tween_runner.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"

namespace qor {
namespace {

// Adds nothing to Behaviour; the runner needs some component to run its routine on.
class Host : public engine::Behaviour {};

class TweenTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Tweens", &loop};
    engine::Handle<engine::GameObject> go = scene.CreateObject("host");
    engine::Handle<Host> host = go->AddComponent<Host>();

    void Frame(double seconds) {
        clock.Advance(seconds);
        loop.Tick();
    }
};

// Runs from 0 to 1, so each recorded value is also the tween's progress. The callback keeps a
// reference to `seen`, which must outlive every step that can still run.
FloatTween Recording(std::vector<float>& seen, float duration) {
    FloatTween t;
    t.startValue = 0.0f;
    t.targetValue = 1.0f;
    t.duration = duration;
    t.AddOnChangedCallback([&seen](float v) { seen.push_back(v); });
    return t;
}

// Catches a routine that skips its first step, overshoots, or misses the final target.
TEST_F(TweenTest, FloatTweenStepsWithFrameTimeAndEndsOnTarget) {
    Frame(0.2);
    std::vector<float> seen;
    TweenRunner<FloatTween> runner;
    runner.Init(host.get());
    runner.StartTween(Recording(seen, 0.5f));
    for (int i = 0; i < 4; ++i) Frame(0.2);
    ASSERT_EQ(seen.size(), 4u);
    // 0.2 s of 0.5 s gives 0.4 within the start, and the next frame gives 0.8. The third step
    // stands at 0.6 s, or 1.2, and is held to 1.0; the fourth value is the closing target.
    EXPECT_FLOAT_EQ(seen[0], 0.4f);
    EXPECT_FLOAT_EQ(seen[1], 0.8f);
    EXPECT_FLOAT_EQ(seen[2], 1.0f);
    EXPECT_FLOAT_EQ(seen[3], 1.0f);
    EXPECT_FALSE(runner.running());
}

// Catches a target applied late (after a frame) or a routine left behind.
TEST_F(TweenTest, InactiveHostOrZeroDurationTakesTargetInsideStart) {
    TweenRunner<FloatTween> runner;
    runner.Init(host.get());
    std::vector<float> seen;
    runner.StartTween(Recording(seen, 0.0f));
    EXPECT_EQ(seen, std::vector<float>{1.0f});
    EXPECT_FALSE(runner.running());

    seen.clear();
    go->SetActive(false);
    runner.StartTween(Recording(seen, 2.0f));
    EXPECT_EQ(seen, std::vector<float>{1.0f});
    EXPECT_FALSE(runner.running());

    engine::LogCapture log;
    TweenRunner<FloatTween> unconfigured;
    seen.clear();
    // Without Init there is no host. Even a zero duration, which otherwise applies the target at
    // once, must then call nothing and warn once.
    unconfigured.StartTween(Recording(seen, 0.0f));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
}

// Catches a restart that applies the old tween's target, and routines surviving their host.
TEST_F(TweenTest, RestartStopsWhereItStandsAndHostEndsRoutine) {
    Frame(0.1);
    std::vector<float> first;
    std::vector<float> second;
    TweenRunner<FloatTween> runner;
    runner.Init(host.get());
    runner.StartTween(Recording(first, 1.0f));
    runner.StartTween(Recording(second, 1.0f));
    Frame(0.1);
    // Only the step made inside the first start is there; a restart that finished the old tween
    // would have added its target as a second value.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 2u);
    go->SetActive(false);
    Frame(0.1);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_FALSE(runner.running());
}

// Catches the channel rule of each colour mode.
TEST(ColorTweenTest, ModesKeepTheStartChannels) {
    struct Case {
        ColorTween::ColorTweenMode mode;
        engine::Color want;
    };
    // Halfway from (1, 0, 0, 1) to (0, 1, 0, 0) is (0.5, 0.5, 0, 0.5). Alpha mode takes just the
    // last channel of that, and RGB mode keeps the starting alpha of 1.
    const Case cases[] = {{ColorTween::ColorTweenMode::Alpha, {1, 0, 0, 0.5f}},
                          {ColorTween::ColorTweenMode::RGB, {0.5f, 0.5f, 0, 1}},
                          {ColorTween::ColorTweenMode::All, {0.5f, 0.5f, 0, 0.5f}}};
    for (const Case& c : cases) {
        ColorTween t;
        t.startColor = {1, 0, 0, 1};
        t.targetColor = {0, 1, 0, 0};
        t.tweenMode = c.mode;
        engine::Color got;
        t.AddOnChangedCallback([&got](engine::Color v) { got = v; });
        t.TweenValue(0.5f);
        EXPECT_EQ(got, c.want) << static_cast<int>(c.mode);
    }
}

// Catches a setter that treats a tiny change as none, or stores none over none.
TEST(SetPropertyUtilityTest, StoresOnlyRealChanges) {
    engine::Color c{1, 1, 1, 1};
    EXPECT_FALSE(SetPropertyUtility::SetColor(c, {1, 1, 1, 1}));
    EXPECT_TRUE(SetPropertyUtility::SetColor(c, {1, 1, 1, 0.9999f}));
    EXPECT_FLOAT_EQ(c.a, 0.9999f);
    int i = 3;
    EXPECT_FALSE(SetPropertyUtility::SetStruct(i, 3));
    EXPECT_TRUE(SetPropertyUtility::SetStruct(i, 4));
    engine::Handle<engine::Material> m;
    EXPECT_FALSE(SetPropertyUtility::SetClass(m, engine::Handle<engine::Material>()));
    auto mat = engine::Handle<engine::Material>::Make("m");
    EXPECT_TRUE(SetPropertyUtility::SetClass(m, mat));
    EXPECT_FALSE(SetPropertyUtility::SetClass(m, mat));
}

}  // namespace
}  // namespace qor
