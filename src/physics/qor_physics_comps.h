#pragma once
// The physics components (type indices 15 to 18); 15 and 18 are mirrored to the scripts.
#include <cstdint>

#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "foundation/defs/def_describe.h"
#include "foundation/math/fbounds.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "physics/qor_bvh_tree.h"
#include "physics/qor_collision_info.h"
#include "physics/qor_physics_layers.h"
#include "physics/qor_physics_settings.h"
#include "platform/engine/core/object.h"

namespace qor {

struct QorColliderComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    // A box, or a point at the box centre. Scripts may write any number: only Point is a point.
    QorColliderType colliderType;
    QorPhysicsLayer layer;
    // Reports overlaps and hits but blocks nothing.
    bool isTrigger;
    // Bounds computed once, when the collider is added, and kept in the body.
    bool isStatic;
    // Other bodies report overlaps and hits against this collider only when set.
    bool generateOverlapEvents;
    FVector3 center;
    FVector3 size;
    // Inset of the box used by sweeps.
    fix skinWidth;
    FColor outlineColor;
    FColor color;

    bool isPoint() const { return colliderType == QorColliderType::Point; }
};
static_assert(QorCompTypeIndex<QorColliderComp> == 15);

struct QorRigidbodyComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    // The body moves and its box is in the tree.
    bool simulate;
    FVector3 velocity;
    fix gravityScale;
    // While set the body is not moved; cleared when pauseTimer falls below zero.
    bool pausing;
    fix pauseTimer;
    // Added to velocity at the start of the body's next step, then cleared.
    FVector3 accumulateVelocity;
    // The movement of the body's last simulated step, after stops.
    FVector3 frameMovement;
};
static_assert(QorCompTypeIndex<QorRigidbodyComp> == 18);

// Per-step data the physics keeps for a collider's entity. A new record starts
// cleared, also in a reused store slot.
struct QorPhysicsBodyComp {
    QorPhysicsLayerMask collisionMask;
    FVector3 lastFramePos;
    bool lastFrameSimulate;
    // The collider's kind as the tree last saw it.
    bool isPoint;
    // The frozen bounds of a static box collider.
    FBoundingBox cachedBounds;
};
static_assert(QorCompTypeIndex<QorPhysicsBodyComp> == 16);

// On the world's singleton entity: settings, pair sets and the tree. Its
// initialize system fills it; Reset leaves it alone.
struct QorPhysicsWorldComp {
    engine::Handle<QorPhysicsSettings> settings;
    QorCollisionInfoSet thisFrameCollisionInfos;
    QorCollisionInfoSet lastFrameCollisionInfos;
    QorCollisionInfoSet thisFrameHitInfos;
    QorCollisionInfoSet lastFrameHitInfos;
    QorBVHTree tree;
};
static_assert(QorCompTypeIndex<QorPhysicsWorldComp> == 17);

}  // namespace qor

// The fields of each record, their Reset defaults and, for mirrored ones, the script
// form. A field without a Reset mark keeps its value across Reset.
QOR_DEF(qor::QorColliderComp, "QorColliderComp", void,
        QOR_FIELD(colliderType, qor::mark::luaWrite, qor::mark::Reset{qor::QorColliderType::Box}),
        QOR_FIELD(layer, qor::mark::luaWrite, qor::mark::Reset{qor::QorPhysicsLayer{1}}),
        QOR_FIELD(isTrigger, qor::mark::luaWrite, qor::mark::resetFresh), QOR_FIELD(isStatic, qor::mark::resetFresh),
        QOR_FIELD(generateOverlapEvents, qor::mark::luaWrite, qor::mark::Reset{true}),
        QOR_FIELD(center, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(size, qor::mark::luaWrite, qor::mark::Reset{qor::FVector3::one}),
        QOR_FIELD(skinWidth, qor::mark::luaWrite, qor::mark::Reset{qor::fix::EN6}),
        QOR_FIELD(outlineColor, qor::mark::luaWrite, qor::mark::Reset{qor::FColor::green}),
        QOR_FIELD(color, qor::mark::luaWrite, qor::mark::Reset{qor::FColor::clear}));
QOR_DEF(qor::QorRigidbodyComp, "QorRigidbodyComp", void, QOR_FIELD(simulate, qor::mark::luaAll, qor::mark::Reset{true}),
        QOR_FIELD(velocity, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(gravityScale, qor::mark::luaAll, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(pausing, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(pauseTimer, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(accumulateVelocity, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(frameMovement, qor::mark::resetFresh));
QOR_DEF(qor::QorPhysicsBodyComp, "QorPhysicsBodyComp", void,
        QOR_FIELD(collisionMask, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(lastFramePos, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(lastFrameSimulate, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(isPoint, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(cachedBounds, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorPhysicsWorldComp, "QorPhysicsWorldComp", void);
