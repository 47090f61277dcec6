#include "game/gui/text_display_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gui/news_ticker_control.h"
#include "gui/controls/control_lua_fixture.h"
#include "gui/core/qor_gui_control_events.h"
#include "platform/engine/base/random.h"

namespace qor {
namespace {

class TextDisplayTextTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        test::ControlLuaTest::SetUp();
        writer = &Make<TextDisplayText>("caption", [](engine::GameObject& o) { o.AddComponent<RichText>(); });
        writer->label = writer->gameObject().GetComponent<RichText>();
    }
    std::string Shown() const { return writer->label->text(); }
    // Complete events handed to the manager so far.
    std::size_t Completes() {
        writer->GetCsharpData();
        std::size_t n = 0;
        for (const auto& e : host.gui[writer->controlId()])
            n += std::dynamic_pointer_cast<QorGuiControlCompleteEvent>(e) != nullptr;
        return n;
    }
    int Hidden() const {
        int n = 0;
        for (const auto& w : writer->words()) n += w.alpha == 0;
        return n;
    }

    TextDisplayText* writer = nullptr;
};

// Catches a first step that shows one character, a step too many or too few
// before Complete, and the whole text not left shown.
TEST_F(TextDisplayTextTest, FiveCharactersShowTwoToFiveThenComplete) {
    writer->Replay("abcde");
    EXPECT_EQ(Shown(), "") << "the label waits for the first step";
    for (const char* expected : {"ab", "abc", "abcd", "abcde"}) {
        writer->Tick(0.1f);
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(Completes(), 0u);
    }
    writer->Tick(0.1f);
    EXPECT_EQ(Completes(), 1u);
    EXPECT_FALSE(writer->playing());
    EXPECT_EQ(Shown(), "abcde");
    writer->Tick(0.1f);
    EXPECT_EQ(Completes(), 1u);
}

// Catches code points split into bytes and the vanished ones written untagged.
TEST_F(TextDisplayTextTest, FewVisibleVanishInOneStepAndKeepTheirCodePoints) {
    writer->Replay("\xC3\xA9\xE2\x82\xAC!");  // e acute, euro sign, "!"
    writer->FinishPlaying();
    ASSERT_EQ(writer->words().size(), 3u);
    writer->Tick(1.9f);
    EXPECT_EQ(Hidden(), 0) << "still in the stay";
    writer->Tick(0.2f);
    EXPECT_EQ(Hidden(), 3) << "fewer than the count all go in one step";
    EXPECT_EQ(Shown(), "<alpha=#00>\xC3\xA9</color><alpha=#00>\xE2\x82\xAC</color><alpha=#00>!</color>");
    writer->Tick(1.0f);
    EXPECT_EQ(Hidden(), 3);
}

// Catches a draw of the wrong range: the first of ten characters must vanish
// in about one first step of five (r from 0 to 4), and no step hides more
// than five.
TEST_F(TextDisplayTextTest, FirstOfTenVanishesOneTimeInFive) {
    int firstHidden = 0;
    constexpr int kSeeds = 400;
    for (int s = 1; s <= kSeeds; ++s) {
        engine::Random::InitState(s);
        writer->Replay("0123456789");
        writer->FinishPlaying();
        writer->Tick(2.0f);
        ASSERT_GE(Hidden(), 1) << s;
        ASSERT_LE(Hidden(), 5) << s;
        firstHidden += writer->words()[0].alpha == 0;
    }
    EXPECT_GT(firstHidden, kSeeds / 5 - 30);
    EXPECT_LT(firstHidden, kSeeds / 5 + 30);
    for (int step = 0; step < 10 && Hidden() < 10; ++step) {
        const int before = Hidden();
        writer->Tick(0.2f);
        EXPECT_LE(Hidden() - before, 5);
    }
    EXPECT_EQ(Hidden(), 10);
}

// Catches a pause that does not hold the vanishing once the stay ends, and a
// Clear that leaves text or lets typing go on.
TEST_F(TextDisplayTextTest, PauseHoldsTheVanishingAndClearEmpties) {
    writer->Replay("abc");
    writer->FinishPlaying();
    writer->Pause();
    writer->Tick(2.5f);
    writer->Tick(0.5f);
    EXPECT_EQ(Hidden(), 0);
    writer->Pause();
    writer->Tick(0.0f);
    EXPECT_EQ(Hidden(), 3);

    writer->Replay("abcdef");
    writer->Tick(0.1f);
    writer->Tick(0.1f);
    EXPECT_EQ(Shown(), "abc");
    writer->Clear();
    EXPECT_EQ(Shown(), "");
    const std::size_t completes = Completes();
    for (int i = 0; i < 20; ++i) writer->Tick(0.1f);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Completes(), completes);
}

// Catches a bad entry that stops the others, entries left in the list, and a
// command list of the wrong kind taken for one.
TEST_F(TextDisplayTextTest, ScriptCommandsSkipTheBadEntries) {
    Run("TextDisplayText = {}");
    Register(*writer, "t");
    Run("t.controlId = " + std::to_string(writer->controlId()));
    EXPECT_EQ(Eval("t.playing"), "false");
    Run("t.color = qlua.color(1, 0, 0, 1)");
    Run("t.commands = {{type = 'Replay'}, {type = 'Jump'}, {type = 'Replay', text = 'hey'}, {type = 'Pause'}}");
    PopAndApply(*writer, "t");
    EXPECT_TRUE(writer->playing());
    EXPECT_TRUE(writer->paused());
    EXPECT_EQ(writer->words().size(), 3u);
    EXPECT_EQ(writer->label->color().g, 0.0f);
    EXPECT_EQ(Eval("next(t.commands)"), "nil");
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 2u);

    Run("t.commands = 5");
    PopAndApply(*writer, "t");
    EXPECT_EQ(writer->words().size(), 3u);
}

class NewsTickerTest : public test::ControlLuaTest {
protected:
    void SetUp() override {
        test::ControlLuaTest::SetUp();
        auto& text =
            Make<QorGuiDynamicText>("line", [](engine::GameObject& o) { o.AddComponent<Text>()->AssignDefaultFont(); });
        ticker = &Make<NewsTickerControl>("ticker", [](engine::GameObject& o) {
            o.GetComponent<engine::RectTransform>()->SetSizeDelta({600, 40});
        });
        text.transform().SetParent(&ticker->transform(), false);
        ticker->textControl = engine::Handle<QorGuiDynamicText>::Of(text);
        ticker->scrollSpeed = 100;
        label = text.gameObject().GetComponent<Text>().get();
        Run("NewsTickerControl = {}");
        Register(*ticker, "n");
        Run("n.controlId = " + std::to_string(ticker->controlId()));
    }
    float X() const { return label->transform().localPosition().x; }

    NewsTickerControl* ticker = nullptr;
    Text* label = nullptr;
};

// Catches a start inside the area, a ticker that stops early or never, and a
// repeated text that does not start again.
TEST_F(NewsTickerTest, ScrollsOnceFromTheRightEdgePastTheLeft) {
    Run("n.text = 'Breaking news from the far coast'; n.textChanged = true");
    PopAndApply(*ticker, "n");
    EXPECT_EQ(Eval("n.textChanged"), "false");
    const float width = label->preferredWidth();
    ASSERT_GT(width, 0.0f);
    EXPECT_FLOAT_EQ(label->gameObject().GetComponent<engine::RectTransform>()->sizeDelta().x, width);
    const float start = (600 + width) / 2;
    EXPECT_FLOAT_EQ(X(), start);
    int frames = 0;
    while (ticker->playing() && frames < 10000) {
        ticker->UpdatePosition(0.1f);
        ++frames;
    }
    EXPECT_LT(X(), -start);
    EXPECT_NEAR(frames, 2 * start / 10, 1.5) << "once across, then stopped";
    ticker->ThreadedPushToLua(L, ticker->GetCsharpData());
    EXPECT_EQ(Eval("n.isPlaying"), "false");

    Run("n.textChanged = true");
    PopAndApply(*ticker, "n");
    EXPECT_TRUE(ticker->playing());
    EXPECT_FLOAT_EQ(X(), start);

    Run("n.text = {}; n.textChanged = true");
    PopAndApply(*ticker, "n");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Control 'ticker' has a \"text\" of type table"), 1u);
}

}  // namespace
}  // namespace qor
