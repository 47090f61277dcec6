#pragma once
// The host's frame driver. Nothing runs by itself: the program or a test calls
// Tick once per engine frame after setting the clock and the keys, so every
// frame is reproducible.
#include <filesystem>
#include <vector>

#include "platform/engine/base/device_info.h"
#include "platform/engine/base/frame_time.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/input/legacy_input.h"
#include "platform/engine/io/preferences.h"

namespace qor::engine {

class Clock;

// Something the loop calls in every frame, in the order of registration.
class FrameListener {
public:
    virtual ~FrameListener() = default;
    virtual void FrameUpdate() {}
    virtual void FrameLateUpdate() {}
    // After every late update of the frame; deferred work (destroys) happens here.
    virtual void FrameEnd() {}
    // The application gained (true) or lost focus, outside the frame phases.
    virtual void ApplicationFocus(bool) {}
};

class HostLoop {
public:
    // The clock must outlive the loop. The newest loop becomes instance().
    explicit HostLoop(const Clock& clock);
    // Writes the preferences to the data folder when it still exists.
    ~HostLoop();
    HostLoop(const HostLoop&) = delete;
    HostLoop& operator=(const HostLoop&) = delete;

    // The newest loop that still exists, or null; valid until that loop ends.
    static HostLoop* instance();

    // One engine frame: times, then every listener's update, late update and
    // frame end, then the key, button and scroll edges of the frame are cleared.
    void Tick();
    // Tells every listener at once that the application gained or lost focus
    // (it starts focused).
    void SetFocus(bool focused);
    bool focused() const { return focused_; }

    // The listener is not owned and must be removed before it dies. Adding or
    // removing during a frame is allowed; an added listener takes part from the
    // phase under way on, a removed one is not called again.
    void AddListener(FrameListener* listener);
    void RemoveListener(FrameListener* listener);

    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }
    LegacyInput& legacyInput() { return legacyInput_; }
    const LegacyInput& legacyInput() const { return legacyInput_; }
    DeviceInfo& device() { return device_; }
    const DeviceInfo& device() const { return device_; }
    Preferences& preferences() { return preferences_; }
    const Clock& clock() const { return clock_; }

    // The writable data folder. Setting it (re)loads the preferences from there;
    // false when the stored preferences could not be read (see Preferences::lastError).
    bool SetPersistentDataPath(const std::filesystem::path& folder);
    const std::filesystem::path& persistentDataPath() const { return dataPath_; }

private:
    template <typename Phase>
    void RunPhase(Phase phase);

    const Clock& clock_;
    FrameTime time_;
    Keyboard keyboard_;
    LegacyInput legacyInput_;
    DeviceInfo device_;
    Preferences preferences_;
    std::filesystem::path dataPath_;
    std::vector<FrameListener*> listeners_;
    bool compact_ = false;
    bool focused_ = true;
};

}  // namespace qor::engine
