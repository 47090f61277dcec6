#pragma once
// The physics components (type indices 15 to 18); 15 and 18 are mirrored to the scripts.
#include <cstdint>

#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"

namespace qor {

enum class QorColliderType : std::int32_t { Box = 0, Point = 1 };

// One layer bit of the physics layer matrix.
struct QorPhysicsLayer {
    std::int32_t value;
    friend bool operator==(const QorPhysicsLayer&, const QorPhysicsLayer&) = default;
};

struct QorColliderComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    QorColliderType colliderType;
    QorPhysicsLayer layer;
    bool isTrigger;
    bool isStatic;
    bool generateOverlapEvents;
    FVector3 center;
    FVector3 size;
    fix skinWidth;
    FColor outlineColor;
    FColor color;

    void Reset() {
        colliderType = QorColliderType::Box;
        layer = QorPhysicsLayer{1};
        isTrigger = false;
        isStatic = false;
        generateOverlapEvents = true;
        center = FVector3::zero;
        size = FVector3::one;
        skinWidth = fix::One / fix(1000000);
        outlineColor = FColor::green;
        color = FColor::clear;
    }
};
static_assert(QorCompTypeIndex<QorColliderComp> == 15);

struct QorRigidbodyComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    bool simulate;
    FVector3 velocity;
    fix gravityScale;
    bool pausing;
    fix pauseTimer;
    FVector3 accumulateVelocity;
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

// Host-only components, not mirrored to the scripts. They hold their type index
// here; their fields come with the systems that use them.
struct QorPhysicsBodyComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorPhysicsBodyComp> == 16);

struct QorPhysicsWorldComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorPhysicsWorldComp> == 17);

}  // namespace qor
