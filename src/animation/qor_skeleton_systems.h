#pragma once
// The component systems that build an entity's pose when it gets a skeleton comp
// and take it down with the comp.
#include "animation/qor_skeleton_comps.h"
#include "ecs/system.h"
#include "ecs/system_table.h"

namespace qor {

class QorSkeletonInitializeSystem final : public QorCompInitializeSystem<QorSkeletonComp> {
public:
    // The runtime comp, then the persona runtime comp when there is persona data.
    void Initialize(QorEntity entity, QorSkeletonComp& comp) override;
};

class QorSkeletonRuntimeInitializeSystem final : public QorCompInitializeSystem<QorSkeletonRuntimeComp> {
public:
    // Builds the pose from the entity's skeleton comp, then adds the render comp. A
    // skeleton comp without data gets an empty pose and one logged error.
    void Initialize(QorEntity entity, QorSkeletonRuntimeComp& comp) override;
};

class QorSkeletonDestroySystem final : public QorCompDestroySystem<QorSkeletonComp> {
public:
    void Destroy(QorEntity entity, QorSkeletonComp& comp) override;
};

class QorSkeletonRuntimeDestroySystem final : public QorCompDestroySystem<QorSkeletonRuntimeComp> {
public:
    void Destroy(QorEntity entity, QorSkeletonRuntimeComp& comp) override;
};

// The animation systems in their order.
void AddAnimationSystems(QorSystemTable& table);

}  // namespace qor
