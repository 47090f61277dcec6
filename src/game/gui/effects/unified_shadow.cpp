#include "game/gui/effects/unified_shadow.h"

#include <algorithm>

#include "gui/toolkit/events/object_pool.h"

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
    PooledList<UIVertex> list;
    vh.GetUIVertexStream(*list);
    engine::Color color = p->effectColor;
    if (useGraphicColor_)
        if (const Graphic* g = graphic()) {
            color.r *= g->color().r;
            color.g *= g->color().g;
            color.b *= g->color().b;
        }
    const int count = static_cast<int>(list->size());
    list->reserve(static_cast<std::size_t>(count) * 2);
    AppendShadowCopies(*list, ToColor32(color), 0, count, p->effectDistance.x, p->effectDistance.y, useGraphicAlpha_);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*list);
}

}  // namespace qor
