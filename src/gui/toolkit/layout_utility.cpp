#include "gui/toolkit/layout_utility.h"

#include <algorithm>
#include <climits>

#include "foundation/errors/errors.h"
#include "platform/engine/game_object.h"

namespace qor {

float& AxisOf(engine::Vector2& v, int axis) {
    if (axis == 0) return v.x;
    if (axis == 1) return v.y;
    throw OutOfRangeError("Invalid Vector2 index!");
}

float AxisOf(const engine::Vector2& v, int axis) { return AxisOf(const_cast<engine::Vector2&>(v), axis); }

float AxisOf(const engine::Vector3& v, int axis) {
    if (axis == 0) return v.x;
    if (axis == 1) return v.y;
    if (axis == 2) return v.z;
    throw OutOfRangeError("Invalid Vector3 index!");
}

namespace {

// One property's pick over a rectangle's elements.
struct Pick {
    float value;
    int maxPriority = INT_MIN;

    void Offer(ILayoutElement& e, LayoutUtility::Property property, int priority) {
        if (priority < maxPriority) return;
        const float prop = (e.*property)();
        if (prop < 0.0f) return;
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
};

template <typename F>
void ForEachActiveElement(const engine::RectTransform& rect, F&& f) {
    rect.gameObject().ForEachComponentCached<ILayoutElement>([&f](ILayoutElement& e, const engine::Behaviour* b) {
        if (b == nullptr || b->isActiveAndEnabled()) f(e);
    });
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const engine::RectTransform* rect, Property property, float defaultValue) {
    if (rect == nullptr) return 0.0f;
    Pick pick{defaultValue};
    ForEachActiveElement(*rect, [&](ILayoutElement& e) { pick.Offer(e, property, e.layoutPriority()); });
    return pick.value;
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const engine::RectTransform* rect, int axis) {
    if (rect == nullptr) return {};
    const bool horizontal = axis == 0;
    Pick min{0.0f};
    Pick preferred{0.0f};
    Pick flexible{0.0f};
    ForEachActiveElement(*rect, [&](ILayoutElement& e) {
        const int priority = e.layoutPriority();
        min.Offer(e, horizontal ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, priority);
        preferred.Offer(e, horizontal ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, priority);
        flexible.Offer(e, horizontal ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, priority);
    });
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinWidth(const engine::RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::minWidth, 0.0f);
}
float LayoutUtility::GetPreferredWidth(const engine::RectTransform* rect) {
    return std::max(GetLayoutProperty(rect, &ILayoutElement::minWidth, 0.0f),
                    GetLayoutProperty(rect, &ILayoutElement::preferredWidth, 0.0f));
}
float LayoutUtility::GetFlexibleWidth(const engine::RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::flexibleWidth, 0.0f);
}
float LayoutUtility::GetMinHeight(const engine::RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::minHeight, 0.0f);
}
float LayoutUtility::GetPreferredHeight(const engine::RectTransform* rect) {
    return std::max(GetLayoutProperty(rect, &ILayoutElement::minHeight, 0.0f),
                    GetLayoutProperty(rect, &ILayoutElement::preferredHeight, 0.0f));
}
float LayoutUtility::GetFlexibleHeight(const engine::RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::flexibleHeight, 0.0f);
}
float LayoutUtility::GetMinSize(const engine::RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const engine::RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const engine::RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace qor
