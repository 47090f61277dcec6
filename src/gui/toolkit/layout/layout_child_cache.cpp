/*
 * Flattens what layout needs to know about a parent's children into arrays, so that repeated
 * passes need not search components again. Update rebuilds the arrays when the parent or the
 * recorded versions no longer fit; each child then owns a range of elements_ and a range of
 * ignorers_. Size queries read those ranges, directly from fields for children made up of plain
 * LayoutElement and Image components and through LayoutUtility for the rest. Whether a child takes
 * part is asked of its ignorers at the time of the call, not stored.
 */
#include "gui/toolkit/layout/layout_child_cache.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "gui/toolkit/layout/layout_element.h"

namespace qor {

namespace {

// Exact types only: a derived element may compute its sizes otherwise.
LayoutChildCache::Kind KindOf(const engine::Component& c) {
    // typeid on a reference gives the dynamic type, so a class derived from LayoutElement or Image
    // ends up Generic.
    if (typeid(c) == typeid(LayoutElement)) return LayoutChildCache::Kind::Fields;
    if (typeid(c) == typeid(Image)) return LayoutChildCache::Kind::Preferred;
    return LayoutChildCache::Kind::Generic;
}

// Elements whose calculation passes do nothing.
bool CalculatesNothing(const engine::Component& c) {
    // Text is Generic for sizes yet has no calculation work, so a child with a Text can be inert
    // without being builtIn.
    return KindOf(c) != LayoutChildCache::Kind::Generic || typeid(c) == typeid(Text);
}

}  // namespace

void LayoutChildCache::Update(const engine::Transform& parent) {
    // The same parent alone is not enough: its children or their components may have changed since
    // the last build.
    if (parent_ == &parent && current()) return;
    parent_ = &parent;
    components_ = engine::Object::componentsVersion();
    hierarchy_ = engine::Transform::hierarchyVersion();
    // Counts rebuilds; an early return leaves it unchanged.
    ++generation_;
    children_.clear();
    elements_.clear();
    ignorers_.clear();
    // Stays true for a parent without children.
    allInert_ = true;
    for (const engine::Transform* t : parent.children()) {
        Child c;
        c.transform = t;
        const engine::GameObject& go = t->gameObject();
        c.object = &go;
        c.rect = go.GetComponentCached<engine::RectTransform>();
        // Ranges are kept as start and count, not as pointers, because the array still grows while
        // later children are added. Two elements on the first child and one on the second give (0,
        // 2) and (2, 1).
        c.firstElement = static_cast<std::uint32_t>(elements_.size());
        bool calculatesNothing = true;
        go.ForEachComponentCached<ILayoutElement>(
            [&](ILayoutElement& e, const engine::Behaviour* b, engine::Component& component) {
                const Kind kind = KindOf(component);
                elements_.push_back({&e, b, kind});
                // One Generic element is enough to send the whole child down the slower path in
                // SizesOf.
                c.builtIn = c.builtIn && kind != Kind::Generic;
                calculatesNothing = calculatesNothing && CalculatesNothing(component);
            });
        c.elementCount = static_cast<std::uint32_t>(elements_.size()) - c.firstElement;
        c.firstIgnorer = static_cast<std::uint32_t>(ignorers_.size());
        go.ForEachComponentCached<ILayoutIgnorer>(
            [this](ILayoutIgnorer& ignorer, const engine::Behaviour*, engine::Component& component) {
                ignorers_.push_back({&ignorer, typeid(component) == typeid(LayoutElement)});
            });
        c.ignorerCount = static_cast<std::uint32_t>(ignorers_.size()) - c.firstIgnorer;
        // True without ignorers or with a single one that is exactly a LayoutElement; a derived or
        // second ignorer clears it.
        c.plainTakesPart = c.ignorerCount == 0 || (c.ignorerCount == 1 && ignorers_[c.firstIgnorer].fields);
        // Inert means no layout work below or on the child: either it has no RectTransform, or it
        // is a leaf with no calculating element and no layout controller.
        c.inert = c.rect == nullptr ||
                  (t->childCount() == 0 && calculatesNothing && go.GetComponentCached<ILayoutController>() == nullptr);
        allInert_ = allInert_ && c.inert;
        children_.push_back(c);
    }
}

bool LayoutChildCache::AskIgnorers(std::size_t index) const {
    const Child& c = children_[index];
    // Only the ignorer is asked here; the RectTransform and active checks belong to TakesPartNow.
    if (c.ignorerCount == 1) return !ignorers_[c.firstIgnorer].ignorer->ignoreLayout();
    // Asked as they are now: one may change the others.
    return TakesPartNow(*c.object);
}

bool LayoutChildCache::TakesPartNow(const engine::GameObject& child) {
    if (child.GetComponentCached<engine::RectTransform>() == nullptr || !child.activeInHierarchy()) return false;
    // One ignorer decides; of several, any that does not ignore layout.
    bool takesPart = true;
    bool first = true;
    child.ForEachComponentCached<ILayoutIgnorer>([&](ILayoutIgnorer& ignorer, const engine::Behaviour*) {
        // The first ignorer replaces the initial true, and later ones can only turn the answer to
        // true. Answers of ignore, then not ignore, give false, then true. Once it is true, the
        // remaining ignorers are not called. Without ignorers the initial true stands.
        takesPart = (!first && takesPart) || !ignorer.ignoreLayout();
        first = false;
    });
    return takesPart;
}

namespace {

// The built-in elements' sizes from their fields, by the same picks as
// LayoutUtility::GetSizes; reading them changes nothing. Inline in the
// sweep over all children.
template <bool Horizontal, std::size_t Extent = std::dynamic_extent>
[[gnu::always_inline]] inline LayoutUtility::Sizes BuiltInSizes(
    std::span<const LayoutChildCache::Element, Extent> elements) {
    LayoutUtility::Pick min{0.0f};
    LayoutUtility::Pick preferred{0.0f};
    LayoutUtility::Pick flexible{0.0f};
    for (const LayoutChildCache::Element& e : elements) {
        // Disabled elements offer nothing; an element with no behaviour has no enabled state and
        // counts.
        if (e.behaviour != nullptr && !e.behaviour->isActiveAndEnabled()) continue;
        if (e.kind == LayoutChildCache::Kind::Fields) {
            // The cast and the qualified calls, which skip virtual dispatch, are right only
            // because Fields means exactly LayoutElement.
            auto& le = static_cast<LayoutElement&>(*e.element);
            const int priority = le.LayoutElement::layoutPriority();
            if constexpr (Horizontal) {
                min.Offer(priority, [&] { return le.LayoutElement::minWidth(); });
                preferred.Offer(priority, [&] { return le.LayoutElement::preferredWidth(); });
                flexible.Offer(priority, [&] { return le.LayoutElement::flexibleWidth(); });
            } else {
                min.Offer(priority, [&] { return le.LayoutElement::minHeight(); });
                preferred.Offer(priority, [&] { return le.LayoutElement::preferredHeight(); });
                flexible.Offer(priority, [&] { return le.LayoutElement::flexibleHeight(); });
            }
        } else {
            // An image: no minimum or flexible share of its own, priority 0.
            auto& image = static_cast<Image&>(*e.element);
            min.Offer(0, [] { return 0.0f; });
            if constexpr (Horizontal) {
                preferred.Offer(0, [&] { return image.Image::preferredWidth(); });
            } else {
                preferred.Offer(0, [&] { return image.Image::preferredHeight(); });
            }
        }
    }
    // Preferred is never below the minimum: a minimum of 50 with a preferred size of 30 gives 50.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

template <bool Horizontal>
void BuiltInSizesInto(std::span<const LayoutChildCache::Child> children,
                      std::span<const LayoutChildCache::Element> elements, std::span<const std::uint32_t> places,
                      float* min, float* preferred, float* flexible) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Each place must name a builtIn child, since BuiltInSizes treats any element that is not
        // Fields as an Image. Results go by position in places, not by child index: places {3, 5}
        // fill slots 0 and 1, so each output array needs places.size() entries.
        const LayoutChildCache::Child& c = children[places[i]];
        // Two elements (a LayoutElement and an Image, say) are the common case: unrolled.
        const LayoutUtility::Sizes sizes =
            c.elementCount == 2 ? BuiltInSizes<Horizontal>(elements.subspan(c.firstElement).template first<2>())
                                : BuiltInSizes<Horizontal>(elements.subspan(c.firstElement, c.elementCount));
        min[i] = sizes.min;
        preferred[i] = sizes.preferred;
        flexible[i] = sizes.flexible;
    }
}

}  // namespace

void LayoutChildCache::BuiltInSizesOf(std::span<const std::uint32_t> places, int axis, float* min, float* preferred,
                                      float* flexible) const {
    // The axis is chosen once here, so the loop over the children carries no test for it. 0 is
    // horizontal, anything else vertical.
    if (axis == 0) {
        BuiltInSizesInto<true>(children_, elements_, places, min, preferred, flexible);
    } else {
        BuiltInSizesInto<false>(children_, elements_, places, min, preferred, flexible);
    }
}

LayoutUtility::Sizes LayoutChildCache::SizesOf(std::size_t index, int axis) const {
    const Child& c = children_[index];
    const std::span<const Element> elements{elements_.data() + c.firstElement, c.elementCount};
    if (c.builtIn) return axis == 0 ? BuiltInSizes<true>(elements) : BuiltInSizes<false>(elements);
    // Copied: a generic getter may change the components and so these lists.
    std::array<LayoutUtility::ElementRef, 4> found;
    // More than four elements do not fit the local array, so LayoutUtility is given the rect
    // alone.
    if (c.elementCount > found.size()) return LayoutUtility::GetSizes(c.rect, axis);
    for (std::size_t k = 0; k < elements.size(); ++k) found[k] = {elements[k].element, elements[k].behaviour};
    // Only the filled part of the array is passed. The rect is dereferenced, so a child that gets
    // this far must have a RectTransform.
    return LayoutUtility::GetSizes(*c.rect, {found.data(), elements.size()}, axis);
}

}  // namespace qor
