/*
 * Pins the arithmetic of the two- and three-component fixed-point vectors, down to single raw bits
 * where rounding is part of the expected behaviour. Much of it concerns length: a squared length
 * stops fitting near 2^31, so magnitude, distance, clamping and the zero tests are checked on both
 * sides of that limit, against double, against the plain fixed-point root and against hand-worked
 * values. The remaining tests cover angles, operators, interpolation, output-reference overloads,
 * hashing, text and constants. Random inputs use fixed seeds, but standard distributions may
 * differ between libraries, so the checks have to hold for whatever values are drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "foundation/errors/errors.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "foundation/math/fvector_length.h"

namespace qor {
namespace {

// Takes the stored integer with its 32 fractional bits, which lets a test state a result to the
// last bit: Raw(0x80000000) is one half.
fix Raw(std::int64_t r) { return fix::FromRaw(r); }
fix F(double v) { return fix(v); }

// A failure is reported at the line inside this helper, so the text in what is needed to tell the
// callers apart.
void ExpectNear(fix actual, double expected, double tolerance, const char* what = "") {
    EXPECT_NEAR(actual.AsDouble(), expected, tolerance) << what;
}

// Pins rounding as well as value: 0.6 * 2^32 is 0x99999999 and a fraction, 0.8 * 2^32 is
// 0xCCCCCCCC and a fraction, and both fractions are cut off. Rounding to nearest would end in A
// and D.
TEST(FVectorTest, NormalisedThreeFourIsPinned) {
    const FVector3 v(3, 4, 0);
    EXPECT_EQ(v.magnitude(), fix(5));
    const FVector3 n = v.normalized();
    EXPECT_EQ(n, FVector3(Raw(0x99999999), Raw(0xCCCCCCCC), fix::Zero));
    // Every form gives the same bits.
    FVector3 byRef;
    FVector3::Normalize(v, byRef);
    FVector3 inPlace = v;
    inPlace.Normalize();
    EXPECT_EQ(FVector3::Normalize(v), n);
    EXPECT_EQ(byRef, n);
    EXPECT_EQ(inPlace, n);

    const FVector2 n2 = FVector2(3, 4).normalized();
    EXPECT_EQ(n2, FVector2(Raw(0x99999999), Raw(0xCCCCCCCC)));
    EXPECT_EQ(FVector2(3, 4).magnitude(), fix(5));
}

// Normalisation has no zero test: zero stays zero, a vanishing square flips the sign.
TEST(FVectorTest, NormaliseWithoutZeroTest) {
    EXPECT_EQ(FVector2::zero.normalized(), FVector2::zero);
    EXPECT_EQ(FVector3::zero.normalized(), FVector3::zero);
    // The square of one raw step is 2^-64, which vanishes, so the length is 0. The reciprocal of 0
    // comes out as -1, and multiplying by it turns Raw(1) into Raw(-1).
    EXPECT_EQ(FVector3(Raw(1), fix::Zero, fix::Zero).normalized(), FVector3(Raw(-1), fix::Zero, fix::Zero));
    EXPECT_EQ(FVector2(Raw(1), fix::Zero).normalized(), FVector2(Raw(-1), fix::Zero));
}

// Lengths past the wrap of the squared length (about 46341) must be right, not throw.
TEST(FVectorTest, LargeLengthsDoNotWrap) {
    struct Case {
        FVector3 v;
        fix expected;
    };
    // 46341 is the first whole number whose square, 2147488281, exceeds 2^31 - 1. In the (30000,
    // 40000) row each square still fits and only their sum, 2.5e9, does not. The row with -1200000
    // is a scaled 5-12-13 triangle, so its length is exact.
    const Case cases[] = {
        {FVector3(46341, 0, 0), fix(46341)},
        {FVector3(0, -46341, 0), fix(46341)},
        {FVector3(30000, 40000, 0), fix(50000)},
        {FVector3(0, 0, 1 << 30), fix(1 << 30)},
        {FVector3(-1200000, 0, 500000), fix(1300000)},
        {FVector3(2147483647, 0, 0), fix(2147483647)},
        // Beyond the fix range the length saturates.
        {FVector3(fix::MaxValue, fix::MaxValue, fix::MaxValue), fix::MaxValue},
        {FVector3(fix::NaN, fix::Zero, fix::Zero), fix::MaxValue},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.magnitude(), c.expected) << c.v.ToString();
        // The difference from zero is the vector itself, so distance must agree with magnitude,
        // saturation included.
        EXPECT_EQ(FVector3::Distance(c.v, FVector3::zero), c.expected) << c.v.ToString();
    }
    EXPECT_EQ(FVector2(30000, 40000).magnitude(), fix(50000));
    EXPECT_EQ(FVector2(46341, 0).magnitude(), fix(46341));
    EXPECT_EQ(FVector2::Distance(FVector2(-30000, 0), FVector2(30000, 80000)), fix(100000));
    // The coordinate differences themselves would wrap.
    EXPECT_EQ(FVector3::Distance(FVector3(fix::MinValue, fix::Zero, fix::Zero), FVector3::MaxValue), fix::MaxValue);
    // The points lie 4e9 apart, about twice the largest value, so the result has to saturate even
    // though both inputs are in range.
    EXPECT_EQ(FVector2::Distance(FVector2(fix(-2000000000), fix::Zero), FVector2(fix(2000000000), fix::Zero)),
              fix::MaxValue);

    // Random large vectors against double.
    std::mt19937_64 rng(99);
    // With 1e9 per axis the length stays below about 1.74e9, so no draw reaches saturation and
    // every result can be compared with double.
    std::uniform_real_distribution<double> big(-1.0e9, 1.0e9);
    for (int i = 0; i < 500; ++i) {
        const double x = big(rng), y = big(rng), z = big(rng);
        const FVector3 v{fix(x), fix(y), fix(z)};
        // The reference uses the stored components, not x, y and z, so that rounding during
        // conversion to fix does not count as an error.
        const double len = std::sqrt(v.x.AsDouble() * v.x.AsDouble() + v.y.AsDouble() * v.y.AsDouble() +
                                     v.z.AsDouble() * v.z.AsDouble());
        ASSERT_NEAR(v.magnitude().AsDouble(), len, 1e-6) << v.ToString();
    }

    // Normalising long vectors loses precision because the reciprocal has few bits left: 1 /
    // 100000 is raw 42949.67, cut to 42949, and 60000 times that gives about 0.59999. Hence the
    // tolerance of 1e-4.
    const FVector3 n = FVector3(60000, 0, 80000).normalized();
    ExpectNear(n.x, 0.6, 1e-4, "x");
    ExpectNear(n.z, 0.8, 1e-4, "z");
    const FVector2 n2 = FVector2(0, -50000).normalized();
    ExpectNear(n2.y, -1.0, 1e-4, "y");
    ExpectNear(FVector3::Angle(FVector3(50000, 0, 0), FVector3(0, 0, 70000)), 90.0, 1e-3);
    ExpectNear(FVector2::Angle(FVector2(50000, 0), FVector2(-50000, 50000)), 135.0, 1e-2);
    ExpectNear(FVector2::SignedAngle(FVector2(50000, 0), FVector2(0, -90000)), -90.0, 1e-3);
}

// Below the wrap the wide path must give the very bits of fix::Sqrt of the squared length.
TEST(FVectorTest, LengthsBelowTheWrapAreBitIdentical) {
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 4000; ++i) {
        // Components up to about 26000, above the fast-path bound of 16384.
        std::uniform_int_distribution<std::int64_t> comp(-(std::int64_t{26000} << 32), std::int64_t{26000} << 32);
        const FVector3 v(Raw(comp(rng)), Raw(comp(rng)), Raw(comp(rng)));
        const FVector3 w(Raw(comp(rng)), Raw(comp(rng)), Raw(comp(rng)));
        const FVector2 v2(v.x, v.y);
        // Tells whether the squared length stays under 2.1e9, a little below the wrap at 2^31;
        // beyond it the plain square is no valid reference. Single vectors pass, as 3 * 26000^2 is
        // about 2.03e9, but a difference can reach 52000 per axis and may not.
        const auto fits = [](const FVector3& u) {
            return u.x.AsDouble() * u.x.AsDouble() + u.y.AsDouble() * u.y.AsDouble() + u.z.AsDouble() * u.z.AsDouble() <
                   2.1e9;
        };
        if (fits(v)) {
            ASSERT_EQ(v.magnitude(), fix::Sqrt(v.sqrMagnitude())) << v.ToString();
        }
        if (fits(v - w)) {
            ASSERT_EQ(FVector3::Distance(v, w), fix::Sqrt(FVector3::DistanceSquared(v, w)));
        }
        if (fits(v2.ToTSVector())) {
            ASSERT_EQ(v2.magnitude(), fix::Sqrt(v2.LengthSquared()));
        }
    }
    // The wide root rounds exactly as fix::Sqrt.
    std::uniform_int_distribution<std::int64_t> raw(0, fix::MAX_VALUE);
    for (int i = 0; i < 4000; ++i) {
        // The first eight rounds take the largest raw values. Later ones shift a random value
        // right by 0 to 59 bits, so small and tiny inputs are covered too, which a uniform draw
        // would almost never yield.
        const std::int64_t r = i < 8 ? fix::MAX_VALUE - i : raw(rng) >> (i % 60);
        ASSERT_EQ(detail::WideSqrt(static_cast<detail::u128>(r)), fix::Sqrt(Raw(r))) << r;
    }
}

// Long vectors whose squared length would wrap to zero or below are neither zero
// nor short.
TEST(FVectorTest, ZeroTestsAndClampUseTheExactSquare) {
    // 65536^2 is 2^32, which wraps to exactly 0, while 50000^2 = 2.5e9 wraps to a negative number.
    // Tests on the wrapped square would call both vectors tiny.
    EXPECT_FALSE(FVector3(65536, 0, 0).IsZero());
    EXPECT_FALSE(FVector3(0, 0, 65536).IsNearlyZero());
    EXPECT_FALSE(FVector3(50000, 0, 0).IsNearlyZero());
    EXPECT_FALSE(FVector3(fix::MinValue, fix::Zero, fix::Zero).IsZero());
    // A square wrapped to a negative number would compare below 10^2 and leave the vector at full
    // length.
    const FVector2 c = FVector2::ClampMagnitude(FVector2(50000, 0), fix(10));
    EXPECT_NEAR(c.x.AsDouble(), 10.0, 1e-3);
    EXPECT_EQ(c.y, fix::Zero);
    EXPECT_EQ(FVector2::ClampMagnitude(FVector2(50000, 0), fix(60000)), FVector2(50000, 0));
    EXPECT_EQ(FVector2::ClampMagnitude(FVector2(3, 4), fix::MaxValue), FVector2(3, 4));
    // A negative maxLength squares to a positive limit, as before.
    EXPECT_EQ(FVector2::ClampMagnitude(FVector2(3, 4), fix(-10)), FVector2(3, 4));
    // Below the wrap the results are those of the wrapping squared length.
    std::mt19937_64 rng(77);
    // Two components of at most 20000 give a square of at most 8e8, so the wrapping LengthSquared
    // used for the expected value is still exact.
    std::uniform_int_distribution<std::int64_t> comp(-(std::int64_t{20000} << 32), std::int64_t{20000} << 32);
    // Up to 2^28 raw, or 1/16, which puts squared lengths on both sides of the nearly-zero
    // threshold.
    std::uniform_int_distribution<std::int64_t> small(-(std::int64_t{1} << 28), std::int64_t{1} << 28);
    for (int i = 0; i < 3000; ++i) {
        const FVector2 v(Raw(comp(rng)), Raw(comp(rng)));
        // Every third limit is an arbitrary 64-bit pattern, negative or huge, to exercise squares
        // that overflow; the others have the same range as the components.
        const fix m = i % 3 == 0 ? Raw(static_cast<std::int64_t>(rng())) : Raw(comp(rng));
        // The comparison is strict, so a vector exactly at the limit comes back unchanged rather
        // than being normalised and losing bits.
        const FVector2 expected = v.LengthSquared() > fix::OverflowMul(m, m) ? v.normalized() * m : v;
        ASSERT_EQ(FVector2::ClampMagnitude(v, m), expected);
        const FVector3 s(Raw(small(rng)), Raw(small(rng) >> (i % 20)), Raw(small(rng)));
        ASSERT_EQ(s.IsZero(), s.sqrMagnitude() == fix::Zero);
        ASSERT_EQ(s.IsNearlyZero(), s.sqrMagnitude() < FVector3::ZeroEpsilonSq);
    }
}

// The two-component clamp only shortens, while the three-component one rescales to maxLength in
// either direction: (3, 4, 0) with 10 grows to (6, 8, 0). Code moved from one type to the other
// changes behaviour here.
TEST(FVectorTest, ClampMagnitudeDiffersBetweenTheTypes) {
    EXPECT_EQ(FVector2::ClampMagnitude(FVector2(3, 4), fix(10)), FVector2(3, 4));
    // Built from the truncated unit vector: 0x99999999 * 2.5 is 0x17FFFFFFE and a half, and the
    // half is dropped. The exact answer would be 1.5, two raw steps higher.
    EXPECT_EQ(FVector2::ClampMagnitude(FVector2(3, 4), F(2.5)), FVector2(Raw(0x17FFFFFFE), Raw(0x1FFFFFFFE)));
    // A huge maxLength saturates its square and leaves the vector alone.
    EXPECT_EQ(FVector2::ClampMagnitude(FVector2(3, 4), fix(100000)), FVector2(3, 4));
    const FVector3 c = FVector3::ClampMagnitude(FVector3(3, 4, 0), fix(10));
    ExpectNear(c.x, 6.0, 1e-6);
    ExpectNear(c.y, 8.0, 1e-6);
    EXPECT_EQ(c.z, fix::Zero);
    EXPECT_EQ(FVector3::ClampMagnitude(FVector3::zero, fix(10)), FVector3::zero);
}

TEST(FVectorTest, AnglesArePinned) {
    // One raw step below 90, which is 0x5A00000000; the opposite directions further down likewise
    // end one step short of 180.
    EXPECT_EQ(FVector2::Angle(FVector2::right, FVector2::up), Raw(0x59FFFFFFFF));
    EXPECT_EQ(FVector2::Angle(FVector2::up, FVector2::up), fix::Zero);
    EXPECT_EQ(FVector2::Angle(FVector2::right, FVector2::left), Raw(0xB3FFFFFFFF));
    EXPECT_EQ(FVector3::Angle(FVector3::right, FVector3::up), Raw(0x59FFFFFFFF));
    EXPECT_EQ(FVector3::Angle(FVector3::forward, FVector3::back), Raw(0xB3FFFFFFFF));

    struct Case {
        FVector2 from, to;
        double expected;
    };
    // The sign depends on from.x as well as on the cross product. From right to up the cross
    // product is 1 and the angle positive; from left to (-0.7, 0.7) it is -0.7, yet the angle is
    // positive too.
    const Case cases[] = {
        {FVector2::right, FVector2::up, 90},
        {FVector2::right, FVector2::down, -90},
        {FVector2::left, FVector2(F(-0.7), F(0.7)), 45},
        {FVector2::left, FVector2(F(-0.7), F(-0.7)), -45},
        {FVector2::up, FVector2::right, -90},
        // from.x = 0: negative unless the cross product is 0 too.
        {FVector2::up, FVector2::left, -90},
        {FVector2::up, FVector2::up, 0},
    };
    for (const auto& c : cases) {
        // The temporary string lives until the full expression ends, so the pointer stays valid
        // during the call.
        ExpectNear(FVector2::SignedAngle(c.from, c.to), c.expected, 1e-3, c.to.ToString().c_str());
    }
}

TEST(FVectorTest, ProductsQuotientsAndInterpolation) {
    // The same operator means different things: for three components it is the dot product, 4 + 10
    // + 18 = 32, for two it multiplies component by component.
    EXPECT_EQ(FVector3(1, 2, 3) * FVector3(4, 5, 6), fix(32));
    EXPECT_EQ(FVector2(1, 2) * FVector2(4, 5), FVector2(4, 10));
    EXPECT_EQ(FVector3(1, 0, 0) % FVector3(0, 1, 0), FVector3::forward);
    EXPECT_EQ(FVector2::Cross(FVector2::right, FVector2::up), fix::One);
    // Dividing a positive value by zero gives -1 here. The three-component type does so per
    // component, while the two-component type first forms 1 / 0 = -1 and then multiplies, which
    // yields -5 and -6.
    EXPECT_EQ(FVector3(5, 6, 7) / fix::Zero, FVector3(-1, -1, -1));
    EXPECT_EQ(FVector2(5, 6) / fix::Zero, FVector2(-5, -6));
    // FVector2 divides once and multiplies; FVector3 divides each component.
    EXPECT_EQ(FVector2(1, 0) / fix(3), FVector2(fix::One * (fix::One / fix(3)), fix::Zero));
    EXPECT_EQ(FVector3(1, 0, 0) / fix(3), FVector3(fix::One / fix(3), fix::Zero, fix::Zero));

    const FVector2 a(1, 2), b(5, -2);
    // The two-component Lerp limits the factor 1.5 to 1 and ends at b; the unclamped form runs on
    // to 1 + 4 * 1.5 = 7.
    EXPECT_EQ(FVector2::Lerp(a, b, F(1.5)), b);
    EXPECT_EQ(FVector2::LerpUnclamped(a, b, F(1.5)), FVector2(7, -4));
    const FVector3 a3(1, 2, 3), b3(5, -2, 4);
    // The three-component Lerp has no limit on the factor, so z becomes 3 + 1 * 1.5 = 4.5.
    EXPECT_EQ(FVector3::Lerp(a3, b3, F(1.5)), a3 + (b3 - a3) * F(1.5));
    EXPECT_EQ(FVector3::Lerp(a3, b3, F(1.5)), FVector3(fix(7), fix(-4), F(4.5)));

    EXPECT_EQ(FVector3::Min(FVector3(1, 5, 3), FVector3(2, 4, 3)), FVector3(1, 4, 3));
    EXPECT_EQ(FVector3::Max(FVector3(1, 5, 3), FVector3(2, 4, 3)), FVector3(2, 5, 3));
    EXPECT_EQ(FVector2::Clamp(FVector2(-3, 9), FVector2(0, 0), FVector2(5, 5)), FVector2(0, 5));
    // At 0.25 the weight is 3 * 0.0625 - 2 * 0.015625 = 0.15625, raw 0x28000000. Scaled by 4 it is
    // 0.625, raw 0xA0000000.
    EXPECT_EQ(FVector2::SmoothStep(FVector2(0, 0), FVector2(1, 4), F(0.25)),
              FVector2(Raw(0x28000000), Raw(0xA0000000)));
    // Evenly spaced points on a line make the curve follow that line, so halfway lies midway
    // between the second and third point.
    EXPECT_EQ(FVector2::CatmullRom(FVector2(0, 0), FVector2(1, 1), FVector2(2, 2), FVector2(3, 3), F(0.5)),
              FVector2(F(1.5), F(1.5)));
    EXPECT_EQ(FVector2::Reflect(FVector2(1, -1), FVector2::up), FVector2(1, 1));
    EXPECT_EQ(FVector3::Abs(FVector3(-1, 2, -3)), FVector3(1, 2, 3));
    EXPECT_EQ(FVector3::Scale(FVector3(1, 2, 3), FVector3(2, 3, 4)), FVector3(2, 6, 12));
    EXPECT_EQ(FVector2(3, 4).ToTSVector(), FVector3(3, 4, 0));
}

// Each reference form must give the bits of its by-value twin.
TEST(FVectorTest, ReferenceFormsMatchValueForms) {
    // Values such as -0.3, 0.1 and 0.37 have no exact binary form, so two overloads that multiply
    // or round in a different order are likely to differ in the last bits.
    const FVector2 a(F(1.25), F(-7.5)), b(F(-0.3), F(2.75)), c(F(4.5), F(0.1)), d(F(-2), F(9));
    const fix t = F(0.37);
    // The outputs are reused from call to call, so an overload that fails to write leaves the
    // previous result behind and is noticed.
    FVector2 r;
    fix s;
    FVector2::Add(a, b, r);
    EXPECT_EQ(r, FVector2::Add(a, b));
    FVector2::Subtract(a, b, r);
    EXPECT_EQ(r, FVector2::Subtract(a, b));
    FVector2::Negate(a, r);
    EXPECT_EQ(r, FVector2::Negate(a));
    FVector2::Multiply(a, t, r);
    EXPECT_EQ(r, a * t);
    FVector2::Multiply(a, b, r);
    EXPECT_EQ(r, a * b);
    FVector2::Divide(a, t, r);
    EXPECT_EQ(r, a / t);
    FVector2::Divide(a, b, r);
    EXPECT_EQ(r, a / b);
    FVector2::Dot(a, b, s);
    EXPECT_EQ(s, FVector2::Dot(a, b));
    FVector2::Cross(a, b, s);
    EXPECT_EQ(s, FVector2::Cross(a, b));
    FVector2::Distance(a, b, s);
    EXPECT_EQ(s, FVector2::Distance(a, b));
    FVector2::DistanceSquared(a, b, s);
    EXPECT_EQ(s, FVector2::DistanceSquared(a, b));
    FVector2::Min(a, b, r);
    EXPECT_EQ(r, FVector2::Min(a, b));
    FVector2::Max(a, b, r);
    EXPECT_EQ(r, FVector2::Max(a, b));
    // On y the lower bound 2.75 lies above the upper bound 0.1, so the result depends on which
    // bound is applied last; both forms must use the same order.
    FVector2::Clamp(a, b, c, r);
    EXPECT_EQ(r, FVector2::Clamp(a, b, c));
    FVector2::LerpUnclamped(a, b, t, r);
    EXPECT_EQ(r, FVector2::LerpUnclamped(a, b, t));
    FVector2::SmoothStep(a, b, t, r);
    EXPECT_EQ(r, FVector2::SmoothStep(a, b, t));
    FVector2::Hermite(a, b, c, d, t, r);
    EXPECT_EQ(r, FVector2::Hermite(a, b, c, d, t));
    FVector2::CatmullRom(a, b, c, d, t, r);
    EXPECT_EQ(r, FVector2::CatmullRom(a, b, c, d, t));
    FVector2::Barycentric(a, b, c, t, F(0.2), r);
    EXPECT_EQ(r, FVector2::Barycentric(a, b, c, t, F(0.2)));
    FVector2::Normalize(a, r);
    EXPECT_EQ(r, FVector2::Normalize(a));
    FVector2::Reflect(a, b, r);
    EXPECT_EQ(r, FVector2::Reflect(a, b));
    EXPECT_EQ(FVector2::Distance(a, b), fix::Sqrt(FVector2::DistanceSquared(a, b)));

    const FVector3 p(F(1.25), F(-7.5), F(3.3)), q(F(-0.3), F(2.75), F(-1));
    FVector3 v;
    FVector3::Add(p, q, v);
    EXPECT_EQ(v, p + q);
    FVector3::Subtract(p, q, v);
    EXPECT_EQ(v, p - q);
    FVector3::Negate(p, v);
    EXPECT_EQ(v, -p);
    FVector3::Multiply(p, t, v);
    EXPECT_EQ(v, p * t);
    FVector3::Divide(p, t, v);
    EXPECT_EQ(v, p / t);
    FVector3::Cross(p, q, v);
    EXPECT_EQ(v, p % q);
    FVector3::Min(p, q, v);
    EXPECT_EQ(v, FVector3::Min(p, q));
    FVector3::Max(p, q, v);
    EXPECT_EQ(v, FVector3::Max(p, q));
    FVector3::Normalize(p, v);
    EXPECT_EQ(v, p.normalized());
    // The in-place calls build on each other: m is -p after Negate, so Scale is expected to start
    // from -p, not p.
    FVector3 m = p;
    m.Negate();
    EXPECT_EQ(m, -p);
    m.Scale(q);
    EXPECT_EQ(m, FVector3::Scale(-p, q));
    FVector3 s1 = p, s2 = q;
    FVector3::Swap(s1, s2);
    EXPECT_EQ(s1, q);
    EXPECT_EQ(s2, p);
    s1.MakeZero();
    EXPECT_EQ(s1, FVector3::zero);
}

TEST(FVectorTest, EqualityHashAndText) {
    // The expected 0 equals 1 xor 2 xor 3. For two components the -2 below equals 1 + (-3), with
    // fractions dropped towards zero.
    EXPECT_EQ(FVector3(1, 2, 3).GetHashCode(), 0);
    EXPECT_EQ(FVector2(F(1.75), F(-3.5)).GetHashCode(), -2);
    EXPECT_EQ(FVector3(fix(1), F(-2.5), fix(0)).ToString(), "(1.0, -2.5, 0.0)");
    // One decimal is printed, and the tie 0.25 comes out as 0.2, not 0.3.
    EXPECT_EQ(FVector2(F(0.25), F(-10)).ToString(), "(0.2, -10.0)");

    // Equality and IsZero answer different questions: one raw step differs from zero exactly, but
    // its square vanishes, so IsZero holds.
    const FVector3 one(Raw(1), fix::Zero, fix::Zero);
    EXPECT_NE(one, FVector3::zero);
    EXPECT_FALSE(one.Equals(FVector3::zero));
    EXPECT_TRUE(one.IsZero());
    EXPECT_NE(FVector2(Raw(1), fix::Zero), FVector2::zero);
    // The squares 0.0009 and 0.0016 lie on either side of the threshold, which applies to the
    // squared length.
    EXPECT_TRUE(FVector3(F(0.03), fix::Zero, fix::Zero).IsNearlyZero());
    EXPECT_FALSE(FVector3(F(0.04), fix::Zero, fix::Zero).IsNearlyZero());
    EXPECT_EQ(FVector3::ZeroEpsilonSq, fix::Epsilon);
}

TEST(FVectorTest, ConstantsAndConstruction) {
    EXPECT_EQ(FVector3::right, FVector3(1, 0, 0));
    EXPECT_EQ(FVector3::left, FVector3(-1, 0, 0));
    EXPECT_EQ(FVector3::forward, FVector3(0, 0, 1));
    EXPECT_EQ(FVector3::back, FVector3(0, 0, -1));
    EXPECT_EQ(FVector3::down, FVector3(0, -1, 0));
    EXPECT_EQ(FVector3::MinValue.y, fix::MinValue);
    EXPECT_EQ(FVector3::MaxValue.z, fix::MaxValue);
    EXPECT_EQ(FVector3::InternalZero, FVector3::zero);
    EXPECT_EQ(FVector3::Arbitrary, FVector3::one);
    // Leaving out z gives 0, whereas a single argument fills every component.
    EXPECT_EQ(FVector3(fix(2), fix(3)).z, fix::Zero);
    EXPECT_EQ(FVector3(fix(7)), FVector3(7, 7, 7));
    EXPECT_EQ(FVector2::leftVector, FVector2(-1, 0));
    EXPECT_EQ(FVector2::down, FVector2(0, -1));
    EXPECT_EQ(FVector2(fix(4)), FVector2(4, 4));
}

}  // namespace
}  // namespace qor
