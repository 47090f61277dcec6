#pragma once
// The hole a highlight cuts into the mask of its overlay. Its least form keeps
// the rectangle of the hole; drawing the cut-out is the masking's.
#include <memory>

#include "gui/core/qor_gui_manager_records.h"
#include "gui/toolkit/events/ui_behaviour.h"
#include "platform/engine/canvas/rect_transform.h"

namespace qor {

class Unmask : public UIBehaviour {
public:
    Unmask() = default;
    Unmask(const Unmask& other) : UIBehaviour(other), fitTarget(other.fitTarget) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<Unmask>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(fitTarget); }

    // The rectangle of the hole.
    engine::Handle<engine::RectTransform> fitTarget;
};

class QorGuiUnmaskFactory final : public IQorGuiUnmaskFactory {
public:
    void AddUnmask(engine::GameObject& object, engine::RectTransform& fitTarget) override {
        object.AddComponent<Unmask>()->fitTarget = engine::Handle<engine::RectTransform>::Of(fitTarget);
    }
};

}  // namespace qor
