#include "game/gui/move_stick_holder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/gui/display_only_on_screen_stick.h"
#include "game/gui/link_buttons.h"
#include "gui/controls/control_lua_fixture.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_system.h"

namespace qor {
namespace {

// Holders in a 1920 x 1080 area at the origin (screen pixels are its units),
// each with a framework stick (bound to the left stick an action reads) or a
// display-only one of 100 x 100 with its handle.
class MoveStickHolderTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        ControlLuaTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        area = scene.CreateObject("area");
        area->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
        move.AddBinding("<Gamepad>/leftStick");
        move.Enable();
    }
    // The stick object, inactive until the holder is made; its handle in `knob`.
    template <class Stick>
    Stick& AddStick(const char* name, engine::RectTransform*& knob, engine::Vector2 at) {
        auto object = scene.CreateObject(name);
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        object->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
        object->transform().SetParent(&area->transform(), false);
        auto handle = scene.CreateObject("knob");
        knob = handle->AddComponent<engine::RectTransform>().get();
        handle->transform().SetParent(&object->transform(), false);
        auto stick = object->AddComponent<Stick>();
        stick->handle = handle->AddComponent<Image>();
        if constexpr (std::is_same_v<Stick, QorOnScreenStick>) stick->m_ControlPath = "<Gamepad>/leftStick";
        object->SetActive(true);
        return *stick;
    }
    // A holder over the area, numbered and initialised as the manager would.
    template <class Holder = MoveStickHolder>
    Holder& AddHolder(const char* name, QorOnScreenStick* stick, DisplayOnlyOnScreenStick* display) {
        auto object = scene.CreateObject(name);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
        object->transform().SetParent(&area->transform(), false);
        auto holder = object->AddComponent<Holder>();
        if (stick) holder->stick = engine::Handle<QorOnScreenStick>::Of(*stick);
        if (display) holder->displayStick = engine::Handle<DisplayOnlyOnScreenStick>::Of(*display);
        holder->SetManager(&host);
        int id = nextId++;
        holder->Initialize(id);
        return *holder;
    }
    PointerEventData Touch(float x, float y) {
        PointerEventData e(nullptr);
        e.position = e.pressPosition = {x, y};
        return e;
    }
    engine::Vector2 Sent() {
        input.Update();
        return move.ReadValue().vector2Value;
    }
    static engine::Vector2 Anchored(const engine::Component& c) {
        return c.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::InputSystem input;
    engine::InputAction move{"Move", engine::InputActionType::Value, "Vector2"};
    engine::Handle<engine::GameObject> area;
};

// Catches a follow-mode press not kept inside the screen by half the stick,
// a stick not shown under the finger, no PointerDown, and a release that
// leaves the stick shown.
TEST_F(MoveStickHolderTest, FollowModeShowsTheStickUnderTheFingerInsideTheScreen) {
    engine::RectTransform* knob = nullptr;
    auto& stick = AddStick<QorOnScreenStick>("stick", knob, {300, 300});
    auto& holder = AddHolder("holder", &stick, nullptr);
    ASSERT_TRUE(holder.stickFollowState);
    const struct {
        float x, y, stickX, stickY;
    } cases[] = {{0, 500, 50, 500}, {960, 540, 960, 540}, {1920, 1080, 1870, 1030}};
    for (const auto& c : cases) {
        PointerEventData e = Touch(c.x, c.y);
        holder.OnPointerDown(e);
        EXPECT_TRUE(stick.gameObject().activeSelf());
        EXPECT_EQ(Anchored(stick), (engine::Vector2{c.stickX, c.stickY})) << c.x;
        EXPECT_TRUE(holder.isDragging());
        holder.OnPointerUp(e);
        EXPECT_FALSE(stick.gameObject().activeSelf());
        EXPECT_FALSE(holder.isDragging());
    }
    holder.GetCsharpData();
    ASSERT_EQ(host.gui[holder.controlId()].size(), 1u) << "one PointerDown per frame";
    EXPECT_EQ(host.gui[holder.controlId()][0]->type(), QorGuiControlEventType::PointerDown);
}

// Catches fixed mode moving the stick, the display handle let past its range,
// and the input not sent through the action.
TEST_F(MoveStickHolderTest, FixedModeMovesOnlyTheHandles) {
    engine::RectTransform *knob = nullptr, *displayKnob = nullptr;
    auto& stick = AddStick<QorOnScreenStick>("stick", knob, {300, 300});
    auto& display = AddStick<DisplayOnlyOnScreenStick>("display", displayKnob, {600, 300});
    auto& holder = AddHolder("holder", &stick, &display);
    holder.SetStickFollowState(false);
    PointerEventData e = Touch(300, 300);
    holder.OnPointerDown(e);
    e.position = {500, 300};
    holder.OnDrag(e);
    EXPECT_EQ(Anchored(stick), (engine::Vector2{300, 300}));
    EXPECT_EQ(Anchored(display), (engine::Vector2{600, 300}));
    EXPECT_LE(std::hypot(displayKnob->anchoredPosition.x, displayKnob->anchoredPosition.y), 50.0f + 1e-4f);
    EXPECT_FLOAT_EQ(knob->anchoredPosition.x, 50);
    EXPECT_FLOAT_EQ(Sent().x, 1.0f);
    holder.OnPointerUp(e);
    EXPECT_EQ(displayKnob->anchoredPosition, (engine::Vector2{0, 0}));
    EXPECT_EQ(Sent(), (engine::Vector2{0, 0}));
}

// Catches switching follow off while hidden leaving the stick hidden or where
// the last touch put it, and the command not read from the table.
TEST_F(MoveStickHolderTest, FollowOffShowsTheStickAtItsDefault) {
    engine::RectTransform* knob = nullptr;
    auto& stick = AddStick<QorOnScreenStick>("stick", knob, {300, 300});
    auto& holder = AddHolder("holder", &stick, nullptr);
    PointerEventData e = Touch(900, 900);
    holder.OnPointerDown(e);
    holder.OnPointerUp(e);
    Register(holder, "holder");
    Run("holder.commands[1] = {type = 0, state = false}; holder.commands[2] = {type = 7}");
    PopAndApply(holder, "holder");
    EXPECT_FALSE(holder.stickFollowState);
    EXPECT_TRUE(stick.gameObject().activeSelf());
    EXPECT_EQ(Anchored(stick), (engine::Vector2{300, 300}));
    EXPECT_EQ(Eval("next(holder.commands)"), "nil");
}

// Catches a holder without a stick crashing on a touch or logging per event.
TEST_F(MoveStickHolderTest, AHolderWithoutAStickLogsOnceAndIgnoresTouches) {
    auto& holder = AddHolder("bare", nullptr, nullptr);
    PointerEventData e = Touch(10, 10);
    holder.OnPointerDown(e);
    holder.OnDrag(e);
    holder.OnPointerUp(e);
    holder.SetStickPosition({5, 5});
    EXPECT_EQ(holder.GetHandlePosition(), (engine::Vector2{0, 0}));
    EXPECT_FALSE(holder.isDragging());
    std::size_t errors = 0;
    for (const auto& entry : log.Entries()) errors += entry.message.find("has no stick attached") != std::string::npos;
    EXPECT_EQ(errors, 1u);
}

// Catches a partner not started by the touch, restarted while it drags its own
// touch, a second link replacing the first, and mutual links recursing.
TEST_F(MoveStickHolderTest, ALinkedHolderDrivesItsPartnerOnce) {
    engine::RectTransform *knob = nullptr, *displayKnob = nullptr;
    auto& stick = AddStick<QorOnScreenStick>("stick", knob, {300, 300});
    auto& display = AddStick<DisplayOnlyOnScreenStick>("display", displayKnob, {600, 300});
    auto& link = AddHolder<LinkMoveStickHolder>("link", &stick, nullptr);
    auto& partner = AddHolder<LinkMoveStickHolder>("partner", nullptr, &display);
    auto& other = AddHolder("other", nullptr, &display);
    Register(link, "link");
    Register(partner, "partner");
    Run("link.commands[1] = {type = 2, controlId = " + std::to_string(partner.controlId()) + "}");
    PopAndApply(link, "link");
    Run("link.commands[1] = {type = 2, controlId = " + std::to_string(other.controlId()) + "}");
    Run("link.commands[2] = {type = 1, value = 0.25}");
    Run("partner.commands[1] = {type = 2, controlId = " + std::to_string(link.controlId()) + "}");
    PopAndApply(link, "link");
    PopAndApply(partner, "partner");
    EXPECT_EQ(link.linkedHolder(), &partner) << "the first partner stays";
    EXPECT_FLOAT_EQ(stick.deadzoneMin, 0.25f);

    PointerEventData e = Touch(400, 400);
    link.OnPointerDown(e);
    EXPECT_TRUE(partner.isDragging());
    e.position = {410, 400};
    link.OnDrag(e);
    EXPECT_EQ(Anchored(display), Anchored(stick)) << "a restarted partner takes the stick's place";
    link.OnPointerUp(e);
    EXPECT_FALSE(partner.isDragging());

    // The partner's own touch: the linked drag does not restart it (fixed, so
    // only a restart would move its stick).
    partner.SetStickFollowState(false);
    PointerEventData own = Touch(1000, 200);
    partner.MoveStickHolder::OnPointerDown(own);
    const engine::Vector2 kept = Anchored(display);
    link.OnDrag(e);
    EXPECT_EQ(Anchored(display), kept);
}

// Catches a linked button not passing presses on, a second link not replacing
// the first, and a wrong kind of control kept as the partner.
TEST_F(MoveStickHolderTest, ALinkedButtonReplacesItsPartner) {
    auto& button = Make<LinkQorGuiButton>("button");
    auto& first = Make<QorGuiButton>("first");
    auto& second = Make<QorGuiButton>("second");
    engine::RectTransform* knob = nullptr;
    auto& holder = AddHolder("holder", &AddStick<QorOnScreenStick>("stick", knob, {0, 0}), nullptr);
    Register(button, "button");
    const auto link = [&](int id) {
        Run("button.commands[1] = {type = 0, controlId = " + std::to_string(id) + "}");
        PopAndApply(button, "button");
    };
    link(first.controlId());
    link(second.controlId());
    EXPECT_EQ(button.linkedButton(), &second);
    PointerEventData e = Touch(0, 0);
    button.OnPointerDown(e);
    second.GetCsharpData();
    ASSERT_EQ(host.gui[second.controlId()].size(), 1u);
    EXPECT_EQ(host.gui[second.controlId()][0]->type(), QorGuiControlEventType::PointerDown);
    link(holder.controlId());
    EXPECT_EQ(button.linkedButton(), nullptr);
}

// Catches Holding counted from StartDrag, BeginDrag raised before the waiting
// time or with Holding, and a second finger let out of None.
TEST_F(MoveStickHolderTest, NeoButtonTellsHoldingFromBeginDrag) {
    const float frame = 1.0f / 60;
    const struct {
        const char* name;
        int fingers;
        float moveAt;  // seconds after the press the finger is 40 pixels off; negative: still
        const char* event;
        int frame;  // when the event is queued
    } cases[] = {
        {"still", 1, -1, "Holding", 37},
        {"moved at 0.3 s", 1, 0.3f, "BeginDrag", 18},
        {"moved before the waiting time", 1, 0.1f, "Holding", 37},
        {"two fingers", 2, -1, nullptr, 0},
    };
    for (const auto& c : cases) {
        auto& button = Make<QorGuiNeoButton>(c.name);
        PointerEventData e = Touch(100, 100);
        button.OnPointerDown(e);
        button.GetCsharpData();
        host.gui[button.controlId()].clear();
        std::string seen;
        int at = 0;
        for (int i = 1; i <= 60; ++i) {
            const bool moved = c.moveAt >= 0 && static_cast<float>(i) * frame >= c.moveAt;
            button.Tick(frame, {c.fingers, {moved ? 140.0f : 100.0f, 100}});
            button.GetCsharpData();
            for (const auto& event : host.gui[button.controlId()]) {
                seen += (seen.empty() ? "" : " ") + GetEventTypeName(event->type());
                at = i;
            }
            host.gui[button.controlId()].clear();
        }
        EXPECT_EQ(seen, c.event ? c.event : "") << c.name;
        if (c.event) {
            EXPECT_NEAR(at, c.frame, 1) << c.name << ": float sums of frame times";
        }
        EXPECT_EQ(button.state(), QorGuiNeoButton::State::None) << c.name;
    }
}

}  // namespace
}  // namespace qor
