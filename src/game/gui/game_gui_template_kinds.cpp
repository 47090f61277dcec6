#include "game/gui/game_gui_template_kinds.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "game/gui/gyro_floating_container.h"

QOR_DEF(qor::GyroFloatingContainer, "GyroFloatingContainer", void);

namespace qor {

void RegisterGameGuiTemplateKinds() { QorRegisterTemplateKind<GyroFloatingContainer>(); }

void UnregisterGameGuiTemplateKinds() { QorUnregisterTemplateKind<GyroFloatingContainer>(); }

}  // namespace qor
