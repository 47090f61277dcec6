/*
 * Checks the fixed-point angle, segment, damping, matrix and rotation helpers against results
 * worked out by hand. Results that are exact in fixed point are compared with equality; those that
 * pass through roots or trigonometry are compared as doubles within a tolerance. Some helpers also
 * write through reference arguments, such as the facing flag and the damping velocity, so the
 * tests check or carry over those values between calls.
 */
#include <gtest/gtest.h>

#include "foundation/engine_math/fvector_math.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

fix F(double v) { return fix(v); }

TEST(FVectorMathTest, NormalizeAngle) {
    struct Case {
        int in, out;
    };
    // Multiples of 360 depend on the side they come from: 720 comes down to 360, while -360 comes
    // up to 0. Other angles land strictly between the two, as 725 gives 5 and -1 gives 359.
    const Case cases[] = {{360, 360}, {720, 360}, {-90, 270}, {-360, 0}, {0, 0}, {725, 5}, {-1, 359}};
    for (const auto& c : cases) EXPECT_EQ(FixedMathExtension::NormalizeAngle(fix(c.in)), fix(c.out)) << c.in;
    EXPECT_EQ(FixedMathExtension::NormalizeAngles(FVector3(-90, 720, 30)), FVector3(270, 360, 30));
}

TEST(FVectorMathTest, CalculateSmoothedAngle) {
    using FixedMathExtension::CalculateSmoothedAngle;
    EXPECT_EQ(CalculateSmoothedAngle(fix(10), fix(20), fix(5), fix(1)), fix(15));
    // The remaining gap of 2 is smaller than the step of 5 * 1, so the result stops on the target
    // instead of reaching 15.
    EXPECT_EQ(CalculateSmoothedAngle(fix(10), fix(12), fix(5), fix(1)), fix(12));
    EXPECT_EQ(CalculateSmoothedAngle(fix(20), fix(10), fix(5), fix(1)), fix(15));
    // The short way round crosses 0 and is clamped to the span of current and target.
    EXPECT_EQ(CalculateSmoothedAngle(fix(10), fix(350), fix(5), fix(1)), fix(10));
}

TEST(FVectorMathTest, ClosestPointOnSegment) {
    const FVector3 a(0, 0, 0), b(10, 0, 0);
    // This point and the next project outside the segment, so the result is clamped to the nearer
    // end.
    EXPECT_EQ(FMath::ClosestPointOnSegment(FVector3(-5, 3, 0), a, b), a);
    EXPECT_EQ(FMath::ClosestPointOnSegment(FVector3(15, 3, 0), a, b), b);
    // seg * (t / len2): 0.4 rounds to raw 0x66666666, ten of which fall four raw steps short of 4.
    EXPECT_EQ(FMath::ClosestPointOnSegment(FVector3(4, 3, 0), a, b),
              FVector3(fix::FromRaw(0x3FFFFFFFC), fix::Zero, fix::Zero));
    // Both ends coincide, so the squared length is zero and t / len2 has no value; the shared end
    // is the expected answer.
    EXPECT_EQ(FMath::ClosestPointOnSegment(FVector3(7, 7, 7), FVector3(1, 2, 3), FVector3(1, 2, 3)), FVector3(1, 2, 3));
}

TEST(FVectorMathTest, DirectionsAndFacing) {
    engine::LogCapture log;
    bool facingRight = true;
    EXPECT_EQ(FMath::DirectionToAngle(FVector2::zero, facingRight), fix::Zero);
    // The zero direction still writes the flag: it goes from true to false, besides the logged
    // error and the zero angle.
    EXPECT_FALSE(facingRight);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "DirectionToAngle(): Direction should not be (0, 0)"), 1u);

    // Set back to true so that the false below can only come from this call. A vertical direction,
    // with x equal to 0, counts as not facing right.
    facingRight = true;
    FMath::DirectionToAngle(FVector2(0, 1), facingRight);
    EXPECT_FALSE(facingRight);

    // AngleToDirection inverts DirectionToAngle on both facings.
    for (const FVector2& d : {FVector2(3, 1), FVector2(-3, 1), FVector2(-2, -5), FVector2(1, -1), FVector2(0, 1)}) {
        // The angle is relative to the facing that this call writes, so the two must be passed on
        // together; the angle alone doesn't tell left from right.
        const fix angle = FMath::DirectionToAngle(d, facingRight);
        const FVector2 back = FMath::AngleToDirection(facingRight, angle);
        // The length of d is lost in the angle, so the way back yields a unit vector.
        const FVector2 n = d.normalized();
        EXPECT_NEAR(back.x.AsDouble(), n.x.AsDouble(), 2e-3) << d.ToString();
        EXPECT_NEAR(back.y.AsDouble(), n.y.AsDouble(), 2e-3) << d.ToString();
    }
    // Still the single error from the zero direction: none of the later calls logged one.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
}

TEST(FVectorMathTest, SmoothDamp) {
    FVector2 velocity = FVector2::zero;
    const FVector2 target(3, 4);
    EXPECT_EQ(FMath::SmoothDamp(target, target, velocity, F(0.3), fix(100), F(0.02)), target);
    EXPECT_EQ(velocity, FVector2::zero);

    // A non-zero velocity shows that zero elapsed time keeps the position where it is, whatever
    // the motion so far.
    velocity = FVector2(1, 1);
    EXPECT_EQ(FMath::SmoothDamp(FVector2(0, 0), target, velocity, F(0.3), fix(100), fix::Zero), FVector2(0, 0));

    // Approaches without passing the target.
    velocity = FVector2::zero;
    FVector2 p(0, 0);
    fix last = FVector2::Distance(p, target);
    // Fifty steps of 0.02 make one second, a little over three times the smoothing time of 0.3.
    // The velocity written by one step feeds the next.
    for (int i = 0; i < 50; ++i) {
        p = FMath::SmoothDamp(p, target, velocity, F(0.3), fix(100), F(0.02));
        const fix d = FVector2::Distance(p, target);
        // Overshooting would make the distance grow again, so it may shrink or stay equal,
        // starting from 5.
        EXPECT_LE(d, last) << i;
        last = d;
    }
    EXPECT_LT(last, F(0.5));
}

TEST(FVectorMathTest, AbsoluteMatrix) {
    FMatrix r;
    FMath::Absolute(FMatrix(-1, 2, -3, 4, -5, 6, -7, 8, -9), r);
    EXPECT_EQ(r, FMatrix(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(FVectorMathTest, EulerConversions) {
    EXPECT_EQ(FixedMathExtension::EularToQuaternion(fix(0), fix(0), fix(0)), FQuaternion(0, 0, 0, 1));
    EXPECT_EQ(FixedMathExtension::EularToQuaternion(FVector3::zero), FQuaternion(0, 0, 0, 1));
    const FQuaternion yaw = FixedMathExtension::EularToQuaternion(FVector3(0, 90, 0));
    // A yaw of 90 degrees turns forward onto the positive x axis.
    const FVector3 r = yaw * FVector3::forward;
    EXPECT_NEAR(r.x.AsDouble(), 1.0, 1e-4);

    // Both Euler conversions compose yaw, pitch and roll as FQuaternion::Euler does.
    const FQuaternion euler = FQuaternion::Euler(10, 20, 30);
    const FQuaternion d = FixedMathExtension::EularToQuaternion(FVector3(10, 20, 30));
    EXPECT_NEAR(d.x.AsDouble(), euler.x.AsDouble(), 1e-4);
    EXPECT_NEAR(d.y.AsDouble(), euler.y.AsDouble(), 1e-4);
    EXPECT_NEAR(d.z.AsDouble(), euler.z.AsDouble(), 1e-4);
    EXPECT_NEAR(d.w.AsDouble(), euler.w.AsDouble(), 1e-4);
    const FVector3 back = FixedMathExtension::QuaternionToEular(euler);
    EXPECT_NEAR(back.x.AsDouble(), 10.0, 0.01);
    EXPECT_NEAR(back.y.AsDouble(), 20.0, 0.01);
    EXPECT_NEAR(back.z.AsDouble(), 30.0, 0.01);

    struct Case {
        FQuaternion q;
        FVector3 angles;
    };
    // The expected angles are in the non-negative form, so a yaw of -90 is read back as 270. At
    // the pole, yaw and roll turn about the same line and can't be told apart; both are expected
    // as 0 there.
    const Case cases[] = {
        {FQuaternion::identity, FVector3(0, 0, 0)},
        {FQuaternion::AngleAxis(fix(90), FVector3::up), FVector3(0, 90, 0)},
        {FQuaternion::AngleAxis(fix(-90), FVector3::up), FVector3(0, 270, 0)},
        {FQuaternion::AngleAxis(fix(30), FVector3::forward), FVector3(0, 0, 30)},
        // Pole: pitch straight down.
        {FQuaternion::AngleAxis(fix(90), FVector3::right), FVector3(90, 0, 0)},
    };
    for (const auto& c : cases) {
        const FVector3 e = FixedMathExtension::QuaternionToEular(c.q);
        for (int i = 0; i < 3; ++i) {
            double got = (i == 0 ? e.x : i == 1 ? e.y : e.z).AsDouble();
            const double want = (i == 0 ? c.angles.x : i == 1 ? c.angles.y : c.angles.z).AsDouble();
            // A tiny negative angle can come back just below 360. For a wanted 0, a result of
            // 359.995 is taken as -0.005, which is within the tolerance.
            if (got > 359.9 && want == 0) got -= 360;
            EXPECT_NEAR(got, want, 0.01) << c.q.ToString() << " axis " << i;
        }
    }
}

}  // namespace
}  // namespace qor
