#include <gtest/gtest.h>

#include "platform/engine/input/input_screen.h"
#include "runtime/input/qor_gesture_blocker.h"
#include "runtime/input/qor_touch_gesture_collector.h"

namespace qor {
namespace {

using touch::TouchInput;
using PT = PointerActionType;

FVector2 V(float x, float y) { return {fix(x), fix(y)}; }

class TouchGestureTest : public ::testing::Test {
protected:
    float savedDpi = engine::GetScreenDpi();
    QorGestureSettings settings;
    std::unique_ptr<QorTouchGestureCollector> collector;
    QorGestureFrame frame;
    double time = 0;

    void SetUp() override {
        engine::SetScreenDpi(254);  // 1 pixel = 0.01 cm
        settings.touchScriptPrefab = std::make_shared<touch::TouchHostTemplate>();
        collector = std::make_unique<QorTouchGestureCollector>(settings);
    }
    void TearDown() override { engine::SetScreenDpi(savedDpi); }

    // The package's update with these touches down, then one step.
    void Step(const std::vector<TouchInput>& down) {
        collector->host()->Update(time += 0.1, down);
        frame.Reset();
        collector->Collect(frame);
        collector->Clear();
    }
    std::vector<std::pair<std::int32_t, PT>> Pointers() const {
        std::vector<std::pair<std::int32_t, PT>> r;
        for (const auto& p : frame.pointerActions) r.emplace_back(p.inputId, p.type);
        return r;
    }
};

// Drags are reported from 0.02 cm away from the last report; small moves add up.
TEST_F(TouchGestureTest, PointerRecordsFollowTheTouches) {
    Step({{4, 100, 100}});
    ASSERT_EQ(Pointers(), (std::vector<std::pair<std::int32_t, PT>>{{4, PT::PointerDown}}));
    Step({{4, 101.5f, 100}});
    EXPECT_TRUE(frame.pointerActions.empty());
    Step({{4, 103, 100}});
    ASSERT_EQ(Pointers(), (std::vector<std::pair<std::int32_t, PT>>{{4, PT::PointerDrag}}));
    EXPECT_EQ(frame.pointerActions[0].position, V(103, 100));
    // The delta is the package's movement since its previous update.
    const FVector2 delta = V(1.5f, 0) / fix(254.0f) * fix(2.54f);
    EXPECT_EQ(frame.pointerActions[0].deltaPositionInCentimeter, delta);
    Step({{4, 103.5f, 100}});
    EXPECT_TRUE(frame.pointerActions.empty());
    Step({});
    ASSERT_EQ(Pointers(), (std::vector<std::pair<std::int32_t, PT>>{{4, PT::PointerUp}}));
    EXPECT_EQ(frame.pointerActions[0].position, V(103, 100));  // the last reported one
    EXPECT_EQ(frame.pointerActions[0].deltaPositionInCentimeter, delta);
    Step({});
    EXPECT_TRUE(frame.pointerActions.empty());
}

TEST_F(TouchGestureTest, TapsSwipesAndPans) {
    Step({{1, 10, 10}});
    Step({});
    ASSERT_EQ(frame.taps.size(), 1u);
    EXPECT_EQ(frame.taps[0].inputId, 1);
    EXPECT_EQ(frame.taps[0].pressPosition, V(10, 10));

    Step({{2, 0, 0}});
    Step({{2, 30, 40}});
    EXPECT_EQ(frame.panActions.size(), 1u);
    Step({{2, 60, 80}});
    Step({});
    ASSERT_EQ(frame.swipes.size(), 1u);
    const QorSwipeInfo& s = frame.swipes[0];
    EXPECT_EQ(s.inputId, 2);
    EXPECT_EQ(s.startPosition, V(0, 0));
    EXPECT_EQ(s.endPosition, V(0, 0));
    EXPECT_EQ(s.swipeSameness, fix::Zero);
    EXPECT_EQ(s.swipeVelocity, fix::Zero);
    EXPECT_EQ(s.travelDistance, fix(100.0f));
    EXPECT_EQ(s.travelDistanceInCentimeter, fix(100.0f) / fix(254.0f) * fix(2.54f));
    EXPECT_EQ(s.swipeDirection, V(60, 80).normalized());
    // Steps advance the time by 0.1; the swipe began in the third and ended in the sixth.
    std::vector<double> times{0.1};
    while (times.size() < 6) times.push_back(times.back() + 0.1);
    const double began = times[2], ended = times[5];
    EXPECT_EQ(s.swipeDuration, fix(static_cast<float>(ended) - static_cast<float>(began)));
    ASSERT_EQ(frame.panActions.size(), 1u);
    EXPECT_EQ(frame.panActions[0].state, QorPanInfo::State::End);

    // Every swipe of this backend sits at the origin, so a blocker there blocks them all.
    struct OriginBlocker : IQorGestureBlocker {
        bool Check(const IQorGestureInfo& i) override {
            return !(i.screenPosition().x < 1 && i.screenPosition().y < 1);
        }
    } blocker;
    QorGestureBlockerManager::RegisterBlocker(&blocker);
    Step({{3, 500, 500}});
    Step({{3, 600, 500}});
    Step({});
    QorGestureBlockerManager::UnregisterBlocker(&blocker);
    EXPECT_TRUE(frame.swipes.empty());
    EXPECT_EQ(frame.pointerActions.size(), 1u);
}

// This backend's pinch scale is the distance between the touches, not a ratio.
TEST_F(TouchGestureTest, PinchScaleIsADistance) {
    using S = QorPinchInfo::State;
    using M = QorPinchInfo::MovementState;
    // Several package updates gathered into one step.
    auto* host = collector->host();
    host->Update(1, {{1, 0, 0}, {2, 30, 40}});
    host->Update(2, {{1, 0, 0}, {2, 60, 80}});
    host->Update(3, {{1, 0, 0}, {2, 30, 40}});
    host->Update(4, {{1, 0, 0}});
    frame.Reset();
    collector->Collect(frame);
    const auto& p = frame.pinchActions;
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].state, S::Begin);
    EXPECT_EQ(p[0].scale, fix(50.0f));
    EXPECT_EQ(p[0].previousScale, fix(50.0f));
    EXPECT_EQ(p[1].state, S::Pinching);
    EXPECT_EQ(p[1].movementState, M::Away);
    EXPECT_EQ(p[1].scale, fix(100.0f));
    EXPECT_EQ(p[1].previousScale, fix(50.0f));
    EXPECT_EQ(p[1].scaleDistance, fix(100.0f));
    EXPECT_EQ(p[1].previousScaleDistance, fix(50.0f));
    EXPECT_EQ(p[1].previousPosition2, V(30, 40));
    EXPECT_EQ(p[1].position2, V(60, 80));
    EXPECT_EQ(p[1].startPosition2, V(30, 40));
    EXPECT_EQ(p[1].focus, V(30, 40));
    EXPECT_EQ(p[2].movementState, M::Near);
    EXPECT_EQ(p[3].state, S::End);
    EXPECT_EQ(p[3].movementState, M::None);
    EXPECT_EQ(p[3].inputId1, 1);
    EXPECT_EQ(p[3].inputId2, 2);
}

// Disposal unsubscribes and destroys the host; a missing template fails construction.
TEST_F(TouchGestureTest, DisposeAndMissingTemplate) {
    const int live = touch::TouchHost::liveCount();
    collector->Dispose();
    EXPECT_EQ(collector->host(), nullptr);
    EXPECT_EQ(touch::TouchHost::liveCount(), live - 1);
    frame.Reset();
    collector->Collect(frame);
    EXPECT_TRUE(frame.pointerActions.empty());
    collector->Dispose();  // twice is harmless

    QorGestureSettings none;
    EXPECT_THROW(QorTouchGestureCollector{none}, std::invalid_argument);
    EXPECT_EQ(touch::TouchHost::liveCount(), live - 1);
}

// A touch that begins and ends between two steps leaves no pointer record; a dpi of 0 uses the default.
TEST_F(TouchGestureTest, ShortTouchAndZeroDpi) {
    collector->host()->Update(0.05, {{9, 5, 5}});
    Step({});
    EXPECT_TRUE(frame.pointerActions.empty());
    EXPECT_EQ(frame.taps.size(), 1u);

    engine::SetScreenDpi(0);
    Step({{1, 0, 0}});
    Step({{1, 160, 0}});
    ASSERT_EQ(frame.pointerActions.size(), 1u);
    EXPECT_EQ(frame.pointerActions[0].deltaPositionInCentimeter,
              V(160, 0) / fix(engine::kDefaultScreenDpi) * fix(2.54f));
}

}  // namespace
}  // namespace qor
