/*
 * Builds devices as lists of controls linked into trees by their paths, and moves values in and
 * out of a control. AddControl does the linking, so the factories add a parent before its
 * children. Each control has one slot per value type: Assign writes the slot named by the incoming
 * value's kind, while ReadValue reads the slot named by the control's own kind.
 */
#include "platform/engine/input/input_device.h"

#include "platform/engine/base/engine_error.h"

namespace qor::engine {

InputValue InputControl::ReadValue() const {
    switch (kind_) {
        case InputControlKind::Button:
        case InputControlKind::Axis: return InputValue::Float(floatValue_);
        case InputControlKind::Vector2: return InputValue::Vec2(vector2Value_);
        case InputControlKind::Integer: return InputValue::Integer(intValue_);
        // A touch has no value of its own and reads as kind None with magnitude 0; its data sits
        // in the children.
        case InputControlKind::Touch: break;
    }
    return {};
}

// Compares the last path segment, so Child("press") on touch0 finds "touch0/press".
InputControl* InputControl::Child(std::string_view name) const {
    for (InputControl* c : children_) {
        if (c->name_ == name) return c;
    }
    return nullptr;
}

void InputControl::Assign(const InputValue& v) {
    switch (v.kind) {
        case InputValueKind::Float: floatValue_ = v.floatValue; break;
        case InputValueKind::Vector2: vector2Value_ = v.vector2Value; break;
        case InputValueKind::Integer: intValue_ = v.intValue; break;
        // These kinds have no slot in a control, so the previous values stay.
        case InputValueKind::None:
        case InputValueKind::Custom: break;
    }
}

InputDevice::InputDevice(int id, InputDeviceKind kind, std::string layout)
    : id_(id), kind_(kind), layout_(std::move(layout)) {}

InputControl& InputDevice::AddControl(const std::string& path, InputControlKind kind) {
    // Both this check and the parent check run before the device is touched, so a throw leaves its
    // controls unchanged.
    if (FindControl(path) != nullptr) throw EngineArgumentError("Duplicate input control: " + path);
    auto c = std::make_unique<InputControl>();
    // "touch0/position" splits into parent "touch0" and name "position"; a path without a slash
    // keeps a null parent.
    const auto slash = path.rfind('/');
    if (slash != std::string::npos) {
        c->parent_ = FindControl(std::string_view(path).substr(0, slash));
        if (c->parent_ == nullptr) throw EngineArgumentError("Missing parent of input control: " + path);
        c->name_ = path.substr(slash + 1);
    } else {
        c->name_ = path;
    }
    c->path_ = path;
    c->kind_ = kind;
    c->device_ = this;
    // The parent keeps a plain pointer while controls_ owns the object. The pointer survives
    // growth of the vector because the control itself lives on the heap.
    if (c->parent_ != nullptr) c->parent_->children_.push_back(c.get());
    controls_.push_back(std::move(c));
    return *controls_.back();
}

InputControl* InputDevice::FindControl(std::string_view path) const {
    for (const auto& c : controls_) {
        if (c->path_ == path) return c.get();
    }
    return nullptr;
}

namespace {

void AddPointerControls(InputDevice& d) {
    d.AddControl("position", InputControlKind::Vector2);
    d.AddControl("delta", InputControlKind::Vector2);
    d.AddControl("press", InputControlKind::Button);
}

void AddTouch(InputDevice& d, const std::string& name) {
    // The touch goes first, since AddControl throws for a child whose parent is missing.
    d.AddControl(name, InputControlKind::Touch);
    d.AddControl(name + "/touchId", InputControlKind::Integer);
    d.AddControl(name + "/position", InputControlKind::Vector2);
    d.AddControl(name + "/delta", InputControlKind::Vector2);
    d.AddControl(name + "/press", InputControlKind::Button);
}

}  // namespace

std::unique_ptr<InputDevice> InputDevice::CreateMouse(int id) {
    auto d = std::make_unique<InputDevice>(id, InputDeviceKind::Mouse, "Mouse");
    AddPointerControls(*d);
    d->AddControl("leftButton", InputControlKind::Button);
    d->AddControl("rightButton", InputControlKind::Button);
    d->AddControl("middleButton", InputControlKind::Button);
    return d;
}

std::unique_ptr<InputDevice> InputDevice::CreateKeyboard(int id) {
    auto d = std::make_unique<InputDevice>(id, InputDeviceKind::Keyboard, "Keyboard");
    for (const char* key : {"space", "enter", "escape", "tab", "backspace", "upArrow", "downArrow", "leftArrow",
                            "rightArrow", "leftShift", "leftCtrl", "leftAlt"}) {
        d->AddControl(key, InputControlKind::Button);
    }
    for (char c = 'a'; c <= 'z'; ++c) d->AddControl(std::string(1, c), InputControlKind::Button);
    for (char c = '0'; c <= '9'; ++c) d->AddControl(std::string("digit") + c, InputControlKind::Button);
    return d;
}

std::unique_ptr<InputDevice> InputDevice::CreatePen(int id) {
    auto d = std::make_unique<InputDevice>(id, InputDeviceKind::Pen, "Pen");
    AddPointerControls(*d);
    d->AddControl("tip", InputControlKind::Button);
    return d;
}

std::unique_ptr<InputDevice> InputDevice::CreateTouchscreen(int id, int touchCount) {
    auto d = std::make_unique<InputDevice>(id, InputDeviceKind::Touchscreen, "Touchscreen");
    // Unlike a mouse or pen, the screen itself gets no delta; only its touches have one.
    d->AddControl("position", InputControlKind::Vector2);
    d->AddControl("press", InputControlKind::Button);
    AddTouch(*d, "primaryTouch");
    // A count of 10 gives touch0 to touch9; zero or less leaves primaryTouch alone.
    for (int i = 0; i < touchCount; ++i) AddTouch(*d, "touch" + std::to_string(i));
    return d;
}

}  // namespace qor::engine
