#pragma once
// What the GUI manager knows of the image motion control that the main canvas
// template carries; the control itself lives with the other controls.
#include "gui/toolkit/events/ui_behaviour.h"

namespace qor {

class QorGuiManager;

class QorGuiImageMotionControlBase : public UIBehaviour {
public:
    // Set by the manager that found it; valid until that manager is disposed.
    QorGuiManager* guiManager = nullptr;

protected:
    QorGuiImageMotionControlBase() = default;
    QorGuiImageMotionControlBase(const QorGuiImageMotionControlBase& other) : UIBehaviour(other) {}
};

}  // namespace qor
