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
#include "platform/engine/object.h"

namespace qor {

enum class QorColliderType : std::int32_t { Box = 0, Point = 1 };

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

    void Reset() {
        colliderType = QorColliderType::Box;
        layer = QorPhysicsLayer{1};
        isTrigger = false;
        isStatic = false;
        generateOverlapEvents = true;
        center = FVector3::zero;
        size = FVector3::one;
        skinWidth = fix::EN6;
        outlineColor = FColor::green;
        color = FColor::clear;
    }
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

    void Reset() {
        simulate = true;
        velocity = FVector3::zero;
        gravityScale = fix::One;
        pausing = false;
        pauseTimer = fix::Zero;
        accumulateVelocity = FVector3::zero;
        frameMovement = FVector3::zero;
    }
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

    void Reset() {
        collisionMask = {};
        lastFramePos = FVector3::zero;
        lastFrameSimulate = false;
        isPoint = false;
        cachedBounds = {};
    }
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

    void Reset() {}
};
static_assert(QorCompTypeIndex<QorPhysicsWorldComp> == 17);

}  // namespace qor

// The fields of the mirrored records and their script form.
QOR_DEF(qor::QorColliderComp, "QorColliderComp", void, QOR_FIELD(colliderType, qor::mark::luaWrite),
        QOR_FIELD(layer, qor::mark::luaWrite), QOR_FIELD(isTrigger, qor::mark::luaWrite), QOR_FIELD(isStatic),
        QOR_FIELD(generateOverlapEvents, qor::mark::luaWrite), QOR_FIELD(center, qor::mark::luaWrite),
        QOR_FIELD(size, qor::mark::luaWrite), QOR_FIELD(skinWidth, qor::mark::luaWrite),
        QOR_FIELD(outlineColor, qor::mark::luaWrite), QOR_FIELD(color, qor::mark::luaWrite));
QOR_DEF(qor::QorRigidbodyComp, "QorRigidbodyComp", void, QOR_FIELD(simulate, qor::mark::luaAll),
        QOR_FIELD(velocity, qor::mark::luaAll), QOR_FIELD(gravityScale, qor::mark::luaAll),
        QOR_FIELD(pausing, qor::mark::luaAll), QOR_FIELD(pauseTimer, qor::mark::luaAll),
        QOR_FIELD(accumulateVelocity, qor::mark::luaAll), QOR_FIELD(frameMovement));
