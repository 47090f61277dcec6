#include "platform/engine/core/host_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/core/screen.h"
#include "testsupport/temp_dir.h"

namespace qor::engine {
namespace {

// Scaled and unscaled times drift apart if the scale is applied to the sum
// instead of to each frame, or if the frame count starts at the wrong value.
TEST(FrameTimeTest, ScaledAndUnscaledTimesFollowTheClock) {
    struct Step {
        double advance;
        float scale;
        float delta;
        float unscaled;
        float time;
        float unscaledTime;
    };
    const Step steps[] = {
        {0.010, 1.0f, 0.010f, 0.010f, 0.010f, 0.010f},
        {0.020, 0.5f, 0.010f, 0.020f, 0.020f, 0.030f},
        {0.040, 0.0f, 0.000f, 0.040f, 0.020f, 0.070f},
        {0.010, 2.0f, 0.020f, 0.010f, 0.040f, 0.080f},
    };
    ManualClock clock(100.0);
    FrameTime t(clock);
    EXPECT_EQ(t.frameCount(), 0);
    std::int64_t frame = 0;
    for (const Step& s : steps) {
        clock.Advance(s.advance);
        t.SetTimeScale(s.scale);
        t.BeginFrame();
        ++frame;
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(t.deltaTime(), s.delta);
        EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), s.unscaled);
        EXPECT_NEAR(t.timeSinceStart(), s.time, 1e-6);
        EXPECT_NEAR(t.unscaledTimeSinceStart(), s.unscaledTime, 1e-6);
        EXPECT_EQ(t.frameCount(), frame);
    }
    // Real time is read at the call, between frames too.
    clock.Advance(1.0);
    EXPECT_NEAR(t.realtimeSinceStartup(), 1.08f, 1e-5);
    EXPECT_NEAR(t.unscaledTimeSinceStart(), 0.08f, 1e-6);
}

// A clock that steps back must not give a negative frame; bad settings are clamped.
TEST(FrameTimeTest, BackwardClockAndBadSettingsAreClamped) {
    ManualClock clock(5.0);
    FrameTime t(clock);
    clock.Set(4.0);
    t.BeginFrame();
    EXPECT_EQ(t.deltaTime(), 0.0f);
    EXPECT_EQ(t.unscaledDeltaTime(), 0.0f);
    clock.Set(4.5);
    t.BeginFrame();
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.5f);

    t.SetTimeScale(-3.0f);
    EXPECT_EQ(t.timeScale(), 0.0f);
    EXPECT_EQ(t.targetFrameRate(), -1);
    t.SetTargetFrameRate(61);
    EXPECT_EQ(t.targetFrameRate(), 61);
    EXPECT_EQ(t.vSyncCount(), 0);
    t.SetVSyncCount(-1);
    EXPECT_EQ(t.vSyncCount(), 0);
    t.SetVSyncCount(1);
    EXPECT_EQ(t.vSyncCount(), 1);
}

// Key edges that outlive their frame would restart a run twice.
TEST(KeyboardTest, EdgesLastOneFrame) {
    ManualClock clock;
    HostLoop loop(clock);
    Keyboard& k = loop.keyboard();

    k.Press(Key::F5);
    EXPECT_TRUE(k.WentDown(Key::F5));
    EXPECT_TRUE(k.IsHeld(Key::F5));
    EXPECT_FALSE(k.WentDown(Key::F8));
    loop.Tick();
    EXPECT_FALSE(k.WentDown(Key::F5));
    EXPECT_TRUE(k.IsHeld(Key::F5));

    k.Press(Key::F5);  // still held: no new edge
    EXPECT_FALSE(k.WentDown(Key::F5));
    k.Release(Key::F5);
    EXPECT_TRUE(k.WentUp(Key::F5));
    EXPECT_FALSE(k.IsHeld(Key::F5));
    loop.Tick();
    EXPECT_FALSE(k.WentUp(Key::F5));

    // A tap within one frame shows both edges in that frame.
    k.Press(Key::F8);
    k.Release(Key::F8);
    EXPECT_TRUE(k.WentDown(Key::F8));
    EXPECT_TRUE(k.WentUp(Key::F8));
    EXPECT_FALSE(k.IsHeld(Key::F8));

    // Keys outside the table are ignored, not written past the end.
    k.Press(Key::Count);
    k.Press(static_cast<Key>(250));
    EXPECT_FALSE(k.WentDown(Key::Count));
    EXPECT_FALSE(k.IsHeld(static_cast<Key>(250)));
    EXPECT_FALSE(k.WentUp(static_cast<Key>(250)));
    EXPECT_FALSE(k.IsHeld(Key::None));
}

class Recorder : public FrameListener {
public:
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void FrameUpdate() override {
        log_.push_back(name_ + ".update");
        if (onUpdate) onUpdate();
    }
    void FrameLateUpdate() override { log_.push_back(name_ + ".late"); }
    void FrameEnd() override { log_.push_back(name_ + ".end"); }
    std::function<void()> onUpdate;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// Listeners run phase by phase in registration order; changes during a frame
// neither skip nor repeat anyone.
TEST(HostLoopTest, PhasesRunInOrderAndListenersMayChangeDuringAFrame) {
    ManualClock clock;
    HostLoop loop(clock);
    std::vector<std::string> log;
    Recorder a("a", log), b("b", log), c("c", log);
    loop.AddListener(&a);
    loop.AddListener(&b);
    loop.AddListener(&a);  // twice counts once
    loop.AddListener(nullptr);
    clock.Advance(0.016);
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "b.update", "a.late", "b.late", "a.end", "b.end"}));
    EXPECT_FLOAT_EQ(loop.time().deltaTime(), 0.016f);

    // a removes b and adds c during its update.
    log.clear();
    a.onUpdate = [&] {
        loop.RemoveListener(&b);
        loop.AddListener(&c);
    };
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "c.update", "a.late", "c.late", "a.end", "c.end"}));

    log.clear();
    a.onUpdate = nullptr;
    loop.RemoveListener(&a);
    loop.RemoveListener(&a);
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"c.update", "c.late", "c.end"}));
    EXPECT_EQ(loop.time().frameCount(), 3);
}

// The instance pointer must never dangle after its loop is gone.
TEST(HostLoopTest, InstanceFollowsLifetime) {
    EXPECT_EQ(HostLoop::instance(), nullptr);
    ManualClock clock;
    {
        HostLoop outer(clock);
        EXPECT_EQ(HostLoop::instance(), &outer);
        {
            HostLoop inner(clock);
            EXPECT_EQ(HostLoop::instance(), &inner);
        }
        EXPECT_EQ(HostLoop::instance(), &outer);
    }
    EXPECT_EQ(HostLoop::instance(), nullptr);
}

// The sleep time-out lives with the loop's device: the system's setting until
// someone keeps the screen awake, and nothing to change without a loop.
TEST(HostLoopTest, SleepTimeoutBelongsToTheLoop) {
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
    ManualClock clock;
    HostLoop loop(clock);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(loop.device().sleepTimeout, -1);
    Screen::SetSleepTimeout(30);
    EXPECT_EQ(Screen::sleepTimeout(), 30);
}

// Preferences written in one session are there in the next one.
TEST(HostLoopTest, DataFolderBacksThePreferences) {
    test::TempDir dir;
    ManualClock clock;
    {
        HostLoop loop(clock);
        ASSERT_TRUE(loop.SetPersistentDataPath(dir.path()));
        EXPECT_EQ(loop.persistentDataPath(), dir.path());
        loop.preferences().SetString("DefaultVideoQuality", "1");
        ASSERT_TRUE(loop.preferences().Save());
    }
    HostLoop loop(clock);
    EXPECT_FALSE(loop.preferences().HasKey("DefaultVideoQuality"));
    ASSERT_TRUE(loop.SetPersistentDataPath(dir.path()));
    EXPECT_EQ(loop.preferences().GetString("DefaultVideoQuality"), "1");
    // Device information is plain settable data.
    loop.device().systemMemorySizeMB = 4096;
    loop.device().processorCount = 4;
    EXPECT_EQ(loop.device().systemMemorySizeMB, 4096);
}

// Preferences set during a run are in the file once the loop ends, without an
// explicit save; a data folder removed meanwhile is not made again.
TEST(HostLoopTest, PreferencesReachTheFileWhenTheLoopEnds) {
    ManualClock clock;
    test::TempDir dir;
    {
        HostLoop loop(clock);
        ASSERT_TRUE(loop.SetPersistentDataPath(dir.path()));
        loop.preferences().SetString("luaDebugMode", "2");
    }
    HostLoop reader(clock);
    ASSERT_TRUE(reader.SetPersistentDataPath(dir.path()));
    EXPECT_EQ(reader.preferences().GetString("luaDebugMode"), "2");

    const auto gone = dir.path() / "gone";
    {
        HostLoop loop(clock);
        std::filesystem::create_directories(gone);
        ASSERT_TRUE(loop.SetPersistentDataPath(gone));
        loop.preferences().SetInt("x", 1);
        std::filesystem::remove_all(gone);
    }
    EXPECT_FALSE(std::filesystem::exists(gone));
}

}  // namespace
}  // namespace qor::engine
