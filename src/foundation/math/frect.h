#pragma once
// FRect: deterministic 2D rectangle, the left edge x, the bottom edge y (the y
// axis points up), a width and a height, each a fix. Nothing keeps the size
// non-negative; every operation works on the values as stored. Derived values
// are read with f() and written with f(value).
#include <string>

#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"

namespace qor {

struct FRect {
    fix x;
    fix y;
    fix width;
    fix height;

    constexpr FRect() = default;
    constexpr FRect(fix x_, fix y_, fix width_, fix height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr FRect(const FVector2& topLeft, const FVector2& bottomRight)
        : x(topLeft.x), y(bottomRight.y), width(bottomRight.x - topLeft.x), height(topLeft.y - bottomRight.y) {}
    // The flag only tells this form apart from the corner form.
    constexpr FRect(const FVector2& position_, const FVector2& size_, bool /*positionSize*/)
        : x(position_.x), y(position_.y), width(size_.x), height(size_.y) {}

    static constexpr FRect FromMinMax(const FVector2& min_, const FVector2& max_) {
        return {min_.x, min_.y, max_.x - min_.x, max_.y - min_.y};
    }
    static constexpr FRect FromMinMax(fix xMin_, fix yMin_, fix xMax_, fix yMax_) {
        return {xMin_, yMin_, xMax_ - xMin_, yMax_ - yMin_};
    }
    // Each field by the exact float conversion of fix.
    constexpr void Set(float x_, float y_, float width_, float height_) {
        x = fix(x_);
        y = fix(y_);
        width = fix(width_);
        height = fix(height_);
    }

    constexpr FVector2 position() const { return {x, y}; }
    constexpr void position(const FVector2& v) { x = v.x, y = v.y; }
    constexpr FVector2 size() const { return {width, height}; }
    constexpr void size(const FVector2& v) { width = v.x, height = v.y; }
    // Half the size rounded toward minus infinity.
    constexpr FVector2 center() const { return position() + size() * fix::Half; }

    // Writing min moves the corner and keeps the size.
    constexpr FVector2 min() const { return {x, y}; }
    constexpr void min(const FVector2& v) { x = v.x, y = v.y; }
    constexpr FVector2 max() const { return {x + width, y + height}; }
    constexpr void max(const FVector2& v) { width = v.x - x, height = v.y - y; }

    // Writing an edge keeps the opposite edge.
    constexpr fix xMin() const { return x; }
    constexpr void xMin(fix v) {
        const fix d = x - v;
        x = v;
        width = width + d;
    }
    constexpr fix xMax() const { return x + width; }
    constexpr void xMax(fix v) { width = v - x; }
    constexpr fix yMin() const { return y; }
    constexpr void yMin(fix v) {
        const fix d = y - v;
        y = v;
        height = height + d;
    }
    constexpr fix yMax() const { return y + height; }
    constexpr void yMax(fix v) { height = v - y; }
    constexpr fix left() const { return xMin(); }
    constexpr void left(fix v) { xMin(v); }
    constexpr fix right() const { return xMax(); }
    constexpr void right(fix v) { xMax(v); }
    constexpr fix bottom() const { return yMin(); }
    constexpr void bottom(fix v) { yMin(v); }
    constexpr fix top() const { return yMax(); }
    constexpr void top(fix v) { yMax(v); }

    constexpr FVector2 bottomLeft() const { return {x, y}; }
    constexpr void bottomLeft(const FVector2& v) { xMin(v.x), yMin(v.y); }
    constexpr FVector2 bottomRight() const { return {xMax(), y}; }
    constexpr void bottomRight(const FVector2& v) { xMax(v.x), yMin(v.y); }
    constexpr FVector2 topLeft() const { return {x, yMax()}; }
    constexpr void topLeft(const FVector2& v) { xMin(v.x), yMax(v.y); }
    constexpr FVector2 topRight() const { return {xMax(), yMax()}; }
    constexpr void topRight(const FVector2& v) { xMax(v.x), yMax(v.y); }

    // All four bounds inclusive.
    constexpr bool Contains(const FVector2& point) const {
        return x <= point.x && point.x <= x + width && y <= point.y && point.y <= y + height;
    }
    constexpr bool Contains(const FRect& other) const { return Contains(other.position()) && Contains(other.max()); }
    // Rectangles that share only an edge or a corner intersect.
    constexpr bool Intersects(const FRect& rect) const {
        if (y > rect.yMax()) return false;
        if (yMax() < rect.y) return false;
        if (xMax() < rect.x) return false;
        if (x > rect.xMax()) return false;
        return true;
    }
    // intersection is all zeros when they do not intersect.
    static bool GetIntersection(const FRect& a, const FRect& b, FRect& intersection);
    // amount is not clamped.
    static FRect Lerp(const FRect& a, const FRect& b, fix amount) {
        return FromMinMax(FVector2::LerpUnclamped(a.min(), b.min(), amount),
                          FVector2::LerpUnclamped(a.max(), b.max(), amount));
    }

    friend constexpr bool operator==(const FRect& a, const FRect& b) = default;
    constexpr bool Equals(const FRect& other) const { return *this == other; }
    // The fix hashes summed, wrapping in 32 bits.
    constexpr int GetHashCode() const {
        const std::uint32_t h =
            static_cast<std::uint32_t>(x.GetHashCode()) + static_cast<std::uint32_t>(y.GetHashCode()) +
            static_cast<std::uint32_t>(width.GetHashCode()) + static_cast<std::uint32_t>(height.GetHashCode());
        return static_cast<int>(h);
    }
    // "position(x, y), size(width, height)".
    std::string ToString() const;
};

}  // namespace qor
