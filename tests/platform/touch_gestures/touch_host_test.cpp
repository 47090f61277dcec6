/*
 * Feeds touch hosts the touches that are down at a given time and checks the touch lists and
 * gesture reports that result. The fixture owns a template, a host and a log of reports; attaching
 * a recognizer subscribes a callback that copies its state into the log, and running frames
 * advances the host so that the callbacks fire. A finger is lifted by leaving its id out of the
 * next frame. The two lifetime tests skip the fixture and let the touches arrive through the
 * engine's input system instead.
 */
#include "platform/touch_gestures/touch_host.h"

#include <gtest/gtest.h>

#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/input/input_system.h"

namespace qor::touch {
namespace {

// A copy taken inside the callback, because the recognizer's own values change with later updates.
// An id of -1 means that no touch was tracked at that moment.
struct Report {
    GestureState state;
    float focusX, focusY, deltaX, deltaY;
    int firstId;
};

class TouchHostTest : public ::testing::Test {
protected:
    TouchHostTemplate tmpl;
    // Members are built in order and destroyed in reverse, so the template must stay declared
    // above the host that is given its address.
    std::unique_ptr<TouchHost> host = TouchHost::Instantiate(&tmpl);
    std::vector<Report> reports;

    // The recognizer belongs to the current host, so a test that replaces the host has to attach
    // again. The callback captures the fixture and appends to the shared log.
    template <class T>
    T& Attach() {
        T& r = host->AddRecognizer<T>();
        r.stateUpdated.Add([this](GestureRecognizer& g) {
            reports.push_back({g.state(), g.focusX(), g.focusY(), g.deltaX(), g.deltaY(),
                               g.trackedTouches().empty() ? -1 : g.trackedTouches().front().id});
        });
        return r;
    }
    std::vector<GestureState> States() const {
        std::vector<GestureState> r;
        for (const auto& x : reports) r.push_back(x.state);
        return r;
    }
    // One host update per entry: the touches that are down at that time.
    void Run(const std::vector<std::vector<TouchInput>>& frames, double dt = 0.1) {
        // Time is advanced before the call, so with the default step the frames run at 0.1, 0.2,
        // 0.3 and so on.
        double t = 0;
        for (const auto& f : frames) host->Update(t += dt, f);
    }
};

using S = GestureState;

TEST_F(TouchHostTest, TouchesKeepOrderAndCarryDeltas) {
    host->Update(0, {{5, 10, 10}});
    // Touch 9 is listed first here, yet touch 5 keeps the front place because it was down earlier.
    // Its delta is 13 - 10 = 3 and 14 - 10 = 4; a new touch starts with 0.
    host->Update(1, {{9, 0, 0}, {5, 13, 14}});
    ASSERT_EQ(host->touches().size(), 2u);
    EXPECT_EQ(host->touches()[0].id, 5);
    EXPECT_EQ(host->touches()[0].deltaX, 3);
    EXPECT_EQ(host->touches()[0].deltaY, 4);
    EXPECT_EQ(host->touches()[1].id, 9);
    EXPECT_EQ(host->touches()[1].deltaX, 0);
    EXPECT_EQ(host->time(), 1);
    EXPECT_EQ(host->GetRecognizer<TapGestureRecognizer>(), nullptr);
}

// Catches a lifted touch lost or kept past one update, and a still touch called moved.
TEST_F(TouchHostTest, TouchesCarryTheirPhase) {
    // The rows build on each other, as one host runs through them all. In the third row touch 1 is
    // missing and so ended, while touch 2 went from x 5 to 6 and so moved; the last row shows the
    // ended list emptied again.
    const struct {
        std::vector<TouchInput> down;
        std::vector<TouchPhase> phases;
        std::vector<int> ended;
    } frames[] = {
        {{{1, 0, 0}}, {TouchPhase::Began}, {}},
        {{{1, 0, 0}, {2, 5, 5}}, {TouchPhase::Stationary, TouchPhase::Began}, {}},
        {{{2, 6, 5}}, {TouchPhase::Moved}, {1}},
        {{}, {}, {2}},
        {{}, {}, {}},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        host->Update(static_cast<double>(i), frames[i].down);
        std::vector<TouchPhase> phases;
        for (const TouchPoint& t : host->touches()) phases.push_back(t.phase);
        std::vector<int> ended;
        for (const TouchPoint& t : host->endedTouches()) {
            EXPECT_EQ(t.phase, TouchPhase::Ended);
            ended.push_back(t.id);
        }
        EXPECT_EQ(phases, frames[i].phases) << i;
        EXPECT_EQ(ended, frames[i].ended) << i;
    }
}

// Catches the instance not falling back to an older host, and a pass-through
// object listed twice or kept after removal.
TEST_F(TouchHostTest, TheLastHostIsTheInstanceAndKeepsPassThroughObjects) {
    EXPECT_EQ(TouchHost::instance(), host.get());
    {
        auto newer = TouchHost::Instantiate(&tmpl);
        EXPECT_EQ(TouchHost::instance(), newer.get());
    }
    EXPECT_EQ(TouchHost::instance(), host.get());
    int a = 0, b = 0;
    host->AddPassThrough(&a);
    host->AddPassThrough(&b);
    // Adding the first object again must neither duplicate it nor move it behind the second.
    host->AddPassThrough(&a);
    EXPECT_EQ(host->passThroughObjects(), (std::vector<const void*>{&a, &b}));
    host->RemovePassThrough(&a);
    EXPECT_EQ(host->passThroughObjects(), (std::vector<const void*>{&b}));
}

TEST_F(TouchHostTest, TapsNeedAShortStillPress) {
    struct Case {
        std::vector<std::vector<TouchInput>> frames;
        S result;
    };
    const Case cases[] = {
        {{{{1, 50, 50}}, {{1, 52, 50}}, {}}, S::Ended},
        {{{{1, 50, 50}}, {{1, 80, 50}}, {}}, S::Failed},  // wandered
        {{{{1, 50, 50}}, {{1, 50, 50}}, {{1, 50, 50}}, {{1, 50, 50}}, {{1, 50, 50}}, {{1, 50, 50}}, {}},
         S::Failed},                                                 // too long
        {{{{1, 50, 50}}, {{1, 50, 50}, {2, 9, 9}}, {}}, S::Failed},  // a second finger
    };
    for (const auto& c : cases) {
        // A new host for each case keeps the previous case's recognizer from reporting into this
        // one.
        host = TouchHost::Instantiate(&tmpl);
        reports.clear();
        auto& tap = Attach<TapGestureRecognizer>();
        Run(c.frames);
        // A tap reports once, with its result, and has no Began before it.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].state, c.result);
        if (c.result == S::Ended) {
            EXPECT_EQ(tap.tapTouches().front().id, 1);
            EXPECT_EQ(tap.startFocusX(), 50);
            // The lifting frame carries no position, so the focus stays at the last one seen, 52,
            // while the start focus stays at 50.
            EXPECT_EQ(tap.focusX(), 52);
        }
    }
}

TEST_F(TouchHostTest, PanBeginsPastItsThresholdAndEndsWhenLifted) {
    Attach<PanGestureRecognizer>();
    // At x 5 nothing is reported; at 12 the pan begins with a delta of 12 - 5 = 7, counted from
    // the previous frame and not from the press. The repeated 12 adds no report, and 20 gives 8.
    Run({{{1, 0, 0}}, {{1, 5, 0}}, {{1, 12, 0}}, {{1, 12, 0}}, {{1, 20, 0}}, {}});
    EXPECT_EQ(States(), (std::vector<S>{S::Began, S::Executing, S::Ended}));
    EXPECT_EQ(reports[0].focusX, 12);
    EXPECT_EQ(reports[0].deltaX, 7);
    EXPECT_EQ(reports[1].deltaX, 8);
}

TEST_F(TouchHostTest, ScaleFollowsTheDistanceOfTwoTouches) {
    auto& scale = Attach<ScaleGestureRecognizer>();
    std::vector<float> distances;
    scale.stateUpdated.Add([&](GestureRecognizer&) { distances.push_back(scale.distance()); });
    // The offsets 30, 40 and 60, 80 give distances of 50 and 100. One lifted finger ends the pinch
    // although the other stays down, and the distance then holds at 100.
    Run({{{1, 0, 0}}, {{1, 0, 0}, {2, 30, 40}}, {{1, 0, 0}, {2, 60, 80}}, {{1, 0, 0}}});
    EXPECT_EQ(States(), (std::vector<S>{S::Began, S::Executing, S::Ended}));
    EXPECT_EQ(distances, (std::vector<float>{50, 100, 100}));
    EXPECT_EQ(scale.previousDistance(), 100);
    EXPECT_EQ(reports[2].firstId, 1);  // the ended pinch still names its touches
}

TEST_F(TouchHostTest, SwipesNeedDistanceWithinTime) {
    struct Case {
        std::vector<std::vector<TouchInput>> frames;
        S result;
        float deltaX;
    };
    // Unlike a pan, a swipe reports its delta from the start: the first case moves 15 twice and
    // ends with 30. The travel in between adds no report of its own.
    const Case cases[] = {
        {{{{4, 0, 0}}, {{4, 15, 0}}, {{4, 30, 0}}, {}}, S::Ended, 30},
        {{{{4, 0, 0}}, {{4, 5, 0}}, {}}, S::Failed, 5},
    };
    for (const auto& c : cases) {
        host = TouchHost::Instantiate(&tmpl);
        reports.clear();
        Attach<SwipeGestureRecognizer>();
        Run(c.frames);
        EXPECT_EQ(States(), (std::vector<S>{S::Began, c.result}));
        EXPECT_EQ(reports.back().deltaX, c.deltaX);
        EXPECT_EQ(reports.back().firstId, 4);
    }
}

TEST(TouchHostLifetimeTest, HostsAreCountedAndReadEngineTouches) {
    EXPECT_THROW(TouchHost::Instantiate(nullptr), std::invalid_argument);
    // Counts are compared with this value rather than with 0, so hosts alive elsewhere in the
    // process don't matter.
    const int before = TouchHost::liveCount();
    engine::InputSystem system;
    auto& screen = system.AddDevice(engine::InputDevice::CreateTouchscreen(1, 2));
    TouchHostTemplate tmpl;
    {
        auto host = TouchHost::Instantiate(&tmpl);
        EXPECT_EQ(TouchHost::liveCount(), before + 1);
        system.QueueTouch(screen, 1, 42, {7, 8}, true, 0);
        system.Update();
        // Without a touch list the host reads the engine's touches, so the system has to be
        // updated between queuing a touch and this call.
        host->Update(0.5);
        ASSERT_EQ(host->touches().size(), 1u);
        EXPECT_EQ(host->touches()[0].id, 42);
        EXPECT_EQ(host->touches()[0].y, 8);
        system.QueueTouch(screen, 1, 42, {7, 8}, false, 1);
        system.Update();
        host->Update(1);
        EXPECT_TRUE(host->touches().empty());
    }
    EXPECT_EQ(TouchHost::liveCount(), before);
}

// The host follows the engine's touches by itself in every frame of the loop.
TEST(TouchHostLifetimeTest, HostLoopFramesUpdateTheHost) {
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    engine::InputSystem system;
    auto& screen = system.AddDevice(engine::InputDevice::CreateTouchscreen(1, 1));
    TouchHostTemplate tmpl;
    auto host = TouchHost::Instantiate(&tmpl);
    system.QueueTouch(screen, 0, 3, {1, 2}, true, 0);
    system.Update();
    clock.Advance(0.25);
    // The host was never handed to the loop and is not updated by hand here, so the touch can
    // reach it only through this tick.
    loop.Tick();
    ASSERT_EQ(host->touches().size(), 1u);
    EXPECT_EQ(host->touches()[0].id, 3);
    host.reset();
    loop.Tick();  // a destroyed host is no longer called
}

}  // namespace
}  // namespace qor::touch
