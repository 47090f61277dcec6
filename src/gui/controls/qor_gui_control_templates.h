#pragma once
// The control kinds a content folder's object templates may name ("type":
// "QorGuiImageMotionControl", "QorGuiPane"), for the program to register while it runs.
namespace qor {

void RegisterGuiControlTemplates();
void UnregisterGuiControlTemplates();

}  // namespace qor
