#include "game/gui/game_gui_template_kinds.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "game/gui/gyro_floating_container.h"
#include "game/gui/move_stick_holder.h"

QOR_DEF(qor::GyroFloatingContainer, "GyroFloatingContainer", void);
QOR_DEF(qor::MoveStickHolder, "MoveStickHolder", qor::QorGuiControl, QOR_FIELD(stickFollowState));

namespace qor {

void RegisterGameGuiTemplateKinds() {
    QorRegisterTemplateKind<GyroFloatingContainer>();
    QorRegisterTemplateKind<MoveStickHolder>();
}

void UnregisterGameGuiTemplateKinds() {
    QorUnregisterTemplateKind<MoveStickHolder>();
    QorUnregisterTemplateKind<GyroFloatingContainer>();
}

}  // namespace qor
