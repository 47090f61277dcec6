/*
 * Checks the anchors a safe-area panel writes for a 2400 x 1080 screen, reading the horizontal
 * ones back as pixels. Both tests set the static Screen state first and then make the panel
 * through Panel(), which also points rect at that panel's RectTransform, so X() describes the
 * panel made last. The second test sends its first offset through a Lua table and PopAndApply
 * instead of calling the setter.
 */
#include <gtest/gtest.h>

#include "control_lua_fixture.h"
#include "gui/controls/qor_gui_safe_area_panel.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"

namespace qor {
namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;
using Policy = QorGuiSafeAreaPanel::ConformPolicy;

class SafeAreaTest : public test::ControlLuaTest {
protected:
    // Screen is shared state and the zero-screen test leaves it at 0 x 0, so the resolution is set
    // again for each test.
    SafeAreaTest() { Screen::SetResolution(2400, 1080); }
    QorGuiSafeAreaPanel& Panel() {
        auto& panel = Make<QorGuiSafeAreaPanel>("safe");
        rect = panel.gameObject().GetComponent<engine::RectTransform>().get();
        return panel;
    }
    // Anchor x from and to, in pixels of the 2400 wide screen.
    std::pair<float, float> X() const { return {rect->anchorMin().x * 2400.0f, rect->anchorMax().x * 2400.0f}; }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::RectTransform* rect = nullptr;
};

// Catches insets scaled or sided wrongly in either landscape orientation.
TEST_F(SafeAreaTest, LandscapeAnchorsFollowNotchFactorAndPolicy) {
    struct Case {
        ScreenOrientation orientation;
        Rect safe;
        Policy policy;
        float factor;
        float from, to;
    };
    // {80, 0, 2240, 1080} ends at 80 + 2240 = 2320, leaving 80 free on both sides. NotchSide
    // insets the left alone in LandscapeLeft, and factor 0.5 halves that to 40. The LandscapeRight
    // area is free only on the right, so BothSide has to mirror the 80 to the left, where the area
    // itself starts at 0.
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, {80, 0, 2240, 1080}, Policy::NotchSide, 1.0f, 80, 2400},
        {ScreenOrientation::LandscapeLeft, {80, 0, 2240, 1080}, Policy::BothSide, 1.0f, 80, 2320},
        {ScreenOrientation::LandscapeRight, {0, 0, 2320, 1080}, Policy::NotchSide, 1.0f, 0, 2320},
        {ScreenOrientation::LandscapeRight, {0, 0, 2320, 1080}, Policy::BothSide, 1.0f, 80, 2320},
        {ScreenOrientation::LandscapeLeft, {80, 0, 2240, 1080}, Policy::NotchSide, 0.5f, 40, 2400},
        {ScreenOrientation::LandscapeLeft, {80, 0, 2240, 1080}, Policy::NotchSide, 0.0f, 0, 2400},
    };
    for (const Case& c : cases) {
        Screen::SetOrientation(c.orientation);
        Screen::SetSafeArea(c.safe);
        auto& panel = Panel();
        panel.policy = c.policy;
        panel.SetScreenOffsetFactor(fix(c.factor));
        EXPECT_FLOAT_EQ(X().first, c.from) << c.factor;
        EXPECT_FLOAT_EQ(X().second, c.to) << c.factor;
    }
}

// Catches a command list left in the table, an unknown command applied, and a
// zero screen writing anchors.
TEST_F(SafeAreaTest, OffsetCommandRefreshesAndZeroScreenKeepsAnchors) {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::SetSafeArea({80, 20, 2240, 1040});
    auto& panel = Panel();
    EXPECT_FLOAT_EQ(X().first, 0.0f) << "factor 0 at first";
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.0f);
    Register(panel, "s");
    EXPECT_EQ(Eval("type(s.commands)"), "table");
    Run("s.controlId = 1; s.commands = {{type = 3, offset = 0.25}, {type = 0, offset = 1}}");
    PopAndApply(panel, "s");
    EXPECT_EQ(Eval("next(s.commands)"), "nil");
    EXPECT_EQ(panel.offsetFactor(), fix(1));
    EXPECT_FLOAT_EQ(X().first, 80.0f);
    // X() multiplies by a fixed 2400, so the kept anchor still reads as 80; applying factor 0
    // would have moved it to 0.
    Screen::SetResolution(0, 0);
    panel.SetScreenOffsetFactor(fix(0));
    EXPECT_FLOAT_EQ(X().first, 80.0f) << "a zero screen leaves the anchors";
}

}  // namespace
}  // namespace qor
