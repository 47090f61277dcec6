/*
 * Feeds presses, drags and releases to the gesture collector, either by direct calls with explicit
 * positions and times or by device samples queued in the input system and delivered by its Update.
 * The collector gathers tap, swipe, pointer and pinch records until Collect hands them to a frame
 * and Clear drops them. Pointers that are down outlive both calls, so one gesture can span several
 * steps while each frame shows only what is new. Pinch state, frame serialisation, the settings'
 * defaults and the simulated pinch are tested on their own, without the fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "foundation/stream/binary_stream.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/input/input_screen.h"
#include "platform/engine/input/input_system.h"
#include "runtime/input/qor_gesture_blocker.h"
#include "runtime/input/qor_gesture_frame.h"
#include "runtime/input/qor_gesture_simulate_pinch.h"
#include "runtime/input/qor_input_system_gesture_collector.h"
#include "runtime/input/qor_pointer_input.h"

namespace qor {
namespace {

using engine::Vector2;

// Expected values go through the same float to fix conversion as the samples, so they can be
// compared exactly.
FVector2 V(float x, float y) { return {fix(x), fix(y)}; }

// Restores the screen dpi a test changes.
struct DpiScope {
    // The member initializer runs before the constructor's body, so this reads the old dpi before
    // the new one is set.
    float saved = engine::GetScreenDpi();
    explicit DpiScope(float dpi) { engine::SetScreenDpi(dpi); }
    ~DpiScope() { engine::SetScreenDpi(saved); }
};

// A blocker registered for the life of the object.
struct ScopedBlocker : IQorGestureBlocker {
    std::function<bool(const IQorGestureInfo&)> check;
    // The manager is given this object's address, so a blocker must stay where it was built until
    // its destructor unregisters it. A check that returns false drops the record.
    explicit ScopedBlocker(std::function<bool(const IQorGestureInfo&)> f) : check(std::move(f)) {
        QorGestureBlockerManager::RegisterBlocker(this);
    }
    ~ScopedBlocker() { QorGestureBlockerManager::UnregisterBlocker(this); }
    bool Check(const IQorGestureInfo& info) override { return check(info); }
};

// The gesture asset as content would author it: point actions bound through the
// pointer composite to touches, the mouse and the pen.
std::shared_ptr<engine::InputActionAsset> MakeGestureAsset(int points) {
    auto asset = std::make_shared<engine::InputActionAsset>("GestureInputAsset");
    auto& map = asset->AddMap("Pointer");
    for (int i = 0; i < points; ++i) {
        const std::string t = "<Touchscreen>/touch" + std::to_string(i);
        auto& a = map.AddAction("Point" + std::to_string(i), engine::InputActionType::PassThrough, "");
        // Touch bindings carry an inputId part, while the mouse and pen bindings below have none,
        // so the keys of those two devices cannot come from the binding.
        a.AddCompositeBinding(QorPointerInputComposite::kName,
                              {{"contact", t + "/press"}, {"position", t + "/position"}, {"inputId", t + "/touchId"}});
        // Mouse and pen are bound to the first action only. Bound to every action, one click would
        // be reported once per point.
        if (i == 0) {
            a.AddCompositeBinding(QorPointerInputComposite::kName,
                                  {{"contact", "<Mouse>/press"}, {"position", "<Mouse>/position"}});
            a.AddCompositeBinding(QorPointerInputComposite::kName,
                                  {{"contact", "<Pen>/press"}, {"position", "<Pen>/position"}});
        }
    }
    return asset;
}

class GestureCaptureTest : public ::testing::Test {
protected:
    // Declared first because the device references come from it and the collector listens to its
    // actions. Members are destroyed in reverse order, so the collector goes before the system.
    engine::InputSystem system;
    engine::InputDevice& mouse = system.AddDevice(engine::InputDevice::CreateMouse(1));
    engine::InputDevice& pen = system.AddDevice(engine::InputDevice::CreatePen(2));
    engine::InputDevice& screen = system.AddDevice(engine::InputDevice::CreateTouchscreen(3, 3));
    QorGestureSettings settings;
    std::unique_ptr<QorInputSystemGestureCollector> collector;
    QorGestureFrame frame;

    void SetUp() override {
        // The asset has to be registered before Make, because the collector looks up the asset,
        // the map and the actions while it is constructed and throws if one is absent.
        system.RegisterAsset("GestureInputAsset", MakeGestureAsset(3));
        settings.backendType = QorGestureBackendType::InputSystem;
        settings.pointActionNames = {"Point0", "Point1", "Point2"};
        Make();
    }
    // Builds a new collector so that settings changed by a test take effect. Disposal leaves the
    // point actions disabled, so the old collector has to be disposed of before the new one is
    // built, not after.
    void Make() {
        if (collector) collector->Dispose();
        collector = std::make_unique<QorInputSystemGestureCollector>(settings);
    }
    // Collects one step into a fresh frame and clears the collector.
    void Step() {
        frame.Reset();
        collector->Collect(frame);
        collector->Clear();
    }
    std::vector<PointerActionType> PointerTypes() const {
        std::vector<PointerActionType> r;
        for (const auto& p : frame.pointerActions) r.push_back(p.type);
        return r;
    }
};

using PT = PointerActionType;

// A still press is a tap however long it is held: the duration ends at the last accepted point.
TEST_F(GestureCaptureTest, StillPressIsATap) {
    // The drag is 0.3 from the press, under the 0.6 threshold, so its time is not taken over. The
    // end time stays at 1.0 and the duration is 0, within the 0.2 limit although the release comes
    // 8 seconds after the press.
    collector->OnPressed(5, {10, 20}, 1.0);
    collector->OnDragged(5, {10.3f, 20}, 3.0);  // within the jitter threshold
    collector->OnReleased(5, {10, 20}, 9.0);
    Step();
    ASSERT_EQ(frame.taps.size(), 1u);
    EXPECT_EQ(frame.taps[0].inputId, 5);
    EXPECT_EQ(frame.taps[0].pressPosition, V(10, 20));
    EXPECT_EQ(frame.taps[0].releasePosition, V(10, 20));
    EXPECT_TRUE(frame.swipes.empty());
    EXPECT_EQ(PointerTypes(), (std::vector<PT>{PT::PointerDown, PT::PointerUp}));
}

// One release can be both a swipe and a tap when the swipe distance is below the tap drift.
TEST_F(GestureCaptureTest, ShortDragIsSwipeAndTap) {
    // A drag of 4.5 lies between this minimum of 4 and the default tap drift of 5, and its 0.1
    // seconds are within both the tap and the swipe limit. That is the only way one release can
    // yield both records.
    settings.minSwipeDistance = fix(4);
    Make();
    collector->OnPressed(1, {0, 0}, 0.0);
    collector->OnDragged(1, {4.5f, 0}, 0.1);
    collector->OnReleased(1, {4.5f, 0}, 0.15);
    Step();
    ASSERT_EQ(frame.swipes.size(), 1u);
    ASSERT_EQ(frame.taps.size(), 1u);
    EXPECT_EQ(PointerTypes(), (std::vector<PT>{PT::PointerDown, PT::PointerDrag, PT::PointerUp}));
    const QorSwipeInfo& s = frame.swipes[0];
    EXPECT_EQ(s.travelDistance, fix(4.5f));
    // The release at 0.15 repeats the last accepted position, so it does not extend the duration
    // beyond 0.1.
    EXPECT_EQ(s.swipeDuration, fix(0.1));
    EXPECT_EQ(s.swipeDirection, V(1, 0));
    EXPECT_EQ(s.swipeSameness, fix(1.0f));
    EXPECT_EQ(s.endPosition, V(4.5f, 0));
    // The quotient is taken in fix and then passed through float and back. The expected value
    // repeats those steps because the round trip can lose low bits.
    EXPECT_EQ(s.swipeVelocity, fix((fix(4.5f) / fix(0.1)).AsFloat()));
    const fix dpi = fix(engine::GetEffectiveScreenDpi());
    EXPECT_EQ(s.travelDistanceInCentimeter, fix(4.5f) / dpi * fix(2.54f));

    // Too slow, too short or turning back: no swipe.
    struct Case {
        std::vector<Vector2> path;
        double lastTime;
    };
    // With the minimum still at 4, the first path is long enough but takes 0.6 against a limit of
    // 0.5, and the second covers only 3. The third is quick enough, but it turns round after 20
    // and ends 1 away from its start on the other side.
    const Case rejected[] = {
        {{{0, 0}, {20, 0}}, 0.6}, {{{0, 0}, {3, 0}}, 0.1}, {{{0, 0}, {20, 0}, {0, 0}, {-1, 0}}, 0.3}};
    for (const auto& c : rejected) {
        collector->OnPressed(2, c.path[0], 0.0);
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            // Spreads the samples evenly up to lastTime: the four-point path with 0.3 is dragged
            // at 0.1, 0.2 and 0.3. Each path needs at least two points, or the divisor would be 0.
            collector->OnDragged(2, c.path[i],
                                 c.lastTime * static_cast<double>(i) / static_cast<double>(c.path.size() - 1));
        }
        collector->OnReleased(2, c.path.back(), c.lastTime);
        Step();
        EXPECT_TRUE(frame.swipes.empty()) << c.lastTime;
    }
}

// Jitter is ignored, and the next movement is measured from the last accepted point.
TEST_F(GestureCaptureTest, JitterIsIgnoredAndDoesNotMoveTheEndTime) {
    collector->OnPressed(1, {0, 0}, 0.0);
    collector->OnDragged(1, {0.5f, 0}, 0.1);
    Step();
    EXPECT_EQ(PointerTypes(), (std::vector<PT>{PT::PointerDown}));
    collector->OnDragged(1, {1.0f, 0}, 0.15);  // 1.0 from the last accepted point, not 0.5
    Step();
    ASSERT_EQ(PointerTypes(), (std::vector<PT>{PT::PointerDrag}));
    EXPECT_EQ(frame.pointerActions[0].position, V(1, 0));
    collector->OnDragged(1, {1.3f, 0}, 1.0);  // jitter late on: the end time stays at 0.15
    collector->OnReleased(1, {1.0f, 0}, 5.0);
    Step();
    EXPECT_EQ(frame.taps.size(), 1u);
    // With the limit at 0.1, the drag to 1.0 is accepted at 0.15 and makes the press too long for
    // a tap. Had the end time come from the ignored sample at 0.05, a tap would be reported.
    settings.maxTapDuration = fix(0.1f);
    Make();
    collector->OnPressed(1, {0, 0}, 0.0);
    collector->OnDragged(1, {0.5f, 0}, 0.05);
    collector->OnDragged(1, {1.0f, 0}, 0.15);
    collector->OnReleased(1, {1.0f, 0}, 0.15);
    Step();
    EXPECT_TRUE(frame.taps.empty());
}

// Centimetre deltas use the screen dpi; a dpi of 0 falls back to the default instead of dividing by zero.
TEST_F(GestureCaptureTest, PointerDeltasInCentimetres) {
    struct Case {
        float dpi;
        Vector2 press;
        FVector2 expected;
    };
    // A press reports its whole position as the delta. At 254 dpi one unit is 2.54 / 254 = 0.01
    // cm, so (254, 508) becomes (2.54, 5.08). In the second case the position equals the default
    // dpi, which is exactly one inch.
    const Case cases[] = {
        {254, {254, 508}, V(2.54f, 5.08f)},
        {0, {engine::kDefaultScreenDpi, 0}, V(2.54f, 0)},
    };
    for (const auto& c : cases) {
        DpiScope dpi(c.dpi);
        collector->OnPressed(1, c.press, 0.0);
        collector->OnReleased(1, c.press, 0.0);
        Step();
        ASSERT_EQ(frame.pointerActions.size(), 2u);
        EXPECT_EQ(frame.pointerActions[0].deltaPositionInCentimeter, c.expected) << c.dpi;
    }
    // Swipes convert their distance in separate fields, so the fallback is checked for them too. A
    // drag of 20 in 0.1 seconds passes the default limits of 10 and 0.5.
    DpiScope dpi(0);
    collector->OnPressed(1, {0, 0}, 0.0);
    collector->OnDragged(1, {20, 0}, 0.1);
    collector->OnReleased(1, {20, 0}, 0.1);
    Step();
    ASSERT_EQ(frame.swipes.size(), 1u);
    // Division comes first here, then the multiplication. In fixed point the order affects the
    // rounding, so the expected value has to keep it.
    EXPECT_EQ(frame.swipes[0].travelDistanceInCentimeter, fix(20) / fix(engine::kDefaultScreenDpi) * fix(2.54f));
}

// Mouse samples share key -1 and pen samples the smallest int; touches are keyed by their ids.
TEST_F(GestureCaptureTest, PointerKeysByDevice) {
    system.QueuePointer(mouse, {5, 5}, true, 0.0);
    system.QueuePointer(pen, {6, 6}, true, 0.0);
    // The touch ids 3 and 7 differ from the slots 1 and 2, so a collector that used the slot as
    // the key would fail.
    system.QueueTouch(screen, 1, 3, {7, 7}, true, 0.0);
    system.QueueTouch(screen, 2, 7, {8, 8}, true, 0.0);
    // Queued samples reach the collector only when the system updates.
    system.Update();
    EXPECT_EQ(collector->activeGestureCount(), 4);
    system.QueueTouch(screen, 2, 7, {8, 8}, false, 0.1);
    system.QueuePointer(mouse, {5, 5}, false, 0.1);
    system.Update();
    Step();
    std::vector<std::pair<std::int32_t, PT>> got;
    for (const auto& p : frame.pointerActions) got.emplace_back(p.inputId, p.type);
    // Records keep the order in which the samples were queued, which is why touch 7 goes up before
    // the mouse. The pen and touch 3 are still down, hence the two active gestures at the end.
    const std::vector<std::pair<std::int32_t, PT>> want = {{-1, PT::PointerDown}, {INT_MIN, PT::PointerDown},
                                                           {3, PT::PointerDown},  {7, PT::PointerDown},
                                                           {7, PT::PointerUp},    {-1, PT::PointerUp}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(frame.taps.size(), 2u);
    EXPECT_EQ(collector->activeGestureCount(), 2);
}

// Two pointers make one pinch: Begin, a Pinching per accepted movement with the scale as a ratio, End.
TEST_F(GestureCaptureTest, PinchStatesAndScale) {
    collector->OnPressed(1, {100, 100}, 0.0);
    collector->OnPressed(2, {200, 100}, 0.0);
    collector->OnDragged(1, {90, 100}, 0.1);
    collector->OnPressed(3, {500, 500}, 0.1);  // a third pointer changes nothing
    collector->OnDragged(3, {510, 500}, 0.1);
    collector->OnDragged(2, {210, 100}, 0.2);
    collector->OnReleased(2, {210, 100}, 0.3);
    collector->OnDragged(1, {80, 100}, 0.4);  // the pointer left over takes no part
    Step();
    using S = QorPinchInfo::State;
    std::vector<S> states;
    for (const auto& p : frame.pinchActions) states.push_back(p.state);
    ASSERT_EQ(states, (std::vector<S>{S::Begin, S::Pinching, S::Pinching, S::End}));
    const auto& p = frame.pinchActions;
    EXPECT_EQ(p[0].scale, fix::Zero);
    // The scale is the current distance over the distance at the start, here 100. Moving pointer 1
    // to 90 gives 110 / 100, and moving pointer 2 to 210 gives 120 / 100. The previous scale
    // starts at 1 and then follows the last record.
    EXPECT_EQ(p[1].scale, fix(110.0f / 100.0f));
    EXPECT_EQ(p[1].previousScale, fix(1.0f));
    EXPECT_EQ(p[2].scale, fix(120.0f / 100.0f));
    EXPECT_EQ(p[2].previousScale, fix(110.0f / 100.0f));
    EXPECT_EQ(p[2].inputId1, 1);
    EXPECT_EQ(p[2].inputId2, 2);
    EXPECT_EQ(p[2].position2, V(210, 100));
    EXPECT_EQ(p[2].startPosition1, V(100, 100));
    EXPECT_EQ(p[3].scale, fix::Zero);
    EXPECT_EQ(p[2].scaleDistance, fix::Zero);  // this backend leaves the distances and focus empty
    EXPECT_EQ(p[2].focus, V(0, 0));

    // The next two presses form the next pinch; pointers pressed on one spot give scale 1.
    collector->OnReleased(1, {80, 100}, 0.5);
    collector->OnReleased(3, {510, 500}, 0.5);
    collector->OnPressed(4, {50, 50}, 1.0);
    collector->OnPressed(5, {50, 50}, 1.0);
    collector->OnDragged(4, {60, 50}, 1.1);
    Step();
    ASSERT_EQ(frame.pinchActions.size(), 2u);
    // The pointers are now 10 apart but started 0 apart, so there is no ratio to compute.
    EXPECT_EQ(frame.pinchActions[1].scale, fix::One);
    EXPECT_EQ(frame.pinchActions[1].inputId1, 4);
}

// Movement state compares the distance between the previous positions with the current one.
TEST(PinchStateTest, MovementState) {
    using M = QorPinchInfo::MovementState;
    struct Case {
        Vector2 prev1, end1, prev2, end2;
        M expected;
    };
    // The distance goes from 100 to 120 for Away and from 120 to 100 for Near. In the last case
    // both pointers move by 10 the same way, so it stays at 100.
    const Case cases[] = {
        {{100, 100}, {90, 100}, {200, 100}, {210, 100}, M::Away},
        {{90, 100}, {100, 100}, {210, 100}, {200, 100}, M::Near},
        {{100, 100}, {110, 100}, {200, 100}, {210, 100}, M::None},
    };
    for (const auto& c : cases) {
        auto g1 = std::make_shared<QorActiveGesture>(1, c.prev1, 0.0, 0.6f);
        auto g2 = std::make_shared<QorActiveGesture>(2, c.prev2, 0.0, 0.6f);
        QorPinchState state;
        state.Press(g1);
        state.Press(g2);
        ASSERT_TRUE(g1->SubmitPoint(c.end1, 0.1));
        // The second pointer is moved by writing its fields, without a Drag of its own. The single
        // Drag of the first pointer then sees both movements and yields one record to check.
        g2->previousPosition = c.prev2;
        g2->endPosition = c.end2;
        state.Drag(g1);
        std::vector<QorPinchInfo> out;
        state.Collect(out);
        // The second Press gives the Begin record and the Drag gives the Pinching one.
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[1].movementState, c.expected) << c.end1.x;
        EXPECT_EQ(state.count(), 0);
    }
}

// The eleventh press since the last reset resets pinch tracking: a running pinch gets no End.
TEST_F(GestureCaptureTest, EleventhPressResetsPinchTracking) {
    // These presses never overlap, so they start no pinch, but they still count towards the reset.
    for (int i = 0; i < 8; ++i) {
        collector->OnPressed(i, {0, 0}, 0.0);
        collector->OnReleased(i, {0, 0}, 0.0);
    }
    collector->OnPressed(100, {0, 0}, 0.0);   // 9th: first pinch gesture
    collector->OnPressed(101, {10, 0}, 0.0);  // 10th: pinch begins
    collector->OnPressed(102, {20, 0}, 0.0);  // 11th: reset, becomes the first gesture
    collector->OnReleased(100, {0, 0}, 0.1);  // no End: that pinch is forgotten
    collector->OnPressed(103, {40, 0}, 0.1);  // pinch of 102 and 103
    Step();
    using S = QorPinchInfo::State;
    ASSERT_EQ(frame.pinchActions.size(), 2u);
    EXPECT_EQ(frame.pinchActions[0].state, S::Begin);
    EXPECT_EQ(frame.pinchActions[0].inputId1, 100);
    EXPECT_EQ(frame.pinchActions[1].state, S::Begin);
    EXPECT_EQ(frame.pinchActions[1].inputId1, 102);
    EXPECT_EQ(frame.pinchActions[1].inputId2, 103);
}

// More than 100 pointers down drops them all with an engine warning; dropped ones never report a release.
TEST_F(GestureCaptureTest, ActiveGestureLimit) {
    engine::LogCapture log;
    // The limit is tested before the new pointer is added. The 101st press finds 100 pointers and
    // is let in; the next one finds 101, drops them all and is then added itself, which leaves 1.
    for (int i = 0; i <= 100; ++i) collector->OnPressed(i, {0, 0}, 0.0);
    EXPECT_EQ(collector->activeGestureCount(), 101);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
    collector->OnPressed(500, {0, 0}, 0.0);
    EXPECT_EQ(collector->activeGestureCount(), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Reach max active gesture count(100)"), 1u);
    // Takes the press records out of the way, so the next frame holds nothing but releases.
    Step();
    collector->OnReleased(7, {0, 0}, 0.1);
    collector->OnReleased(500, {0, 0}, 0.1);
    Step();
    ASSERT_EQ(frame.pointerActions.size(), 1u);
    EXPECT_EQ(frame.pointerActions[0].inputId, 500);
}

// Clear drops gathered records but keeps the pointers that are down.
TEST_F(GestureCaptureTest, ClearKeepsActiveGestures) {
    collector->OnPressed(1, {0, 0}, 0.0);
    collector->OnPressed(2, {9, 0}, 0.0);
    collector->Clear();
    // The PointerDown and Begin records are gone, but the pointers and their pinch are still
    // tracked, so this release yields both a PointerUp and the pinch's End.
    collector->OnReleased(1, {0, 0}, 0.1);
    Step();
    EXPECT_EQ(PointerTypes(), (std::vector<PT>{PT::PointerUp}));
    ASSERT_EQ(frame.pinchActions.size(), 1u);
    EXPECT_EQ(frame.pinchActions[0].state, QorPinchInfo::State::End);
}

// Blockers see each record's type and position; one that refuses everything empties every frame.
TEST_F(GestureCaptureTest, BlockersVetoRecords) {
    std::vector<std::pair<QorGestureType, Vector2>> seen;
    {
        ScopedBlocker watch([&](const IQorGestureInfo& i) {
            seen.emplace_back(i.gestureType(), i.screenPosition());
            return i.gestureType() != QorGestureType::Tap;
        });
        collector->OnPressed(1, {3, 4}, 0.0);
        collector->OnPressed(2, {30, 4}, 0.0);
        collector->OnReleased(1, {3, 4}, 0.1);
        Step();
        EXPECT_TRUE(frame.taps.empty());
        EXPECT_EQ(frame.pointerActions.size(), 3u);
        EXPECT_EQ(frame.pinchActions.size(), 2u);
        // The tap is seen first although the presses came before it. Blockers are asked when the
        // frame is collected, kind by kind, and not when a record is made. A pinch reports the
        // position of its first pointer.
        const std::vector<std::pair<QorGestureType, Vector2>> want = {
            {QorGestureType::Tap, {3, 4}},          {QorGestureType::PointerDown, {3, 4}},
            {QorGestureType::PointerDown, {30, 4}}, {QorGestureType::PointerUp, {3, 4}},
            {QorGestureType::Pinch, {3, 4}},        {QorGestureType::Pinch, {3, 4}}};
        EXPECT_EQ(seen, want);

        // The first blocker is still registered and lets everything but taps through, so one
        // refusal is enough to drop a record.
        ScopedBlocker none([](const IQorGestureInfo&) { return false; });
        collector->OnReleased(2, {30, 4}, 0.2);
        collector->OnPressed(3, {1, 1}, 0.3);
        Step();
        EXPECT_TRUE(frame.taps.empty() && frame.pointerActions.empty() && frame.pinchActions.empty());
    }
    // Pointer 3 went down while everything was refused. Blocking drops records, not the tracking
    // of pointers, so its release still completes a tap.
    collector->OnReleased(3, {1, 1}, 0.3);
    Step();
    EXPECT_EQ(frame.taps.size(), 1u);
    QorPointerInfo odd;
    // A type outside the enum has to map to None rather than to one of the pointer gestures.
    odd.type = static_cast<PointerActionType>(9);
    EXPECT_EQ(odd.gestureType(), QorGestureType::None);
}

// Construction needs the asset, its pointer map and every point action; disposal unsubscribes.
TEST_F(GestureCaptureTest, LookupFailuresAndDisposal) {
    // The collectors built here are temporaries whose constructors throw. The fixture's own
    // collector keeps its subscriptions until it is disposed of below.
    settings.pointActionNames = {"Point0", "Missing"};
    EXPECT_THROW(QorInputSystemGestureCollector{settings}, engine::InputLookupError);
    settings.pointActionNames = {"Point0"};
    settings.pointerMapName = "Touch";
    EXPECT_THROW(QorInputSystemGestureCollector{settings}, engine::InputLookupError);

    collector->Dispose();
    system.QueuePointer(mouse, {5, 5}, true, 0.0);
    system.Update();
    EXPECT_EQ(collector->activeGestureCount(), 0);
    EXPECT_FALSE(system.LoadAsset("GestureInputAsset")->FindActionMap("Pointer")->FindAction("Point0")->enabled());
}

// Each of the five lists is written as a 4-byte count followed by its records, so an empty frame
// takes 20 zero bytes. A fix takes 8 bytes and a vector 16, which gives a tap 4 + 16 + 16 = 36.
TEST(GestureFrameTest, RecordSizesAndRoundTrip) {
    QorGestureFrame frame;
    BinaryWriter empty;
    frame.Write(empty);
    EXPECT_EQ(empty.Size(), 20u);
    EXPECT_EQ(empty.Buffer(), std::vector<std::uint8_t>(20, 0));

    QorTapInfo tap;
    tap.inputId = -7;
    tap.pressPosition = V(1, 2);
    tap.releasePosition = V(3, 4);
    QorSwipeInfo swipe;
    swipe.inputId = 2;
    swipe.startPosition = V(1, 1);
    swipe.endPosition = V(5, 1);
    swipe.swipeDirection = V(1, 0);
    swipe.swipeVelocity = fix(40);
    swipe.travelDistance = fix(4);
    swipe.swipeDuration = fix(0.1);
    swipe.swipeSameness = fix(1);
    swipe.travelDistanceInCentimeter = fix(0.5f);
    QorPointerInfo pointer;
    // The pen's key is the extreme value an id can have, so it shows whether the sign and all bits
    // survive.
    pointer.inputId = INT_MIN;
    pointer.type = PointerActionType::PointerUp;
    pointer.position = V(9, 8);
    pointer.deltaPositionInCentimeter = V(-1, 0.25f);
    QorPinchInfo pinch;
    pinch.inputId1 = 1;
    pinch.inputId2 = 2;
    pinch.position2 = V(7, 7);
    pinch.state = QorPinchInfo::State::Pinching;
    pinch.movementState = QorPinchInfo::MovementState::Near;
    pinch.scale = fix(1.5f);
    pinch.previousScale = fix(1.25f);
    pinch.previousScaleDistance = fix(3);
    pinch.scaleDistance = fix(4);
    pinch.focus = V(2, 2);
    pinch.delta = V(-3, 0);
    QorPanInfo pan;
    pan.state = QorPanInfo::State::Executing;
    pan.focus = V(6, 5);
    pan.delta = V(1, -1);

    const auto size = [](const auto& record) {
        BinaryWriter w;
        record.Write(w);
        return w.Size();
    };
    EXPECT_EQ(size(tap), 36u);
    EXPECT_EQ(size(swipe), 100u);
    EXPECT_EQ(size(pointer), 40u);
    EXPECT_EQ(size(pinch), 176u);
    // Focus and delta fill these 32 bytes, so there is no room for the state, which reads back as
    // None.
    EXPECT_EQ(size(pan), 32u);

    // Swipe fields after the four vectors: duration, distance, sameness, centimetres.
    BinaryWriter sw;
    swipe.Write(sw);
    BinaryReader sr(sw.Buffer());
    // Skips the id and the four vectors, 68 bytes. The 32 that remain hold four scalars, and
    // velocity is not among them. Duration and distance differ, 0.1 and 4, so swapping them would
    // be noticed.
    sr.Skip(4 + 4 * 16);
    EXPECT_EQ(sr.ReadInt64(), fix(0.1).RawValue());
    EXPECT_EQ(sr.ReadInt64(), fix(4).RawValue());

    frame.taps = {tap, tap};
    frame.swipes = {swipe};
    frame.pointerActions = {pointer};
    frame.pinchActions = {pinch};
    frame.panActions = {pan};
    BinaryWriter w;
    frame.Write(w);
    // The sum is 440 bytes, with two taps so that a list of more than one record is covered.
    EXPECT_EQ(w.Size(), 20u + 2 * 36 + 100 + 40 + 176 + 32);

    QorGestureFrame back;
    back.taps = {tap};  // Read appends
    BinaryReader r(w.Buffer());
    back.Read(r);
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(back.taps.size(), 3u);
    // Index 0 is the tap that was there before the read, so index 2 is the second one from the
    // stream.
    EXPECT_EQ(back.taps[2].releasePosition, tap.releasePosition);
    EXPECT_EQ(back.taps[2].inputId, -7);
    ASSERT_EQ(back.swipes.size(), 1u);
    EXPECT_EQ(back.swipes[0].swipeVelocity, fix::Zero);  // not recorded
    EXPECT_EQ(back.swipes[0].travelDistanceInCentimeter, swipe.travelDistanceInCentimeter);
    EXPECT_EQ(back.swipes[0].swipeDuration, swipe.swipeDuration);
    EXPECT_EQ(back.swipes[0].endPosition, swipe.endPosition);
    EXPECT_EQ(back.pointerActions[0].inputId, INT_MIN);
    EXPECT_EQ(back.pointerActions[0].type, PointerActionType::PointerUp);
    EXPECT_EQ(back.pointerActions[0].deltaPositionInCentimeter, pointer.deltaPositionInCentimeter);
    const QorPinchInfo& p = back.pinchActions[0];
    EXPECT_EQ(p.state, pinch.state);
    EXPECT_EQ(p.movementState, pinch.movementState);
    EXPECT_EQ(p.scale, pinch.scale);
    EXPECT_EQ(p.previousScale, pinch.previousScale);
    EXPECT_EQ(p.previousScaleDistance, pinch.previousScaleDistance);
    EXPECT_EQ(p.scaleDistance, pinch.scaleDistance);
    EXPECT_EQ(p.position2, pinch.position2);
    EXPECT_EQ(p.delta, pinch.delta);
    EXPECT_EQ(back.panActions[0].state, QorPanInfo::State::None);  // not recorded
    EXPECT_EQ(back.panActions[0].delta, pan.delta);
    back.Reset();
    EXPECT_TRUE(back.taps.empty() && back.swipes.empty() && back.pointerActions.empty() && back.pinchActions.empty() &&
                back.panActions.empty());
}

// A truncated or corrupt gesture frame fails with a clear error before it allocates.
TEST(GestureFrameTest, BoundedReading) {
    QorGestureFrame frame;
    frame.taps.resize(1);
    frame.pinchActions.resize(1);
    BinaryWriter w;
    frame.Write(w);
    const auto& bytes = w.Buffer();
    // The frame has 20 + 36 + 176 = 232 bytes. The cuts run from 0, where even the first count is
    // absent, to 231, where only the last byte is.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
        QorGestureFrame back;
        BinaryReader r(std::span(bytes.data(), cut));
        EXPECT_THROW(back.Read(r), Error) << cut;  // end of stream or a count beyond it
    }
    // A huge or negative count.
    const std::vector<std::uint8_t> corrupt[] = {{0xFF, 0xFF, 0xFF, 0x7F}, {0xFF, 0xFF, 0xFF, 0xFF}};
    for (const auto& damaged : corrupt) {
        QorGestureFrame back;
        BinaryReader r(damaged);
        EXPECT_THROW(back.Read(r), FormatError);
        // A capacity of 0 shows that the count was rejected before any memory was reserved for it.
        EXPECT_EQ(back.taps.capacity(), 0u);
    }
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// The defaults are the fix conversions of the single-precision values.
TEST(GestureSettingsTest, Defaults) {
    const QorGestureSettings s;
    EXPECT_EQ(s.backendType, QorGestureBackendType::Touch);
    // A fix has 32 fractional bits, so its raw value is the number times 4294967296. The float
    // suffix matters: 0.2f gives 858993472, while 0.2 in double precision would truncate to
    // 858993459.
    EXPECT_EQ(s.maxTapDuration.RawValue(), static_cast<std::int64_t>(0.2f * 4294967296.0f));
    EXPECT_EQ(s.maxTapDrift, fix(5));
    EXPECT_EQ(s.maxSwipeDuration, fix(0.5f));
    EXPECT_EQ(s.minSwipeDistance, fix(10));
    EXPECT_EQ(s.swipeDirectionSamenessThreshold.RawValue(), static_cast<std::int64_t>(0.6f * 4294967296.0f));
    EXPECT_EQ(s.jitterThreshold, fix(0.6f));
    EXPECT_EQ(s.pointerMapName, "Pointer");
    EXPECT_EQ(s.simulateMapName, "Simulate");
    EXPECT_TRUE(s.pointActionNames.empty());
    EXPECT_FALSE(s.simulatePinch);
    EXPECT_FALSE(s.simulatePinchScaleActionName.has_value());
    EXPECT_EQ(s.touchScriptPrefab, nullptr);
}

TEST(SimulatePinchTest, RecordsFollowTheActions) {
    using S = QorPinchInfo::State;
    using M = QorPinchInfo::MovementState;
    QorSimulatePinchState sim;
    // A scale left over from earlier. If Begin did not restart it at 1, the first step to 1.5
    // would come out as Near with a previous scale of 3.
    sim.scale = 3.0f;
    sim.AddPinchBegin();
    sim.AddPinchScale(1.5f);
    sim.AddPinchScale(1.25f);
    sim.AddPinchScale(1.25f);
    sim.AddPinchEnd();
    std::vector<QorPinchInfo> out;
    sim.Collect(out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].state, S::Begin);
    EXPECT_EQ(out[1].scale, fix(1.5f));
    EXPECT_EQ(out[1].previousScale, fix::One);  // Begin restarts at 1
    // Each movement compares a scale with the one before it: 1 to 1.5 is Away, 1.5 to 1.25 is
    // Near, and 1.25 again is None.
    EXPECT_EQ(out[1].movementState, M::Away);
    EXPECT_EQ(out[2].movementState, M::Near);
    EXPECT_EQ(out[3].movementState, M::None);
    EXPECT_EQ(out[4].state, S::End);
    // Collect appends to the list and empties the state, so a second call leaves the five records
    // as they are.
    sim.Collect(out);
    EXPECT_EQ(out.size(), 5u);
}

}  // namespace
}  // namespace qor
