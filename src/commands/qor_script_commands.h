#pragma once
// The script command catalogue: the creators of the commands the scripts issue by
// name, for the IQorScriptCommandCatalogue service.
#include <memory>

#include "runtime/script/qor_command.h"

namespace qor {

// "destroyEntity", "setEntityStatic", "addComp", "removeComp", "unloadMap",
// "aaInstantiate", "aaDestroy", the GUI control commands, "mainCameraRenderer",
// "setRenderQualityPreset", "audio", the animation, skeleton and texture
// commands, then the application and device commands.
std::unique_ptr<QorScriptCommandList> QorMakeScriptCommands();

}  // namespace qor
