#pragma once
// Axis-aligned boxes and spheres of the fixed-point physics. Every test compares
// raw values, and which comparisons are strict is part of the contract: the
// physics tree's results depend on it. Nothing keeps extents non-negative; the
// tests work on the corners as computed.
#include <string>
#include <type_traits>

#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"

namespace qor {

namespace detail {
// v * fix::Half for every raw value: the floor of half, an arithmetic shift.
constexpr fix TimesHalf(fix v) { return fix::FromRaw(v.RawValue() >> 1); }
constexpr FVector3 TimesHalf(const FVector3& v) { return {TimesHalf(v.x), TimesHalf(v.y), TimesHalf(v.z)}; }
// v * fix::Two for every raw value: the raw doubled, wrapping.
constexpr FVector3 TimesTwo(const FVector3& v) { return {v.x << 1, v.y << 1, v.z << 1}; }
}  // namespace detail

struct FBoundingBox {
    FVector3 center;
    FVector3 extents;

    constexpr FBoundingBox() = default;
    // extents = size * Half, each raw component halved toward minus infinity.
    constexpr FBoundingBox(const FVector3& center_, const FVector3& size_)
        : center(center_), extents(detail::TimesHalf(size_)) {}

    constexpr FVector3 size() const { return detail::TimesTwo(extents); }
    constexpr void size(const FVector3& value) { extents = detail::TimesHalf(value); }
    constexpr FVector3 min() const { return center - extents; }
    constexpr void min(const FVector3& value) { SetMinMax(value, max()); }
    constexpr FVector3 max() const { return center + extents; }
    constexpr void max(const FVector3& value) { SetMinMax(min(), value); }

    // Keeps min; an odd raw span loses its lowest bit, so max may land one raw step low.
    constexpr void SetMinMax(const FVector3& min_, const FVector3& max_) {
        extents = detail::TimesHalf(max_ - min_);
        center = min_ + extents;
    }
    constexpr void Encapsulate(const FVector3& point) {
        SetMinMax(FVector3::Min(min(), point), FVector3::Max(max(), point));
    }
    constexpr void Encapsulate(const FBoundingBox& bounds) {
        Encapsulate(bounds.min());
        Encapsulate(bounds.max());
    }
    constexpr void Expand(fix amount) {
        const fix h = detail::TimesHalf(amount);
        extents = FVector3(extents.x + h, extents.y + h, extents.z + h);
    }
    constexpr void Expand(const FVector3& amount) { extents += detail::TimesHalf(amount); }

    // Box in box, both bounds inclusive: a box contains itself.
    constexpr bool Contains(const FBoundingBox& other) const {
        const FVector3 amin = min(), amax = max(), bmin = other.min(), bmax = other.max();
        if (bmin.x < amin.x || bmax.x > amax.x) return false;
        if (bmin.y < amin.y || bmax.y > amax.y) return false;
        if (bmin.z < amin.z || bmax.z > amax.z) return false;
        return true;
    }
    // Inclusive on every face.
    constexpr bool Contains(const FVector3& point) const {
        const FVector3 amin = min(), amax = max();
        return amin.x <= point.x && point.x <= amax.x && amin.y <= point.y && point.y <= amax.y && amin.z <= point.z &&
               point.z <= amax.z;
    }
    constexpr fix GetSurfaceArea() const {
        const FVector3 s = size();
        return (s.x * s.y + s.y * s.z + s.z * s.x) * fix::Two;
    }
    // Four times the sum of the sides (wrapping): the length of the twelve edges,
    // the physics tree's cost.
    constexpr fix GetPerimeter() const {
        const FVector3 s = size();
        return (s.x + s.y + s.z) << 2;
    }
    // Boxes sharing only a face, an edge or a corner intersect.
    constexpr bool Intersects(const FBoundingBox& other) const {
        const FVector3 amin = min(), amax = max(), bmin = other.min(), bmax = other.max();
        if (amin.x > bmax.x) return false;
        if (amax.x < bmin.x) return false;
        if (amin.y > bmax.y) return false;
        if (amax.y < bmin.y) return false;
        if (amin.z > bmax.z) return false;
        if (amax.z < bmin.z) return false;
        return true;
    }
    static constexpr bool Intersects(const FBoundingBox& lhs, const FBoundingBox& rhs) { return lhs.Intersects(rhs); }
    static constexpr FBoundingBox Combine(const FBoundingBox& lhs, const FBoundingBox& rhs) {
        FBoundingBox r = lhs;
        r.Encapsulate(rhs);
        return r;
    }

    friend constexpr bool operator==(const FBoundingBox& a, const FBoundingBox& b) = default;
    constexpr bool Equals(const FBoundingBox& other) const { return *this == other; }
    constexpr int GetHashCode() const { return center.GetHashCode() ^ extents.GetHashCode(); }
    // "Center: (...), Extends: (...)".
    std::string ToString() const;
};

// Exchanged by value with the native library as six raw int64: centre x, y, z, extents x, y, z.
static_assert(sizeof(FBoundingBox) == 6 * sizeof(std::int64_t) && std::is_standard_layout_v<FBoundingBox> &&
              std::is_trivially_copyable_v<FBoundingBox>);

struct FBoundingSphere {
    FVector3 center;
    fix radius;

    constexpr FBoundingSphere() = default;
    constexpr FBoundingSphere(const FVector3& center_, fix radius_) : center(center_), radius(radius_) {}

    // Dot(d, d) <= s * s with d the centre difference and s the radius sum:
    // touching spheres intersect. Exact also where those squares would wrap.
    bool Intersects(const FBoundingSphere& other) const;
    static bool Intersects(const FBoundingSphere& lhs, const FBoundingSphere& rhs) { return lhs.Intersects(rhs); }

    friend constexpr bool operator==(const FBoundingSphere& a, const FBoundingSphere& b) = default;
    constexpr bool Equals(const FBoundingSphere& other) const { return *this == other; }
    constexpr int GetHashCode() const { return center.GetHashCode() ^ radius.GetHashCode(); }
    // "Position: (...), Radius: r".
    std::string ToString() const;
};

}  // namespace qor
