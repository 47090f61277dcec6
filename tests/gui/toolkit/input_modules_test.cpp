#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/events/standalone_input_module.h"
#include "gui/toolkit/events/touch_input_module.h"
#include "platform/engine/base/gui_events.h"
#include "platform/engine/core/host_loop.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

using test::Calls;

// Hits the first object whose rectangle holds the pointer.
class RectRaycaster : public BaseRaycaster {
public:
    struct Area {
        engine::Rect rect;
        GameObjectRef go;
    };
    std::vector<Area> areas;
    void Raycast(PointerEventData& data, std::vector<RaycastResult>& out) override {
        for (const Area& a : areas) {
            const engine::Vector2 p = data.position;
            if (p.x < a.rect.xMin || p.y < a.rect.yMin || p.x >= a.rect.xMin + a.rect.width ||
                p.y >= a.rect.yMin + a.rect.height) {
                continue;
            }
            RaycastResult r;
            r.gameObject = a.go;
            r.module = engine::Handle<BaseRaycaster>::Of(*this);
            r.screenPosition = data.position;
            out.push_back(r);
            return;
        }
    }
    const engine::Camera* eventCamera() const override { return nullptr; }
};

// Records navigation, scroll and the pointer data each pointer event carried.
class NavHandler : public UIBehaviour,
                   public IMoveHandler,
                   public ISubmitHandler,
                   public ICancelHandler,
                   public IScrollHandler,
                   public ISelectHandler,
                   public IUpdateSelectedHandler {
public:
    explicit NavHandler(Calls* calls) : calls_(calls) {}
    bool useUpdate = false;
    void OnMove(AxisEventData& d) override { Note("move" + std::to_string(static_cast<int>(d.moveDir))); }
    void OnSubmit(BaseEventData&) override { Note("submit"); }
    void OnCancel(BaseEventData&) override { Note("cancel"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnUpdateSelected(BaseEventData& d) override {
        if (useUpdate) d.Use();
    }

private:
    void Note(const std::string& what) { calls_->push_back(gameObject().name() + "." + what); }
    Calls* calls_;
};

class InputModulesTest : public test::ToolkitTest {
protected:
    engine::LegacyInput& in = loop.legacyInput();
    GameObjectRef esGo = Object("es");
    engine::Handle<EventSystem> es = esGo->AddComponent<EventSystem>();
    engine::Handle<RectRaycaster> ray = Object("canvas")->AddComponent<RectRaycaster>();
    GameObjectRef a = Object("a");
    GameObjectRef b = Object("b");

    void SetUp() override {
        Handler(a);
        Handler(b);
        ray->areas = {{{0, 0, 100, 100}, a}, {{200, 0, 100, 100}, b}};
    }
    void TearDown() override { engine::Cursor::lockState() = engine::CursorLockMode::None; }
    // Moves the mouse and runs one frame; the first frame switches to the module.
    void Mouse(float x, float y, int press = 0) {
        in.mousePosition = {x, y};
        if (press != 0) in.SetMouseButton(0, press > 0);
        Frame();
    }
    void Touches(std::vector<engine::Touch> touches) {
        in.touches = std::move(touches);
        Frame();
    }
};

// Catches a click sent after a drag away, a drag started inside the threshold,
// a drop on the wrong object and hover not following the pointer.
TEST_F(InputModulesTest, MouseClickAndDragThroughTheStandaloneModule) {
    auto module = esGo->AddComponent<StandaloneInputModule>();
    Mouse(50, 50);  // switch
    EXPECT_EQ(es->currentInputModule(), module.get());
    EXPECT_TRUE(calls.empty());
    Mouse(50, 50, +1);
    Mouse(55, 55);  // inside the 10 pixel threshold
    Mouse(55, 55, -1);
    EXPECT_EQ(calls, (Calls{"a.down", "a.initDrag", "a.enter", "a.up", "a.click"}));
    EXPECT_TRUE(module->IsPointerOverGameObject(PointerInputModule::kMouseLeftId));

    calls.clear();
    Mouse(50, 50, +1);
    Mouse(250, 50);
    Mouse(250, 50, -1);
    EXPECT_EQ(calls, (Calls{"a.down", "a.initDrag", "a.exit", "b.enter", "a.beginDrag", "a.drag", "a.up", "b.drop",
                            "a.endDrag"}));
    calls.clear();
    Mouse(150, 50);
    EXPECT_EQ(calls, (Calls{"b.exit"}));
    EXPECT_FALSE(module->IsPointerOverGameObject(PointerInputModule::kMouseLeftId));
}

// Catches the mouse processed in a frame with touches, indirect touches taken,
// a lifted finger still hovering, and a second finger sharing the first's data.
TEST_F(InputModulesTest, TouchesTakePrecedenceOverTheMouse) {
    esGo->AddComponent<StandaloneInputModule>();
    using engine::TouchPhase;
    Mouse(250, 50);  // switch
    in.SetMouseButton(0, true);
    Touches({{1, {50, 50}, {}, TouchPhase::Began},
             {2, {250, 50}, {}, TouchPhase::Began},
             {3, {50, 50}, {}, TouchPhase::Began, engine::TouchType::Indirect}});
    Touches({{1, {50, 50}, {}, TouchPhase::Ended}, {2, {250, 50}, {}, TouchPhase::Stationary}});
    Touches({{2, {250, 50}, {}, TouchPhase::Ended}});
    EXPECT_EQ(calls, (Calls{"a.enter", "a.down", "a.initDrag", "b.enter", "b.down", "b.initDrag", "a.up", "a.click",
                            "a.exit", "b.up", "b.click", "b.exit"}));
}

// Catches a held direction repeating before the delay or at the wrong rate, an
// update-selected that used the event not stopping navigation, and submit or
// cancel not reaching the selection.
TEST_F(InputModulesTest, NavigationRepeatsAfterTheDelay) {
    auto module = esGo->AddComponent<StandaloneInputModule>();
    auto sel = Object("sel");
    auto nav = sel->AddComponent<NavHandler>(&calls);
    es->SetFirstSelectedGameObject(sel);
    in.mousePosition = {500, 500};
    in.SetAxisRaw("Horizontal", 1.0f);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(0.04);
            loop.Tick();
        }
    };
    step(1);  // switch: activation selects the first selected object
    EXPECT_EQ(calls, (Calls{"sel.select"}));
    calls.clear();
    step(1);
    EXPECT_EQ(calls.size(), 1u);
    step(12);  // 0.48 s: still inside the delay
    EXPECT_EQ(calls.size(), 1u);
    step(1);  // 0.52 s
    EXPECT_EQ(calls.size(), 2u);
    step(2);  // 0.08 s: inside the repeat interval
    EXPECT_EQ(calls.size(), 2u);
    step(1);
    EXPECT_EQ(calls, (Calls{"sel.move2", "sel.move2", "sel.move2"}));
    in.SetAxisRaw("Horizontal", 0.0f);
    step(1);

    calls.clear();
    in.SetButton("Submit", true);
    in.SetButton("Cancel", true);
    step(1);
    EXPECT_EQ(calls, (Calls{"sel.submit", "sel.cancel"}));
    calls.clear();
    nav->useUpdate = true;
    in.SetAxisRaw("Vertical", -1.0f);
    in.SetButton("Submit", false);
    in.SetButton("Submit", true);
    step(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(module->inputMode(), StandaloneInputModule::InputMode::Mouse);
}

// Catches modules that claim support without the devices, a forced touch module
// ignoring the mouse, and a disabled current module left current (still hovering).
TEST_F(InputModulesTest, ModuleSupportAndFakeTouches) {
    auto standalone = esGo->AddComponent<StandaloneInputModule>();
    auto touch = esGo->AddComponent<TouchInputModule>();
    in.mousePresent = false;
    EXPECT_FALSE(standalone->IsModuleSupported());
    EXPECT_FALSE(touch->IsModuleSupported());
    in.touchSupported = true;
    EXPECT_TRUE(standalone->IsModuleSupported());
    EXPECT_TRUE(touch->IsModuleSupported());
    in.touchSupported = false;
    standalone->SetEnabled(false);
    touch->forceModuleActive = true;
    Mouse(50, 50);  // switch
    EXPECT_EQ(es->currentInputModule(), touch.get());
    Mouse(50, 50, +1);
    Mouse(60, 60);
    Mouse(60, 60, -1);
    EXPECT_EQ(calls, (Calls{"a.enter", "a.down", "a.initDrag", "a.beginDrag", "a.drag", "a.up", "a.click", "a.endDrag",
                            "a.exit"}));
    calls.clear();
    Mouse(50, 50, +1);
    touch->SetEnabled(false);
    EXPECT_EQ(calls, (Calls{"a.enter", "a.down", "a.initDrag", "a.exit"}));
    EXPECT_EQ(es->currentInputModule(), nullptr);
}

// Catches a double click counted after the interval or on another object.
TEST_F(InputModulesTest, ClickCountWithinTheInterval) {
    esGo->AddComponent<StandaloneInputModule>();
    struct Counter : UIBehaviour, IPointerClickHandler {
        std::vector<int> counts;
        void OnPointerClick(PointerEventData& d) override { counts.push_back(d.clickCount); }
    };
    auto counter = a->AddComponent<Counter>();
    Mouse(50, 50);
    for (int i = 0; i < 2; ++i) {
        Mouse(50, 50, +1);
        Mouse(50, 50, -1);
    }
    for (int i = 0; i < 20; ++i) Frame();
    Mouse(50, 50, +1);
    Mouse(50, 50, -1);
    EXPECT_EQ(counter->counts, (std::vector<int>{1, 2, 1}));
}

// Catches a drag kept running after the focus is lost, and a locked cursor still
// entering objects.
TEST_F(InputModulesTest, FocusLossEndsTheDragAndLockedCursorHoversNothing) {
    esGo->AddComponent<StandaloneInputModule>();
    Mouse(50, 50);
    Mouse(50, 50, +1);
    Mouse(80, 50);
    calls.clear();
    es->OnApplicationFocus(false);
    Mouse(90, 50);
    // The release where the pointer last was still clicks what it pressed.
    EXPECT_EQ(calls, (Calls{"a.up", "a.click", "a.endDrag"}));
    es->OnApplicationFocus(true);
    in.SetMouseButton(0, false);
    Mouse(250, 50);
    calls.clear();
    engine::Cursor::lockState() = engine::CursorLockMode::Locked;
    Mouse(50, 50);
    EXPECT_EQ(calls, (Calls{"b.exit"}));
}

class SubInput : public BaseInput {
public:
    engine::Vector2 mousePosition() const override { return {1, 2}; }
};

// Catches the default input taken from a subclass on the object, a new one added
// on every read, and an override that is not used.
TEST_F(InputModulesTest, InputIsTheOverrideOrTheObjectsOwnBaseInput) {
    auto module = esGo->AddComponent<StandaloneInputModule>();
    auto sub = esGo->AddComponent<SubInput>();
    BaseInput& own = module->input();
    EXPECT_NE(&own, sub.get());
    EXPECT_EQ(&module->input(), &own);
    EXPECT_EQ(esGo->GetComponents<BaseInput>().size(), 2u);
    module->SetInputOverride(sub);
    EXPECT_EQ(module->input().mousePosition(), (engine::Vector2{1, 2}));
}

}  // namespace
}  // namespace qor
