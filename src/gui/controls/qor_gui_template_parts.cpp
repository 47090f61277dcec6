/*
 * Registers a group or a safe area panel with a host found above its own object, guarded by
 * registered_ against a repeat.
 */
#include "gui/controls/qor_gui_group.h"
#include "gui/controls/qor_gui_safe_area_panel.h"

namespace qor {

void QorGuiGroup::Register() {
    if (registered_) return;
    registered_ = true;
    for (engine::Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (IQorGuiGroupHost* host = FindGuiHost<IQorGuiGroupHost>(t->gameObject())) {
            host->RegisterGroup(*this);
            return;
        }
    }
}

void QorGuiSafeAreaPanel::Register() {
    engine::Transform* parent = transform().parent();
    if (registered_ || parent == nullptr) return;
    // Set only after a parent was found, so a call on an unparented panel can be repeated later.
    registered_ = true;
    if (IQorGuiSafeAreaHost* host = FindGuiHost<IQorGuiSafeAreaHost>(parent->gameObject()))
        host->RegisterSafeArea(*this);
}

}  // namespace qor
