#pragma once
// Easing curves by the codes stored in designer data. Each maps the time of one
// loop, 0..1, to progress; every curve gives 0 at 0 and 1 at 1 (elastic and
// back overshoot in between). The formulas are ours and listed in ease.cpp.
namespace qor::tween {

enum class Ease : int {
    Unset = 0,  // the default curve: out-quadratic
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};
static_assert(static_cast<int>(Ease::InSine) == 2);
static_assert(static_cast<int>(Ease::InBounce) == 29);
static_assert(static_cast<int>(Ease::InOutFlash) == 35);

inline constexpr int kEaseCount = 36;

// Progress at time t (clamped to 0..1). An unknown code uses the default curve.
float EvaluateEase(int code, float t);
inline float EvaluateEase(Ease ease, float t) { return EvaluateEase(static_cast<int>(ease), t); }

}  // namespace qor::tween
