#include "runtime/input/qor_input_manager.h"

#include <algorithm>
#include <cctype>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/input_system.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/input/qor_input_system_gesture_collector.h"
#include "runtime/input/qor_pointer_input.h"
#include "runtime/input/qor_touch_gesture_collector.h"

namespace qor {

namespace {

const char* BackendName(QorGestureBackendType type) {
    switch (type) {
        case QorGestureBackendType::Touch: return "Touch";
        case QorGestureBackendType::InputSystem: return "InputSystem";
    }
    return nullptr;
}

std::shared_ptr<engine::InputActionAsset> LoadActionAsset(const std::string& name) {
    engine::InputSystem* system = engine::InputSystem::current();
    auto asset = system != nullptr ? system->LoadAsset(name) : nullptr;
    if (!asset) {
        // A game without input actions still records UI events and gestures.
        QorLogger::Error({"QOR", "InputSystem"}, "Cannot find input action asset '{0}'.", name);
        asset = std::make_shared<engine::InputActionAsset>(name);
    }
    return asset;
}

}  // namespace

QorInputManager::QorInputManager(const std::string& gameName) {
    engine::Resources* resources = engine::Resources::current();
    if (resources != nullptr) _settings = resources->Load<QorInputSettings>(QorInputSettings::Name).shared();
    if (!_settings) _settings = std::make_shared<QorInputSettings>();
    _inputModule = QorService<IQorGuiInput>::use().InstantiateInputModule(gameName + "_InputModule");
    const auto asset = LoadActionAsset(gameName + "_InputActionAsset");

    int count = 0;
    for (const auto& map : asset->actionMaps()) count += static_cast<int>(map->actions().size());
    if (count > kMaxActionCount) {
        // The module's copy survives scene loads: a refused run must not leave it behind.
        if (_inputModule) _inputModule->Destroy();
        throw Error("Input action asset '" + asset->name() + "' has " + std::to_string(count) +
                    " actions; at most " + std::to_string(kMaxActionCount) + " can be recorded.");
    }
    _inputCollector = std::make_unique<QorInputCollector>(*this, asset, _inputModule.get());
    _gestureCollector = CreateGestureCollector(_settings->gesture.backendType);
    int id = 0;
    for (const auto& map : asset->actionMaps()) {
        for (const auto& action : map->actions()) {
            const std::string path = map->name() + "/" + action->name();
            actionPathToId[path] = id;
            actionIdToPath[id] = path;
            ++id;
        }
    }
}

QorInputManager::~QorInputManager() { QorInputManager::Dispose(); }

void QorInputManager::CollectInputFrame(QorInputFrame& frame) {
    if (IsInMode(QorInputMode::Game) && _inputCollector) _inputCollector->Collect(frame.inputActionInfos);
    if (_inputModule) _inputModule->Collect(frame.uiEventInfos);
    if (IsInMode(QorInputMode::Gesture) && _gestureCollector) _gestureCollector->Collect(frame.gesture);
    Clear();
}

void QorInputManager::CollectInputFrame(QorFrameInputPart& part) {
    if (auto* frame = dynamic_cast<QorInputFrame*>(&part)) {
        CollectInputFrame(*frame);
        return;
    }
    _scratch.Reset();
    CollectInputFrame(_scratch);
    if (auto* bytes = dynamic_cast<QorRecordedInputBytes*>(&part)) {
        BinaryWriter w;
        _scratch.Write(w);
        bytes->SetBytes(w.Take());
    }
}

void QorInputManager::Update(QorInputFrame& frame) {
    if (_inputModule) _inputModule->UpdateFrame(frame.uiEventInfos);
}

void QorInputManager::Update(QorFrameInputPart& part) {
    if (auto* frame = dynamic_cast<QorInputFrame*>(&part)) {
        Update(*frame);
        return;
    }
    if (auto* bytes = dynamic_cast<QorRecordedInputBytes*>(&part)) {
        _scratch.Reset();
        if (!bytes->bytes().empty()) {
            BinaryReader r(bytes->bytes());
            _scratch.Read(r);
        }
        Update(_scratch);
    }
}

void QorInputManager::Clear() {
    if (_inputCollector) _inputCollector->Clear();
    if (_inputModule) _inputModule->Clear();
    if (_gestureCollector) _gestureCollector->Clear();
}

void QorInputManager::Dispose() {
    if (_inputModule) {
        _inputModule->Destroy();
        _inputModule.reset();
    }
    if (_inputCollector) {
        _inputCollector->Dispose();
        _inputCollector.reset();
    }
    if (_gestureCollector) {
        _gestureCollector->Dispose();
        _gestureCollector.reset();
    }
}

bool QorInputManager::IsInMode(QorInputMode m) const { return (_mode & m) == m; }

void QorInputManager::SetInputMode(QorInputMode m) {
    if (!IsInMode(QorInputMode::UI)) {
        if (_inputModule) _inputModule->Clear();
        QorService<IQorGuiInput>::use().ClearAllCachedEventsInControls();
    }
    _mode = m;
}

std::string QorInputManager::GetActionPath(int id) const {
    const auto it = actionIdToPath.find(id);
    return it == actionIdToPath.end() ? std::string() : it->second;
}

int QorInputManager::GetActionId(const std::string& path) const {
    const auto it = actionPathToId.find(path);
    return it == actionPathToId.end() ? -1 : it->second;
}

std::unique_ptr<QorGestureCollector> QorInputManager::CreateGestureCollector(QorGestureBackendType backendType) {
    const char* name = BackendName(backendType);
    QorLogger::Info({"QOR", "InputSystem"}, "Create {0} gesture backend.",
                    name != nullptr ? std::string(name) : std::to_string(static_cast<int>(backendType)));
    try {
        switch (backendType) {
            case QorGestureBackendType::InputSystem:
                return std::make_unique<QorInputSystemGestureCollector>(_settings->gesture);
            case QorGestureBackendType::Touch: return std::make_unique<QorTouchGestureCollector>(_settings->gesture);
        }
    } catch (const std::exception& e) {
        // The backend cannot be built from this content: run without gestures.
        QorLogger::Error({"QOR", "InputSystem"}, "Create {0} gesture backend failed: {1}", std::string(name), std::string(e.what()));
    }
    return nullptr;
}

void QorInputManager::SwitchGestureBackend(QorGestureBackendType backendType) {
    if (_gestureCollector) {
        _gestureCollector->Dispose();
        _gestureCollector.reset();
    }
    _gestureCollector = CreateGestureCollector(backendType);
}

namespace {

bool ParseBackend(const std::string& text, QorGestureBackendType& out) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "touch" || lower == "0") {
        out = QorGestureBackendType::Touch;
    } else if (lower == "inputsystem" || lower == "1") {
        out = QorGestureBackendType::InputSystem;
    } else {
        return false;
    }
    return true;
}

}  // namespace

QorInputManager* QorInputManager::Current() {
    // The current play mode's sources: set from its Start to its Stop.
    const QorFrameSources* sources = QorFrameSources::current;
    return sources != nullptr ? dynamic_cast<QorInputManager*>(sources->input) : nullptr;
}

std::string QorInputManager::ShowInputManagerStatus() {
    const QorInputManager* manager = Current();
    const IQorInputModule* module = manager != nullptr ? manager->inputModule() : nullptr;
    return "PointerState count: " + std::to_string(module != nullptr ? module->pointerStateCount() : 0) + "\n";
}

void QorInputManager::SwitchGestureBackend(const std::string& mode) {
    QorGestureBackendType type{};
    if (!ParseBackend(mode, type)) {
        QorLogger::Error({"QOR", "InputSystem"},
                         "Unrecognized gesture backend type: " + mode + ". Should by Touch or InputSystem.");
        return;
    }
    if (QorInputManager* manager = Current()) manager->SwitchGestureBackend(type);
    QorLogger::Info({"QOR", "InputSystem"}, "Switch gesture backend to " + mode + ".");
}

}  // namespace qor
