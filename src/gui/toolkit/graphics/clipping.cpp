/*
 * Runs the registered clippers and computes the area that nested masks leave visible. Cull works
 * on the shared registry, while the two rectangle helpers keep no state.
 */
#include "gui/toolkit/graphics/clipping.h"

#include <algorithm>

#include "gui/toolkit/graphics/mask.h"

namespace qor {

ClipperRegistry& ClipperRegistry::instance() {
    static ClipperRegistry registry;
    return registry;
}

void ClipperRegistry::Register(IClipper* c) {
    if (c == nullptr) return;
    instance().m_Clippers.AddUnique(c);
}

void ClipperRegistry::Unregister(IClipper* c) { instance().m_Clippers.Remove(c); }

void ClipperRegistry::Cull() {
    for (int i = 0; i < m_Clippers.Count(); ++i) m_Clippers[i]->PerformClipping();
}

engine::Rect Clipping::FindCullAndClipWorldRect(const std::vector<RectMask2D*>& rectMaskParents, bool& validRect) {
    validRect = false;
    if (rectMaskParents.empty()) return {};
    float xMin = 0.0f;
    float yMin = 0.0f;
    float xMax = 0.0f;
    float yMax = 0.0f;
    for (std::size_t i = 0; i < rectMaskParents.size(); ++i) {
        const RectMask2D& mask = *rectMaskParents[i];
        const engine::Rect r = mask.canvasRect();
        const engine::Vector4 p = mask.padding();
        // x and y move the minimum edges, z and w the maximum ones. A mask from 0 to 100 with x =
        // 10 and z = 20 clips to 10 through 80.
        const float x0 = r.xMin + p.x;
        const float y0 = r.yMin + p.y;
        const float x1 = r.xMin + r.width - p.z;
        const float y1 = r.yMin + r.height - p.w;
        // The first mask sets the bounds; intersecting with the initial zeros would leave nothing.
        if (i == 0) {
            xMin = x0, yMin = y0, xMax = x1, yMax = y1;
        } else {
            xMin = std::max(xMin, x0);
            yMin = std::max(yMin, y0);
            xMax = std::min(xMax, x1);
            yMax = std::min(yMax, y1);
        }
    }
    // Both sides must be positive: 10 to 80 and 80 to 120 only touch, leaving a width of 0 and no
    // valid rectangle.
    if (xMax - xMin > 0.0f && yMax - yMin > 0.0f) {
        validRect = true;
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    return {};
}

// A start of 10 with size -4 covers 6 to 10. The comparisons are strict, so rectangles that share
// only an edge do not overlap.
bool RectsOverlap(const engine::Rect& a, const engine::Rect& b) {
    const auto lo = [](float start, float size) { return size < 0.0f ? start + size : start; };
    const auto hi = [](float start, float size) { return size < 0.0f ? start : start + size; };
    return hi(b.xMin, b.width) > lo(a.xMin, a.width) && lo(b.xMin, b.width) < hi(a.xMin, a.width) &&
           hi(b.yMin, b.height) > lo(a.yMin, a.height) && lo(b.yMin, b.height) < hi(a.yMin, a.height);
}

}  // namespace qor
