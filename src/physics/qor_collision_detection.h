#pragma once
// Box casts and ray casts against the box colliders of the tree. Each cast walks
// the tree with a query record that filters by layer mask and trigger rule, tests
// every candidate exactly against its current bounds and keeps the nearest hit;
// of equal distances the first visited stays. Casts allocate nothing and must not
// be started from inside another cast's Process.
#include <cstdint>

#include "ecs/entity.h"
#include "foundation/math/fbounds.h"
#include "foundation/math/fix.h"
#include "foundation/math/fray.h"
#include "foundation/math/fvector3.h"
#include "physics/qor_physics_comps.h"
#include "physics/qor_physics_layers.h"

namespace qor {

enum class QorQueryTriggerInteraction : std::int32_t { Ignore = 0, Collide = 1 };

struct QorRaycastHit {
    QorEntity hitEntity = QorEntity::Empty;
    fix distance = fix::MaxValue;

    static constexpr QorRaycastHit defaultValue() { return {}; }
};

struct QorBoxCastQuery {
    QorRaycastHit result;
    // The casting entity, never reported.
    QorEntity ignoredEntity = QorEntity::Empty;
    FBoundingBox aabb;
    FVector3 direction;
    fix maxDistance;
    QorPhysicsLayerMask collisionMask;
    QorQueryTriggerInteraction queryTriggerInteraction = QorQueryTriggerInteraction::Ignore;

    bool Process(QorEntity& otherEntity);
};

struct QorRayCastQuery {
    QorRaycastHit result;
    FRay ray;
    fix maxDistance;
    QorPhysicsLayerMask collisionMask;
    QorQueryTriggerInteraction queryTriggerInteraction = QorQueryTriggerInteraction::Ignore;

    bool Process(QorEntity& otherEntity);
};

class QorCollisionDetectionUtil {
public:
    // Does `host` moved by direction * maxDistance meet `target`, and after what
    // distance? Touching or overlapping boxes meet at 0.
    static bool BoxCast(const FBoundingBox& host, const FVector3& direction, fix maxDistance,
                        const FBoundingBox& target, fix& distance);
    // The first collider of the current world that the swept box meets.
    static bool BoxCast(QorEntity hostEntity, const FBoundingBox& hostBox, const FVector3& direction, fix maxDistance,
                        QorPhysicsLayerMask collisionMask, QorQueryTriggerInteraction queryTriggerInteraction,
                        QorRaycastHit& hitInfo);
    // The first collider the ray enters within maxDistance (strictly); a collider
    // holding the origin is not entered.
    static bool RayCast(const FRay& ray, fix maxDistance, QorPhysicsLayerMask collisionMask,
                        QorQueryTriggerInteraction queryTriggerInteraction, QorRaycastHit& hitInfo);
    static bool Intersects(const FBoundingBox& a, const FBoundingBox& b) { return a.Intersects(b); }
    static bool CanCollideWith(QorPhysicsLayerMask collisionMask, QorQueryTriggerInteraction queryTriggerInteraction,
                               const QorColliderComp& target) {
        return collisionMask.Contains(target.layer) &&
               (queryTriggerInteraction == QorQueryTriggerInteraction::Collide || !target.isTrigger);
    }
};

}  // namespace qor
