#pragma once
// The game's own interface kinds of object templates (def_template_kind.h): the
// tilt-following interface (gyro/gyro_template_kinds.h), the interface
// utilities (utilities/utility_template_kinds.h), the gesture pass-through mark, the stick holders, the display
// stick, the battle buttons, the customisable layout, the focus cursor, the
// folder, the touch effects window, the draggable button and the element
// centring.
namespace qor {

void RegisterGameGuiTemplateKinds();
void UnregisterGameGuiTemplateKinds();
// The screenshot and media controls and the other controls and effects.
void RegisterMediaEffectsTemplateKinds();
void UnregisterMediaEffectsTemplateKinds();

}  // namespace qor
