/*
 * Moves values between component records and the engine objects that show them. The transform is
 * read from the object, while camera, mesh and sprite settings are written to it. The writers
 * dereference the engine components they fetch, so those listed in DependOnUnityComp must be
 * present first; the sync helper adds them in Initialize.
 */
#include "ecs/base_components.h"

#include "ecs/world.h"
#include "foundation/engine_math/fconvert.h"
#include "platform/engine/core/game_object.h"

namespace qor {

void QorTransformComp::Sync(engine::GameObject& go) {
    const engine::Transform& t = go.transform();
    position = FixedMathExtension::ToFVector3(t.localPosition());
    rotation = FixedMathExtension::ToFQuaternion(t.localRotation());
    scale = FixedMathExtension::ToFVector3(t.localScale());
}

void QorCameraComp::Sync(engine::GameObject& go) {
    engine::Camera& camera = *go.GetComponent<engine::Camera>();
    camera.orthographic = orthographic;
    if (orthographic) {
        // One field serves both projections: 60 means 60 degrees in perspective but a size of 60
        // when orthographic.
        camera.orthographicSize = fieldOfView.AsFloat();
    } else {
        camera.fieldOfView = fieldOfView.AsFloat();
    }
    camera.nearClipPlane = clipping.x.AsFloat();
    camera.farClipPlane = clipping.y.AsFloat();
    // The plain cast relies on both enums having the same numbering.
    camera.clearFlags = static_cast<engine::CameraClearFlags>(clearFlags);
    // Not listed in DependOnUnityComp, so it is added here on demand.
    go.GetOrAddComponent<engine::CameraRenderData>()->renderPostProcessing = true;
    if (isCustomSkybox && skyboxMaterial) {
        if (auto skybox = go.GetComponent<engine::Skybox>()) skybox->material = skyboxMaterial;
    }
}

void QorRenderMeshComp::Sync(engine::GameObject& go) {
    go.SetLayer(renderLayer.layer);
    go.GetComponent<engine::MeshFilter>()->sharedMesh = mesh;
    engine::MeshRenderer& renderer = *go.GetComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = material;
    renderer.sortingLayerID = sortingLayer.id;
    renderer.sortingOrder = orderInLayer;
}

void QorSpriteComp::Sync(engine::GameObject& go) {
    engine::SpriteRenderer& renderer = *go.GetComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.color = FixedMathExtension::ToColor(color);
    renderer.sortingOrder = sortingOrder;
}

QorTransformComp& QorEntityTransform(QorEntity entity) { return entity.GetComp<QorTransformComp>(); }

}  // namespace qor
