#include "foundation/math/fix_animation_curve.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using M = FEasingFunction::Method;

// Catches a curve that extrapolates, picks the wrong segment, or passes the easing arguments out of order.
TEST(FixAnimationCurveTest, EvaluateIsConstantOutsideTheKeysAndEasesBetween) {
    FixAnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(fix(3)), fix::Zero);
    curve.AddKey(fix(0), fix(0));
    curve.AddKey(fix(1), fix(10));
    const struct {
        fix time, want;
    } cases[] = {
        {fix(-5), fix(0)},  {fix(0), fix(0)},  {fix(0.25), fix(2.5)},
        {fix(0.5), fix(5)}, {fix(1), fix(10)}, {fix(100), fix(10)},
    };
    for (const auto& c : cases) EXPECT_EQ(curve.Evaluate(c.time), c.want) << c.time.ToString();

    // The segment is eased by its first key's kind: start value, end value, elapsed, duration.
    FixAnimationCurve eased;
    eased.AddKey(FixKeyFrame(fix(2), fix(10), M::QuadEaseIn));
    eased.AddKey(FixKeyFrame(fix(6), fix(30), M::BounceEaseOut));
    eased.AddKey(fix(8), fix(0));
    EXPECT_EQ(eased.Evaluate(fix(3)), FEasingFunction::QuadEaseIn(fix(1), fix(10), fix(20), fix(4)));
    EXPECT_EQ(eased.Evaluate(fix(7)), FEasingFunction::BounceEaseOut(fix(1), fix(30), fix(-30), fix(2)));
    EXPECT_EQ(eased.Evaluate(fix(6)), fix(30));

    FixAnimationCurve single;
    single.AddKey(fix(4), fix(7));
    EXPECT_EQ(single.Evaluate(fix(-100)), fix(7));
    EXPECT_EQ(single.Evaluate(fix(100)), fix(7));
}

// Catches AddKey placing an equal-time key after the old one, or returning the wrong index.
TEST(FixAnimationCurveTest, AddKeyKeepsAscendingOrderAndPutsEqualTimesFirst) {
    FixAnimationCurve curve;
    EXPECT_EQ(curve.AddKey(fix(1), fix(10)), 0);
    EXPECT_EQ(curve.AddKey(fix(3), fix(30)), 1);
    EXPECT_EQ(curve.AddKey(fix(2), fix(20)), 1);
    EXPECT_EQ(curve.AddKey(fix(0), fix(0)), 0);
    const int n = curve.AddKey(FixKeyFrame(fix(2), fix(99), M::QuadEaseIn));
    EXPECT_EQ(n, 2);
    ASSERT_EQ(curve.keys.size(), 5u);
    EXPECT_EQ(curve.keys[2].value, fix(99));
    EXPECT_EQ(curve.keys[2].easingMode, M::QuadEaseIn);
    EXPECT_EQ(curve.keys[3].value, fix(20));
    EXPECT_EQ(curve.keys[3].easingMode, M::Linear);
    // At the shared time, the segment starting at the later key (the old one) applies.
    EXPECT_EQ(curve.Evaluate(fix(2)), fix(20));
    EXPECT_EQ(curve.Evaluate(fix(2.5)), fix(25));
}

// Catches a scan that does not take the first matching segment when keys were reordered from outside.
TEST(FixAnimationCurveTest, KeysOutOfOrderUseTheFirstMatchingSegment) {
    FixAnimationCurve curve;
    curve.keys = {FixKeyFrame(fix(0), fix(0)), FixKeyFrame(fix(5), fix(50)), FixKeyFrame(fix(2), fix(2)),
                  FixKeyFrame(fix(10), fix(10))};
    EXPECT_EQ(curve.Evaluate(fix(1)), fix(10));
    EXPECT_EQ(curve.Evaluate(fix(3)), fix(30)) << "[0, 5) comes before [2, 10)";
    EXPECT_EQ(curve.Evaluate(fix(7)), fix(7)) << "[5, 2) holds nothing";

    constexpr FixSliderAttribute slider(0.5f, 2.0f);
    static_assert(slider.minValue == 0.5f && slider.maxValue == 2.0f);
}

}  // namespace
}  // namespace qor
