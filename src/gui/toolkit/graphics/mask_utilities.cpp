/*
 * Walks the transform tree to answer which masks apply to an object and to tell the objects under
 * a mask that it changed. Notifications go down through every descendant, while the queries climb
 * parent links towards the root. Stencil depth and rect masks are both bounded by canvases that
 * override sorting: content under such a canvas ignores rect masks above it. No state is kept
 * between calls, so each answer reflects the hierarchy at that moment.
 */
#include "gui/toolkit/graphics/mask_utilities.h"

#include <algorithm>

#include "gui/toolkit/graphics/clipping.h"
#include "gui/toolkit/graphics/mask.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

// Visits depth first, a child's own components before those of its children. The starting object
// itself is skipped.
template <typename T, typename F>
void ForEachBelow(const engine::Transform& t, F&& f) {
    for (engine::Transform* child : t.children()) {
        child->gameObject().ForEachComponent<T>([&f](T& c, const auto&) { f(c); });
        ForEachBelow<T>(*child, f);
    }
}

// A sort-overriding canvas between `from` and the root that does not hold `mask`.
bool OutsideSortOverride(engine::Transform& from, const RectMask2D& mask) {
    for (engine::Transform* t = &from; t != nullptr; t = t->parent()) {
        bool outside = false;
        t->gameObject().ForEachComponent<engine::Canvas>([&](engine::Canvas& c, const auto&) {
            // A canvas on the mask's own object, or above it, holds the mask and so does not
            // count. Only an overriding canvas strictly below the mask cuts it off.
            if (c.isActiveAndEnabled() && c.overrideSorting &&
                !MaskUtilities::IsDescendantOrSelf(c.transform(), mask.transform())) {
                outside = true;
            }
        });
        if (outside) return true;
    }
    return false;
}

}  // namespace

void MaskUtilities::NotifyStencilStateChanged(const engine::Component& mask) {
    ForEachBelow<IMaskable>(mask.transform(), [](IMaskable& m) { m.RecalculateMasking(); });
}

void MaskUtilities::Notify2DMaskStateChanged(const engine::Component& mask) {
    ForEachBelow<IClippable>(mask.transform(), [](IClippable& c) { c.RecalculateClipping(); });
}

engine::Transform* MaskUtilities::FindRootSortOverrideCanvas(engine::Transform& start) {
    engine::Transform* outermost = nullptr;
    for (engine::Transform* t = &start; t != nullptr; t = t->parent()) {
        bool found = false;
        bool overrides = false;
        t->gameObject().ForEachComponent<engine::Canvas>([&](engine::Canvas& c, const auto&) {
            if (!c.isActiveAndEnabled()) return;
            found = true;
            overrides = overrides || c.overrideSorting;
        });
        // The climb starts at `start` itself, so an overriding canvas there wins at once. Disabled
        // canvases neither end the search nor count as outermost.
        if (overrides) return t;
        if (found) outermost = t;
    }
    return outermost;
}

int MaskUtilities::GetStencilDepth(engine::Transform& transform, engine::Transform* stopAfter) {
    int depth = 0;
    // Without this check the climb would begin above stopAfter, never meet it and count masks up
    // to the root. A null stopAfter does count up to the root.
    if (&transform == stopAfter) return depth;
    for (engine::Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        bool masked = false;
        t->gameObject().ForEachComponent<Mask>([&masked](Mask& m, const auto&) {
            if (m.MaskEnabled() && m.graphic()->IsActive()) masked = true;
        });
        // Several masks on one object add one level, not one each.
        if (masked) ++depth;
        // Tested after counting, so a mask on stopAfter itself is included.
        if (t == stopAfter) break;
    }
    return depth;
}

bool MaskUtilities::IsDescendantOrSelf(const engine::Transform& father, const engine::Transform& child) {
    for (const engine::Transform* t = &child; t != nullptr; t = t->parent()) {
        if (t == &father) return true;
    }
    return false;
}

RectMask2D* MaskUtilities::GetRectMaskForClippable(IClippable* clippable) {
    if (clippable == nullptr) return nullptr;
    engine::GameObject& self = clippable->gameObject();
    for (engine::Transform* t = &self.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &self) continue;
        RectMask2D* found = nullptr;
        t->gameObject().ForEachComponent<RectMask2D>([&found](RectMask2D& m, const auto&) {
            if (found == nullptr && m.IsActive()) found = &m;
        });
        if (found == nullptr) continue;
        // Only the nearest active mask is tried. If an overriding canvas lies below it, that
        // canvas also lies below every mask farther up, so searching on could not find a valid
        // one.
        return OutsideSortOverride(self.transform(), *found) ? nullptr : found;
    }
    return nullptr;
}

void MaskUtilities::GetRectMasksForClip(RectMask2D& clipper, std::vector<RectMask2D*>& masks) {
    masks.clear();
    for (engine::Transform* t = &clipper.transform(); t != nullptr; t = t->parent()) {
        t->gameObject().ForEachComponent<RectMask2D>([&](RectMask2D& m, const auto&) {
            // The clipper's own object is part of the climb, so its active mask is collected too,
            // unlike in GetRectMaskForClippable.
            if (m.IsActive() && !OutsideSortOverride(clipper.transform(), m)) masks.push_back(&m);
        });
    }
    std::reverse(masks.begin(), masks.end());
}

}  // namespace qor
