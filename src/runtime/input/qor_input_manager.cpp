/*
 * Gathers a step's input into one frame and passes recorded UI events back to the interface. The
 * constructor loads settings, module and action asset, builds the two collectors and numbers the
 * actions. In each step CollectInputFrame appends from the sources and then clears them, while
 * Update hands a frame's UI events to the module. A frame part that stores bytes goes through
 * scratch_, which is serialized on collecting and parsed on updating. Module and collectors may be
 * null, after Dispose in particular, so they are tested before use.
 */
#include "runtime/input/qor_input_manager.h"

#include <algorithm>
#include <cctype>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/input/input_system.h"
#include "runtime/input/qor_input_system_gesture_collector.h"
#include "runtime/input/qor_pointer_input.h"
#include "runtime/input/qor_touch_gesture_collector.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"

namespace qor {

namespace {

// Returns null for a number that is no enumerator, as a settings file might hold; the caller then
// logs the number itself.
const char* BackendName(QorGestureBackendType type) {
    switch (type) {
        case QorGestureBackendType::Touch: return "Touch";
        case QorGestureBackendType::InputSystem: return "InputSystem";
    }
    return nullptr;
}

// The result is never null, so the constructor can walk its maps without a test.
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
    if (resources != nullptr) settings_ = resources->Load<QorInputSettings>(QorInputSettings::Name).shared();
    if (!settings_) settings_ = std::make_shared<QorInputSettings>();
    inputModule_ = QorService<IQorGuiInput>::use().InstantiateInputModule(gameName + "_InputModule");
    const auto asset = LoadActionAsset(gameName + "_InputActionAsset");

    int count = 0;
    for (const auto& map : asset->actionMaps()) count += static_cast<int>(map->actions().size());
    // Ids run from 0, so 256 actions use 0 to 255 and fit in one byte; a 257th is refused. The
    // test comes before the collectors are built. The destructor does not run when a constructor
    // throws, hence the explicit Destroy.
    if (count > kMaxActionCount) {
        // The module's copy survives scene loads: a refused run must not leave it behind.
        if (inputModule_) inputModule_->Destroy();
        throw Error("Input action asset '" + asset->name() + "' has " + std::to_string(count) + " actions; at most " +
                    std::to_string(kMaxActionCount) + " can be recorded.");
    }
    // Built before the ids below exist, which works because the collector looks an id up when it
    // makes a record, not in its constructor.
    inputCollector_ = std::make_unique<QorInputCollector>(*this, asset, inputModule_.get());
    gestureCollector_ = CreateGestureCollector(settings_->gesture.backendType);
    // Ids follow asset order across the maps: with maps of 2 and 3 actions, the second map gets 2
    // to 4. Reordering the asset's actions therefore changes what a recorded id refers to.
    int id = 0;
    for (const auto& map : asset->actionMaps()) {
        for (const auto& action : map->actions()) {
            const std::string path = map->name() + "/" + action->name();
            actionPathToId_[path] = id;
            actionIdToPath_[id] = path;
            ++id;
        }
    }
}

QorInputManager::~QorInputManager() { QorInputManager::Dispose(); }

void QorInputManager::CollectInputFrame(QorInputFrame& frame) {
    if (IsInMode(QorInputMode::Game) && inputCollector_) inputCollector_->Collect(frame.inputActionInfos);
    if (inputModule_) inputModule_->Collect(frame.uiEventInfos);
    if (IsInMode(QorInputMode::Gesture) && gestureCollector_) gestureCollector_->Collect(frame.gesture);
    // Clears the sources that were not collected as well, so input that arrived while a mode was
    // off does not turn up in a later step.
    Clear();
}

void QorInputManager::CollectInputFrame(QorFrameInputPart& part) {
    if (auto* frame = dynamic_cast<QorInputFrame*>(&part)) {
        CollectInputFrame(*frame);
        return;
    }
    // Collecting appends, so the shared frame is emptied first. A part that is neither a frame nor
    // bytes still has the sources collected and cleared, and the result is dropped.
    scratch_.Reset();
    CollectInputFrame(scratch_);
    if (auto* bytes = dynamic_cast<QorRecordedInputBytes*>(&part)) {
        BinaryWriter w;
        scratch_.Write(w);
        bytes->SetBytes(w.Take());
    }
}

void QorInputManager::Update(QorInputFrame& frame) {
    if (inputModule_) inputModule_->UpdateFrame(frame.uiEventInfos);
}

void QorInputManager::Update(QorFrameInputPart& part) {
    if (auto* frame = dynamic_cast<QorInputFrame*>(&part)) {
        Update(*frame);
        return;
    }
    if (auto* bytes = dynamic_cast<QorRecordedInputBytes*>(&part)) {
        scratch_.Reset();
        // Empty bytes hold no counts to read and stand for an empty frame; the module's
        // UpdateFrame still runs, with an empty list.
        if (!bytes->bytes().empty()) {
            BinaryReader r(bytes->bytes());
            scratch_.Read(r);
        }
        Update(scratch_);
    }
}

void QorInputManager::Clear() {
    if (inputCollector_) inputCollector_->Clear();
    if (inputModule_) inputModule_->Clear();
    if (gestureCollector_) gestureCollector_->Clear();
}

// Each pointer is reset after its teardown, so a repeated call, such as the destructor's after an
// explicit Dispose, does nothing.
void QorInputManager::Dispose() {
    if (inputModule_) {
        inputModule_->Destroy();
        inputModule_.reset();
    }
    if (inputCollector_) {
        inputCollector_->Dispose();
        inputCollector_.reset();
    }
    if (gestureCollector_) {
        gestureCollector_->Dispose();
        gestureCollector_.reset();
    }
}

// All bits of m must be set: in mode Game | UI, asking for Game | Gesture gives false.
bool QorInputManager::IsInMode(QorInputMode m) const { return (mode_ & m) == m; }

void QorInputManager::SetInputMode(QorInputMode m) {
    if (!IsInMode(QorInputMode::UI)) {
        if (inputModule_) inputModule_->Clear();
        QorService<IQorGuiInput>::use().ClearAllCachedEventsInControls();
    }
    mode_ = m;
}

std::string QorInputManager::GetActionPath(int id) const {
    const auto it = actionIdToPath_.find(id);
    return it == actionIdToPath_.end() ? std::string() : it->second;
}

// Returns -1 for an unknown path, which the collector takes as not yet resolved.
int QorInputManager::GetActionId(const std::string& path) const {
    const auto it = actionPathToId_.find(path);
    return it == actionPathToId_.end() ? -1 : it->second;
}

// Returns null for an unknown backend type or when the backend's constructor throws. Only the two
// named types construct anything, so name is not null where the failure is logged.
std::unique_ptr<QorGestureCollector> QorInputManager::CreateGestureCollector(QorGestureBackendType backendType) {
    const char* name = BackendName(backendType);
    QorLogger::Info({"QOR", "InputSystem"}, "Create {0} gesture backend.",
                    name != nullptr ? std::string(name) : std::to_string(static_cast<int>(backendType)));
    try {
        switch (backendType) {
            case QorGestureBackendType::InputSystem:
                return std::make_unique<QorInputSystemGestureCollector>(settings_->gesture);
            case QorGestureBackendType::Touch: return std::make_unique<QorTouchGestureCollector>(settings_->gesture);
        }
    } catch (const std::exception& e) {
        // The backend cannot be built from this content: run without gestures.
        QorLogger::Error({"QOR", "InputSystem"}, "Create {0} gesture backend failed: {1}", std::string(name),
                         std::string(e.what()));
    }
    return nullptr;
}

void QorInputManager::SwitchGestureBackend(QorGestureBackendType backendType) {
    // The old backend is gone before the new one is built, so the two never run together. If
    // creation fails, gestures stay off rather than falling back to the old backend.
    if (gestureCollector_) {
        gestureCollector_->Dispose();
        gestureCollector_.reset();
    }
    gestureCollector_ = CreateGestureCollector(backendType);
}

namespace {

// Ignores case and also takes the numbers, so "TOUCH" and "0" both give Touch. On false, out is
// unchanged.
bool ParseBackend(const std::string& text, QorGestureBackendType& out) {
    std::string lower = text;
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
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
    // The cast gives null when the play mode's input is some other kind of QorPlayModeInput.
    return sources != nullptr ? dynamic_cast<QorInputManager*>(sources->input) : nullptr;
}

std::string QorInputManager::ShowInputManagerStatus() {
    const QorInputManager* manager = Current();
    const IQorInputModule* module = manager != nullptr ? manager->inputModule() : nullptr;
    // Reports 0 when there is no current manager or it has no module.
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
