#pragma once
// Components that rewrite the mesh their graphic built: shadow, outline and
// positions copied into the second UV channel.
#include <vector>

#include "gui/toolkit/graphics/graphic.h"

namespace qor {

template <typename T>
struct QorReflect;

// The drop shadow's pass over verts[start, end): an unshifted copy of each is
// appended and the original moves by (x, y) and takes `color` (its alpha scaled
// by the vertex's with `useGraphicAlpha`), so the shadows draw first. The room
// is reserved first, so the pass itself never grows the list.
void AppendShadowCopies(std::vector<UIVertex>& verts, const engine::Color32& color, int start, int end, float x,
                        float y, bool useGraphicAlpha);

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    // The graphic on the same object, or null.
    Graphic* graphic();
    void ModifyMesh(engine::Mesh& mesh) override;
    void ModifyMesh(VertexHelper& vh) override = 0;
    void OnDidApplyAnimationProperties() override { MarkGraphic(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void MarkGraphic();

private:
    engine::Handle<Graphic> m_Graphic;
};

class Shadow : public BaseMeshEffect {
    friend struct QorReflect<Shadow>;

public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Shadow>(*this); }
    static constexpr float kMaxEffectDistance = 600.0f;

    const engine::Color& effectColor() const { return m_EffectColor; }
    void SetEffectColor(const engine::Color& value);
    engine::Vector2 effectDistance() const { return m_EffectDistance; }
    // Each component clamped to -600..600.
    void SetEffectDistance(engine::Vector2 value);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Appends an unshifted copy of [start, end) and shifts and tints the originals,
    // so the shadow draws first.
    void ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, const engine::Color32& color, int start, int end, float x,
                              float y) const;
    std::vector<UIVertex>& scratch() { return m_Stream; }

private:
    engine::Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 m_EffectDistance{1.0f, -1.0f};
    bool m_UseGraphicAlpha = true;
    std::vector<UIVertex> m_Stream;
};

class Outline : public Shadow {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Outline>(*this); }
    void ModifyMesh(VertexHelper& vh) override;
};

class PositionAsUV1 : public BaseMeshEffect {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<PositionAsUV1>(*this); }
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace qor
