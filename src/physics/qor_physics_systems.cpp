/*
 * Ties the physics code to the entity lifecycle and the frame loop. Starting creates the world
 * component, whose initialiser loads the settings and tree that colliders then register in. Each
 * collider gets a body component, which carries state from step to step, and loses it when the
 * collider is destroyed. The post-update system runs the passes and then dispatches the events,
 * while the render system draws colliders and tree boxes according to two static flags set by
 * console commands.
 */
#include "physics/qor_physics_systems.h"

#include <string>

#include "ecs/base_components.h"
#include "ecs/world.h"
#include "foundation/log/qor_profiler.h"
#include "physics/qor_physics_step.h"
#include "physics/qor_physics_world_util.h"
#include "runtime/loop/qor_debug_draw.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {

// Called for its effect; the returned component is not needed.
void QorPhysicsWorldStartSystem::Start() { (void)GetSingletonComp<QorPhysicsWorldComp>(); }

void PhysicsWorldInitializeSystem::Initialize(QorEntity, QorPhysicsWorldComp& comp) {
    QorPhysicsWorldUtil::Initialize(comp);
}

void QorPhysicsWorldDestroySystem::Destroy(QorEntity, QorPhysicsWorldComp& comp) { QorPhysicsWorldUtil::Destroy(comp); }

void QorColliderInitializeSystem::Initialize(QorEntity entity, QorColliderComp& comp) {
    // The body must exist before QorColliderUtil::Initialize, which fetches it unconditionally. It
    // may already be there if the rigidbody was initialised first.
    if (!entity.HasComp<QorPhysicsBodyComp>()) entity.AddComp<QorPhysicsBodyComp>();
    // The body's store may have grown; the collider's store has not.
    QorColliderUtil::Initialize(entity, comp);
}

void QorColliderDestroySystem::Destroy(QorEntity entity, QorColliderComp& comp) {
    if (entity.HasComp<QorPhysicsBodyComp>()) entity.RemoveComp<QorPhysicsBodyComp>();
    // Removing the proxy needs only the entity, so it still works after the body component is
    // gone.
    QorColliderUtil::Destroy(entity, comp);
}

void QorRigidbodyInitializeSystem::Initialize(QorEntity entity, QorRigidbodyComp& comp) {
    if (entity.HasComp<QorPhysicsBodyComp>()) return;
    const bool simulate = comp.simulate;
    // Starts the body in agreement with the flag, so PreSimulate sees a change only when simulate
    // is switched later. A body that already exists is left as it is.
    entity.AddComp<QorPhysicsBodyComp>().lastFrameSimulate = simulate;
}

void QorPhysicsSimulateSystem::PostUpdate(QorFrameInfo* frame) {
    const QorProfilerSample sample("Physics Simulation");
    QorPhysicsUtil::PreSimulate();
    // Without frame data the step still runs with zero time: nothing travels, but accumulated
    // velocity is folded in, overlaps are pushed apart and pairs are collected.
    QorPhysicsUtil::Simulate(frame != nullptr ? frame->deltaTime : fix::Zero);
    QorPhysicsUtil::PostEvents();
    // Comes after all passes, so event handlers run once every body has reached its place for the
    // step.
    QorPhysicsWorldUtil::DispatchEvents(QorPhysicsWorldUtil::GetWorld());
}

namespace {

void DrawTreeNode(const QorBVHTree& tree, std::int32_t index) {
    static const FColor kTreeColor{fix::Zero, fix::One, fix::One, fix::Half};
    if (index == QorBVHNode::NullNode) return;
    const QorBVHNode& node = tree.nodes[static_cast<std::size_t>(index)];
    // Only inner nodes are drawn, so a tree holding a single leaf shows nothing.
    if (node.isLeaf()) return;
    QorDebugDraw::DrawBoundingBox(node.aabb, kTreeColor);
    DrawTreeNode(tree, node.child1);
    DrawTreeNode(tree, node.child2);
}

}  // namespace

void QorPhysicsDebugDrawSystem::Render() {
    if (!drawColliders && !drawTree) return;
    QorPhysicsWorldComp& world = QorPhysicsWorldUtil::GetWorld();
    // The settings are null once the world has been destroyed, and the layer mask is read from
    // them.
    if (drawColliders && world.settings) {
        const std::int32_t mask = world.settings->layerSettings.debugDrawLayerMask.value;
        auto& colliders = GetComps<QorColliderComp>();
        for (const int index : colliders) {
            const auto entry = colliders.Item(index);
            // The layer value is tested as a bit: value 4 against mask 6 is drawn, value 1 is not.
            if ((entry.comp.layer.value & mask) == 0) continue;
            bool valid = false;
            const QorTransformComp& transform = entry.entity.FetchComp<QorTransformComp>(valid);
            if (!valid) continue;
            if (entry.comp.isPoint()) {
                QorDebugDraw::DrawCross(QorColliderUtil::CalculateCenter(entry.comp, transform), fix::Half,
                                        FColor::green);
            } else {
                // Computed from the current transform, not the cached bounds. A static collider
                // moved after caching is therefore drawn at its new place while casts and overlaps
                // still use the old one.
                QorDebugDraw::DrawBoundingBox(QorColliderUtil::CalculateBoundingBox(entry.comp, transform),
                                              FColor::green);
            }
        }
    }
    // The tree is drawn whole; the debug layer mask applies to colliders only.
    if (drawTree) DrawTreeNode(world.tree, world.tree.root);
}

void AddPhysicsSystems(QorSystemTable& table) {
    table.Add<QorPhysicsWorldStartSystem>()
        .Add<PhysicsWorldInitializeSystem>()
        .Add<QorPhysicsWorldDestroySystem>()
        .Add<QorColliderInitializeSystem>()
        .Add<QorColliderDestroySystem>()
        .Add<QorRigidbodyInitializeSystem>()
        .Add<QorPhysicsBodyInitializeSystem>()
        .Add<QorPhysicsSimulateSystem>()
        .Add<QorPhysicsDebugDrawSystem>();
}

namespace {

// Static storage lets PhysicsConsoleCommands return a view of this array instead of a copy.
const QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&QorPhysicsDebugDrawSystem::DrawColliders>("DrawColliders", "", "draw"),
    QorConsoleCommand::Of<&QorPhysicsDebugDrawSystem::DrawBVHTree>("DrawBVHTree", "", "draw"),
};

}  // namespace

std::span<const QorConsoleCommand> PhysicsConsoleCommands() { return kCommands; }

}  // namespace qor
