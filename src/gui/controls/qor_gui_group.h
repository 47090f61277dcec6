#pragma once
// Named references to controls inside a control template that become named
// children of the custom control around them when the template loads.
#include <memory>
#include <vector>

#include "gui/core/qor_gui_index_changeable.h"
#include "gui/core/qor_gui_template_parts.h"

namespace qor {

class QorGuiGroup final : public QorGuiGroupBase, public IQorGuiIndexChangeable {
public:
    QorGuiGroup() = default;
    QorGuiGroup(const QorGuiGroup& other)
        : QorGuiGroupBase(other), controlReferences(other.controlReferences), indexNumber(other.indexNumber) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiGroup>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& reference : controlReferences) remap(reference.control);
    }

    std::vector<QorGuiControlReference> controlReferences;
    const std::vector<QorGuiControlReference>& references() const override { return controlReferences; }
    // The sibling index remembered by bring-to-top.
    int indexNumber = 0;
    int GetIndexNumber() const override { return indexNumber; }
    void SetIndexNumber(int value) override { indexNumber = value; }
    bool registered() const { return registered_; }

    // Hands the group to the first custom control above its object; with none it
    // registers nowhere, but only once all the same.
    void Register() override;

private:
    bool registered_ = false;
};

}  // namespace qor
