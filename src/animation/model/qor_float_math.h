#pragma once
// The one place pose maths takes its transcendental functions: each is the double
// libm call on the widened argument, rounded once to float, so every build and
// compiler gives the same bits (float libm variants differ between libraries).
#include <cmath>

namespace qor {

inline float QorCos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
inline float QorSin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
inline float QorAcos(float x) { return static_cast<float>(std::acos(static_cast<double>(x))); }
inline float QorAtan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
// Square root is exactly rounded in IEEE arithmetic, so the float call is safe.
inline float QorSqrt(float x) { return std::sqrt(x); }

namespace floatconst {
inline constexpr float Quarter = 1.5707964f;
inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;
}  // namespace floatconst

// a*b + c as this library computes it: two roundings, never fused. Tests compare it
// with the fused value to show the build keeps contraction off.
float QorFloatMulAddProbe(float a, float b, float c);

}  // namespace qor
