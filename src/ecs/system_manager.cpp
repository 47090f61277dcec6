/*
 * Builds one game run's systems from the system table and runs them phase by phase. Initialize
 * filters the classes by game name, creates the phase systems, then the component systems, and
 * only then runs the start phase. The phase calls walk the resulting lists in table order. Each
 * reads enabled just before the call, so a system can switch off a later one in the same pass.
 */
#include "ecs/system_manager.h"

#include "ecs/game_services.h"

namespace qor {

QorSystemManager::QorSystemManager() { instance_ = this; }

QorSystemManager::~QorSystemManager() {
    // A manager dropped without Dispose (or after a failed stop system) must not stay
    // reachable.
    if (instance_ == this) instance_ = nullptr;
}

void QorSystemManager::Initialize() {
    const QorSystemTable& table = QorService<QorSystemTable>::use();
    Initialize(table, QorService<IQorGameRun>::use().gameName());
}

// Pointers handed out here stay valid as owned_ grows, because only the unique_ptr moves, not the
// system.
QorSystem* QorSystemManager::Create(const QorSystemClass& c) {
    owned_.push_back(c.create());
    QorSystem* system = owned_.back().get();
    systems_.emplace_back(c.key, system);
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
            // The cast is sound because QorSystemTable::Add derives phase from the class's base.
            if (c->phase == phase) list.push_back(static_cast<Base*>(Create(*c)));
        }
    };
    fill(QorSystemPhase::Start, startSystems_);
    fill(QorSystemPhase::Stop, stopSystems_);
    fill(QorSystemPhase::Update, updateSystems_);
    fill(QorSystemPhase::LateUpdate, lateUpdateSystems_);
    fill(QorSystemPhase::PostUpdate, postUpdateSystems_);
    fill(QorSystemPhase::Render, renderSystems_);
    // Component systems: at most one initialize and one destroy system per type.
    for (const QorSystemClass* c : candidates) {
        const int init = c->initializeCompType;
        const int destroy = c->destroyCompType;
        // Phase systems were created above. A class with phase None and no component index is
        // never created, so Find throws for it.
        if (init < 0 && destroy < 0) continue;
        // With init -1 and destroy 7, the system goes to slot 7 of the destroy map.
        const auto type = static_cast<std::size_t>(init >= 0 ? init : destroy);
        CompSystemMap& map = init >= 0 ? compInitializeSystems_ : compDestroySystems_;
        // Checked before Create, so a duplicate is never constructed and no start system has run
        // yet.
        if (map[type] != nullptr) {
            throw ArgumentError("Comp '" + std::string(QorNativeCompTypeNames[type]) + "' already has " +
                                (init >= 0 ? "an initialize" : "a destroy") + " system.");
        }
        map[type] = Create(*c);
    }
    // Runs last, so a start system can already reach every created system.
    for (QorStartSystem* s : startSystems_) {
        if (s->enabled) s->Start();
    }
}

void QorSystemManager::PostUpdate(QorFrameInfo* frame) {
    for (QorPostUpdateSystem* s : postUpdateSystems_) {
        if (s->enabled) s->PostUpdate(frame);
    }
}

void QorSystemManager::Update(QorFrameInfo* frame) {
    for (QorUpdateSystem* s : updateSystems_) {
        if (s->enabled) s->Update(frame);
    }
}

void QorSystemManager::LateUpdate(QorFrameInfo* frame) {
    for (QorLateUpdateSystem* s : lateUpdateSystems_) {
        if (s->enabled) s->LateUpdate(frame);
    }
}

void QorSystemManager::Render() {
    for (QorRenderSystem* s : renderSystems_) {
        if (s->enabled) s->Render();
    }
}

void QorSystemManager::Dispose() {
    for (QorStopSystem* s : stopSystems_) {
        // A Stop that throws ends the phase and leaves this manager current until its destructor.
        if (s->enabled) s->Stop();
    }
    // A manager constructed later may be current by now and must stay so.
    if (instance_ == this) instance_ = nullptr;
}

// The name serves only the error message; unlike GetSystem, a missing system throws.
QorSystem* QorSystemManager::Find(QorSystemKey key, std::string_view name) const {
    for (const auto& [k, system] : systems_) {
        if (k == key) return system;
    }
    throw ArgumentError("System '" + std::string(name) + "' cannot be found");
}

namespace detail {
// Asks the game run, not instance_, which names the manager constructed last.
QorSystemManager& GameSystemManager() {
    QorSystemManager* manager = QorService<IQorGameRun>::use().gameSystemManager();
    if (manager == nullptr) throw InvalidOperationError("No game run is current.");
    return *manager;
}
}  // namespace detail

}  // namespace qor
