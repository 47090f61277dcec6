#pragma once
// Headless input devices: a device is a list of named controls whose values are
// set by the input system from queued state changes (tests, recorded input).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/input_value.h"

namespace qor::engine {

enum class InputDeviceKind { Other, Keyboard, Mouse, Pen, Touchscreen, Gamepad };

// Touch groups the children touchId, position, delta and press of one touch.
enum class InputControlKind { Button, Axis, Vector2, Integer, Touch };

class InputDevice;

class InputControl {
public:
    // A button counts as pressed from this value on.
    static constexpr float kPressPoint = 0.5f;

    const std::string& name() const { return name_; }
    // Path below the device, e.g. "touch0/position".
    const std::string& path() const { return path_; }
    InputControlKind kind() const { return kind_; }
    // nullptr for a control directly under its device.
    InputControl* parent() const { return parent_; }
    InputDevice& device() const { return *device_; }

    InputValue ReadValue() const;
    bool IsPressed() const { return floatValue_ >= kPressPoint; }
    // A direct child by name; nullptr when there is none.
    InputControl* Child(std::string_view name) const;

private:
    friend class InputDevice;
    friend class InputSystem;
    void Assign(const InputValue& v);

    std::string name_;
    std::string path_;
    InputControlKind kind_ = InputControlKind::Button;
    InputControl* parent_ = nullptr;
    InputDevice* device_ = nullptr;
    std::vector<InputControl*> children_;
    float floatValue_ = 0.0f;
    Vector2 vector2Value_;
    int intValue_ = 0;
};

class InputDevice {
public:
    InputDevice(int id, InputDeviceKind kind, std::string layout);
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    int id() const { return id_; }
    InputDeviceKind kind() const { return kind_; }
    // The name bindings use in angle brackets: "<Mouse>/position".
    const std::string& layout() const { return layout_; }

    // Adds a control; its parent is the control named by the path up to the last
    // '/', which must exist. The reference stays valid for the device's life.
    InputControl& AddControl(const std::string& path, InputControlKind kind);
    InputControl* FindControl(std::string_view path) const;
    const std::vector<std::unique_ptr<InputControl>>& controls() const { return controls_; }

    // Standard layouts: Mouse (position, delta, press, leftButton, rightButton,
    // middleButton), Pen (position, delta, press, tip), Touchscreen (position,
    // press, primaryTouch and touch0..touchN-1, each with touchId, position,
    // delta, press), Keyboard (one button per key: "space", "enter", "escape",
    // "tab", "backspace", the arrows "upArrow" .. "rightArrow", "leftShift",
    // "leftCtrl", "leftAlt", "a" .. "z", "digit0" .. "digit9").
    static std::unique_ptr<InputDevice> CreateMouse(int id);
    static std::unique_ptr<InputDevice> CreatePen(int id);
    static std::unique_ptr<InputDevice> CreateTouchscreen(int id, int touchCount = 10);
    static std::unique_ptr<InputDevice> CreateKeyboard(int id);

private:
    int id_;
    InputDeviceKind kind_;
    std::string layout_;
    std::vector<std::unique_ptr<InputControl>> controls_;
};

}  // namespace qor::engine
