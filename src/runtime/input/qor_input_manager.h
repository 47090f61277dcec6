#pragma once
// The per-run input manager: fills each step's input frame from the input
// actions, the UI input module and the gesture backend, gated by its mode, and
// executes a frame's UI events live and in playback alike.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/input/input_action.h"
#include "runtime/input/qor_gesture_frame.h"
#include "runtime/input/qor_input_collector.h"
#include "runtime/input/qor_input_frame.h"
#include "runtime/input/qor_input_module.h"
#include "runtime/input/qor_input_settings.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_play_mode_services.h"

namespace qor {

class QorInputManager;

// What the input manager needs of the GUI layer, a service
// (foundation/util/qor_service.h). Without the GUI there is no input module and
// there are no controls.
class IQorGuiInput {
public:
    static constexpr const char* kServiceName = "IQorGuiInput";

    virtual ~IQorGuiInput() = default;
    // A copy of the input module template named `name` that survives scene loads;
    // null when there is none.
    virtual std::unique_ptr<IQorInputModule> InstantiateInputModule(const std::string&) { return nullptr; }
    // Drops the events queued in the current game's controls.
    virtual void ClearAllCachedEventsInControls() {}
};

class QorInputManager : public QorPlayModeInput {
public:
    // One byte records an action id.
    static constexpr int kMaxActionCount = 256;

    ~QorInputManager() override;
    QorInputManager(const QorInputManager&) = delete;
    QorInputManager& operator=(const QorInputManager&) = delete;

    QorInputMode mode() const { return mode_; }
    // The module, or null; valid until Dispose.
    IQorInputModule* inputModule() const { return inputModule_.get(); }
    // The gesture backend, or null; valid until the next switch or Dispose.
    QorGestureCollector* gestureCollector() const { return gestureCollector_.get(); }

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

    // The input manager of the current play mode, or null.
    static QorInputManager* Current();

    // Console commands on the current play mode's manager.
    static std::string ShowInputManagerStatus();
    static void SwitchGestureBackend(const std::string& mode);

protected:
    // The settings "QorInputSettings" from the engine's resources (the defaults
    // when there are none), the module and the action asset of the game. Throws
    // Error when the asset has more actions than a record can number.
    explicit QorInputManager(const std::string& gameName);

private:
    QorInputMode mode_ = QorInputMode::Game | QorInputMode::UI | QorInputMode::Gesture;
    std::unique_ptr<QorInputCollector> inputCollector_;
    std::unique_ptr<QorGestureCollector> gestureCollector_;
    std::unique_ptr<IQorInputModule> inputModule_;
    std::shared_ptr<const QorInputSettings> settings_;
    std::map<std::string, int> actionPathToId_;
    std::map<int, std::string> actionIdToPath_;
    QorInputFrame scratch_;  // for a record that keeps its input as bytes
};

class QorRuntimeInputManager final : public QorInputManager {
public:
    explicit QorRuntimeInputManager(const std::string& gameName) : QorInputManager(gameName) {}
};

class QorPlaybackInputManager final : public QorInputManager {
public:
    explicit QorPlaybackInputManager(const std::string& gameName) : QorInputManager(gameName) {}
};

// Every play mode's input manager is a QorRuntimeInputManager.
class QorRuntimeInputManagerFactory final : public IQorInputManagerFactory {
public:
    std::unique_ptr<QorPlayModeInput> Create(const std::string& gameName) override {
        return std::make_unique<QorRuntimeInputManager>(gameName);
    }
};

}  // namespace qor
