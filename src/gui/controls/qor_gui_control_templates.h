#pragma once
// The interface kinds a content folder's object templates may name, for the
// program to register while it runs: the controls ("QorGuiImageMotionControl",
// "QorGuiPane", "QorGuiButton", "QorGuiContainer") and composites
// ("QorGuiCustomControl", "QorGuiWindow"), the input module's "EventSystem" and
// "QorInputModule", the canvases' "GraphicRaycaster", and "Image".
//
// Every control takes "searchId" and "indexNumber"; a control's "reference" (a
// name) makes it a named child, its "prototype" (a name) a prototype, of the
// composite nearest above its object. Buttons take "interactable", composites
// "luaTableName", containers "worldPositionStay". An image takes "sprite" (the
// sprite's GUID), "color" ([r, g, b, a]) and "raycastTarget".
namespace qor {

void RegisterGuiControlTemplates();
void UnregisterGuiControlTemplates();

}  // namespace qor
