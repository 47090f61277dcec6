/*
 * Checks the helper functions of FMath for exact results. The first test runs a table of clamping,
 * interpolation and spline calls whose expected values were worked out from the formulas. The
 * second compares forwarding functions and constants with their counterparts in fix, so it shows
 * that the right operation is called, not how accurate that operation is.
 */
#include "foundation/math/fmath.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Unsigned, so a failure shows the bit pattern as a non-negative number beside the decimal text.
constexpr std::uint64_t Raw(fix x) { return static_cast<std::uint64_t>(x.RawValue()); }

// Here the expectation is itself a fix, so rows can state readable values and fall back to FromRaw
// where the exact bits matter.
struct RawCase {
    const char* name;
    fix value;
    fix want;
};

// Catches clamping, interpolation and spline forms that drift from their stated formulas.
TEST(FMathTest, ClampingInterpolationAndSplines) {
    const fix q = fix(0.25);
    // With crossed bounds, Clamp returns the minimum. Distance subtracts before taking the
    // absolute value: MaxValue - (-1) wraps to 0x80000000FFFFFFFE, whose magnitude is
    // 0x7FFFFFFF00000002. SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, raw
    // 0x28000000. Barycentric adds weighted differences to the first value: 1 + 0.25 * 2 + 0.5 * 4
    // = 3.5.
    const RawCase cases[] = {
        {"Clamp(5,10,0) min wins", FMath::Clamp(fix(5), fix(10), fix(0)), fix(10)},
        {"Clamp(5,0,3)", FMath::Clamp(fix(5), fix(0), fix(3)), fix(3)},
        {"Clamp(-1,0,3)", FMath::Clamp(fix(-1), fix(0), fix(3)), fix(0)},
        {"Clamp01(2)", FMath::Clamp01(fix(2)), fix::One},
        {"Clamp01(-0.25)", FMath::Clamp01(-q), fix::Zero},
        {"Max3", FMath::Max(fix(1), fix(7), fix(3)), fix(7)},
        {"Max", FMath::Max(fix(-1), fix(-2)), fix(-1)},
        {"Min", FMath::Min(fix(-1), fix(-2)), fix(-2)},
        {"Distance", FMath::Distance(fix(2), fix(-3)), fix(5)},
        {"Distance wraps first", FMath::Distance(fix::MaxValue, fix(-1)), fix::FromRaw(0x7FFFFFFF00000002)},
        {"Lerp(0,10,2) unclamped", FMath::Lerp(fix(0), fix(10), fix(2)), fix(20)},
        {"Lerp(2,4,0.25)", FMath::Lerp(fix(2), fix(4), q), fix(2.5)},
        {"Barycentric", FMath::Barycentric(fix(1), fix(3), fix(5), q, fix::Half), fix(3.5)},
        {"MoveTowards(0,1,0.25)", FMath::MoveTowards(fix(0), fix(1), q), q},
        {"MoveTowards(0,1,2)", FMath::MoveTowards(fix(0), fix(1), fix(2)), fix(1)},
        {"MoveTowards(1,0,-1)", FMath::MoveTowards(fix(1), fix(0), fix(-1)), fix(1)},
        {"MoveTowards(1,0,0.25)", FMath::MoveTowards(fix(1), fix(0), q), fix(0.75)},
        {"SmoothStep(0,1,0.5)", FMath::SmoothStep(fix(0), fix(1), fix::Half), fix::Half},
        {"SmoothStep(0,1,0.25)", FMath::SmoothStep(fix(0), fix(1), q), fix::FromRaw(0x28000000)},
        {"SmoothStep clamps", FMath::SmoothStep(fix(0), fix(1), fix(3)), fix(1)},
        {"Hermite at 0", FMath::Hermite(fix(3), fix(100), fix(5), fix(7), fix::Zero), fix(3)},
        {"Hermite at 1", FMath::Hermite(fix(3), fix(100), fix(5), fix(7), fix::One), fix(5)},
        {"Hermite(0,1,1,1,0.5) straight line", FMath::Hermite(fix(0), fix(1), fix(1), fix(1), fix::Half), fix::Half},
        {"CatmullRom(0,1,2,3,0.5)", FMath::CatmullRom(fix(0), fix(1), fix(2), fix(3), fix::Half), fix(1.5)},
        {"CatmullRom at 0", FMath::CatmullRom(fix(4), fix(1), fix(9), fix(3), fix::Zero), fix(1)},
        {"CatmullRom halves toward minus infinity",
         FMath::CatmullRom(fix(0), fix::FromRaw(-1), fix::FromRaw(-1), fix(0), fix::Zero), fix::FromRaw(-1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Raw(c.value), Raw(c.want)) << c.name << ": got " << c.value.ToString();
    }
}

// Catches a forwarding function bound to the wrong operation.
TEST(FMathTest, ForwardsToTheFixOperations) {
    // The value must lie within [-1, 1] to be a valid argument for both Asin and Acos.
    const fix x = fix(0.75);
    EXPECT_EQ(FMath::Sqrt(fix(4)), fix(2));
    EXPECT_EQ(FMath::Sin(x), fix::Sin(x));
    EXPECT_EQ(FMath::Cos(x), fix::Cos(x));
    EXPECT_EQ(FMath::Tan(x), fix::Tan(x));
    EXPECT_EQ(FMath::Asin(x), fix::Asin(x));
    EXPECT_EQ(FMath::Acos(x), fix::Acos(x));
    EXPECT_EQ(FMath::Atan(x), fix::Atan(x));
    // Different arguments with a negative second one reveal swapped parameters or a lost quadrant.
    EXPECT_EQ(FMath::Atan2(x, fix(-2)), fix::Atan2(x, fix(-2)));
    EXPECT_EQ(FMath::Pow(fix::Zero, fix::Zero), fix::One);
    EXPECT_EQ(FMath::Pow(fix(2), fix(2.5)), fix(4));
    EXPECT_EQ(FMath::Floor(fix(-0.5)), fix(-1));
    EXPECT_EQ(FMath::Ceiling(fix(-0.5)), fix(0));
    EXPECT_EQ(FMath::Round(fix(2.5)), fix(2));
    // The two forms differ at NaN alone among the usual values, so this pair catches Abs and
    // FastAbs being exchanged.
    EXPECT_EQ(FMath::Abs(fix::NaN), fix::MaxValue);
    EXPECT_EQ(FMath::FastAbs(fix::NaN), fix::NaN);
    EXPECT_EQ(FMath::Sign(fix(-0.5)), -1);
    EXPECT_EQ(FMath::Pi, fix::Pi);
    EXPECT_EQ(FMath::PiTimes2, fix::PiTimes2);
    EXPECT_EQ(FMath::PiOver2, fix::PiOver2);
    EXPECT_EQ(FMath::Epsilon, fix::EN3);
    EXPECT_EQ(FMath::Deg2Rad, fix::Deg2Rad);
    EXPECT_EQ(FMath::Rad2Deg, fix::Rad2Deg);
}

}  // namespace
}  // namespace qor
