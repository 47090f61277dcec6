#include "gui/controls/input/qor_on_screen_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gui/toolkit/graphics/image.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_system.h"

namespace qor {
namespace {

// A stick at the origin (screen pixels are its units) with its knob, bound to
// "<Gamepad>/leftStick", and an action that reads it as the game's would.
class OnScreenStickTest : public ::testing::Test {
protected:
    void SetUp() override {
        area = scene.CreateObject("area");
        area->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        stickObject = MakeStick("stick", knob);
        stick = stickObject->GetComponent<QorOnScreenStick>().get();
        move.AddBinding("<Gamepad>/leftStick");
        move.Enable();
    }
    engine::Handle<engine::GameObject> MakeStick(const char* name, engine::RectTransform*& knobRect) {
        auto object = scene.CreateObject(name);
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        object->transform().SetParent(&area->transform(), false);
        auto handle = scene.CreateObject("knob");
        knobRect = handle->AddComponent<engine::RectTransform>().get();
        handle->transform().SetParent(&object->transform(), false);
        auto s = object->AddComponent<QorOnScreenStick>();
        s->handle = handle->AddComponent<Image>();
        s->m_ControlPath = "<Gamepad>/leftStick";
        object->SetActive(true);
        return object;
    }
    PointerEventData At(float x, float y) {
        PointerEventData e(nullptr);
        e.position = {x, y};
        e.pressPosition = {x, y};
        return e;
    }
    std::size_t Logged(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& e : log.Entries()) n += e.message.find(text) != std::string::npos;
        return n;
    }
    engine::Vector2 Sent() {
        input.Update();
        return move.ReadValue().vector2Value;
    }

    engine::InputSystem input;
    engine::InputAction move{"Move", engine::InputActionType::Value, "Vector2"};
    engine::LogCapture log;
    engine::Scene scene{"Gui"};
    engine::Handle<engine::GameObject> area, stickObject;
    QorOnScreenStick* stick = nullptr;
    engine::RectTransform* knob = nullptr;
};

// Catches a knob let past the range, a direction not per range, a dead zone
// compared unsquared or not applied, and a release that keeps the direction.
TEST_F(OnScreenStickTest, KnobStaysInRangeAndDeadZoneSendsRest) {
    PointerEventData far = At(100, 0);
    stick->OnPointerDown(&far, false);
    EXPECT_FLOAT_EQ(knob->anchoredPosition.x, 50);
    EXPECT_EQ(Sent(), (engine::Vector2{1, 0}));
    stick->OnPointerUp(&far);
    EXPECT_EQ(knob->anchoredPosition, (engine::Vector2{0, 0}));
    EXPECT_EQ(Sent(), (engine::Vector2{0, 0}));

    QorOnScreenStick::SetDeadzone(0.2f);
    PointerEventData near = At(5, 0);
    stick->OnPointerDown(&near, false);
    EXPECT_FLOAT_EQ(stick->direction().x, 0.1f);
    EXPECT_EQ(Sent(), (engine::Vector2{0, 0})) << "inside the dead zone";
    PointerEventData out = At(20, 0);
    stick->OnDrag(&out, false);
    EXPECT_FLOAT_EQ(Sent().x, 0.4f);
}

// Catches a following stick that stays put when the finger leaves its range,
// moves the whole way, or sends a short direction.
TEST_F(OnScreenStickTest, FollowModeDragsTheStickAfterTheFinger) {
    PointerEventData e = At(0, 0);
    stick->OnPointerDown(&e, true);
    e.position = {80, 0};
    stick->OnDrag(&e, true);
    EXPECT_FLOAT_EQ(stickObject->GetComponent<engine::RectTransform>()->anchoredPosition.x, 30);
    EXPECT_FLOAT_EQ(knob->anchoredPosition.x, 50);
    const engine::Vector2 sent = Sent();
    EXPECT_NEAR(std::hypot(sent.x, sent.y), 1.0f, 1e-5f);
}

// Catches a range of 0 dividing by zero and moving the knob.
TEST_F(OnScreenStickTest, NoRangeSendsRestAndKeepsTheKnob) {
    stick->SetMovementRange(0);
    PointerEventData e = At(30, 10);
    stick->OnPointerDown(&e, false);
    stick->OnDrag(&e, false);
    EXPECT_EQ(knob->anchoredPosition, (engine::Vector2{0, 0}));
    EXPECT_EQ(Sent(), (engine::Vector2{0, 0}));
    EXPECT_THROW(stick->OnDrag(nullptr, false), ArgumentError);
}

// Catches a second stick taking over the instance or staying in the scene.
TEST_F(OnScreenStickTest, ASecondStickDestroysItself) {
    engine::RectTransform* otherKnob = nullptr;
    auto other = MakeStick("other", otherKnob);
    EXPECT_FALSE(other.alive());
    EXPECT_EQ(QorOnScreenStick::instance(), stick);
    EXPECT_EQ(Logged("Multiple QorOnScreenStick scripts found, there should only be one."), 1u);
    engine::DestroyImmediate(stickObject);
    EXPECT_EQ(QorOnScreenStick::instance(), nullptr);
    EXPECT_EQ(Logged("QorOnScreenStick instance not found"), 1u);
    QorOnScreenStick::SetDeadzone(0.5f);  // nothing to set
}

// Catches a button that sends while held or not at all, through the actions.
TEST(OnScreenButtonTest, SendsOneOnPressAndZeroOnRelease) {
    engine::InputSystem input;
    engine::InputAction fire{"Fire", engine::InputActionType::Button, "Button"};
    fire.AddBinding("<Gamepad>/buttonSouth");
    int performed = 0, canceled = 0;
    fire.performed.Add([&](const engine::InputCallbackContext&) { ++performed; });
    fire.canceled.Add([&](const engine::InputCallbackContext&) { ++canceled; });
    fire.Enable();
    engine::Scene scene{"Gui"};
    auto object = scene.CreateObject("fire");
    object->SetActive(false);
    auto button = object->AddComponent<QorOnScreenButton>();
    button->m_ControlPath = "<Gamepad>/buttonSouth";
    object->SetActive(true);
    PointerEventData e(nullptr);
    button->OnPointerDown(e);
    input.Update();
    EXPECT_EQ(performed, 1);
    EXPECT_FLOAT_EQ(fire.ReadValue().floatValue, 1.0f);
    button->OnPointerUp(e);
    input.Update();
    EXPECT_EQ(canceled, 1);
    EXPECT_FLOAT_EQ(fire.ReadValue().floatValue, 0.0f);
}

}  // namespace
}  // namespace qor
