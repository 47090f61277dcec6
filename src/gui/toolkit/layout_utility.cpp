/*
 * Answers size queries by walking the active layout elements on a rectangle's object and letting a
 * Pick keep the winning value for each property. GetLayoutProperty runs one walk for one property,
 * and the named width, height and axis functions are built on it. GetSizes fills three Picks in a
 * single walk and gives the same results, which suits callers that need all of an axis. Nothing is
 * stored between calls.
 */
#include "gui/toolkit/layout_utility.h"

#include <algorithm>
#include <climits>

#include "foundation/errors/errors.h"
#include "platform/engine/game_object.h"

namespace qor {

void detail::ThrowVector2Index() { throw OutOfRangeError("Invalid Vector2 index!"); }
void detail::ThrowVector3Index() { throw OutOfRangeError("Invalid Vector3 index!"); }

namespace {

// One property's pick over a rectangle's elements; get reads the property
// only when the priority can still win.
struct Pick {
    // Starts as the caller's default and is returned unchanged when no element offers a usable
    // value.
    float value;
    // Starting this low lets an element with a negative priority, such as -1, still replace the
    // default.
    int maxPriority = INT_MIN;

    template <typename Get>
    void Offer(int priority, Get&& get) {
        // Offers of priority 1 value 50, priority 1 value 80, priority 0 value 200 and priority 2
        // value -1 end at 80: the third is never read and the fourth is dropped.
        if (priority < maxPriority) return;
        const float prop = get();
        // Must return before maxPriority is raised, or an unset property on a high-priority
        // element would shut out lower ones that do have a value.
        if (prop < 0.0f) return;
        // A higher priority replaces the value even with a smaller one; size counts only in a tie.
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
        // An element that is not a Behaviour has no enabled state and always takes part.
        if (b == nullptr || b->isActiveAndEnabled()) f(e);
    });
}

// The getters named directly rather than through member pointers: the
// layout passes ask every child of a group on both axes.
template <bool Horizontal>
LayoutUtility::Sizes SizesOnAxis(const engine::RectTransform& rect) {
    Pick min{0.0f};
    Pick preferred{0.0f};
    Pick flexible{0.0f};
    ForEachActiveElement(rect, [&](ILayoutElement& e) {
        const int priority = e.layoutPriority();
        if constexpr (Horizontal) {
            min.Offer(priority, [&] { return e.minWidth(); });
            preferred.Offer(priority, [&] { return e.preferredWidth(); });
            flexible.Offer(priority, [&] { return e.flexibleWidth(); });
        } else {
            min.Offer(priority, [&] { return e.minHeight(); });
            preferred.Offer(priority, [&] { return e.preferredHeight(); });
            flexible.Offer(priority, [&] { return e.flexibleHeight(); });
        }
    });
    // Lifts preferred to at least the minimum, as GetPreferredWidth and GetPreferredHeight do:
    // minimum 60 and preferred 40 give 60.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const engine::RectTransform* rect, Property property, float defaultValue) {
    // A null rectangle gives 0, not defaultValue.
    if (rect == nullptr) return 0.0f;
    Pick pick{defaultValue};
    ForEachActiveElement(*rect,
                         [&](ILayoutElement& e) { pick.Offer(e.layoutPriority(), [&] { return (e.*property)(); }); });
    return pick.value;
}

// Any axis other than 0 is read as vertical; a null rectangle gives three zeros.
LayoutUtility::Sizes LayoutUtility::GetSizes(const engine::RectTransform* rect, int axis) {
    if (rect == nullptr) return {};
    return axis == 0 ? SizesOnAxis<true>(*rect) : SizesOnAxis<false>(*rect);
}

float LayoutUtility::GetMinWidth(const engine::RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::minWidth, 0.0f);
}
float LayoutUtility::GetPreferredWidth(const engine::RectTransform* rect) {
    // The two picks are independent, so the minimum may come from one element and the preferred
    // size from another. This takes two walks.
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
