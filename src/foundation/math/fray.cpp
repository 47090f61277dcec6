/*
 * Solves for the distance at which a ray first meets a sphere, a box or a plane. Each test clears
 * the output before its first return and writes it again only on a hit. The tests share no state.
 */
#include "foundation/math/fray.h"

#include "foundation/math/fmath.h"

namespace qor {

bool FRay::Intersects(const FBoundingSphere& sphere, fix& distance) const {
    distance = fix::Zero;
    const FVector3 m = origin - sphere.center;
    // The hit solves t * t + 2 * b * t + c = 0, which assumes a unit direction. From (0, 0, -5)
    // along +z at a unit sphere around the origin, b = -5, c = 24 and disc = 1, so t = 5 - 1 = 4.
    const fix b = FVector3::Dot(m, direction);
    const fix c = FVector3::Dot(m, m) - sphere.radius * sphere.radius;
    // Outside and pointing away.
    if (c > fix::Zero && b > fix::Zero) return false;
    const fix disc = b * b - c;
    if (disc < fix::Zero) return false;
    const fix t = -b - FMath::Sqrt(disc);
    // The nearer crossing lies behind the origin, as for a start inside the sphere.
    if (t < fix::Zero) return false;
    distance = t;
    return true;
}

bool FRay::Intersects(const FBoundingBox& box, fix& distance) const {
    distance = fix::Zero;
    // The saturation bounds, not infinities.
    fix tmin = fix::MinValue, tmax = fix::MaxValue;
    const FVector3 lo = box.min(), hi = box.max();
    const fix o[3] = {origin.x, origin.y, origin.z};
    const fix d[3] = {direction.x, direction.y, direction.z};
    const fix l[3] = {lo.x, lo.y, lo.z};
    const fix h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (FMath::FastAbs(d[i]) < fix::Epsilon) {
            // Parallel to this slab: outside it misses, inside it changes nothing.
            if (o[i] < l[i] || o[i] > h[i]) return false;
            continue;
        }
        // One reciprocal, then two products: rounds differently from two divisions.
        const fix inv = fix::One / d[i];
        fix t1 = (l[i] - o[i]) * inv, t2 = (h[i] - o[i]) * inv;
        // A negative direction component meets the high side first; the swap makes t1 the entry
        // and t2 the exit.
        if (t1 > t2) {
            const fix t = t1;
            t1 = t2;
            t2 = t;
        }
        if (t1 > tmin) tmin = t1;
        if (t2 < tmax) tmax = t2;
        // The ray leaves one slab before it enters another. Equal values pass, which is how a
        // touched edge counts.
        if (tmin > tmax) return false;
    }
    // The entry lies behind the origin, or no axis set tmin because all were parallel.
    if (tmin < fix::Zero) return false;
    distance = tmin;
    return true;
}

bool FRay::Intersects(const Plane& plane, fix& distance) const {
    distance = fix::Zero;
    const fix denom = FVector3::Dot(plane.normal, direction);
    if (FMath::FastAbs(denom) < fix::Epsilon) return false;
    // For the plane y = 2 (normal (0, 1, 0), distance -2), a ray from y = 5 straight down has
    // denom = -1 and t = (2 - 5) / -1 = 3. Either side of the plane can be hit.
    const fix t = (-plane.distance - FVector3::Dot(plane.normal, origin)) / denom;
    if (t < fix::Zero) return false;
    distance = t;
    return true;
}

std::string FRay::ToString() const { return "Origin: " + origin.ToString() + ", Direction: " + direction.ToString(); }

}  // namespace qor
