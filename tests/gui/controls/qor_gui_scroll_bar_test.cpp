#include <gtest/gtest.h>

#include <vector>

#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/core/control_host_fake.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using Direction = QorGuiScrollBar::Direction;

// A 100 x 20 track at the origin (screen pixels are its units) with the bar on
// it and a handle below it; the bar numbered by a fake manager.
class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto track = scene.CreateObject("track");
        track->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 20});
        bar = track->AddComponent<QorGuiScrollBar>().get();
        auto handle = scene.CreateObject("handle");
        handleRect = handle->AddComponent<engine::RectTransform>().get();
        handleRect->SetSizeDelta({0, 0});
        handle->transform().SetParent(&track->transform(), false);
        bar->SetHandleRect(handleRect);
        bar->SetManager(&host);
        int id = 1;
        bar->Initialize(id);
        bar->onValueChanged().Add([this](float v) { notified.push_back(v); });
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    PointerEventData Pointer(engine::Vector2 press, engine::Vector2 at) {
        PointerEventData e(nullptr);
        e.pointerPressRaycast.screenPosition = press;
        e.pressPosition = press;
        e.position = at;
        return e;
    }
    // The handle's extent on its axis, in track fractions.
    std::pair<float, float> Anchors() const {
        const bool h = bar->axis() == QorGuiScrollBar::Axis::Horizontal;
        return {h ? handleRect->anchorMin().x : handleRect->anchorMin().y,
                h ? handleRect->anchorMax().x : handleRect->anchorMax().y};
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Bar", &loop};
    FakeControlHost host;
    QorGuiScrollBar* bar = nullptr;
    engine::RectTransform* handleRect = nullptr;
    std::vector<float> notified;
};

// Catches rounding that takes halves up, or steps that are not n - 1 parts.
TEST_F(ScrollBarTest, SteppedValueRoundsHalvesToEven) {
    bar->SetNumberOfSteps(5);
    const struct {
        float raw, stepped;
    } cases[] = {{3.0f / 8, 0.5f}, {5.0f / 8, 0.5f}, {1.0f / 8, 0.0f}, {7.0f / 8, 1.0f}, {0.3f, 0.25f}};
    for (const auto& c : cases) {
        bar->SetValueWithoutNotify(c.raw);
        EXPECT_FLOAT_EQ(bar->value(), c.stepped) << c.raw;
    }
    EXPECT_FLOAT_EQ(bar->stepSize(), 0.25f);
    bar->SetNumberOfSteps(1);
    EXPECT_FLOAT_EQ(bar->stepSize(), 0.1f);
    EXPECT_FLOAT_EQ(bar->value(), 0.3f) << "one step is continuous";
}

// Catches a change test against the old stepped value, which would swallow the
// first set, or one that notifies and dirties when nothing changed.
TEST_F(ScrollBarTest, ChangeComparesStoredRawWithNewStepped) {
    bar->SetNumberOfSteps(5);
    bar->SetValueWithoutNotify(0.3f);
    host.dirty.clear();
    bar->SetValue(0.26f);
    EXPECT_EQ(notified, (std::vector<float>{0.25f}));
    bar->SetValue(0.25f);
    EXPECT_EQ(notified, (std::vector<float>{0.25f, 0.25f})) << "the stored 0.26 is no step";
    EXPECT_EQ(host.dirty.size(), 2u);
    bar->SetValue(0.25f);
    EXPECT_EQ(notified.size(), 2u);
    EXPECT_EQ(host.dirty.size(), 2u) << "an unchanged value marks nothing";
}

// Catches a reversed direction placed from the wrong end, or a value outside
// 0..1 that moves the handle off its track.
TEST_F(ScrollBarTest, HandleAnchorsFollowDirection) {
    const struct {
        Direction direction;
        float value, lo, hi;
    } cases[] = {{Direction::LeftToRight, 0.25f, 0.2f, 0.4f}, {Direction::RightToLeft, 0.25f, 0.6f, 0.8f},
                 {Direction::BottomToTop, 0.25f, 0.2f, 0.4f}, {Direction::TopToBottom, 0.25f, 0.6f, 0.8f},
                 {Direction::LeftToRight, 3.0f, 0.8f, 1.0f},  {Direction::LeftToRight, -1.0f, 0.0f, 0.2f}};
    for (const auto& c : cases) {
        bar->SetDirection(c.direction);
        bar->SetValueWithoutNotify(c.value);
        const auto [lo, hi] = Anchors();
        EXPECT_NEAR(lo, c.lo, 1e-6f) << static_cast<int>(c.direction) << " " << c.value;
        EXPECT_NEAR(hi, c.hi, 1e-6f) << static_cast<int>(c.direction) << " " << c.value;
        const bool h = bar->axis() == QorGuiScrollBar::Axis::Horizontal;
        EXPECT_EQ(h ? handleRect->anchorMin().y : handleRect->anchorMin().x, 0.0f);
        EXPECT_EQ(h ? handleRect->anchorMax().y : handleRect->anchorMax().x, 1.0f);
    }
}

// Catches a drag that jumps the handle's centre to the pointer, one that moves
// a handle as long as the track (division by zero), and a right-button drag.
TEST_F(ScrollBarTest, DragMovesByThePointerAndNotAFullHandle) {
    bar->SetValueWithoutNotify(0.0f);  // the handle spans x -50..-30
    auto drag = Pointer({-40, 0}, {-40, 0});
    bar->OnBeginDrag(drag);
    drag.position = {0, 0};
    bar->OnDrag(drag);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f) << "40 of the 80 the handle can travel";
    drag.position = {500, 0};
    bar->OnDrag(drag);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    auto right = Pointer({-40, 0}, {-40, 0});
    right.button = PointerEventData::InputButton::Right;
    bar->OnBeginDrag(right);
    bar->OnDrag(right);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    bar->SetSize(1.0f);
    bar->SetValueWithoutNotify(0.0f);
    notified.clear();
    auto full = Pointer({0, 0}, {0, 0});
    bar->OnBeginDrag(full);
    full.position = {30, 0};
    bar->OnDrag(full);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_TRUE(notified.empty());
}

// Catches a click repeat that waits a frame before its first page, never stops
// once the handle covers the point, or keeps paging after the release. The
// handle travels 1 - size, so each page of 0.2 moves it 16 of the 100.
TEST_F(ScrollBarTest, ClickRepeatPagesUntilTheHandleCoversThePress) {
    bar->SetValueWithoutNotify(0.0f);
    auto press = Pointer({40, 0}, {40, 0});
    bar->OnPointerDown(press);
    EXPECT_FLOAT_EQ(bar->value(), 0.2f) << "the first page comes with the press";
    Frame();
    EXPECT_NEAR(bar->value(), 0.4f, 1e-6f) << "and a second at the end of its frame";
    Frame();
    EXPECT_NEAR(bar->value(), 0.6f, 1e-6f);
    Frame();
    EXPECT_NEAR(bar->value(), 0.8f, 1e-6f) << "the handle spans x 14..34";
    Frame();
    EXPECT_NEAR(bar->value(), 1.0f, 1e-6f);
    Frame();
    EXPECT_NEAR(bar->value(), 1.0f, 1e-6f) << "the handle covers x 30..50";
    bar->OnPointerUp(press);
    EXPECT_FALSE(bar->isPointerDownAndNotDragging());

    bar->SetValueWithoutNotify(0.0f);
    bar->OnPointerDown(press);
    bar->OnPointerUp(press);
    Frame();
    EXPECT_FLOAT_EQ(bar->value(), 0.2f) << "released before the frame ended";
}

// Catches a turned bar whose own rectangle keeps its old shape, or a reversed
// one whose handle is not mirrored with it.
TEST_F(ScrollBarTest, DirectionWithLayoutsTurnsTheBar) {
    auto* track = bar->gameObject().GetComponent<engine::RectTransform>().get();
    track->SetPivot({0.2f, 0.5f});
    bar->SetDirection(Direction::BottomToTop, true);
    EXPECT_EQ(track->sizeDelta(), (engine::Vector2{20, 100}));
    EXPECT_EQ(track->pivot(), (engine::Vector2{0.5f, 0.2f}));
    bar->SetDirection(Direction::TopToBottom, true);
    EXPECT_EQ(track->pivot(), (engine::Vector2{0.5f, 0.8f})) << "mirrored along the new axis";
    bar->SetDirection(Direction::BottomToTop, false);
    EXPECT_EQ(track->pivot(), (engine::Vector2{0.5f, 0.8f})) << "without layouts only the value turns";
}

// Catches navigation that steps the wrong way on a reversed bar or acts on the
// other axis.
TEST_F(ScrollBarTest, MoveStepsAlongItsAxis) {
    bar->SetNumberOfSteps(5);
    bar->SetValueWithoutNotify(0.5f);
    AxisEventData move(nullptr);
    move.moveDir = MoveDirection::Right;
    bar->OnMove(move);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    move.moveDir = MoveDirection::Up;
    bar->OnMove(move);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    bar->SetDirection(Direction::RightToLeft);
    move.moveDir = MoveDirection::Right;
    bar->OnMove(move);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

}  // namespace
}  // namespace qor
