#pragma once
// The simulation step, once per step in the post-update phase: pre-simulation
// (masks, positions, tree membership), then every simulated rigidbody moves
// (gravity; boxes sweep x, z, y and stop at solid colliders; points pass through
// and report what they cross; trigger boxes move freely; then a push out of
// remaining overlaps), then the trigger pairs are searched and the events raised.
// An entity that lacks the collider, body or transform a pass needs is skipped by
// that pass.
#include "ecs/entity.h"
#include "foundation/math/fix.h"
#include "physics/qor_physics_comps.h"

namespace qor {

class QorRigidbodyUtil {
public:
    static void ApplyGravity(QorRigidbodyComp& rigidbody, fix deltaTime);
    // Gravity, movement, then the overlap push.
    static void Simulate(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime);
    static void HandleMovement(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime);
    static void BoxMovement(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime);
    static void PointMovement(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime);
    static void ResolveOverlap(QorEntity entity, QorRigidbodyComp& rigidbody);
    // Gravity, then velocity * deltaTime added to the position.
    static void Integrate(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime);
};

class QorPhysicsUtil {
public:
    static void PreSimulate();
    static void Simulate(fix deltaTime);
    static void PostEvents();
};

}  // namespace qor
