#pragma once
// QorSystemManager: owns the systems of one game run, runs them by phase and
// dispatches component initialise and destroy calls to the component systems.
// One manager is current at a time (instance()); stores and entity operations reach
// it through that pointer. Main thread only.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ecs/comp_types.h"
#include "ecs/entity.h"
#include "ecs/system.h"
#include "ecs/system_table.h"
#include "ecs/type_name.h"
#include "foundation/errors/errors.h"

namespace qor {

class QorSystemManager {
public:
    using CompSystemMap = std::array<QorSystem*, QorNativeCompTypeCount>;

    // Becomes the current manager, replacing any earlier one.
    QorSystemManager();
    virtual ~QorSystemManager();
    QorSystemManager(const QorSystemManager&) = delete;
    QorSystemManager& operator=(const QorSystemManager&) = delete;

    // The current manager, or null.
    static QorSystemManager* instance() { return instance_; }

    // Discovery and creation for the game run's name and the build's system table
    // (the IQorGameRun and QorSystemTable services), then the start phase. Called once.
    void Initialize();
    // Discovery and creation from the given table for the given game, then the start
    // phase. Initialize() calls it with the installed services.
    void Initialize(const QorSystemTable& table, std::string_view gameName);

    void PostUpdate(QorFrameInfo* frame);
    void Update(QorFrameInfo* frame);
    void LateUpdate(QorFrameInfo* frame);
    void Render();
    // Runs the stop phase, then stops being current.
    virtual void Dispose();

    template <class TSystem>
    bool IsSystemEnabled() const {
        return Find(QorSystemKeyOf<TSystem>, detail::TypeName<TSystem>)->enabled;
    }
    template <class TSystem>
    void SetSystemEnabled(bool enabled) {
        Find(QorSystemKeyOf<TSystem>, detail::TypeName<TSystem>)->enabled = enabled;
    }

    // Component dispatch: runs TComp's initialize (destroy) system when one is
    // registered and enabled. `comp` is the component's entry in its store.
    template <class TComp>
    void OnCompInitialized(QorEntity entity, TComp& comp) {
        if (auto* s = ActiveInitializeSystem<TComp>()) s->Initialize(entity, comp);
    }
    template <class TComp>
    void OnCompDestroyed(QorEntity entity, TComp& comp) {
        if (auto* s = ActiveDestroySystem<TComp>()) s->Destroy(entity, comp);
    }
    // The system the call above would run, or null: lets the stores keep the common
    // case, no callback, free of calls.
    template <class TComp>
    QorCompInitializeSystem<TComp>* ActiveInitializeSystem() const {
        QorSystem* s = compInitializeSystems_[QorCompTypeIndex<TComp>];
        return s != nullptr && s->enabled ? static_cast<QorCompInitializeSystem<TComp>*>(s) : nullptr;
    }
    template <class TComp>
    QorCompDestroySystem<TComp>* ActiveDestroySystem() const {
        QorSystem* s = compDestroySystems_[QorCompTypeIndex<TComp>];
        return s != nullptr && s->enabled ? static_cast<QorCompDestroySystem<TComp>*>(s) : nullptr;
    }

    // Read access; the lists and maps change only in Initialize. Pointers stay valid
    // until the manager is destroyed.
    const std::vector<QorStartSystem*>& startSystems() const { return startSystems_; }
    const std::vector<QorStopSystem*>& stopSystems() const { return stopSystems_; }
    const std::vector<QorPostUpdateSystem*>& postUpdateSystems() const { return postUpdateSystems_; }
    const std::vector<QorUpdateSystem*>& updateSystems() const { return updateSystems_; }
    const std::vector<QorLateUpdateSystem*>& lateUpdateSystems() const { return lateUpdateSystems_; }
    const std::vector<QorRenderSystem*>& renderSystems() const { return renderSystems_; }
    // Every created system with its class, in creation order.
    const std::vector<std::pair<QorSystemKey, QorSystem*>>& systems() const { return systems_; }
    // Indexed by component type index; null where a type has no such system.
    const CompSystemMap& compInitializeSystems() const { return compInitializeSystems_; }
    const CompSystemMap& compDestroySystems() const { return compDestroySystems_; }
    const CompSystemMap& compAllocateSystems() const { return compAllocateSystems_; }
    const CompSystemMap& compDeallocateSystems() const { return compDeallocateSystems_; }

    // The system of class TSystem, or null.
    template <class TSystem>
    TSystem* GetSystem() const {
        for (const auto& [key, system] : systems_) {
            if (key == QorSystemKeyOf<TSystem>) return static_cast<TSystem*>(system);
        }
        return nullptr;
    }

private:
    QorSystem* Find(QorSystemKey key, std::string_view name) const;
    QorSystem* Create(const QorSystemClass& c);

    static inline QorSystemManager* instance_ = nullptr;

    std::vector<std::unique_ptr<QorSystem>> owned_;
    std::vector<QorStartSystem*> startSystems_;
    std::vector<QorStopSystem*> stopSystems_;
    std::vector<QorPostUpdateSystem*> postUpdateSystems_;
    std::vector<QorUpdateSystem*> updateSystems_;
    std::vector<QorLateUpdateSystem*> lateUpdateSystems_;
    std::vector<QorRenderSystem*> renderSystems_;
    std::vector<std::pair<QorSystemKey, QorSystem*>> systems_;
    CompSystemMap compInitializeSystems_{};
    CompSystemMap compDestroySystems_{};
    CompSystemMap compAllocateSystems_{};
    CompSystemMap compDeallocateSystems_{};
};

namespace detail {
// The current game run's system manager, through the installed services; fails when
// none is installed or no run exists.
QorSystemManager& GameSystemManager();
}  // namespace detail

template <class TSystem>
bool QorSystem::IsSystemEnabled() {
    return detail::GameSystemManager().IsSystemEnabled<TSystem>();
}

template <class TSystem>
void QorSystem::SetSystemEnabled(bool isEnabled) {
    detail::GameSystemManager().SetSystemEnabled<TSystem>(isEnabled);
}

}  // namespace qor
