/*
 * Maps a curve code and a loop time to progress. EvaluateEase clamps the time and picks the
 * formula; the power, bounce and flash families share the helpers above it, and the others are
 * written in place. Nothing is stored between calls, so the result depends on the arguments alone.
 */
#include "platform/tween/ease.h"

#include <cmath>

namespace qor::tween {
namespace {

constexpr float kPi = 3.14159265358979f;
// Blinks of the flash curves over one loop.
constexpr int kFlashCount = 3;

float Pow(float x, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// Powers 2 (quad) to 5 (quint): in t^n, out 1-(1-t)^n, in-out the two halves.
float PowerIn(float t, int n) { return Pow(t, n); }
float PowerOut(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float PowerInOut(float t, int n) {
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of the same steepness. n1 equals d1 squared, so the first arc reaches 1 at t = 1
// / d1; the later ones are shifted to their own lowest point and raised so that they touch 1 where
// they meet. For t = 0.5 the second arc gives 7.5625 * 0.002066 + 0.75, about 0.766.
float BounceOut(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// A ramp that drops back to 0 on every other of 2 * kFlashCount slices; the
// last slice is a shown one, so the curve ends at 1.
float Flashing(float t, float ramp) {
    // Six slices span the loop: t = 0.1 is slice 0 and shows the ramp, t = 0.2 is slice 1 and
    // gives 0, t = 0.9 is slice 5 and gives 0, and t = 1 counts as slice 6 and shows it.
    const int slice = t >= 1.0f ? 2 * kFlashCount : static_cast<int>(t * 2.0f * kFlashCount);
    return slice % 2 == 0 ? ramp : 0.0f;
}

}  // namespace

float EvaluateEase(int code, float t) {
    // The circular curves rely on this clamp: a time outside 0..1 would put a negative number
    // under their square roots.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    constexpr float c1 = 1.70158f;  // back overshoot
    constexpr float c2 = c1 * 1.525f;
    constexpr float c3 = c1 + 1.0f;
    constexpr float c4 = 2.0f * kPi / 3.0f;  // elastic period
    constexpr float c5 = 2.0f * kPi / 4.5f;
    // A code outside the enum matches no case and leaves the switch for the out-quadratic return
    // at the end.
    switch (static_cast<Ease>(code)) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::Unset:
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad: return PowerInOut(t, 2);
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic: return PowerInOut(t, 3);
        case Ease::InQuart: return PowerIn(t, 4);
        case Ease::OutQuart: return PowerOut(t, 4);
        case Ease::InOutQuart: return PowerInOut(t, 4);
        case Ease::InQuint: return PowerIn(t, 5);
        case Ease::OutQuint: return PowerOut(t, 5);
        case Ease::InOutQuint: return PowerInOut(t, 5);
        // The power of two alone would give 2^-10, about 0.001, at t = 0, so the end is set
        // exactly. OutExpo needs the same at t = 1.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
        case Ease::OutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
        case Ease::InOutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                            : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) / 2.0f + 1.0f;
        // c3 - c1 is 1, so the curve ends at 1. Early on the square term wins and the value goes
        // below 0: t = 0.5 gives about -0.088.
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1.0f + c3 * Pow(t - 1.0f, 3) + c1 * Pow(t - 1.0f, 2);
        case Ease::InOutBack:
            return t < 0.5f ? (Pow(2.0f * t, 2) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                            : (Pow(2.0f * t - 2.0f, 2) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
        // The in curve is the out curve mirrored in both time and value; the in-out curve joins a
        // half-size copy of each at 0.5.
        case Ease::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Flash: return Flashing(t, t);
        case Ease::InFlash: return Flashing(t, PowerIn(t, 2));
        case Ease::OutFlash: return Flashing(t, PowerOut(t, 2));
        case Ease::InOutFlash: return Flashing(t, PowerInOut(t, 2));
    }
    return PowerOut(t, 2);
}

}  // namespace qor::tween
