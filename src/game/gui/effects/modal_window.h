#pragma once
// A window that holds the blurred backdrop while it is shown: its first show
// takes one blur reference and keeps itself transparent for one frame, until the
// backdrop exists; hiding or destroying it gives the reference back.
#include <memory>

#include "gui/controls/qor_gui_window.h"
#include "platform/engine/canvas/canvas.h"

namespace qor {

class ModalWindow final : public QorGuiWindow {
public:
    ModalWindow() = default;
    ModalWindow(const ModalWindow& other) : QorGuiWindow(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ModalWindow>(*this); }

    // Always with its animation: the flag is not passed on.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void HideImmediately() override;
    bool blurRequired() const { return blurRequired_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ReleaseBlur();

    engine::Handle<engine::CanvasGroup> canvasGroup_;
    bool blurRequired_ = false;
};

}  // namespace qor
