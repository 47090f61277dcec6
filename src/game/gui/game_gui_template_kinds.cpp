#include "game/gui/game_gui_template_kinds.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "game/gui/display_only_on_screen_stick.h"
#include "game/gui/gyro_floating_container.h"
#include "game/gui/link_buttons.h"
#include "game/gui/move_stick_holder.h"
#include "gui/controls/qor_gui_control_templates.h"

QOR_DEF(qor::GyroFloatingContainer, "GyroFloatingContainer", void);
QOR_DEF(qor::DisplayOnlyOnScreenStick, "DisplayOnlyOnScreenStick", void, QOR_FIELD(handle), QOR_FIELD(movementRange));
QOR_DEF(qor::MoveStickHolder, "MoveStickHolder", qor::QorGuiControl, QOR_FIELD(stick), QOR_FIELD(displayStick),
        QOR_FIELD(stickFollowState));
QOR_DEF(qor::LinkMoveStickHolder, "LinkMoveStickHolder", qor::MoveStickHolder, QOR_FIELD(linkSearchId));
QOR_DEF(qor::LinkQorGuiButton, "LinkQorGuiButton", qor::QorGuiButton, QOR_FIELD(linkSearchId));
QOR_DEF(qor::QorGuiNeoButton, "QorGuiNeoButton", qor::QorGuiButton, QOR_FIELD(dragWaitingTime), QOR_FIELD(holdingTime),
        QOR_FIELD(dragOffset));

namespace qor {

void RegisterGameGuiTemplateKinds() {
    QorRegisterTemplateKind<GyroFloatingContainer>();
    QorRegisterTemplateKind<DisplayOnlyOnScreenStick>();
    QorRegisterControlTemplateKind<MoveStickHolder>();
    QorRegisterControlTemplateKind<LinkMoveStickHolder>();
    QorRegisterControlTemplateKind<LinkQorGuiButton>();
    QorRegisterControlTemplateKind<QorGuiNeoButton>();
}

void UnregisterGameGuiTemplateKinds() {
    QorUnregisterTemplateKind<QorGuiNeoButton>();
    QorUnregisterTemplateKind<LinkQorGuiButton>();
    QorUnregisterTemplateKind<LinkMoveStickHolder>();
    QorUnregisterTemplateKind<MoveStickHolder>();
    QorUnregisterTemplateKind<DisplayOnlyOnScreenStick>();
    QorUnregisterTemplateKind<GyroFloatingContainer>();
}

}  // namespace qor
