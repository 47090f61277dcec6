#pragma once
// The physics systems, its debug drawing and its console commands.
#include <span>

#include "ecs/system.h"
#include "ecs/system_table.h"
#include "foundation/util/console_services.h"
#include "physics/qor_physics_comps.h"

namespace qor {

class QorPhysicsWorldStartSystem final : public QorStartSystem {
public:
    // Adds the world component to the singleton entity.
    void Start() override;
};

class PhysicsWorldInitializeSystem final : public QorCompInitializeSystem<QorPhysicsWorldComp> {
public:
    void Initialize(QorEntity entity, QorPhysicsWorldComp& comp) override;
};

class QorPhysicsWorldDestroySystem final : public QorCompDestroySystem<QorPhysicsWorldComp> {
public:
    void Destroy(QorEntity entity, QorPhysicsWorldComp& comp) override;
};

class QorColliderInitializeSystem final : public QorCompInitializeSystem<QorColliderComp> {
public:
    // Adds a body when the entity has none, then registers a box.
    void Initialize(QorEntity entity, QorColliderComp& comp) override;
};

class QorColliderDestroySystem final : public QorCompDestroySystem<QorColliderComp> {
public:
    // Removes the body, then any proxy.
    void Destroy(QorEntity entity, QorColliderComp& comp) override;
};

class QorRigidbodyInitializeSystem final : public QorCompInitializeSystem<QorRigidbodyComp> {
public:
    void Initialize(QorEntity entity, QorRigidbodyComp& comp) override;
};

class QorPhysicsBodyInitializeSystem final : public QorCompInitializeSystem<QorPhysicsBodyComp> {
public:
    void Initialize(QorEntity, QorPhysicsBodyComp&) override {}
};

class QorPhysicsSimulateSystem final : public QorPostUpdateSystem {
public:
    void PostUpdate(QorFrameInfo* frame) override;
};

class QorPhysicsDebugDrawSystem final : public QorRenderSystem {
public:
    static inline bool drawColliders = false;
    static inline bool drawTree = false;

    void Render() override;
    static void DrawColliders(bool draw) { drawColliders = draw; }
    static void DrawBVHTree(bool draw) { drawTree = draw; }
};

// The physics systems in their order.
void AddPhysicsSystems(QorSystemTable& table);

// "DrawColliders" and "DrawBVHTree", each taking "true" or "false"; valid for the
// whole program.
std::span<const QorConsoleCommand> PhysicsConsoleCommands();

}  // namespace qor
