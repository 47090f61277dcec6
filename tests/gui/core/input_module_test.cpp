/*
 * Drives QorInputModule with made-up pointer and key input and checks both the event records it
 * produces and the handler calls those records cause. Input callbacks only cache records; handlers
 * run when UpdateFrame executes a step's list, which is what lets a recorded run be played back
 * from bytes. World builds the small interface the tests share: a button, a slider and a bin, each
 * noting its calls as text in one list. The last tests cover copying the module from its template
 * and the default camera of pointer data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/util/qor_service.h"
#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_gui_services.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/events/event_handlers.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/gui_events.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

using Calls = std::vector<std::string>;
using EventType = QorInputUIEventInfo::EventType;

// Gives a control's object a graphic, so that the raycaster has something to hit.
class Box : public Graphic {};

// A control that records every pointer event it takes.
class TapControl : public QorGuiControl,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler {
public:
    explicit TapControl(Calls* calls) : calls_(calls) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnClickSpace() override { Note("clickSpace"); }
    void OnUpdateSelected(BaseEventData& d) override {
        // The cast to a reference throws if the module hands over any other data type, so the test
        // would fail loudly. A missing event list counts as zero keys.
        auto& q = dynamic_cast<QorPointerEventData&>(d);
        Note("keys" + std::to_string(q.events ? q.events->size() : 0));
    }

protected:
    // Entries read as object name, dot, event, such as "button.enter", so one list shows the order
    // of calls across controls.
    void Note(const std::string& what) { calls_->push_back(gameObject().name() + "." + what); }
    Calls* calls_;
};

// Adds the four drag steps to the tap events, so that one list shows how a drag and a press
// interleave.
class DragControl : public TapControl,
                    public IInitializePotentialDragHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    using TapControl::TapControl;
    void OnInitializePotentialDrag(PointerEventData&) override { Note("initDrag"); }
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
};

// Takes drops and selection but neither presses nor typed keys, which the tests use for a record
// sent to a control without the fitting handler.
class DropControl : public QorGuiControl, public IDropHandler, public ISelectHandler {
public:
    explicit DropControl(Calls* calls) : calls_(calls) {}
    void OnDrop(PointerEventData&) override { calls_->push_back(gameObject().name() + ".drop"); }
    void OnSelect(BaseEventData&) override { calls_->push_back(gameObject().name() + ".select"); }

private:
    Calls* calls_;
};

// The GUI manager's main canvas template, installed while the world lives.
struct MainCanvasResources {
    engine::Scene templates{engine::Scene::Storage{}, "Templates"};
    engine::MemoryResources resources;
    engine::Resources* previous;
    // The resources are swapped in while the members are built, and the earlier ones are kept for
    // the destructor to put back. The resources member is declared before previous, so it already
    // exists when its address is handed over.
    MainCanvasResources() : previous(engine::Resources::SetCurrent(&resources)) {
        auto main = templates.CreateObject("Vexa_MainCanvas");
        main->AddComponent<engine::RectTransform>();
        main->AddComponent<engine::Canvas>();
        resources.Add("Vexa_MainCanvas", main);
    }
    // Runs before the members are destroyed, so the current resources do not point at a dead
    // object.
    ~MainCanvasResources() { engine::Resources::SetCurrent(previous); }
};

// One interface: a canvas with controls, an event system with the module.
struct World {
    // The order of the members matters: the loop uses the clock, and the scene uses the loop.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"UI", &loop};
    // Comes before manager, so the canvas template is already in place when the manager is
    // constructed.
    MainCanvasResources content;
    QorGuiManager manager{"Vexa"};
    Calls calls;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<QorInputModule> module;
    engine::Handle<EventSystem> eventSystem;

    World() {
        canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        auto input = scene.CreateObject("Vexa_InputModule");
        // Event system and module share one object; the template test further down builds its
        // prefab in the same way.
        eventSystem = input->AddComponent<EventSystem>();
        module = input->AddComponent<QorInputModule>();
        module->SetGuiManager(&manager);
        // The controls lie 200 units apart in one row, so a test picks its target by x alone: 100
        // button, 300 slider, 500 bin.
        Add<TapControl>("button", 10, 100, 100);
        Add<DragControl>("slider", 11, 300, 100);
        Add<DropControl>("bin", 12, 500, 100);
        Frame();  // the canvas numbers its elements
    }
    // Builds a control that can be hit and addressed: a rectangle under the canvas, a graphic,
    // then the control with its manager and id. Records name controls by this id, so each control
    // in a world needs its own.
    template <typename C>
    C* Add(const std::string& name, int id, float x, float y) {
        auto go = scene.CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        go->transform().SetParent(&canvas->transform(), false);
        go->transform().SetLocalPosition({x, y, 0});
        go->AddComponent<Box>();
        auto control = go->AddComponent<C>(&calls);
        control->SetManager(&manager);
        control->Initialize(id);
        return control.get();
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    // One step: the recorded events are collected, then executed.
    std::vector<QorInputUIEventInfo> Step() {
        // Collect takes the cached records and Clear resets the module before UpdateFrame runs the
        // handlers, the same order the replay test uses for its live run. The records are returned
        // so that a test can check them next to the calls.
        std::vector<QorInputUIEventInfo> records;
        module->Collect(records);
        module->Clear();
        module->UpdateFrame(records);
        Frame();
        return records;
    }
};

QorInputActionInfo PointAt(float x, float y) {
    QorInputActionInfo info;
    info.valueType = QorInputActionInfo::ValueType::Vector2;
    info.vector2Value = {fix(x), fix(y)};
    return info;
}

// A button arrives as a number, 1 for down and 0 for up, and not as a truth value.
QorInputActionInfo Press(bool down) {
    QorInputActionInfo info;
    info.valueType = QorInputActionInfo::ValueType::Fix;
    info.fixValue = down ? fix(1) : fix(0);
    return info;
}

// The second number is the touch id; 0 there makes it a mouse, whose pointer id is then 1.
constexpr QorInputActionInfoIdentifier kMouse{1, 0};

std::vector<EventType> Types(const std::vector<QorInputUIEventInfo>& records) {
    std::vector<EventType> out;
    for (const auto& r : records) out.push_back(r.type);
    return out;
}

// The log is declared after the world, so messages from building the world are not counted.
class InputModuleTest : public ::testing::Test {
protected:
    World w;
    engine::LogCapture log;
};

// Catches handlers run live instead of from the records, and a tap that
// records a step of its road twice or not at all.
TEST_F(InputModuleTest, TapRecordsItsRoadAndRunsEachHandlerOnce) {
    // The first move onto the button gives two records, the point itself and the enter it leads
    // to.
    w.module->OnPoint(PointAt(100, 100), kMouse);
    EXPECT_EQ(Types(w.Step()), (std::vector<EventType>{EventType::Point, EventType::PointerEnter}));
    EXPECT_EQ(w.calls, (Calls{"button.enter"}));
    EXPECT_TRUE(w.module->OnClick(Press(true), kMouse));
    EXPECT_EQ(w.calls.size(), 1u);  // nothing runs before the step executes its records
    const auto down = w.Step();
    EXPECT_TRUE(w.module->OnClick(Press(false), kMouse));
    const auto up = w.Step();
    EXPECT_EQ(Types(down), (std::vector<EventType>{EventType::PointerPress, EventType::PointerDown}));
    EXPECT_EQ(Types(up), (std::vector<EventType>{EventType::PointerRelease, EventType::PointerUp, EventType::Click}));
    EXPECT_EQ(up[1].controlId, 10);
    // The release record belongs to the pointer and names no control; the up record that follows
    // names the button.
    EXPECT_EQ(up[0].controlId, -1);
    EXPECT_EQ(w.calls, (Calls{"button.enter", "button.down", "button.up", "button.click"}));
}

// Catches a point at the origin taken as a move, a drag started below the
// threshold, and a drop or end of drag left out.
TEST_F(InputModuleTest, DragPassesTheThresholdThenDropsOnTheBin) {
    EXPECT_FALSE(w.module->OnPoint(PointAt(0, 0), kMouse));
    EXPECT_TRUE(w.module->cachedUIEvents().empty());
    // The drag starts from here, and the distances below are measured from x = 300.
    w.module->OnPoint(PointAt(300, 100), kMouse);
    w.module->OnClick(Press(true), kMouse);
    // Nothing handles selection and nothing is selected: no Selected record.
    EXPECT_EQ(Types(w.Step()),
              (std::vector<EventType>{EventType::Point, EventType::PointerEnter, EventType::PointerPress,
                                      EventType::PointerDown, EventType::InitializePotentialDrag}));
    EXPECT_TRUE(w.module->OnPoint(PointAt(305, 100), kMouse));  // consumed, below 10 pixels
    EXPECT_EQ(Types(w.Step()), (std::vector<EventType>{EventType::Point}));
    // Now 30 pixels from the press, so the drag begins and its first drag event follows in the
    // same step.
    w.module->OnPoint(PointAt(330, 100), kMouse);
    EXPECT_EQ(Types(w.Step()), (std::vector<EventType>{EventType::Point, EventType::BeginDrag, EventType::Drag}));
    // The pointer leaves the slider for the bin, but the drag stays with the slider, so it gets
    // both an exit and another drag.
    w.module->OnPoint(PointAt(500, 100), kMouse);
    w.Step();
    w.module->OnClick(Press(false), kMouse);
    EXPECT_EQ(Types(w.Step()), (std::vector<EventType>{EventType::PointerRelease, EventType::PointerUp, EventType::Drop,
                                                       EventType::EndDrag}));
    // The point at 305 leaves no call. The drop comes between the slider's up and its end of drag,
    // and there is no click, since the press became a drag.
    EXPECT_EQ(w.calls, (Calls{"slider.enter", "slider.down", "slider.initDrag", "slider.beginDrag", "slider.drag",
                              "slider.exit", "slider.drag", "slider.up", "bin.drop", "slider.endDrag"}));
}

// Catches a selection record that names the pressed control instead of none.
TEST_F(InputModuleTest, PressOutsideTheSelectionRecordsSelectedWithoutControl) {
    auto bin = w.scene.Find("bin");
    // With something selected, a press elsewhere has a selection to take away; the drag test above
    // has none and so records no Selected.
    w.eventSystem->SetSelectedGameObject(bin);
    w.calls.clear();
    w.module->OnPoint(PointAt(100, 100), kMouse);
    w.module->OnClick(Press(true), kMouse);
    const auto records = w.Step();
    // Point, PointerEnter and PointerPress take places 0 to 2, so the change of selection comes
    // next, ahead of PointerDown.
    ASSERT_EQ(records[3].type, EventType::Selected);
    EXPECT_EQ(records[3].controlId, -1);
    EXPECT_EQ(w.eventSystem->currentSelectedGameObject(), nullptr);

    // Typed keys reach the selected control as one recorded list.
    w.eventSystem->SetSelectedGameObject(w.scene.Find("button"));
    engine::GuiEvent key;
    key.type = engine::EventType::KeyDown;
    key.character = u'a';
    // The same key is pushed twice to show that both arrive in one record and one call, "keys2",
    // and not as two calls.
    engine::GuiEventQueue::instance().Push(key);
    engine::GuiEventQueue::instance().Push(key);
    // Step collects before it runs its own frame, so without this extra frame the keys would miss
    // the step's records.
    w.Frame();  // the event system processes the module
    const auto typed = w.Step();
    ASSERT_EQ(Types(typed), (std::vector<EventType>{EventType::UpdateSelected}));
    EXPECT_EQ(typed[0].eventsValue.size(), 2u);
    EXPECT_EQ(w.calls.back(), "button.keys2");
    EXPECT_EQ(engine::GuiEventQueue::instance().GetEventCount(), 0);
}

// Catches a typed-keys record that reaches a control without a keys handler, or
// one naming no live control, doing anything but nothing.
TEST_F(InputModuleTest, TypedKeysForAControlThatTakesNoneChangeNothing) {
    QorEventInfo key;
    key.rawType = key.type = static_cast<std::int32_t>(engine::EventType::KeyDown);
    key.character = u'a';
    std::vector<QorInputUIEventInfo> records;
    // 12 is the bin, which has no keys handler; 99 belongs to no control; -1 stands for none.
    for (int id : {12, 99, -1}) {
        QorInputUIEventInfo& r = records.emplace_back();
        r.type = EventType::UpdateSelected;
        r.controlId = id;
        r.eventsValue = {key};
    }
    w.calls.clear();
    // The records go straight to UpdateFrame, as in a playback, where an id may name a control
    // that is not there.
    EXPECT_NO_THROW(w.module->UpdateFrame(records));
    EXPECT_TRUE(w.calls.empty());
}

// Catches press bookkeeping skipped for a press and release in one step, and
// a repeated callback of the same value ignored before the end of the frame.
TEST_F(InputModuleTest, PressAndReleaseInOneStep) {
    w.module->OnPoint(PointAt(100, 100), kMouse);
    w.Step();
    w.module->OnClick(Press(true), kMouse);
    w.module->OnClick(Press(false), kMouse);
    QorPointerState& s = w.module->GetPointerState(1, QorPointerType::Mouse);
    // The state must keep both changes: looking only at the button's last value would show a
    // release with no press before it.
    EXPECT_EQ(s.leftButton.framePressState(), QorButtonState::FramePressState::PressedAndReleased);
    const auto records = w.Step();
    // The press is recorded once when it arrives and again when the release finds it still pending
    // in the same step, hence two pairs of press and down before the release.
    EXPECT_EQ(Types(records),
              (std::vector<EventType>{EventType::PointerPress, EventType::PointerDown, EventType::PointerPress,
                                      EventType::PointerDown, EventType::PointerRelease, EventType::PointerUp,
                                      EventType::Click}));
    w.module->OnClick(Press(true), kMouse);
    // The second press has the same value as the first but still counts: two presses with a
    // PointerPress and a PointerDown each make the 4 records checked below.
    EXPECT_TRUE(w.module->OnClick(Press(true), kMouse));
    EXPECT_EQ(Types(w.module->cachedUIEvents()).size(), 4u);
}

// Catches states never freed (touch) or freed too early (mouse), and the
// allocation warnings or the emptying at 30 not happening.
TEST_F(InputModuleTest, PointerStatesAreReusedGrownAndEmptied) {
    // Each touch id needs a state of its own, so 11 fingers go one past the 10 states there were
    // and cause a single warning.
    for (int t = 1; t <= 11; ++t) w.module->OnClick(Press(true), {100, t});
    EXPECT_EQ(w.module->pointerStateCount(), 11);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Allocate PointerState: 10 is not enough! Current counnt is 11"),
              1u);
    for (int t = 12; t <= 30; ++t) w.module->OnClick(Press(true), {100, t});
    EXPECT_EQ(w.module->pointerStateCount(), 30);
    // With 30 states in use there is no room for another, so all are dropped and the new touch
    // starts again with the count at 1.
    w.module->OnClick(Press(true), {100, 31});
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Reach MaxPointerStateCount(30), clear all states."), 1u);
    EXPECT_EQ(w.module->pointerStateCount(), 1);

    w.module->Clear();
    // Adds the mouse as a second state beside touch 31; both are then released, to compare what
    // becomes of each.
    w.module->OnClick(Press(true), kMouse);
    w.module->OnClick(Press(false), kMouse);
    w.module->OnClick(Press(false), {100, 31});
    w.Step();
    w.Step();
    // Freeing a state does not shrink the count: the mouse's and the touch's are both still there.
    EXPECT_EQ(w.module->pointerStateCount(), 2);
    // A mouse goes on pointing after its button is up, so its state stays active, while a lifted
    // touch has ended.
    EXPECT_TRUE(w.module->GetPointerState(1, QorPointerType::Mouse).active);
    // The released touch's state is free again: a new touch takes it.
    EXPECT_EQ(w.module->GetPointerState(777, QorPointerType::Touch).pointerId, 777);
    EXPECT_EQ(w.module->pointerStateCount(), 2);
}

// Catches a release over nothing clickable that is lost instead of reaching
// the GUI manager's topmost control as a click on space.
TEST_F(InputModuleTest, ReleaseOverNothingClickableClicksOnSpace) {
    ASSERT_NE(w.manager.mainCanvas(), nullptr);
    // Both extra controls stand at 900, 900, away from the pointer at 700, 700, so the release
    // hits neither and the click on space must find its receiver by order instead.
    auto* top = w.Add<TapControl>("window", 20, 900, 900);
    w.Add<TapControl>("under", 21, 900, 900)->transform().SetParent(&w.manager.mainCanvas()->transform(), false);
    // Attached after "under" and so the last sibling on the main canvas, which makes "window" the
    // topmost although it was created first.
    top->transform().SetParent(&w.manager.mainCanvas()->transform(), false);
    w.module->OnPoint(PointAt(700, 700), kMouse);
    w.module->OnClick(Press(true), kMouse);
    w.Step();
    EXPECT_TRUE(w.module->OnClick(Press(false), kMouse));
    const auto records = w.Step();
    // No PointerUp or Click is recorded, as nothing took the press; the click on space carries the
    // id of the topmost control, 20.
    ASSERT_EQ(Types(records), (std::vector<EventType>{EventType::PointerRelease, EventType::ClickOnSpace}));
    EXPECT_EQ(records[1].controlId, 20);
    EXPECT_EQ(w.calls, (Calls{"window.clickSpace"}));

    // Over a clickable control there is no click on space.
    w.module->OnPoint(PointAt(100, 100), kMouse);
    // Press and release fall into one step here, so the one Step below covers the whole tap.
    w.module->OnClick(Press(true), kMouse);
    w.module->OnClick(Press(false), kMouse);
    for (const auto& r : w.Step()) EXPECT_NE(r.type, EventType::ClickOnSpace);
}

// Catches ids that do not wrap as the records carry them.
TEST(InputModuleIdentityTest, PointerIdsWrapAndTypeFollowsTheTouch) {
    // The two parts add up to 2147483648, one past the largest int, and wrap to the smallest. That
    // value is written as a difference because its digits alone do not fit an int.
    EXPECT_EQ(QorInputModule::GetPointerId({2147483647, 1}), -2147483647 - 1);
    EXPECT_EQ(QorInputModule::GetPointerType({5, 0}), QorPointerType::Mouse);
    EXPECT_EQ(QorInputModule::GetPointerType({5, 3}), QorPointerType::Touch);
}

// Catches a playback that differs from the live run it recorded: the same
// handler calls step by step, from the records' bytes alone.
TEST(InputModuleReplayTest, PlaybackOfRecordedBytesMakesTheSameCalls) {
    // Holds what one live step leaves behind: its records as bytes, and the calls that the replay
    // must repeat.
    struct Step {
        std::vector<std::uint8_t> bytes;
        Calls calls;
    };
    std::vector<Step> steps;
    {
        // The live world ends with this block, so the replay cannot lean on its controls, states
        // or resources.
        World live;
        const auto script = [&](int i) {
            // A touch id other than 0 makes this a second pointer beside the mouse, so the
            // recording mixes both kinds.
            const QorInputActionInfoIdentifier touch{3, 1};
            // Steps 0 to 2 tap the button with the mouse. Steps 3 to 6 press the slider by touch,
            // move it 40 pixels to start a drag, carry it to the bin and let go.
            switch (i) {
                case 0: live.module->OnPoint(PointAt(100, 100), kMouse); break;
                case 1: live.module->OnClick(Press(true), kMouse); break;
                case 2: live.module->OnClick(Press(false), kMouse); break;
                case 3:
                    live.module->OnPoint(PointAt(300, 100), touch);
                    live.module->OnClick(Press(true), touch);
                    break;
                case 4: live.module->OnPoint(PointAt(340, 100), touch); break;
                case 5: live.module->OnPoint(PointAt(500, 100), touch); break;
                case 6: live.module->OnClick(Press(false), touch); break;
                default: break;
            }
        };
        // Eight steps for seven inputs: the last has no input and shows whether anything comes
        // late.
        for (int i = 0; i < 8; ++i) {
            script(i);
            // Cleared after the input and before UpdateFrame, so the step's list holds what
            // executing the records causes.
            live.calls.clear();
            std::vector<QorInputUIEventInfo> records;
            live.module->Collect(records);
            live.module->Clear();
            BinaryWriter writer;
            // The count goes first, as the reader needs it to know how many records follow.
            writer.WriteInt32(static_cast<std::int32_t>(records.size()));
            // Written before UpdateFrame, so the bytes hold the records as they were collected.
            for (const auto& r : records) r.Write(writer);
            live.module->UpdateFrame(records);
            live.Frame();
            steps.push_back({writer.Take(), live.calls});
        }
    }
    // Built like the live world, with the same ids and places, since a record names its control
    // only by id.
    World replay;
    int calls = 0;
    for (const Step& s : steps) {
        replay.calls.clear();
        BinaryReader reader(s.bytes);
        std::vector<QorInputUIEventInfo> records(static_cast<std::size_t>(reader.ReadInt32()));
        for (auto& r : records) r.Read(reader);
        // No input callback and no Collect here: the handlers get their events from the bytes
        // alone.
        replay.module->UpdateFrame(records);
        replay.Frame();
        // Compared step by step, so a call that comes one step early or late fails even if the
        // totals agree.
        EXPECT_EQ(replay.calls, s.calls);
        calls += static_cast<int>(s.calls.size());
    }
    // Two worlds in which nothing happens would also agree; this makes sure that the script caused
    // real calls.
    EXPECT_GE(calls, 10);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches a module copy without its event system or states, and a Destroy that leaves the copy behind.
TEST(InputModuleTemplateTest, TheManagerGetsACopyOfTheTemplate) {
    engine::LogCapture log;
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Templates", &loop};
    auto prefab = scene.CreateObject("Vexa_InputModule");
    // The threshold and the action path below are marks set on the template, by which its copy can
    // be recognised.
    prefab->AddComponent<EventSystem>()->SetPixelDragThreshold(7);
    prefab->AddComponent<QorInputModule>()->pointActionPath = "UI/Point";
    engine::MemoryResources resources;
    resources.Add("Vexa_InputModule", prefab);
    resources.Add("Empty", scene.CreateObject("Empty"));
    // The local resources stand in for the current ones until the last line puts the earlier ones
    // back; they end with this test.
    engine::Resources* previous = engine::Resources::SetCurrent(&resources);

    QorGuiInput input;
    auto link = input.InstantiateInputModule("Vexa_InputModule");
    ASSERT_NE(link, nullptr);
    // The interface does not give out the module, so the concrete link is needed to look at the
    // copy.
    auto* concrete = dynamic_cast<QorInputModuleLink*>(link.get());
    ASSERT_NE(concrete->module(), nullptr);
    EXPECT_EQ(concrete->module()->pointActionPath, "UI/Point");
    EXPECT_EQ(concrete->module()->eventSystem()->pixelDragThreshold(), 7);
    EXPECT_EQ(link->pointerStateCount(), QorInputModule::PointerStateCount);
    // The copy must be an object of its own, or destroying it would take the template along.
    EXPECT_NE(concrete->module()->gameObject().handle(), prefab);
    link->Destroy();
    // The link outlives its module and must still answer: no module, and a state count of zero.
    EXPECT_EQ(concrete->module(), nullptr);
    EXPECT_EQ(link->pointerStateCount(), 0);

    // One resource exists but has no module, the other does not exist. Both give null, and
    // together they leave one error and one warning.
    EXPECT_EQ(input.InstantiateInputModule("Empty"), nullptr);
    EXPECT_EQ(input.InstantiateInputModule("Missing"), nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
    engine::Resources::SetCurrent(previous);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches pointer data without a raycast module that gets no camera, or one
// other than the current run's GUI camera, and a camera kept after the run ends.
TEST(GuiCameraSourceTest, DefaultCameraIsTheRunsGuiCamera) {
    engine::LogCapture log;
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
    auto tagged = scene.CreateObject("UICameraObject");
    // The tag is what marks this camera as the interface's camera; the name of the object plays no
    // part in the check.
    tagged->SetTag(QorGuiManager::UICameraTag);
    auto camera = tagged->AddComponent<engine::Camera>();
    QorGuiManagerFactory factory;
    QorGuiCameraSource source;
    QorService<IQorGuiManagerFactory>::Scope installedFactory(&factory);
    QorService<IQorGuiCameraSource>::Scope installedSource(&source);
    // Has neither an event system nor a raycast module, so both of its cameras must come from the
    // default.
    PointerEventData data(nullptr);
    {
        // The inner block is the run's life: the default camera is there while the game exists.
        QorGame game("Vexa");
        EXPECT_EQ(PointerEventData::defaultUICamera(), camera.get());
        EXPECT_EQ(data.enterEventCamera(), camera.get());
        EXPECT_EQ(data.pressEventCamera(), camera.get());
        game.Dispose();
    }
    // The camera object still lives in the scene, so null here comes from the end of the run and
    // not from a lost camera.
    EXPECT_EQ(PointerEventData::defaultUICamera(), nullptr);
}

}  // namespace
}  // namespace qor
