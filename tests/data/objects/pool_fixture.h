#pragma once
// A run's world with the engine object pools installed, in an engine scene whose
// frames the test ends by hand.
#include <gtest/gtest.h>

#include <memory>

#include "data/objects/qor_unity_pool_manager.h"
#include "ecs/ecs.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        pools = static_cast<QorUnityPoolManager*>(world->unityPoolManager());
    }
    void TearDown() override {
        if (world && QorWorld::instance() == world.get()) world->Dispose();
        world.reset();
        manager.reset();
    }
    void EndFrame() { loop.Tick(); }

    using Pooled = engine::Handle<QorUnityPooledObject>;
    // A template: an object in the scene carrying a pooled component T.
    template <class T = QorUnityPooledObject>
    engine::Handle<T> Template(const char* name) {
        return scene.CreateObject(name)->AddComponent<T>();
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
    QorSystemTable systems;
    std::unique_ptr<QorSystemManager> manager;
    QorStandaloneGameRun run{manager};
    QorUnityPoolManagerFactory poolFactory;
    QorService<IQorGameRun>::Scope runInstalled{&run};
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    QorService<IQorUnityPoolManagerFactory>::Scope poolsInstalled{&poolFactory};
    std::unique_ptr<QorWorld> world;
    QorUnityPoolManager* pools = nullptr;
};

}  // namespace qor
