/*
 * Connects a running game to its GUI manager. The manager is looked up anew for each call, and the
 * script phase steps do nothing when there is none. CompleteDestroy has to come first in a phase,
 * since it gives the manager the script thread. A loaded window template is wrapped by ControlOf;
 * its register data must be fetched before ThreadedRegisterControl, which passes that data on to
 * the manager.
 */
#include "gui/core/qor_gui_services.h"

#include "foundation/log/qor_logger.h"
#include "gui/core/qor_input_module.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/core/scene.h"
#include "runtime/script/qor_scripted_game.h"

namespace qor {

namespace {

constexpr int kNoRef = -2;  // LUA_NOREF

// Carries one window's control through loading. The handle is tested at each step because the
// control may be gone by then, and the register data stays here between fetching and registering.
class QorLoadedGuiWindow final : public IQorGuiWindowControl {
public:
    explicit QorLoadedGuiWindow(engine::Handle<QorGuiControl> control) : control_(std::move(control)) {}
    void OnLoaded() override {
        if (control_) control_->OnLoaded(nullptr);
    }
    void GetRegisterData() override {
        if (control_) registerData_ = control_->GetRegisterData();
    }
    int ThreadedRegisterControl(lua_State* L, QorUnityObjectId objectId) override {
        QorGuiManager* manager = CurrentGuiManager();
        // Missing register data ends here as well, so a registration without an earlier successful
        // GetRegisterData fails with this error.
        if (manager == nullptr || !control_ || !registerData_) {
            // The future then resolves with nil.
            QorLogger::Error({"QOR", "Gui"}, "Cannot register gui window {0}: no GUI manager or no control",
                             objectId.ToString());
            return kNoRef;
        }
        return manager->ThreadedRegisterControl(L, *control_, *registerData_, objectId);
    }

private:
    engine::Handle<QorGuiControl> control_;
    std::shared_ptr<QorGuiControlRegisterData> registerData_;
};

}  // namespace

// Null when no game runs, when the game has no GUI manager or when its manager is of another type;
// callers test for it.
QorGuiManager* CurrentGuiManager() {
    return QorGame::instance ? dynamic_cast<QorGuiManager*>(QorGame::instance->guiManager()) : nullptr;
}

void QorGuiScriptPhase::CompleteDestroy(lua_State* L) {
    if (QorGuiManager* m = CurrentGuiManager()) {
        // The first GUI step of every script phase: the run's script thread exists by now.
        if (QorScriptedGame* run = QorScriptedGame::current()) m->SetScriptThread(&run->scriptThread());
        m->ThreadedCompleteControlDestroy(L);
    }
}

void QorGuiScriptPhase::PushData(lua_State* L) {
    if (QorGuiManager* m = CurrentGuiManager()) m->ThreadedPushGuiDataToLua(L);
}

void QorGuiScriptPhase::PushEvents(lua_State* L) {
    if (QorGuiManager* m = CurrentGuiManager()) {
        m->ThreadedPushGuiEventsToLua(L);
        m->ThreadedPushSendEventsToLua(L);
    }
}

void QorGuiScriptPhase::PopData(lua_State* L) {
    if (QorGuiManager* m = CurrentGuiManager()) m->ThreadedPopGuiDataFromLua(L);
}

void QorGuiScriptPhase::Update() {
    QorGuiManager* m = CurrentGuiManager();
    QorScriptedGame* run = QorScriptedGame::current();
    // The manager is updated only once the run's script thread has a Lua state to pass on.
    if (m && run && run->scriptThread().lua()) m->Update(run->scriptThread().lua());
}

// Loads the template by name, copies it and returns a link to the copy's input module, owned by
// the caller. Null means no interface input.
std::unique_ptr<IQorInputModule> QorGuiInput::InstantiateInputModule(const std::string& name) {
    engine::Resources* resources = engine::Resources::current();
    const auto prefab = resources != nullptr ? resources->Load<engine::GameObject>(name) : nullptr;
    if (!prefab) {
        // A game without the template runs without interface input.
        QorLogger::Warning({"QOR", "InputSystem"}, "Cannot find input module '{0}'.", name);
        return nullptr;
    }
    // In the shown scene: templates read from files are stored apart.
    const auto copy = engine::Instantiate(*prefab, nullptr);
    auto module = copy->GetComponent<QorInputModule>();
    if (!module) {
        QorLogger::Error({"QOR", "InputSystem"}, "Input module '{0}' has no QorInputModule.", name);
        // Without the module the copy is of no use, so it is removed at once instead of staying in
        // the scene.
        engine::DestroyImmediate(copy);
        return nullptr;
    }
    return std::make_unique<QorInputModuleLink>(module);
}

// The result tells whether there is a GUI manager, not whether there is a camera: a manager
// without one gives true and a null camera. The argument is overwritten in every case, so no
// earlier camera remains in it.
bool QorGuiCameraSource::GetGuiCamera(engine::Handle<engine::Camera>& camera) {
    QorGuiManager* m = CurrentGuiManager();
    engine::Camera* ui = m != nullptr ? m->camera() : nullptr;
    camera = ui != nullptr ? engine::Handle<engine::Camera>::Of(*ui) : nullptr;
    return m != nullptr;
}

void QorGuiInput::ClearAllCachedEventsInControls() {
    if (QorGuiManager* m = CurrentGuiManager()) m->ClearAllCachedEventsInControls();
}

std::unique_ptr<IQorGuiWindowControl> QorGuiWindowLoading::ControlOf(
    const engine::Handle<engine::Object>& windowTemplate) {
    const auto object = windowTemplate.As<engine::GameObject>();
    // A template that is no game object, or has no control on it, gives null rather than an empty
    // wrapper.
    auto control = object ? object->GetComponent<QorGuiControl>() : nullptr;
    if (!control) return nullptr;
    // A template outlives the run that loaded it first: a restarted or replayed run
    // hands its controls to its own manager, not the one that is gone.
    QorGuiControl::SetTreeManager(object->transform(), CurrentGuiManager());
    return std::make_unique<QorLoadedGuiWindow>(std::move(control));
}

}  // namespace qor
