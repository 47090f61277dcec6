#pragma once
// FRay: an origin and a direction, normalised by the constructor (writing
// direction stores it unchanged); the tests treat the direction as a unit
// vector. Each Intersects returns whether the ray hits and writes the distance
// along the ray, fix::Zero on a miss. A ray starting inside a box or sphere
// misses: the physics relies on that.
#include <string>

#include "foundation/math/fbounds.h"
#include "foundation/math/fix.h"
#include "foundation/math/fplane.h"
#include "foundation/math/fvector3.h"

namespace qor {

struct FRay {
    FVector3 origin;
    FVector3 direction;

    FRay() = default;
    FRay(const FVector3& origin_, const FVector3& direction_)
        : origin(origin_), direction(FVector3::Normalize(direction_)) {}

    constexpr FVector3 GetPoint(fix distance) const { return origin + direction * distance; }

    bool Intersects(const FBoundingSphere& sphere, fix& distance) const;
    // Slab test: the hit distance is the entry point; grazing an edge or corner hits.
    bool Intersects(const FBoundingBox& box, fix& distance) const;
    // A ray within Epsilon of parallel misses; starting on the plane hits at 0.
    bool Intersects(const Plane& plane, fix& distance) const;

    // "Origin: (...), Direction: (...)".
    std::string ToString() const;
};

}  // namespace qor
