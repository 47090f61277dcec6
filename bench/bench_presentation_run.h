#pragma once
// The presentation side of a standalone game run as the benchmarks set it up:
// a scene, the system table and manager with the run, the pool factory and the
// world, each installed where the systems look for it. Derive a benchmark's run
// from it; the world and the manager end in the order the game ends them.
#include <memory>

#include "data/objects/qor_unity_pool_manager.h"
#include "ecs/ecs.h"
#include "platform/engine/core/scene.h"

namespace qor::bench {

struct PresentationRun {
    // With `addSystems`, the table is filled before the world is made and the
    // manager initialised from it after.
    explicit PresentationRun(void (*addSystems)(QorSystemTable&) = nullptr) {
        if (addSystems) addSystems(systems);
        world = std::make_unique<QorWorld>();
        world->Initialize();
        if (addSystems) manager->Initialize(systems, "Bench");
    }
    ~PresentationRun() {
        world->Dispose();
        world.reset();
        manager->Dispose();
        manager.reset();
        QorCompCollectionManager::Clear();
    }
    PresentationRun(const PresentationRun&) = delete;
    PresentationRun& operator=(const PresentationRun&) = delete;

    engine::Scene scene{"Game"};
    QorSystemTable systems;
    std::unique_ptr<QorSystemManager> manager = std::make_unique<QorSystemManager>();
    QorStandaloneGameRun run{manager};
    QorUnityPoolManagerFactory poolFactory;
    QorService<IQorGameRun>::Scope runInstalled{&run};
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    QorService<IQorUnityPoolManagerFactory>::Scope poolsInstalled{&poolFactory};
    std::unique_ptr<QorWorld> world;
};

}  // namespace qor::bench
