#include "ecs/system_manager.h"

#include "ecs/game_services.h"

namespace qor {

QorSystemManager::QorSystemManager() { s_instance = this; }

QorSystemManager::~QorSystemManager() {
    // A manager dropped without Dispose (or after a failed stop system) must not stay
    // reachable.
    if (s_instance == this) s_instance = nullptr;
}

void QorSystemManager::Initialize() {
    const QorSystemTable& table = QorService<QorSystemTable>::use();
    Initialize(table, QorService<IQorGameRun>::use().gameName());
}

QorSystem* QorSystemManager::Create(const QorSystemClass& c) {
    _owned.push_back(c.create());
    QorSystem* system = _owned.back().get();
    _systems.emplace_back(c.key, system);
    return system;
}

void QorSystemManager::Initialize(const QorSystemTable& table, std::string_view gameName) {
    std::vector<const QorSystemClass*> candidates;
    for (const QorSystemClass& c : table.classes()) {
        if (c.TakenFor(gameName)) candidates.push_back(&c);
    }
    // Phase lists, one phase after the other, each in candidate order.
    const auto fill = [&](QorSystemPhase phase, auto& list) {
        using Base = std::remove_pointer_t<typename std::remove_reference_t<decltype(list)>::value_type>;
        for (const QorSystemClass* c : candidates) {
            if (c->phase == phase) list.push_back(static_cast<Base*>(Create(*c)));
        }
    };
    fill(QorSystemPhase::Start, _startSystems);
    fill(QorSystemPhase::Stop, _stopSystems);
    fill(QorSystemPhase::Update, _updateSystems);
    fill(QorSystemPhase::LateUpdate, _lateUpdateSystems);
    fill(QorSystemPhase::PostUpdate, _postUpdateSystems);
    fill(QorSystemPhase::Render, _renderSystems);
    // Component systems: at most one initialize and one destroy system per type.
    for (const QorSystemClass* c : candidates) {
        const int init = c->initializeCompType;
        const int destroy = c->destroyCompType;
        if (init < 0 && destroy < 0) continue;
        const auto type = static_cast<std::size_t>(init >= 0 ? init : destroy);
        CompSystemMap& map = init >= 0 ? _compInitializeSystems : _compDestroySystems;
        if (map[type] != nullptr) {
            throw ArgumentError("Comp '" + std::string(QorNativeCompTypeNames[type]) + "' already has " +
                                (init >= 0 ? "an initialize" : "a destroy") + " system.");
        }
        map[type] = Create(*c);
    }
    for (QorStartSystem* s : _startSystems) {
        if (s->enabled) s->Start();
    }
}

void QorSystemManager::PostUpdate(QorFrameInfo* frame) {
    for (QorPostUpdateSystem* s : _postUpdateSystems) {
        if (s->enabled) s->PostUpdate(frame);
    }
}

void QorSystemManager::Update(QorFrameInfo* frame) {
    for (QorUpdateSystem* s : _updateSystems) {
        if (s->enabled) s->Update(frame);
    }
}

void QorSystemManager::LateUpdate(QorFrameInfo* frame) {
    for (QorLateUpdateSystem* s : _lateUpdateSystems) {
        if (s->enabled) s->LateUpdate(frame);
    }
}

void QorSystemManager::Render() {
    for (QorRenderSystem* s : _renderSystems) {
        if (s->enabled) s->Render();
    }
}

void QorSystemManager::Dispose() {
    for (QorStopSystem* s : _stopSystems) {
        if (s->enabled) s->Stop();
    }
    if (s_instance == this) s_instance = nullptr;
}

QorSystem* QorSystemManager::Find(QorSystemKey key, std::string_view name) const {
    for (const auto& [k, system] : _systems) {
        if (k == key) return system;
    }
    throw ArgumentError("System '" + std::string(name) + "' cannot be found");
}

namespace detail {
QorSystemManager& GameSystemManager() {
    QorSystemManager* manager = QorService<IQorGameRun>::use().gameSystemManager();
    if (manager == nullptr) throw InvalidOperationError("No game run is current.");
    return *manager;
}
}  // namespace detail

}  // namespace qor
