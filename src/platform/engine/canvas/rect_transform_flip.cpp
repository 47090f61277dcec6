/*
 * Mirrors a rectangle on one axis through its pivot, anchors and anchored position, working on
 * copies that are written back through the setters.
 */
#include "platform/engine/canvas/rect_transform_flip.h"

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor::engine::RectTransformUtility {

namespace {

float& On(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

}  // namespace

void FlipLayoutOnAxis(RectTransform& rect, RectTransform::Axis axis, bool keepPositioning, bool recursive) {
    if (recursive) {
        // Children always get keepPositioning false, so they mirror inside a parent that itself
        // keeps its place.
        for (Transform* child : rect.transform().children())
            if (RectTransform* r = child->gameObject().GetComponent<RectTransform>().get())
                FlipLayoutOnAxis(*r, axis, false, true);
    }
    Vector2 pivot = rect.pivot();
    On(pivot, axis) = 1.0f - On(pivot, axis);
    rect.SetPivot(pivot);
    if (keepPositioning) return;
    Vector2 position = rect.anchoredPosition;
    On(position, axis) = -On(position, axis);
    Vector2 anchorMin = rect.anchorMin();
    Vector2 anchorMax = rect.anchorMax();
    const float min = On(anchorMin, axis);
    // The anchors trade places so their order holds: 0.2 and 0.5 become 0.5 and 0.8.
    On(anchorMin, axis) = 1.0f - On(anchorMax, axis);
    On(anchorMax, axis) = 1.0f - min;
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    // Comes last because the transform is placed from the new pivot and anchors.
    rect.SetAnchoredPosition(position);
}

}  // namespace qor::engine::RectTransformUtility
