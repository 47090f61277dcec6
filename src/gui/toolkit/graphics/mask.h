#pragma once
// Stencil masks (children draw only where the mask's graphic drew, up to eight
// nested) and rect masks (children clipped and culled against the
// intersection of the padded rectangles of every rect mask above them).
#include <vector>

#include "gui/toolkit/events/ui_behaviour.h"
#include "gui/toolkit/graphics/clipping.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/canvas/canvas.h"

namespace qor {

template <typename T>
struct QorReflect;

class MaskableGraphic;

class Mask : public UIBehaviour, public engine::ICanvasRaycastFilter, public IMaterialModifier {
    friend struct QorReflect<Mask>;

public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Mask>(*this); }
    static constexpr int kMaxStencilDepth = 8;

    engine::RectTransform& rectTransform();
    // The graphic on the same object, or null.
    Graphic* graphic();
    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value);

    virtual bool MaskEnabled() { return IsActive() && graphic() != nullptr; }
    virtual void OnSiblingGraphicEnabledDisabled() {}
    bool IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* eventCamera) const override;
    engine::Handle<engine::Material> GetModifiedMaterial(const engine::Handle<engine::Material>& baseMaterial) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ReleaseMaterials();

    engine::Handle<engine::RectTransform> m_RectTransform;
    bool m_ShowMaskGraphic = true;
    engine::Handle<Graphic> m_Graphic;
    engine::Handle<engine::Material> m_MaskMaterial;
    engine::Handle<engine::Material> m_UnmaskMaterial;
};

class RectMask2D : public UIBehaviour, public IClipper, public engine::ICanvasRaycastFilter {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<RectMask2D>(*this); }
    // Left, bottom, right, top.
    const engine::Vector4& padding() const { return m_Padding; }
    void SetPadding(const engine::Vector4& value);
    // Edge softness in pixels; negative components are stored as 0.
    engine::Vector2 softness() const { return {static_cast<float>(m_Softness[0]), static_cast<float>(m_Softness[1])}; }
    void SetSoftness(int x, int y);
    // The rectangle in the space of the outermost canvas; empty without one.
    engine::Rect canvasRect() const;
    engine::RectTransform& rectTransform() const;

    void AddClippable(IClippable* clippable);
    void RemoveClippable(IClippable* clippable);
    void PerformClipping() override;
    virtual void UpdateClipSoftness();
    bool IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* eventCamera) const override;

    int targetCount() const { return m_MaskableTargets.Count() + m_ClipTargets.Count(); }

    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Canvas* Canvas() const;

    IndexedSet<MaskableGraphic*> m_MaskableTargets;
    IndexedSet<IClippable*> m_ClipTargets;
    bool m_ShouldRecalculateClipRects = true;
    std::vector<RectMask2D*> m_Clippers;
    engine::Rect m_LastClipRectCanvasSpace;
    bool m_ForceClip = false;
    engine::Vector4 m_Padding;
    int m_Softness[2] = {0, 0};
    mutable engine::Handle<engine::Canvas> m_Canvas;
};

}  // namespace qor
