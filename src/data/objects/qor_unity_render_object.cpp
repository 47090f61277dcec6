/*
 * Gives an object the components it is drawn with and pushes property overrides to its renderer.
 * Initialize fills the three members the other methods work on; SetVisibility and
 * UpdatePropertyBlock throw when one they need is missing, while ResetComps skips it.
 */
#include "data/objects/qor_unity_render_object.h"

#include "data/objects/qor_missing_component.h"
#include "platform/engine/core/scene.h"

namespace qor {

QorUnityRenderObject::QorUnityRenderObject(const QorUnityRenderObject& other)
    : engine::Behaviour(other), meshRenderer(other.meshRenderer), meshFilter(other.meshFilter) {
    // Each copy draws with its own overrides.
    if (other.propertyBlock) propertyBlock = std::make_shared<engine::MaterialPropertyBlock>(*other.propertyBlock);
}

// The copy constructor takes over the source's handles as they are; remapping lets them follow the
// copied components.
void QorUnityRenderObject::RemapReferences(const engine::ObjectRemap& remap) {
    remap(meshRenderer);
    remap(meshFilter);
}

void QorUnityRenderObject::Initialize() {
    meshRenderer = gameObject().GetOrAddComponent<engine::MeshRenderer>();
    meshFilter = gameObject().GetOrAddComponent<engine::MeshFilter>();
    // A second Initialize replaces the block, so overrides set in the earlier one are dropped.
    propertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
}

void QorUnityRenderObject::SetVisibility(bool visible) {
    if (!meshRenderer) QorThrowMissingComponent(*this, "MeshRenderer", "QorUnityRenderObject.SetVisibility");
    meshRenderer->enabled = visible;
}

void QorUnityRenderObject::UpdatePropertyBlock() {
    if (!meshRenderer) QorThrowMissingComponent(*this, "MeshRenderer", "QorUnityRenderObject.UpdatePropertyBlock");
    if (!propertyBlock) {
        QorThrowMissingComponent(*this, "MaterialPropertyBlock", "QorUnityRenderObject.UpdatePropertyBlock");
    }
    // Changes made to the block are handed to the renderer here, so call this after editing it.
    meshRenderer->SetPropertyBlock(*propertyBlock);
}

void QorUnityRenderObject::ResetComps() {
    if (meshRenderer) meshRenderer->sharedMaterial = nullptr;
    if (meshFilter) meshFilter->sharedMesh = nullptr;
    if (propertyBlock) propertyBlock->Clear();
}

void QorUnityRenderObject::OnDestroyed() {
    // Applies to components Initialize found as well as to those it added.
    engine::Destroy(meshRenderer);
    engine::Destroy(meshFilter);
    meshRenderer = nullptr;
    meshFilter = nullptr;
}

}  // namespace qor
