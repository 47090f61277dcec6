#include "game/gui/drag_controls.h"

#include <gtest/gtest.h>

#include "gui/controls/control_lua_fixture.h"
#include "gui/controls/qor_gui_custom_control.h"
#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/screen.h"

namespace qor {
namespace {

// Screen pixels are world units (no interface camera).
class DragControlsTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        ControlLuaTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
    }
    static PointerEventData At(float x, float y) {
        PointerEventData e(nullptr);
        e.position = {x, y};
        return e;
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
};

// Catches the home position taken again at a later press, a drag let out of
// the restricting area, hovering not reported, and an end of drag that stays.
TEST_F(DragControlsTest, ADraggedButtonStaysInItsAreaAndSpringsHome) {
    auto area = scene.CreateObject("area");
    area->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
    auto target = scene.CreateObject("target");
    target->AddComponent<engine::RectTransform>()->SetSizeDelta({20, 20});
    target->transform().SetPosition({90, 0, 0});
    auto& button = Make<DraggableButton>("button", [](engine::GameObject& o) {
        o.GetComponent<engine::RectTransform>()->SetSizeDelta({10, 10});
    });
    button.restrictArea = area->GetComponent<engine::RectTransform>();
    button.hoverArea = target->GetComponent<engine::RectTransform>();
    ASSERT_EQ(button.state(), DraggableButton::State::Idle);
    // Away from the origin: a home of (0, 0, 0) reads as none taken yet.
    button.transform().SetPosition({5, 5, 0});

    PointerEventData e = At(5, 5);
    button.OnPointerDown(e);
    e.position = {500, 5};
    button.OnDrag(e);
    EXPECT_FLOAT_EQ(button.transform().position().x, 100) << "held at the area's right edge";
    EXPECT_TRUE(button.isHovering());
    button.OnEndDrag(e);
    EXPECT_EQ(button.transform().position(), (engine::Vector3{5, 5, 0}));
    EXPECT_FALSE(button.isHovering());

    button.transform().SetPosition({30, 30, 0});
    e.position = {30, 30};
    button.OnPointerDown(e);
    button.ResetPosition();
    EXPECT_EQ(button.transform().position(), (engine::Vector3{5, 5, 0})) << "home from the first press";
}

// Catches a press taken, or the button's own press handling run, while the
// scripts forbid dragging, and the ResetPosition command not read.
TEST_F(DragControlsTest, CanDragFalseIgnoresThePressAltogether) {
    auto& button = Make<DraggableButton>("button");
    Register(button, "button");
    Run("button.canDrag = false");
    PopAndApply(button, "button");
    PointerEventData e = At(0, 0);
    button.OnPointerDown(e);
    EXPECT_EQ(button.state(), DraggableButton::State::Idle);
    button.GetCsharpData();
    EXPECT_TRUE(host.gui[button.controlId()].empty()) << "no PointerDown from the base";

    Run("button.canDrag = true");
    PopAndApply(button, "button");
    button.OnPointerDown(e);
    ASSERT_EQ(button.state(), DraggableButton::State::Dragging);
    Run("button.commands[1] = {type = 0}");
    PopAndApply(button, "button");
    EXPECT_EQ(button.state(), DraggableButton::State::Idle);
}

// Catches an element inside the band moved, and a band the element cannot
// reach searched without end or without a warning.
TEST_F(DragControlsTest, CentringStopsInsideTheBandOrAtItsBound) {
    auto view = scene.CreateObject("view");
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 100});
    view->AddComponent<QorGuiScrollRect>();
    auto element = scene.CreateObject("element");
    element->AddComponent<engine::RectTransform>()->SetSizeDelta({50, 50});
    element->transform().SetParent(&view->transform(), false);
    element->AddComponent<QorGuiCustomControl>();
    auto& center = Make<ElementCenterControl>(
        "center", [&](engine::GameObject& o) { o.transform().SetParent(&element->transform(), false); });
    const struct {
        float x;
        int steps;
        bool warned;
    } cases[] = {{910, 0, false}, {300, 402, true}};
    for (const auto& c : cases) {
        element->transform().SetPosition({c.x, 0, 0});
        const auto warnings = [&] {
            std::size_t n = 0;
            for (const auto& entry : log.Entries())
                n += entry.message == "ElementCenterControl(center) could not centre its element";
            return n;
        };
        const std::size_t before = warnings();
        Register(center, "center");
        Run("center.controlId = " + std::to_string(center.controlId()) + "; center.dirty = 1");
        PopAndApply(center, "center");
        EXPECT_EQ(center.lastSteps(), c.steps) << c.x;
        EXPECT_EQ(warnings() - before, c.warned ? 1u : 0u) << c.x;
        EXPECT_EQ(Eval("center.dirty"), "false");
    }
    center.centerAreaWidthRatio = 0;
    center.MoveElementToMiddleOfScreen();
    EXPECT_EQ(center.lastSteps(), 0);
}

}  // namespace
}  // namespace qor
