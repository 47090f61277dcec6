#pragma once
// The custom control that stands for a screen or dialog: showing it brings it in
// front of its siblings; entering shows it and plays the enter animation of
// every control inside it; exiting hides it at once.
#include <memory>

#include "gui/controls/qor_gui_custom_control.h"
#include "gui/core/qor_gui_manager_records.h"

namespace qor {

class QorGuiWindow : public QorGuiCustomControl, public IQorGuiWindow {
public:
    class RegisterData : public QorGuiControlRegisterData {};

    QorGuiWindow() = default;
    QorGuiWindow(const QorGuiWindow& other) : QorGuiCustomControl(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorGuiWindow>(*this); }

    void Show(bool immediately) override;
    // Already active: only to the top. Otherwise shown, then the enter animation of
    // every control of its hierarchy (inactive ones too) and the show sounds again.
    void Enter() override;
    // Active (a delayed hide pending or not): hidden at once, then the hide sounds.
    void Exit() override;
    // The scripts see the window under its metatable name.
    std::shared_ptr<QorGuiControlRegisterData> GetRegisterData() override;

protected:
    // The tween animations of its hierarchy stop, restoring their start values.
    void OnDestroyed() override;
};

}  // namespace qor
