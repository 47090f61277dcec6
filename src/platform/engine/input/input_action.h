#pragma once
// Headless input actions: an asset holds maps, a map holds actions, an action holds
// bindings to control paths ("<Touchscreen>/touch0/position") or to a registered
// binding composite whose parts name control paths. The input system runs each
// enabled action's phases from control changes and calls its subscribers.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/callback_list.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/input/input_device.h"
#include "platform/engine/input/input_value.h"

namespace qor::engine {

class InputSystem;
class InputAction;
class InputActionMap;
struct InputBinding;

// A failed lookup of a map or action by name.
class InputLookupError : public EngineError {
public:
    explicit InputLookupError(const std::string& message) : EngineError(message) {}
};

// The numbers are part of recorded input.
enum class InputActionPhase { Disabled = 0, Waiting = 1, Started = 2, Performed = 3, Canceled = 4 };

// Value: started/performed while actuated, canceled when back at rest.
// Button: started+performed at the press point, canceled on release.
// PassThrough: performed on every change of a bound control.
enum class InputActionType { Value, Button, PassThrough };

struct InputBindingPart {
    std::string name;
    std::string path;
};

struct InputBinding {
    std::string path;          // direct binding; empty for a composite
    std::string overridePath;  // replaces path when not empty
    std::string composite;     // registered composite name, or empty
    std::vector<InputBindingPart> parts;

    const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
    bool isComposite() const { return !composite.empty(); }
};

// True when the binding path names this control: "<Layout>/control/path".
bool InputPathMatches(std::string_view bindingPath, const InputControl& control);

// What a composite sees while it builds its value: its parts' bound controls.
class InputBindingCompositeContext {
public:
    InputBindingCompositeContext(const InputSystem& system, const InputBinding& binding)
        : system_(system), binding_(binding) {}

    float ReadFloat(std::string_view part) const;      // largest magnitude
    bool ReadButton(std::string_view part) const;      // any bound control pressed
    Vector2 ReadVector2(std::string_view part) const;  // largest magnitude
    int ReadInteger(std::string_view part) const;      // first bound control

private:
    template <typename F>
    void ForEachPartControl(std::string_view part, F&& f) const;

    const InputSystem& system_;
    const InputBinding& binding_;
};

class InputBindingComposite {
public:
    virtual ~InputBindingComposite() = default;
    virtual InputValue ReadValue(const InputBindingCompositeContext& context) = 0;
    virtual float EvaluateMagnitude(const InputBindingCompositeContext& context) {
        return ReadValue(context).Magnitude();
    }
};

class InputCallbackContext {
public:
    InputAction& action() const { return *action_; }
    // The control whose change raised the callback.
    const InputControl& control() const { return *control_; }
    InputActionPhase phase() const { return phase_; }
    // Input time of the change, seconds.
    double time() const { return time_; }
    const InputValue& ReadValue() const { return value_; }
    InputValueKind valueKind() const { return value_.kind; }

private:
    friend class InputSystem;
    InputAction* action_ = nullptr;
    const InputControl* control_ = nullptr;
    InputActionPhase phase_ = InputActionPhase::Waiting;
    double time_ = 0.0;
    InputValue value_;
};

using InputCallbackList = CallbackList<const InputCallbackContext&>;

class InputAction {
public:
    InputAction(std::string name, InputActionType type, std::string expectedControlType);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    // "Vector2", "Stick", "Button", "Analog", "Axis", or anything else.
    const std::string& expectedControlType() const { return expectedControlType_; }
    InputActionPhase phase() const { return phase_; }
    InputActionMap* actionMap() const { return map_; }

    InputBinding& AddBinding(std::string path);
    InputBinding& AddCompositeBinding(std::string composite, std::vector<InputBindingPart> parts);
    std::vector<InputBinding>& bindings() { return bindings_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // Enabling registers the action with the current input system.
    void Enable();
    void Disable();
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }

    // The value left by the last change of a bound control (at rest: zero).
    const InputValue& ReadValue() const { return value_; }

    InputCallbackList started;
    InputCallbackList performed;
    InputCallbackList canceled;

private:
    friend class InputSystem;
    friend class InputActionMap;

    std::string name_;
    InputActionType type_;
    std::string expectedControlType_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    InputActionMap* map_ = nullptr;
    InputSystem* system_ = nullptr;
    std::vector<InputBinding> bindings_;
    std::vector<std::unique_ptr<InputBindingComposite>> composites_;  // per binding, made on use
    InputValue value_;
};

class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    InputAction& AddAction(std::string name, InputActionType type, std::string expectedControlType);
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    // nullptr when missing, or InputLookupError with throwIfNotFound.
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;

    // The bindings of all actions in order, as one list.
    int bindingCount() const;
    const InputBinding& binding(int index) const;
    void ApplyBindingOverride(int index, std::string overridePath);

    void Enable();
    void Disable();

    // Raised for every started, performed and canceled of any of its actions.
    InputCallbackList actionTriggered;

private:
    InputBinding& BindingAt(int index) const;

    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

class InputActionAsset {
public:
    explicit InputActionAsset(std::string name) : name_(std::move(name)) {}
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }
    InputActionMap& AddMap(std::string name);
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    InputActionMap* FindActionMap(std::string_view name, bool throwIfNotFound = false) const;
    void Enable();
    void Disable();

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace qor::engine
