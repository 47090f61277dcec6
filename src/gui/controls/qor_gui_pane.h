#pragma once
// A plain control: the one the GUI manager adds to a template loaded by GUID. It
// has the common contract only, under the common metatable "QorGuiControl".
#include <memory>

#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_pane_factory.h"

namespace qor {

class QorGuiPane final : public QorGuiControl {
public:
    QorGuiPane() = default;
    QorGuiPane(const QorGuiPane& other) : QorGuiControl(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiPane>(*this); }
};

class QorGuiPaneFactory final : public IQorGuiPaneFactory {
public:
    QorGuiControl* AddPane(engine::GameObject& object) override { return object.AddComponent<QorGuiPane>().get(); }
};

}  // namespace qor
