/*
 * Keeps the physics world's settings, tree membership and event pairs, and computes collider
 * bounds. Initialize publishes the world's settings through one static pointer that the rest of
 * the physics code reads, and Destroy withdraws it. Pairs gathered during a step are compared with
 * those of the step before, so events mark changes rather than lasting contact. Static colliders
 * take their bounds from a cache on the body component, which must be filled before they are
 * registered or queried.
 */
#include "physics/qor_physics_world_util.h"

#include "ecs/base_components.h"
#include "ecs/world.h"
#include "foundation/errors/errors.h"
#include "foundation/math/fmatrix.h"
#include "foundation/math/fquaternion.h"
#include "runtime/script/qor_event_bus.h"

namespace qor {

void QorPhysicsWorldUtil::Initialize(QorPhysicsWorldComp& world) {
    world.settings = QorPhysicsSettings::Load();
    world.thisFrameCollisionInfos.Clear();
    world.lastFrameCollisionInfos.Clear();
    world.thisFrameHitInfos.Clear();
    world.lastFrameHitInfos.Clear();
    // The component owns the settings; this pointer only borrows them and must not outlive them.
    settings_ = world.settings.get();
    QorBVHTreeUtil::Initialize(world.tree);
}

void QorPhysicsWorldUtil::Destroy(QorPhysicsWorldComp& world) {
    QorBVHTreeUtil::Destroy(world.tree);
    // Compared first, so destroying one world does not withdraw settings that another has since
    // published. It must precede the reset below, after which the pointers would no longer match
    // and settings_ would dangle.
    if (settings_ == world.settings.get()) settings_ = nullptr;
    world.settings = nullptr;
}

QorPhysicsWorldComp& QorPhysicsWorldUtil::GetWorld() {
    QorWorld& w = QorWorld::current();
    return w.singleton().GetComp<QorPhysicsWorldComp>();
}

const QorPhysicsSettings& QorPhysicsWorldUtil::GetSettings() {
    // Reached when physics code runs before Initialize or after Destroy; HasSettings lets a caller
    // check beforehand.
    if (settings_ == nullptr) throw InvalidOperationError("No physics world is initialised.");
    return *settings_;
}

void QorPhysicsWorldUtil::AddPhysicsEntity(QorPhysicsWorldComp& world, QorEntity entity,
                                           const QorColliderComp& collider) {
    // Makes repeated calls harmless, which PreSimulate relies on when a box is both newly turned
    // from a point and newly simulated.
    if (QorBVHTreeUtil::HasProxy(world.tree, entity)) return;
    QorBVHTreeUtil::CreateProxy(world.tree, entity, QorColliderUtil::GetBounds(entity, collider));
}

void QorPhysicsWorldUtil::RemovePhysicsEntity(QorPhysicsWorldComp& world, QorEntity entity) {
    if (QorBVHTreeUtil::HasProxy(world.tree, entity)) QorBVHTreeUtil::DestroyProxy(world.tree, entity);
}

void QorPhysicsWorldUtil::MovePhysicsEntity(QorPhysicsWorldComp& world, QorEntity entity,
                                            const QorColliderComp& collider, const FVector3& displacement) {
    if (!QorBVHTreeUtil::HasProxy(world.tree, entity)) return;
    // A static collider supplies its cached bounds here, so its leaf does not follow the transform
    // until the cache is recomputed.
    QorBVHTreeUtil::MoveProxy(world.tree, entity, QorColliderUtil::GetBounds(entity, collider), displacement);
}

void QorPhysicsWorldUtil::PushOverlapEvent(QorEntity entity, QorEntity otherEntity) {
    GetWorld().thisFrameCollisionInfos.Add({entity, otherEntity});
}

void QorPhysicsWorldUtil::PushHitEvent(QorEntity entity, QorEntity otherEntity) {
    GetWorld().thisFrameHitInfos.Add({entity, otherEntity});
}

// Pairs are kept from one step to the next, so either entity may have been destroyed since the
// pair was recorded.
bool QorPhysicsWorldUtil::IsValidCollisionInfo(const QorCollisionInfo& info) {
    return !info.entity.destroyed() && !info.otherEntity.destroyed();
}

namespace {

// Raises the event once from each side of the pair.
template <class TEvent>
void RaiseBothWays(const QorCollisionInfo& info) {
    // For the pair (A, B) the first event has A as entity and B as otherEntity, the second the
    // reverse, so a listener need only look at entity to find its own.
    TEvent e;
    e.entity = info.entity;
    e.otherEntity = info.otherEntity;
    QorEventExtensions_Generated::Trigger(e);
    e.entity = info.otherEntity;
    e.otherEntity = info.entity;
    QorEventExtensions_Generated::Trigger(e);
}

// Raises TEvent for each valid pair of `from` that `other` lacks.
template <class TEvent>
void RaiseMissing(const QorCollisionInfoSet& from, const QorCollisionInfoSet& other) {
    for (const QorCollisionInfo& info : from) {
        // Validity is checked right before each pair is raised, because a handler of an earlier
        // pair may have destroyed an entity. A destroyed entity therefore gets no end event
        // either.
        if (QorPhysicsWorldUtil::IsValidCollisionInfo(info) && !other.Contains(info)) RaiseBothWays<TEvent>(info);
    }
}

void MoveInto(QorCollisionInfoSet& last, QorCollisionInfoSet& current) {
    last.Clear();
    for (const QorCollisionInfo& info : current) last.Add(info);
    // Leaves the set empty for the next step's pushes.
    current.Clear();
}

}  // namespace

// Both overlap comparisons need the two sets intact, so MoveInto follows them. With last step {AB}
// and this step {AC}, AC begins, AB ends, and {AC} is kept for the next comparison.
void QorPhysicsWorldUtil::DispatchEvents(QorPhysicsWorldComp& world) {
    RaiseMissing<QorBeginOverlapEvent>(world.thisFrameCollisionInfos, world.lastFrameCollisionInfos);
    RaiseMissing<QorEndOverlapEvent>(world.lastFrameCollisionInfos, world.thisFrameCollisionInfos);
    MoveInto(world.lastFrameCollisionInfos, world.thisFrameCollisionInfos);
    // Hits have no end event. A body resting on the floor pushes the same pair each step, but only
    // the first raises an event; it takes a step without the pair before it can be raised again.
    RaiseMissing<QorOnHitEvent>(world.thisFrameHitInfos, world.lastFrameHitInfos);
    MoveInto(world.lastFrameHitInfos, world.thisFrameHitInfos);
}

void QorColliderUtil::Initialize(QorEntity entity, QorColliderComp& collider) {
    QorPhysicsBodyComp& body = entity.GetComp<QorPhysicsBodyComp>();
    // Recorded so that PreSimulate can notice a later change between point and box.
    body.isPoint = collider.isPoint();
    if (collider.isPoint()) return;
    // AddPhysicsEntity reads these cached bounds for a static collider, so they have to be set
    // first.
    if (collider.isStatic) body.cachedBounds = CalculateBoundingBox(entity, collider);
    QorPhysicsWorldUtil::AddPhysicsEntity(QorPhysicsWorldUtil::GetWorld(), entity, collider);
}

void QorColliderUtil::Destroy(QorEntity entity, QorColliderComp&) {
    // Also a point that was a box: its leaf would otherwise pass to the slot's next owner.
    QorPhysicsWorldUtil::RemovePhysicsEntity(QorPhysicsWorldUtil::GetWorld(), entity);
}

FBoundingBox QorColliderUtil::GetBounds(QorEntity entity, const QorColliderComp& collider) {
    if (collider.isStatic) return entity.GetComp<QorPhysicsBodyComp>().cachedBounds;
    return CalculateBoundingBox(entity, collider);
}

bool QorColliderUtil::TryGetBounds(QorEntity entity, const QorColliderComp& collider, FBoundingBox& bounds) {
    bool valid = false;
    // A static collider needs only its body here, so this succeeds even when the entity has no
    // transform.
    if (collider.isStatic) {
        const QorPhysicsBodyComp& body = entity.FetchComp<QorPhysicsBodyComp>(valid);
        if (valid) bounds = body.cachedBounds;
        return valid;
    }
    const QorTransformComp& transform = entity.FetchComp<QorTransformComp>(valid);
    if (valid) bounds = CalculateBoundingBox(collider, transform);
    return valid;
}

FBoundingBox QorColliderUtil::CalculateBoundingBox(QorEntity entity, const QorColliderComp& collider) {
    return CalculateBoundingBox(collider, entity.GetComp<QorTransformComp>());
}

FBoundingBox QorColliderUtil::CalculateBoundingBox(const QorColliderComp& collider, const QorTransformComp& transform) {
    const FVector3& c = collider.center;
    const FVector3& s = collider.size;
    const FVector3& p = transform.position;
    const FVector3& k = transform.scale;
    if (transform.rotation == FQuaternion::identity) {
        // Without rotation the box stays aligned and only needs scaling and moving. Abs keeps the
        // size positive under a negative scale: size 2 at scale -3 gives 6.
        return FBoundingBox(FVector3::Scale(c, k) + p, FVector3::Abs(FVector3::Scale(s, k)));
    }
    const FVector3 h = s * fix::Half;
    // Scale is applied first, then rotation, so the columns are the box's own axes, rotated and
    // stretched.
    const FMatrix m = FMatrix::Rotate(transform.rotation) * FMatrix::Scale(k);
    const FVector3 a0 = m.GetColumn(0), a1 = m.GetColumn(1), a2 = m.GetColumn(2);
    const FVector3 centre = a0 * c.x + a1 * c.y + a2 * c.z + p;
    // Each axis adds its absolute reach to the half size. For size (4, 2, 2) turned 90 degrees
    // about z at scale 1, the parts are (0, 2, 0), (1, 0, 0) and (0, 0, 1), so e is (1, 2, 1).
    const FVector3 e = FVector3::Abs(a0 * h.x) + FVector3::Abs(a1 * h.y) + FVector3::Abs(a2 * h.z);
    // The constructor takes the full size, hence the doubling: the example becomes (2, 4, 2).
    return FBoundingBox(centre, e * fix::Two);
}

// Agrees with the centre of CalculateBoundingBox when the rotation is identity or the collider's
// centre is zero.
FVector3 QorColliderUtil::CalculateCenter(const QorColliderComp& collider, const QorTransformComp& transform) {
    return FVector3::Scale(collider.center, transform.scale) + transform.position;
}

// Judged by the rigidbody alone; the collider's isStatic flag, which decides whether cached bounds
// are used, is not consulted.
bool QorColliderUtil::IsStatic(QorEntity entity, const QorColliderComp&) { return !entity.HasComp<QorRigidbodyComp>(); }

}  // namespace qor
