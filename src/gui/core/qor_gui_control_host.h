#pragma once
// What a control needs from the GUI manager that owns it.
#include <memory>
#include <vector>

#include "gui/core/qor_gui_control_event.h"

namespace qor {

namespace engine {
class Transform;
}

class QorGuiControl;
using QorGuiControlEvents = std::vector<std::shared_ptr<IQorGuiControlEvent>>;

class IQorGuiControlHost {
public:
    virtual ~IQorGuiControlHost() = default;
    // False when the id is taken: the control then stays without an id.
    virtual bool RegisterControl(int controlId, QorGuiControl& control) = 0;
    virtual void UnregisterControl(int controlId, QorGuiControl& control) = 0;
    virtual QorGuiControl* FindControl(int controlId) const = 0;
    virtual void AddDirtyControlId(int controlId) = 0;
    virtual void AddGuiEvents(int controlId, QorGuiControlEvents events) = 0;
    virtual void AddSendEvents(int controlId, QorGuiControlEvents events) = 0;
    virtual void RegisterPrototype(QorGuiControl& control) = 0;
    virtual void UnregisterPrototype(QorGuiControl& control) = 0;
    // The prototype id of a registered template; -1 (logged) for others.
    virtual int GetPrototypeId(const QorGuiControl&) const { return -1; }
    // Moves the control and its ancestors below the stop canvas to the top of their siblings.
    virtual void BringToTop(QorGuiControl&) {}
    // Where controls taken out of a container go; null when there is no main canvas.
    virtual engine::Transform* mainCanvasTransform() const { return nullptr; }
    // A new id for a control the interface copies at run time (a dropdown's
    // entries), so that recorded input can name it; below every id the scripts
    // give, counted the same in a run and its playback. -1 when there is none.
    virtual int TakeCopyControlId() { return -1; }
};

}  // namespace qor
