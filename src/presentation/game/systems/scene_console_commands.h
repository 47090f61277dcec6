#pragma once
// The game presentation's scene commands for the development console, which
// registers them through PresentationConsoleCommands(): the target frame rate, a scene object's activity and the main
// camera's post-processing.
#include <span>
#include <string>

#include "foundation/util/console_services.h"

namespace qor {

// Valid for the whole program.
std::span<const QorConsoleCommand> SceneConsoleCommands();

// The commands' effects, for callers with typed arguments.
void SetTargetFrameRate(int frameRate);
// The first active object of that name in the loaded scenes; none found, nothing.
void SetSceneObjectActive(const std::string& objectName, bool active);
// Nothing without a main camera carrying the pipeline's camera data.
void SetPostProcessingActive(bool active);

}  // namespace qor
