/*
 * Computes eased values in fixed point, without any state. Evaluate turns a start and end value
 * into a start b and a change c, then calls one curve with time t and duration d, directly for the
 * linear kind and through a table for the named ones. Most curves first scale t by d, and the
 * out-in variants are assembled from the out and in curves of their family. Neither t nor d is
 * checked or clamped, so callers choose the range. The bracketing fixes the order of the rounded
 * fix operations; regrouping a formula can change the low bits of its result.
 */
#include "foundation/math/feasing_function.h"

#include <array>

#include "foundation/math/fmath.h"

namespace qor {

namespace {

using Method = FEasingFunction::Method;

// The curve constants: single-precision literals converted to fix, held as their exact raw values.
constexpr fix kBackS = fix::FromRaw(0x1B39AC000);              // 1.70158
// Exactly one above kBackS in raw units, so the factor in BackEaseIn is exactly one at x = 1 and
// the curve ends on b + c.
constexpr fix kBackSPlusOne = fix::FromRaw(0x2B39AC000);       // 2.70158
constexpr fix kBackInOut = fix::FromRaw(0x186666600);          // 1.525
constexpr fix kElasticPeriod = fix::FromRaw(0x4CCCCD00);       // 0.3
constexpr fix kElasticPeriodInOut = fix::FromRaw(0x73333380);  // 0.45000002
constexpr fix kBounce = fix::FromRaw(0x790000000);             // 7.5625
constexpr fix kBounceBreak1 = fix::FromRaw(0x5D174600);        // 4/11 as a float
constexpr fix kBounceBreak2 = fix::FromRaw(0xBA2E8C00);        // 8/11
constexpr fix kBounceBreak3 = fix::FromRaw(0xE8BA2F00);        // 10/11
constexpr fix kBounceOffset1 = fix::FromRaw(0x8BA2E900);       // 6/11
constexpr fix kBounceOffset2 = fix::FromRaw(0xD1745D00);       // 9/11
constexpr fix kBounceOffset3 = fix::FromRaw(0xF45D1700);       // 10.5/11
constexpr fix kBounceLevel1 = fix::FromRaw(0xC0000000);        // 0.75
constexpr fix kBounceLevel2 = fix::FromRaw(0xF0000000);        // 0.9375
constexpr fix kBounceLevel3 = fix::FromRaw(0xFC000000);        // 0.984375
constexpr fix kHalf = fix::FromRaw(0x80000000);
constexpr fix kMinusHalf = fix::FromRaw(-std::int64_t{0x80000000});

constexpr fix kOne = fix(1);
constexpr fix kTwo = fix(2);
constexpr fix kTen = fix(10);
constexpr fix kMinusTen = fix(-10);
constexpr fix P = FMath::Pi;

// x = t / d and h = t / (d / 2), each computed as written.
fix X(fix t, fix d) { return t / d; }
// Runs from 0 to 2 while t runs from 0 to d, so h < 1 selects the first half: t = 3, d = 4 gives 3
// / 2 = 1.5, the second half.
fix H(fix t, fix d) { return t / (d / kTwo); }

// For t within 0..d the curves pass exponents from -10 to 0, so the result lies between about
// 1/1024 and 1.
fix Pow2(fix exponent) { return FMath::Pow(kTwo, exponent); }

// The out-in rule shared by every family.
template <FEasingFunction::Curve Out, FEasingFunction::Curve In>
fix OutIn(fix t, fix b, fix c, fix d) {
    // Each half plays a full curve at double speed over half the change. With b = 0, c = 10, d =
    // 4, t = 1 calls Out(2, 0, 5, 4) and t = 3 calls In(2, 5, 5, 4). The midpoint itself belongs
    // to In, which starts there at b + c / 2.
    if (t < d / kTwo) return Out(t * kTwo, b, c / kTwo, d);
    return In((t * kTwo) - d, b + (c / kTwo), c / kTwo, d);
}

}  // namespace

// Multiplies before dividing, so c * t has to fit the range of fix: c = 10, t = 3, d = 4 gives 30
// / 4 = 7.5 above b.
fix FEasingFunction::Linear(fix t, fix b, fix c, fix d) { return ((c * t) / d) + b; }

fix FEasingFunction::QuadEaseIn(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    return ((c * x) * x) + b;
}
fix FEasingFunction::QuadEaseOut(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    // This is c * x * (2 - x): at x = 0.5 three quarters of the change is done.
    return (((-c) * x) * (x - kTwo)) + b;
}
fix FEasingFunction::QuadEaseInOut(fix t, fix b, fix c, fix d) {
    const fix h = H(t, d);
    if (h < kOne) return (((c / kTwo) * h) * h) + b;
    const fix g = h - kOne;
    // At h = 1, g is 0 and the bracket is -1, which gives c / 2 and joins the first half without a
    // jump. At h = 1.5 the bracket is -1.75, giving 0.875 * c.
    return (((-c) / kTwo) * ((g * (g - kTwo)) - kOne)) + b;
}
fix FEasingFunction::QuadEaseOutIn(fix t, fix b, fix c, fix d) { return OutIn<QuadEaseOut, QuadEaseIn>(t, b, c, d); }

fix FEasingFunction::CubicEaseIn(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    return (((c * x) * x) * x) + b;
}
fix FEasingFunction::CubicEaseOut(fix t, fix b, fix c, fix d) {
    // u runs from -1 to 0, so the cube plus one climbs from 0 to 1; x = 0.5 gives -0.125 + 1 =
    // 0.875.
    const fix u = X(t, d) - kOne;
    return (c * (((u * u) * u) + kOne)) + b;
}
fix FEasingFunction::CubicEaseInOut(fix t, fix b, fix c, fix d) {
    const fix h = H(t, d);
    if (h < kOne) return ((((c / kTwo) * h) * h) * h) + b;
    // k runs from -1 to 0 over the second half. Its cube plus two goes from 1 to 2, which times c
    // / 2 covers the rest of the change.
    const fix k = h - kTwo;
    return ((c / kTwo) * (((k * k) * k) + kTwo)) + b;
}
fix FEasingFunction::CubicEaseOutIn(fix t, fix b, fix c, fix d) { return OutIn<CubicEaseOut, CubicEaseIn>(t, b, c, d); }

fix FEasingFunction::QuartEaseIn(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    return ((((c * x) * x) * x) * x) + b;
}
fix FEasingFunction::QuartEaseOut(fix t, fix b, fix c, fix d) {
    const fix u = X(t, d) - kOne;
    // An even power loses the sign of u, hence the negated c and the minus one, unlike the cubic
    // and quintic forms: x = 0.5 gives 1 - 0.0625 = 0.9375.
    return ((-c) * ((((u * u) * u) * u) - kOne)) + b;
}
fix FEasingFunction::QuartEaseInOut(fix t, fix b, fix c, fix d) {
    const fix h = H(t, d);
    if (h < kOne) return (((((c / kTwo) * h) * h) * h) * h) + b;
    const fix k = h - kTwo;
    return (((-c) / kTwo) * ((((k * k) * k) * k) - kTwo)) + b;
}
fix FEasingFunction::QuartEaseOutIn(fix t, fix b, fix c, fix d) { return OutIn<QuartEaseOut, QuartEaseIn>(t, b, c, d); }

fix FEasingFunction::QuintEaseIn(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    return (((((c * x) * x) * x) * x) * x) + b;
}
fix FEasingFunction::QuintEaseOut(fix t, fix b, fix c, fix d) {
    const fix u = X(t, d) - kOne;
    return (c * (((((u * u) * u) * u) * u) + kOne)) + b;
}
fix FEasingFunction::QuintEaseInOut(fix t, fix b, fix c, fix d) {
    const fix h = H(t, d);
    if (h < kOne) return ((((((c / kTwo) * h) * h) * h) * h) * h) + b;
    const fix k = h - kTwo;
    return ((c / kTwo) * (((((k * k) * k) * k) * k) + kTwo)) + b;
}
fix FEasingFunction::QuintEaseOutIn(fix t, fix b, fix c, fix d) { return OutIn<QuintEaseOut, QuintEaseIn>(t, b, c, d); }

fix FEasingFunction::SineEaseIn(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    // The cosine falls from 1 to 0 over a quarter turn, so the added c cancels the first term at
    // the start and stands alone at the end.
    return (((-c) * FMath::Cos(x * (P / kTwo))) + c) + b;
}
fix FEasingFunction::SineEaseOut(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    return (c * FMath::Sin(x * (P / kTwo))) + b;
}
fix FEasingFunction::SineEaseInOut(fix t, fix b, fix c, fix d) {
    const fix h = H(t, d);
    if (h < kOne) return ((c / kTwo) * FMath::Sin((P * h) / kTwo)) + b;
    const fix g = h - kOne;
    return (((-c) / kTwo) * (FMath::Cos((P * g) / kTwo) - kTwo)) + b;
}
fix FEasingFunction::SineEaseOutIn(fix t, fix b, fix c, fix d) { return OutIn<SineEaseOut, SineEaseIn>(t, b, c, d); }

fix FEasingFunction::CircEaseIn(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    // The root needs x within -1..1, so t must not run past d. At x = 0.6 the root is 0.8 and the
    // result 0.2 * c above b.
    return ((-c) * (FMath::Sqrt(kOne - (x * x)) - kOne)) + b;
}
fix FEasingFunction::CircEaseOut(fix t, fix b, fix c, fix d) {
    const fix u = X(t, d) - kOne;
    return (c * FMath::Sqrt(kOne - (u * u))) + b;
}
fix FEasingFunction::CircEaseInOut(fix t, fix b, fix c, fix d) {
    const fix h = H(t, d);
    if (h < kOne) return (((-c) / kTwo) * (FMath::Sqrt(kOne - (h * h)) - kOne)) + b;
    const fix k = h - kTwo;
    return ((c / kTwo) * (FMath::Sqrt(kOne - (k * k)) + kOne)) + b;
}
fix FEasingFunction::CircEaseOutIn(fix t, fix b, fix c, fix d) { return OutIn<CircEaseOut, CircEaseIn>(t, b, c, d); }

fix FEasingFunction::ExpoEaseOut(fix t, fix b, fix c, fix d) {
    // The formula alone would stop at 1 - 1/1024 of the change, so the end is returned exactly.
    if (t == d) return b + c;
    return (c * ((-Pow2((kMinusTen * t) / d)) + kOne)) + b;
}
// The mirror of ExpoEaseOut: exactly b at t = 0, exactly b + c at t = d.
fix FEasingFunction::ExpoEaseIn(fix t, fix b, fix c, fix d) { return (c - ExpoEaseOut(d - t, fix::Zero, c, d)) + b; }
fix FEasingFunction::ExpoEaseInOut(fix t, fix b, fix c, fix d) {
    // Both ends need their own case: the formulas would start c / 2048 above b and finish as far
    // short of b + c.
    if (t == fix::Zero) return b;
    if (t == d) return b + c;
    const fix h = H(t, d);
    const fix g = h - kOne;
    if (h < kOne) return ((c / kTwo) * Pow2(kTen * g)) + b;
    return ((c / kTwo) * ((-Pow2(kMinusTen * g)) + kTwo)) + b;
}
fix FEasingFunction::ExpoEaseOutIn(fix t, fix b, fix c, fix d) { return OutIn<ExpoEaseOut, ExpoEaseIn>(t, b, c, d); }

fix FEasingFunction::ElasticEaseIn(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    if (x == kOne) return b + c;
    const fix p = d * kElasticPeriod;
    // A quarter period of phase shift puts the sine at -1 when u = 0, so the negated wave meets b
    // + c at the end.
    const fix s = p / fix(4);
    const fix u = x - kOne;
    return (-((c * Pow2(kTen * u)) * FMath::Sin((((u * d) - s) * (kTwo * P)) / p))) + b;
}
fix FEasingFunction::ElasticEaseOut(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    // Without this case the wave would still be about c / 2048 off the end value at x = 1.
    if (x == kOne) return b + c;
    const fix p = d * kElasticPeriod;
    const fix s = p / fix(4);
    return (((c * Pow2(kMinusTen * x)) * FMath::Sin((((x * d) - s) * (kTwo * P)) / p)) + c) + b;
}
fix FEasingFunction::ElasticEaseInOut(fix t, fix b, fix c, fix d) {
    const fix h = H(t, d);
    if (h == kTwo) return b + c;
    const fix p = d * kElasticPeriodInOut;
    const fix s = p / fix(4);
    const fix g = h - kOne;
    // At g = 0 the sine is -1, so this branch approaches c / 2 and the next one starts from -c / 2
    // + c, the same value.
    if (h < kOne) return (kMinusHalf * ((c * Pow2(kTen * g)) * FMath::Sin((((g * d) - s) * (kTwo * P)) / p))) + b;
    return ((((c * Pow2(kMinusTen * g)) * FMath::Sin((((g * d) - s) * (kTwo * P)) / p)) * kHalf) + c) + b;
}
fix FEasingFunction::ElasticEaseOutIn(fix t, fix b, fix c, fix d) {
    return OutIn<ElasticEaseOut, ElasticEaseIn>(t, b, c, d);
}

fix FEasingFunction::BounceEaseOut(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    // Four arcs of one parabola. The first reaches the full change at x = 4/11, since 7.5625 * 16
    // / 121 = 1; each later arc dips to its level at its offset and returns to 1 at the next
    // break.
    if (x < kBounceBreak1) return (c * ((kBounce * x) * x)) + b;
    if (x < kBounceBreak2) {
        const fix v = x - kBounceOffset1;
        return (c * (((kBounce * v) * v) + kBounceLevel1)) + b;
    }
    if (x < kBounceBreak3) {
        const fix v = x - kBounceOffset2;
        return (c * (((kBounce * v) * v) + kBounceLevel2)) + b;
    }
    const fix v = x - kBounceOffset3;
    return (c * (((kBounce * v) * v) + kBounceLevel3)) + b;
}
fix FEasingFunction::BounceEaseIn(fix t, fix b, fix c, fix d) {
    // Plays the out curve backwards from a zero start and subtracts it from c; b is added last so
    // that it is not mirrored too.
    return (c - BounceEaseOut(d - t, fix::Zero, c, d)) + b;
}
fix FEasingFunction::BounceEaseInOut(fix t, fix b, fix c, fix d) {
    if (t < d / kTwo) return (BounceEaseIn(t * kTwo, fix::Zero, c, d) * kHalf) + b;
    // The zero start keeps b out of the halving. With c = 8, d = 4, t = 3 the out curve at x = 0.5
    // gives 6.125, so the result is 3.0625 + 4 = 7.0625 above b.
    return ((BounceEaseOut((t * kTwo) - d, fix::Zero, c, d) * kHalf) + (c * kHalf)) + b;
}
fix FEasingFunction::BounceEaseOutIn(fix t, fix b, fix c, fix d) {
    return OutIn<BounceEaseOut, BounceEaseIn>(t, b, c, d);
}

fix FEasingFunction::BackEaseIn(fix t, fix b, fix c, fix d) {
    const fix x = X(t, d);
    // The last factor is negative below x of about 0.63, so the curve first moves away from the
    // target: x = 0.5 gives about -0.088 * c.
    return (((c * x) * x) * ((kBackSPlusOne * x) - kBackS)) + b;
}
fix FEasingFunction::BackEaseOut(fix t, fix b, fix c, fix d) {
    const fix u = X(t, d) - kOne;
    // The mirrored overshoot: x = 0.5 already gives about 1.088 * c, and the curve settles back to
    // c as u reaches 0.
    return (c * (((u * u) * ((kBackSPlusOne * u) + kBackS)) + kOne)) + b;
}
fix FEasingFunction::BackEaseInOut(fix t, fix b, fix c, fix d) {
    // The larger overshoot, about 2.595, makes up for each half covering only c / 2.
    const fix s2 = kBackS * kBackInOut;
    const fix h = H(t, d);
    if (h < kOne) return ((c / kTwo) * ((h * h) * (((s2 + kOne) * h) - s2))) + b;
    const fix k = h - kTwo;
    return ((c / kTwo) * (((k * k) * (((s2 + kOne) * k) + s2)) + kTwo)) + b;
}
fix FEasingFunction::BackEaseOutIn(fix t, fix b, fix c, fix d) { return OutIn<BackEaseOut, BackEaseIn>(t, b, c, d); }

namespace {

// The curves of kinds 6 to 45 in kind order.
constexpr int kFirstNamed = 6;
// The position is the kind minus 6, so kind 10 picks entry 4, ExpoEaseOut. The order must follow
// the Method values.
constexpr std::array<FEasingFunction::Curve, 40> kCurves = {
    FEasingFunction::QuadEaseOut,      FEasingFunction::QuadEaseIn,       FEasingFunction::QuadEaseInOut,
    FEasingFunction::QuadEaseOutIn,    FEasingFunction::ExpoEaseOut,      FEasingFunction::ExpoEaseIn,
    FEasingFunction::ExpoEaseInOut,    FEasingFunction::ExpoEaseOutIn,    FEasingFunction::CubicEaseOut,
    FEasingFunction::CubicEaseIn,      FEasingFunction::CubicEaseInOut,   FEasingFunction::CubicEaseOutIn,
    FEasingFunction::QuartEaseOut,     FEasingFunction::QuartEaseIn,      FEasingFunction::QuartEaseInOut,
    FEasingFunction::QuartEaseOutIn,   FEasingFunction::QuintEaseOut,     FEasingFunction::QuintEaseIn,
    FEasingFunction::QuintEaseInOut,   FEasingFunction::QuintEaseOutIn,   FEasingFunction::CircEaseOut,
    FEasingFunction::CircEaseIn,       FEasingFunction::CircEaseInOut,    FEasingFunction::CircEaseOutIn,
    FEasingFunction::SineEaseOut,      FEasingFunction::SineEaseIn,       FEasingFunction::SineEaseInOut,
    FEasingFunction::SineEaseOutIn,    FEasingFunction::ElasticEaseOut,   FEasingFunction::ElasticEaseIn,
    FEasingFunction::ElasticEaseInOut, FEasingFunction::ElasticEaseOutIn, FEasingFunction::BounceEaseOut,
    FEasingFunction::BounceEaseIn,     FEasingFunction::BounceEaseInOut,  FEasingFunction::BounceEaseOutIn,
    FEasingFunction::BackEaseOut,      FEasingFunction::BackEaseIn,       FEasingFunction::BackEaseInOut,
    FEasingFunction::BackEaseOutIn,
};
// Ties the table's length to the last kind, but two swapped entries would still compile.
static_assert(kFirstNamed + static_cast<int>(kCurves.size()) - 1 == static_cast<int>(Method::BackEaseOutIn));

}  // namespace

fix FEasingFunction::Evaluate(fix startValue, fix endValue, fix currentTime, fix duration, Method easingType) {
    // Curves take a change, not an end: from 2 to 10 gives c = 8.
    const fix c = endValue - startValue;
    const int kind = static_cast<int>(easingType);
    if (kind == static_cast<int>(Method::Linear)) return Linear(currentTime, startValue, c, duration);
    if (kind >= kFirstNamed && kind < kFirstNamed + static_cast<int>(kCurves.size())) {
        return kCurves[static_cast<std::size_t>(kind - kFirstNamed)](currentTime, startValue, c, duration);
    }
    // Unknown kinds: the end value stands in the place of the change.
    return Linear(currentTime, startValue, endValue, duration);
}

}  // namespace qor
