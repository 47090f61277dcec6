/*
 * Checks the rotation conventions and arithmetic of FQuaternion and FMatrix, using FVector3 and
 * FVector2 as operands. Results that fixed-point arithmetic reproduces exactly are compared with
 * EXPECT_EQ, while those that pass through trigonometry, roots or inexact division go through the
 * ExpectNear overloads. Several tests convert between quaternions, matrices and Euler angles to
 * show that the representations agree. Variants that write to an output parameter must match the
 * returning variants bit for bit.
 */
#include <gtest/gtest.h>

#include "foundation/errors/errors.h"
#include "foundation/math/fmatrix.h"
#include "foundation/math/fquaternion.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

// Takes the raw integer, so Raw(1) is the smallest step, 2^-32, while F(1) is the number one.
fix Raw(std::int64_t r) { return fix::FromRaw(r); }
fix F(double v) { return fix(v); }

// The tolerance applies per component, not to the length of the difference, and the failure text
// prints both vectors whole.
void ExpectNear(const FVector3& a, const FVector3& b, double tol) {
    EXPECT_NEAR(a.x.AsDouble(), b.x.AsDouble(), tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.y.AsDouble(), b.y.AsDouble(), tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.z.AsDouble(), b.z.AsDouble(), tol) << a.ToString() << " vs " << b.ToString();
}

// Compares components, so q and -q count as different although they describe the same rotation.
// Where the sign may differ, align it first.
void ExpectNear(const FQuaternion& a, const FQuaternion& b, double tol) {
    EXPECT_NEAR(a.x.AsDouble(), b.x.AsDouble(), tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.y.AsDouble(), b.y.AsDouble(), tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.z.AsDouble(), b.z.AsDouble(), tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.w.AsDouble(), b.w.AsDouble(), tol) << a.ToString() << " vs " << b.ToString();
}

void ExpectNear(const FMatrix& a, const FMatrix& b, double tol) {
    for (int r = 0; r < 3; ++r) ExpectNear(a.GetRow(r), b.GetRow(r), tol);
}

// The table fixes the signs of the axes: a positive turn about y takes forward to right, about x
// takes forward to down, and about z takes right to up. Angles are in degrees.
TEST(FQuaternionTest, RotatesVectorsByTheStatedConventions) {
    const FVector3 v(F(1.5), F(-2.25), F(7));
    EXPECT_EQ(FQuaternion::identity * v, v);
    EXPECT_EQ(FQuaternion::identity * FVector2(F(3.5), F(-1)), FVector2(F(3.5), F(-1)));

    struct Case {
        FQuaternion q;
        FVector3 in, out;
    };
    // The last row uses an axis of length 2 and still expects a pure quarter turn, so AngleAxis
    // has to normalise the axis itself.
    const Case cases[] = {
        {FQuaternion::Euler(0, 90, 0), FVector3::forward, FVector3::right},
        {FQuaternion::Euler(90, 0, 0), FVector3::forward, FVector3::down},
        {FQuaternion::Euler(0, 0, 90), FVector3::right, FVector3::up},
        {FQuaternion::AngleAxis(fix(90), FVector3::up), FVector3::forward, FVector3::right},
        {FQuaternion::AngleAxis(fix(90), FVector3(0, 0, 2)), FVector3::right, FVector3::up},
    };
    for (const auto& c : cases) ExpectNear(c.q * c.in, c.out, 1e-4);
    // A zero quaternion leaves vectors unchanged.
    EXPECT_EQ(FQuaternion() * v, v);
    // A 2D vector is turned in the xy plane, so a quarter turn about z takes (1, 0) to (0, 1).
    const FVector2 r2 = FQuaternion::Euler(0, 0, 90) * FVector2::right;
    EXPECT_NEAR(r2.y.AsDouble(), 1.0, 1e-4);
}

TEST(FQuaternionTest, ProductsComposeRightToLeft) {
    const FQuaternion q1 = FQuaternion::Euler(10, 20, 30), q2 = FQuaternion::Euler(-40, 5, 70);
    const FVector3 v(1, 2, 3);
    // Applying the product equals applying q2 first and then q1. The two sides round at different
    // steps, hence the tolerance.
    ExpectNear((q1 * q2) * v, q1 * (q2 * v), 1e-4);
    // The same output variable is reused for the next operations, so a variant that failed to
    // write it would leave the previous result and be noticed.
    FQuaternion r;
    FQuaternion::Multiply(q1, q2, r);
    EXPECT_EQ(r, q1 * q2);
    EXPECT_EQ(FQuaternion::Multiply(q1, q2), q1 * q2);
    FQuaternion::Multiply(q1, F(0.5), r);
    EXPECT_EQ(r, FQuaternion::Multiply(q1, F(0.5)));
    FQuaternion::Add(q1, q2, r);
    EXPECT_EQ(r, q1 + q2);
    FQuaternion::Subtract(q1, q2, r);
    EXPECT_EQ(r, q1 - q2);
    EXPECT_EQ(FQuaternion() * q1, FQuaternion());
    // The zero quaternion has no inverse; the result is zero again, not an error.
    EXPECT_EQ(FQuaternion::Inverse(FQuaternion()), FQuaternion());
    EXPECT_EQ(FQuaternion::Conjugate(FQuaternion(1, 2, 3, 4)), FQuaternion(-1, -2, -3, 4));
    ExpectNear(q1 * FQuaternion::Inverse(q1), FQuaternion::identity, 1e-6);
}

TEST(FQuaternionTest, EulerAngles) {
    ExpectNear(FQuaternion::Euler(10, 0, 0).eulerAngles(), FVector3(10, 0, 0), 0.3);
    // Euler and eulerAngles use different axis orders, so 10, 20, 30 does not come back unchanged
    // once several axes are involved. A turn about a single axis does survive, as the line above
    // shows.
    ExpectNear(FQuaternion::Euler(10, 20, 30).eulerAngles(), FVector3(F(10.63), F(19.68), F(26.38)), 0.3);
    // The product x * y * z is the order that eulerAngles undoes, so this chain returns its three
    // angles. The matrix route has to read the same angles.
    const FQuaternion chain = FQuaternion::AngleAxis(fix(10), FVector3::right) *
                              FQuaternion::AngleAxis(fix(20), FVector3::up) *
                              FQuaternion::AngleAxis(fix(30), FVector3::forward);
    ExpectNear(chain.eulerAngles(), FVector3(10, 20, 30), 0.3);
    ExpectNear(FMatrix::CreateFromQuaternion(chain).eulerAngles(), FVector3(10, 20, 30), 0.3);
    EXPECT_EQ(FQuaternion::Euler(FVector3(10, 20, 30)), FQuaternion::Euler(10, 20, 30));
}

TEST(FQuaternionTest, LookAndFromToRotations) {
    // Sine and cosine of 45 degrees, the half angle that a quaternion stores for a quarter turn.
    const double h = 0.70710678;
    ExpectNear(FQuaternion::LookRotation(FVector3::right), FQuaternion(F(0), F(h), F(0), F(h)), 1e-4);
    ExpectNear(FQuaternion::LookRotation(FVector3::right), FQuaternion::Euler(0, 90, 0), 1e-4);
    // The rows are the right, up and forward axes of the turned frame. Looking along (1, 0, 0)
    // with up (0, 1, 0), the right axis is up x forward = (0, 0, -1).
    const FMatrix look = FMatrix::LookAt(FVector3::right, FVector3::up);
    EXPECT_EQ(look.GetRow(0), FVector3(0, 0, -1));
    EXPECT_EQ(look.GetRow(1), FVector3(0, 1, 0));
    EXPECT_EQ(look.GetRow(2), FVector3(1, 0, 0));
    // Takes a position and a target: (2, 1, 1) - (1, 1, 1) is (1, 0, 0), the same direction as
    // above.
    EXPECT_EQ(FMatrix::CreateFromLookAt(FVector3(1, 1, 1), FVector3(2, 1, 1)), look);

    ExpectNear(FQuaternion::FromToRotation(FVector3::forward, FVector3::right), FQuaternion::Euler(0, 90, 0), 1e-4);
    // Opposite directions have no unique rotation axis, and the result is the zero quaternion.
    // Since that leaves vectors unchanged, a caller who needs the half turn must treat this case
    // separately.
    EXPECT_EQ(FQuaternion::FromToRotation(FVector3::forward, FVector3::back), FQuaternion(0, 0, 0, 0));
    FQuaternion q = FQuaternion::identity;
    // Inputs of length 5 and 3 show that the lengths do not affect the rotation.
    q.SetFromToRotation(FVector3(0, 0, 5), FVector3(3, 0, 0));
    ExpectNear(q, FQuaternion::Euler(0, 90, 0), 1e-4);

    // The matrix round trip gives back q (or -q) up to rounding, on every branch.
    for (const FQuaternion& r :
         {FQuaternion::Euler(10, 20, 30), FQuaternion::Euler(0, 180, 0), FQuaternion::Euler(180, 0, 0),
          FQuaternion::Euler(0, 0, 180), FQuaternion::Euler(170, 10, 0)}) {
        FQuaternion back = FQuaternion::CreateFromMatrix(FMatrix::CreateFromQuaternion(r));
        // A matrix cannot tell q from -q. A negative dot product means that the other sign came
        // back, so it is flipped before the component comparison.
        if (FQuaternion::Dot(back, r) < fix::Zero) back = FQuaternion::Multiply(back, fix(-1));
        ExpectNear(back, r, 1e-4);
        FQuaternion byRef;
        FQuaternion::CreateFromMatrix(FMatrix::CreateFromQuaternion(r), byRef);
        EXPECT_EQ(byRef, FQuaternion::CreateFromMatrix(FMatrix::CreateFromQuaternion(r)));
    }
}

TEST(FQuaternionTest, BlendsAndSteps) {
    // No small-angle case: equal unit rotations blend to the zero quaternion.
    EXPECT_EQ(FQuaternion::Slerp(FQuaternion::identity, FQuaternion::identity, F(0.5)), FQuaternion(0, 0, 0, 0));
    const FQuaternion a = FQuaternion::Euler(0, 10, 0), b = FQuaternion::Euler(0, 80, 0);
    // The blend factor is clamped to [0, 1]: 2 acts as 1, and in the Lerp check below -3 acts as
    // 0.
    EXPECT_EQ(FQuaternion::Slerp(a, b, fix(2)), FQuaternion::Slerp(a, b, fix(1)));
    ExpectNear(FQuaternion::Slerp(a, b, F(0.5)), FQuaternion::Euler(0, 45, 0), 1e-3);
    // At the midpoint of two rotations about one axis, the normalised linear blend meets the
    // spherical one, so both expect 45 degrees.
    ExpectNear(FQuaternion::Lerp(a, b, F(0.5)), FQuaternion::Euler(0, 45, 0), 1e-3);
    EXPECT_EQ(FQuaternion::Lerp(a, b, fix(-3)), FQuaternion::LerpUnclamped(a, b, fix(0)));

    // A step larger than the remaining angle returns the target exactly, without overshooting or
    // rounding.
    EXPECT_EQ(FQuaternion::RotateTowards(a, b, fix(360)), b);
    const FQuaternion negB = FQuaternion::Multiply(b, fix(-1));
    // The next check is meaningful only if the target lies on the opposite sign, so the test stops
    // here if it does not.
    ASSERT_LT(FQuaternion::Dot(a, negB), fix::Zero);
    // With a negative dot product the target is negated first to take the short way, so the result
    // is -negB, the same rotation with the other sign.
    EXPECT_EQ(FQuaternion::RotateTowards(a, negB, fix(360)), FQuaternion(-negB.x, -negB.y, -negB.z, -negB.w));
    // From 10 degrees, a step of 20 toward 80 reaches 30.
    ExpectNear(FQuaternion::RotateTowards(a, b, fix(20)), FQuaternion::Euler(0, 30, 0), 1e-3);

    EXPECT_EQ(FQuaternion::Angle(FQuaternion::identity, FQuaternion::identity), fix::Zero);
    EXPECT_NEAR(FQuaternion::Angle(FQuaternion::identity, FQuaternion::Euler(0, 90, 0)).AsDouble(), 90.0, 1e-2);
    // Beyond 180 degrees the angle must be measured the short way round: 270 corresponds to 90 and
    // 359 to 1. The bounds have no tolerance, so rounding may not push a result outside them
    // either.
    for (int deg : {0, 45, 170, 190, 270, 359}) {
        const fix g = FQuaternion::Angle(FQuaternion::identity, FQuaternion::Euler(0, deg, 0));
        EXPECT_LE(g, fix(180)) << deg;
        EXPECT_GE(g, fix::Zero) << deg;
    }
}

TEST(FQuaternionTest, NormaliseHashAndText) {
    FQuaternion q(0, 0, 0, 2);
    q.Normalize();
    EXPECT_EQ(q, FQuaternion::identity);
    // Normalising a zero length must leave the components at zero instead of dividing by it.
    FQuaternion zero;
    zero.Normalize();
    EXPECT_EQ(zero, FQuaternion());
    // The component hashes are combined with XOR: 1 ^ 2 ^ 3 ^ 0 is 0. Different quaternions may
    // share a hash.
    EXPECT_EQ(FQuaternion(1, 2, 3, 0).GetHashCode(), 0);
    EXPECT_EQ(FQuaternion(fix(1), F(-2.5), fix(0), F(0.5)).ToString(), "(1.0, -2.5, 0.0, 0.5)");
    // Equality is exact: one raw step in a single component is enough to differ.
    EXPECT_NE(FQuaternion::identity, FQuaternion(fix(0), fix(0), Raw(1), fix(1)));
    // A wrapped square sum fails in the square root.
    FQuaternion huge(50000, 0, 0, 0);
    // 50000 squared is 2500000000, above the limit of 2^31, and wraps to -1794967296. Large
    // components therefore make Normalize throw instead of returning a wrong direction.
    EXPECT_EQ(test::ThrownMessage<OutOfRangeError>([&] { huge.Normalize(); }), "Negative value passed to Sqrt");
}

TEST(FMatrixTest, IdentityInverseAndText) {
    // The text lists raw integers row by row, so One appears as 4294967296.
    EXPECT_EQ(FMatrix::Identity.ToString(), "4294967296|0|0|0|4294967296|0|0|0|4294967296");
    EXPECT_EQ(FMatrix::Identity.Determinant(), fix::One);
    EXPECT_EQ(FMatrix::Inverse(FMatrix::Identity), FMatrix::Identity);
    FMatrix r;
    FMatrix::Invert(FMatrix::Identity, r);
    EXPECT_EQ(r, FMatrix::Identity);
    EXPECT_EQ(FMatrix::InternalIdentity, FMatrix::Identity);
    EXPECT_EQ(FMatrix::Zero, FMatrix(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(FMatrix(1, 2, 3, 4, 5, 6, 7, 8, 9).Trace(), fix(15));
    // Small whole numbers hash to themselves, so the expected value can be written as an XOR of
    // the entries.
    EXPECT_EQ(FMatrix(1, 2, 3, 4, 5, 6, 7, 8, 9).GetHashCode(), 1 ^ 2 ^ 3 ^ 4 ^ 5 ^ 6 ^ 7 ^ 8 ^ 9);

    // The determinant is 2 * 12 + 1 * 1 = 25, and 1/25 has no exact fixed-point form, so the
    // products below need a tolerance.
    const FMatrix m(2, 0, 1, 1, 3, 0, 0, 1, 4);
    ExpectNear(m * FMatrix::Inverse(m), FMatrix::Identity, 1e-6);
    FMatrix::Invert(m, r);
    ExpectNear(m * r, FMatrix::Identity, 1e-6);
    FMatrix alias = m;
    // Input and output are the same object here. Invert must finish reading the entries before it
    // overwrites them.
    FMatrix::Invert(alias, alias);
    EXPECT_EQ(alias, r);
}

TEST(FMatrixTest, SingularInverseRows) {
    // The second row is twice the first, so the determinant is 0. Inverse reports this by filling
    // the matrix with PositiveInfinity.
    const FMatrix singular(1, 2, 3, 2, 4, 6, 0, 1, 0);
    const fix inf = fix::PositiveInfinity;
    EXPECT_EQ(FMatrix::Inverse(singular), FMatrix(inf, inf, inf, inf, inf, inf, inf, inf, inf));
    FMatrix r;
    FMatrix::Inverse(singular, r);
    EXPECT_EQ(r, FMatrix(inf, inf, inf, inf, inf, inf, inf, inf, inf));
    FMatrix::Invert(singular, r);
    // Invert does not test for a zero determinant. Dividing by zero gives -1 in fix, so the result
    // is the adjugate times -1: the first entry is (4 * 0 - 6 * 1) * -1 = 6.
    EXPECT_EQ(r.GetRow(0), FVector3(6, -3, 0));
    EXPECT_EQ(r.GetRow(1), FVector3(0, 0, 0));
    EXPECT_EQ(r.GetRow(2), FVector3(-2, 1, 0));
}

TEST(FMatrixTest, RowsColumnsAndIndexChecks) {
    const FMatrix m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(m.GetRow(1), FVector3(4, 5, 6));
    EXPECT_EQ(m.GetColumn(2), FVector3(3, 6, 9));
    // Valid indices are 0 to 2; these cover both sides of the range, including the first value
    // past the end.
    for (int bad : {-1, 3, 100}) {
        EXPECT_THROW((void)m.GetRow(bad), OutOfRangeError) << bad;
        EXPECT_THROW((void)m.GetColumn(bad), OutOfRangeError) << bad;
    }
    EXPECT_EQ(FMatrix::Transpose(m).GetRow(0), FVector3(1, 4, 7));
    EXPECT_EQ(m - m, FMatrix::Zero);
    EXPECT_EQ(m + m, FMatrix::Multiply(m, fix(2)));
    EXPECT_EQ(FMatrix::Scale(FVector3(2, 3, 4)), FMatrix(2, 0, 0, 0, 3, 0, 0, 0, 4));
    EXPECT_EQ(FMatrix(1, 0, 0, 0, 1, 0, 0, 0, 1) * m, m);

    FMatrix r;
    FMatrix::Multiply(m, m, r);
    EXPECT_EQ(r, m * m);
    EXPECT_EQ(r.GetRow(0), FVector3(30, 36, 42));
    FMatrix::Multiply(m, F(0.5), r);
    EXPECT_EQ(r, FMatrix::Multiply(m, F(0.5)));
    FMatrix::Add(m, m, r);
    EXPECT_EQ(r, m + m);
    FMatrix::Transpose(m, r);
    EXPECT_EQ(r, FMatrix::Transpose(m));

    const FVector3 v(1, 2, 3);
    // The vector is a row on the left, so it is combined with the columns: 1 * 1 + 2 * 4 + 3 * 7 =
    // 30.
    EXPECT_EQ(v * m, FVector3(30, 36, 42));
    EXPECT_EQ(FVector3::Transform(v, m), v * m);
    FVector3 t;
    FVector3::Transform(v, m, t);
    EXPECT_EQ(t, v * m);
    FVector3::TransposedTransform(v, m, t);
    // The transposed form combines the vector with the rows instead: 1 * 1 + 2 * 2 + 3 * 3 = 14.
    EXPECT_EQ(t, FVector3(14, 32, 50));
}

TEST(FMatrixTest, RotationMatrices) {
    const FQuaternion q = FQuaternion::Euler(10, 20, 30);
    // The two conversions are transposes of each other: CreateFromQuaternion suits row vectors
    // multiplied from the left, while Rotate holds the images of the axes in its columns.
    // Exchanging them reverses the rotation.
    ExpectNear(FMatrix::Rotate(q), FMatrix::Transpose(FMatrix::CreateFromQuaternion(q)), 1e-6);
    const FVector3 v(1, 2, 3);
    ExpectNear(FVector3::Transform(v, FMatrix::CreateFromQuaternion(q)), q * v, 1e-4);
    ExpectNear(FMatrix::Rotate(q).GetColumn(0), q * FVector3::right, 1e-4);

    // FMatrix takes radians where FQuaternion::AngleAxis takes degrees.
    ExpectNear(FVector3::right * FMatrix::AngleAxis(fix::PiOver2, FVector3::forward), FVector3::up, 1e-4);
    ExpectNear(FVector3::right * FMatrix::CreateRotationZ(fix::PiOver2), FVector3::up, 1e-4);
    ExpectNear(FVector3::forward * FMatrix::CreateRotationY(fix::PiOver2), FVector3::right, 1e-4);
    ExpectNear(FVector3::forward * FMatrix::CreateRotationX(fix::PiOver2), FVector3::down, 1e-4);
    // The first argument is the turn about y, in radians, and matches the second Euler argument,
    // in degrees.
    ExpectNear(FMatrix::CreateFromYawPitchRoll(fix::PiOver2, fix::Zero, fix::Zero),
               FMatrix::CreateFromQuaternion(FQuaternion::Euler(0, 90, 0)), 1e-4);
    FMatrix r;
    FMatrix::CreateRotationX(F(0.3), r);
    EXPECT_EQ(r, FMatrix::CreateRotationX(F(0.3)));
    FMatrix::CreateRotationY(F(0.3), r);
    EXPECT_EQ(r, FMatrix::CreateRotationY(F(0.3)));
    FMatrix::CreateRotationZ(F(0.3), r);
    EXPECT_EQ(r, FMatrix::CreateRotationZ(F(0.3)));
    FMatrix::CreateFromQuaternion(q, r);
    EXPECT_EQ(r, FMatrix::CreateFromQuaternion(q));
    // The direction is deliberately not of unit length, so both variants also have to agree on how
    // they normalise it.
    FMatrix::LookAt(FVector3(1, 2, 3), FVector3::up, r);
    EXPECT_EQ(r, FMatrix::LookAt(FVector3(1, 2, 3), FVector3::up));
}

}  // namespace
}  // namespace qor
