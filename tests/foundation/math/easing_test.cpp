/*
 * Checks the fixed-point easing curves against double-precision references. Kinds builds a table
 * tying a curve kind to its function and its reference, and the first test walks that table at
 * five times, calling the curve both directly and through Evaluate. The remaining tests pin exact
 * results that a tolerance would hide: end points, bounce breakpoints, the midpoint of out-in
 * curves, unknown kinds and a zero duration. Curves take time, start, change and duration, while
 * Evaluate takes start, end value, time and duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "foundation/errors/errors.h"
#include "foundation/math/feasing_function.h"
#include "foundation/math/fmath.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

using E = FEasingFunction;
using M = FEasingFunction::Method;

// Double-precision forms of the curves. Pow in fix rounds its exponent down to a whole
// number, so the reference does the same.
double Pw(double e) { return std::pow(2.0, std::floor(e)); }
constexpr double kPi = 3.14159265358979323846;
using Ref = std::function<double(double t, double b, double c, double d)>;

// Joins two curves, each run at double speed over half the change. With d = 4, t = 3 becomes in(2,
// b + c/2, c/2, 4). The strict < sends t = d / 2 to the in curve at time 0, which matters for
// curves that do not start exactly at their b.
Ref OutInRef(Ref out, Ref in) {
    return [=](double t, double b, double c, double d) {
        return t < d / 2 ? out(t * 2, b, c / 2, d) : in(t * 2 - d, b + c / 2, c / 2, d);
    };
}

// The breakpoints and offsets are float literals widened to double, so the branch choice follows
// the float values and not the exact elevenths. At t / d = 0.5 the second row applies: v is about
// -0.04545, k * v * v about 0.015625, so the result is about 0.765625 c + b.
double BounceOutRef(double t, double b, double c, double d) {
    const double x = t / d, k = 7.5625;
    if (x < 0.36363637f) return c * k * x * x + b;
    if (x < 0.72727275f) {
        const double v = x - 0.54545456f;
        return c * (k * v * v + 0.75) + b;
    }
    if (x < 0.90909094f) {
        const double v = x - 0.8181818f;
        return c * (k * v * v + 0.9375) + b;
    }
    const double v = x - 0.95454544f;
    return c * (k * v * v + 0.984375) + b;
}
// Mirrors the out curve in time and value. The inner call gets a start of 0 so that b is added
// just once, at the end.
double BounceInRef(double t, double b, double c, double d) { return c - BounceOutRef(d - t, 0, c, d) + b; }
// 2^-10 is 1/1024, so without the t == d case the curve would stop c/1024 short of b + c.
double ExpoOutRef(double t, double b, double c, double d) { return t == d ? b + c : c * (1 - Pw(-10 * t / d)) + b; }
// At t = 0 the mirrored time is d, which hits the exact case of ExpoOutRef and gives b. At t = d
// it is 0, where 1 - 2^0 = 0 leaves b + c.
double ExpoInRef(double t, double b, double c, double d) { return c - ExpoOutRef(d - t, 0, c, d) + b; }
// The quarter-period shift s makes the sine -1 at t = 0, so -c + c + b starts the curve at b. The
// end needs its own case because the decayed wave is still not zero there.
double ElasticOutRef(double t, double b, double c, double d) {
    const double x = t / d, p = d * 0.3, s = p / 4;
    return x == 1 ? b + c : c * Pw(-10 * x) * std::sin((x * d - s) * 2 * kPi / p) + c + b;
}
// Only the end is exact. At t = 0 the factor is 2^-10 and the sine is 0.5, so the curve starts at
// b - c/2048, a value the exact-ends test relies on.
double ElasticInRef(double t, double b, double c, double d) {
    const double x = t / d, u = x - 1, p = d * 0.3, s = p / 4;
    return x == 1 ? b + c : -(c * Pw(10 * u) * std::sin((u * d - s) * 2 * kPi / p)) + b;
}

// One table row. The method and the curve must name the same easing, since the first test demands
// equal results from both, and ref is the independent formula they are measured against.
struct Kind {
    M method;
    E::Curve curve;
    Ref ref;
};

// The reference lambdas capture by value because they outlive this call inside the returned rows;
// capturing the local helpers by reference would leave them dangling.
std::vector<Kind> Kinds() {
    // s sets the overshoot of the plain back curves. The in-out back curve uses the larger s2,
    // about 2.595, in both of its halves.
    const double s = 1.70158, s2 = 1.70158 * 1.525;
    auto x = [](double t, double d) { return t / d; };
    // Time in units of half the duration, so it runs from 0 to 2 and the in-out curves switch
    // halves at 1. With d = 4, t = 3 gives 1.5.
    auto h = [](double t, double d) { return t / (d / 2); };
    Ref quadOut = [=](double t, double b, double c, double d) { return -c * x(t, d) * (x(t, d) - 2) + b; };
    Ref quadIn = [=](double t, double b, double c, double d) { return c * std::pow(x(t, d), 2) + b; };
    // x - 1 runs from -1 to 0, so its cube plus 1 runs from 0 to 1.
    Ref cubicOut = [=](double t, double b, double c, double d) { return c * (std::pow(x(t, d) - 1, 3) + 1) + b; };
    Ref cubicIn = [=](double t, double b, double c, double d) { return c * std::pow(x(t, d), 3) + b; };
    // An even power loses the sign of x - 1, so this form negates: at x = 0 it is -c * (1 - 1) = 0
    // and at x = 1 it is -c * (0 - 1) = c.
    Ref quartOut = [=](double t, double b, double c, double d) { return -c * (std::pow(x(t, d) - 1, 4) - 1) + b; };
    Ref quartIn = [=](double t, double b, double c, double d) { return c * std::pow(x(t, d), 4) + b; };
    Ref quintOut = [=](double t, double b, double c, double d) { return c * (std::pow(x(t, d) - 1, 5) + 1) + b; };
    Ref quintIn = [=](double t, double b, double c, double d) { return c * std::pow(x(t, d), 5) + b; };
    // The root is real only for x from 0 to 2; beyond that std::sqrt yields NaN. The sampled times
    // keep x between 0 and 1.
    Ref circOut = [=](double t, double b, double c, double d) {
        return c * std::sqrt(1 - std::pow(x(t, d) - 1, 2)) + b;
    };
    Ref circIn = [=](double t, double b, double c, double d) {
        return -c * (std::sqrt(1 - std::pow(x(t, d), 2)) - 1) + b;
    };
    Ref sineOut = [=](double t, double b, double c, double d) { return c * std::sin(x(t, d) * kPi / 2) + b; };
    // The negated cosine climbs from -c to 0, so the extra + c puts the start at b.
    Ref sineIn = [=](double t, double b, double c, double d) { return -c * std::cos(x(t, d) * kPi / 2) + c + b; };
    Ref backOut = [=](double t, double b, double c, double d) {
        const double u = x(t, d) - 1;
        return c * (u * u * ((s + 1) * u + s) + 1) + b;
    };
    // Negative while x is below s / (s + 1), about 0.63. At x = 0.5 it is 0.25 * (1.35079 -
    // 1.70158), about -0.088 c, so the curve first moves away from its target.
    Ref backIn = [=](double t, double b, double c, double d) {
        return c * x(t, d) * x(t, d) * ((s + 1) * x(t, d) - s) + b;
    };
    return {
        {M::Linear, E::Linear, [](double t, double b, double c, double d) { return c * t / d + b; }},
        {M::QuadEaseOut, E::QuadEaseOut, quadOut},
        {M::QuadEaseIn, E::QuadEaseIn, quadIn},
        {M::QuadEaseInOut, E::QuadEaseInOut,
         [=](double t, double b, double c, double d) {
             // Both halves meet at c/2, since g = 0 gives -c/2 * -1. For b = 10, c = 20, d = 4 and
             // t = 3, g is 0.5 and the result is 10 + 17.5 = 27.5.
             const double hh = h(t, d), g = hh - 1;
             return hh < 1 ? c / 2 * hh * hh + b : -c / 2 * (g * (g - 2) - 1) + b;
         }},
        {M::QuadEaseOutIn, E::QuadEaseOutIn, OutInRef(quadOut, quadIn)},
        {M::ExpoEaseOut, E::ExpoEaseOut, ExpoOutRef},
        {M::ExpoEaseIn, E::ExpoEaseIn, ExpoInRef},
        {M::ExpoEaseInOut, E::ExpoEaseInOut,
         [=](double t, double b, double c, double d) {
             const double hh = h(t, d), g = hh - 1;
             // The two end cases are needed because the halves only approach their limits: at t =
             // 0 the formula would give b + c/2048.
             if (t == 0) return b;
             if (t == d) return b + c;
             return hh < 1 ? c / 2 * Pw(10 * g) + b : c / 2 * (2 - Pw(-10 * g)) + b;
         }},
        {M::ExpoEaseOutIn, E::ExpoEaseOutIn, OutInRef(ExpoOutRef, ExpoInRef)},
        {M::CubicEaseOut, E::CubicEaseOut, cubicOut},
        {M::CubicEaseIn, E::CubicEaseIn, cubicIn},
        {M::CubicEaseInOut, E::CubicEaseInOut,
         [=](double t, double b, double c, double d) {
             // k runs from -1 to 0 over the second half, so k^3 + 2 goes from 1 to 2 and the half
             // covers c/2 to c. At t = 3 of 4, k = -0.5 gives 1.875 * c/2.
             const double hh = h(t, d), k = hh - 2;
             return hh < 1 ? c / 2 * std::pow(hh, 3) + b : c / 2 * (std::pow(k, 3) + 2) + b;
         }},
        {M::CubicEaseOutIn, E::CubicEaseOutIn, OutInRef(cubicOut, cubicIn)},
        {M::QuartEaseOut, E::QuartEaseOut, quartOut},
        {M::QuartEaseIn, E::QuartEaseIn, quartIn},
        {M::QuartEaseInOut, E::QuartEaseInOut,
         [=](double t, double b, double c, double d) {
             // With an even power the second half flips its sign: k^4 - 2 goes from -1 to -2, and
             // -c/2 turns that into c/2 to c.
             const double hh = h(t, d), k = hh - 2;
             return hh < 1 ? c / 2 * std::pow(hh, 4) + b : -c / 2 * (std::pow(k, 4) - 2) + b;
         }},
        {M::QuartEaseOutIn, E::QuartEaseOutIn, OutInRef(quartOut, quartIn)},
        {M::QuintEaseOut, E::QuintEaseOut, quintOut},
        {M::QuintEaseIn, E::QuintEaseIn, quintIn},
        {M::QuintEaseInOut, E::QuintEaseInOut,
         [=](double t, double b, double c, double d) {
             const double hh = h(t, d), k = hh - 2;
             return hh < 1 ? c / 2 * std::pow(hh, 5) + b : c / 2 * (std::pow(k, 5) + 2) + b;
         }},
        {M::QuintEaseOutIn, E::QuintEaseOutIn, OutInRef(quintOut, quintIn)},
        {M::CircEaseOut, E::CircEaseOut, circOut},
        {M::CircEaseIn, E::CircEaseIn, circIn},
        {M::CircEaseInOut, E::CircEaseInOut,
         [=](double t, double b, double c, double d) {
             const double hh = h(t, d), k = hh - 2;
             return hh < 1 ? -c / 2 * (std::sqrt(1 - hh * hh) - 1) + b : c / 2 * (std::sqrt(1 - k * k) + 1) + b;
         }},
        {M::CircEaseOutIn, E::CircEaseOutIn, OutInRef(circOut, circIn)},
        {M::SineEaseOut, E::SineEaseOut, sineOut},
        {M::SineEaseIn, E::SineEaseIn, sineIn},
        {M::SineEaseInOut, E::SineEaseInOut,
         [=](double t, double b, double c, double d) {
             const double hh = h(t, d), g = hh - 1;
             return hh < 1 ? c / 2 * std::sin(kPi * hh / 2) + b : -c / 2 * (std::cos(kPi * g / 2) - 2) + b;
         }},
        {M::SineEaseOutIn, E::SineEaseOutIn, OutInRef(sineOut, sineIn)},
        {M::ElasticEaseOut, E::ElasticEaseOut, ElasticOutRef},
        {M::ElasticEaseIn, E::ElasticEaseIn, ElasticInRef},
        {M::ElasticEaseInOut, E::ElasticEaseInOut,
         [=](double t, double b, double c, double d) {
             // The period factor is a float literal widened to double and differs from the 0.3 of
             // the one-way elastic curves. Both halves share the wave, and at g = 0 it is -1,
             // which puts the middle at b + c/2.
             const double hh = h(t, d), g = hh - 1, p = d * 0.45000002f, sq = p / 4;
             if (hh == 2) return b + c;
             const double wave = std::sin((g * d - sq) * 2 * kPi / p);
             return hh < 1 ? -0.5 * (c * Pw(10 * g) * wave) + b : c * Pw(-10 * g) * wave * 0.5 + c + b;
         }},
        {M::ElasticEaseOutIn, E::ElasticEaseOutIn, OutInRef(ElasticOutRef, ElasticInRef)},
        {M::BounceEaseOut, E::BounceEaseOut, BounceOutRef},
        {M::BounceEaseIn, E::BounceEaseIn, BounceInRef},
        {M::BounceEaseInOut, E::BounceEaseInOut,
         [=](double t, double b, double c, double d) {
             // Both inner calls start from 0 and are halved afterwards, so b is added once. At t =
             // d / 2 the out curve begins at 0 and the result is b + c/2.
             return t < d / 2 ? BounceInRef(t * 2, 0, c, d) * 0.5 + b
                              : BounceOutRef(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
         }},
        {M::BounceEaseOutIn, E::BounceEaseOutIn, OutInRef(BounceOutRef, BounceInRef)},
        {M::BackEaseOut, E::BackEaseOut, backOut},
        {M::BackEaseIn, E::BackEaseIn, backIn},
        {M::BackEaseInOut, E::BackEaseInOut,
         [=](double t, double b, double c, double d) {
             const double hh = h(t, d), k = hh - 2;
             return hh < 1 ? c / 2 * (hh * hh * ((s2 + 1) * hh - s2)) + b
                           : c / 2 * (k * k * ((s2 + 1) * k + s2) + 2) + b;
         }},
        {M::BackEaseOutIn, E::BackEaseOutIn, OutInRef(backOut, backIn)},
    };
}

// Catches a curve with a wrong formula or constant, or Evaluate dispatching a kind to the wrong curve.
TEST(EasingTest, EveryKindFollowsItsCurveAtStartQuartersMiddleAndEnd) {
    const auto kinds = Kinds();
    // Linear plus ten families of four variants makes 41, so a row dropped from the table fails
    // here instead of silently shrinking the coverage.
    ASSERT_EQ(kinds.size(), 41u);
    const fix b = fix(10), end = fix(30), d = fix(4);
    for (const auto& k : kinds) {
        for (int step = 0; step <= 4; ++step) {
            const fix t = fix(step);
            // Evaluate receives the end value 30, while the direct call and the reference receive
            // the change, 30 - 10 = 20. The two fixed-point results must match bit for bit; only
            // the comparison with double allows for rounding.
            const fix viaEvaluate = E::Evaluate(b, end, t, d, k.method);
            EXPECT_EQ(viaEvaluate, k.curve(t, b, end - b, d)) << "kind " << static_cast<int>(k.method);
            EXPECT_NEAR(viaEvaluate.AsDouble(), k.ref(step, 10, 20, 4), 2e-3)
                << "kind " << static_cast<int>(k.method) << " at t = " << step;
        }
    }
}

// Catches shortcuts missing where the curve must land exactly, or a constant ExpoEaseIn.
TEST(EasingTest, ExactEndsAndTheExpoEaseInMirror) {
    const fix b = fix(10), c = fix(20), d = fix(4);
    const fix bc = b + c;
    EXPECT_EQ(E::ExpoEaseOut(d, b, c, d), bc);
    EXPECT_EQ(E::ExpoEaseInOut(fix::Zero, b, c, d), b);
    EXPECT_EQ(E::ExpoEaseInOut(d, b, c, d), bc);
    EXPECT_EQ(E::ElasticEaseIn(d, b, c, d), bc);
    EXPECT_EQ(E::ElasticEaseOut(d, b, c, d), bc);
    EXPECT_EQ(E::ElasticEaseInOut(d, b, c, d), bc);
    // No shortcut at the start: about b - c/2048.
    EXPECT_NEAR(E::ElasticEaseIn(fix::Zero, b, c, d).AsDouble(), 10.0 - 20.0 / 2048, 1e-3);
    // The tolerance above would also accept a start of exactly b, so this line makes sure that the
    // small offset is really there.
    EXPECT_NE(E::ElasticEaseIn(fix::Zero, b, c, d), b);

    // ExpoEaseIn (kind 11) starts exactly at b, ends exactly at b + c and rises like an
    // exponential ease-in in between, including through Evaluate and ExpoEaseOutIn's second half.
    EXPECT_EQ(E::ExpoEaseIn(fix::Zero, b, c, d), b);
    EXPECT_EQ(E::ExpoEaseIn(d, b, c, d), bc);
    EXPECT_EQ(E::Evaluate(b, bc, fix::Zero, d, M::ExpoEaseIn), b);
    EXPECT_EQ(E::Evaluate(b, bc, d, d, M::ExpoEaseIn), bc);
    // The mirrored exponent is -10 * 2 / 4 = -5, so the rise at half time is c/32, or 0.625 here.
    EXPECT_EQ(E::ExpoEaseIn(fix(2), b, c, d), b + c / fix(32));
    EXPECT_LT(E::ExpoEaseIn(fix(1), b, c, d), E::ExpoEaseIn(fix(3), b, c, d));
    EXPECT_EQ(E::ExpoEaseOutIn(d, b, c, d), bc);
    // At t = 3 the second half runs ExpoEaseIn at time 2 from b + c/2 with change c/2, which gives
    // 20 + 10/32 = 20.3125.
    EXPECT_GT(E::ExpoEaseOutIn(fix(3), b, c, d), b + c / fix(2));

    // Not clamped: QuadEaseIn at 2d gives b + 4c.
    EXPECT_EQ(E::QuadEaseIn(d * fix(2), b, c, d), b + c * fix(4));
    // Time before the start extrapolates too: c * -4 / 4 = -c.
    EXPECT_EQ(E::Linear(fix(-4), b, c, d), b - c);

    // BackEaseIn dips below b by about 0.1c before rising.
    fix lowest = b;
    // Samples the whole duration in tenths, which is fine enough to land close to the true minimum
    // near t = 1.68.
    for (int i = 0; i <= 40; ++i) lowest = FMath::Min(lowest, E::BackEaseIn(fix(i) / fix(10), b, c, d));
    EXPECT_LT(lowest, b);
    EXPECT_NEAR((b - lowest).AsDouble(), 0.1 * 20, 0.1);
}

// Catches a lost fallback for unknown kinds or a Linear that is not (c * t) / d + b.
TEST(EasingTest, EvaluateByKindAndItsFallback) {
    const fix b = fix(10), end = fix(20), d = fix(4), t = fix(2);
    EXPECT_EQ(E::Evaluate(b, end, t, d, M::Linear), fix(15));
    for (int unknown : {1, 3, 5, -1, 46, 1000}) {
        // The fallback is the end value. At this time Linear would give 15, so falling back to
        // Linear would be noticed.
        EXPECT_EQ(E::Evaluate(b, end, t, d, static_cast<M>(unknown)), fix(20)) << "kind " << unknown;
    }
    // Linear multiplies before it divides: (c * t) / d, not c * (t / d).
    EXPECT_EQ(E::Linear(fix(1), fix(0), fix(1), fix(3)), fix::FromRaw(0x55555555));
    // The case above, with c = 1 and t = 1, reads the same in either order. Here c = 2 would
    // double the rounding error of 1/3 if the division came first.
    EXPECT_EQ(E::Linear(fix::One, fix(0), fix(2), fix(3)), fix(2) / fix(3));
}

// Catches breakpoints compared with <= or taken from the exact fractions instead of the float values.
TEST(EasingTest, BounceBreakpoints) {
    // One is raw 0x100000000, so this is 7 + 9/16 = 7.5625, held exactly.
    const fix k = fix::FromRaw(0x790000000);
    // Raw inputs paired with the constants of the row that must handle them. A value and its
    // neighbour one raw step lower sit on opposite sides of a breakpoint. The levels are 0.75,
    // 0.9375 and 0.984375.
    const struct {
        std::int64_t x;
        std::int64_t offset;  // 0: the first row
        std::int64_t level;
    } rows[] = {
        {0x5D174600 - 1, 0, 0},                    // just below 4/11: first row
        {0x5D174600, 0x8BA2E900, 0xC0000000},      // exactly at the first breakpoint: second row
        {0xBA2E8C00 - 1, 0x8BA2E900, 0xC0000000},  // below 8/11
        {0xBA2E8C00, 0xD1745D00, 0xF0000000},      // at 8/11: third row
        {0xE8BA2F00 - 1, 0xD1745D00, 0xF0000000},  // below 10/11
        {0xE8BA2F00, 0xF45D1700, 0xFC000000},      // at 10/11: last row
        {0x100000000, 0xF45D1700, 0xFC000000},
    };
    // A unit duration makes t / d equal to x to the last bit, so the inputs hit the breakpoints
    // exactly.
    const fix c = fix(1), b = fix(0), d = fix(1);
    for (const auto& r : rows) {
        const fix x = fix::FromRaw(r.x);
        fix want;
        if (r.offset == 0) {
            want = (c * ((k * x) * x)) + b;
        } else {
            const fix v = x - fix::FromRaw(r.offset);
            // The grouping of the products is part of the expectation: fixed-point products round,
            // so another order could differ in the last bit and fail the exact comparison.
            want = (c * (((k * v) * v) + fix::FromRaw(r.level))) + b;
        }
        EXPECT_EQ(E::BounceEaseOut(x, b, c, d), want) << "x raw 0x" << std::hex << r.x;
    }
    // 4/11 here is the float value, which is above the nearest raw value of 4/11.
    EXPECT_GT(fix::FromRaw(0x5D174600), fix(4) / fix(11));
}

// Catches the out-in rule switching halves on the wrong side of d / 2.
TEST(EasingTest, OutInTakesTheInHalfAtTheMidpoint) {
    const fix b = fix(10), c = fix(20), d = fix(4), mid = fix(2);
    // ElasticEaseIn does not start exactly at its b, so the two halves differ at the midpoint.
    EXPECT_EQ(E::ElasticEaseOutIn(mid, b, c, d), E::ElasticEaseIn(fix::Zero, b + c / fix(2), c / fix(2), d));
    // The out half would be called at its full duration here and land exactly on b + c/2 = 20,
    // whereas the in half starts near 20 - 10/2048.
    EXPECT_NE(E::ElasticEaseOutIn(mid, b, c, d), E::ElasticEaseOut(d, b, c / fix(2), d));
    // One raw step earlier the out half must still be in charge.
    EXPECT_EQ(E::QuadEaseOutIn(mid - fix::FromRaw(1), b, c, d),
              E::QuadEaseOut((mid - fix::FromRaw(1)) * fix(2), b, c / fix(2), d));
}

// Catches a zero duration that traps instead of dividing to -1.
TEST(EasingTest, ZeroDurationDividesToMinusOne) {
    const fix b = fix(10), c = fix(20), t = fix(2), zero = fix::Zero;
    EXPECT_EQ(E::Linear(t, b, c, zero), b - fix::One);  // (c * t) / 0 = -1
    EXPECT_EQ(E::QuadEaseIn(t, b, c, zero), b + c);     // x = -1
    EXPECT_EQ(E::CubicEaseIn(t, b, c, zero), b - c);
    EXPECT_EQ(E::Evaluate(b, b + c, t, zero, M::Linear), b - fix::One);
    // Every kind gives a value, except CircEaseOut: with x = -1 it takes the root of
    // 1 - (x - 1)^2 = -3. The other circular kinds reach the root of 1 - 1 = 0.
    for (const auto& k : Kinds()) {
        // CircEaseOutIn does not throw because t < d / 2 is 2 < 0, which is false, so it takes its
        // in half.
        if (k.method == M::CircEaseOut) {
            try {
                E::Evaluate(b, b + c, t, zero, k.method);
                // Needed because a call that returns normally would otherwise skip the catch block
                // and let the test pass.
                ADD_FAILURE() << "CircEaseOut with a zero duration did not throw";
            } catch (const OutOfRangeError& e) {
                EXPECT_STREQ(e.what(), "Negative value passed to Sqrt");
            }
        } else {
            EXPECT_NO_THROW(E::Evaluate(b, b + c, t, zero, k.method)) << "kind " << static_cast<int>(k.method);
        }
    }
    // Calls the curve directly, so the error is shown to come from the curve and not from
    // Evaluate.
    EXPECT_EQ(test::ThrownMessage<OutOfRangeError>([&] { E::CircEaseOut(t, b, c, zero); }),
              "Negative value passed to Sqrt");
}

}  // namespace
}  // namespace qor
