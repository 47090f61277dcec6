/*
 * Carries queued control changes to the enabled actions and their subscribers. The Queue methods
 * only store changes; Update takes them off in order, Apply writes each into its control, and Run
 * then works out the value and phase of every enabled action bound to that control. Changes are
 * handled one at a time, so a press and a release queued together are both seen.
 */
#include "platform/engine/input/input_system.h"

#include <algorithm>

#include "platform/engine/base/engine_error.h"

namespace qor::engine {

InputSystem* InputSystem::current_ = nullptr;

InputSystem::InputSystem() {
    // A throwing constructor gets no destructor call, so current_ goes on pointing to the first
    // system.
    if (current_ != nullptr) throw EngineStateError("An input system already exists.");
    current_ = this;
}

InputSystem::~InputSystem() {
    // Actions can outlive the system, so their back pointers are cleared here.
    for (InputAction* a : enabled_) a->system_ = nullptr;
    current_ = nullptr;
}

InputDevice& InputSystem::AddDevice(std::unique_ptr<InputDevice> device) {
    if (!device) throw EngineArgumentError("Input device is null.");
    if (FindDevice(device->id()) != nullptr) {
        throw EngineArgumentError("Duplicate input device id: " + std::to_string(device->id()));
    }
    devices_.push_back(std::move(device));
    return *devices_.back();
}

void InputSystem::RemoveDevice(int id) {
    InputDevice* d = FindDevice(id);
    if (d == nullptr) return;
    // Queued changes must go first: the test follows each control to its device, and both are gone
    // after the next line.
    std::erase_if(queue_, [d](const Change& c) { return &c.control->device() == d; });
    std::erase_if(devices_, [d](const auto& p) { return p.get() == d; });
}

InputDevice* InputSystem::FindDevice(int id) const {
    for (const auto& d : devices_) {
        if (d->id() == id) return d.get();
    }
    return nullptr;
}

void InputSystem::QueueValue(InputControl& control, InputValue value, double time) {
    queue_.push_back({&control, std::move(value), time});
}

void InputSystem::QueueTouch(InputDevice& screen, int index, int touchId, Vector2 position, bool pressed, double time) {
    const auto queueTouch = [&](const std::string& touch) {
        InputControl* t = screen.FindControl(touch);
        if (t == nullptr) throw EngineArgumentError("No touch control " + touch);
        // Position is queued before press, so an action started by the press already finds the new
        // position in the control.
        QueueValue(*t->Child("touchId"), InputValue::Integer(touchId), time);
        QueueValue(*t->Child("position"), InputValue::Vec2(position), time);
        QueueValue(*t->Child("press"), InputValue::Float(pressed ? 1.0f : 0.0f), time);
    };
    queueTouch("touch" + std::to_string(index));
    // Index 0 queues eight changes: three for touch0, three for primaryTouch and two for the
    // screen. Any other index queues three.
    if (index == 0) {
        queueTouch("primaryTouch");
        QueueValue(*screen.FindControl("position"), InputValue::Vec2(position), time);
        QueueValue(*screen.FindControl("press"), InputValue::Float(pressed ? 1.0f : 0.0f), time);
    }
}

void InputSystem::QueuePointer(InputDevice& device, Vector2 position, bool pressed, double time) {
    QueueValue(*device.FindControl("position"), InputValue::Vec2(position), time);
    const InputValue press = InputValue::Float(pressed ? 1.0f : 0.0f);
    QueueValue(*device.FindControl("press"), press, time);
    if (InputControl* left = device.FindControl("leftButton")) QueueValue(*left, press, time);
}

void InputSystem::Update() {
    while (!queue_.empty()) {
        // The change is moved out and popped before it is applied, so a callback may queue more;
        // the loop handles those in the same Update.
        Change c = std::move(queue_.front());
        queue_.pop_front();
        Apply(*c.control, c.value, c.time);
    }
}

void InputSystem::Apply(InputControl& control, const InputValue& value, double time) {
    // The control is written before any action runs, so composites and callbacks read the new
    // state.
    control.Assign(value);
    time_ = time;
    // Callbacks may enable or disable actions; run over the actions enabled now.
    const auto snapshot = enabled_;
    for (InputAction* a : snapshot) {
        // An earlier callback may have unregistered this action, so the pointer is looked up
        // before it is used. Actions enabled by a callback first run on the next change.
        if (std::find(enabled_.begin(), enabled_.end(), a) != enabled_.end()) Run(*a, control, time);
    }
}

// The first binding that matches the control decides the value, so one change runs an action once
// even when several bindings name that control.
void InputSystem::Run(InputAction& action, InputControl& control, double time) {
    std::size_t index = 0;
    bool found = false;
    for (; index < action.bindings_.size(); ++index) {
        const InputBinding& b = action.bindings_[index];
        if (b.isComposite()) {
            found = std::any_of(b.parts.begin(), b.parts.end(),
                                [&](const InputBindingPart& p) { return InputPathMatches(p.path, control); });
        } else {
            found = InputPathMatches(b.effectivePath(), control);
        }
        if (found) break;
    }
    if (!found) return;

    const InputBinding& binding = action.bindings_[index];
    InputValue value;
    float magnitude = 0.0f;
    if (binding.isComposite()) {
        // Shares its index with bindings_. The composite is made on the first matching change and
        // then kept; while the name is unknown the slot stays null and the next change tries
        // again.
        auto& composite = action.composites_[index];
        if (!composite) composite = CreateBindingComposite(binding.composite);
        if (!composite) return;  // an unknown composite binds nothing
        const InputBindingCompositeContext ctx(*this, binding);
        value = composite->ReadValue(ctx);
        magnitude = composite->EvaluateMagnitude(ctx);
    } else {
        value = control.ReadValue();
        magnitude = value.Magnitude();
    }
    // Stored even when no callback follows: a Button action at 0.3 reports 0.3 from ReadValue but
    // stays Waiting.
    action.value_ = value;

    InputCallbackContext ctx;
    ctx.action_ = &action;
    ctx.control_ = &control;
    ctx.time_ = time;
    ctx.value_ = value;
    const auto fire = [&](InputActionPhase phase, const InputCallbackList& list) {
        if (!action.enabled()) return;  // a subscriber disabled it
        // The phase is set before the subscribers run, so they see the new one on both the action
        // and the context.
        action.phase_ = phase;
        ctx.phase_ = phase;
        list.Invoke(ctx);
        if (action.map_ != nullptr) action.map_->actionTriggered.Invoke(ctx);
    };

    const bool active = action.phase_ == InputActionPhase::Started || action.phase_ == InputActionPhase::Performed;
    switch (action.type_) {
        // Ignores the magnitude, so a change back to zero also performs, and the phase stays
        // Performed afterwards.
        case InputActionType::PassThrough: fire(InputActionPhase::Performed, action.performed); break;
        case InputActionType::Value:
        case InputActionType::Button: {
            // A Button action counts 0.5 itself as pressed; a Value action counts anything above
            // zero.
            const bool actuated =
                action.type_ == InputActionType::Button ? magnitude >= InputControl::kPressPoint : magnitude > 0.0f;
            if (!active && actuated) {
                fire(InputActionPhase::Started, action.started);
                // Skipped when a started subscriber has disabled the action.
                if (action.phase_ == InputActionPhase::Started) fire(InputActionPhase::Performed, action.performed);
            } else if (active && actuated) {
                // With changes 0.6, 0.8, 0.0 a Value action fires started and performed,
                // performed, canceled. A Button action stays silent at 0.8.
                if (action.type_ == InputActionType::Value) fire(InputActionPhase::Performed, action.performed);
            } else if (active && !actuated) {
                fire(InputActionPhase::Canceled, action.canceled);
                // Canceled lasts only while its callbacks run. The check keeps an action that a
                // subscriber disabled from being set back to Waiting.
                if (action.phase_ == InputActionPhase::Canceled) action.phase_ = InputActionPhase::Waiting;
            }
            break;
        }
    }
}

void InputSystem::RegisterBindingComposite(const std::string& name, CompositeFactory factory) {
    // Registering a name again replaces the factory; composites already made are not affected.
    composites_[name] = std::move(factory);
}

std::unique_ptr<InputBindingComposite> InputSystem::CreateBindingComposite(const std::string& name) const {
    const auto it = composites_.find(name);
    return it == composites_.end() ? nullptr : it->second();
}

void InputSystem::RegisterAsset(const std::string& name, std::shared_ptr<InputActionAsset> asset) {
    assets_[name] = std::move(asset);
}

std::shared_ptr<InputActionAsset> InputSystem::LoadAsset(const std::string& name) const {
    const auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second;
}

void InputSystem::Register(InputAction& action) { enabled_.push_back(&action); }

void InputSystem::Unregister(InputAction& action) { std::erase(enabled_, &action); }

}  // namespace qor::engine
