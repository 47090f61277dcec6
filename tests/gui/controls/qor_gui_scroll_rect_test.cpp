#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gui/controls/qor_gui_scroll_bar.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/controls/qor_infinite_scroll.h"
#include "gui/core/control_host_fake.h"
#include "gui/core/qor_gui_container.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_group.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/smooth_damp.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_settings.h"

namespace qor {
namespace {

// Catches the scroll view's content laid out by the group below the view when
// the content is the view itself, or a view that hides its children from layout.
TEST(QorGuiScrollRectTest, ContentIsLaidOutBelowTheView) {
    engine::Scene scene("Scroll");
    auto view = scene.CreateObject("view");
    auto viewRect = view->AddComponent<engine::RectTransform>();
    auto scroll = view->AddComponent<QorGuiScrollRect>();
    auto content = scene.CreateObject("content");
    auto contentRect = content->AddComponent<engine::RectTransform>();
    content->transform().SetParent(&view->transform(), false);
    contentRect->SetSizeDelta({100, 300});
    content->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto item = scene.CreateObject("item");
    item->AddComponent<engine::RectTransform>();
    item->transform().SetParent(&content->transform(), false);
    item->AddComponent<LayoutElement>()->SetPreferredHeight(40);
    scroll->content = contentRect;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*viewRect);
    EXPECT_EQ(scroll->layoutContent(), contentRect.get());
    EXPECT_EQ(item->GetComponent<engine::RectTransform>()->sizeDelta().y, 40);
}

using Movement = QorGuiScrollRect::MovementType;
using CommandType = QorGuiScrollRect::CustomCommand::CommandType;

// A 400 x 400 view at the origin (screen pixels are its units) over a content
// 400 wide and `height` tall, its top at the view's top; the view numbered 1
// by a fake manager. Frames are 1/60 s of the host clock.
class ScrollViewTest : public ::testing::Test {
protected:
    void Make(float height, engine::Vector3 scale = {1, 1, 1}) {
        auto view = scene.CreateObject("view");
        view->transform().SetLocalScale(scale);
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        auto object = scene.CreateObject("content");
        contentRect = object->AddComponent<engine::RectTransform>().get();
        object->transform().SetParent(&view->transform(), false);
        contentRect->SetSizeDelta({400, height});
        contentRect->SetAnchoredPosition({0, 200 - height / 2});
        scroll = view->AddComponent<QorGuiScrollRect>().get();
        scroll->content = engine::Handle<engine::RectTransform>::Of(*contentRect);
        scroll->SetManager(&host);
        int id = 1;
        scroll->Initialize(id);
        top = contentRect->anchoredPosition.y;
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    PointerEventData Pointer(engine::Vector2 at,
                             PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        PointerEventData e(nullptr);
        e.position = at;
        e.pressPosition = at;
        e.button = button;
        return e;
    }
    void DragBy(engine::Vector2 by, PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        auto e = Pointer({0, 0}, button);
        scroll->OnInitializePotentialDrag(e);
        scroll->OnBeginDrag(e);
        e.position = by;
        scroll->OnDrag(e);
    }
    void EndDrag() {
        auto e = Pointer({0, 0});
        scroll->OnEndDrag(e);
    }
    float y() const { return contentRect->anchoredPosition.y; }
    // The names of the events handed to the manager since the last call.
    std::vector<std::string> Events() {
        scroll->GetCsharpData();
        std::vector<std::string> names;
        for (const auto& e : host.gui[1]) {
            names.push_back(GetEventTypeName(e->type()));
            if (auto* select = dynamic_cast<const SelectChangeEvent*>(e.get())) selected = select->controlId;
        }
        host.gui.clear();
        return names;
    }
    QorGuiContainer& Item(int id, float y, engine::Vector2 size = {400, 100}) {
        auto object = scene.CreateObject("item" + std::to_string(id));
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        object->transform().SetParent(&contentRect->transform(), false);
        object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, y});
        auto control = object->AddComponent<QorGuiContainer>();
        control->SetManager(&host);
        int next = id;
        control->Initialize(next);
        return *control;
    }
    void Apply(std::vector<QorGuiScrollRect::CustomCommand> commands) {
        QorGuiScrollRect::Data data;
        data.commands = std::move(commands);
        scroll->SetLuaData(data);
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Scroll", &loop};
    FakeControlHost host;
    QorGuiScrollRect* scroll = nullptr;
    engine::RectTransform* contentRect = nullptr;
    float top = 0;
    int selected = -2;
};

// Catches a rubber band of the wrong strength, a spring that overshoots or
// never settles, and a clamped view that lets the content pass its edge.
TEST_F(ScrollViewTest, EdgesStretchOrHold) {
    Make(800);
    Frame();
    DragBy({0, -400});
    EXPECT_NEAR((top - y()) / 400, 1 - 1 / 1.55, 0.01) << "one view past the top stands 0.3548 views past";
    EndDrag();
    float lowest = y();
    for (int i = 0; i < 90; ++i) {
        Frame();
        EXPECT_LE(y(), top + 1e-3f) << "frame " << i;
        EXPECT_GE(y(), lowest - 1e-3f) << "frame " << i;
        lowest = y();
    }
    EXPECT_NEAR(y(), top, 0.5f) << "sprung back";

    scroll->movementType = Movement::Clamped;
    DragBy({0, -400});
    EXPECT_NEAR(y(), top, 1e-3f) << "a drag past the edge is held there";
    EndDrag();
    auto wheel = Pointer({0, 0});
    wheel.scrollDelta = {0, 100};
    scroll->OnScroll(wheel);
    EXPECT_NEAR(y(), top, 1e-3f) << "nor does the wheel pass it";
    scroll->SetVelocity({0, -5000});
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_GE(y(), top - 1e-3f) << "nor inertia, frame " << i;
    }
}

// Catches a deceleration applied per frame instead of per second, and slow
// speeds that creep on.
TEST_F(ScrollViewTest, InertiaDecaysByTheRatePerSecond) {
    Make(40000);
    contentRect->SetAnchoredPosition({0, 0});
    Frame();
    scroll->SetVelocity({0, 1000});
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(scroll->velocity().y / 1000, 0.135f, 0.001f);
    scroll->SetVelocity({0, 0.9f});
    const float before = y();
    Frame();
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_EQ(y(), before);
}

// Catches other buttons scrolling, drags without a drag start, a switched-off
// movement that still writes or stops reporting, and a wheel that marks data.
TEST_F(ScrollViewTest, WhatMovesNothing) {
    Make(800);
    Frame();
    Events();
    DragBy({0, 100}, PointerEventData::InputButton::Right);
    EXPECT_FALSE(scroll->dragging());
    EXPECT_EQ(y(), top);
    auto loose = Pointer({0, 50});
    scroll->OnDrag(loose);
    EXPECT_EQ(y(), top) << "a drag event while not dragging";

    scroll->SetUpdateContentMovement(false);
    DragBy({0, 100});
    EXPECT_EQ(y(), top);
    EXPECT_EQ(Events(), (std::vector<std::string>{"BeginDrag", "ValueChanged"}));
    EndDrag();
    scroll->SetUpdateContentMovement(true);
    Frame();
    Events();

    host.dirty.clear();
    auto wheel = Pointer({0, 0});
    wheel.scrollDelta = {0, -100};
    scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(y(), top + 100);
    Frame();
    EXPECT_TRUE(host.dirty.empty()) << "the wheel marks no data";
}

// Catches a normalized position that reads the far end for content that fits,
// and a write within the tolerance that still moves or marks.
TEST_F(ScrollViewTest, NormalizedPosition) {
    Make(800);
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "content as wide as the view";
    scroll->SetNormalizedPosition(0.25f, 1);
    EXPECT_FLOAT_EQ(y(), top + 300);
    host.dirty.clear();
    scroll->SetNormalizedPosition(0.25f + 0.005f / 400, 1);
    EXPECT_FLOAT_EQ(y(), top + 300);
    EXPECT_TRUE(host.dirty.empty());
}

// Catches a bar that hides when its axis is on and the content fits, and bars
// sized or placed against the wrong axis.
TEST_F(ScrollViewTest, BarsFollowThePosition) {
    Make(800);
    auto barObject = scene.CreateObject("bar");
    barObject->AddComponent<engine::RectTransform>()->SetSizeDelta({20, 400});
    auto bar = barObject->AddComponent<QorGuiScrollBar>();
    bar->SetDirection(QorGuiScrollBar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar.get());
    auto hObject = scene.CreateObject("hbar");
    hObject->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 20});
    auto hbar = hObject->AddComponent<QorGuiScrollBar>();
    scroll->SetHorizontalScrollbar(hbar.get());
    Frame();
    scroll->SetNormalizedPosition(0.5f, 1);
    Frame();
    EXPECT_FLOAT_EQ(bar->size(), 0.5f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_TRUE(hObject->activeSelf()) << "Permanent stays while its axis is on";
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(y(), top) << "the bar scrolls the view";
    scroll->horizontal = false;
    Frame();
    EXPECT_FALSE(hObject->activeSelf());
}

// Catches a second focus that restarts the clock or reports twice, a curve
// other than 3t^2 - 2t^3, and zoom from the current scale instead of the start.
TEST_F(ScrollViewTest, FocusAndZoom) {
    Make(800, {1.5f, 1.5f, 1});
    Item(7, 0);
    Item(8, -100);
    Frame();
    Events();
    QorGuiScrollRect::CustomCommand focus;
    focus.type = CommandType::SetFocus;
    focus.controlId = 7;
    focus.fvector3Value = {fix(2), fix(2), fix(1)};
    auto second = focus;
    second.controlId = 8;
    Apply({focus, second});
    auto events = Events();
    ASSERT_EQ(events, (std::vector<std::string>{"SelectChange"}));
    EXPECT_EQ(selected, 8) << "the second request's";
    for (int i = 0; i < 3; ++i) Frame();
    const float elapsed = scroll->focusControlData().focusTimer;
    // A new request lerps from the scale it finds.
    const float from = contentRect->transform().localScale().x;
    Apply({second});
    EXPECT_FLOAT_EQ(scroll->focusControlData().focusTimer, elapsed) << "the elapsed time is kept";
    for (int i = 3; i < 30; ++i) Frame();
    EXPECT_NEAR(contentRect->transform().localScale().x, from + (2 - from) * 0.5f, 1e-4f)
        << "a = 0.5 at half the duration";
    for (int i = 30; i < 61; ++i) Frame();
    EXPECT_FALSE(scroll->isFocusing());
    EXPECT_FLOAT_EQ(contentRect->transform().localScale().x, 2.0f);

    QorGuiScrollRect::CustomCommand zoom;
    zoom.type = CommandType::Zoom;
    zoom.value = fix(5);
    Apply({zoom});
    EXPECT_FLOAT_EQ(contentRect->transform().localScale().x, 3.0f) << "clamped to 2 x the creation scale";
    EXPECT_FLOAT_EQ(contentRect->transform().localScale().z, 1.0f);
}

// Catches a focus that survives a drag, and stay-still that waits for the
// content to stop instead of coming in the frame after the release.
TEST_F(ScrollViewTest, DragCancelsFocusAndStayStillFollowsRelease) {
    Make(800);
    Item(7, -300);
    Frame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"BeginStayStill"}));
    QorGuiScrollRect::CustomCommand focus;
    focus.type = CommandType::SetFocus;
    focus.controlId = 7;
    focus.fvector3Value = {fix(1), fix(1), fix(1)};
    Apply({focus});
    EXPECT_TRUE(scroll->isFocusing());
    DragBy({0, 100});
    EXPECT_FALSE(scroll->isFocusing());
    Frame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"SelectChange", "BeginDrag", "ValueChanged", "EndStayStill"}));
    EndDrag();
    Frame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"EndDrag", "BeginStayStill"}));
}

// Catches following that accepts a control of another kind, or a follower
// that is not driven to the leader's position.
TEST_F(ScrollViewTest, FollowingTakesOnlyScrollViews) {
    Make(800);
    Item(7, 0);
    QorGuiScrollRect::CustomCommand follow;
    follow.type = CommandType::SetFollowScrollRect;
    follow.controlId = 7;
    Apply({follow});
    EXPECT_EQ(scroll->followRect(), nullptr);
    follow.controlId = 99;
    Apply({follow});
    EXPECT_EQ(scroll->followRect(), nullptr);

    auto other = scene.CreateObject("other");
    other->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
    auto otherContent = scene.CreateObject("otherContent");
    auto otherRect = otherContent->AddComponent<engine::RectTransform>();
    otherContent->transform().SetParent(&other->transform(), false);
    otherRect->SetSizeDelta({400, 1200});
    auto follower = other->AddComponent<QorGuiScrollRect>();
    follower->content = otherRect;
    host.controls[9] = follower.get();
    follow.controlId = 9;
    Apply({follow});
    ASSERT_EQ(scroll->followRect(), follower.get());
    scroll->SetNormalizedPosition(0.25f, 1);
    Frame();
    EXPECT_NEAR(follower->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

// Catches the framework-wide focus settings ignored, or still used when the
// view has its own.
TEST_F(ScrollViewTest, FocusTakesTheFrameworkSettingsUnlessOverridden) {
    auto settings = std::make_unique<QorSettings>();
    settings->guiGlobalSettings.scrollRectFocusSettings.duration = 0.25f;
    QorSettings::SetInstance(std::move(settings));
    Make(800);
    Item(7, 0);
    Frame();
    EXPECT_FLOAT_EQ(scroll->focusSettings().duration, 0.25f);
    scroll->FocusOnTransform(*Item(8, -100).gameObject().GetComponent<engine::RectTransform>(), {1, 1, 1});
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_FALSE(scroll->isFocusing()) << "done after a quarter second";
    scroll->overrideGlobalFocusSettings = true;
    EXPECT_FLOAT_EQ(scroll->focusSettings().duration, 1.0f);
}

// Catches member controls missing from the registration, or added again by a
// copy of a view that had added them (two references of one name fail it).
TEST_F(ScrollViewTest, MemberControlsJoinOnce) {
    Make(800);
    auto barObject = scene.CreateObject("bar");
    barObject->AddComponent<engine::RectTransform>();
    auto bar = barObject->AddComponent<QorGuiScrollBar>();
    scroll->SetVerticalScrollbar(bar.get());
    scroll->container = engine::Handle<QorGuiContainer>::Of(Item(7, 0));
    ASSERT_TRUE(scroll->GetRegisterData());
    std::vector<std::string> names;
    for (const auto& r : scroll->controlReferences) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"verticalScrollbar", "container"}));
    auto copy = engine::Instantiate(scroll->gameObject(), nullptr)->GetComponent<QorGuiScrollRect>();
    ASSERT_TRUE(copy);
    copy->GetRegisterData();
    EXPECT_EQ(copy->controlReferences.size(), 2u);
}

// Catches a snap that skips the switch test, one that goes the wrong way, and a
// switch length of 0 (children at one place) that divides by it.
TEST_F(ScrollViewTest, AutoSnapSwitchesPastAQuarterStep) {
    const struct {
        float drag, pitch;
        int snapped;
    } cases[] = {{-40, 120, 2}, {-20, 120, 1}, {40, 120, 0}, {-20, 0, 0}};
    for (const auto& c : cases) {
        Make(400);
        contentRect->SetSizeDelta({1000, 400});
        contentRect->SetAnchoredPosition({0, 0});
        std::vector<engine::RectTransform*> items;
        for (int i = 0; i < 3; ++i) {
            auto item = scene.CreateObject("child");
            auto rect = item->AddComponent<engine::RectTransform>();
            item->transform().SetParent(&contentRect->transform(), false);
            // The middle child sits at the focus point; with pitch 0 all three sit
            // 40 right of it, and the nearest is the first.
            rect->SetAnchoredPosition({static_cast<float>(i - 1) * c.pitch + (c.pitch == 0 ? 40 : 0), 0});
            items.push_back(rect.get());
        }
        scroll->autoSnap = true;
        Frame();
        DragBy({c.drag, 0});
        EndDrag();
        EXPECT_EQ(scroll->focusControlData().targetTransform.get(), items[static_cast<std::size_t>(c.snapped)])
            << c.drag << " " << c.pitch;
        scroll->gameObject().SetActive(false);
    }
}

// Catches a switched-off axis that still drags, or inertia on it, and a wheel
// that drops the other axis' delta instead of turning it onto the one allowed.
TEST_F(ScrollViewTest, SwitchedOffAxisStaysPut) {
    Make(800);
    contentRect->SetSizeDelta({1000, 800});
    Frame();
    QorGuiScrollRect::CustomCommand off;
    off.type = CommandType::SetHorizontal;
    Apply({off});
    const float x = contentRect->anchoredPosition.x;
    DragBy({-50, 50});
    EXPECT_EQ(contentRect->anchoredPosition.x, x);
    EXPECT_FLOAT_EQ(y(), top + 50);
    EndDrag();
    scroll->SetVelocity({500, 0});
    Frame();
    EXPECT_EQ(contentRect->anchoredPosition.x, x);
    auto wheel = Pointer({0, 0});
    wheel.scrollDelta = {30, 0};
    const float before = y();
    scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(y(), before + 30);
    EXPECT_EQ(contentRect->anchoredPosition.x, x);
}

// Catches a step of no time that divides by it, and a spring time of 0.
TEST(SmoothDampTest, NoTimeAndNoSmoothingStayFinite) {
    float velocity = 5;
    EXPECT_EQ(engine::SmoothDamp(1, 10, velocity, 0.1f, INFINITY, 0), 1);
    EXPECT_EQ(velocity, 5);
    velocity = 0;
    const float next = engine::SmoothDamp(0, 10, velocity, 0, INFINITY, 1.0f / 60);
    EXPECT_TRUE(std::isfinite(next) && std::isfinite(velocity));
    EXPECT_LE(next, 10.0f);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches a second BeginInfiniteScroll that adds a second loop, and an
// infinite focus that does not end with the target at the focus point.
TEST_F(ScrollViewTest, InfiniteScrollStartsOnceAndFocusesStraight) {
    Make(400);
    scroll->horizontal = false;
    Item(7, 120);
    Item(8, 0);
    Item(9, -120);
    QorGuiScrollRect::CustomCommand begin;
    begin.type = CommandType::BeginInfiniteScroll;
    Apply({begin});
    Apply({begin});
    int loops = 0;
    scroll->gameObject().ForEachComponent<QorInfiniteScroll>([&](QorInfiniteScroll&, const auto&) { ++loops; });
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(scroll->infiniteScroll);
    Frame();
    Events();
    QorGuiScrollRect::CustomCommand focus{CommandType::SetFocus, fix(0), {}, {fix(1), fix(1), fix(1)}, false, 7};
    Apply({focus});
    EXPECT_EQ(Events(), (std::vector<std::string>{"SelectChange"}));
    for (int i = 0; i < 61; ++i) Frame();
    EXPECT_FALSE(scroll->isFocusing());
    const auto item = scene.Find("item7");
    ASSERT_TRUE(item);
    EXPECT_NEAR(scroll->transform().InverseTransformPoint(item->transform().position()).y, 0, 1e-3f)
        << "the item ends at the view's centre";
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches a container asked to hold itself, and named children handed to the
// container that never get an id (a container numbers no children).
TEST(QorGuiScrollRectTest, ContainedChildrenAreNumberedAfterTheContainer) {
    engine::Scene scene("Scroll");
    FakeControlHost host;
    engine::LogCapture log;
    auto view = scene.CreateObject("view");
    view->AddComponent<engine::RectTransform>();
    auto scroll = view->AddComponent<QorGuiScrollRect>();
    auto content = scene.CreateObject("content");
    content->AddComponent<engine::RectTransform>();
    content->transform().SetParent(&view->transform(), false);
    scroll->content = content->GetComponent<engine::RectTransform>();
    scroll->container = content->AddComponent<QorGuiContainer>();
    auto cell = scene.CreateObject("cell");
    cell->AddComponent<engine::RectTransform>();
    cell->transform().SetParent(&content->transform(), false);
    auto control = cell->AddComponent<QorGuiContainer>();
    scroll->controlReferences.push_back({"cell", engine::Handle<QorGuiControl>::Of(*control)});
    scroll->GetRegisterData();
    scroll->SetManager(&host);
    int id = 50;
    scroll->Initialize(id);
    EXPECT_EQ(scroll->container->controlId(), 51);
    EXPECT_EQ(control->controlId(), 52);
    EXPECT_EQ(control->parent(), scroll->container.get());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

}  // namespace
}  // namespace qor
