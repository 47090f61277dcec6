/*
 * Effects that rewrite the vertices of the graphic on the same object. Setters and enable changes
 * do not touch the mesh themselves; they mark the graphic's vertices dirty through MarkGraphic.
 * The work happens in ModifyMesh on a VertexHelper, where shadows and outlines add shifted, tinted
 * geometry that precedes the untouched original.
 */
#include "gui/toolkit/graphics/mesh_effects.h"

#include <algorithm>

namespace qor {

Graphic* BaseMeshEffect::graphic() {
    // An empty handle is looked up again on each call, so a graphic added later is still found.
    if (!m_Graphic) m_Graphic = gameObject().GetComponent<Graphic>();
    return m_Graphic.get();
}

void BaseMeshEffect::MarkGraphic() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnabled() {
    UIBehaviour::OnEnabled();
    MarkGraphic();
}

void BaseMeshEffect::OnDisabled() {
    MarkGraphic();
    UIBehaviour::OnDisabled();
}

// Adapts a plain mesh to the VertexHelper overload that each effect implements, then writes the
// result back into the same mesh.
void BaseMeshEffect::ModifyMesh(engine::Mesh& mesh) {
    VertexHelper vh(mesh);
    ModifyMesh(vh);
    vh.FillMesh(mesh);
}

void Shadow::SetEffectColor(const engine::Color& value) {
    if (m_EffectColor == value) return;
    m_EffectColor = value;
    MarkGraphic();
}

void Shadow::SetEffectDistance(engine::Vector2 value) {
    value.x = std::clamp(value.x, -kMaxEffectDistance, kMaxEffectDistance);
    value.y = std::clamp(value.y, -kMaxEffectDistance, kMaxEffectDistance);
    const float dx = value.x - m_EffectDistance.x;
    const float dy = value.y - m_EffectDistance.y;
    // Compared after clamping, so asking for 700 when 600 is stored changes nothing. Moves shorter
    // than about 0.00001 are ignored, but measured from the stored value, so small steps from a
    // moving source still take effect once they add up.
    if (dx * dx + dy * dy < 1e-10f) return;
    m_EffectDistance = value;
    MarkGraphic();
}

void Shadow::SetUseGraphicAlpha(bool value) {
    if (m_UseGraphicAlpha == value) return;
    m_UseGraphicAlpha = value;
    MarkGraphic();
}

void AppendShadowCopies(std::vector<UIVertex>& verts, const engine::Color32& color, int start, int end, float x,
                        float y, bool useGraphicAlpha) {
    const std::size_t needed = verts.size() + static_cast<std::size_t>(end - start);
    if (verts.capacity() < needed) verts.reserve(needed);
    for (int i = start; i < end; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The copy must be made before the original is shifted and tinted below.
        verts.push_back(verts[index]);
        UIVertex& vt = verts[index];
        vt.position.x += x;
        vt.position.y += y;
        engine::Color32 c = color;
        // Reads the vertex's alpha before the colour is overwritten. Alphas of 128 and 128 give
        // 128 * 128 / 255 = 64.
        if (useGraphicAlpha) c.a = static_cast<unsigned char>((c.a * vt.color.a) / 255);
        vt.color = c;
    }
}

void Shadow::ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, const engine::Color32& color, int start, int end,
                                  float x, float y) const {
    AppendShadowCopies(verts, color, start, end, x, y, m_UseGraphicAlpha);
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    vh.AppendShadowTriangleStream(ToColor32(effectColor()), effectDistance().x, effectDistance().y, m_UseGraphicAlpha);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>& verts = scratch();
    verts.clear();
    vh.GetUIVertexStream(verts);
    const int n = static_cast<int>(verts.size());
    // Each of the four passes adds n vertices to the first n, so this one reservation covers them
    // all.
    verts.reserve(static_cast<std::size_t>(n) * 5);
    const engine::Color32 c = ToColor32(effectColor());
    const float x = effectDistance().x;
    const float y = effectDistance().y;
    const float offsets[4][2] = {{x, y}, {x, -y}, {-x, y}, {-x, -y}};
    for (int pass = 0; pass < 4; ++pass) {
        // Each pass works on the clean copies appended by the one before, so offsets and tints do
        // not build up. With n = 6, pass 0 shifts 0..5 and appends 6..11, pass 1 shifts 6..11, and
        // so on; 24..29 end up as the untouched original, drawn last.
        ApplyShadowZeroAlloc(verts, c, pass * n, (pass + 1) * n, offsets[pass][0], offsets[pass][1]);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

void PositionAsUV1::ModifyMesh(VertexHelper& vh) {
    UIVertex vert;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        // The whole vertex is read and written back so that its other attributes survive.
        vh.PopulateUIVertex(vert, i);
        vert.uv1 = {vert.position.x, vert.position.y, 0.0f, 0.0f};
        vh.SetUIVertex(vert, i);
    }
}

}  // namespace qor
