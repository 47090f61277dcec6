/*
 * Adds a coloured, offset shadow to a graphic's mesh, with colour and distance read from the
 * shared profile on each pass. The setters for these two write to that profile, while the two
 * use-graphic switches belong to the single shadow. Without a profile, setting colour or distance
 * does nothing and no shadow is added.
 */
#include "game/gui/effects/unified_shadow.h"

#include <algorithm>

namespace qor {

engine::Color UnifiedShadow::effectColor() const {
    const UnifiedShadowProfile* p = profile.get();
    return p != nullptr ? p->effectColor : engine::Color{};
}

void UnifiedShadow::SetEffectColor(const engine::Color& value) {
    UnifiedShadowProfile* p = profile.get();
    if (p == nullptr) return;
    p->effectColor = value;
    MarkGraphic();
}

engine::Vector2 UnifiedShadow::effectDistance() const {
    const UnifiedShadowProfile* p = profile.get();
    return p != nullptr ? p->effectDistance : engine::Vector2{};
}

void UnifiedShadow::SetEffectDistance(engine::Vector2 value) {
    UnifiedShadowProfile* p = profile.get();
    if (p == nullptr) return;
    // Clamped before the comparison, so asking for 900 while 600 is stored counts as no change and
    // marks nothing.
    value.x = std::clamp(value.x, -kMaxEffectDistance, kMaxEffectDistance);
    value.y = std::clamp(value.y, -kMaxEffectDistance, kMaxEffectDistance);
    const float dx = value.x - p->effectDistance.x;
    const float dy = value.y - p->effectDistance.y;
    if (dx * dx + dy * dy < 1e-10f) return;
    p->effectDistance = value;
    MarkGraphic();
}

void UnifiedShadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    MarkGraphic();
}

void UnifiedShadow::SetUseGraphicColor(bool value) {
    useGraphicColor_ = value;
    MarkGraphic();
}

void UnifiedShadow::ModifyMesh(VertexHelper& vh) {
    const UnifiedShadowProfile* p = profile.get();
    if (!IsActive() || p == nullptr) return;
    // A copy, so the tint below does not reach the shared profile. Alpha is left alone here;
    // `useGraphicAlpha_` is handed to the builder instead.
    engine::Color color = p->effectColor;
    if (useGraphicColor_)
        if (const Graphic* g = graphic()) {
            color.r *= g->color().r;
            color.g *= g->color().g;
            color.b *= g->color().b;
        }
    // In the builder's own streams: the same vertices as copying them out into a
    // list, appending the shadows and refilling the builder.
    vh.AppendShadowTriangleStream(ToColor32(color), p->effectDistance.x, p->effectDistance.y, useGraphicAlpha_);
}

}  // namespace qor
