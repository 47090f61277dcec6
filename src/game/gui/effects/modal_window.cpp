/*
 * Ties a window's visibility to a single reference on the shared blur manager. Show takes the
 * reference and starts a routine that reveals the window a frame later, while both ways of hiding
 * and the destruction go through ReleaseBlur. The `blurRequired_` flag links them, so repeated
 * calls stay balanced.
 */
#include "game/gui/effects/modal_window.h"

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/routine.h"
#include "presentation/render/blur_manager.h"

namespace qor {

void ModalWindow::OnCreated() {
    QorGuiWindow::OnCreated();
    canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
}

void ModalWindow::Show(bool) {
    QorGuiWindow::Show(false);
    // A second show while the reference is held stops here, so the window does not turn
    // transparent again.
    if (blurRequired_) return;
    if (BlurManager* blur = BlurManager::instance) blur->Require();
    blurRequired_ = true;
    engine::CanvasGroup* group = canvasGroup_.get();
    if (group == nullptr) return;
    group->alpha = 0.0f;
    // Visible from the next frame, once the blurred backdrop is rendered.
    bool waited = false;
    // The routine keeps a handle and looks the group up again, since the group may be gone by the
    // next frame.
    auto handle = canvasGroup_;
    engine::Routines::instance().Start(*this, [handle, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::RoutineWait::NextFrame();
        }
        if (engine::CanvasGroup* g = handle.get()) g->alpha = 1.0f;
        return engine::RoutineWait::Done();
    });
}

// Clearing the flag makes a hide followed by destruction release once.
void ModalWindow::ReleaseBlur() {
    if (!blurRequired_) return;
    if (BlurManager* blur = BlurManager::instance) blur->Release();
    blurRequired_ = false;
}

void ModalWindow::Hide(bool immediately) {
    ReleaseBlur();
    QorGuiWindow::Hide(immediately);
}

void ModalWindow::HideImmediately() {
    ReleaseBlur();
    QorGuiWindow::HideImmediately();
}

void ModalWindow::OnDestroyed() {
    ReleaseBlur();
    QorGuiWindow::OnDestroyed();
}

}  // namespace qor
