/*
 * Opens and closes a window on top of the custom control's show and hide, with the object's own
 * active flag deciding whether Enter and Exit have anything to change. Show raises the window
 * through the manager if there is one, and Enter goes through Show.
 */
#include "gui/controls/qor_gui_window.h"

#include "gui/tween/qor_tween_manager.h"

namespace qor {

namespace {

// Components of the kind in the object's hierarchy, inactive ones included, parents first.
template <class T, class F>
void ForEachInHierarchy(engine::Transform& t, F&& f) {
    t.gameObject().ForEachComponent<T>([&](T& c, const auto&) { f(c); });
    for (engine::Transform* child : t.children()) ForEachInHierarchy<T>(*child, f);
}

}  // namespace

void QorGuiWindow::Show(bool immediately) {
    if (manager()) manager()->BringToTop(*this);
    QorGuiCustomControl::Show(immediately);
}

void QorGuiWindow::Enter() {
    if (gameObject().activeSelf()) {
        if (manager()) manager()->BringToTop(*this);
        return;
    }
    Show(false);
    // Runs after Show, so that the animations start on a window already shown; controls without an
    // enter animation name are passed over.
    ForEachInHierarchy<QorGuiControl>(transform(), [](QorGuiControl& control) {
        if (!control.onEnterAnimation.name.empty()) control.PlayAnimation(control.onEnterAnimation.name);
    });
    PostSoundEvents(onShowSoundEvents);
}

void QorGuiWindow::Exit() {
    if (!gameObject().activeSelf()) return;
    HideImmediately();
    PostSoundEvents(onHideSoundEvents);
}

std::shared_ptr<QorGuiControlRegisterData> QorGuiWindow::GetRegisterData() {
    auto data = std::make_shared<RegisterData>();
    data->CopyFrom(*QorGuiCustomControl::GetRegisterData());
    // Set after the copy, so that the base data cannot replace the name.
    data->name = luaTableName;
    return data;
}

void QorGuiWindow::OnDestroyed() {
    QorGuiCustomControl::OnDestroyed();
    ForEachInHierarchy<QorTweenManager>(transform(), [](QorTweenManager& tweens) { tweens.Stop(); });
}

}  // namespace qor
