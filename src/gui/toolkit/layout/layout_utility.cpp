/*
 * Reads minimum, preferred and flexible sizes by letting each active layout element offer its
 * values, with its priority, to a Pick. One path reads a single property through a member pointer;
 * the other gathers all three sizes of an axis in one walk, over a new lookup or over elements the
 * caller found earlier. Nothing is kept between calls, so each call asks the elements again.
 */
#include "gui/toolkit/layout/layout_utility.h"

#include <algorithm>
#include <cstdint>

#include "foundation/errors/errors.h"
#include "platform/engine/core/game_object.h"

namespace qor {

// Defined here so the inline accessors in the header need not know the error type.
void detail::ThrowVector2Index() { throw OutOfRangeError("Invalid Vector2 index!"); }
void detail::ThrowVector3Index() { throw OutOfRangeError("Invalid Vector3 index!"); }

namespace {

using LayoutUtility::Pick;

template <typename F>
void ForEachActiveElement(const engine::RectTransform& rect, F&& f) {
    rect.gameObject().ForEachComponentCached<ILayoutElement>([&f](ILayoutElement& e, const engine::Behaviour* b) {
        if (b == nullptr || b->isActiveAndEnabled()) f(e);
    });
}

// The getters named directly rather than through member pointers: the
// layout passes ask every child of a group on both axes. forEach calls its
// argument with each active element and returns false when it gave up.
template <bool Horizontal, typename ForEach>
bool SizesOnAxis(ForEach&& forEach, LayoutUtility::Sizes& out) {
    // Each pick tracks its own priority, so one element can win the minimum and another the
    // preferred size. Example: preferred offers of 80 at priority 0, -1 at priority 1 and 50 at
    // priority 1 give 50; the -1 is ignored and does not raise the priority.
    Pick min{0.0f};
    Pick preferred{0.0f};
    Pick flexible{0.0f};
    const bool done = forEach([&](ILayoutElement& e) {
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
    // Preferred is never below the minimum: 100 and 60 come out as 100 and 100. The sizes are
    // written even when the walk gave up, so the caller must check the result.
    out = {min.value, std::max(min.value, preferred.value), flexible.value};
    return done;
}

template <bool Horizontal>
LayoutUtility::Sizes SizesOfRect(const engine::RectTransform& rect) {
    LayoutUtility::Sizes sizes;
    SizesOnAxis<Horizontal>(
        [&rect](auto&& f) {
            ForEachActiveElement(rect, f);
            return true;
        },
        sizes);
    return sizes;
}

template <bool Horizontal>
LayoutUtility::Sizes SizesOfFound(const engine::RectTransform& rect, std::span<const LayoutUtility::ElementRef> found) {
    // Taken on entry, so only changes during this call are noticed. The caller must pass elements
    // that are still valid.
    const std::uint64_t version = engine::Object::componentsVersion();
    LayoutUtility::Sizes sizes;
    const bool done = SizesOnAxis<Horizontal>(
        [&](auto&& f) {
            for (const LayoutUtility::ElementRef& r : found) {
                if (r.behaviour != nullptr && !r.behaviour->isActiveAndEnabled()) continue;
                f(*r.element);
                // Reading a size runs the element's own code, which may add or remove components.
                // The check comes before the next stored pointer is touched, and a change by the
                // last element also counts.
                if (engine::Object::componentsVersion() != version) return false;
            }
            return true;
        },
        sizes);
    // Sizes from an interrupted walk are dropped whole, not merged with the new reading.
    return done ? sizes : SizesOfRect<Horizontal>(rect);
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const engine::RectTransform* rect, Property property, float defaultValue) {
    // A null rectangle gives 0, not defaultValue.
    if (rect == nullptr) return 0.0f;
    // The default stays only if no active element offers a value of 0 or more; it does not compete
    // with offers. With a default of 5, an offer of 2 at priority 0 gives 2.
    Pick pick{defaultValue};
    ForEachActiveElement(*rect,
                         [&](ILayoutElement& e) { pick.Offer(e.layoutPriority(), [&] { return (e.*property)(); }); });
    return pick.value;
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const engine::RectTransform* rect, int axis) {
    if (rect == nullptr) return {};
    // Any axis other than 0 is read as vertical; unlike AxisOf, nothing is thrown.
    return axis == 0 ? SizesOfRect<true>(*rect) : SizesOfRect<false>(*rect);
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const engine::RectTransform& rect, std::span<const ElementRef> elements,
                                             int axis) {
    return axis == 0 ? SizesOfFound<true>(rect, elements) : SizesOfFound<false>(rect, elements);
}

float LayoutUtility::GetMinWidth(const engine::RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::minWidth, 0.0f);
}
float LayoutUtility::GetPreferredWidth(const engine::RectTransform* rect) {
    // Walks the elements twice; GetSizes applies the same lower bound in one walk.
    return std::max(GetLayoutProperty(rect, &ILayoutElement::minWidth, 0.0f),
                    GetLayoutProperty(rect, &ILayoutElement::preferredWidth, 0.0f));
}
float LayoutUtility::GetFlexibleWidth(const engine::RectTransform* rect) {
    // An element's -1 for no flexible share is ignored by the pick, so the result is 0 and not
    // negative.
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
