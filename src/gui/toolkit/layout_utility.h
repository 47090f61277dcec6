#pragma once
// Reads the layout sizes of a rectangle from its layout elements: the highest
// priority wins, a negative value means "not set", and among equal
// priorities the larger value wins.
#include "gui/toolkit/layout_interfaces.h"

namespace qor {

namespace LayoutUtility {
using Property = float (ILayoutElement::*)();

float GetLayoutProperty(const engine::RectTransform* rect, Property property, float defaultValue);
float GetMinWidth(const engine::RectTransform* rect);
float GetPreferredWidth(const engine::RectTransform* rect);
float GetFlexibleWidth(const engine::RectTransform* rect);
float GetMinHeight(const engine::RectTransform* rect);
float GetPreferredHeight(const engine::RectTransform* rect);
float GetFlexibleHeight(const engine::RectTransform* rect);
// Axis 0 is horizontal, 1 vertical.
float GetMinSize(const engine::RectTransform* rect, int axis);
float GetPreferredSize(const engine::RectTransform* rect, int axis);
float GetFlexibleSize(const engine::RectTransform* rect, int axis);
// The three above in one pass over the elements.
struct Sizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};
Sizes GetSizes(const engine::RectTransform* rect, int axis);
}  // namespace LayoutUtility

// Component `axis` of a 2-D vector; other axes throw OutOfRangeError("Invalid Vector2 index!").
float& AxisOf(engine::Vector2& v, int axis);
float AxisOf(const engine::Vector2& v, int axis);
float AxisOf(const engine::Vector3& v, int axis);

}  // namespace qor
