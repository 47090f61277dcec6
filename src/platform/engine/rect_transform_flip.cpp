/*
 * Mirrors a rectangle's layout within its parent along one axis by reflecting pivot, anchors and
 * anchored position.
 */
#include "platform/engine/rect_transform_flip.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace qor::engine::RectTransformUtility {

namespace {

float& On(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

}  // namespace

void FlipLayoutOnAxis(RectTransform& rect, RectTransform::Axis axis, bool keepPositioning, bool recursive) {
    if (recursive) {
        // Children are always flipped in full, even when keepPositioning spares the root's anchors
        // and position. A child without a RectTransform is skipped together with its subtree.
        for (Transform* child : rect.transform().children())
            if (RectTransform* r = child->gameObject().GetComponent<RectTransform>().get())
                FlipLayoutOnAxis(*r, axis, false, true);
    }
    On(rect.pivot, axis) = 1.0f - On(rect.pivot, axis);
    if (keepPositioning) return;
    Vector2 position = rect.anchoredPosition;
    On(position, axis) = -On(position, axis);
    // Saved because anchorMin is overwritten first: anchors 0.1 and 0.4 become 0.6 and 0.9.
    const float min = On(rect.anchorMin, axis);
    On(rect.anchorMin, axis) = 1.0f - On(rect.anchorMax, axis);
    On(rect.anchorMax, axis) = 1.0f - min;
    rect.SetAnchoredPosition(position);
}

}  // namespace qor::engine::RectTransformUtility
