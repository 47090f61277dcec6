#pragma once
// The presentation's one console table: the render pipeline debugger's commands
// and the game's scene commands. Each lower layer keeps its own table; this is
// the layer that sees both, so the console registers this one.
#include <span>

#include "foundation/util/console_services.h"

namespace qor {

// The render pipeline debugger's commands first, then the scene commands.
// Valid for the whole program.
std::span<const QorConsoleCommand> PresentationConsoleCommands();

}  // namespace qor
