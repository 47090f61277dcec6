#pragma once
// The host's mirroring of an interface rectangle inside its parent, used by
// pop-ups that open the other way when they would leave the screen.
#include "platform/engine/canvas/rect_transform.h"

namespace qor::engine::RectTransformUtility {

// Flips the pivot on the axis; unless keepPositioning the anchors and the anchored
// position mirror too, so the rectangle lands on the far side of its anchors.
// With recursive the children are flipped the same way first.
void FlipLayoutOnAxis(RectTransform& rect, RectTransform::Axis axis, bool keepPositioning, bool recursive);

}  // namespace qor::engine::RectTransformUtility
