/*
 * Masks UI children in two ways: through the stencil buffer, or by clipping and culling against
 * rectangles. The stencil mask acts when its graphic asks for a material: it returns a variant
 * that marks the stencil and gives the renderer a second one that undoes the mark after the
 * children. The rectangle mask keeps two sets of targets and, on each clipping pass, hands them
 * the intersection of its own and outer rectangles. Both cache looked-up components and notify
 * MaskUtilities when their state changes.
 */
#include "gui/toolkit/graphics/mask.h"

#include <algorithm>

#include "gui/toolkit/graphics/mask_utilities.h"
#include "gui/toolkit/graphics/maskable_graphic.h"
#include "gui/toolkit/graphics/stencil_material.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

engine::RectTransform& Mask::rectTransform() {
    if (!m_RectTransform) m_RectTransform = gameObject().GetOrAddComponent<engine::RectTransform>();
    return *m_RectTransform;
}

// A failed lookup is not cached, so a graphic added after the mask is still found on a later call.
Graphic* Mask::graphic() {
    if (!m_Graphic) m_Graphic = gameObject().GetComponent<Graphic>();
    return m_Graphic.get();
}

void Mask::SetShowMaskGraphic(bool value) {
    if (m_ShowMaskGraphic == value) return;
    m_ShowMaskGraphic = value;
    // Whether the graphic shows is the colour write mask of its stencil material, so the material
    // has to be built again.
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

bool Mask::IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* eventCamera) const {
    // A disabled mask filters nothing and lets every point through; an enabled one without a
    // RectTransform rejects every point.
    if (!isActiveAndEnabled()) return true;
    const auto rect = gameObject().GetComponent<engine::RectTransform>();
    return rect && engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, sp, eventCamera);
}

void Mask::ReleaseMaterials() {
    StencilMaterial::Remove(m_MaskMaterial);
    StencilMaterial::Remove(m_UnmaskMaterial);
    m_MaskMaterial = nullptr;
    m_UnmaskMaterial = nullptr;
}

// Relies on MaskEnabled being true only when graphic() is not null, since the renderer is then
// taken from it unchecked. An override of MaskEnabled must keep that.
engine::Handle<engine::Material> Mask::GetModifiedMaterial(const engine::Handle<engine::Material>& baseMaterial) {
    if (!MaskEnabled()) return baseMaterial;
    const int depth =
        MaskUtilities::GetStencilDepth(transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()));
    if (depth >= kMaxStencilDepth) {
        engine::LogWarning("Attempting to use a stencil mask with depth > 8");
        return baseMaterial;
    }
    // Each nesting level owns one stencil bit, so depth 7 takes bit 128, the last of eight.
    const int bit = 1 << depth;
    const ColorWriteMask shown = m_ShowMaskGraphic ? ColorWriteMask::All : ColorWriteMask::None;
    engine::Handle<engine::Material> maskMaterial;
    engine::Handle<engine::Material> unmaskMaterial;
    engine::CanvasRenderer& renderer = graphic()->canvasRenderer();
    if (depth == 0) {
        maskMaterial = StencilMaterial::Add(baseMaterial, 1, StencilOp::Replace, CompareFunction::Always, shown);
        unmaskMaterial =
            StencilMaterial::Add(baseMaterial, 1, StencilOp::Zero, CompareFunction::Always, ColorWriteMask::None);
    } else {
        // Draws only where all outer masks have drawn, then adds its own bit. At depth 2, bit is
        // 4: the test compares the low bits 3, and a pass writes 7. The unmask material below
        // writes 3 back under the same test, which restores the outer masks' value.
        maskMaterial = StencilMaterial::Add(baseMaterial, bit | (bit - 1), StencilOp::Replace, CompareFunction::Equal,
                                            shown, bit - 1, bit | (bit - 1));
        renderer.hasPopInstruction = true;
        unmaskMaterial = StencilMaterial::Add(baseMaterial, bit - 1, StencilOp::Replace, CompareFunction::Equal,
                                              ColorWriteMask::None, bit - 1, bit | (bit - 1));
    }
    // The old pair is released only after the new one is acquired, so a material common to both
    // stays in use throughout.
    ReleaseMaterials();
    m_MaskMaterial = maskMaterial;
    m_UnmaskMaterial = unmaskMaterial;
    renderer.SetPopMaterialCount(1);
    renderer.SetPopMaterial(m_UnmaskMaterial, 0);
    return m_MaskMaterial;
}

void Mask::OnEnabled() {
    UIBehaviour::OnEnabled();
    if (Graphic* g = graphic()) {
        g->canvasRenderer().hasPopInstruction = true;
        g->SetMaterialDirty();
        if (auto* mg = dynamic_cast<MaskableGraphic*>(g)) mg->SetIsMaskingGraphic(true);
    }
    MaskUtilities::NotifyStencilStateChanged(*this);
}

void Mask::OnDisabled() {
    UIBehaviour::OnDisabled();
    if (Graphic* g = graphic()) {
        // The graphic asks for its material again and, with the mask now inactive, gets the base
        // material back.
        g->SetMaterialDirty();
        g->canvasRenderer().hasPopInstruction = false;
        g->canvasRenderer().SetPopMaterialCount(0);
        if (auto* mg = dynamic_cast<MaskableGraphic*>(g)) mg->SetIsMaskingGraphic(false);
    }
    ReleaseMaterials();
    MaskUtilities::NotifyStencilStateChanged(*this);
}

void RectMask2D::SetPadding(const engine::Vector4& value) {
    m_Padding = value;
    MaskUtilities::Notify2DMaskStateChanged(*this);
}

// Negative values become 0: (-3, 5) is stored as 0 and 5.
void RectMask2D::SetSoftness(int x, int y) {
    m_Softness[0] = std::max(0, x);
    m_Softness[1] = std::max(0, y);
    MaskUtilities::Notify2DMaskStateChanged(*this);
}

engine::RectTransform& RectMask2D::rectTransform() const {
    return *gameObject().GetOrAddComponent<engine::RectTransform>();
}

// The loop doesn't stop at the first canvas: each one found higher up replaces the last, leaving
// the outermost. The result is cached until the parent or canvas hierarchy changes.
engine::Canvas* RectMask2D::Canvas() const {
    if (!m_Canvas) {
        for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
            if (auto c = t->gameObject().GetComponent<engine::Canvas>()) m_Canvas = c;
        }
    }
    return m_Canvas.get();
}

// Padding is not applied here. Corners 0 and 2 are opposite ones, so (10, 20) and (110, 70) in
// canvas space give x 10, y 20, width 100, height 50.
engine::Rect RectMask2D::canvasRect() const {
    engine::Canvas* c = Canvas();
    if (c == nullptr) return {};
    engine::Vector3 corners[4];
    rectTransform().GetWorldCorners(corners);
    for (auto& corner : corners) corner = c->transform().InverseTransformPoint(corner);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

void RectMask2D::AddClippable(IClippable* clippable) {
    if (clippable == nullptr) return;
    // Adding a target twice is harmless. Maskable graphics have their own set because they are
    // culled as well as clipped.
    m_ShouldRecalculateClipRects = true;
    if (auto* mg = dynamic_cast<MaskableGraphic*>(clippable)) {
        m_MaskableTargets.AddUnique(mg);
    } else {
        m_ClipTargets.AddUnique(clippable);
    }
    // Without this, an unchanged clip rectangle would not be sent to the new target on the next
    // pass.
    m_ForceClip = true;
}

void RectMask2D::RemoveClippable(IClippable* clippable) {
    if (clippable == nullptr) return;
    m_ShouldRecalculateClipRects = true;
    // Clipping is switched off on the target itself first, because later passes no longer reach
    // it.
    clippable->SetClipRect({}, false);
    if (auto* mg = dynamic_cast<MaskableGraphic*>(clippable)) {
        m_MaskableTargets.Remove(mg);
    } else {
        m_ClipTargets.Remove(clippable);
    }
    m_ForceClip = true;
}

// Without a canvas it returns early and leaves both flags set, so the pending work is done once a
// canvas exists.
void RectMask2D::PerformClipping() {
    engine::Canvas* canvas = Canvas();
    if (canvas == nullptr) return;
    if (m_ShouldRecalculateClipRects) {
        MaskUtilities::GetRectMasksForClip(*this, m_Clippers);
        m_ShouldRecalculateClipRects = false;
    }
    bool validRect = true;
    engine::Rect clipRect = Clipping::FindCullAndClipWorldRect(m_Clippers, validRect);
    engine::Canvas& root = canvas->rootCanvas();
    if (root.renderMode != engine::RenderMode::WorldSpace) {
        const auto rootRect = root.gameObject().GetComponent<engine::RectTransform>();
        // A mask wholly outside the root canvas shows nothing, so its rectangle is marked invalid
        // for the targets. World-space canvases have no such screen bound.
        if (rootRect && !RectsOverlap(clipRect, rootRect->rect())) {
            clipRect = {};
            validRect = false;
        }
    }
    // A changed rectangle goes to every target, followed by a cull. If it is unchanged but forced,
    // it is sent again and only graphics that moved are culled.
    if (!(clipRect == m_LastClipRectCanvasSpace)) {
        for (int i = 0; i < m_ClipTargets.Count(); ++i) m_ClipTargets[i]->SetClipRect(clipRect, validRect);
        for (int i = 0; i < m_MaskableTargets.Count(); ++i) {
            m_MaskableTargets[i]->SetClipRect(clipRect, validRect);
            m_MaskableTargets[i]->Cull(clipRect, validRect);
        }
    } else if (m_ForceClip) {
        for (int i = 0; i < m_ClipTargets.Count(); ++i) m_ClipTargets[i]->SetClipRect(clipRect, validRect);
        for (int i = 0; i < m_MaskableTargets.Count(); ++i) {
            MaskableGraphic* g = m_MaskableTargets[i];
            g->SetClipRect(clipRect, validRect);
            if (g->canvasRenderer().hasMoved) g->Cull(clipRect, validRect);
        }
    } else {
        // Even with the same rectangle, graphics may have moved in or out of it, so they are
        // culled again.
        for (int i = 0; i < m_MaskableTargets.Count(); ++i) m_MaskableTargets[i]->Cull(clipRect, validRect);
    }
    m_LastClipRectCanvasSpace = clipRect;
    m_ForceClip = false;
    UpdateClipSoftness();
}

void RectMask2D::UpdateClipSoftness() {
    if (Canvas() == nullptr) return;
    const engine::Vector2 s = softness();
    for (int i = 0; i < m_ClipTargets.Count(); ++i) m_ClipTargets[i]->SetClipSoftness(s);
    for (int i = 0; i < m_MaskableTargets.Count(); ++i) m_MaskableTargets[i]->SetClipSoftness(s);
}

// Unlike the stencil mask, the hit area takes the padding into account.
bool RectMask2D::IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    return engine::RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, eventCamera, m_Padding);
}

void RectMask2D::OnEnabled() {
    UIBehaviour::OnEnabled();
    m_ShouldRecalculateClipRects = true;
    ClipperRegistry::Register(this);
    MaskUtilities::Notify2DMaskStateChanged(*this);
}

void RectMask2D::OnDisabled() {
    UIBehaviour::OnDisabled();
    m_ClipTargets.Clear();
    m_MaskableTargets.Clear();
    // These are raw pointers to masks, so none is kept while disabled; OnEnabled sets the flag
    // that has them collected again.
    m_Clippers.clear();
    ClipperRegistry::Unregister(this);
    MaskUtilities::Notify2DMaskStateChanged(*this);
}

void RectMask2D::OnTransformParentChanged() {
    UIBehaviour::OnTransformParentChanged();
    // A new parent can mean another outermost canvas and other enclosing masks, so both are looked
    // up again on next use.
    m_Canvas = nullptr;
    m_ShouldRecalculateClipRects = true;
}

void RectMask2D::OnCanvasHierarchyChanged() {
    UIBehaviour::OnCanvasHierarchyChanged();
    m_Canvas = nullptr;
    m_ShouldRecalculateClipRects = true;
}

}  // namespace qor
