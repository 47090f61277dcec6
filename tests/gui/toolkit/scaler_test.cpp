/*
 * Drives the canvas scaler and the two size fitters through real components on a canvas object and
 * checks the numbers they write. The scaler's results are read from the canvas after explicit
 * Handle calls. The aspect fitter's rectangle is read straight after each setter, while the
 * content fitter's is read after a Frame. Screen resolution and density are set through static
 * engine calls, so each scaler test sets the one it depends on before calling Handle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gui/toolkit/layout/canvas_scaler.h"
#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "gui/toolkit/layout/size_fitters.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/input/input_screen.h"
#include "toolkit_fixture.h"

namespace qor {
namespace {

class ScalerTest : public test::ToolkitTest {
protected:
    engine::Handle<engine::GameObject> root = Object("canvas");
    engine::Handle<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();

    // The density is engine-wide rather than owned by the fixture, so it goes back to 0 here, or
    // the 254 set below would reach later tests.
    ~ScalerTest() override { engine::SetScreenDpi(0.0f); }
};

// Catches the logarithmic average taken linearly, Expand and Shrink swapped,
// and a scaler that writes an unchanged value over the canvas.
TEST_F(ScalerTest, ScreenSizeModesScaleByReference) {
    engine::Screen::SetResolution(1600, 600);
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetMatchWidthOrHeight(0.5f);
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float scale;
    };
    // The expected values follow from width and height ratios of 2 and 1 (1600 x 600 over a
    // reference of 800 x 600). Averaging logarithms at 0.5 gives 2^0.5, where a linear average
    // would give 1.5; Expand takes the smaller ratio and Shrink the larger.
    for (const Case& c :
         {Case{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, std::sqrt(2.0f)},
          Case{CanvasScaler::ScreenMatchMode::Expand, 1.0f}, Case{CanvasScaler::ScreenMatchMode::Shrink, 2.0f}}) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->Handle();
        EXPECT_FLOAT_EQ(canvas->scaleFactor, c.scale) << static_cast<int>(c.mode);
    }
    canvas->scaleFactor = 5.0f;  // written by someone else
    // The scale computed here is still the 2 from the Shrink case, so nothing is written and the 5
    // survives.
    scaler->Handle();
    EXPECT_EQ(canvas->scaleFactor, 5.0f);
    scaler->SetEnabled(false);
    EXPECT_EQ(canvas->scaleFactor, 1.0f);

    // Zero is raised to a tiny positive width, which keeps the screen-to-reference ratio finite.
    scaler->SetReferenceResolution({0, 600});
    EXPECT_EQ(scaler->referenceResolution(), (engine::Vector2{0.00001f, 600}));
    scaler->SetScaleFactor(0);
    EXPECT_EQ(scaler->scaleFactor(), 0.01f);
}

// Catches a zero density divided by instead of the fallback.
TEST_F(ScalerTest, PhysicalSizeFallsBackWhenTheScreenReportsNoDensity) {
    engine::SetScreenDpi(0.0f);
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
    scaler->Handle();
    // With 96 as the fallback density and 72 points to the inch, the scale is 4/3 and the
    // reference pixels per unit become 75.
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 96.0f / 72.0f);
    EXPECT_FLOAT_EQ(canvas->referencePixelsPerUnit, 100.0f * 72.0f / 96.0f);
    engine::SetScreenDpi(254.0f);
    scaler->SetPhysicalUnit(CanvasScaler::Unit::Centimeters);
    scaler->Handle();
    // 254 dots per inch over 2.54 centimetres per inch.
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 100.0f);
}

// Catches fit and envelope swapped, and a fitter that ignores its content.
TEST_F(ScalerTest, FittersSizeTheirOwnRectangle) {
    root->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
    auto go = Object("fitted", root);
    auto fitter = go->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(2.0f);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    const auto size = [&go] {
        const engine::Rect r = go->GetComponent<engine::RectTransform>()->rect();
        return engine::Vector2{r.width, r.height};
    };
    EXPECT_EQ(size(), (engine::Vector2{400, 200}));
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    EXPECT_EQ(size(), (engine::Vector2{800, 400}));
    // This mode keeps the current width, so the result depends on the 800 left by EnvelopeParent:
    // 800 / 2 = 400.
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    EXPECT_EQ(size(), (engine::Vector2{800, 400}));

    auto content = Object("content", root);
    auto element = content->AddComponent<LayoutElement>();
    element->SetPreferredWidth(123);
    element->SetMinHeight(45);
    auto csf = content->AddComponent<ContentSizeFitter>();
    csf->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    csf->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    Frame();
    const engine::Rect r = content->GetComponent<engine::RectTransform>()->rect();
    EXPECT_EQ(r.width, 123);
    EXPECT_EQ(r.height, 45);
    EXPECT_EQ(csf->tracker().entries().size(), 2u);
}

}  // namespace
}  // namespace qor
