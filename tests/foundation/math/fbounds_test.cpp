/*
 * Tests bounding boxes, spheres, rays, planes and the oriented box at the exact limits of
 * fixed-point arithmetic. Most cases place shapes so that they just touch, then move them by one
 * raw step to show on which side of a comparison the limit falls. Boxes are built through MinMax,
 * which stores a centre and halved extents, so the rounding of odd raw sizes shapes several
 * expectations. The sphere tests add inputs whose squares would overflow, and compare random
 * smaller ones with the plain formula.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/math/fbounds.h"
#include "foundation/math/fplane.h"
#include "foundation/math/fray.h"
#include "foundation/math/obb.h"

namespace qor {
namespace {

// Builds a value from its raw bits, where one raw unit is 2^-32, so tests can name neighbours that
// no whole number can express.
fix Raw(std::int64_t r) { return fix::FromRaw(r); }
const fix kStep = Raw(1);

// SetMinMax halves the size, so a box with an odd raw size comes back with its maximum one raw
// step lower than asked.
FBoundingBox MinMax(const FVector3& lo, const FVector3& hi) {
    FBoundingBox b;
    b.SetMinMax(lo, hi);
    return b;
}

// Puts v on one axis and zero on the other two, which lets a loop run the same check along x, y
// and z.
FVector3 Axis(int axis, fix v) {
    return FVector3(axis == 0 ? v : fix::Zero, axis == 1 ? v : fix::Zero, axis == 2 ? v : fix::Zero);
}

// Touching counts as overlap; one raw step apart does not, on every axis and side.
TEST(FBoundsTest, BoxOverlapIsNonStrict) {
    const FBoundingBox a = MinMax(FVector3(0, 0, 0), FVector3(2, 2, 2));
    for (int axis = 0; axis < 3; ++axis) {
        for (int side : {1, -1}) {
            // b of size 2 touching a's face on this axis and side.
            const FVector3 offset = Axis(axis, fix(2 * side));
            // Shifting by the full size of 2 makes the faces coincide: on the positive x side this
            // box spans 2 to 4 while a spans 0 to 2.
            const FBoundingBox touching = MinMax(FVector3(0, 0, 0) + offset, FVector3(2, 2, 2) + offset);
            const FVector3 gap = Axis(axis, side > 0 ? kStep : -kStep);
            // Both corners move together, so the size stays 2 and halving cannot round the gap
            // away.
            const FBoundingBox apart = MinMax(touching.min() + gap, touching.max() + gap);
            EXPECT_TRUE(a.Intersects(touching)) << axis << side;
            // The swapped order checks that the test is symmetric, and that the static form agrees
            // with the member.
            EXPECT_TRUE(FBoundingBox::Intersects(touching, a)) << axis << side;
            EXPECT_FALSE(a.Intersects(apart)) << axis << side;
            EXPECT_FALSE(FBoundingBox::Intersects(apart, a)) << axis << side;
        }
    }
}

TEST(FBoundsTest, BoxContainment) {
    const FBoundingBox a = MinMax(FVector3(0, 0, 0), FVector3(4, 4, 4));
    // A box contains itself, so the comparison includes equal faces.
    EXPECT_TRUE(a.Contains(a));
    EXPECT_TRUE(a.Contains(MinMax(FVector3(1, 1, 1), FVector3(2, 2, 2))));
    for (int axis = 0; axis < 3; ++axis) {
        const FVector3 d = Axis(axis, kStep);
        EXPECT_FALSE(a.Contains(MinMax(a.min() - d, a.max()))) << "min face " << axis;
        // Two steps are needed here. With one, the odd raw size would halve downwards, the maximum
        // would fall back to 4 and the box would count as contained. On the minimum side one step
        // is enough, because rounding leaves the minimum where it was set.
        EXPECT_FALSE(a.Contains(MinMax(a.min(), a.max() + d + d))) << "max face " << axis;
        // Points one raw step outside a face are out.
        EXPECT_FALSE(a.Contains(a.min() - d)) << axis;
        EXPECT_FALSE(a.Contains(a.max() + d)) << axis;
    }
    // Faces, edges and corners are in.
    for (const FVector3& p : {FVector3(0, 2, 2), FVector3(4, 2, 2), FVector3(0, 0, 2), FVector3(4, 4, 0),
                              FVector3(0, 0, 0), FVector3(4, 4, 4), FVector3(2, 2, 2)}) {
        EXPECT_TRUE(a.Contains(p)) << p.ToString();
    }
}

TEST(FBoundsTest, SetMinMaxAndSizeRounding) {
    struct Case {
        std::int64_t maxRaw, expectedMaxRaw;
    };
    // A raw maximum of 3 gives extents 1 and centre 1, so the maximum reads back as 2. Even values
    // survive unchanged.
    for (const Case c : {Case{3, 2}, Case{4, 4}, Case{1, 0}, Case{0x100000001, 0x100000000}}) {
        const FBoundingBox b = MinMax(FVector3::zero, FVector3(Raw(c.maxRaw)));
        EXPECT_EQ(b.min(), FVector3::zero) << c.maxRaw;
        EXPECT_EQ(b.max(), FVector3(Raw(c.expectedMaxRaw))) << c.maxRaw;
    }
    // Odd raw sizes halve toward minus infinity.
    FBoundingBox b(FVector3::zero, FVector3(Raw(3), Raw(-3), Raw(4)));
    // -3 halves to -2 and not to -1, so the size read back is -4, while +3 gives 1 and then 2.
    EXPECT_EQ(b.extents, FVector3(Raw(1), Raw(-2), Raw(2)));
    EXPECT_EQ(b.size(), FVector3(Raw(2), Raw(-4), Raw(4)));
    // The size setter rounds the same way: raw 7 becomes extents 3 and reads back as 6, and raw 1
    // collapses to 0.
    b.size(FVector3(Raw(7), Raw(1), Raw(0)));
    EXPECT_EQ(b.size(), FVector3(Raw(6), Raw(0), Raw(0)));

    // Writing min and max goes through SetMinMax.
    FBoundingBox w = MinMax(FVector3(0, 0, 0), FVector3(4, 4, 4));
    // Setting one corner must keep the other, although the box has to recompute both its centre
    // and its extents.
    w.min(FVector3(2, 2, 2));
    EXPECT_EQ(w.min(), FVector3(2, 2, 2));
    EXPECT_EQ(w.max(), FVector3(4, 4, 4));
    w.max(FVector3(10, 3, 2));
    EXPECT_EQ(w.max(), FVector3(10, 3, 2));
    EXPECT_EQ(w.min(), FVector3(2, 2, 2));
    // A minimum above the maximum gives negative extents, kept as computed.
    const FBoundingBox inverted = MinMax(FVector3(4, 4, 4), FVector3(0, 0, 0));
    // The centre is still 2, but the minimum reads back as 4 and the maximum as 0, so no point can
    // satisfy both bounds, not even the centre.
    EXPECT_EQ(inverted.extents, FVector3(-2, -2, -2));
    EXPECT_FALSE(inverted.Contains(FVector3(2, 2, 2)));
}

// The box halves and doubles with shifts; they must be the fix products exactly.
TEST(FBoundsTest, ShiftsEqualTheProducts) {
    // The fixed seed makes a failing value reproducible.
    std::mt19937_64 rng(11);
    for (int i = 0; i < 2000; ++i) {
        // The first nine rounds use the values where a shift and a product are most likely to
        // differ: odd negatives, which show the rounding direction, and the extremes, where
        // doubling overflows.
        const std::int64_t specials[] = {0, 1, -1, 3, -3, INT64_MIN, INT64_MAX, INT64_MIN + 1, INT64_MAX - 1};
        const fix v = Raw(i < 9 ? specials[i] : static_cast<std::int64_t>(rng()));
        ASSERT_EQ(detail::TimesHalf(v), v * fix::Half) << v.RawValue();
        ASSERT_EQ(detail::TimesTwo(FVector3(v)).x, v * fix::Two) << v.RawValue();
    }
}

TEST(FBoundsTest, CombineExpandAreaPerimeterAndText) {
    const FBoundingBox a = MinMax(FVector3(0, 0, 0), FVector3(2, 2, 2));
    const FBoundingBox b = MinMax(FVector3(-2, 1, 1), FVector3(1, 5, 1));
    // b is flat on z, so a box without thickness must still take part in the union.
    const FBoundingBox c = FBoundingBox::Combine(a, b);
    EXPECT_EQ(c.min(), FVector3(-2, 0, 0));
    EXPECT_EQ(c.max(), FVector3(2, 5, 2));
    EXPECT_EQ(a, MinMax(FVector3(0, 0, 0), FVector3(2, 2, 2)));  // lhs unchanged
    FBoundingBox e = a;
    // The point lies beyond the box on x and y only, so x grows to 5, y drops to -1 and z keeps
    // its range.
    e.Encapsulate(FVector3(5, -1, 1));
    EXPECT_EQ(e.min(), FVector3(0, -1, 0));
    EXPECT_EQ(e.max(), FVector3(5, 2, 2));

    FBoundingBox x = a;
    // The amount is added to the whole size and not to each side: 2 moves a face by 1.
    x.Expand(fix(2));
    EXPECT_EQ(x.min(), FVector3(-1, -1, -1));
    EXPECT_EQ(x.max(), FVector3(3, 3, 3));
    x.Expand(FVector3(0, 2, 4));
    EXPECT_EQ(x.size(), FVector3(4, 6, 8));

    const FBoundingBox s(FVector3::zero, FVector3(1, 2, 3));
    // 2 * (1*2 + 2*3 + 1*3) = 22, and the perimeter sums all twelve edges: 4 * (1 + 2 + 3) = 24.
    EXPECT_EQ(s.GetSurfaceArea(), fix(22));
    EXPECT_EQ(s.GetPerimeter(), fix(24));
    EXPECT_EQ(FBoundingBox(FVector3(1, 2, 3), FVector3(2, 2, 2)).ToString(),
              "Center: (1.0, 2.0, 3.0), Extends: (1.0, 1.0, 1.0)");
    EXPECT_EQ(FBoundingBox(FVector3(1, 2, 3), FVector3(2, 4, 6)).GetHashCode(), 0 ^ 0);
    EXPECT_NE(a, x);
}

TEST(FBoundsTest, SphereOverlap) {
    const FBoundingSphere a(FVector3::zero, fix(1));
    EXPECT_TRUE(a.Intersects(FBoundingSphere(FVector3(2, 0, 0), fix(1))));
    // Centre distance 2 with radii summing to 2 still touches; one raw step more must separate
    // them.
    EXPECT_FALSE(a.Intersects(FBoundingSphere(FVector3(fix(2) + kStep, fix(0), fix(0)), fix(1))));
    // A sphere of radius 0 acts as a point, and a point on the surface counts as overlapping.
    EXPECT_TRUE(FBoundingSphere::Intersects(a, FBoundingSphere(FVector3(0, 1, 0), fix(0))));
    EXPECT_EQ(FBoundingSphere(FVector3(1, 2, 3), fix(4)).ToString(), "Position: (1.0, 2.0, 3.0), Radius: 4");
    EXPECT_EQ(FBoundingSphere(FVector3(1, 2, 3), fix(4)).GetHashCode(), 4);
}

// Past a distance of about 46341 the squares wrap; the test must stay exact.
TEST(FBoundsTest, SphereOverlapDoesNotWrap) {
    struct Case {
        FBoundingSphere a, b;
        bool hits;
    };
    // At a distance of 60000 the square is 3.6e9, above the limit of 2^31. The rows with MinValue
    // and MaxValue go further: there the difference of the centres or the sum of the radii already
    // exceeds the range before any squaring.
    const Case cases[] = {
        {{FVector3::zero, fix(30000)}, {FVector3(60000, 0, 0), fix(30000)}, true},
        {{FVector3::zero, fix(30000)}, {FVector3(fix(60000) + kStep, fix(0), fix(0)), fix(30000)}, false},
        {{FVector3::zero, fix(1)}, {FVector3(100000, 0, 0), fix(1)}, false},
        {{FVector3(-70000, 0, 0), fix(1)}, {FVector3(70000, 0, 0), fix(1)}, false},
        {{FVector3(-70000, 0, 0), fix(70000)}, {FVector3(70000, 0, 0), fix(70000)}, true},
        {{FVector3(fix::MinValue), fix(1)}, {FVector3(fix::MaxValue), fix(1)}, false},
        {{FVector3(fix::MinValue), fix::MaxValue}, {FVector3(fix::MinValue), fix::MaxValue}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Intersects(c.b), c.hits) << c.a.ToString() << " / " << c.b.ToString();
        EXPECT_EQ(c.b.Intersects(c.a), c.hits) << c.a.ToString() << " / " << c.b.ToString();
    }
    // Below the wrap the result is that of the plain fix arithmetic.
    std::mt19937_64 rng(5);
    // Within 12000 the centres differ by at most 24000 per axis, so the squared distance stays
    // below 3 * 24000^2 = 1.728e9, under 2^31, and the plain formula is a valid reference.
    std::uniform_int_distribution<std::int64_t> comp(-(std::int64_t{12000} << 32), std::int64_t{12000} << 32);
    // The range includes negative radii. Their sum is squared, so a negative sum behaves like its
    // absolute value, and the exact test must agree with that.
    std::uniform_int_distribution<std::int64_t> rad(-(std::int64_t{4000} << 32), std::int64_t{16000} << 32);
    for (int i = 0; i < 5000; ++i) {
        const FBoundingSphere a(FVector3(Raw(comp(rng)), Raw(comp(rng)), Raw(comp(rng))), Raw(rad(rng)));
        const FBoundingSphere b(FVector3(Raw(comp(rng)), Raw(comp(rng)), Raw(comp(rng))), Raw(rad(rng)));
        const FVector3 d = b.center - a.center;
        const fix s = a.radius + b.radius;
        ASSERT_EQ(a.Intersects(b), FVector3::Dot(d, d) <= s * s);
    }
}

TEST(FBoundsTest, RayAgainstBox) {
    const FBoundingBox box = MinMax(FVector3(0, 0, 0), FVector3(2, 2, 2));
    struct Case {
        const char* name;
        FVector3 origin, direction;
        bool hits;
        double distance;
    };
    const Case cases[] = {
        {"behind, straight in", FVector3(-3, 1, 1), FVector3::right, true, 3},
        {"starting inside misses", FVector3(1, 1, 1), FVector3::right, false, 0},
        {"pointing away", FVector3(-3, 1, 1), FVector3::left, false, 0},
        {"parallel outside the slab", FVector3(-3, 3, 1), FVector3::right, false, 0},
        {"parallel inside the slab", FVector3(-3, 2, 1), FVector3::right, true, 3},
        {"grazing an edge", FVector3(-3, 2, 2), FVector3::right, true, 3},
        {"zero direction", FVector3(-3, 1, 1), FVector3::zero, false, 0},
        {"diagonal", FVector3(-1, -1, 1), FVector3(1, 1, 0), true, 1.41421},
    };
    for (const auto& c : cases) {
        const FRay ray(c.origin, c.direction);
        // Starts from a value no case expects, so a miss that leaves the output untouched is
        // caught.
        fix distance = fix(99);
        EXPECT_EQ(ray.Intersects(box, distance), c.hits) << c.name;
        // Distances are true lengths because FRay normalises its direction: the diagonal enters at
        // (0, 0, 1) after sqrt(2), not after 1.
        EXPECT_NEAR(distance.AsDouble(), c.distance, 1e-3) << c.name;
        if (!c.hits) {
            EXPECT_EQ(distance, fix::Zero) << c.name;
        }
    }
    // A direction component below Epsilon counts as parallel.
    FRay nearlyParallel(FVector3(-3, 3, 1), FVector3::right);
    // Assigned after construction so that normalising cannot alter the component that sits one raw
    // step below Epsilon.
    nearlyParallel.direction = FVector3(fix::One, Raw(fix::Epsilon.RawValue() - 1), fix::Zero);
    fix d;
    EXPECT_FALSE(nearlyParallel.Intersects(box, d));
}

TEST(FBoundsTest, RayAgainstSphereAndPlane) {
    const FBoundingSphere sphere(FVector3(5, 0, 0), fix(1));
    fix d = fix(9);
    // The hit is the near surface, 5 - 1 = 4.
    EXPECT_TRUE(FRay(FVector3::zero, FVector3::right).Intersects(sphere, d));
    EXPECT_EQ(d, fix(4));
    // A ray starting inside the sphere is a miss with distance zero, the same rule as for boxes.
    EXPECT_FALSE(FRay(FVector3(5, 0, 0), FVector3::right).Intersects(sphere, d));
    EXPECT_EQ(d, fix::Zero);
    EXPECT_FALSE(FRay(FVector3::zero, FVector3::left).Intersects(sphere, d));
    EXPECT_FALSE(FRay(FVector3(0, 2, 0), FVector3::right).Intersects(sphere, d));
    EXPECT_EQ(d, fix::Zero);

    const Plane floor(FVector3::up, FVector3::zero);
    // A ray starting on the plane hits at distance 0. A miss also writes 0, so callers must look
    // at the returned bool to tell the two apart.
    EXPECT_TRUE(FRay(FVector3::zero, FVector3::up).Intersects(floor, d));
    EXPECT_EQ(d, fix::Zero);
    EXPECT_FALSE(FRay(FVector3::zero, FVector3::right).Intersects(floor, d));
    EXPECT_TRUE(FRay(FVector3(0, 3, 0), FVector3::down).Intersects(floor, d));
    EXPECT_EQ(d, fix(3));
    EXPECT_FALSE(FRay(FVector3(0, 3, 0), FVector3::up).Intersects(floor, d));
    EXPECT_EQ(d, fix::Zero);
    FRay grazing(FVector3::zero, FVector3::right);
    grazing.direction = FVector3(fix::One, Raw(fix::Epsilon.RawValue() - 1), fix::Zero);
    EXPECT_FALSE(grazing.Intersects(floor, d));

    // The constructor normalises like FVector3: One / 5 rounds, so 5 * k is one raw step short.
    EXPECT_EQ(FRay(FVector3(1, 2, 3), FVector3(0, 0, 5)).direction, FVector3(fix(0), fix(0), Raw(0xFFFFFFFF)));
    EXPECT_EQ(FRay(FVector3(1, 2, 3), FVector3::forward).GetPoint(fix(2)), FVector3(1, 2, 5));
    EXPECT_EQ(FRay(FVector3(1, 2, 3), FVector3::forward).ToString(),
              "Origin: (1.0, 2.0, 3.0), Direction: (0.0, 0.0, 1.0)");
}

TEST(FBoundsTest, Planes) {
    // The normal is scaled to unit length but the distance is taken as given. Points on the plane
    // satisfy normal . p + distance = 0, so this one lies at y = 3.
    const Plane p(FVector3(0, 2, 0), fix(-3));
    EXPECT_EQ(p.normal, FVector3::up);
    EXPECT_EQ(p.distance, fix(-3));
    EXPECT_EQ(p.GetDistanceToPoint(FVector3(7, 5, 1)), fix(2));
    EXPECT_EQ(p.ClosestPointOnPlane(FVector3(7, 5, 1)), FVector3(7, 3, 1));
    EXPECT_TRUE(p.GetSide(FVector3(0, 4, 0)));
    // A point on the plane is not on the positive side, because the comparison is strict. Two
    // points on the plane therefore count as the same side below.
    EXPECT_FALSE(p.GetSide(FVector3(0, 3, 0)));
    EXPECT_FALSE(p.GetSide(FVector3(0, 2, 0)));
    EXPECT_TRUE(p.SameSide(FVector3(0, 3, 0), FVector3(5, 3, -5)));
    EXPECT_FALSE(p.SameSide(FVector3(0, 4, 0), FVector3(0, 2, 0)));

    // The order of the points sets the direction of the normal: the edges (0, 0, 1) and (1, 0, 0)
    // have the cross product (0, 1, 0). Swapping the last two would turn it down.
    const Plane three(FVector3(0, 1, 0), FVector3(0, 1, 1), FVector3(1, 1, 0));
    EXPECT_EQ(three.normal, FVector3::up);
    EXPECT_EQ(three.distance, fix(-1));
    // Returns a negated copy and leaves p as it was; the later checks still use p with distance
    // -3.
    const Plane flipped = p.fipped();
    EXPECT_EQ(flipped.normal, FVector3::down);
    EXPECT_EQ(flipped.distance, fix(3));
    Plane f = Plane(FVector3::up, fix(1));
    f.normal = FVector3(0, 2, 0);  // written directly: not normalised
    // Flip only changes signs, so the length of 2 survives.
    f.Flip();
    EXPECT_EQ(f.normal, FVector3(0, -2, 0));
    EXPECT_EQ(f.distance, fix(-1));
    Plane t = p;
    // The dot product of the normal and the offset is added to the distance: -3 + 2 = -1.
    t.Translate(FVector3(0, 2, 0));
    EXPECT_EQ(t.distance, fix(-1));
    // The static form returns a new plane, and the text check on p below still shows -3.
    EXPECT_EQ(Plane::Translate(p, FVector3(0, 2, 0)).distance, fix(-1));
    Plane s;
    // The distance is minus the dot product of normal and position, here -(0 + 0 + 4) = -4.
    s.SetNormalAndPosition(FVector3(0, 0, 1), FVector3(1, 1, 4));
    EXPECT_EQ(s.distance, fix(-4));
    EXPECT_EQ(p.ToString(), "Normal: (0.0, 1.0, 0.0), Distance: -3");

    // The second argument is the full size, stored as half extents. This constructor leaves the
    // axes at zero, so they hold no orientation until they are set.
    const FOBB obb(FVector3(1, 2, 3), FVector3(2, 4, 6));
    EXPECT_EQ(obb.extents, FVector3(1, 2, 3));
    EXPECT_EQ(obb.xAxis, FVector3::zero);
    EXPECT_EQ(obb.yAxis, FVector3::zero);
    EXPECT_EQ(obb.zAxis, FVector3::zero);
    EXPECT_EQ(obb.size(), FVector3(2, 4, 6));
}

}  // namespace
}  // namespace qor
