#pragma once
// The GUI's development console commands, for the console to register.
#include <span>

#include "foundation/util/console_services.h"

namespace qor {

// Valid for the whole program.
std::span<const QorConsoleCommand> GuiConsoleCommands();

}  // namespace qor
