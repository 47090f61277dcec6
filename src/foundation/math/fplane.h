#pragma once
// Plane: the points p with Dot(normal, p) + distance = 0; the signed distance is
// positive on the side the normal points to. Constructors and setters normalise
// the normal; writing normal directly stores it unchanged.
#include <string>

#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"

namespace qor {

struct Plane {
    FVector3 normal;
    fix distance;

    Plane() = default;
    // distance is stored as given, not rescaled.
    Plane(const FVector3& normal_, fix distance_) : normal(FVector3::Normalize(normal_)), distance(distance_) {}
    Plane(const FVector3& normal_, const FVector3& point) { SetNormalAndPosition(normal_, point); }
    Plane(const FVector3& a, const FVector3& b, const FVector3& c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(const FVector3& normal_, const FVector3& point) {
        normal = FVector3::Normalize(normal_);
        distance = -FVector3::Dot(normal, point);
    }
    void Set3Points(const FVector3& a, const FVector3& b, const FVector3& c) {
        SetNormalAndPosition(FVector3::Cross(b - a, c - a), a);
    }

    // A new plane from the negated normal (normalised again) and distance.
    Plane fipped() const { return Plane(-normal, -distance); }
    // In place, without normalising.
    constexpr void Flip() {
        normal = -normal;
        distance = -distance;
    }
    constexpr void Translate(const FVector3& translation) { distance = distance + FVector3::Dot(normal, translation); }
    static Plane Translate(const Plane& plane, const FVector3& translation) {
        return Plane(plane.normal, plane.distance + FVector3::Dot(plane.normal, translation));
    }

    constexpr fix GetDistanceToPoint(const FVector3& point) const { return FVector3::Dot(normal, point) + distance; }
    constexpr FVector3 ClosestPointOnPlane(const FVector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    // Strict: a point on the plane is on neither side (false).
    constexpr bool GetSide(const FVector3& point) const { return GetDistanceToPoint(point) > fix::Zero; }
    constexpr bool SameSide(const FVector3& point1, const FVector3& point2) const {
        return GetSide(point1) == GetSide(point2);
    }

    // "Normal: (...), Distance: d".
    std::string ToString() const;
};

}  // namespace qor
