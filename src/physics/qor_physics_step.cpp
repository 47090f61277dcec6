/*
 * Advances moving bodies by one fixed-point step and collects the pairs of entities that met on
 * the way. PreSimulate stores each body's starting position and collision mask on its body
 * component. Simulate then moves the rigidbodies and uses that position to work out how far each
 * tree leaf must follow, while the overlap push and PostEvents read the stored mask, so the three
 * passes must run in that order. Movement leaves its result in frameMovement, which PostEvents
 * traces to find triggers crossed within the step. Pairs are only pushed into the world's sets
 * here; raising the events is left to DispatchEvents.
 */
#include "physics/qor_physics_step.h"

#include "ecs/base_components.h"
#include "ecs/world.h"
#include "foundation/math/fmath.h"
#include "foundation/math/fray.h"
#include "physics/qor_collision_detection.h"
#include "physics/qor_physics_world_util.h"

namespace qor {

namespace {

// Returns a reference, so callers can write one component by index. 0 is x, 1 is y, and any other
// index falls to z.
fix& Axis(FVector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
fix Axis(const FVector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// UnitAxis(2, false) gives (0, 0, -1): the other two components stay zero, so scaling the result
// moves along one axis only.
FVector3 UnitAxis(int axis, bool positive) {
    FVector3 v = FVector3::zero;
    Axis(v, axis) = positive ? fix::One : -fix::One;
    return v;
}

// Looks the mask up in the matrix at the time of the call, for the movement casts. ResolveOverlap
// and PostEvents use the copy PreSimulate stored on the body instead.
QorPhysicsLayerMask MaskOf(const QorColliderComp& collider) {
    return QorPhysicsWorldUtil::GetSettings().layerSettings.collisionMatrix.GetCollisionMask(collider.layer);
}

// The components a moving body needs; null members when one is missing.
struct BodyParts {
    QorColliderComp* collider = nullptr;
    QorTransformComp* transform = nullptr;
    QorPhysicsBodyComp* body = nullptr;
    bool complete() const { return collider && transform && body; }
};

// FetchComp returns a reference even when the component is missing, so an address is kept only
// after valid has been checked. The same flag is reused and must be read before the next fetch
// overwrites it.
BodyParts PartsOf(QorEntity entity) {
    BodyParts parts;
    bool valid = false;
    QorColliderComp& collider = entity.FetchComp<QorColliderComp>(valid);
    if (valid) parts.collider = &collider;
    QorTransformComp& transform = entity.FetchComp<QorTransformComp>(valid);
    if (valid) parts.transform = &transform;
    QorPhysicsBodyComp& body = entity.FetchComp<QorPhysicsBodyComp>(valid);
    if (valid) parts.body = &body;
    return parts;
}

}  // namespace

// With gravity -10 on y, gravityScale 2 and deltaTime 0.5, the y velocity changes by -10 in the
// step.
void QorRigidbodyUtil::ApplyGravity(QorRigidbodyComp& rigidbody, fix deltaTime) {
    rigidbody.velocity =
        rigidbody.velocity + (QorPhysicsWorldUtil::GetSettings().gravity * rigidbody.gravityScale) * deltaTime;
}

// Gravity comes first so that the movement already uses the new velocity. The overlap push comes
// last because it works on the position the movement reached.
void QorRigidbodyUtil::Simulate(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime) {
    ApplyGravity(rigidbody, deltaTime);
    HandleMovement(entity, rigidbody, deltaTime);
    ResolveOverlap(entity, rigidbody);
}

void QorRigidbodyUtil::HandleMovement(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime) {
    const QorColliderComp& collider = entity.GetComp<QorColliderComp>();
    // The point test precedes the trigger test, so a point that is also a trigger takes the ray
    // path and still reports the solid colliders it crosses.
    if (collider.isPoint()) {
        PointMovement(entity, rigidbody, deltaTime);
    } else if (collider.isTrigger) {
        // Nothing is cast for a trigger box, but the movement must still be recorded: PostEvents
        // sweeps back along it.
        rigidbody.frameMovement = rigidbody.velocity * deltaTime;
        entity.GetComp<QorTransformComp>().position += rigidbody.frameMovement;
    } else {
        BoxMovement(entity, rigidbody, deltaTime);
    }
}

void QorRigidbodyUtil::BoxMovement(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime) {
    const QorColliderComp& collider = entity.GetComp<QorColliderComp>();
    QorTransformComp& transform = entity.GetComp<QorTransformComp>();
    const fix w = collider.skinWidth;
    // One cast box for all three axes: the box before the step, inset by w/2.
    FBoundingBox cast = QorColliderUtil::GetBounds(entity, collider);
    // The inset keeps surfaces the box already touches from counting as obstacles to a sweep along
    // them, such as the floor during x and z movement.
    cast.Expand(-w);
    const QorPhysicsLayerMask mask = MaskOf(collider);
    const FVector3 m = rigidbody.velocity * deltaTime;
    // Starts as the full intended movement; an axis that is blocked below overwrites its own
    // component.
    rigidbody.frameMovement = m;
    static constexpr int kAxisOrder[] = {0, 2, 1};
    // Each axis is swept and applied separately, so a body blocked on one axis keeps its movement
    // on the other two and slides along the obstacle.
    for (const int axis : kAxisOrder) {
        const fix c = Axis(m, axis);
        // A zero component has no direction to cast in and nothing to move.
        if (c == fix::Zero) continue;
        const fix dist = fix::Abs(c);
        const FVector3 dir = UnitAxis(axis, c > fix::Zero);
        QorRaycastHit hit;
        if (QorCollisionDetectionUtil::BoxCast(entity, cast, dir, dist, mask, QorQueryTriggerInteraction::Ignore,
                                               hit)) {
            // The cast box's face lies w/2 behind the real face, so the real gap is that much
            // shorter. With w 0.5 and a hit at 1.25, the body moves 1.0. A hit nearer than w/2
            // makes g negative and backs the body off: a hit at 0.125 gives -0.125.
            const fix g = hit.distance - w * fix::Half;
            transform.position += dir * g;
            // g is measured along dir, so its sign is turned back to the world axis here. Moving
            // towards negative x with g 1.0 records -1.0.
            Axis(rigidbody.frameMovement, axis) = c > fix::Zero ? g : -g;
            // Only the blocked component is cleared; otherwise gravity would keep building up
            // speed in a body that rests on the ground.
            Axis(rigidbody.velocity, axis) = fix::Zero;
            QorPhysicsWorldUtil::PushHitEvent(entity, hit.hitEntity);
        } else {
            // frameMovement and velocity already hold the right values for an unblocked axis.
            transform.position += dir * dist;
        }
    }
}

void QorRigidbodyUtil::PointMovement(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime) {
    const QorColliderComp& collider = entity.GetComp<QorColliderComp>();
    QorTransformComp& transform = entity.GetComp<QorTransformComp>();
    const FVector3 centre = QorColliderUtil::CalculateCenter(collider, transform);
    const FVector3 m = rigidbody.velocity * deltaTime;
    if (m == FVector3::zero) return;
    QorRaycastHit hit;
    // The ray is cast from the centre before the position changes and reaches exactly as far as
    // this step's movement. Triggers are ignored because PostEvents tests the point against them.
    const bool hitSomething = QorCollisionDetectionUtil::RayCast(FRay(centre, m), m.magnitude(), MaskOf(collider),
                                                                 QorQueryTriggerInteraction::Ignore, hit);
    // The full movement is applied whether or not the ray hit, and the velocity is kept; a hit
    // only yields an event.
    transform.position += m;
    if (hitSomething) QorPhysicsWorldUtil::PushHitEvent(entity, hit.hitEntity);
    rigidbody.frameMovement = m;
}

void QorRigidbodyUtil::ResolveOverlap(QorEntity entity, QorRigidbodyComp& rigidbody) {
    const QorColliderComp& collider = entity.GetComp<QorColliderComp>();
    if (collider.isTrigger || collider.isPoint()) return;
    // This mask was stored by PreSimulate, so a layer changed during the step takes effect in the
    // next one.
    const QorPhysicsLayerMask mask = entity.GetComp<QorPhysicsBodyComp>().collisionMask;
    QorTransformComp& transform = entity.GetComp<QorTransformComp>();
    auto& colliders = QorCompCollection<QorColliderComp>::instance();
    // The body's bounds, recomputed after each push so that earlier pushes count.
    FBoundingBox a;
    if (!QorColliderUtil::TryGetBounds(entity, collider, a)) return;
    // Goes through the whole collider store rather than the tree, so the cost grows with the
    // number of colliders for each solid box that moves.
    for (const int index : colliders) {
        const auto other = colliders.Item(index);
        const QorEntity o = other.entity;
        if (o == entity || other.comp.isTrigger || other.comp.isPoint() || !mask.Contains(other.comp.layer)) continue;
        FBoundingBox b;
        if (!QorColliderUtil::TryGetBounds(o, other.comp, b) || !a.Intersects(b)) continue;
        bool hasRigidbody = false;
        const QorRigidbodyComp& otherBody = o.FetchComp<QorRigidbodyComp>(hasRigidbody);
        // A rigidbody that does not simulate is no obstacle, in line with PreSimulate taking its
        // box out of the tree.
        if (hasRigidbody && !otherBody.simulate) continue;
        // Per axis, the depth is the sum of the half sizes less the distance between the centres.
        // Extents of 1 and 1 with centres 1.5 apart overlap by 0.5.
        const FVector3 overlap = (a.extents + b.extents) - FVector3::Abs(a.center - b.center);
        const fix p = FMath::Min(FMath::Min(overlap.x, overlap.y), overlap.z);
        // The shallowest axis is the shortest way out. Equal depths choose x before y, and y
        // before z.
        const int axis = p == overlap.x ? 0 : p == overlap.y ? 1 : 2;
        // Points from the other centre towards this one. Equal centres fail the comparison and
        // give the negative direction.
        FVector3 dir = UnitAxis(axis, Axis(a.center, axis) > Axis(b.center, axis));
        // The push never goes along the body's velocity.
        if (Axis(dir, axis) * Axis(rigidbody.velocity, axis) > fix::Zero) dir = -dir;
        // This body takes the whole push and the other stays put. Velocity and frameMovement are
        // unchanged, so the push is not part of the path PostEvents traces, though it does count
        // in the displacement Simulate gives the tree.
        transform.position += dir * p;
        (void)QorColliderUtil::TryGetBounds(entity, collider, a);
    }
}

// Moves without any cast, overlap push or recorded frameMovement, and leaves the tree leaf where
// it was. A caller moving a registered entity this way has to call MovePhysicsEntity itself.
void QorRigidbodyUtil::Integrate(QorEntity entity, QorRigidbodyComp& rigidbody, fix deltaTime) {
    ApplyGravity(rigidbody, deltaTime);
    entity.GetComp<QorTransformComp>().position += rigidbody.velocity * deltaTime;
}

void QorPhysicsUtil::PreSimulate() {
    QorPhysicsWorldComp& world = QorPhysicsWorldUtil::GetWorld();
    const QorCollisionMatrix& matrix = QorPhysicsWorldUtil::GetSettings().layerSettings.collisionMatrix;
    auto& bodies = QorCompCollection<QorPhysicsBodyComp>::instance();
    for (const int index : bodies) {
        auto entry = bodies.Item(index);
        const QorEntity entity = entry.entity;
        QorPhysicsBodyComp& body = entry.comp;
        const BodyParts parts = PartsOf(entity);
        // The body is the entry being visited, so only the other two parts can be missing.
        if (!parts.collider || !parts.transform) continue;
        const QorColliderComp& collider = *parts.collider;
        // Simulate subtracts this position to get the displacement, so it has to be taken before
        // any body moves.
        body.lastFramePos = parts.transform->position;
        // Refreshed every step, so a change of layer or matrix reaches the passes that read the
        // stored mask.
        body.collisionMask = matrix.GetCollisionMask(collider.layer);
        bool hasRigidbody = false;
        const QorRigidbodyComp& rigidbody = entity.FetchComp<QorRigidbodyComp>(hasRigidbody);
        if (body.isPoint != collider.isPoint()) {
            // A script changed the kind: a point leaves the tree, a box enters it
            // unless its rigidbody does not simulate.
            body.isPoint = collider.isPoint();
            if (body.isPoint) {
                QorPhysicsWorldUtil::RemovePhysicsEntity(world, entity);
            } else if (!hasRigidbody || rigidbody.simulate) {
                // Must precede AddPhysicsEntity, which registers a static collider with its cached
                // bounds.
                if (collider.isStatic) body.cachedBounds = QorColliderUtil::CalculateBoundingBox(entity, collider);
                QorPhysicsWorldUtil::AddPhysicsEntity(world, entity, collider);
            }
        }
        // Acts only when simulate was switched. A box added just above may be added again here;
        // the second call finds the proxy and does nothing. Points are left out, so their switch
        // is noticed once they become boxes.
        if (hasRigidbody && !body.isPoint && rigidbody.simulate != body.lastFrameSimulate) {
            if (rigidbody.simulate) {
                QorPhysicsWorldUtil::AddPhysicsEntity(world, entity, collider);
            } else {
                QorPhysicsWorldUtil::RemovePhysicsEntity(world, entity);
            }
            body.lastFrameSimulate = rigidbody.simulate;
        }
    }
}

void QorPhysicsUtil::Simulate(fix deltaTime) {
    QorPhysicsWorldComp& world = QorPhysicsWorldUtil::GetWorld();
    auto& rigidbodies = QorCompCollection<QorRigidbodyComp>::instance();
    for (const int index : rigidbodies) {
        auto entry = rigidbodies.Item(index);
        QorRigidbodyComp& rigidbody = entry.comp;
        const QorEntity entity = entry.entity;
        // Velocity accumulated for a body that does not simulate stays stored until it does.
        if (!rigidbody.simulate) continue;
        const BodyParts parts = PartsOf(entity);
        if (!parts.complete()) continue;
        // Folded in even during a pause, so impulses received while paused act once movement
        // resumes. Clearing it keeps an impulse from being applied twice.
        rigidbody.velocity += rigidbody.accumulateVelocity;
        rigidbody.accumulateVelocity = FVector3::zero;
        if (rigidbody.pausing) {
            rigidbody.pauseTimer -= deltaTime;
            // The comparison is strict, so a timer at exactly zero stays paused. With 0.5 left and
            // steps of 0.25 the timer goes 0.25, 0, -0.25: the pause ends in the third step and
            // movement resumes in the fourth.
            if (rigidbody.pauseTimer < fix::Zero) rigidbody.pausing = false;
        } else {
            QorRigidbodyUtil::Simulate(entity, rigidbody, deltaTime);
        }
        // Points have no leaf in the tree to update.
        if (parts.body->isPoint) continue;
        const FVector3 displacement = parts.transform->position - parts.body->lastFramePos;
        if (displacement != FVector3::zero) {
            // Done inside the loop, so bodies handled later in the same step are cast against this
            // one's new place.
            QorPhysicsWorldUtil::MovePhysicsEntity(world, entity, *parts.collider, displacement);
            continue;
        }
        // A body placed by a script while it did not move: its leaf follows it too.
        FBoundingBox stored, bounds;
        // The displacement is zero here because lastFramePos was read after the script's move. The
        // leaf is updated only when its stored box no longer holds the bounds, which spares the
        // tree work for bodies at rest.
        if (QorBVHTreeUtil::TryGetStoredBox(world.tree, entity, stored) &&
            QorColliderUtil::TryGetBounds(entity, *parts.collider, bounds) && !stored.Contains(bounds)) {
            QorPhysicsWorldUtil::MovePhysicsEntity(world, entity, *parts.collider, displacement);
        }
    }
}

void QorPhysicsUtil::PostEvents() {
    auto& rigidbodies = QorCompCollection<QorRigidbodyComp>::instance();
    auto& colliders = QorCompCollection<QorColliderComp>::instance();
    for (const int index : rigidbodies) {
        const auto entry = rigidbodies.Item(index);
        const QorRigidbodyComp& rigidbody = entry.comp;
        const QorEntity entity = entry.entity;
        if (!rigidbody.simulate) continue;
        const BodyParts parts = PartsOf(entity);
        if (!parts.complete()) continue;
        const QorColliderComp& self = *parts.collider;
        const QorPhysicsLayerMask mask = parts.body->collisionMask;
        const FVector3& moved = rigidbody.frameMovement;
        const fix length = moved.magnitude();
        FBoundingBox a, inset;
        FRay ray;
        if (self.isPoint()) {
            // Rebuilds the step's path from its end: position minus movement is the start, and the
            // ray runs forwards from there.
            ray = FRay(parts.transform->position - moved, moved);
        } else {
            if (!QorColliderUtil::TryGetBounds(entity, self, a)) continue;
            inset = a;
            inset.Expand(-self.skinWidth);
        }
        const FVector3 back = -moved.normalized();
        for (const int o : colliders) {
            const auto other = colliders.Item(o);
            // At least one side must be a trigger, since pairs of solids are reported by the
            // movement itself. Only the other collider's generateOverlapEvents is consulted, not
            // this one's.
            if (other.entity == entity || !(self.isTrigger || other.comp.isTrigger) ||
                !other.comp.generateOverlapEvents || !mask.Contains(other.comp.layer)) {
                continue;
            }
            FBoundingBox b;
            if (!QorColliderUtil::TryGetBounds(other.entity, other.comp, b)) continue;
            fix distance;
            if (self.isPoint()) {
                // The length limit keeps out triggers that lie ahead on the ray but were not
                // reached in this step. Points raise hit pairs only, never overlap pairs.
                if (ray.Intersects(b, distance) && distance < length) {
                    QorPhysicsWorldUtil::PushHitEvent(entity, other.entity);
                }
                continue;
            }
            // Uses the full box at its final place, so this pair means the two still overlap at
            // the end of the step.
            if (a.Intersects(b)) QorPhysicsWorldUtil::PushOverlapEvent(entity, other.entity);
            // Backwards over the step's movement: what the box passed through.
            if (QorCollisionDetectionUtil::BoxCast(inset, back, length, b, distance)) {
                // A box of size 1 that moved from x 6 to x 10 does not overlap a trigger of size 1
                // at x 8 at the end, yet the sweep back finds it. A trigger can yield both an
                // overlap and a hit pair in one step.
                QorPhysicsWorldUtil::PushHitEvent(entity, other.entity);
            }
        }
    }
}

}  // namespace qor
