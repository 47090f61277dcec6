#pragma once
// The mesh of a skeleton that lives on a scene object (the scene player and the
// timeline actor): made on the object's mesh filter once there is data, rebuilt
// and uploaded to the object's renderer every frame, ended with its owner.
#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class QorSceneSkeletonMesh {
public:
    // A dynamic mesh named after the data on the object's filter, the object's
    // renderer and buffers of the data's maxima.
    void Initialize(engine::GameObject& object, const QorSkeletonData& data);
    // Draws the pose at scale 1, clears the mesh and uploads; without a renderer on
    // the object nothing is drawn.
    void Draw(const QorSkeleton& skeleton);
    // Drops the buffers and ends the mesh: deferred while playing, at once otherwise.
    void Destroy();
    // World position, world rotation and local scale of the object, in fixed point.
    static void CopyTransform(const engine::Transform& from, QorTransformComp& to);

    const engine::Handle<engine::Mesh>& mesh() const { return mesh_; }

private:
    engine::Handle<engine::Mesh> mesh_;
    engine::Handle<engine::MeshRenderer> renderer_;
    QorSkeletonRenderComp render_{};
};

}  // namespace qor
