/*
 * Matches binding paths to device controls, reads the parts of composite bindings and manages
 * assets, maps and actions. Enabling an asset goes through its maps to each action, which
 * registers with the current InputSystem and remembers it in system_ until Disable. Lookups by
 * name return the first match; on a miss they give null or throw InputLookupError, as the caller
 * asks.
 */
#include "platform/engine/input/input_action.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/input/input_system.h"

namespace qor::engine {

// Both halves must match in full, with no wildcards: "<Gamepad>/leftStick/x" needs the layout
// "Gamepad" and the control path "leftStick/x". A path without the angle brackets matches nothing.
bool InputPathMatches(std::string_view bindingPath, const InputControl& control) {
    if (bindingPath.size() < 3 || bindingPath.front() != '<') return false;
    const auto close = bindingPath.find(">/");
    if (close == std::string_view::npos) return false;
    return bindingPath.substr(1, close - 1) == control.device().layout() &&
           bindingPath.substr(close + 2) == control.path();
}

// Several parts may share a name and a path may match controls on several devices, so f can run
// many times or not at all. Each reader below decides how to merge the results.
template <typename F>
void InputBindingCompositeContext::ForEachPartControl(std::string_view part, F&& f) const {
    for (const auto& p : binding_.parts) {
        if (p.name != part) continue;
        for (const auto& device : system_.devices()) {
            for (const auto& c : device->controls()) {
                if (InputPathMatches(p.path, *c)) f(*c);
            }
        }
    }
}

float InputBindingCompositeContext::ReadFloat(std::string_view part) const {
    float best = 0.0f;
    ForEachPartControl(part, [&](const InputControl& c) {
        const float v = c.ReadValue().floatValue;
        // Compares by size but keeps the sign: -0.8 wins over 0.5. On a tie the first control
        // stays, and with no control the result is 0.
        if (std::fabs(v) > std::fabs(best)) best = v;
    });
    return best;
}

bool InputBindingCompositeContext::ReadButton(std::string_view part) const {
    bool pressed = false;
    ForEachPartControl(part, [&](const InputControl& c) { pressed = pressed || c.IsPressed(); });
    return pressed;
}

Vector2 InputBindingCompositeContext::ReadVector2(std::string_view part) const {
    Vector2 best;
    // Starts below any magnitude, so the first control is taken even at rest; with 0 its value
    // would be passed over.
    float bestMagnitude = -1.0f;
    ForEachPartControl(part, [&](const InputControl& c) {
        const InputValue v = c.ReadValue();
        if (v.Magnitude() > bestMagnitude) {
            bestMagnitude = v.Magnitude();
            best = v.vector2Value;
        }
    });
    return best;
}

int InputBindingCompositeContext::ReadInteger(std::string_view part) const {
    bool found = false;
    int value = 0;
    ForEachPartControl(part, [&](const InputControl& c) {
        // The first matching control decides, even when its value is 0; later ones are ignored.
        if (!found) value = c.ReadValue().intValue;
        found = true;
    });
    return value;
}

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType)
    : name_(std::move(name)), type_(type), expectedControlType_(std::move(expectedControlType)) {}

// Unregisters an action that is still enabled, since the system was given a reference to it.
InputAction::~InputAction() { Disable(); }

InputBinding& InputAction::AddBinding(std::string path) {
    InputBinding b;
    b.path = std::move(path);
    bindings_.push_back(std::move(b));
    // Each binding, composite or not, gets a slot here, so one index serves both lists.
    composites_.emplace_back();
    return bindings_.back();
}

InputBinding& InputAction::AddCompositeBinding(std::string composite, std::vector<InputBindingPart> parts) {
    InputBinding b;
    b.composite = std::move(composite);
    b.parts = std::move(parts);
    bindings_.push_back(std::move(b));
    composites_.emplace_back();
    return bindings_.back();
}

void InputAction::Enable() {
    if (enabled()) return;
    InputSystem* system = InputSystem::current();
    // Thrown before any member changes, so the action stays disabled and can be enabled once a
    // system exists.
    if (system == nullptr) throw EngineStateError("No input system to enable action '" + name_ + "' with.");
    // System and phase are in place before Register receives the action.
    system_ = system;
    phase_ = InputActionPhase::Waiting;
    system_->Register(*this);
}

void InputAction::Disable() {
    if (!enabled()) return;
    // The system may have gone first; it forgets its actions then.
    if (system_ != nullptr) system_->Unregister(*this);
    system_ = nullptr;
    phase_ = InputActionPhase::Disabled;
    value_ = {};
}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string expectedControlType) {
    // Held by pointer, so the returned reference stays valid when more actions are added.
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type, std::move(expectedControlType)));
    actions_.back()->map_ = this;
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name, bool throwIfNotFound) const {
    for (const auto& a : actions_) {
        if (a->name() == name) return a.get();
    }
    if (throwIfNotFound) {
        throw InputLookupError("No action named '" + std::string(name) + "' in map '" + name_ + "'.");
    }
    return nullptr;
}

int InputActionMap::bindingCount() const {
    std::size_t n = 0;
    for (const auto& a : actions_) n += a->bindings().size();
    return static_cast<int>(n);
}

// Numbers the bindings of all actions as one run, in the order the actions were added. With 2 and
// 3 bindings, index 3 skips the first action (3 - 2 = 1) and gives the second one's binding 1. A
// negative index skips the search and throws like one past the end.
InputBinding& InputActionMap::BindingAt(int index) const {
    int i = index;
    if (i >= 0) {
        for (const auto& a : actions_) {
            const int n = static_cast<int>(a->bindings().size());
            if (i < n) return a->bindings()[static_cast<std::size_t>(i)];
            i -= n;
        }
    }
    throw EngineArgumentError("Binding index out of range: " + std::to_string(index));
}

const InputBinding& InputActionMap::binding(int index) const { return BindingAt(index); }

void InputActionMap::ApplyBindingOverride(int index, std::string overridePath) {
    // Replaces only the override; the binding's own path stays as it was added.
    BindingAt(index).overridePath = std::move(overridePath);
}

void InputActionMap::Enable() {
    // Actions that are already enabled return at once, so enabling a partly enabled map registers
    // just the rest.
    for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (const auto& a : actions_) a->Disable();
}

InputActionMap& InputActionAsset::AddMap(std::string name) {
    maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool throwIfNotFound) const {
    for (const auto& m : maps_) {
        if (m->name() == name) return m.get();
    }
    if (throwIfNotFound) {
        throw InputLookupError("No action map named '" + std::string(name) + "' in asset '" + name_ + "'.");
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    // With no current input system, the first action not yet enabled throws EngineStateError and
    // ends the loop.
    for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& m : maps_) m->Disable();
}

}  // namespace qor::engine
