/*
 * Checks rectangle and 3x2 matrix arithmetic in fixed point, mostly by exact equality, since small
 * whole numbers and binary fractions add and multiply without rounding. A rectangle is held as a
 * minimum corner plus a size, and the tests compare what reading, writing, containment and
 * intersection derive from those four fields. The matrix tests then multiply points and whole
 * rectangles by matrices given either as plain coefficients or as position, angle in degrees,
 * scale and shear. Tolerances appear where such parts are built into a matrix or read back from
 * it.
 */
#include <gtest/gtest.h>

#include "foundation/math/fmatrix3x2.h"
#include "foundation/math/frect.h"

namespace qor {
namespace {

// The raw integer carries 32 fractional bits, so 4294967296 stands for 1 and 1 stands for 2^-32.
fix Raw(std::int64_t r) { return fix::FromRaw(r); }
fix F(double v) { return fix(v); }
// The smallest gap between two values, used to probe edges and equality from just one step away.
const fix kStep = Raw(1);

TEST(FRectTest, ConstructionAndDerivedValues) {
    // Two opposite corners may come in any order per axis: y spans 2 to 10 here, so the rectangle
    // starts at 2 with height 8.
    const FRect r(FVector2(0, 10), FVector2(5, 2));
    EXPECT_EQ(r, FRect(0, 2, 5, 8));
    // With true as third argument the second vector is a size. Read as a corner, (3, 4) would give
    // a 2 by 2 rectangle.
    EXPECT_EQ(FRect(FVector2(1, 2), FVector2(3, 4), true), FRect(1, 2, 3, 4));
    EXPECT_EQ(FRect::FromMinMax(FVector2(1, 2), FVector2(4, 6)), FRect(1, 2, 3, 4));
    EXPECT_EQ(FRect::FromMinMax(fix(1), fix(2), fix(4), fix(6)), FRect(1, 2, 3, 4));

    const FRect q(1, 2, 3, 4);
    // The far corner is position plus size, (1 + 3, 2 + 4). Y grows upwards, so top is 6 and
    // bottom is 2.
    EXPECT_EQ(q.max(), FVector2(4, 6));
    EXPECT_EQ(q.center(), FVector2(F(2.5), fix(4)));
    EXPECT_EQ(q.topLeft(), FVector2(1, 6));
    EXPECT_EQ(q.bottomRight(), FVector2(4, 2));
    EXPECT_EQ(q.topRight(), FVector2(4, 6));
    EXPECT_EQ(q.bottomLeft(), FVector2(1, 2));
    EXPECT_EQ(q.left(), fix(1));
    EXPECT_EQ(q.right(), fix(4));
    EXPECT_EQ(q.bottom(), fix(2));
    EXPECT_EQ(q.top(), fix(6));
    // Half a raw step rounds down: the centre of a one-step-wide rectangle is its left edge.
    EXPECT_EQ(FRect(fix(3), fix(0), kStep, fix(0)).center().x, fix(3));

    FRect s;
    // 1e10 does not fit in the 31 integer bits, which end near 2.1e9, so the height becomes
    // PositiveInfinity instead of wrapping.
    s.Set(1.5f, -2.0f, 0.25f, 1e10f);
    EXPECT_EQ(s, FRect(F(1.5), F(-2), F(0.25), fix::PositiveInfinity));
}

// Writing an edge keeps the opposite edge; writing min or position keeps the size.
TEST(FRectTest, WritingEdgesAndCorners) {
    struct Case {
        const char* name;
        void (*write)(FRect&);
        FRect expected;
    };
    // Each expected value starts from (1, 2, 3, 4), whose far corner is (4, 6). Writing bottomLeft
    // to (0, 0) holds that corner and grows the size to 4 by 6, while writing min to the same
    // point moves the rectangle and keeps 3 by 4.
    const Case cases[] = {
        {"xMin", [](FRect& r) { r.xMin(fix(0)); }, FRect(0, 2, 4, 4)},
        {"left", [](FRect& r) { r.left(fix(2)); }, FRect(2, 2, 2, 4)},
        {"xMax", [](FRect& r) { r.xMax(fix(10)); }, FRect(1, 2, 9, 4)},
        {"yMin", [](FRect& r) { r.yMin(fix(0)); }, FRect(1, 0, 3, 6)},
        {"yMax", [](FRect& r) { r.yMax(fix(3)); }, FRect(1, 2, 3, 1)},
        {"min", [](FRect& r) { r.min(FVector2(0, 0)); }, FRect(0, 0, 3, 4)},
        {"max", [](FRect& r) { r.max(FVector2(2, 3)); }, FRect(1, 2, 1, 1)},
        {"position", [](FRect& r) { r.position(FVector2(7, 8)); }, FRect(7, 8, 3, 4)},
        {"size", [](FRect& r) { r.size(FVector2(7, 8)); }, FRect(1, 2, 7, 8)},
        {"bottomLeft", [](FRect& r) { r.bottomLeft(FVector2(0, 0)); }, FRect(0, 0, 4, 6)},
        {"bottomRight", [](FRect& r) { r.bottomRight(FVector2(5, 0)); }, FRect(1, 0, 4, 6)},
        {"topLeft", [](FRect& r) { r.topLeft(FVector2(0, 7)); }, FRect(0, 2, 4, 5)},
        {"topRight", [](FRect& r) { r.topRight(FVector2(5, 7)); }, FRect(1, 2, 4, 5)},
    };
    for (const auto& c : cases) {
        // A new rectangle per case, so one write cannot affect the next expectation.
        FRect r(1, 2, 3, 4);
        c.write(r);
        EXPECT_EQ(r, c.expected) << c.name << ": " << r.ToString();
    }
}

TEST(FRectTest, ContainmentIsInclusiveToTheRawStep) {
    const FRect r(1, 2, 3, 4);
    for (const FVector2& corner : {r.bottomLeft(), r.bottomRight(), r.topLeft(), r.topRight(), r.center()}) {
        EXPECT_TRUE(r.Contains(corner)) << corner.ToString();
    }
    // One raw step beyond the left, right, bottom and top edge in turn, with the other coordinate
    // well inside.
    const FVector2 outside[] = {
        {fix(1) - kStep, fix(3)}, {fix(4) + kStep, fix(3)}, {fix(2), fix(2) - kStep}, {fix(2), fix(6) + kStep}};
    for (const FVector2& p : outside) EXPECT_FALSE(r.Contains(p)) << p.ToString();
    // A negative width holds no point: x would have to be at least 0 and at most -1, so both ends
    // fail.
    EXPECT_FALSE(FRect(0, 0, -1, 5).Contains(FVector2(0, 1)));
    EXPECT_FALSE(FRect(0, 0, -1, 5).Contains(FVector2(-1, 1)));
    EXPECT_TRUE(r.Contains(r));
    EXPECT_TRUE(r.Contains(FRect(2, 3, 1, 1)));
    // The inner rectangle begins inside but reaches x = 2 + 3 = 5, past the right edge at 4.
    EXPECT_FALSE(r.Contains(FRect(2, 3, 3, 1)));
}

TEST(FRectTest, IntersectionTable) {
    struct Case {
        FRect a, b;
        bool hits;
        FRect intersection;
    };
    const Case cases[] = {
        {FRect(0, 0, 4, 4), FRect(2, 1, 4, 4), true, FRect(2, 1, 2, 3)},
        // Sharing only an edge: zero width, still true.
        {FRect(0, 0, 4, 4), FRect(4, 1, 2, 2), true, FRect(4, 1, 0, 2)},
        {FRect(0, 0, 4, 4), FRect(1, 4, 2, 2), true, FRect(1, 4, 2, 0)},
        {FRect(0, 0, 4, 4), FRect(4, 4, 1, 1), true, FRect(4, 4, 0, 0)},
        {FRect(0, 0, 4, 4), FRect(fix(4) + kStep, fix(1), fix(2), fix(2)), false, FRect()},
        {FRect(0, 0, 4, 4), FRect(fix(1), fix(-3) - kStep, fix(2), fix(3)), false, FRect()},
        {FRect(0, 0, 4, 4), FRect(-10, -10, 1, 1), false, FRect()},
        {FRect(0, 0, 4, 4), FRect(1, 1, 1, 1), true, FRect(1, 1, 1, 1)},
    };
    for (const auto& c : cases) {
        // Filled with nines so that a miss has to overwrite the output with the empty rectangle;
        // leaving it untouched fails the comparison below.
        FRect out(9, 9, 9, 9);
        EXPECT_EQ(c.a.Intersects(c.b), c.hits) << c.b.ToString();
        EXPECT_EQ(c.b.Intersects(c.a), c.hits) << c.b.ToString();
        EXPECT_EQ(FRect::GetIntersection(c.a, c.b, out), c.hits) << c.b.ToString();
        EXPECT_EQ(out, c.intersection) << c.b.ToString() << " -> " << out.ToString();
    }
}

TEST(FRectTest, LerpEqualityHashAndText) {
    EXPECT_EQ(FRect::Lerp(FRect(0, 0, 2, 2), FRect(2, 2, 4, 4), F(0.5)), FRect(1, 1, 3, 3));
    // The factor is not clamped: x goes to 0 + 2 * 2 = 4 and width to 2 + 2 * 2 = 6.
    EXPECT_EQ(FRect::Lerp(FRect(0, 0, 2, 2), FRect(2, 2, 4, 4), fix(2)), FRect(4, 4, 6, 6));
    const FRect r(1, 2, 3, 4);
    EXPECT_EQ(r, FRect(1, 2, 3, 4));
    // Moves one field at a time by a single raw step, so equality that ignores a field or allows a
    // tolerance fails.
    for (int field = 0; field < 4; ++field) {
        FRect o = r;
        fix* f[] = {&o.x, &o.y, &o.width, &o.height};
        *f[field] += kStep;
        EXPECT_NE(r, o) << field;
        EXPECT_FALSE(r.Equals(o)) << field;
    }
    // The expected 10 equals 1 + 2 + 3 + 4, and the next line shows that a hash may be negative.
    EXPECT_EQ(r.GetHashCode(), 10);
    EXPECT_EQ(FRect(fix(-1), fix::Zero, fix::Zero, fix::Zero).GetHashCode(), -1);
    EXPECT_EQ(FRect(F(1.5), fix(-2), fix(3), fix(0)).ToString(), "position(1.5, -2), size(3, 0)");
}

TEST(FMatrix3x2Test, PointsAndParts) {
    for (const FVector2& p : {FVector2(3, 4), FVector2(F(-1.25), F(7.5)), FVector2::zero}) {
        EXPECT_EQ(p * FMatrix3x2::identity, p);
    }
    const FMatrix3x2 t(FVector2(1, 2), fix(0), FVector2(1, 1), FVector2(0, 0));
    const FVector2 moved = FVector2(3, 4) * t;
    EXPECT_NEAR(moved.x.AsDouble(), 4.0, 1e-6);
    EXPECT_NEAR(moved.y.AsDouble(), 6.0, 1e-6);
    // The incoming z of 9 is dropped, and x and y must match the two-component product bit for
    // bit.
    EXPECT_EQ(FVector3(3, 4, 9) * t, FVector3(moved.x, moved.y, fix::Zero));
    EXPECT_EQ(t.translation(), FVector2(1, 2));

    const FMatrix3x2 r(FVector2::zero, fix(30), FVector2(2, 3), FVector2::zero);
    // The angle must be recoverable although the two axes are scaled differently.
    EXPECT_NEAR(r.rotation().AsDouble(), 30.0, 0.5);
    // Without rotation and shear, scale gives back its input, signs included.
    for (const FVector2& s : {FVector2(2, 3), FVector2(-2, 3), FVector2(F(0.5), F(-4))}) {
        const FVector2 got = FMatrix3x2(FVector2::zero, fix(0), s, FVector2::zero).scale();
        EXPECT_NEAR(got.x.AsDouble(), s.x.AsDouble(), 1e-6) << s.ToString();
        EXPECT_NEAR(got.y.AsDouble(), s.y.AsDouble(), 1e-6) << s.ToString();
    }

    FMatrix3x2 set = FMatrix3x2::zero;
    set.Set(FVector2(1, 2), fix(0), FVector2(1, 1), FVector2(0, 0));
    EXPECT_EQ(set.a, t.a);
    EXPECT_EQ(set.d, t.d);

    const FMatrix3x2 L(1, 2, 3, 4, 5, 6), R(F(0.5), 1, -1, 2, 3, -4);
    const FMatrix3x2 lr = L * R;
    // The product's formula, field by field.
    EXPECT_EQ(lr.a, F(-1.5));
    // Rows of L meet columns of R: b = 1 * 1 + 2 * 2 = 5.
    EXPECT_EQ(lr.b, fix(5));
    EXPECT_EQ(lr.c, F(-2.5));
    EXPECT_EQ(lr.d, fix(11));
    // L's translation passes through R's coefficients before R's is added: x = 5 * 0.5 + 6 * (-1)
    // + 3 = -0.5.
    EXPECT_EQ(lr.x, F(-0.5));
    EXPECT_EQ(lr.y, fix(13));
    // Fixed-point addition does not round, so subtracting R again restores L exactly.
    const FMatrix3x2 sum = L + R, diff = sum - R;
    EXPECT_EQ(diff.a, L.a);
    EXPECT_EQ(diff.y, L.y);
}

TEST(FMatrix3x2Test, TransformingRectangles) {
    const FRect r(1, 2, 3, 4);
    EXPECT_EQ(r * FMatrix3x2::identity, r);
    EXPECT_EQ(FRect(0, 0, 0, 0) * FMatrix3x2::identity, FRect(0, 0, 0, 0));
    EXPECT_EQ(r * FMatrix3x2::zero, FRect(0, 0, 0, 0));
    // Negative sizes come back as the bounding rectangle of the corners.
    EXPECT_EQ(FRect(4, 6, -3, -4) * FMatrix3x2::identity, r);

    // A quarter turn: (x, y) -> (-y, x).
    const FMatrix3x2 turn(0, -1, 1, 0, 0, 0);
    // Corners (1, 2) and (4, 6) map to (-2, 1) and (-6, 4), so the minimum must be sought again
    // and width and height trade places.
    EXPECT_EQ(r * turn, FRect(-6, 1, 4, 3));
    // The same turn built from an angle, then shifted by 10 in x: -6 becomes 4.
    const FMatrix3x2 turned(FVector2(10, 0), fix(90), FVector2(1, 1), FVector2::zero);
    const FRect t = r * turned;
    EXPECT_NEAR(t.x.AsDouble(), 4.0, 1e-4);
    EXPECT_NEAR(t.y.AsDouble(), 1.0, 1e-4);
    EXPECT_NEAR(t.width.AsDouble(), 4.0, 1e-4);
    EXPECT_NEAR(t.height.AsDouble(), 3.0, 1e-4);
    // Scaling by two about the origin.
    EXPECT_EQ(r * FMatrix3x2(2, 0, 0, 2, 0, 0), FRect(2, 4, 6, 8));
}

}  // namespace
}  // namespace qor
