/*
 * Draws the outlined layers into an off-screen map and blends that map over the camera image.
 * OutlineFeature owns the pass and enqueues it without looking at the outline flag; the pass
 * checks the flag in each of its steps. This matters when the flag goes off, because the cleanup
 * step of a pass that is still enqueued is what frees the map.
 */
#include "presentation/render/outline_feature.h"

#include "presentation/render/custom_depth_feature.h"
#include "presentation/render/render_features_util.h"

namespace qor {

namespace E = engine;

void DrawOutlineRenderPass::OnCameraSetup(E::CommandBuffer&, const E::RenderingData& data) {
    if (!RenderFeaturesUtil::outline()) return;
    E::RenderTextureDescriptor d = data.cameraTargetDescriptor;
    d.colorFormat = E::RenderTextureFormat::ARGBHalf;
    // The map has colour only, so the outlined renderers have no depth buffer to be tested against
    // here.
    d.depthBufferBits = 0;
    const float s = DownSampleUtil::ScaleOrFull(downSample, badScaleReported_, profilerTag_, "'s downSample");
    E::RenderingUtils::ReAllocateIfNeeded(opaqueMap_, d, {s, s}, E::FilterMode::Bilinear, E::TextureWrapMode::Clamp, 1,
                                          0.0f, kMapName);
    // Takes the camera's size, not the scaled one: at a scale of 0.5 a 1920 x 1080 camera gets a
    // 960 x 540 map but still reports 1920 x 1080.
    referenceSize_ = {static_cast<float>(d.width), static_cast<float>(d.height)};
    ConfigureTarget(opaqueMap_);
    ConfigureClear(E::ClearFlag::All, E::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void DrawOutlineRenderPass::Execute(E::ScriptableRenderContext& context, E::RenderingData& data) {
    if (!RenderFeaturesUtil::outline() || !opaqueMap_) return;
    E::CommandBuffer* cmd = E::CommandBufferPool::Get(profilerTag_);
    // Filled on the first run only, with the empty pass list as the marker.
    if (draw_.shaderPassNames.empty()) {
        draw_.shaderPassNames.emplace_back("OutlinePlain");
        draw_.queue = E::RenderQueueType::Transparent;
        draw_.layerMask = layerMask_;
        draw_.perObjectData = E::PerObjectData::None;
    }
    cmd->DrawRenderers(draw_);
    static const std::string kSize = "_BlitTextureSize";  // made once: the material's keys are strings
    if (outlineMaterial_) outlineMaterial_->SetVector(kSize, {referenceSize_.x, referenceSize_.y, 0, 0});
    cmd->SetGlobalFloat("_BlitMipLevel", 0.0f);
    cmd->Blit(opaqueMap_, data.cameraColorTarget, E::FilterMode::Bilinear,
              outlineMaterial_ ? std::string_view(outlineMaterial_->name()) : std::string_view(), 0);
    context.ExecuteCommandBuffer(*cmd);
    E::CommandBufferPool::Release(cmd);
}

void DrawOutlineRenderPass::OnCameraCleanup(E::CommandBuffer&) {
    if (!RenderFeaturesUtil::outline()) ReleaseMap();
}

// Settings are copied into the pass here, so later edits to them take effect only after another
// Create.
void OutlineFeature::Create() {
    drawToGlowMap_ = std::make_unique<DrawOutlineRenderPass>(name, settings.layerMask, settings.textureName,
                                                             settings.outlineMaterial);
    drawToGlowMap_->downSample = settings.downSample;
    drawToGlowMap_->renderPassEvent = settings.renderPassEvent;
}

void OutlineFeature::AddRenderPasses(E::ScriptableRenderer& renderer, E::RenderingData& data) {
    if (drawToGlowMap_ && !IsEditorCamera(data)) renderer.EnqueuePass(drawToGlowMap_.get());
}

// The pass has no destructor that frees its map, so the map is released before the pass is
// dropped.
void OutlineFeature::Dispose() {
    if (drawToGlowMap_) drawToGlowMap_->ReleaseMap();
    drawToGlowMap_.reset();
}

}  // namespace qor
