/*
 * Finds the nearest box collider that a moving box or a ray meets. Each world cast puts one box
 * around its whole path, passes it with a query record to the tree query, then copies the record's
 * result out. Process is called back for each candidate leaf: it filters, runs the exact test and
 * keeps the smaller distance. The pairwise BoxCast works from its arguments alone.
 */
#include "physics/qor_collision_detection.h"

#include "ecs/world.h"
#include "foundation/math/fmath.h"
#include "physics/qor_physics_world_util.h"

namespace qor {

namespace {

fix Axis(const FVector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The candidate's collider and current bounds; false for a candidate to skip: one
// the rule refuses, or whose entity lacks what its bounds need.
bool Candidate(QorEntity entity, QorPhysicsLayerMask mask, QorQueryTriggerInteraction rule, FBoundingBox& bounds) {
    bool valid = false;
    const QorColliderComp& collider = entity.FetchComp<QorColliderComp>(valid);
    if (!valid || !QorCollisionDetectionUtil::CanCollideWith(mask, rule, collider)) return false;
    return QorColliderUtil::TryGetBounds(entity, collider, bounds);
}

}  // namespace

// Each axis narrows the part of the move, from 0 to 1, in which the boxes can overlap. With the
// host at 0 to 1 on x, the target at 3 to 4 and a move of 4 along x, tfirst is (1 - 3) * -0.25 =
// 0.5 and distance is 2. A miss leaves distance at 0, so only the return value tells it from
// contact at the start.
bool QorCollisionDetectionUtil::BoxCast(const FBoundingBox& host, const FVector3& direction, fix maxDistance,
                                        const FBoundingBox& target, fix& distance) {
    distance = fix::Zero;
    if (host.Intersects(target)) return true;
    // The host stands still; the target moves the opposite way.
    const FVector3 v = (-direction) * maxDistance;
    fix tfirst = fix::Zero, tlast = fix::One;
    const FVector3 hmin = host.min(), hmax = host.max(), tmin = target.min(), tmax = target.max();
    for (int axis = 0; axis < 3; ++axis) {
        const fix va = Axis(v, axis);
        const fix h0 = Axis(hmin, axis), h1 = Axis(hmax, axis), t0 = Axis(tmin, axis), t1 = Axis(tmax, axis);
        if (va < fix::Zero) {
            const fix inv = fix::One / va;
            if (t1 < h0) return false;
            if (h1 < t0) tfirst = FMath::Max((h1 - t0) * inv, tfirst);
            if (t1 > h0) tlast = FMath::Min((h0 - t1) * inv, tlast);
        } else if (va > fix::Zero) {
            const fix inv = fix::One / va;
            if (t0 > h1) return false;
            if (t1 < h0) tfirst = FMath::Max((h0 - t1) * inv, tfirst);
            if (h1 > t0) tlast = FMath::Min((h1 - t0) * inv, tlast);
        } else if (h0 > t1 || h1 < t0) {
            // Without motion on this axis a gap never closes; touching faces are no gap.
            return false;
        }
        // If x overlaps only from 0.75 and y only until 0.25, the boxes pass each other.
        if (tfirst > tlast) return false;
    }
    distance = maxDistance * tfirst;
    return true;
}

bool QorBoxCastQuery::Process(QorEntity& otherEntity) {
    if (otherEntity == ignoredEntity) return true;
    FBoundingBox bounds;
    if (!Candidate(otherEntity, collisionMask, queryTriggerInteraction, bounds)) return true;
    fix distance;
    if (QorCollisionDetectionUtil::BoxCast(aabb, direction, maxDistance, bounds, distance) &&
        distance < result.distance) {
        result = {otherEntity, distance};
    }
    // Leaves come in tree order, not by distance, so a hit must not end the walk.
    return true;
}

bool QorRayCastQuery::Process(QorEntity& otherEntity) {
    FBoundingBox bounds;
    if (!Candidate(otherEntity, collisionMask, queryTriggerInteraction, bounds)) return true;
    fix distance;
    // The ray test takes no length, so the limit is applied here.
    if (ray.Intersects(bounds, distance) && distance < maxDistance && distance < result.distance) {
        result = {otherEntity, distance};
    }
    return true;
}

bool QorCollisionDetectionUtil::BoxCast(QorEntity hostEntity, const FBoundingBox& hostBox, const FVector3& direction,
                                        fix maxDistance, QorPhysicsLayerMask collisionMask,
                                        QorQueryTriggerInteraction queryTriggerInteraction, QorRaycastHit& hitInfo) {
    FBoundingBox swept = hostBox;
    // On a diagonal move this box also covers corners the host never crosses; Process rejects
    // candidates there.
    swept.Encapsulate(FBoundingBox(hostBox.center + direction * maxDistance, hostBox.size()));
    QorBoxCastQuery query;
    // Otherwise the host's own collider, overlapping at distance 0, could win.
    query.ignoredEntity = hostEntity;
    query.aabb = hostBox;
    query.direction = direction;
    query.maxDistance = maxDistance;
    query.collisionMask = collisionMask;
    query.queryTriggerInteraction = queryTriggerInteraction;
    QorPhysicsWorldUtil::QueryCollision(QorPhysicsWorldUtil::GetWorld(), swept, query);
    hitInfo = query.result;
    return hitInfo.hitEntity != QorEntity::Empty;
}

bool QorCollisionDetectionUtil::RayCast(const FRay& ray, fix maxDistance, QorPhysicsLayerMask collisionMask,
                                        QorQueryTriggerInteraction queryTriggerInteraction, QorRaycastHit& hitInfo) {
    // An axis-aligned ray gives a box without thickness, which still finds leaves because touching
    // counts in the tree query.
    FBoundingBox box(ray.origin, FVector3::zero);
    box.Encapsulate(ray.GetPoint(maxDistance));
    QorRayCastQuery query;
    query.ray = ray;
    query.maxDistance = maxDistance;
    query.collisionMask = collisionMask;
    query.queryTriggerInteraction = queryTriggerInteraction;
    QorPhysicsWorldUtil::QueryCollision(QorPhysicsWorldUtil::GetWorld(), box, query);
    hitInfo = query.result;
    return hitInfo.hitEntity != QorEntity::Empty;
}

}  // namespace qor
