#pragma once
// A graphic that stencil masks and rect masks confine: it draws with a
// stencil copy of its material below enabled masks, and the nearest rect mask
// above clips and culls it.
#include <functional>
#include <vector>

#include "gui/toolkit/graphics/clipping.h"
#include "gui/toolkit/graphics/graphic.h"

namespace qor {

template <typename T>
struct QorReflect;

class MaskableGraphic : public Graphic, public IClippable, public IMaskable, public IMaterialModifier {
    friend struct QorReflect<MaskableGraphic>;

public:
    using CullStateChanged = std::function<void(bool)>;

    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic& other)
        : Graphic(other),
          IClippable(other),
          IMaskable(other),
          IMaterialModifier(other),
          m_Maskable(other.m_Maskable),
          m_IsMaskingGraphic(other.m_IsMaskingGraphic) {}

    bool maskable() const { return m_Maskable; }
    void SetMaskable(bool value);
    bool isMaskingGraphic() const { return m_IsMaskingGraphic; }
    void SetIsMaskingGraphic(bool value) { m_IsMaskingGraphic = value; }
    // Listeners of the cull flag; raised with the new flag.
    std::vector<CullStateChanged>& onCullStateChanged() { return m_OnCullStateChanged; }
    // The stencil depth last computed (0 outside masks).
    int stencilValue() const { return m_StencilValue; }
    RectMask2D* parentMask() const;

    // IClippable.
    engine::GameObject& gameObject() const override { return engine::Component::gameObject(); }
    void RecalculateClipping() override { UpdateClipParent(); }
    engine::RectTransform& rectTransform() override { return Graphic::rectTransform(); }
    void Cull(const engine::Rect& clipRect, bool validRect) override;
    void SetClipRect(const engine::Rect& clipRect, bool validRect) override;
    void SetClipSoftness(engine::Vector2 clipSoftness) override;
    // IMaskable.
    void RecalculateMasking() override;
    // IMaterialModifier.
    engine::Handle<engine::Material> GetModifiedMaterial(const engine::Handle<engine::Material>& baseMaterial) override;

    virtual void ParentMaskStateChanged() {}

    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    bool m_ShouldRecalculateStencil = true;
    engine::Handle<engine::Material> m_MaskMaterial;
    bool m_Maskable = true;
    bool m_IsMaskingGraphic = false;
    int m_StencilValue = 0;

private:
    void UpdateCull(bool cull);
    void UpdateClipParent();
    // Masks and clip parent may differ after a move.
    void AfterHierarchyChange();
    // The graphic's rectangle in the space of its root canvas.
    engine::Rect rootCanvasRect();
    void ReleaseMaskMaterial();

    engine::Handle<RectMask2D> m_ParentMask;
    std::vector<CullStateChanged> m_OnCullStateChanged;
};

}  // namespace qor
