#pragma once
// The hole a highlight cuts into the mask of its overlay: where the cut-out's
// graphic draws, the stencil bits of the masks above it are inverted, so what
// the same masks draw afterwards does not show there. Fitted to a target
// rectangle, once or late in every frame.
#include <memory>

#include "gui/core/qor_gui_manager_records.h"
#include "gui/toolkit/events/ui_behaviour.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

template <typename T>
struct QorReflect;

class QorGuiCutOut : public UIBehaviour, public IMaterialModifier {
    friend struct QorReflect<QorGuiCutOut>;

public:
    QorGuiCutOut() = default;
    QorGuiCutOut(const QorGuiCutOut& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiCutOut>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(fitTarget_); }

    engine::RectTransform* fitTarget() const { return fitTarget_.get(); }
    // Stores the target and fits to it at once.
    void SetFitTarget(engine::RectTransform* target);
    bool showUnmaskGraphic() const { return showUnmaskGraphic_; }
    void SetShowUnmaskGraphic(bool value);
    // The hole is closed again below the graphic's children, so only they see it.
    bool onlyForChildren() const { return onlyForChildren_; }
    void SetOnlyForChildren(bool value);
    bool fitOnLateUpdate = false;
    // The graphic on the same object, looked up once.
    Graphic* graphic();

    void Fit(engine::RectTransform& target);
    void SetDirty();
    engine::Handle<engine::Material> GetModifiedMaterial(const engine::Handle<engine::Material>& base) override;

    const engine::Handle<engine::Material>& cutOutMaterial() const { return cutOutMaterial_; }
    const engine::Handle<engine::Material>& revertMaterial() const { return revertMaterial_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

private:
    void ReleaseMaterials();

    engine::Handle<engine::RectTransform> fitTarget_;
    bool showUnmaskGraphic_ = false;
    bool onlyForChildren_ = false;
    engine::Handle<engine::Material> cutOutMaterial_, revertMaterial_;
    engine::Handle<Graphic> graphic_;
};

class QorGuiCutOutFactory final : public IQorGuiCutOutFactory {
public:
    void AddCutOut(engine::GameObject& object, engine::RectTransform& fitTarget) override;
};

}  // namespace qor
