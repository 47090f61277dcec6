#pragma once
// The per-run input manager: fills each step's input frame from the input
// actions, the UI input module and the gesture backend, gated by its mode, and
// executes a frame's UI events live and in playback alike.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/input_action.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/input/qor_gesture_frame.h"
#include "runtime/input/qor_input_collector.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/input/qor_input_module.h"
#include "runtime/input/qor_input_settings.h"
#include "runtime/loop/qor_play_mode_services.h"

namespace qor {

class QorInputManager;

// What the input manager needs from content and from the layers above; the
// program installs these at start-up, tests install fakes.
struct QorInputHooks {
    // A copy of the input module template named `name`; null when there is none.
    std::function<std::unique_ptr<IQorInputModule>(const std::string& name)> instantiateInputModule;
    // The settings object "QorInputSettings"; null gives the defaults.
    std::function<std::shared_ptr<const QorInputSettings>()> loadSettings;
    // Drops the events queued in the current game's controls.
    std::function<void()> clearAllCachedEventsInControls;
    // Replaces the launcher's current play mode as the source of Current().
    std::function<QorInputManager*()> currentManager;

    static QorInputHooks& instance();
};

class QorInputManager : public QorPlayModeInput {
public:
    // One byte records an action id.
    static constexpr int kMaxActionCount = 256;

    ~QorInputManager() override;
    QorInputManager(const QorInputManager&) = delete;
    QorInputManager& operator=(const QorInputManager&) = delete;

    QorInputMode mode() const { return _mode; }
    // The module, or null; valid until Dispose.
    IQorInputModule* inputModule() const { return _inputModule.get(); }
    // The gesture backend, or null; valid until the next switch or Dispose.
    QorGestureCollector* gestureCollector() const { return _gestureCollector.get(); }

    void CollectInputFrame(QorInputFrame& frame);
    // The frame record's input part: a QorInputFrame, or recorded bytes that get
    // the bytes of a collected frame.
    void CollectInputFrame(QorFrameInputPart& part) override;
    // Executes the frame's UI events on the interface.
    void Update(QorInputFrame& frame);
    void Update(QorFrameInputPart& part) override;
    void Clear() override;
    void Dispose() override;

    bool IsInMode(QorInputMode m) const;
    void SetInputMode(QorInputMode m);

    std::string GetActionPath(int id) const;
    int GetActionId(const std::string& path) const;

    std::unique_ptr<QorGestureCollector> CreateGestureCollector(QorGestureBackendType backendType);
    void SwitchGestureBackend(QorGestureBackendType backendType);

    // Play modes create a QorRuntimeInputManager, and frame records carry a
    // QorInputFrame, from now on; the current input system knows the pointer composite.
    static void Install();

    // The input manager of the launcher's current play mode, or null.
    static QorInputManager* Current();

    // Console commands on the current play mode's manager.
    static std::string ShowInputManagerStatus();
    static void SwitchGestureBackend(const std::string& mode);

protected:
    // Throws Error when the game's input action asset has more actions than a
    // record can number.
    explicit QorInputManager(const std::string& gameName);

private:
    QorInputMode _mode = QorInputMode::Game | QorInputMode::UI | QorInputMode::Gesture;
    std::unique_ptr<QorInputCollector> _inputCollector;
    std::unique_ptr<QorGestureCollector> _gestureCollector;
    std::unique_ptr<IQorInputModule> _inputModule;
    std::shared_ptr<const QorInputSettings> _settings;
    std::map<std::string, int> actionPathToId;
    std::map<int, std::string> actionIdToPath;
    QorInputFrame _scratch;  // for a record that keeps its input as bytes
};

class QorRuntimeInputManager final : public QorInputManager {
public:
    explicit QorRuntimeInputManager(const std::string& gameName) : QorInputManager(gameName) {}
};

class QorPlaybackInputManager final : public QorInputManager {
public:
    explicit QorPlaybackInputManager(const std::string& gameName) : QorInputManager(gameName) {}
};

}  // namespace qor
