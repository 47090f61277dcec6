/*
 * Drives one input system through queued device changes and checks what reaches actions,
 * composites and lookups. A change starts with QueueValue or QueueTouch and has no visible effect
 * until Update runs, which moves matching actions through their phases and calls the subscribers.
 * The fixture owns the system, a mouse and a touchscreen, and Watch copies each callback of a map
 * into a shared list that the tests compare. Maps and bindings are set up before the asset is
 * enabled. The last two tests stand outside the fixture, because one needs a moment with no system
 * alive and the other uses only the global dpi value.
 */
#include "platform/engine/input/input_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/input/input_screen.h"

namespace qor::engine {
namespace {

// Holds copies of the name, phase and time, so a test can compare them after Update has returned
// and the callback context is gone.
struct Seen {
    std::string action;
    InputActionPhase phase;
    double time;
};

class InputSystemTest : public ::testing::Test {
protected:
    InputSystem system;
    // Device ids are chosen by the caller and must be unique; later tests look devices up by these
    // ids. The screen's second argument is its number of touches, so it has touch0 to touch2.
    InputDevice& mouse = system.AddDevice(InputDevice::CreateMouse(1));
    InputDevice& screen = system.AddDevice(InputDevice::CreateTouchscreen(2, 3));
    InputActionAsset asset{"Test"};
    std::vector<Seen> seen;

    // The subscription token is dropped, so the recording lasts as long as the map. The lambda
    // writes into the fixture's list, which every watched map shares; a test that watches several
    // maps in turn has to clear it in between.
    void Watch(InputActionMap& map) {
        map.actionTriggered.Add([this](const InputCallbackContext& c) {
            seen.push_back({c.action().name(), c.phase(), c.time()});
        });
    }
    std::vector<InputActionPhase> Phases() const {
        std::vector<InputActionPhase> r;
        for (const auto& s : seen) r.push_back(s.phase);
        return r;
    }
};

using P = InputActionPhase;

// A wrong phase sequence would record the wrong action states.
TEST_F(InputSystemTest, ActionTypesRunTheirPhases) {
    struct Case {
        InputActionType type;
        std::vector<float> presses;
        std::vector<P> phases;
        P after;
    };
    // Each row gives the queued values, the whole phase sequence and the phase left at the end. In
    // the first row the repeated 1 adds no phase. For a Value action 1 gives Started and
    // Performed, 0.7 gives a second Performed and 0 gives Canceled. PassThrough has no start or
    // cancel: the 0 is performed like any other value, and the action stays in Performed instead
    // of going back to Waiting.
    const Case cases[] = {
        {InputActionType::Button, {1, 1, 0}, {P::Started, P::Performed, P::Canceled}, P::Waiting},
        {InputActionType::Button, {0.3f, 0.6f, 0.2f}, {P::Started, P::Performed, P::Canceled}, P::Waiting},
        {InputActionType::Value, {1, 0.7f, 0}, {P::Started, P::Performed, P::Performed, P::Canceled}, P::Waiting},
        {InputActionType::PassThrough, {1, 0}, {P::Performed, P::Performed}, P::Performed},
    };
    for (const auto& c : cases) {
        InputActionAsset a("A");
        auto& map = a.AddMap("Player");
        auto& act = map.AddAction("Fire", c.type, "Button");
        act.AddBinding("<Mouse>/leftButton");
        seen.clear();
        Watch(map);
        a.Enable();
        double t = 0;
        // All values are queued at times 1, 2, 3 before a single Update, so this also checks that
        // changes are handled one by one in order and not merged into the last value.
        for (float v : c.presses) system.QueueValue(*mouse.FindControl("leftButton"), InputValue::Float(v), t += 1);
        system.Update();
        EXPECT_EQ(Phases(), c.phases) << static_cast<int>(c.type);
        EXPECT_EQ(act.phase(), c.after);
        a.Disable();
        EXPECT_EQ(act.phase(), P::Disabled);
    }
}

// Per-action subscriber lists and the map's triggered list both see the change, in order.
TEST_F(InputSystemTest, CallbacksCarryValueTimeAndControl) {
    auto& map = asset.AddMap("Player");
    auto& move = map.AddAction("Move", InputActionType::Value, "Vector2");
    move.AddBinding("<Mouse>/position");
    std::vector<P> performed;
    // The expectations inside the lambda run during Update, while the context is valid. The token
    // is kept so this one subscriber can be removed later without touching the map's list.
    const int token = move.performed.Add([&](const InputCallbackContext& c) {
        performed.push_back(c.phase());
        EXPECT_EQ(c.valueKind(), InputValueKind::Vector2);
        EXPECT_EQ(&c.control(), mouse.FindControl("position"));
    });
    Watch(map);
    asset.Enable();
    system.QueueValue(*mouse.FindControl("position"), InputValue::Vec2({3, 4}), 2.5);
    system.Update();
    // One change from rest gives two callbacks, Started and then Performed, so index 1 is the
    // performed one and carries the queued time 2.5.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].time, 2.5);
    EXPECT_EQ(system.time(), 2.5);
    EXPECT_EQ(move.ReadValue().vector2Value, (Vector2{3, 4}));
    EXPECT_EQ(performed.size(), 1u);

    // After the removal the second change still reaches the map's list. The action is already
    // under way, so (5, 4) adds one Performed and no new Started: 2 + 1 = 3 entries.
    move.performed.Remove(token);
    system.QueueValue(*mouse.FindControl("position"), InputValue::Vec2({5, 4}), 3);
    system.Update();
    EXPECT_EQ(performed.size(), 1u);
    EXPECT_EQ(seen.size(), 3u);
}

// A subscriber that disables its own action must not get further phases of that change.
TEST_F(InputSystemTest, DisablingInsideACallbackStopsThatAction) {
    auto& map = asset.AddMap("Player");
    auto& fire = map.AddAction("Fire", InputActionType::Button, "Button");
    fire.AddBinding("<Mouse>/leftButton");
    // A press to 1 would normally give Started and Performed in the same Update. Disabling in
    // between must cut the sequence after Started and leave the phase at Disabled, not let the
    // pending step overwrite it.
    fire.started.Add([&](const InputCallbackContext&) { fire.Disable(); });
    Watch(map);
    asset.Enable();
    system.QueueValue(*mouse.FindControl("leftButton"), InputValue::Float(1), 1);
    system.Update();
    EXPECT_EQ(Phases(), (std::vector<P>{P::Started}));
    EXPECT_EQ(fire.phase(), P::Disabled);
}

// An override replaces the authored path; applying the current override keeps it.
TEST_F(InputSystemTest, BindingOverridesRedirectTheAction) {
    auto& map = asset.AddMap("Player");
    map.AddAction("A", InputActionType::Button, "Button").AddBinding("<Mouse>/leftButton");
    map.AddAction("B", InputActionType::Button, "Button").AddBinding("<Mouse>/middleButton");
    ASSERT_EQ(map.bindingCount(), 2);
    // Binding indices run across the whole map in the order the bindings were added, so 1 is B's
    // binding although it is the first one of that action. Index 2 equals the count and is
    // therefore refused.
    map.ApplyBindingOverride(1, "<Mouse>/rightButton");
    map.ApplyBindingOverride(1, map.binding(1).overridePath);
    EXPECT_THROW(map.ApplyBindingOverride(2, ""), EngineArgumentError);
    Watch(map);
    asset.Enable();
    // The authored path is pressed first, at time 1. Only the Started and Performed of the press
    // at time 2 may show up, which proves that the middle button no longer reaches B.
    system.QueueValue(*mouse.FindControl("middleButton"), InputValue::Float(1), 1);
    system.QueueValue(*mouse.FindControl("rightButton"), InputValue::Float(1), 2);
    system.Update();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].action, "B");
    EXPECT_EQ(seen[0].time, 2);
}

// Travels inside a custom InputValue; the subscriber gets it back by asking for exactly this type.
struct PointSample {
    bool contact = false;
    int id = 0;
    Vector2 position;
};

// Parts are fetched by the names given in AddCompositeBinding, so the strings here and in the
// binding list must agree.
class PointComposite : public InputBindingComposite {
public:
    InputValue ReadValue(const InputBindingCompositeContext& c) override {
        return InputValue::Custom(
            PointSample{c.ReadButton("contact"), c.ReadInteger("inputId"), c.ReadVector2("position")});
    }
};

// A composite builds its own value from its parts; an unregistered one binds nothing.
TEST_F(InputSystemTest, CompositeBindingsReadTheirParts) {
    system.RegisterBindingComposite("Point", [] { return std::make_unique<PointComposite>(); });
    auto& map = asset.AddMap("Pointer");
    auto& point = map.AddAction("Point", InputActionType::PassThrough, "");
    // Two controls are bound under the same part name, "position". The read then yields the vector
    // of greater length: (30, 40) has length 50 and beats the mouse's (1, 1).
    point.AddCompositeBinding("Point", {{"contact", "<Touchscreen>/touch1/press"},
                                        {"inputId", "<Touchscreen>/touch1/touchId"},
                                        {"position", "<Touchscreen>/touch1/position"},
                                        {"position", "<Mouse>/position"}});
    // Ghost names the same press control as Point, so it would fire if its composite were bound.
    // The name check in the callback below would then fail.
    auto& ghost = map.AddAction("Ghost", InputActionType::PassThrough, "");
    ghost.AddCompositeBinding("Missing", {{"contact", "<Touchscreen>/touch1/press"}});
    std::vector<PointSample> samples;
    map.actionTriggered.Add([&](const InputCallbackContext& c) {
        ASSERT_EQ(c.action().name(), "Point");
        const PointSample* s = c.ReadValue().As<PointSample>();
        ASSERT_NE(s, nullptr);
        samples.push_back(*s);
    });
    asset.Enable();
    system.QueueValue(*mouse.FindControl("position"), InputValue::Vec2({1, 1}), 0);
    // Touch slot 1 reports id 7 at (30, 40), pressed, at time 1. With the mouse move before it
    // that makes four samples: mouse, id, position, press. Contact is therefore still false in
    // sample 2 and true only in sample 3.
    system.QueueTouch(screen, 1, 7, {30, 40}, true, 1);
    system.Update();
    // Three touch controls change: id, then position, then press.
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_FALSE(samples[2].contact);
    EXPECT_TRUE(samples[3].contact);
    EXPECT_EQ(samples[3].id, 7);
    EXPECT_EQ(samples[3].position, (Vector2{30, 40}));  // the larger of the two bound vectors
    EXPECT_FALSE(system.HasBindingComposite("Missing"));
}

// Touch controls know their touch parent and device, which names the pointer.
TEST_F(InputSystemTest, DevicesExposeTouchHierarchyAndKinds) {
    InputControl* pos = screen.FindControl("touch2/position");
    ASSERT_NE(pos, nullptr);
    ASSERT_NE(pos->parent(), nullptr);
    EXPECT_EQ(pos->parent()->kind(), InputControlKind::Touch);
    EXPECT_NE(pos->parent()->Child("touchId"), nullptr);
    EXPECT_EQ(screen.FindControl("touch3"), nullptr);
    EXPECT_EQ(screen.FindControl("position")->parent(), nullptr);
    EXPECT_EQ(pos->device().kind(), InputDeviceKind::Touchscreen);
    EXPECT_EQ(system.FindDevice(1)->kind(), InputDeviceKind::Mouse);

    // Refused in turn: a control name already present, a child whose parent control does not
    // exist, a device id already taken even by another kind of device, and a second system while
    // the fixture's one is alive.
    EXPECT_THROW(mouse.AddControl("position", InputControlKind::Vector2), EngineArgumentError);
    EXPECT_THROW(mouse.AddControl("nothing/x", InputControlKind::Button), EngineArgumentError);
    EXPECT_THROW(system.AddDevice(InputDevice::CreatePen(1)), EngineArgumentError);
    EXPECT_THROW(InputSystem(), EngineStateError);

    // A removed device's queued changes are dropped with it.
    system.QueueValue(*screen.FindControl("press"), InputValue::Float(1), 1);
    // The queued change still names a control of the removed device, so the Update below must get
    // through without applying it.
    system.RemoveDevice(2);
    EXPECT_EQ(system.FindDevice(2), nullptr);
    system.Update();
}

TEST_F(InputSystemTest, PathsAndLookups) {
    const InputControl& left = *mouse.FindControl("leftButton");
    struct Case {
        const char* path;
        bool matches;
    };
    // A path matches only with the device kind in angle brackets and the complete control name; a
    // mere prefix such as "left" does not count.
    const Case cases[] = {{"<Mouse>/leftButton", true}, {"<Pen>/leftButton", false}, {"<Mouse>/left", false},
                          {"Mouse/leftButton", false},  {"<Mouse>", false},          {"", false}};
    for (const auto& c : cases) EXPECT_EQ(InputPathMatches(c.path, left), c.matches) << c.path;

    auto& map = asset.AddMap("Player");
    map.AddAction("Fire", InputActionType::Button, "Button");
    // Lookups return null for an unknown name unless the second argument asks for an exception.
    EXPECT_EQ(asset.FindActionMap("Player"), &map);
    EXPECT_EQ(asset.FindActionMap("UI"), nullptr);
    EXPECT_THROW(asset.FindActionMap("UI", true), InputLookupError);
    EXPECT_EQ(map.FindAction("Jump"), nullptr);
    EXPECT_THROW(map.FindAction("Jump", true), InputLookupError);
    // Callers that guard engine calls catch the engine's own base kind.
    EXPECT_THROW(map.FindAction("Jump", true), EngineError);

    auto shared = std::make_shared<InputActionAsset>("Gestures");
    system.RegisterAsset("GestureInputAsset", shared);
    EXPECT_EQ(system.LoadAsset("GestureInputAsset"), shared);
    EXPECT_EQ(system.LoadAsset("Other"), nullptr);
}

// Enabling without a system is a programming error; an action outliving its system is safe.
TEST(InputSystemLifetimeTest, ActionsSurviveTheirSystem) {
    // The asset is declared outside the inner block so that the action outlives the system it was
    // enabled on.
    InputActionAsset asset("A");
    auto& act = asset.AddMap("M").AddAction("X", InputActionType::Button, "Button");
    EXPECT_THROW(act.Enable(), EngineStateError);
    {
        InputSystem system;
        act.Enable();
        EXPECT_TRUE(act.enabled());
    }
    act.Disable();
    EXPECT_FALSE(act.enabled());
    // A new system is allowed because the first one has been destroyed, and the same action can be
    // enabled on it. It waits even though it has no bindings.
    InputSystem again;
    act.Enable();
    EXPECT_EQ(act.phase(), InputActionPhase::Waiting);
}

// A device that reports no dpi must not make centimetre values divide by zero.
TEST(ScreenDpiTest, UnusableValuesFallBackToTheDefault) {
    // The dpi is global state, so the old value is put back at the end to keep other tests
    // unaffected.
    const float saved = GetScreenDpi();
    const float cases[][2] = {{254, 254},
                              {0, kDefaultScreenDpi},
                              {-3, kDefaultScreenDpi},
                              {std::numeric_limits<float>::quiet_NaN(), kDefaultScreenDpi},
                              {std::numeric_limits<float>::infinity(), kDefaultScreenDpi}};
    for (const auto& c : cases) {
        SetScreenDpi(c[0]);
        EXPECT_EQ(GetEffectiveScreenDpi(), c[1]) << c[0];
    }
    // The plain getter returns what was set, even 0; only the effective getter replaces unusable
    // values.
    SetScreenDpi(0);
    EXPECT_EQ(GetScreenDpi(), 0);
    SetScreenDpi(saved);
}

}  // namespace
}  // namespace qor::engine
