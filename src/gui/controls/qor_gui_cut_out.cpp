/*
 * Cuts a hole in the stencil left by the masks above a graphic, by giving that graphic a material
 * which inverts the bits it draws over. Setters, enabling and disabling mark the graphic's
 * material dirty, and GetModifiedMaterial then builds the stencil materials from the current
 * flags. Fit lays the object's rectangle over a target, on request or in late update. The stencil
 * materials are held from one GetModifiedMaterial call to the next and given back on disabling.
 */
#include "gui/controls/qor_gui_cut_out.h"

#include <algorithm>

#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/mask.h"
#include "gui/toolkit/graphics/mask_utilities.h"
#include "gui/toolkit/graphics/stencil_material.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {

// The bit the revert pass flips back under the graphic's children.
constexpr int kRevertBit = 128;

}  // namespace

// A copy takes the settings but neither the stencil materials nor the cached graphic. Each
// material held is matched by one Remove, so a copied handle would be given back twice, and the
// graphic belongs to the other object.
QorGuiCutOut::QorGuiCutOut(const QorGuiCutOut& other)
    : UIBehaviour(other),
      IMaterialModifier(other),
      fitOnLateUpdate(other.fitOnLateUpdate),
      fitTarget_(other.fitTarget_),
      showUnmaskGraphic_(other.showUnmaskGraphic_),
      onlyForChildren_(other.onlyForChildren_) {}

Graphic* QorGuiCutOut::graphic() {
    if (!graphic_) graphic_ = gameObject().GetComponent<Graphic>();
    return graphic_.get();
}

// A null target only ends the following; the rectangle stays where the last fit left it.
void QorGuiCutOut::SetFitTarget(engine::RectTransform* target) {
    fitTarget_ = target ? engine::Handle<engine::RectTransform>::Of(*target) : nullptr;
    if (target != nullptr) Fit(*target);
}

void QorGuiCutOut::SetShowUnmaskGraphic(bool value) {
    showUnmaskGraphic_ = value;
    SetDirty();
}

void QorGuiCutOut::SetOnlyForChildren(bool value) {
    onlyForChildren_ = value;
    SetDirty();
}

void QorGuiCutOut::Fit(engine::RectTransform& target) {
    auto rect = gameObject().GetOrAddComponent<engine::RectTransform>();
    rect->SetPivot(target.pivot());
    engine::Transform& self = transform();
    self.SetPosition(target.transform().position());
    self.SetRotation(target.transform().rotation());
    // World scale is turned into local scale by dividing by the parent's: a target at 2 under a
    // parent at 4 gives a local scale of 0.5.
    const engine::Vector3 wanted = target.transform().lossyScale();
    const engine::Vector3 parent = self.parent() ? self.parent()->lossyScale() : engine::Vector3{1, 1, 1};
    // A parent of no scale on an axis leaves that axis as it was.
    const auto divide = [](float a, float b, float keep) { return b != 0 ? a / b : keep; };
    const engine::Vector3 local = self.localScale();
    self.SetLocalScale({divide(wanted.x, parent.x, local.x), divide(wanted.y, parent.y, local.y),
                        divide(wanted.z, parent.z, local.z)});
    // With both anchors on one point the size delta is the whole size, whatever the parent
    // measures.
    const engine::Rect r = target.rect();
    rect->SetSizeDelta({r.width, r.height});
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
}

void QorGuiCutOut::SetDirty() {
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

void QorGuiCutOut::ReleaseMaterials() {
    StencilMaterial::Remove(cutOutMaterial_);
    StencilMaterial::Remove(revertMaterial_);
    cutOutMaterial_ = nullptr;
    revertMaterial_ = nullptr;
}

engine::Handle<engine::Material> QorGuiCutOut::GetModifiedMaterial(const engine::Handle<engine::Material>& base) {
    if (!IsActive()) return base;
    // Capped as the masks cap their nesting, so the reference stays a stencil byte.
    const int depth =
        std::min(MaskUtilities::GetStencilDepth(transform(), MaskUtilities::FindRootSortOverrideCanvas(transform())),
                 Mask::kMaxStencilDepth);
    // One bit is set for each mask above: depth 2 gives 3 (binary 11). Where the stencil holds 3,
    // inverting all eight bits leaves 252, whose low bits no longer match 3.
    const int reference = (1 << depth) - 1;
    const ColorWriteMask shown = showUnmaskGraphic_ ? ColorWriteMask::All : ColorWriteMask::None;
    auto cutOut =
        StencilMaterial::Add(base, reference, StencilOp::Invert, CompareFunction::Equal, shown, reference, 255);
    // The old material is given back after the new one is taken, so an unchanged one is not
    // dropped to no users and rebuilt.
    StencilMaterial::Remove(cutOutMaterial_);
    cutOutMaterial_ = cutOut;
    Graphic* g = graphic();
    if (onlyForChildren_) {
        // Runs as the pop material, after the children. Inverted pixels have bit 128 set (252), so
        // they flip back to 3; pixels the hole never touched lack that bit and are left alone.
        auto revert = StencilMaterial::Add(base, kRevertBit, StencilOp::Invert, CompareFunction::Equal,
                                           ColorWriteMask::None, kRevertBit, 255);
        StencilMaterial::Remove(revertMaterial_);
        revertMaterial_ = revert;
        if (g != nullptr) {
            g->canvasRenderer().hasPopInstruction = true;
            g->canvasRenderer().SetPopMaterialCount(1);
            g->canvasRenderer().SetPopMaterial(revertMaterial_, 0);
        }
    } else if (g != nullptr) {
        g->canvasRenderer().hasPopInstruction = false;
        g->canvasRenderer().SetPopMaterialCount(0);
    }
    return cutOutMaterial_;
}

void QorGuiCutOut::OnEnabled() {
    UIBehaviour::OnEnabled();
    if (fitTarget_) Fit(*fitTarget_);
    SetDirty();
}

void QorGuiCutOut::OnDisabled() {
    UIBehaviour::OnDisabled();
    ReleaseMaterials();
    // The renderer must stop popping, as the revert material has just been released.
    if (Graphic* g = graphic()) {
        g->canvasRenderer().hasPopInstruction = false;
        g->canvasRenderer().SetPopMaterialCount(0);
        g->SetMaterialDirty();
    }
    SetDirty();
}

void QorGuiCutOut::OnLateUpdate() {
    if (fitTarget_ && fitOnLateUpdate) Fit(*fitTarget_);
}

void QorGuiCutOutFactory::AddCutOut(engine::GameObject& object, engine::RectTransform& fitTarget) {
    // The image is the shape of the hole; it draws nothing itself.
    if (!object.GetComponent<Graphic>()) object.AddComponent<Image>();
    // The target is set after adding, and SetFitTarget fits at once, so the hole does not wait for
    // a late update.
    object.AddComponent<QorGuiCutOut>()->SetFitTarget(&fitTarget);
}

}  // namespace qor
