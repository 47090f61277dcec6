#pragma once
// The interface kinds a content folder's object templates may name, for the
// program to register while it runs: the controls ("QorGuiImageMotionControl",
// "QorGuiPane"), the input module's "EventSystem" and "QorInputModule", and
// the canvases' "GraphicRaycaster".
namespace qor {

void RegisterGuiControlTemplates();
void UnregisterGuiControlTemplates();

}  // namespace qor
