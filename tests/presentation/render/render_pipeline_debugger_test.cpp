/*
 * Tests the on-screen render pipeline debugger by running immediate-mode GUI passes without a
 * window and reading the records each pass leaves. A test shows the debugger, feeds it screen
 * sizes, slider drags or clicks, runs a pass, then checks the records, the styles or the live
 * pipeline settings. Input takes effect in the pass that follows it, and a hidden debugger is gone
 * only after the scene's frame end, so the order of these calls matters. The pipeline and graphics
 * settings are global, so the fixture or the test puts back what it changed.
 */
#include "presentation/render/render_pipeline_debugger.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/application.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/graphics_settings.h"
#include "platform/engine/render/render_objects.h"

namespace qor {
namespace {

using engine::GuiRecord;
using engine::GuiWidget;
using engine::ImmediateGui;
using Styles = RenderPipelineDebugger::Styles;

// Holds a device whose screen size tests can set, a scene that receives the debugger's object, and
// a reference to the global pipeline settings.
class RenderPipelineDebuggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copies the values, since current() gives a reference to the settings that the tests and
        // the debugger's widgets write to.
        saved_ = engine::RenderPipelineSettings::current();
        // Set for each test, because the panel texture test ends with play switched off and
        // TearDown does not restore it.
        engine::Application::SetPlaying(true);
        SetScreen(1080, 2400);
    }
    void TearDown() override {
        RenderPipelineDebugger::Hide();
        // Hide only marks the object for destruction while in play; the frame end carries it out,
        // so no debugger or drawer reaches the next test.
        scene.FrameEnd();
        engine::RenderPipelineSettings::current() = saved_;
    }
    void SetScreen(int width, int height) {
        loop.device().screenWidth = width;
        loop.device().screenHeight = height;
    }
    int DebuggerObjects() const {
        int count = 0;
        for (const auto& go : scene.objects()) count += go->name() == RenderPipelineDebugger::kObjectName ? 1 : 0;
        return count;
    }
    // The records of the last pass of one kind of widget.
    static std::vector<GuiRecord> Of(GuiWidget widget) {
        // The records are copied in drawing order, so a caller can keep them, with their control
        // ids, while later passes replace the log.
        std::vector<GuiRecord> out;
        for (const GuiRecord& r : ImmediateGui::records()) {
            if (r.widget == widget) out.push_back(r);
        }
        return out;
    }
    // Returns the first match, or null. The pointer leads into the GUI's own records, so use it
    // before the next pass. For a text drawn twice, such as "Cast Shadows", only the earlier one
    // is found.
    static const GuiRecord* Find(GuiWidget widget, std::string_view text) {
        for (const GuiRecord& r : ImmediateGui::records()) {
            if (r.widget == widget && r.text == text) return &r;
        }
        return nullptr;
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game"};
    engine::RenderPipelineSettings& pipeline = engine::RenderPipelineSettings::current();

private:
    engine::RenderPipelineSettings saved_;
};

// Catches sizes taken from the longer side, rounding instead of truncation, and
// styles left at the skin's sizes.
TEST_F(RenderPipelineDebuggerTest, StylesFollowTheScreensShorterSide) {
    struct Case {
        int width, height, font;
        float slider;
    };
    // The font sizes fit a twenty-fifth of the shorter side: 1080 / 25 = 43.2 becomes 43, and 600
    // / 25 = 24. The slider is half the font size with the fraction kept, 43 / 2 = 21.5.
    const Case cases[] = {
        {1080, 2400, 43, 21.5f}, {2400, 1080, 43, 21.5f}, {1920, 1080, 43, 21.5f}, {800, 600, 24, 12}};
    // Shown once for all sizes, so a single debugger has to resize its styles whenever the screen
    // changes between passes.
    RenderPipelineDebugger::Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetScreen(c.width, c.height);
        ImmediateGui::RunPass();
        EXPECT_EQ(Styles::fontSize(), c.font);
        EXPECT_EQ(Styles::titleStyle().fontSize, c.font);
        EXPECT_EQ(Styles::labelStyle().fontSize, c.font);
        const std::vector<GuiRecord> sliders = Of(GuiWidget::HorizontalSlider);
        ASSERT_EQ(sliders.size(), 1u);
        EXPECT_FLOAT_EQ(sliders[0].style.fixedHeight, c.slider);
        EXPECT_FLOAT_EQ(sliders[0].thumbStyle.fixedWidth, c.slider);
        EXPECT_FLOAT_EQ(sliders[0].thumbStyle.fixedHeight, 0.0f);
        for (const GuiRecord& toggle : Of(GuiWidget::Toggle)) {
            EXPECT_FLOAT_EQ(toggle.style.fixedWidth, static_cast<float>(c.font));
            EXPECT_FLOAT_EQ(toggle.style.fixedHeight, static_cast<float>(c.font));
            EXPECT_EQ(toggle.style.fontSize, c.font);
            // The toggle's box is a square of the font size, so its text is moved right by that
            // width and allowed to overflow; otherwise it would cover the box or be cut off.
            EXPECT_FLOAT_EQ(toggle.style.contentOffset.x, static_cast<float>(c.font));
            EXPECT_EQ(toggle.style.border, engine::RectOffset{});
            EXPECT_EQ(toggle.style.clipping, engine::TextClipping::Overflow);
            EXPECT_EQ(toggle.style.alignment, engine::TextAnchor::MiddleLeft);
        }
    }
}

// Catches rows out of order, a wrong indent, facts in the wrong column, a lost
// second space in the graphics rows and a main-renderer column that is not empty.
TEST_F(RenderPipelineDebuggerTest, DrawsTheAreaColumnsAndRowsInOrder) {
    // These facts are set before the pass that draws them. The other system and device rows show
    // values the test leaves at the device's defaults.
    loop.device().graphicsDeviceName = "Null Device";
    loop.device().graphicsMemorySizeMB = 2048;
    loop.device().graphicsShaderLevel = 45;
    loop.device().usesReversedZBuffer = true;
    RenderPipelineDebugger::Show();
    ImmediateGui::RunPass();

    const GuiRecord& area = ImmediateGui::records().front();
    EXPECT_EQ(area.widget, GuiWidget::BeginArea);
    // A margin of 20 on every side of the 1080x2400 screen leaves 1080 - 40 = 1040 by 2400 - 40 =
    // 2360.
    EXPECT_EQ(area.rect, (engine::Rect{20, 20, 1040, 2360}));
    EXPECT_EQ(area.style.name, "box");
    const std::vector<GuiRecord> columns = Of(GuiWidget::BeginVertical);
    ASSERT_EQ(columns.size(), 3u);
    // The first two columns take a third of the area's width each; the last has no fixed width,
    // which is recorded as 0.
    EXPECT_FLOAT_EQ(columns[0].width, 1040.0f / 3.0f);
    EXPECT_FLOAT_EQ(columns[1].width, 1040.0f / 3.0f);
    EXPECT_FLOAT_EQ(columns[2].width, 0.0f);

    // Each row as "<indent>:<text>", the slider as "slider", titles without indent.
    std::vector<std::string> rows;
    // Below 0 means that the current row has had no indent yet. A Space record sets it and the
    // row's end resets it. Titles draw no Space and so get no number, while a row at level 0 still
    // draws one of width 0.
    float space = -1.0f;
    for (const GuiRecord& r : ImmediateGui::records()) {
        // One level is as wide as the font size, 43 on this screen, so a space of 86 reads as 86 /
        // 43 = level 2.
        const std::string indent = space < 0.0f ? "" : std::to_string(static_cast<int>(space) / 43) + ":";
        switch (r.widget) {
            case GuiWidget::Space: space = r.width; break;
            case GuiWidget::Label:
            case GuiWidget::Toggle: rows.push_back(indent + r.text); break;
            case GuiWidget::HorizontalSlider: rows.push_back(indent + "slider"); break;
            case GuiWidget::EndHorizontal: space = -1.0f; break;
            case GuiWidget::BeginVertical: rows.push_back("|"); break;
            default: break;
        }
    }
    // A "|" marks the start of a column. "Main Renderer" is followed directly by the next "|",
    // which shows that its column holds nothing but the title.
    const std::vector<std::string> expected = {
        "Render Pipeline Debugger",
        "|",
        "Pipeline Settings",
        "0:Quality",
        "1:Render Scale",
        "1:slider",
        "1:1.0",
        "1:HDR",
        "0:Lighting",
        "1:Main Light",
        "2:Cast Shadows",
        "1:Additional Lights",
        "2:Cast Shadows",
        "0:Advanced",
        "1:Use SRP Batcher",
        "|",
        "Main Renderer",
        "|",
        "Miscellaneous",
        "0:System",
        "1:OperatingSystem: Headless",
        "1:Processor Count: 8",
        "1:Memory: 8192",
        "0:Device",
        "1:Name: headless",
        "1:Type: Desktop",
        "0:Graphics Device",
        "1:Name:  Null Device",
        "1:Type:  Null",
        "1:Memory:  2048",
        "1:Shader Level:  45",
        "1:ReverseZ:  True",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Find(GuiWidget::Label, "Quality")->style.fontSize, 43);
    EXPECT_EQ(Find(GuiWidget::Label, "System")->style.fontSize, 0);  // the skin's label, unsized
}

// Catches a slider that is not clamped to its range, a value not written back at
// every pass, toggles bound to the wrong setting, and the value shown unrounded.
TEST_F(RenderPipelineDebuggerTest, WidgetsWriteThePipelineSettingsDirectly) {
    RenderPipelineDebugger::Show();
    ImmediateGui::RunPass();
    // The ids from this first pass are used for input in all later passes, so the debugger must
    // give its controls the same ids at every pass.
    const int slider = Of(GuiWidget::HorizontalSlider)[0].controlId;
    const std::vector<GuiRecord> toggles = Of(GuiWidget::Toggle);
    ASSERT_EQ(toggles.size(), 4u);

    ImmediateGui::DragSlider(slider, 0.1f);
    ImmediateGui::RunPass();
    EXPECT_FLOAT_EQ(pipeline.renderScale, 0.1f);
    // Found after a single pass: the label is drawn after the slider and already shows the value
    // the slider has just written.
    EXPECT_NE(Find(GuiWidget::Label, "0.1"), nullptr);

    // The drag goes past the lower end, so the setting stays at the minimum of 0.1.
    ImmediateGui::DragSlider(slider, -3.0f);
    ImmediateGui::RunPass();
    EXPECT_FLOAT_EQ(pipeline.renderScale, 0.1f);
    pipeline.renderScale = 5.0f;  // set elsewhere, past the slider's end
    ImmediateGui::RunPass();
    EXPECT_FLOAT_EQ(pipeline.renderScale, 2.0f);
    pipeline.renderScale = 1.25f;
    ImmediateGui::RunPass();
    // 1.25 lies exactly between two values of one decimal, and the expected text rounds it up;
    // rounding half to even would show 1.2.
    EXPECT_NE(Find(GuiWidget::Label, "1.3"), nullptr);

    struct Case {
        int toggle;
        // A pointer to member ties each toggle, by its position in drawing order, to the one
        // setting it may change.
        bool engine::RenderPipelineSettings::*setting;
    };
    const Case cases[] = {
        {0, &engine::RenderPipelineSettings::supportsHDR},
        {1, &engine::RenderPipelineSettings::supportsMainLightShadows},
        {2, &engine::RenderPipelineSettings::supportsAdditionalLightShadows},
        {3, &engine::RenderPipelineSettings::useSRPBatcher},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        // Has to be a copy, because pipeline refers to the live settings that the click changes.
        // It is taken anew for each case, as earlier clicks are not undone.
        const engine::RenderPipelineSettings before = pipeline;
        ImmediateGui::Click(toggles[static_cast<std::size_t>(c.toggle)].controlId);
        ImmediateGui::RunPass();
        EXPECT_EQ(pipeline.*c.setting, !(before.*c.setting));
        for (const Case& other : cases) {
            if (other.setting != c.setting) {
                EXPECT_EQ(pipeline.*other.setting, before.*other.setting);
            }
        }
        // The toggle's record from the same pass must already carry the new state, 1 for on and 0
        // for off.
        EXPECT_EQ(Of(GuiWidget::Toggle)[static_cast<std::size_t>(c.toggle)].value, pipeline.*c.setting ? 1.0f : 0.0f);
    }
}

// Catches a second debugger object, a hide that fails without a debugger, and a
// drawer left behind by a destroyed debugger.
TEST_F(RenderPipelineDebuggerTest, ShowReusesTheLiveDebuggerAndHideDestroysIt) {
    // With no debugger alive, hiding must do nothing.
    RenderPipelineDebugger::Hide();
    EXPECT_EQ(RenderPipelineDebugger::live(), nullptr);

    RenderPipelineDebugger::Show();
    RenderPipelineDebugger* first = RenderPipelineDebugger::live();
    ASSERT_NE(first, nullptr);
    // Disabling keeps the object alive, so the next Show has to find this debugger and enable it
    // again, without adding a second object or drawer.
    first->SetEnabled(false);
    RenderPipelineDebugger::Show();
    EXPECT_EQ(RenderPipelineDebugger::live(), first);
    EXPECT_TRUE(first->isActiveAndEnabled());
    EXPECT_EQ(DebuggerObjects(), 1);
    EXPECT_EQ(ImmediateGui::drawerCount(), 1u);

    RenderPipelineDebugger::Hide();
    scene.FrameEnd();
    EXPECT_EQ(RenderPipelineDebugger::live(), nullptr);
    EXPECT_EQ(DebuggerObjects(), 0);
    EXPECT_EQ(ImmediateGui::drawerCount(), 0u);
    ImmediateGui::RunPass();
    EXPECT_TRUE(ImmediateGui::records().empty());

    // The destroyed debugger must not be remembered as live, or this Show would make no new
    // object.
    RenderPipelineDebugger::Show();
    EXPECT_NE(RenderPipelineDebugger::live(), nullptr);
    EXPECT_EQ(DebuggerObjects(), 1);
}

// Catches a debugger that draws without a pipeline asset or on another kind of
// renderer, and one that stays off once the pipeline is back.
TEST_F(RenderPipelineDebuggerTest, DisablesItselfWithoutAForwardPipeline) {
    struct Case {
        const char* name;
        bool assigned;
        engine::RendererKind kind;
        int rendererCount;
    };
    // Each case breaks one condition and keeps the other two, so each condition is shown to be
    // enough on its own to stop the drawing.
    const Case cases[] = {
        {"no asset", false, engine::RendererKind::Forward, 5},
        {"custom renderer", true, engine::RendererKind::Custom, 5},
        {"no renderers", true, engine::RendererKind::Forward, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GraphicsSettings::SetRenderPipelineAssigned(c.assigned);
        engine::GraphicsSettings::SetRendererKind(0, c.kind);
        pipeline.rendererCount = c.rendererCount;
        RenderPipelineDebugger::Show();
        RenderPipelineDebugger* debugger = RenderPipelineDebugger::live();
        // Show still creates the object when the pipeline does not fit. It is live but disabled,
        // and can be enabled later.
        ASSERT_NE(debugger, nullptr);
        EXPECT_FALSE(debugger->enabled());
        EXPECT_FALSE(debugger->mainRendererData().renderer.has_value());
        ImmediateGui::RunPass();
        EXPECT_TRUE(ImmediateGui::records().empty());

        // All three conditions are restored so that the same debugger can recover and the next
        // case starts clean. TearDown brings back the pipeline settings, but not these two
        // graphics settings.
        engine::GraphicsSettings::SetRenderPipelineAssigned(true);
        engine::GraphicsSettings::SetRendererKind(0, engine::RendererKind::Forward);
        pipeline.rendererCount = 5;
        RenderPipelineDebugger::Show();
        EXPECT_TRUE(debugger->isActiveAndEnabled());
        // The renderer is an optional index: empty while the pipeline does not fit, and 0, the
        // first renderer, once it does.
        EXPECT_EQ(debugger->mainRendererData().renderer, 0);
        ImmediateGui::RunPass();
        EXPECT_FALSE(ImmediateGui::records().empty());
        RenderPipelineDebugger::Hide();
        scene.FrameEnd();
    }
}

// Catches a panel texture kept by a disabled debugger, destroyed at once in play,
// or not made again by the next drawing.
TEST_F(RenderPipelineDebuggerTest, DisablingReleasesThePanelTexture) {
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "in play" : "outside play");
        engine::Application::SetPlaying(playing);
        RenderPipelineDebugger::Show();
        ImmediateGui::RunPass();
        // This handle is kept apart from the styles, so the texture's life can still be followed
        // after the styles let go of it.
        const engine::Handle<engine::Texture2D> panel = Styles::panelTexture();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->width, 1);
        EXPECT_EQ(panel->height, 1);
        EXPECT_EQ(panel->pixels, (std::vector<engine::Color>{{0.0f, 0.0f, 0.0f, 67.0f / 255.0f}}));

        RenderPipelineDebugger::live()->SetEnabled(false);
        EXPECT_FALSE(Styles::panelTexture());
        // In play the texture lives on until the frame ends; outside play it is destroyed at once.
        EXPECT_EQ(panel.alive(), playing);
        scene.FrameEnd();
        EXPECT_FALSE(panel.alive());

        RenderPipelineDebugger::Show();
        ImmediateGui::RunPass();
        ASSERT_TRUE(Styles::panelTexture());
        // The old handle is dead by now, so drawing again must have made a new texture.
        EXPECT_FALSE(Styles::panelTexture() == panel);
        RenderPipelineDebugger::Hide();
        scene.FrameEnd();
    }
}

// Catches console commands under other names or help texts, or not wired to the debugger.
TEST_F(RenderPipelineDebuggerTest, ConsoleCommandsShowAndHide) {
    const auto commands = RenderConsoleCommands();
    // The entries are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "ShowRenderPipelineDebugger");
    EXPECT_EQ(commands[0].help, "Show Render Pipeline Debugger");
    EXPECT_EQ(commands[1].name, "HideRenderPipelineDebugger");
    EXPECT_EQ(commands[1].help, "Hide Render Pipeline Debugger");
    commands[0].Invoke({});
    ASSERT_NE(RenderPipelineDebugger::live(), nullptr);
    EXPECT_EQ(RenderPipelineDebugger::live()->gameObject().name(), "Render Pipeline Debugger");
    commands[1].Invoke({});
    scene.FrameEnd();
    EXPECT_EQ(RenderPipelineDebugger::live(), nullptr);
}

}  // namespace
}  // namespace qor
