#pragma once
// The panel that keeps an interface inside the screen's safe area. Its least form:
// it joins the composite of its parent object as the child "cscSafeArea".
#include <memory>
#include <string>

#include "gui/core/qor_gui_template_parts.h"

namespace qor {

class QorGuiSafeAreaPanel final : public QorGuiSafeAreaPanelBase {
public:
    QorGuiSafeAreaPanel() = default;
    QorGuiSafeAreaPanel(const QorGuiSafeAreaPanel& other) : QorGuiSafeAreaPanelBase(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiSafeAreaPanel>(*this); }
    std::string luaMetaTableName() const override { return "QorGuiSafeAreaPanel"; }

    bool registered() const { return registered_; }
    // Hands the panel to the composite on its parent object; a panel without a
    // parent object stays unregistered.
    void Register() override;

private:
    bool registered_ = false;
};

}  // namespace qor
