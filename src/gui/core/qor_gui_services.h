#pragma once
// The GUI layer's answers to the run, the script phase and the input manager,
// installed by the program: each reaches the current run's GUI manager.
#include <memory>
#include <string>

#include "data/load/qor_gui_window_loading.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/toolkit/events/event_data.h"
#include "runtime/input/qor_input_manager.h"
#include "runtime/loop/qor_game.h"
#include "runtime/script/qor_script_phase_services.h"

namespace qor {

// The current run's manager, or null.
QorGuiManager* CurrentGuiManager();

class QorGuiManagerFactory final : public IQorGuiManagerFactory {
public:
    std::unique_ptr<QorRunPart> Create(const std::string& gameName) override {
        auto manager = std::make_unique<QorGuiManager>(gameName);
        // Control events reach the scripts only while the input mode includes UI.
        manager->SetInterfaceModeQuery([] {
            const QorInputManager* input = QorInputManager::Current();
            return input == nullptr || input->IsInMode(QorInputMode::UI);
        });
        return manager;
    }
};

class QorGuiScriptPhase final : public IQorGuiScriptPhase {
public:
    void CompleteDestroy(lua_State* L) override;
    void CompleteCreation(lua_State*) override {}
    void PushData(lua_State* L) override;
    void PushEvents(lua_State* L) override;
    void PopData(lua_State* L) override;
    // On the current scripted run's Lua state.
    void Update() override;
};

class QorGuiInput final : public IQorGuiInput {
public:
    // A copy of the template object `name` from the engine's resources; null
    // (logged) when there is none or it carries no QorInputModule.
    std::unique_ptr<IQorInputModule> InstantiateInputModule(const std::string& name) override;
    void ClearAllCachedEventsInControls() override;
};

// Pointer events' default camera: the current run's GUI camera.
class QorGuiCameraSource final : public IQorGuiCameraSource {
public:
    bool GetGuiCamera(engine::Handle<engine::Camera>& camera) override;
};

// The GUI window handle's view of a loaded template: its control, given the
// current run's GUI manager when it has none, registered through that manager.
class QorGuiWindowLoading final : public IQorGuiWindowLoading {
public:
    std::unique_ptr<IQorGuiWindowControl> ControlOf(const engine::Handle<engine::Object>& windowTemplate) override;
};

}  // namespace qor
