#pragma once
// Access to the physics world of the current game world, its settings, and the
// bounds of colliders. Proxies in the tree are keyed by the entity's slot id alone.
#include "ecs/entity.h"
#include "foundation/math/fbounds.h"
#include "foundation/math/fvector3.h"
#include "physics/qor_bvh_tree.h"
#include "physics/qor_physics_comps.h"
#include "physics/qor_physics_settings.h"

namespace qor {

struct QorTransformComp;

class QorPhysicsWorldUtil {
public:
    // Loads "QorPhysicsSettings" (defaults after a logged error), makes the pair
    // sets empty, makes them the current settings, then initialises the tree.
    static void Initialize(QorPhysicsWorldComp& world);
    // Drops the tree's nodes and the settings.
    static void Destroy(QorPhysicsWorldComp& world);
    // The world comp of the current world's singleton, by reference: valid until its
    // store next grows. Fails like QorEntity::GetComp when the singleton has none.
    static QorPhysicsWorldComp& GetWorld();
    // The current settings; fails when no physics world is initialised.
    static const QorPhysicsSettings& GetSettings();
    static bool HasSettings() { return settings_ != nullptr; }

    // Each does nothing when the tree already has (has no) proxy for the entity.
    static void AddPhysicsEntity(QorPhysicsWorldComp& world, QorEntity entity, const QorColliderComp& collider);
    static void RemovePhysicsEntity(QorPhysicsWorldComp& world, QorEntity entity);
    // For code that moves a registered entity (a follow system) so that casts find
    // it at its new place; nothing for entities without a proxy.
    static void MovePhysicsEntity(QorPhysicsWorldComp& world, QorEntity entity, const QorColliderComp& collider,
                                  const FVector3& displacement);

    static void PushOverlapEvent(QorEntity entity, QorEntity otherEntity);
    static void PushHitEvent(QorEntity entity, QorEntity otherEntity);
    // Begin, end and hit events from this step's and the last step's pairs.
    static void DispatchEvents(QorPhysicsWorldComp& world);
    static bool IsValidCollisionInfo(const QorCollisionInfo& info);

    template <IQorCollisionQuery T>
    static void QueryCollision(QorPhysicsWorldComp& world, const FBoundingBox& bounds, T& query) {
        QorBVHTreeUtil::Query(world.tree, bounds, query);
    }

private:
    static inline const QorPhysicsSettings* settings_ = nullptr;
};

class QorColliderUtil {
public:
    // A box: caches the bounds of a static collider, then registers the box.
    static void Initialize(QorEntity entity, QorColliderComp& collider);
    // Removes any proxy the entity has.
    static void Destroy(QorEntity entity, QorColliderComp& collider);
    // The cached bounds of a static collider, else those of its transform. Fails
    // when a non-static collider's entity has no transform.
    static FBoundingBox GetBounds(QorEntity entity, const QorColliderComp& collider);
    // As GetBounds; false (nothing written) when the entity lacks the body of a
    // static collider or the transform of another.
    static bool TryGetBounds(QorEntity entity, const QorColliderComp& collider, FBoundingBox& bounds);
    static FBoundingBox CalculateBoundingBox(QorEntity entity, const QorColliderComp& collider);
    // The axis-aligned box around the rotated, scaled box.
    static FBoundingBox CalculateBoundingBox(const QorColliderComp& collider, const QorTransformComp& transform);
    // Centre scaled by the transform's scale, then moved; rotation is not applied.
    static FVector3 CalculateCenter(const QorColliderComp& collider, const QorTransformComp& transform);
    // True when the entity has no rigidbody.
    static bool IsStatic(QorEntity entity, const QorColliderComp& collider);
};

}  // namespace qor
