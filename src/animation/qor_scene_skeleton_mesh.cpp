/*
 * Shows a skeleton on a scene object without going through the entity render systems. Initialize
 * ties a new mesh to the object and sizes the buffers, Draw refills both from a pose, and Destroy
 * gives them up; the mesh handle marks the time between, since Draw does nothing while it is null.
 */
#include "animation/qor_scene_skeleton_mesh.h"

#include "animation/qor_skeleton_render_util.h"
#include "animation/qor_unity_mesh_util.h"
#include "foundation/engine_math/fconvert.h"
#include "platform/engine/base/application.h"
#include "platform/engine/core/scene.h"

namespace qor {

void QorSceneSkeletonMesh::Initialize(engine::GameObject& object, const QorSkeletonData& data) {
    mesh_ = engine::Handle<engine::Mesh>::Make(data.name());
    mesh_->MarkDynamic();
    if (auto filter = object.GetComponent<engine::MeshFilter>()) filter->sharedMesh = mesh_;
    // Looked up once and kept, so a renderer added to the object later is not noticed until
    // Initialize runs again.
    renderer_ = object.GetComponent<engine::MeshRenderer>();
    QorReset(render_);
    QorSkeletonRenderUtil::Initialize(render_, &data);
}

void QorSceneSkeletonMesh::Draw(const QorSkeleton& skeleton) {
    if (!mesh_) return;
    QorSkeletonRenderUtil::Draw(skeleton, render_.renderData, 1.0f);
    // Cleared before the renderer is tested, so without one the mesh ends up empty and shows no
    // stale pose.
    mesh_->Clear();
    if (renderer_) QorUnityMeshUtil::ApplyMesh(render_.renderData, *mesh_, *renderer_);
}

void QorSceneSkeletonMesh::Destroy() {
    QorSkeletonRenderUtil::Destroy(render_);
    if (engine::Application::isPlaying())
        engine::Destroy(mesh_);
    else
        engine::DestroyImmediate(mesh_);
    mesh_ = nullptr;
}

void QorSceneSkeletonMesh::CopyTransform(const engine::Transform& from, QorTransformComp& to) {
    to.position = FixedMathExtension::ToFVector3(from.position());
    to.rotation = FixedMathExtension::ToFQuaternion(from.rotation());
    to.scale = FixedMathExtension::ToFVector3(from.localScale());
}

}  // namespace qor
