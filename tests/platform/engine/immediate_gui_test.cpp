#include "platform/engine/canvas/immediate_gui.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/engine/base/engine_log.h"

namespace qor::engine {
namespace {

class ImmediateGuiTest : public ::testing::Test {
protected:
};

// Catches ids that do not restart each pass, input applied to the wrong widget or
// kept for a second pass, and a slider left outside its range.
TEST_F(ImmediateGuiTest, InputReachesTheWidgetOfItsIdOnce) {
    const GUIStyle& style = GUISkin::defaultSkin().label;
    float scale = 1.0f;
    bool on = false;
    bool other = false;
    ImmediateGui::AddDrawer([&] {
        scale = ImmediateGui::HorizontalSlider(scale, 0.1f, 2.0f, style, style);
        on = ImmediateGui::Toggle(on, "on", style);
        other = ImmediateGui::Toggle(other, "other", style);
    });
    enum class Act { None, Click, Drag };
    struct Step {
        Act act;
        int id;
        float drag;
        float scale;
        bool on;
        bool other;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Step steps[] = {
        {Act::None, 0, 0.0f, 1.0f, false, false},  // no input: values kept
        {Act::Click, 2, 0.0f, 1.0f, true, false},
        {Act::None, 0, 0.0f, 1.0f, true, false},  // the click was used up
        {Act::Drag, 1, 0.0f, 0.1f, true, false},  // clamped to the left end
        {Act::Drag, 1, 9.0f, 2.0f, true, false},  // and to the right end
        {Act::Drag, 1, nan, 2.0f, true, false},   // not a number: kept
        {Act::Click, 3, 0.0f, 2.0f, true, true},
        {Act::Click, 1, 0.0f, 2.0f, true, true},  // a click on a slider does nothing
        {Act::Drag, 2, 0.5f, 2.0f, true, true},   // a drag on a toggle does nothing
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(&s - steps);
        if (s.act == Act::Click) ImmediateGui::Click(s.id);
        if (s.act == Act::Drag) ImmediateGui::DragSlider(s.id, s.drag);
        ImmediateGui::RunPass();
        EXPECT_FLOAT_EQ(scale, s.scale);
        EXPECT_EQ(on, s.on);
        EXPECT_EQ(other, s.other);
        const std::vector<GuiRecord>& r = ImmediateGui::records();
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].controlId, 1);
        EXPECT_EQ(r[2].controlId, 3);
        EXPECT_FLOAT_EQ(r[0].value, s.scale);
        EXPECT_EQ(r[1].value, s.on ? 1.0f : 0.0f);
    }
}

// Catches a removed drawer still called in the pass under way, and a throwing
// drawer that stops the pass or escapes it.
TEST_F(ImmediateGuiTest, PassSurvivesRemovalAndThrowingDrawers) {
    const GUIStyle& style = GUISkin::defaultSkin().label;
    int second = 0;
    ImmediateGui::AddDrawer([&] {
        ImmediateGui::Label("first", style);
        ImmediateGui::RemoveDrawer(second);
    });
    second = ImmediateGui::AddDrawer([&] { ImmediateGui::Label("second", style); });
    ImmediateGui::AddDrawer([] { throw std::runtime_error("broken"); });
    ImmediateGui::AddDrawer([&] { ImmediateGui::Label("last", style); });

    LogCapture log;
    ImmediateGui::RunPass();
    std::vector<std::string> texts;
    for (const GuiRecord& r : ImmediateGui::records()) texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(log.Count(LogSeverity::Error, "Interface pass: broken"), 1u);
    EXPECT_EQ(ImmediateGui::drawerCount(), 3u);
}

}  // namespace
}  // namespace qor::engine
