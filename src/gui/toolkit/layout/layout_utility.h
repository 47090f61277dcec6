#pragma once
// Reads the layout sizes of a rectangle from its layout elements: the highest
// priority wins, a negative value means "not set", and among equal
// priorities the larger value wins.
#include <climits>
#include <span>

#include "gui/toolkit/layout/layout_interfaces.h"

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
// GetSizes over rect's elements as found earlier, in component order with the
// behaviour each is (or null). When a component changes while they are read,
// the rest is left and rect's elements are read afresh.
struct ElementRef {
    ILayoutElement* element;
    const engine::Behaviour* behaviour;
};
Sizes GetSizes(const engine::RectTransform& rect, std::span<const ElementRef> elements, int axis);

// One property's pick over a rectangle's elements, offered in component
// order; get reads the property only when the priority can still win.
struct Pick {
    float value;
    int maxPriority = INT_MIN;

    template <typename Get>
    void Offer(int priority, Get&& get) {
        if (priority < maxPriority) return;
        const float prop = get();
        if (prop < 0.0f) return;
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
};
}  // namespace LayoutUtility

namespace detail {
[[noreturn]] void ThrowVector2Index();
[[noreturn]] void ThrowVector3Index();
}  // namespace detail

// Component `axis` of a 2-D vector; other axes throw OutOfRangeError("Invalid Vector2 index!").
// Inline: the layout passes use them for every child.
inline float& AxisOf(engine::Vector2& v, int axis) {
    if (axis == 0) return v.x;
    if (axis == 1) return v.y;
    detail::ThrowVector2Index();
}
inline float AxisOf(const engine::Vector2& v, int axis) { return AxisOf(const_cast<engine::Vector2&>(v), axis); }
inline float AxisOf(const engine::Vector3& v, int axis) {
    if (axis == 0) return v.x;
    if (axis == 1) return v.y;
    if (axis == 2) return v.z;
    detail::ThrowVector3Index();
}

}  // namespace qor
