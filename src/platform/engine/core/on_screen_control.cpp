#include "platform/engine/core/on_screen_control.h"

#include <map>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/input/input_system.h"

namespace qor::engine {

namespace {

// Virtual devices take ids from here on, out of the way of real ones.
constexpr int kFirstVirtualDeviceId = 1 << 20;

struct VirtualDevice {
    InputSystem* system = nullptr;
    int id = 0;
};

// By layout name: an ordered map, so ids follow the order layouts are first used.
std::map<std::string, VirtualDevice>& VirtualDevices() {
    static std::map<std::string, VirtualDevice> devices;
    return devices;
}

int NextVirtualDeviceId() {
    static int next = kFirstVirtualDeviceId;
    return next++;
}

}  // namespace

void OnScreenControl::Bind() {
    InputSystem* system = InputSystem::current();
    const std::string path = controlPathInternal();
    const auto close = path.find(">/");
    if (system == nullptr || path.size() < 4 || path.front() != '<' || close == std::string::npos) {
        if (system != nullptr) LogError("On-screen control(" + name() + ") has no control path: '" + path + "'");
        return;
    }
    layout_ = path.substr(1, close - 1);
    const std::string controlPath = path.substr(close + 2);
    VirtualDevice& entry = VirtualDevices()[layout_];
    InputDevice* device = entry.system == system ? system->FindDevice(entry.id) : nullptr;
    if (device == nullptr) {
        entry = {system, NextVirtualDeviceId()};
        device = &system->AddDevice(std::make_unique<InputDevice>(entry.id, InputDeviceKind::Other, layout_));
    }
    control_ = device->FindControl(controlPath);
    if (control_ == nullptr) {
        // Parents first: "stick/x" needs "stick".
        for (std::size_t slash = controlPath.find('/'); slash != std::string::npos;
             slash = controlPath.find('/', slash + 1))
            if (device->FindControl(controlPath.substr(0, slash)) == nullptr)
                device->AddControl(controlPath.substr(0, slash), InputControlKind::Vector2);
        control_ = &device->AddControl(controlPath, controlKind());
    }
}

// The device stays with its system: a change queued on it may still be waiting.
void OnScreenControl::Unbind() { control_ = nullptr; }

void OnScreenControl::SendValueToControl(const InputValue& value) {
    InputSystem* system = InputSystem::current();
    if (control_ == nullptr || system == nullptr) return;
    system->QueueValue(*control_, value, system->time());
}

void OnScreenControl::SendDefaultValueToControl() {
    if (control_ == nullptr) return;
    SendValueToControl(controlKind() == InputControlKind::Vector2 ? InputValue::Vec2({0, 0}) : InputValue::Float(0));
}

void OnScreenControl::OnEnabled() { Bind(); }

void OnScreenControl::OnDisabled() {
    SendDefaultValueToControl();
    Unbind();
}

}  // namespace qor::engine
