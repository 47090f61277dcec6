/*
 * Drives a QorRuntimeInputManager with simulated devices and checks the frames it collects and its
 * side effects. A test queues device values, then Step lets the input system turn them into
 * callbacks and has the manager fill the shared frame. The fixture plays the GUI: it hands the
 * manager a FakeModule, which logs the calls it gets and can claim actions, and it counts requests
 * to clear the controls. Settings and the action asset are read when a manager is built, so a test
 * adjusts them before calling Make.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "../loop/run_services.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/input/input_system.h"
#include "runtime/console/runtime_console_commands.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/input/qor_input_system_gesture_collector.h"
#include "runtime/input/qor_pointer_input.h"
#include "runtime/input/qor_touch_gesture_collector.h"

namespace qor {
namespace {

using AS = QorInputActionInfo::InputActionState;
using engine::InputActionType;

// A UI input module that records what the manager asks of it.
struct FakeModule : IQorInputModule {
    std::vector<QorInputUIEventInfo> recorded;
    std::vector<std::vector<QorInputUIEventInfo>> executed;
    // Decides whether the module claims an action; left empty, it claims none.
    std::function<bool(const QorInputActionInfo&, const QorInputActionInfoIdentifier&)> consume;
    std::vector<QorInputActionInfoIdentifier> offered;
    int clears = 0;
    bool* destroyed = nullptr;  // outlives the module

    void Collect(std::vector<QorInputUIEventInfo>& list) override {
        list.insert(list.end(), recorded.begin(), recorded.end());
    }
    void Clear() override {
        recorded.clear();
        ++clears;
    }
    void UpdateFrame(const std::vector<QorInputUIEventInfo>& list) override { executed.push_back(list); }
    bool ReceiveInputAction(const QorInputActionInfo& info, const QorInputActionInfoIdentifier& id) override {
        offered.push_back(id);
        // The function is tested first because calling an empty std::function throws.
        return consume && consume(info, id);
    }
    int pointerStateCount() const override { return 3; }
    void Destroy() override {
        if (destroyed != nullptr) *destroyed = true;
    }
};

QorInputUIEventInfo UiEvent(int control) {
    return {0, QorPointerType::Mouse, control, QorInputUIEventInfo::EventType::Click,
            QorInputUIEventInfo::ValueType::None};
}

class InputManagerTest : public ::testing::Test {
protected:
    engine::InputSystem system;
    // system must be declared above the devices, since their initialisers add to it. The ids are
    // mouse 1, pad 2 and screen 3, and the module sees them as deviceId.
    engine::InputDevice& mouse = system.AddDevice(engine::InputDevice::CreateMouse(1));
    engine::InputDevice& pad = AddPad();
    engine::InputDevice& screen = system.AddDevice(engine::InputDevice::CreateTouchscreen(3, 2));
    std::shared_ptr<engine::InputActionAsset> asset =
        std::make_shared<engine::InputActionAsset>("Test_InputActionAsset");
    engine::Handle<QorInputSettings> settings = engine::Handle<QorInputSettings>::Make();
    engine::MemoryResources resources;
    engine::Resources* previousResources = nullptr;
    // Not owned: the manager holds the module. It is set when a manager for "Test" asks the GUI
    // for its module and stays null until then.
    FakeModule* module = nullptr;
    int controlClears = 0;
    std::unique_ptr<QorInputManager> manager;
    QorInputFrame frame;

    // The GUI's side: the module of "Test" and the controls' queued events.
    struct Gui final : IQorGuiInput {
        explicit Gui(InputManagerTest& t) : test(t) {}
        std::unique_ptr<IQorInputModule> InstantiateInputModule(const std::string& name) override {
            // A test's own factory takes precedence and does not set test.module.
            if (makeModule) return makeModule(name);
            if (name != "Test_InputModule") return nullptr;
            auto m = std::make_unique<FakeModule>();
            test.module = m.get();
            return m;
        }
        void ClearAllCachedEventsInControls() override { ++test.controlClears; }
        InputManagerTest& test;
        std::function<std::unique_ptr<IQorInputModule>(const std::string&)> makeModule;
    } gui{*this};
    // Declared after gui so that on destruction the registration is withdrawn before the object it
    // points to goes away.
    QorService<IQorGuiInput>::Scope guiInstalled{&gui};

    engine::InputDevice& AddPad() {
        auto d = std::make_unique<engine::InputDevice>(2, engine::InputDeviceKind::Gamepad, "Gamepad");
        d->AddControl("leftStick", engine::InputControlKind::Vector2);
        d->AddControl("buttonSouth", engine::InputControlKind::Button);
        return system.AddDevice(std::move(d));
    }

    void SetUp() override {
        auto& player = asset->AddMap("Player");
        player.AddAction("Move", InputActionType::Value, "Vector2").AddBinding("<Gamepad>/leftStick");
        player.AddAction("Fire", InputActionType::Button, "Button").AddBinding("<Gamepad>/buttonSouth");
        // Takes id 2 but gives no records, since its control type is not supported; a collected
        // step logs a warning instead.
        player.AddAction("Look", InputActionType::Value, "Quaternion");
        auto& ui = asset->AddMap("UI");
        // touch1 is the second of the screen's two touches, so a test has to queue touch index 1
        // to reach it.
        ui.AddAction("Point", InputActionType::PassThrough, "Vector2").AddBinding("<Touchscreen>/touch1/position");
        ui.AddAction("Click", InputActionType::Button, "Button").AddBinding("<Mouse>/leftButton");
        system.RegisterAsset("Test_InputActionAsset", asset);
        settings->gesture.touchScriptPrefab = std::make_shared<touch::TouchHostTemplate>();

        resources.Add(QorInputSettings::Name, settings);
        previousResources = engine::Resources::SetCurrent(&resources);
    }
    void TearDown() override {
        // The registration points at the manager, so it goes first; the earlier resources are put
        // back once the manager is gone.
        current.reset();
        manager.reset();
        engine::Resources::SetCurrent(previousResources);
    }
    // The new manager is the current play mode's.
    void Make() {
        // The old registration has to end before the assignment below destroys the old manager. If
        // the constructor throws, no manager is current.
        current.reset();
        manager = std::make_unique<QorRuntimeInputManager>("Test");
        current.emplace(manager.get());
    }
    std::optional<test::CurrentSources> current;
    void Step() {
        // Update delivers the queued values as callbacks, so it must run before collecting. Reset
        // removes the previous step's records from the reused frame.
        system.Update();
        frame.Reset();
        manager->CollectInputFrame(frame);
    }
    void Press(float v, double t) {
        system.QueueValue(*pad.FindControl("buttonSouth"), engine::InputValue::Float(v), t);
    }
    // (path, state, triggered) of the step's action records.
    std::vector<std::tuple<std::string, AS, bool>> Records() const {
        std::vector<std::tuple<std::string, AS, bool>> r;
        for (const auto& a : frame.inputActionInfos)
            r.emplace_back(manager->GetActionPath(a.actionId), a.state, a.triggered);
        return r;
    }
};

TEST_F(InputManagerTest, ActionIdsFollowAssetOrder) {
    Make();
    const char* paths[] = {"Player/Move", "Player/Fire", "Player/Look", "UI/Point", "UI/Click"};
    // Ids count on across maps: Player takes 0 to 2 and UI goes on with 3 and 4. An unknown path
    // gives -1, and an id out of range gives an empty path.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(manager->GetActionId(paths[i]), i);
        EXPECT_EQ(manager->GetActionPath(i), paths[i]);
    }
    EXPECT_EQ(manager->GetActionId("Player/Jump"), -1);
    EXPECT_EQ(manager->GetActionPath(5), "");
    EXPECT_EQ(manager->GetActionPath(-1), "");
    EXPECT_EQ(manager->mode(), QorInputMode::Game | QorInputMode::UI | QorInputMode::Gesture);
    EXPECT_TRUE(manager->IsInMode(QorInputMode::None));
    EXPECT_TRUE(manager->IsInMode(QorInputMode::Game | QorInputMode::UI));
}

// Callbacks give records in arrival order; actions without callbacks are polled as Waiting.
TEST_F(InputManagerTest, CallbackAndPolledRecords) {
    engine::LogCapture log;
    Make();
    Press(1, 0.1);
    Press(0, 0.2);
    // Queued last and with the latest time, yet Move's records come first below: the list follows
    // the order of the actions in the asset, and within Fire the order of press and release.
    system.QueueValue(*pad.FindControl("leftStick"), engine::InputValue::Vec2({0.5f, 0}), 0.3);
    Step();
    using R = std::tuple<std::string, AS, bool>;
    EXPECT_EQ(Records(), (std::vector<R>{{"Player/Move", AS::Started, true},
                                         {"Player/Move", AS::Performed, true},
                                         {"Player/Fire", AS::Started, true},
                                         {"Player/Fire", AS::Performed, true},
                                         {"Player/Fire", AS::Canceled, true},
                                         {"UI/Point", AS::Waiting, false},
                                         {"UI/Click", AS::Waiting, false}}));
    EXPECT_EQ(frame.inputActionInfos[0].vector2Value, (FVector2{fix(0.5f), fix::Zero}));
    // A record keeps the value its callback carried: Fire is 0 at Canceled and 1 at Started,
    // though the button is already up when the frame is collected.
    EXPECT_EQ(frame.inputActionInfos[4].fixValue, fix::Zero);
    EXPECT_EQ(frame.inputActionInfos[2].fixValue, fix::One);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Control type not supported: Quaternion"), 1u);

    // Nothing happens: every action polled; the held stick is triggered.
    Step();
    // Polling reads the present state: the stick still rests at 0.5 and counts as triggered, while
    // the released button does not.
    EXPECT_EQ(Records(), (std::vector<R>{{"Player/Move", AS::Waiting, true},
                                         {"Player/Fire", AS::Waiting, false},
                                         {"UI/Point", AS::Waiting, false},
                                         {"UI/Click", AS::Waiting, false}}));
    EXPECT_EQ(frame.inputActionInfos[0].vector2Value, (FVector2{fix(0.5f), fix::Zero}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Control type not supported: Quaternion"), 2u);
}

// What the UI module consumes leaves no callback record, but the action is still polled.
TEST_F(InputManagerTest, ModuleConsumesWhatItHandles) {
    Make();
    module->consume = [this](const QorInputActionInfo& info, const QorInputActionInfoIdentifier&) {
        return manager->GetActionPath(info.actionId) == "UI/Click";
    };
    // The mouse press drives Click, which the module claims. Touch index 1 with id 42 drives
    // Point, which it declines.
    system.QueuePointer(mouse, {1, 1}, true, 0.1);
    system.QueueTouch(screen, 1, 42, {5, 6}, true, 0.1);
    Step();
    using R = std::tuple<std::string, AS, bool>;
    const auto records = Records();
    // Click is last in the asset, so its polled record ends the list. It is triggered because the
    // mouse button is still down.
    EXPECT_EQ(records.back(), (R{"UI/Click", AS::Waiting, true}));
    EXPECT_EQ(std::count(records.begin(), records.end(), R{"UI/Point", AS::Performed, true}), 1);
    // The module learns the device and the touch behind each callback.
    bool sawTouch = false, sawMouse = false;
    for (const auto& id : module->offered) {
        sawTouch = sawTouch || (id.deviceId == 3 && id.touchId == 42);
        sawMouse = sawMouse || (id.deviceId == 1 && id.touchId == 0);
    }
    EXPECT_TRUE(sawTouch);
    EXPECT_TRUE(sawMouse);
}

// Mode bits gate actions and gestures, and what was gathered meanwhile is dropped; UI events always pass.
TEST_F(InputManagerTest, ModeBitsDropWhatTheyGate) {
    // The manager picks its back end while it is built, so the settings and the gesture asset are
    // put in place before Make.
    settings->gesture.backendType = QorGestureBackendType::InputSystem;
    settings->gesture.pointActionNames = {"Point0"};
    auto gestures = std::make_shared<engine::InputActionAsset>("GestureInputAsset");
    gestures->AddMap("Pointer")
        .AddAction("Point0", InputActionType::PassThrough, "")
        .AddCompositeBinding(QorPointerInputComposite::kName,
                             {{"contact", "<Mouse>/press"}, {"position", "<Mouse>/position"}});
    system.RegisterAsset("GestureInputAsset", gestures);
    Make();
    ASSERT_NE(dynamic_cast<QorInputSystemGestureCollector*>(manager->gestureCollector()), nullptr);

    manager->SetInputMode(QorInputMode::None);
    Press(1, 0.1);
    system.QueuePointer(mouse, {1, 1}, true, 0.1);
    module->recorded = {UiEvent(4)};
    Step();
    EXPECT_TRUE(frame.inputActionInfos.empty());
    EXPECT_TRUE(frame.gesture.pointerActions.empty());
    ASSERT_EQ(frame.uiEventInfos.size(), 1u);
    EXPECT_TRUE(module->recorded.empty());  // cleared by the step

    manager->SetInputMode(QorInputMode::Game | QorInputMode::Gesture);
    system.QueuePointer(mouse, {1, 1}, false, 0.2);
    Step();
    using R = std::tuple<std::string, AS, bool>;
    // The press at 0.1 leaves no Started record behind once Game is back on. Index 1 follows
    // Move's polled record.
    EXPECT_EQ(Records()[1], (R{"Player/Fire", AS::Waiting, true}));  // the held button, polled
    ASSERT_EQ(frame.gesture.pointerActions.size(), 1u);              // only the release
    EXPECT_EQ(frame.gesture.pointerActions[0].type, PointerActionType::PointerUp);
}

// Leaving a mode without UI clears the module's and the controls' queued events; the test is on the old mode.
TEST_F(InputManagerTest, SetInputModeClearsWhenUiWasOff) {
    Make();
    struct Case {
        QorInputMode before, after;
        bool clears;
    };
    // The first case keeps the mode unchanged and still clears. The second drops UI but does not
    // clear, because UI was on before the call.
    const Case cases[] = {{QorInputMode::Game, QorInputMode::Game, true},
                          {QorInputMode::Game | QorInputMode::UI, QorInputMode::Game, false},
                          {QorInputMode::None, QorInputMode::UI, true}};
    for (const auto& c : cases) {
        manager->SetInputMode(c.before);
        // Counted after the first call, since that one can clear too: going from Game to Game | UI
        // for the second case does.
        const int moduleClears = module->clears, controls = controlClears;
        manager->SetInputMode(c.after);
        EXPECT_EQ(module->clears - moduleClears, c.clears ? 1 : 0);
        EXPECT_EQ(controlClears - controls, c.clears ? 1 : 0);
        EXPECT_EQ(manager->mode(), c.after);
    }
}

// A replayed frame's UI events are executed; live input of that step is discarded by Clear.
TEST_F(InputManagerTest, ReplayedFramesAreExecuted) {
    Make();
    Press(1, 0.1);
    system.Update();
    module->recorded = {UiEvent(1)};
    // Drops both the gathered press callback and the module's queued event 1, so neither shows up
    // in the later frame.
    manager->Clear();
    QorInputFrame replayed;
    replayed.uiEventInfos = {UiEvent(7), UiEvent(8)};
    manager->Update(replayed);
    ASSERT_EQ(module->executed.size(), 1u);
    EXPECT_EQ(module->executed[0].size(), 2u);
    EXPECT_EQ(module->executed[0][1].controlId, 8);
    Step();
    EXPECT_TRUE(frame.uiEventInfos.empty());
    using R = std::tuple<std::string, AS, bool>;
    // The press callback is gone, but the button itself is still held, so polling reports it as
    // triggered.
    EXPECT_EQ(Records()[1], (R{"Player/Fire", AS::Waiting, true}));

    // A record that keeps its input as bytes gets the bytes of the collected frame.
    QorRecordedInputBytes bytes;
    module->recorded = {UiEvent(9)};
    // Passed as its base part: the manager must store the frame in a byte form that
    // QorInputFrame::Read can parse, and Update below takes the same object back for replay.
    manager->CollectInputFrame(static_cast<QorFrameInputPart&>(bytes));
    BinaryReader r(bytes.bytes());
    QorInputFrame back;
    back.Read(r);
    EXPECT_EQ(back.uiEventInfos.at(0).controlId, 9);
    manager->Update(static_cast<QorFrameInputPart&>(bytes));
    EXPECT_EQ(module->executed.back().at(0).controlId, 9);
}

// Backends are made by the settings, switched at run time and by console name.
TEST_F(InputManagerTest, GestureBackendSwitching) {
    engine::LogCapture log;
    Make();
    EXPECT_NE(dynamic_cast<QorTouchGestureCollector*>(manager->gestureCollector()), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Create Touch gesture backend."), 1u);
    // Taken while the touch back end is alive, so hosts - 1 after the switch shows that the old
    // one was torn down although its replacement could not be built.
    const int hosts = touch::TouchHost::liveCount();

    // No gesture asset: the input-system backend cannot be built and the run goes on without one.
    manager->SwitchGestureBackend(QorGestureBackendType::InputSystem);
    EXPECT_EQ(manager->gestureCollector(), nullptr);
    EXPECT_EQ(touch::TouchHost::liveCount(), hosts - 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    Step();  // nothing to collect from, nothing breaks

    system.RegisterAsset("GestureInputAsset", std::make_shared<engine::InputActionAsset>("GestureInputAsset"));
    // LoadAsset returns the registered asset, so the map is added in place. The map needs no
    // actions for the back end to be built.
    system.LoadAsset("GestureInputAsset")->AddMap("Pointer");
    // The static form works on the current manager. It accepts the name in lower case, as here, or
    // a number: 0 below gives Touch.
    QorInputManager::SwitchGestureBackend(std::string("inputsystem"));
    EXPECT_NE(dynamic_cast<QorInputSystemGestureCollector*>(manager->gestureCollector()), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Switch gesture backend to inputsystem."), 1u);
    QorInputManager::SwitchGestureBackend(std::string("0"));
    EXPECT_NE(dynamic_cast<QorTouchGestureCollector*>(manager->gestureCollector()), nullptr);

    QorGestureCollector* before = manager->gestureCollector();
    QorInputManager::SwitchGestureBackend(std::string("Mouse"));
    // The same pointer: an unrecognised name leaves the running back end in place, unlike a known
    // one that cannot be built, which leaves none.
    EXPECT_EQ(manager->gestureCollector(), before);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "Unrecognized gesture backend type: Mouse. Should by Touch or InputSystem."),
              1u);
    // A number without a back end gives null, and the log line shows the number itself in place of
    // a name.
    EXPECT_EQ(manager->CreateGestureCollector(static_cast<QorGestureBackendType>(5)), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Create 5 gesture backend."), 1u);

    EXPECT_EQ(QorInputManager::ShowInputManagerStatus(), "PointerState count: 3\n");
}

// The console reaches both commands by name: one answers with text, one takes the backend's name.
TEST_F(InputManagerTest, ConsoleCommands) {
    engine::LogCapture log;
    Make();
    const auto commands = RuntimeConsoleCommands();
    // Returns the address of an element, so commands has to stay alive while status and backend
    // are in use, and the loop must go by reference: the address of a loop copy would dangle.
    const auto find = [&](std::string_view name) -> const QorConsoleCommand* {
        for (const QorConsoleCommand& c : commands) {
            if (c.name == name) return &c;
        }
        return nullptr;
    };
    const QorConsoleCommand* status = find("ShowInputManagerStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->help, "Show Input Manager Status");
    EXPECT_EQ(status->Invoke({}), "PointerState count: 3\n");

    const QorConsoleCommand* backend = find("SwitchGestureBackend");
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->help, "Switch gesture backend between Touch and InputSystem.");
    ASSERT_EQ(backend->Parameters().size(), 1u);
    QorGestureCollector* before = manager->gestureCollector();
    // nullopt means the command has no text to print, so a wrong name shows up just in the log.
    EXPECT_EQ(backend->Invoke({"Pen"}), std::nullopt);
    EXPECT_EQ(manager->gestureCollector(), before);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "Unrecognized gesture backend type: Pen. Should by Touch or InputSystem."),
              1u);
    EXPECT_EQ(backend->Invoke({"TOUCH"}), std::nullopt);
    // One line came from Make and one from this call: asking for the back end already in use
    // builds it anew.
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Create Touch gesture backend."), 2u);  // a new one
    EXPECT_NE(dynamic_cast<QorTouchGestureCollector*>(manager->gestureCollector()), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Switch gesture backend to TOUCH."), 1u);
}

// One byte numbers an action: an asset beyond 256 actions is refused when loaded.
TEST_F(InputManagerTest, TooManyActionsAreRefused) {
    auto& more = asset->AddMap("More");
    // The asset already has 5 actions, so these 251 bring it to 256, and A250 gets id 5 + 250 =
    // 255, the largest value a byte holds.
    for (int i = 0; i < 251; ++i) {
        std::string name = "A";
        name += std::to_string(i);
        more.AddAction(name, InputActionType::Button, "Button");
    }
    Make();  // 256
    EXPECT_EQ(manager->GetActionId("More/A250"), 255);
    // The count is checked while a manager is built, so a new one has to be made to meet action
    // 257.
    manager.reset();
    more.AddAction("A251", InputActionType::Button, "Button");
    bool destroyed = false;
    gui.makeModule = [&](const std::string&) -> std::unique_ptr<IQorInputModule> {
        auto m = std::make_unique<FakeModule>();
        m->destroyed = &destroyed;
        return m;
    };
    try {
        Make();
        FAIL() << "an asset with 257 actions was accepted";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
                     "Input action asset 'Test_InputActionAsset' has 257 actions; at most 256 can be recorded.");
    }
    // The flag is set by Destroy and not by the destructor, so the manager has to call Destroy
    // before the exception leaves its constructor.
    EXPECT_TRUE(destroyed);  // the refused run leaves no module copy behind
}

// Disposal destroys the module and stops every callback into the manager.
TEST_F(InputManagerTest, DisposeReleasesEverything) {
    Make();
    bool destroyed = false;
    module->destroyed = &destroyed;
    const int hosts = touch::TouchHost::liveCount();
    // TearDown later destroys this same manager, so destruction after Dispose has to work.
    manager->Dispose();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(manager->inputModule(), nullptr);
    EXPECT_EQ(manager->gestureCollector(), nullptr);
    EXPECT_EQ(touch::TouchHost::liveCount(), hosts - 1);
    // The button is bound and pressed, yet after disposal it gives neither a callback record nor a
    // polled one.
    Press(1, 0.1);
    Step();
    EXPECT_TRUE(frame.inputActionInfos.empty());
    // The manager is still the current one, so the command reaches it and reports 0 because there
    // is no module to ask.
    EXPECT_EQ(QorInputManager::ShowInputManagerStatus(), "PointerState count: 0\n");
}

// Without an input module or an action asset the manager still runs.
TEST_F(InputManagerTest, MissingContent) {
    engine::LogCapture log;
    // Built directly and not through Make, so it does not become the current manager. The
    // fixture's GUI returns null for any name but "Test_InputModule".
    manager = std::make_unique<QorRuntimeInputManager>("Other");
    EXPECT_EQ(manager->inputModule(), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Cannot find input action asset 'Other_InputActionAsset'."), 1u);
    Step();
    EXPECT_TRUE(frame.inputActionInfos.empty());
    // Switching modes and executing a frame both have to cope with the null module.
    manager->SetInputMode(QorInputMode::None);
    manager->Update(frame);
}

}  // namespace
}  // namespace qor
