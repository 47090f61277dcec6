#include <gtest/gtest.h>

#include "control_lua_fixture.h"
#include "gui/controls/qor_gui_dynamic_typewriter.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/controls/qor_gui_rich_link_text.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/tap_world.h"

namespace qor {
namespace {

using engine::LogSeverity;

class TypewriterTest : public test::ControlLuaTest {
protected:
    QorGuiDynamicTypewriterText& Writer(float interval = 0.1f) {
        auto& writer = Make<QorGuiDynamicTypewriterText>(
            "writer", [](engine::GameObject& object) { object.AddComponent<Text>(); });
        writer.characterInterval = interval;
        Register(writer, "w");
        Run("w.controlId = 1");
        return writer;
    }
    // The texts shown frame by frame until the writer stops (at most 20 frames).
    std::vector<std::string> Frames(QorGuiDynamicTypewriterText& writer, float dt = 0.1f) {
        std::vector<std::string> shown;
        for (int i = 0; i < 20 && writer.playing(); ++i) {
            writer.Tick(dt);
            shown.push_back(writer.text->text());
        }
        return shown;
    }
    // Complete events handed to the manager so far.
    std::size_t Completes(QorGuiControl& control) {
        control.GetCsharpData();
        std::size_t n = 0;
        for (const auto& e : host.gui[control.controlId()])
            n += e->type() == QorGuiControlEventType::Complete ? 1u : 0u;
        return n;
    }
};

// Catches tags left open in a partial text, a step lost or doubled at a piece
// boundary, half a surrogate pair shown, and a missing Complete.
TEST_F(TypewriterTest, PartialTextsStayBalanced) {
    struct Case {
        const char* whole;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"ab<b>cd</b>e", {"a", "ab<b></b>", "ab<b>c</b>", "ab<b>cd</b>", "ab<b>cd</b>e"}},
        {"<b>x</b>", {"<b></b>", "<b>x</b>", "<b>x</b>"}},
        {"a\xF0\x9F\x98\x80"
         "b",
         {"a", "a", "a\xF0\x9F\x98\x80",
          "a\xF0\x9F\x98\x80"
          "b"}},
        {"x</i>y", {"x</i>", "x</i>y"}},
    };
    auto& writer = Writer();
    for (const Case& c : cases) {
        host.gui.clear();
        writer.Replay(c.whole);
        EXPECT_EQ(Frames(writer), c.frames) << c.whole;
        EXPECT_EQ(Completes(writer), 1u) << c.whole;
    }
}

// Catches a zero interval that stalls, Pause commands that do not toggle, a
// Clear that keeps the pause, and commands left in the table.
TEST_F(TypewriterTest, CommandsFromTheScripts) {
    auto& writer = Writer(0.0f);
    Run("w.commands = {{type = 'Replay', text = 'hello'}}");
    PopAndApply(writer, "w");
    EXPECT_EQ(Eval("next(w.commands)"), "nil");
    writer.Tick(0.016f);
    EXPECT_EQ(writer.text->text(), "hello") << "all in one frame";
    EXPECT_FALSE(writer.playing());
    Run("w.commands = {{type = 'Pause'}, {type = 'Pause'}}");
    PopAndApply(writer, "w");
    EXPECT_FALSE(writer.paused()) << "two pauses cancel";
    Run("w.commands = {{type = 'Pause'}, {type = 'Replay', text = 'again'}}");
    PopAndApply(writer, "w");
    EXPECT_TRUE(writer.paused() && writer.playing()) << "a replay keeps the pause";
    writer.Tick(1.0f);
    EXPECT_EQ(writer.text->text(), "hello");
    Run("w.commands = {{type = 'Clear'}}");
    PopAndApply(writer, "w");
    EXPECT_FALSE(writer.paused());
    EXPECT_EQ(writer.text->text(), "");
    QorGuiControlData& out = writer.GetCsharpData();
    writer.ThreadedPushToLua(L, out);
    EXPECT_EQ(Eval("w.text"), "again");
    EXPECT_EQ(Eval("w.playing"), "false");
}

// Catches bad entries that throw, stop the rest, or start anything.
TEST_F(TypewriterTest, BadCommandsAreDropped) {
    auto& writer = Writer();
    Run("w.commands = 5");
    PopAndApply(writer, "w");
    EXPECT_EQ(log.Count(LogSeverity::Error, "Control 'writer' has a \"commands\" of type number"), 1u);
    Run("w.commands = {{type = 'Replay', text = {}}, {type = 'Bounce'}, {type = 7}, 'x', {type = 'Replay'}}");
    PopAndApply(writer, "w");
    EXPECT_FALSE(writer.playing());
    EXPECT_EQ(Eval("next(w.commands)"), "nil");
    EXPECT_EQ(log.Count(LogSeverity::Warning), 2u) << "the two Replays without text";
}

// Catches a link hit test that misses its characters or hits beside them, and
// an event without the link's identifier.
TEST_F(TypewriterTest, TappedLinkReachesTheControl) {
    auto& pane = Make<QorGuiPane>("story", [](engine::GameObject& object) {
        auto text = object.AddComponent<RichText>();
        text->SetFont(engine::Handle<engine::Font>::Make("font"));
        text->SetFontSize(20);
        text->SetText("go <link=shop>here</link>!");
    });
    auto link = pane.gameObject().AddComponent<QorGuiDynamicRichLinkText>();
    PointerEventData click(nullptr);
    click.position = {-195.0f, 45.0f};
    link->OnPointerClick(click);
    EXPECT_EQ(link->selectedLink(), -1);
    click.position = {-165.0f, 45.0f};
    link->OnPointerClick(click);
    EXPECT_EQ(link->selectedLink(), 0);
    pane.GetCsharpData();
    ASSERT_EQ(host.gui[1].size(), 1u);
    const auto& event = static_cast<const QorGuiControlLinkClickEvent&>(*host.gui[1][0]);
    EXPECT_EQ(event.rawLink, "shop");
    click.position = {-100.0f, -40.0f};
    link->OnPointerClick(click);
    EXPECT_EQ(link->selectedLink(), -1);
}

class TypewriterModeTest : public testing::LuaTest {
protected:
    engine::LogCapture log;
};

// Catches a Complete that reaches the scripts outside the interface mode (or
// none inside it), and the writer's text and state held back with the event.
TEST_F(TypewriterModeTest, OutsideTheInterfaceModeCompleteIsDroppedTextPushed) {
    for (const bool ui : {false, true}) {
        test::TapWorld w(L);
        w.manager.SetInterfaceModeQuery([ui] { return ui; });
        auto go = w.Add("writer", 0, 0);
        go->AddComponent<Text>();
        Run("w = {controlId = 3}");
        w.Number(*go->AddComponent<QorGuiDynamicTypewriterText>(), 3, "w");
        Run("w.commands = {{type = 'Replay', text = 'hi'}, {type = 'FinishPlaying'}} qor.dirtyGuiControlIds[3] = true");
        w.manager.ThreadedPopGuiDataFromLua(L);
        const std::string events =
            w.Step({},
                   "local out = {} for _, e in ipairs(qor.guiControlEvents[3] or {}) do out[#out + 1] = e.type end "
                   "return table.concat(out, ' ')");
        w.manager.ThreadedPushGuiDataToLua(L);
        EXPECT_EQ(events, ui ? "Complete" : "") << ui;
        EXPECT_EQ(Eval("w.text"), "hi") << ui;
        EXPECT_EQ(Eval("w.playing"), "false") << ui;
    }
}

}  // namespace
}  // namespace qor
