/*
 * Renders a mirrored view of the scene each time a suitable camera begins rendering, and publishes
 * it as a global texture. Enabling the component subscribes to the pipeline's event and sets up
 * the object's own camera; the event handler then sizes the map, derives the mirrored view and
 * clipped projection, and renders. The handler works on the reflection camera found at enabling,
 * so a camera added later needs another InitializeCamera. Disabling unsubscribes and frees the
 * map.
 */
#include "presentation/render/planar_reflections.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/application.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera_matrices.h"

namespace qor {

namespace E = engine;

namespace {

E::Vector3 Forward(const E::Transform& t) { return E::Rotate(t.rotation(), {0.0f, 0.0f, 1.0f}); }

}  // namespace

// Builds a fresh component and copies settings one by one. A member-wise copy would also take the
// subscription number, and disabling the copy would then remove the original's handler.
std::shared_ptr<E::Component> PlanarReflections::Clone() const {
    auto copy = std::make_shared<PlanarReflections>();
    copy->SetEnabled(enabled());
    copy->offset = offset;
    copy->layerMask = layerMask;
    copy->renderScale = renderScale;
    return copy;
}

bool PlanarReflections::IsEnable() { return E::RenderPipelineSettings::current().planarReflections; }

E::RenderTextureDescriptor PlanarReflections::GetDescriptor(const E::Camera& camera) {
    renderScale = 0.3f;
    E::RenderTextureDescriptor d;
    // A 1920 x 1080 camera gives 576 x 324; a 10-pixel side gives 3, which is raised to 4.
    d.width = std::max(static_cast<int>(renderScale * static_cast<float>(camera.targetPixelWidth())), 4);
    d.height = std::max(static_cast<int>(renderScale * static_cast<float>(camera.targetPixelHeight())), 4);
    d.colorFormat = E::RenderTextureFormat::Default;
    d.depthBufferBits = 32;
    d.msaaSamples = 1;
    d.autoGenerateMips = false;
    return d;
}

// Builds I - 2nn^T with translation -2dn, stored column by column. With normal (0, 1, 0), height 2
// and offset 0.01, d is -2.01 and the y translation 4.02, so a point at y = 5 lands at -0.98, as
// far below 2.01 as it was above. The forward vector must have unit length for this to hold.
E::Matrix4x4 PlanarReflections::GetReflectionMatrix() const {
    const E::Vector3 n = Forward(transform());
    const E::Vector3 p = transform().position();
    const float d = -(p.x * n.x + p.y * n.y + p.z * n.z) - offset;
    const float v[3] = {n.x, n.y, n.z};
    E::Matrix4x4 m;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            m.m[static_cast<std::size_t>(column * 4 + row)] = (row == column ? 1.0f : 0.0f) - 2.0f * v[row] * v[column];
        }
        m.m[static_cast<std::size_t>(12 + row)] = -2.0f * d * v[row];
    }
    return m;
}

E::Vector4 PlanarReflections::GetReflectionPlane(const E::Camera& camera) const {
    const E::Vector3 n = Forward(transform());
    const E::Vector3 p = transform().position();
    const E::Vector3 q{p.x + offset * n.x, p.y + offset * n.y, p.z - 0.1f + offset * n.z};
    const E::Matrix4x4 view = E::WorldToCameraMatrix(camera);
    const E::Vector3 qc = E::MultiplyPoint3x4(view, q);
    E::Vector3 nc = E::MultiplyVector(view, n);
    const float length = std::sqrt(nc.x * nc.x + nc.y * nc.y + nc.z * nc.z);
    // A degenerate normal becomes zero here, which avoids dividing by almost nothing.
    nc = length > 1e-5f ? E::Vector3{nc.x / length, nc.y / length, nc.z / length} : E::Vector3{};
    // The fourth component makes the plane equation zero at qc: with an identity view, normal (0,
    // 1, 0) and height 2 at offset 0.01, the result is (0, 1, 0, -2.01).
    return {nc.x, nc.y, nc.z, -(qc.x * nc.x + qc.y * nc.y + qc.z * nc.z)};
}

void PlanarReflections::InitializeCamera() {
    reflectionCamera_ = gameObject().GetComponent<E::Camera>();
    cameraData_ = gameObject().GetComponent<E::CameraRenderData>();
    if (reflectionCamera_) {
        reflectionCamera_->cameraType = static_cast<int>(E::CameraType::Game);
        reflectionCamera_->targetTexture =
            renderTexture_ ? E::Handle<E::RenderTexture>(renderTexture_->texture) : E::Handle<E::RenderTexture>();
        // Keeps the pipeline from rendering this camera by itself; it is drawn only by the
        // explicit call in BeginCameraRendering.
        reflectionCamera_->enabled = false;
    }
    if (cameraData_) {
        cameraData_->renderShadows = false;
        cameraData_->renderPostProcessing = false;
        cameraData_->requiresDepthOption = E::CameraOverrideOption::Off;
        cameraData_->requiresColorOption = E::CameraOverrideOption::Off;
        cameraData_->rendererIndex = kRendererIndex;
    }
}

void PlanarReflections::SafeDestroyObject(const E::Handle<E::Object>& object) {
    if (!object) return;
    if (E::Application::isPlaying()) {
        E::Destroy(object);
    } else {
        E::DestroyImmediate(object);
    }
}

// The handler captures this, so it must be removed in OnDisabled before the component goes away.
void PlanarReflections::OnEnabled() {
    subscription_ = E::RenderPipeline::beginCameraRendering().Add(
        [this](E::ScriptableRenderContext& context, E::Camera& camera) { BeginCameraRendering(context, camera); });
    InitializeCamera();
}

void PlanarReflections::OnDisabled() {
    E::RenderPipeline::beginCameraRendering().Remove(subscription_);
    subscription_ = 0;
    ReleaseMap();
}

void PlanarReflections::ReleaseMap() {
    E::RTHandles::Release(renderTexture_);
    // Forgetting the description as well makes the next render set up a new map.
    previousDescriptor_ = {};
}

void PlanarReflections::BeginCameraRendering(E::ScriptableRenderContext& context, E::Camera& camera) {
    if (!IsEnable()) {
        ReleaseMap();
        return;
    }
    // The object needs its own camera to render the reflection with.
    if (!reflectionCamera_ || &camera == reflectionCamera_.get()) return;
    const auto type = static_cast<E::CameraType>(camera.cameraType);
    // Scene view cameras pass without the tag; any other camera needs it.
    const bool main = camera.gameObject().CompareTag("MainCamera") && type != E::CameraType::Preview &&
                      type != E::CameraType::Reflection;
    if (!main && type != E::CameraType::SceneView) return;
    E::CommandBuffer* cmd = E::CommandBufferPool::Get("PlanarReflections");
    context.ExecuteCommandBuffer(*cmd);
    cmd->Clear();
    const E::RenderTextureDescriptor d = GetDescriptor(camera);
    if (!renderTexture_ || !(d == previousDescriptor_)) {
        E::RTHandles::Release(renderTexture_);
        E::RenderingUtils::ReAllocateIfNeeded(renderTexture_, d, {1.0f, 1.0f}, E::FilterMode::Bilinear,
                                              E::TextureWrapMode::Clamp, 1, 0.0f, kTextureName);
        previousDescriptor_ = d;
        // The camera would otherwise still point at the map just released.
        reflectionCamera_->targetTexture = E::Handle<E::RenderTexture>(renderTexture_->texture);
    }
    E::Camera& reflection = *reflectionCamera_;
    // Reads right to left: a world point is mirrored first and then taken into the viewing
    // camera's space. This is set before the next step because the clip plane is computed for the
    // reflection camera.
    reflection.worldToCameraMatrixOverride = E::Multiply(E::WorldToCameraMatrix(camera), GetReflectionMatrix());
    reflection.projectionMatrixOverride =
        E::CalculateObliqueMatrix(E::ProjectionMatrix(camera), GetReflectionPlane(reflection));
    reflection.cullingMask = layerMask;
    reflection.allowHDR = camera.allowHDR;
    reflection.allowMSAA = false;
    reflection.enabled = false;
    cmd->EnableShaderKeyword(kKeyword);
    // Recorded commands act only when executed, so the keyword is submitted before the nested
    // render; clearing afterwards keeps it from being submitted twice.
    context.ExecuteCommandBuffer(*cmd);
    cmd->Clear();
    // Mirroring reverses triangle winding, so without this the front faces would be culled. It is
    // global state and must be put back right after the render.
    E::GL::SetInvertCulling(true);
    E::RenderPipeline::RenderSingleCamera(context, reflection);
    E::GL::SetInvertCulling(false);
    cmd->DisableShaderKeyword(kKeyword);
    context.ExecuteCommandBuffer(*cmd);
    cmd->Clear();
    // Published last, when the map holds this camera's reflection.
    cmd->SetGlobalTexture(kTextureName, renderTexture_);
    context.ExecuteCommandBuffer(*cmd);
    E::CommandBufferPool::Release(cmd);
}

}  // namespace qor
