/*
 * Computes a colour tween's value at a given fraction and passes it to the listeners.
 */
#include "gui/toolkit/graphics/tween_runner.h"

namespace qor {

void ColorTween::TweenValue(float fraction) const {
    if (!ValidTarget()) return;
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    engine::Color c{lerp(startColor.r, targetColor.r), lerp(startColor.g, targetColor.g),
                    lerp(startColor.b, targetColor.b), lerp(startColor.a, targetColor.a)};
    // Alpha mode holds the start's RGB: red at alpha 0 towards blue at alpha 1 gives red at 0.5
    // halfway.
    if (tweenMode == ColorTweenMode::Alpha) {
        c.r = startColor.r;
        c.g = startColor.g;
        c.b = startColor.b;
    } else if (tweenMode == ColorTweenMode::RGB) {
        c.a = startColor.a;
    }
    m_Target->Invoke(c);
}

}  // namespace qor
