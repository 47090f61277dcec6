/*
 * Works out a scale factor and a reference pixels per unit for the canvas on the same object and
 * hands both to the two Write methods, which touch the canvas only when a value differs from the
 * last one written. Handle picks the calculation: world-space canvases have their own, others go
 * by the scale mode. OnEnabled must find the canvas before the first Handle, which does nothing
 * without one.
 */
#include "gui/toolkit/layout/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/display.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/input/input_screen.h"

namespace qor {

void CanvasScaler::SetReferenceResolution(engine::Vector2 value) {
    constexpr float kMinimumResolution = 0.00001f;
    // Keeps the sign of a tiny value: -0.000001 becomes -0.00001, while zero becomes +0.00001.
    const auto keepAwayFromZero = [](float v) {
        if (v > -kMinimumResolution && v < kMinimumResolution)
            return v < 0.0f ? -kMinimumResolution : kMinimumResolution;
        return v;
    };
    m_ReferenceResolution = {keepAwayFromZero(value.x), keepAwayFromZero(value.y)};
}

void CanvasScaler::OnEnabled() {
    UIBehaviour::OnEnabled();
    m_Canvas = gameObject().GetComponent<engine::Canvas>();
    Handle();
}

void CanvasScaler::OnDisabled() {
    // Puts the canvas back to the unscaled defaults, the same values the two m_Prev fields start
    // from.
    WriteScaleFactor(1.0f);
    WriteReferencePixelsPerUnit(100.0f);
    UIBehaviour::OnDisabled();
}

void CanvasScaler::Handle() {
    engine::Canvas* canvas = m_Canvas.get();
    // A nested canvas is left alone; only the root one is scaled.
    if (canvas == nullptr || !canvas->isRootCanvas()) return;
    if (canvas->renderMode == engine::RenderMode::WorldSpace) {
        HandleWorldCanvas();
        return;
    }
    switch (m_UiScaleMode) {
        case ScaleMode::ConstantPixelSize: HandleConstantPixelSize(); break;
        case ScaleMode::ScaleWithScreenSize: HandleScaleWithScreenSize(); break;
        case ScaleMode::ConstantPhysicalSize: HandleConstantPhysicalSize(); break;
    }
}

void CanvasScaler::HandleWorldCanvas() {
    WriteScaleFactor(m_DynamicPixelsPerUnit);
    WriteReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::HandleConstantPixelSize() {
    WriteScaleFactor(m_ScaleFactor);
    WriteReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::HandleScaleWithScreenSize() {
    float width = static_cast<float>(engine::Screen::width());
    float height = static_cast<float>(engine::Screen::height());
    engine::DisplayInfo display;
    // Display 0, or a display that cannot be looked up, keeps the main screen's size.
    if (m_Canvas->targetDisplay > 0 && engine::Displays::TryGet(m_Canvas->targetDisplay, display)) {
        width = static_cast<float>(display.renderingWidth);
        height = static_cast<float>(display.renderingHeight);
    }
    float scale = 0.0f;
    switch (m_ScreenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Averaged in logarithmic space, so doubling one side and halving the other cancel out.
            const float logWidth = std::log2(width / m_ReferenceResolution.x);
            const float logHeight = std::log2(height / m_ReferenceResolution.y);
            // With a 1600x600 screen, an 800x600 reference and a match of 0.5, the logs are 1 and
            // 0, their average is 0.5 and the scale is about 1.41. A match of 0 follows the width
            // alone (2), and 1 the height alone (1).
            const float logWeightedAverage =
                logWidth + (logHeight - logWidth) * std::clamp(m_MatchWidthOrHeight, 0.0f, 1.0f);
            scale = std::pow(kLogBase, logWeightedAverage);
            break;
        }
        case ScreenMatchMode::Expand:
            // The smaller ratio, so the canvas is at least the reference size on both sides:
            // 1600x600 against 800x600 gives 1.
            scale = std::min(width / m_ReferenceResolution.x, height / m_ReferenceResolution.y);
            break;
        case ScreenMatchMode::Shrink:
            // The larger ratio, so neither side of the canvas exceeds the reference: the same
            // screen gives 2, a canvas of 800x300 units.
            scale = std::max(width / m_ReferenceResolution.x, height / m_ReferenceResolution.y);
            break;
    }
    WriteScaleFactor(scale);
    WriteReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::HandleConstantPhysicalSize() {
    const float currentDpi = engine::GetScreenDpi();
    // A density of 0 means the screen reports none.
    const float dpi = currentDpi == 0.0f ? m_FallbackScreenDPI : currentDpi;
    float targetDpi = 1.0f;
    switch (m_PhysicalUnit) {
        case Unit::Centimeters: targetDpi = 2.54f; break;
        case Unit::Millimeters: targetDpi = 25.4f; break;
        case Unit::Inches: targetDpi = 1.0f; break;
        case Unit::Points: targetDpi = 72.0f; break;
        case Unit::Picas: targetDpi = 6.0f; break;
    }
    // targetDpi is the number of units in an inch, so this is pixels per unit: 96 dpi in points
    // gives 96 / 72, about 1.33. The reference value of 100 then becomes 100 * 72 / 96 = 75 with
    // the default sprite density.
    WriteScaleFactor(dpi / targetDpi);
    WriteReferencePixelsPerUnit(m_ReferencePixelsPerUnit * targetDpi / m_DefaultSpriteDPI);
}

void CanvasScaler::WriteScaleFactor(float value) {
    // Compared with the last value passed on, not with the canvas's own, so a steady value costs
    // no canvas write on each update.
    if (value == m_PrevScaleFactor) return;
    if (m_Canvas) m_Canvas->scaleFactor = value;
    m_PrevScaleFactor = value;
}

void CanvasScaler::WriteReferencePixelsPerUnit(float value) {
    if (value == m_PrevReferencePixelsPerUnit) return;
    if (m_Canvas) m_Canvas->referencePixelsPerUnit = value;
    m_PrevReferencePixelsPerUnit = value;
}

}  // namespace qor
