#pragma once
// Shared fixtures of the entity core tests. The component types below belong to
// higher layers, which this test binary does not link; these small stand-ins give
// them fields so stores can be exercised under their fixed type indices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/ecs.h"

namespace qor {

class QorFrameInfo {
public:
    virtual ~QorFrameInfo() = default;
    int step = 0;
};

struct RenderFeaturesComp {  // index 0
    int value;
    int other;
    void Reset() { value = 7; }  // `other` is not reset
};

struct TwHeadshotModifyComp {  // index 1
    int value;
    void Reset() { value = 1; }
};

struct QorColliderComp {  // index 15
    int layer;
    void Reset() { layer = 3; }
};

struct QorPersonaRuntimeComp {  // index 51
    int events;
    void Reset() { events = 0; }
};

struct QorSkeletonComp {  // index 54
    int bones;
    void Reset() { bones = 16; }
};

struct MouseStateComp {  // index 57
    bool down;
    void Reset() { down = false; }
};

}  // namespace qor

namespace qor::test {

// Every callback appends one line here, e.g. "init RenderFeaturesComp 3 7".
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

template <class T>
std::string Line(const char* what, QorEntity e, int value) {
    return std::string(what) + " " + std::string(QorCompTypeName<T>) + " " + std::to_string(e.id) + " " +
           std::to_string(value);
}

// Installs services and a current system manager and world; clears everything after.
class EcsTest : public ::testing::Test {
protected:
    void SetUp() override { Log().clear(); }
    void TearDown() override {
        if (world && QorWorld::instance() == world.get()) world->Dispose();
        world.reset();
        manager.reset();
    }
    // A manager (initialised with `systems`) and a world, in the game run's order.
    void StartRun() {
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
        world->Initialize();
        manager->Initialize();
    }
    // A manager with no systems and a world, without running discovery.
    void StartBare() {
        manager = std::make_unique<QorSystemManager>();
        world = std::make_unique<QorWorld>();
    }

    QorSystemTable systems;
    std::unique_ptr<QorSystemManager> manager;
    QorStandaloneGameRun run{manager};
    QorService<IQorGameRun>::Scope runInstalled{&run};
    QorService<QorSystemTable>::Scope systemsInstalled{&systems};
    std::unique_ptr<QorWorld> world;
};

}  // namespace qor::test
