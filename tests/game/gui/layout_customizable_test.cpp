/*
 * Tests a window that moves editable controls about, checks them for overlap and turns their
 * places into JSON text and back. Commands are written into a Lua table, popped and applied to the
 * window, and its answers are pushed back as events that Step flattens into words. Drags and some
 * calls go straight to the C++ objects instead. Each window test adds its controls first and opens
 * the window afterwards. Places are read either relative to the window or in world units, which
 * here equal screen pixels.
 */
#include "game/gui/layout_customizable.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/controls/control_lua_fixture.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/screen.h"

namespace qor {
namespace {

using Event = LayoutCustomizableWindow::EventType;

// A window over a 1920 x 1080 screen (its centre at the screen's, screen
// pixels are world units) with the controls the test adds, each 100 x 100.
class LayoutWindowTest : public test::ControlLuaTest {
protected:
    // The base set-up runs first because the scene used here comes from it. The window stands at
    // 960, 540, so a control anchored at (x, y) is at (960 + x, 540 + y) on the screen.
    void SetUp() override {
        ControlLuaTest::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        windowObject = scene.CreateObject("Hud");
        windowObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
        windowObject->transform().SetPosition({960, 540, 0});
    }
    LayoutCustomizableControl& Add(const char* id, bool editable, engine::Vector2 at) {
        auto object = scene.CreateObject(id);
        auto rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({100, 100});
        // The false keeps the local values instead of the world position, and the anchored
        // position is set after parenting, so it is measured from the window.
        object->transform().SetParent(&windowObject->transform(), false);
        rect->SetAnchoredPosition(at);
        auto control = object->AddComponent<LayoutCustomizableControl>();
        control->editable = editable;
        control->layoutId = id;
        control->SetManager(&host);
        return *control;
    }
    // Adds a fresh window component and connects it to the Lua table hud. The id is given to the
    // window before it is registered, and the Lua side is then told the same number, 100.
    LayoutCustomizableWindow& Open() {
        window = windowObject->AddComponent<LayoutCustomizableWindow>().get();
        window->SetManager(&host);
        int id = 100;
        window->Initialize(id);
        Register(*window, "hud");
        Run("hud.controlId = 100");
        return *window;
    }
    // Runs the Lua commands, pops and applies them, pushes the window back and
    // returns its events as "type[:text]" words.
    std::string Step(const std::string& commands) {
        Run(commands);
        PopAndApply(*window, "hud");
        window->ThreadedPushToLua(L, window->GetCsharpData());
        // Builds the words and empties customEvents in one expression, so the next Step returns
        // only its own events. An event without text gives just its number, like "3"; one with
        // text gives "1:" followed by it.
        Push(
            "(function() local s = {} for i, e in ipairs(hud.customEvents) do s[#s + 1] = e.type .. "
            "(e.stringValue and ':' .. e.stringValue or '') end hud.customEvents = {} return table.concat(s, ' ') "
            "end)()");
        // The text is copied into a std::string before the pop, because Lua may free a string once
        // it is off the stack.
        std::string events = QorLuaLib::lua_tostring(L, -1).value_or("?");
        QorLuaLib::lua_pop(L, 1);
        return events;
    }
    static engine::Vector2 At(const LayoutCustomizableControl& c) {
        return c.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    // Counts log entries that contain the text, so a message repeated in two entries gives 2 and a
    // test can insist on exactly one.
    std::size_t Logged(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& e : log.Entries()) n += e.message.find(text) != std::string::npos;
        return n;
    }
    // A whole drag with a single move in it. The control should shift by the distance from the
    // first to the second position, so the tests begin where the control stands.
    void Drag(LayoutCustomizableControl& c, engine::Vector2 from, engine::Vector2 to) {
        PointerEventData e(nullptr);
        e.position = from;
        c.OnBeginDrag(e);
        e.position = to;
        c.OnDrag(e);
        c.OnEndDrag(e);
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Handle<engine::GameObject> windowObject;
    LayoutCustomizableWindow* window = nullptr;
};

// Catches touching edges counted as overlap, two non-editable controls
// compared, an editable one over a fixed one let through or only one of them
// marked, and text with other keys, orders or number forms.
TEST_F(LayoutWindowTest, OverlapDecidesWhetherTheLayoutIsBuilt) {
    const struct {
        const char* name;
        bool firstEditable, secondEditable;
        engine::Vector2 second;
        const char* text;  // none: refused for the overlap
    } cases[] = {
        {"edges touch",
         true,
         true,
         {140, -20},
         R"({"data":[{"layoutId":"a","anchoredPosition":{"x":40.0,"y":-20.0}},)"
         R"({"layoutId":"b","anchoredPosition":{"x":140.0,"y":-20.0}}]})"},
        {"fixed over fixed", false, false, {50, -10}, R"({"data":[]})"},
        {"editable over fixed", true, false, {50, -10}, nullptr},
        {"editable beside fixed",
         true,
         false,
         {500, 0},
         R"({"data":[{"layoutId":"a","anchoredPosition":{"x":40.0,"y":-20.0}}]})"},
    };
    for (const auto& c : cases) {
        // DestroyImmediate shortens the child list at once, so the loop runs from the last child
        // down; going up would skip every second one. The old window goes next, which lets Open
        // add a new one to the same object.
        for (std::size_t i = windowObject->transform().childCount(); i-- > 0;)
            engine::DestroyImmediate(windowObject->transform().GetChild(i).gameObject().handle());
        if (window) engine::DestroyImmediate(windowObject->GetComponent<LayoutCustomizableWindow>());
        auto& a = Add("a", c.firstEditable, {40, -20});
        auto& b = Add("b", c.secondEditable, c.second);
        Open();
        const std::optional<std::string> text = window->BuildLayout();
        // A missing text and a null expectation both become "refused", so one comparison covers
        // the built and the refused layouts. In the first case the controls are 100 wide and 100
        // apart, so they share an edge; at {50, -10} they are only 10 apart and overlap.
        EXPECT_EQ(text.value_or("refused"), c.text ? c.text : "refused") << c.name;
        EXPECT_EQ(a.overlap(), !c.text) << c.name;
        EXPECT_EQ(b.overlap(), !c.text) << c.name;
    }
}

// Catches a layout text with float noise, an empty id dropped, and the
// reader taking a number id or a text x.
TEST(LayoutTextTest, WritesShortFloatsAndRefusesOtherShapes) {
    // The float nearest to 0.1 is not exactly 0.1, so the short form has to be chosen by the
    // writer; widening it to a double would bring out further digits.
    EXPECT_EQ(WriteLayoutText({{{"", {0.1f, -2.5f}}}}),
              R"({"data":[{"layoutId":"","anchoredPosition":{"x":0.1,"y":-2.5}}]})");
    const struct {
        const char* text;
        const char* reason;
    } refused[] = {
        {"{", "no JSON"},
        {"[]", "no \"data\" list"},
        {R"({"data":{}})", "no \"data\" list"},
        {R"({"data":[{"layoutId":3}]})", "\"layoutId\" is no text"},
        {R"({"data":[{"layoutId":"a","anchoredPosition":{"x":"1"}}]})", "\"x\" is no number"},
        {R"({"data":[7]})", "no object"},
    };
    for (const auto& c : refused) {
        std::string reason;
        EXPECT_FALSE(ReadLayoutText(c.text, reason)) << c.text;
        // Only a part of the reason is looked for, so the message may say more around it.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << ": " << reason;
    }
    std::string reason;
    // Whole numbers without a decimal point are accepted, although the writer itself puts out
    // "4.0".
    const auto layout = ReadLayoutText(R"({"data":[{"layoutId":"a","anchoredPosition":{"x":4,"y":-2}}]})", reason);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->data[0].anchoredPosition, (engine::Vector2{4, -2}));
}

// Catches SetLayout while idle marking changes, a fixed control moved or
// warned about, an unknown id not warned, and EndCustomize let through after a
// drag before the changes are cleared.
TEST_F(LayoutWindowTest, CustomisingTracksUnsavedChanges) {
    auto& a = Add("a", true, {0, 0});
    auto& fixed = Add("fixed", false, {300, 0});
    Open();
    // The layout names three controls: one that can move, one that is fixed and one that does not
    // exist. Only the first moves, only the last is warned about, and no event comes back.
    EXPECT_EQ(Step(R"(hud.customCommands[1] = {type = 2, layoutData =
        '{"data":[{"layoutId":"a","anchoredPosition":{"x":-200,"y":10}},)"
                   R"({"layoutId":"fixed","anchoredPosition":{"x":0,"y":0}},)"
                   R"({"layoutId":"gone","anchoredPosition":{"x":0,"y":0}}]}'})"),
              "");
    EXPECT_EQ(At(a), (engine::Vector2{-200, 10}));
    EXPECT_EQ(At(fixed), (engine::Vector2{300, 0}));
    EXPECT_FALSE(window->hasUnsavedChanges());
    EXPECT_EQ(Logged("Set Layout Ignore: Hud can not find control with layout id(gone)"), 1u);
    EXPECT_EQ(Logged("layout id(fixed)"), 0u);

    Drag(a, {760, 550}, {800, 550});
    EXPECT_EQ(At(a), (engine::Vector2{-200, 10})) << "not customising";
    EXPECT_FALSE(a.hasChanged);

    EXPECT_EQ(Step("hud.customCommands[1] = {type = 0}"), "");
    EXPECT_EQ(window->state(), LayoutCustomizableWindow::State::Customizing);
    Drag(a, {760, 550}, {800, 550});
    // The pointer goes from 800 - 40 to 800, so the control moves 40 to the right: -200 + 40 =
    // -160. The same drag left it in place before the command of type 0.
    EXPECT_EQ(At(a), (engine::Vector2{-160, 10}));
    EXPECT_TRUE(a.hasChanged);
    EXPECT_TRUE(window->hasUnsavedChanges());
    // Asking to end with unsaved changes is answered by event 3 instead of event 0.
    EXPECT_EQ(Step("hud.customCommands[1] = {type = 1}"), "3");
    EXPECT_EQ(Eval("hud.hasUnsavedChanges"), "true");
    // Both commands go in one step and depend on their order: the first clears the changes, so the
    // second may end the customising.
    EXPECT_EQ(Step("hud.customCommands[1] = {type = 4}; hud.customCommands[2] = {type = 1}"), "0");
    EXPECT_EQ(window->state(), LayoutCustomizableWindow::State::Idle);
}

// Catches the clamp measured from the centre instead of the pivot.
TEST_F(LayoutWindowTest, ADragStopsWhereThePivotLetsTheRectangleMeetTheEdge) {
    auto& a = Add("a", true, {0, 0});
    a.gameObject().GetComponent<engine::RectTransform>()->SetPivot({0, 1});
    Open();
    window->BeginCustomize();
    // With the pivot at the top left corner, x can go down to 0, but y stops at 100, where the
    // bottom edge of the 100 high control meets 0.
    Drag(a, {960, 540}, {-500, -500});
    EXPECT_FLOAT_EQ(a.transform().position().x, 0) << "pivot.x 0: the left edge at 0";
    EXPECT_FLOAT_EQ(a.transform().position().y, 100) << "pivot.y 1: the top edge a height above 0";
    Drag(a, {0, 100}, {5000, 5000});
    // At the other end the right edge stops the control, at 1920 - 100 = 1820, while the pivot
    // itself may reach the top at 1080.
    EXPECT_FLOAT_EQ(a.transform().position().x, 1820);
    EXPECT_FLOAT_EQ(a.transform().position().y, 1080);
}

// Catches an overlap check that reports only changes or only overlaps, and the
// check after BeginCustomize run at once instead of a frame later.
TEST_F(LayoutWindowTest, EveryCheckReportsEveryEditableControl) {
    auto& a = Add("a", true, {0, 0});
    auto& b = Add("b", true, {50, 0});
    Add("c", false, {-300, 0});
    Open();
    // Registers the control with Lua under its layoutId, pushes its pending events and returns
    // their number and the type of the first, as in "1 0". The table is duplicated on the stack
    // because it is needed both for the reference and for the global that Eval reads.
    const auto events = [&](LayoutCustomizableControl& c) {
        c.ThreadedRegister(L, {}, -1, *c.GetRegisterData());
        QorLuaLib::lua_pushvalue(L, -1);
        c.SetLuaRef(QorLuaLib::CreateRef(L));
        QorLuaLib::lua_setglobal(L, c.layoutId.c_str());
        c.ThreadedPushToLua(L, c.GetCsharpData());
        return Eval("#" + c.layoutId + ".customEvents") + " " +
               Eval(c.layoutId + ".customEvents[1] and " + c.layoutId + ".customEvents[1].type");
    };
    window->BeginCustomize();
    EXPECT_EQ(events(a), "0 nil") << "a frame later";
    loop.Tick();
    EXPECT_EQ(events(a), "1 0");
    EXPECT_EQ(events(b), "1 0");
    window->CheckOverlap();
    window->CheckOverlap();
    // The count is 2, one for each check since the last reading, because the control is registered
    // anew and the event read before is not pushed again.
    EXPECT_EQ(events(a), "2 0") << "unchanged, reported again";
}

// Catches noise, a table, typeless entries and wrong shapes crashing, moving
// controls, warning more than once, or stopping the later commands.
TEST_F(LayoutWindowTest, BadLayoutInputWarnsOnceAndTheFrameGoesOn) {
    auto& a = Add("a", true, {10, 10});
    Open();
    std::string noise(1 << 20, '\0');
    // The remainder is 0 to 250, so adding 1 gives bytes from 1 to 251. A zero byte would end the
    // C string passed on below and shorten the noise.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919u + 13u) % 251u + 1u);
    QorLuaLib::lua_pushstring(L, noise.c_str());
    QorLuaLib::lua_setglobal(L, "noise");
    const struct {
        const char* command;
        const char* warning;
    } cases[] = {
        {"{type = 2, layoutData = noise}", "layout data refused, the text is no JSON"},
        {"{type = 2, layoutData = {}}", "layout data is no text"},
        {"{layoutData = '{}'}", nullptr},
        {"{type = 2, layoutData = '{\"data\":[{\"layoutId\":1}]}'}", "refused, a \"layoutId\" is no text"},
        {"{type = 2, layoutData = ''}", nullptr},
    };
    for (const auto& c : cases) {
        const std::size_t before = log.Entries().size();
        // The second command asks for the layout as text, so the answer shows two things at once:
        // the commands after a bad one still run, and the control is still at 10, 10.
        EXPECT_EQ(Step(std::string("hud.customCommands[1] = ") + c.command + "; hud.customCommands[2] = {type = 3}"),
                  R"(1:{"data":[{"layoutId":"a","anchoredPosition":{"x":10.0,"y":10.0}}]})")
            << c.command;
        // Counts new entries of any kind, so an extra message fails the test even if its text
        // differs from the expected warning. A null warning means the log must not grow, as with
        // the command that has no type.
        EXPECT_EQ(log.Entries().size() - before, c.warning ? 1u : 0u) << c.command;
        if (c.warning) {
            EXPECT_EQ(Logged(c.warning), 1u) << c.command;
        }
        EXPECT_EQ(At(a), (engine::Vector2{10, 10}));
    }
}

// Catches the saved text not restoring the places, or saving leaving the changes marked.
TEST_F(LayoutWindowTest, ALayoutSavedForTestComesBack) {
    auto& a = Add("a", true, {10, 10});
    Open();
    window->BeginCustomize();
    // The control starts at 960 + 10, 540 + 10, and a move of 20 to the right takes it from 10 to
    // 30, the x in the saved text.
    Drag(a, {970, 550}, {990, 550});
    ASSERT_TRUE(window->hasUnsavedChanges());
    window->SaveLayoutForTest();
    EXPECT_FALSE(window->hasUnsavedChanges());
    EXPECT_EQ(loop.preferences().GetString("TEST_ID"),
              R"({"data":[{"layoutId":"a","anchoredPosition":{"x":30.0,"y":10.0}}]})");
    // Moves the control away first, so its return to 30, 10 can only come from the loaded text.
    // Loading must not count as an unsaved change.
    a.SetLayout({"a", {0, 0}});
    window->LoadLayoutForTest();
    EXPECT_EQ(At(a), (engine::Vector2{30, 10}));
    EXPECT_FALSE(window->hasUnsavedChanges());
}

}  // namespace
}  // namespace qor
