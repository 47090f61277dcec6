#pragma once
// RectTransformUtility::RectangleContainsScreenPoint for one rectangle that is
// tested often (every raycast tests every graphic). What the test reads of the
// transform chain and of the rectangle is kept while no transform anywhere
// changed, no component came or went, and the rectangle fields up the chain
// are as they were; its answers are those of the uncached test.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/engine/base/math_types.h"

namespace qor::engine {

class Camera;
class RectTransform;

// Screen points, edges included; an empty box (min above max) holds none.
struct ScreenBox {
    float xMin, yMin, xMax, yMax;
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

class RectHitCache {
public:
    bool Contains(const RectTransform& rect, Vector2 screenPoint, const Camera* camera, Vector4 offset = {});
    // For the test without camera: a box holding every screen point within
    // kBoxedPoints for which Contains is true (a little wider than the exact
    // rectangle, so a point near an edge must still be tested). False when no
    // such box is known; the caller then tests every point.
    bool OverlayBox(const RectTransform& rect, Vector4 offset, ScreenBox& box);
    static constexpr float kBoxedPoints = 1e37f;

private:
    // Chains deeper than this are tested uncached.
    static constexpr std::size_t kMaxDepth = 8;
    struct Fields {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
        friend bool operator==(const Fields&, const Fields&) = default;
    };
    // One transform of the chain, for the world-to-local step; plain ones
    // (no rotation, unit scale) only subtract.
    struct Level {
        Vector3 position;
        Quaternion inverseRotation;
        Vector3 scale;
        bool plain = false;
    };
    bool Fresh(const RectTransform& rect) const;
    // False when the chain is too deep to keep.
    bool Rebuild(const RectTransform& rect);

    // What every test reads first, together.
    const RectTransform* owner_ = nullptr;
    std::uint64_t transformsVersion_ = 0;
    std::uint64_t componentsVersion_ = 0;
    std::size_t fieldCount_ = 0;
    std::size_t levelCount_ = 0;
    // Every level plain, facing the screen, at finite places: a screen point
    // without camera then reaches local space by subtractions alone.
    bool plainOverlay_ = false;
    float overlayDistance_ = 0.0f;  // from the overlay ray's origin to the plane
    Vector3 position_;
    Vector3 normal_;
    Rect rect_;
    // The rectangles up the chain, the owner first: while no transform changed
    // and no component came or went, the chain is the one seen at the rebuild.
    std::array<const RectTransform*, kMaxDepth> chain_{};
    std::array<Fields, kMaxDepth> fields_{};
    std::array<Level, kMaxDepth> levels_{};  // the root first
};

}  // namespace qor::engine
