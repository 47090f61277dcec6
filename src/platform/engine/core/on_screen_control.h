#pragma once
// The input system's on-screen control: a behaviour bound to a control path
// ("<Gamepad>/leftStick") that, while enabled, owns that control on a virtual
// device of the path's layout. A sent value is queued on the current input
// system like any device's change, so the next update hands it to the actions
// bound to the path. Controls of one layout share one virtual device, which
// stays with its input system; disabling sends the control's rest value.
#include <memory>
#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/input/input_device.h"
#include "platform/engine/input/input_value.h"

namespace qor::engine {

class OnScreenControl : public Behaviour {
public:
    // Null while disabled or when the path names no "<Layout>/control".
    InputControl* control() const { return control_; }

protected:
    OnScreenControl() = default;
    // A copy is bound afresh when it is enabled.
    OnScreenControl(const OnScreenControl& other) : Behaviour(other) {}

    virtual std::string controlPathInternal() const = 0;
    // The kind the control gets on the virtual device.
    virtual InputControlKind controlKind() const = 0;

    // Queued at the input system's current time; nothing while unbound.
    void SendValueToControl(const InputValue& value);
    void SendDefaultValueToControl();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Bind();
    void Unbind();

    InputControl* control_ = nullptr;
    std::string layout_;
};

}  // namespace qor::engine
