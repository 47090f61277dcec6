#include <gtest/gtest.h>

#include <vector>

#include "control_lua_fixture.h"
#include "gui/controls/qor_gui_slider.h"
#include "gui/core/qor_gui_control_events.h"

namespace qor {
namespace {

using Direction = QorGuiSlider::Direction;

// A 400 x 100 slider (screen pixels are its units) with a 200-wide track at
// its centre holding the handle and the fill.
class SliderTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        test::ControlLuaTest::SetUp();
        slider = &Make<QorGuiSlider>("slider");
        auto area = scene.CreateObject("area");
        auto areaRect = area->AddComponent<engine::RectTransform>();
        areaRect->SetSizeDelta({200, 20});
        area->transform().SetParent(&slider->transform(), false);
        auto handle = scene.CreateObject("handle");
        handleRect = handle->AddComponent<engine::RectTransform>().get();
        handleRect->SetSizeDelta({20, 20});
        handle->transform().SetParent(&area->transform(), false);
        auto fill = scene.CreateObject("fill");
        fillRect = fill->AddComponent<engine::RectTransform>().get();
        fill->transform().SetParent(&area->transform(), false);
        slider->SetHandleRect(handleRect);
        slider->SetFillRect(fillRect);
        slider->SetMaxValue(10);
        slider->onValueChanged().Add([this](float v) { heard.push_back(v); });
        host.dirty.clear();
    }
    // The events the slider queued, by type name, handed over by a collect.
    std::vector<std::string> Events() {
        slider->GetCsharpData();
        std::vector<std::string> names;
        for (const auto& e : host.gui[1]) names.push_back(GetEventTypeName(e->type()));
        host.gui.clear();
        return names;
    }
    PointerEventData Pointer(engine::Vector2 at) {
        PointerEventData e(nullptr);
        e.pointerPressRaycast.screenPosition = at;
        e.pressPosition = at;
        e.position = at;
        return e;
    }

    QorGuiSlider* slider = nullptr;
    engine::RectTransform* handleRect = nullptr;
    engine::RectTransform* fillRect = nullptr;
    std::vector<float> heard;
};

// Catches rounding halves up or away from zero, and a clamp that lets a value out.
TEST_F(SliderTest, WholeNumbersRoundHalvesToEvenWithinTheRange) {
    slider->SetWholeNumbers(true);
    const struct { float written, stored; } cases[] = {{2.5f, 2}, {3.5f, 4}, {-1, 0}, {12, 10}, {7.4f, 7}};
    for (const auto& c : cases) {
        slider->SetValue(c.written);
        EXPECT_FLOAT_EQ(slider->value(), c.stored) << c.written;
    }
    EXPECT_FLOAT_EQ(slider->stepSize(), 1);
}

// Catches a division by a zero range and a normalized write that leaves the minimum.
TEST_F(SliderTest, EqualMinimumAndMaximumGiveNormalizedZero) {
    slider->SetMinValue(5);
    slider->SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
    slider->SetNormalizedValue(0.7f);
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

// Catches the fill and handle anchors not following the value, or a reversed
// direction not mirroring them.
TEST_F(SliderTest, FillAndHandleAnchorsShowTheNormalizedValue) {
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(fillRect->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handleRect->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(handleRect->anchorMax().x, 0.25f);
    slider->SetDirection(Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fillRect->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fillRect->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(handleRect->anchorMin().x, 0.75f);
}

// Catches "notify" ignored, the normalized write running after the value
// write, and a repeated value raising a second event.
TEST_F(SliderTest, ScriptWritesHonourNotifyAndOrder) {
    Register(*slider, "s");
    EXPECT_EQ(Eval("s.notify"), "false");
    EXPECT_EQ(Eval("s.maxValue"), "10.0");
    Run("s.controlId = 1; s.value = 3; s.valueChanged = true; s.notify = false");
    PopAndApply(*slider, "s");
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Eval("s.valueChanged"), "false");
    EXPECT_EQ(Eval("s.notify"), "true") << "reset to true once read";

    Run("s.normalizedValue = 0.8; s.normalizedValueChanged = true; s.value = 6; s.valueChanged = true");
    PopAndApply(*slider, "s");
    EXPECT_FLOAT_EQ(slider->value(), 6) << "the value write wins";
    EXPECT_EQ(heard, (std::vector<float>{8, 6}));
    EXPECT_EQ(Events(), std::vector<std::string>{"ValueChanged"});

    Run("s.value = 6; s.valueChanged = true");
    PopAndApply(*slider, "s");
    EXPECT_EQ(heard.size(), 2u) << "the same value again is no change";

    Run("s.maxValue = 4; s.maxValueChanged = true");
    PopAndApply(*slider, "s");
    EXPECT_FLOAT_EQ(slider->maxValue(), 4);
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

// Catches a press on the handle moving the value, a press on the track not
// jumping to it, and a drag that forgets the grab offset.
TEST_F(SliderTest, PressOnHandleKeepsValueAndDragKeepsTheGrab) {
    slider->SetValue(5);  // the handle's centre at x = 0
    PointerEventData onHandle = Pointer({5, 0});
    slider->OnPointerDown(onHandle);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    onHandle.position = {45, 0};
    slider->OnDrag(onHandle);
    EXPECT_FLOAT_EQ(slider->value(), 7) << "40 of 200 further, less the 5 grabbed";
    PointerEventData onTrack = Pointer({-50, 0});
    slider->OnPointerUp(onTrack);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ValueChanged", "PointerUp"}));
    slider->OnPointerDown(onTrack);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f) << "a press on the track jumps there";
}

// Catches move navigation stepping the wrong way on a reversed slider, or a
// vertical slider taking sideways moves.
TEST_F(SliderTest, MoveNavigationStepsAgainstAReversedDirection) {
    slider->SetValue(5);
    slider->SetDirection(Direction::RightToLeft);
    AxisEventData move(nullptr);
    move.moveDir = MoveDirection::Right;
    slider->OnMove(move);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    move.moveDir = MoveDirection::Left;
    slider->OnMove(move);
    slider->OnMove(move);
    EXPECT_FLOAT_EQ(slider->value(), 6);
    slider->SetDirection(Direction::BottomToTop);
    slider->OnMove(move);
    EXPECT_FLOAT_EQ(slider->value(), 6);
    move.moveDir = MoveDirection::Up;
    slider->OnMove(move);
    EXPECT_FLOAT_EQ(slider->value(), 7);
}

}  // namespace
}  // namespace qor
