#pragma once
// The render side of an entity's skeleton: its render comp (buffers and engine
// mesh) shown through the entity's render object, and the render phase that
// publishes sockets and rebuilds every mesh.
#include "animation/qor_skeleton_comps.h"
#include "ecs/system.h"

namespace qor {

class QorSkeletonRenderInitializeSystem final : public QorCompInitializeSystem<QorSkeletonRenderComp> {
public:
    // Buffers from the skeleton data, a mesh named after the entity and a render
    // object comp that shows it on the skeleton comp's layers.
    void Initialize(QorEntity entity, QorSkeletonRenderComp& comp) override;
};

class QorSkeletonRenderDestroySystem final : public QorCompDestroySystem<QorSkeletonRenderComp> {
public:
    void Destroy(QorEntity entity, QorSkeletonRenderComp& comp) override;
};

class QorSkeletonRenderSystem final : public QorRenderSystem {
public:
    void Render() override;
    // Rebuilds the comp's sockets from the pose: every socket bone by name, in
    // skeleton space.
    static void UpdateSockets(const QorSkeleton& skeleton, QorSkeletonComp& comp);
};

}  // namespace qor
