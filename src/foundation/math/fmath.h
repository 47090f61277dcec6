/*
 * Scalar maths for fix as free functions and constants without state. The constants and the
 * functions from Sqrt to Sign forward to fix, so both spellings give the same result. Comparison,
 * clamping and interpolation are built here on fix operators: SmoothStep and MoveTowards rest on
 * Clamp, and SmoothStep also on Hermite.
 */
#pragma once
// FMath: stateless maths on fix. A namespace rather than a class so that the vector
// and angle helpers can add their overloads from their own headers.
#include "foundation/math/fix.h"

namespace qor::FMath {

inline constexpr fix Pi = fix::Pi;
inline constexpr fix PiTimes2 = fix::PiTimes2;
inline constexpr fix PiOver2 = fix::PiOver2;
inline constexpr fix Epsilon = fix::Epsilon;
inline constexpr fix Deg2Rad = fix::Deg2Rad;
inline constexpr fix Rad2Deg = fix::Rad2Deg;

inline fix Sqrt(fix value) { return fix::Sqrt(value); }
inline fix Sin(fix value) { return fix::Sin(value); }
inline fix Cos(fix value) { return fix::Cos(value); }
inline fix Tan(fix value) { return fix::Tan(value); }
inline fix Asin(fix value) { return fix::Asin(value); }
inline fix Acos(fix value) { return fix::Acos(value); }
inline fix Atan(fix value) { return fix::Atan(value); }
inline fix Atan2(fix y, fix x) { return fix::Atan2(y, x); }
inline fix Pow(fix value, fix exponent) { return fix::Pow(value, exponent); }
constexpr fix Ceiling(fix value) { return fix::Ceiling(value); }
constexpr fix Floor(fix value) { return fix::Floor(value); }
constexpr fix Round(fix value) { return fix::Round(value); }
constexpr fix Abs(fix value) { return fix::Abs(value); }
constexpr fix FastAbs(fix value) { return fix::FastAbs(value); }
constexpr int Sign(fix value) { return fix::Sign(value); }

constexpr fix Max(fix val1, fix val2) { return val1 > val2 ? val1 : val2; }
constexpr fix Min(fix val1, fix val2) { return val1 < val2 ? val1 : val2; }
constexpr fix Max(fix val1, fix val2, fix val3) { return Max(Max(val1, val2), val3); }

// min wins when min > max.
constexpr fix Clamp(fix value, fix min, fix max) {
    // The upper bound is applied first and the lower one last, so Clamp(5, 8, 3) goes to 3 and
    // then to 8.
    const fix m = value > max ? max : value;
    return m < min ? min : m;
}
constexpr fix Clamp01(fix value) { return Clamp(value, fix::Zero, fix::One); }

// The raw difference wraps before the magnitude is taken.
constexpr fix Distance(fix value1, fix value2) { return Abs(value1 - value2); }

// amount is not clamped.
constexpr fix Lerp(fix value1, fix value2, fix amount) { return value1 + (value2 - value1) * amount; }

constexpr fix Barycentric(fix value1, fix value2, fix value3, fix amount1, fix amount2) {
    return value1 + (value2 - value1) * amount1 + (value3 - value1) * amount2;
}

namespace detail {
// A whole-number factor is a raw integer multiplication that wraps.
constexpr fix Times(std::int64_t k, fix v) {
    // Multiplied as unsigned because signed overflow is undefined behaviour. No fraction bits are
    // dropped, unlike in a product of two fix values.
    return fix::FromRaw(
        static_cast<std::int64_t>(static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(v.RawValue())));
}
}  // namespace detail

// Catmull-Rom spline through value2 and value3.
constexpr fix CatmullRom(fix value1, fix value2, fix value3, fix value4, fix amount) {
    using detail::Times;
    const fix a2 = amount * amount;
    const fix a3 = a2 * amount;
    // The polynomial is kept doubled so that its coefficients are whole numbers. At amount 0 the
    // sum is 2 * value2, at amount 1 it is 2 * value3.
    const fix sum = Times(2, value2) + (value3 - value1) * amount +
                    (Times(2, value1) - Times(5, value2) + Times(4, value3) - value4) * a2 +
                    (Times(3, value2) - value1 - Times(3, value3) + value4) * a3;
    // Halves the doubled sum; the doubled terms must fit fix's range too, or they wrap before this
    // step.
    return sum >> 1;
}

constexpr fix Hermite(fix value1, fix tangent1, fix value2, fix tangent2, fix amount) {
    using detail::Times;
    if (amount == fix::Zero) return value1;
    if (amount == fix::One) return value2;
    const fix s2 = amount * amount;
    const fix s3 = s2 * amount;
    return value1 + tangent1 * amount + (Times(3, value2) - Times(3, value1) - Times(2, tangent1) - tangent2) * s2 +
           (Times(2, value1) - Times(2, value2) + tangent2 + tangent1) * s3;
}

// With zero tangents the curve is flat at both ends: from 0 to 8, amount 0.25 gives 24 * 0.0625 -
// 16 * 0.015625 = 1.25.
constexpr fix SmoothStep(fix value1, fix value2, fix amount) {
    return Hermite(value1, fix::Zero, value2, fix::Zero, Clamp(amount, fix::Zero, fix::One));
}

// Clamping between current and target stops an overshoot: from 10 towards 4, a maxDelta of 3 gives
// 7 and one of 8 gives 4. A negative maxDelta leaves current where it is.
constexpr fix MoveTowards(fix current, fix target, fix maxDelta) {
    if (current > target) return Clamp(current - maxDelta, target, current);
    return Clamp(current + maxDelta, current, target);
}

}  // namespace qor::FMath
