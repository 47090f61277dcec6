#pragma once
// The headless input system: devices, queued control changes, enabled actions,
// registered binding composites and named action assets. It has one current
// instance for the life of the object; tests and the host create it.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_device.h"

namespace qor::engine {

class InputSystem {
public:
    using CompositeFactory = std::function<std::unique_ptr<InputBindingComposite>()>;

    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The live system, or nullptr; valid while that system lives.
    static InputSystem* current() { return current_; }

    // The device stays owned by the system until removed.
    InputDevice& AddDevice(std::unique_ptr<InputDevice> device);
    void RemoveDevice(int id);
    InputDevice* FindDevice(int id) const;
    const std::vector<std::unique_ptr<InputDevice>>& devices() const { return devices_; }

    // A control change, applied by the next Update in queue order.
    void QueueValue(InputControl& control, InputValue value, double time);
    // One touch of a touchscreen: touchN's controls and, for index 0, the primary
    // touch and the screen's own position and press.
    void QueueTouch(InputDevice& screen, int index, int touchId, Vector2 position, bool pressed, double time);
    // Mouse or pen position and press (left button too for a mouse).
    void QueuePointer(InputDevice& device, Vector2 position, bool pressed, double time);

    // Applies the queued changes and runs the actions they touch.
    void Update();
    // Input time of the last applied change, seconds.
    double time() const { return time_; }

    void RegisterBindingComposite(const std::string& name, CompositeFactory factory);
    // Bindings made before keep their composites; later ones find none of that name.
    void UnregisterBindingComposite(const std::string& name) { composites_.erase(name); }
    bool HasBindingComposite(const std::string& name) const { return composites_.count(name) != 0; }
    std::unique_ptr<InputBindingComposite> CreateBindingComposite(const std::string& name) const;

    // Named assets as the engine's resources hold them; Load gives nullptr when missing.
    void RegisterAsset(const std::string& name, std::shared_ptr<InputActionAsset> asset);
    std::shared_ptr<InputActionAsset> LoadAsset(const std::string& name) const;

private:
    friend class InputAction;
    void Register(InputAction& action);
    void Unregister(InputAction& action);
    void Apply(InputControl& control, const InputValue& value, double time);
    void Run(InputAction& action, InputControl& control, double time);

    struct Change {
        InputControl* control;
        InputValue value;
        double time;
    };

    static InputSystem* current_;
    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::deque<Change> queue_;
    std::vector<InputAction*> enabled_;  // in enable order
    std::map<std::string, CompositeFactory> composites_;
    std::map<std::string, std::shared_ptr<InputActionAsset>> assets_;
    double time_ = 0.0;
};

}  // namespace qor::engine
