#pragma once
// The layout parts of one object's children, kept flat: for each child in
// order its rectangle transform, its layout elements in component order and
// its ignorers, found once and kept while the tree and every object's
// components stay as they are. Only the structure is kept: activity, ignore
// flags and sizes are read again on every pass, the built-in elements
// straight from their fields instead of through a lookup and virtual calls.
#include <cstdint>
#include <span>
#include <vector>

#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_interfaces.h"
#include "gui/toolkit/layout/layout_utility.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class LayoutChildCache {
public:
    // How a child's element is read: through its virtual getters, or
    // directly as a LayoutElement or an Image.
    enum class Kind : std::uint8_t { Generic, Fields, Preferred };
    struct Element {
        ILayoutElement* element;
        const engine::Behaviour* behaviour;
        Kind kind;
    };
    struct Child {
        const engine::Transform* transform = nullptr;
        const engine::GameObject* object = nullptr;
        engine::RectTransform* rect = nullptr;
        std::uint32_t firstElement = 0;
        std::uint32_t elementCount = 0;
        std::uint32_t firstIgnorer = 0;
        std::uint32_t ignorerCount = 0;
        // Every element is a LayoutElement or an Image.
        bool builtIn = true;
        // No children, no controllers, and only elements whose calculation
        // does nothing: the rebuild passes have nothing to do below it.
        bool inert = false;
        // TakesPart runs no element's code: no ignorer, or one LayoutElement.
        bool plainTakesPart = true;
    };

    // Finds the parts of parent's children again unless they are current for it.
    void Update(const engine::Transform& parent);
    // No tree or component changed since the last Update found the parts.
    bool current() const {
        return components_ == engine::Object::componentsVersion() &&
               hierarchy_ == engine::Transform::hierarchyVersion();
    }
    // Changes whenever Update finds the parts again.
    std::uint64_t generation() const { return generation_; }
    // Valid until the next Update.
    std::span<const Child> children() const { return children_; }
    const Child& child(std::size_t index) const { return children_[index]; }
    // Every child is inert.
    bool allInert() const { return allInert_; }

    // Whether the index-th child takes part in its parent's layout: it has a
    // rectangle, is active and its ignorer, if any, does not ignore layout (of
    // several, any one that does not suffices). Requires the parts to be current.
    bool TakesPart(std::size_t index) const {
        const Child& c = children_[index];
        if (c.rect == nullptr || !c.object->activeInHierarchy()) return false;
        if (c.ignorerCount == 0) return true;
        const Ignorer& i = ignorers_[c.firstIgnorer];
        if (c.ignorerCount == 1 && i.fields)
            return !static_cast<LayoutElement*>(i.ignorer)->LayoutElement::ignoreLayout();
        return AskIgnorers(index);
    }
    // The same, child's parts looked up now.
    static bool TakesPartNow(const engine::GameObject& child);
    // The index-th child's sizes on axis as LayoutUtility::GetSizes gives them.
    // A generic element that changes the components while it is read leaves
    // the rest to LayoutUtility::GetSizes. Requires a rectangle.
    LayoutUtility::Sizes SizesOf(std::size_t index, int axis) const;
    // SizesOf for the children at places, all built-in, into one array per
    // size: nothing is looked up and reading changes nothing.
    void BuiltInSizesOf(std::span<const std::uint32_t> places, int axis, float* min, float* preferred,
                        float* flexible) const;

private:
    bool AskIgnorers(std::size_t index) const;

    const engine::Transform* parent_ = nullptr;
    std::uint64_t components_ = 0;
    std::uint64_t hierarchy_ = 0;
    std::uint64_t generation_ = 0;
    bool allInert_ = true;
    std::vector<Child> children_;
    std::vector<Element> elements_;
    struct Ignorer {
        ILayoutIgnorer* ignorer;
        bool fields;  // a LayoutElement
    };
    std::vector<Ignorer> ignorers_;
};

}  // namespace qor
