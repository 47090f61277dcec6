/*
 * Keeps a graphic's stencil material, clip parent and cull flag in step with the masks above it.
 * Changes to the hierarchy or to masks only mark the stencil depth as stale; GetModifiedMaterial
 * recomputes it when a material is next requested. The rect mask link is instead updated at once
 * by UpdateClipParent, which registers the graphic with its mask. Cull and SetClipRect then pass
 * clipping results on to the canvas renderer.
 */
#include "gui/toolkit/graphics/maskable_graphic.h"

#include <algorithm>

#include "gui/toolkit/graphics/mask.h"
#include "gui/toolkit/graphics/mask_utilities.h"
#include "gui/toolkit/graphics/stencil_material.h"

namespace qor {

void MaskableGraphic::SetMaskable(bool value) {
    if (value == m_Maskable) return;
    m_Maskable = value;
    m_ShouldRecalculateStencil = true;
    SetMaterialDirty();
}

void MaskableGraphic::ReleaseMaskMaterial() {
    StencilMaterial::Remove(m_MaskMaterial);
    m_MaskMaterial = nullptr;
}

// The depth is counted up to the canvas from FindRootSortOverrideCanvas and cached until marked
// stale again. A graphic that is not maskable gets depth 0 and therefore the base material.
engine::Handle<engine::Material> MaskableGraphic::GetModifiedMaterial(
    const engine::Handle<engine::Material>& baseMaterial) {
    if (m_ShouldRecalculateStencil) {
        m_StencilValue = m_Maskable ? MaskUtilities::GetStencilDepth(
                                          transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()))
                                    : 0;
        m_ShouldRecalculateStencil = false;
    }
    if (m_StencilValue > 0 && !m_IsMaskingGraphic) {
        // Sets one low bit per mask level: depth 1 gives 1, depth 3 gives 7. The Equal test passes
        // only where the stencil holds all those bits, and Keep leaves the stencil as it was.
        const int id = (1 << m_StencilValue) - 1;
        engine::Handle<engine::Material> maskMat =
            StencilMaterial::Add(baseMaterial, id, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All, id, 0);
        // The new material is obtained before the old one is given back, so if both are the same
        // it is not let go in between.
        ReleaseMaskMaterial();
        m_MaskMaterial = maskMat;
        return m_MaskMaterial;
    }
    return baseMaterial;
}

// The stencil material is given back right away, but the new depth waits for the next
// GetModifiedMaterial.
void MaskableGraphic::RecalculateMasking() {
    ReleaseMaskMaterial();
    m_ShouldRecalculateStencil = true;
    SetMaterialDirty();
}

engine::Rect MaskableGraphic::rootCanvasRect() {
    engine::Vector3 corners[4];
    rectTransform().GetWorldCorners(corners);
    if (engine::Canvas* c = canvas()) {
        const engine::Transform& root = c->rootCanvas().transform();
        // Without a canvas this step is skipped and the rectangle stays in world space.
        for (auto& corner : corners) corner = root.InverseTransformPoint(corner);
    }
    float xMin = corners[0].x;
    float yMin = corners[0].y;
    float xMax = xMin;
    float yMax = yMin;
    // A rotated or mirrored graphic can have its corners in any order, so the bounds come from all
    // four rather than from two opposite ones.
    for (const auto& corner : corners) {
        xMin = std::min(xMin, corner.x);
        yMin = std::min(yMin, corner.y);
        xMax = std::max(xMax, corner.x);
        yMax = std::max(yMax, corner.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void MaskableGraphic::Cull(const engine::Rect& clipRect, bool validRect) {
    // An invalid clip rectangle culls the graphic whatever its position.
    const bool cull = !validRect || !RectsOverlap(clipRect, rootCanvasRect());
    UpdateCull(cull);
}

void MaskableGraphic::UpdateCull(bool cull) {
    engine::CanvasRenderer& r = canvasRenderer();
    if (r.cull == cull) return;
    r.cull = cull;
    // The renderer already holds the new flag when listeners run, and an unchanged flag raises
    // nothing.
    for (std::size_t i = 0; i < m_OnCullStateChanged.size(); ++i) m_OnCullStateChanged[i](cull);
    OnCullingChanged();
}

void MaskableGraphic::SetClipRect(const engine::Rect& clipRect, bool validRect) {
    if (validRect) {
        canvasRenderer().EnableRectClipping(clipRect);
    } else {
        canvasRenderer().DisableRectClipping();
    }
}

void MaskableGraphic::SetClipSoftness(engine::Vector2 clipSoftness) {
    canvasRenderer().clippingSoftnessX = clipSoftness.x;
    canvasRenderer().clippingSoftnessY = clipSoftness.y;
}

RectMask2D* MaskableGraphic::parentMask() const { return m_ParentMask.get(); }

void MaskableGraphic::UpdateClipParent() {
    RectMask2D* newParent = m_Maskable && IsActive() ? MaskUtilities::GetRectMaskForClippable(this) : nullptr;
    RectMask2D* old = m_ParentMask.get();
    // A null newParent always differs from a non-null old, so the right-hand side is never
    // evaluated on null.
    if (old != nullptr && (newParent != old || !newParent->IsActive())) {
        old->RemoveClippable(this);
        // The old mask no longer tests this graphic, so a cull flag it left behind would keep the
        // graphic hidden.
        UpdateCull(false);
    }
    if (newParent != nullptr && newParent->IsActive()) newParent->AddClippable(this);
    m_ParentMask = newParent != nullptr ? engine::Handle<RectMask2D>::Of(*newParent) : nullptr;
}

void MaskableGraphic::OnEnabled() {
    Graphic::OnEnabled();
    m_ShouldRecalculateStencil = true;
    UpdateClipParent();
    SetMaterialDirty();
    if (m_IsMaskingGraphic) MaskUtilities::NotifyStencilStateChanged(*this);
}

void MaskableGraphic::OnDisabled() {
    Graphic::OnDisabled();
    m_ShouldRecalculateStencil = true;
    SetMaterialDirty();
    UpdateClipParent();
    ReleaseMaskMaterial();
    if (m_IsMaskingGraphic) MaskUtilities::NotifyStencilStateChanged(*this);
}

void MaskableGraphic::OnTransformParentChanged() {
    Graphic::OnTransformParentChanged();
    AfterHierarchyChange();
}

void MaskableGraphic::OnCanvasHierarchyChanged() {
    Graphic::OnCanvasHierarchyChanged();
    AfterHierarchyChange();
}

void MaskableGraphic::AfterHierarchyChange() {
    // An inactive graphic can skip this, since OnEnabled performs the same three steps later.
    if (!isActiveAndEnabled()) return;
    m_ShouldRecalculateStencil = true;
    UpdateClipParent();
    SetMaterialDirty();
}

}  // namespace qor
