/*
 * Shrinks rectangles by a margin and derives edges, rectangles and containment from a transform's
 * four world corners, which the edge helpers fetch anew on each call.
 */
#pragma once
// Rectangles of the interface: engine rectangles shrunk, and the world-space
// edges of rectangle transforms.
#include <array>

#include "platform/engine/base/math_types.h"

namespace qor::QorExtensions {

// The margin comes off both sides, hence twice from the size: a 10 by 6 rectangle at (0, 0) shrunk
// by 1 and 2 becomes 8 by 2 at (1, 2). A margin above half the size gives a negative size.
inline engine::Rect Shrink(const engine::Rect& rect, float x, float y) {
    return engine::Rect{rect.xMin + x, rect.yMin + y, rect.width - 2 * x, rect.height - 2 * y};
}
inline engine::Rect Shrink(const engine::Rect& rect, float size) { return Shrink(rect, size, size); }

// Interface rectangles: any transform with GetWorldCorners(Vector3[4]) filling
// bottom-left, top-left, top-right, bottom-right.
template <typename RectTransform>
std::array<engine::Vector3, 4> GetCorners(const RectTransform& t) {
    std::array<engine::Vector3, 4> c{};
    t.GetWorldCorners(c.data());
    return c;
}
template <typename RectTransform>
float MinX(const RectTransform& t) {
    return GetCorners(t)[0].x;
}
template <typename RectTransform>
float MinY(const RectTransform& t) {
    return GetCorners(t)[0].y;
}
template <typename RectTransform>
float MaxX(const RectTransform& t) {
    return GetCorners(t)[2].x;
}
template <typename RectTransform>
float MaxY(const RectTransform& t) {
    return GetCorners(t)[1].y;
}
// Built from the bottom-left and top-right corners alone, so it describes the transform only while
// its sides run parallel to the world axes.
template <typename RectTransform>
engine::Rect GetWorldRect(const RectTransform& t) {
    const auto c = GetCorners(t);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}
// Edges may coincide.
template <typename RectTransform>
bool FullyContains(const RectTransform& t, const RectTransform& other) {
    const auto a = GetWorldRect(t);
    const auto b = GetWorldRect(other);
    return a.xMin <= b.xMin && a.yMin <= b.yMin && a.xMin + a.width >= b.xMin + b.width &&
           a.yMin + a.height >= b.yMin + b.height;
}

}  // namespace qor::QorExtensions
