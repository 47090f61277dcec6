/*
 * Checks the fixed-point colour type by comparing whole colours with exact equality, so one raw
 * unit of drift in any channel fails a test. Construction and the named constants come first, then
 * arithmetic and interpolation, then equality, hashing and text. Each test builds its own values,
 * so they can run in any order.
 */
#include "foundation/math/fcolor.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace qor {
namespace {

constexpr std::int64_t Raw(fix x) { return x.RawValue(); }

// Catches a three-channel form that leaves alpha at zero or a Set that touches alpha.
TEST(FColorTest, ConstructionSetAndNamedColours) {
    const FColor c(fix(0.25), fix::Half, fix(2));
    EXPECT_EQ(c.a, fix::One);

    FColor s(fix(1), fix(2), fix(3), fix(4));
    s.Set(fix(5), fix(6), fix(7));
    EXPECT_EQ(s, FColor(fix(5), fix(6), fix(7), fix(4)));
    // The four-argument form writes alpha too; clear differs from black only there.
    s.Set(fix(0), fix(0), fix(0), fix(0));
    EXPECT_EQ(s, FColor::clear);

    const struct {
        FColor value;
        int r, g, b, a;
    } named[] = {
        {FColor::clear, 0, 0, 0, 0}, {FColor::white, 1, 1, 1, 1}, {FColor::black, 0, 0, 0, 1},
        {FColor::red, 1, 0, 0, 1},   {FColor::green, 0, 1, 0, 1}, {FColor::blue, 0, 0, 1, 1},
    };
    for (const auto& n : named) EXPECT_EQ(n.value, FColor(fix(n.r), fix(n.g), fix(n.b), fix(n.a)));
}

// Catches arithmetic applied to the wrong channels, clamping, or the by-reference forms differing.
TEST(FColorTest, ChannelArithmeticAndLerp) {
    const FColor x(fix(1), fix(2), fix(3), fix(4));
    // The negative green tells the two operations apart: 2 + -1 = 1, but 2 - -1 = 3.
    const FColor y(fix(0.5), fix(-1), fix(0), fix(2));
    const FColor sum(fix(1.5), fix(1), fix(3), fix(6));
    const FColor diff(fix(0.5), fix(3), fix(3), fix(2));
    const FColor twice(fix(2), fix(4), fix(6), fix(8));
    const FColor halved(fix(0.5), fix(1), fix(1.5), fix(2));
    EXPECT_EQ(x + y, sum);
    EXPECT_EQ(x - y, diff);
    EXPECT_EQ(x * fix(2), twice);
    EXPECT_EQ(fix(2) * x, twice);
    EXPECT_EQ(x / fix(2), halved);
    // Dividing by zero must not throw: every channel becomes -1, whatever its numerator.
    EXPECT_EQ(x / fix(0), FColor(fix(-1), fix(-1), fix(-1), fix(-1)));

    FColor out;
    FColor::Add(x, y, out);
    EXPECT_EQ(out, FColor::Add(x, y));
    FColor::Subtract(x, y, out);
    EXPECT_EQ(out, FColor::Subtract(x, y));
    FColor::Multiply(x, fix(2), out);
    EXPECT_EQ(out, FColor::Multiply(x, fix(2)));
    FColor::Divide(x, fix(2), out);
    EXPECT_EQ(out, FColor::Divide(x, fix(2)));
    EXPECT_EQ(FColor(fix::MaxValue, fix(0), fix(0), fix(0)) + FColor(fix::One, fix(0), fix(0), fix(0)),
              FColor(fix::MaxValue + fix::One, fix(0), fix(0), fix(0)))
        << "sums wrap";

    EXPECT_EQ(FColor::Lerp(x, y, fix::Zero), x);
    EXPECT_EQ(FColor::Lerp(x, y, fix::One), y);
    // A factor of 2 extrapolates: red goes 0 + (1 - 0) * 2 = 2, while alpha stays 1 because both
    // ends are 1.
    EXPECT_EQ(FColor::Lerp(FColor::black, FColor::white, fix(2)), FColor(fix(2), fix(2), fix(2), fix(1)));
}

// Catches tolerant equality or a hash that ignores a channel.
TEST(FColorTest, EqualityHashAndText) {
    const FColor c(fix(1), fix(2), fix(3), fix(4));
    FColor d = c;
    // One raw unit is the smallest possible difference, so any tolerance in the comparison would
    // show.
    d.b = d.b + fix::FromRaw(1);
    EXPECT_NE(c, d);
    EXPECT_FALSE(c.Equals(d));
    EXPECT_TRUE(c.Equals(FColor(fix(1), fix(2), fix(3), fix(4))));

    EXPECT_EQ(c.GetHashCode(), 1 ^ 2 ^ 3 ^ 4);
    // The upper and lower 32-bit halves are folded by XOR: 5 ^ 3 = 6, and zero channels add
    // nothing.
    EXPECT_EQ(FColor(fix::FromRaw(0x0000000500000003), fix(0), fix(0), fix(0)).GetHashCode(), 6);
    EXPECT_EQ(std::unordered_set<FColor>({c, d, c}).size(), 2u);

    EXPECT_EQ(FColor::white.ToString(), "(1.0, 1.0, 1.0, 1.0)");
    // Text keeps one decimal, so 12.75 prints as 12.8.
    EXPECT_EQ(FColor(fix(0.5), fix(-2), fix(12.75), fix::Zero).ToString(), "(0.5, -2.0, 12.8, 0.0)");
}

}  // namespace
}  // namespace qor
