/*
 * Draws one layer's distortion renderers into a texture that lives for a single camera render.
 * Setup allocates, targets and clears it, Execute draws and then binds it for later shaders, and
 * cleanup releases it.
 */
#include "presentation/render/distortion_feature.h"

#include <algorithm>

#include "presentation/render/custom_depth_feature.h"
#include "presentation/render/profiled_commands.h"

namespace qor {

void DistortionPass::OnCameraSetup(engine::CommandBuffer&, const engine::RenderingData& data) {
    engine::RenderTextureDescriptor d = data.cameraTargetDescriptor;
    d.autoGenerateMips = false;
    d.depthBufferBits = 0;
    d.colorFormat = engine::RenderTextureFormat::RGHalf;
    // Each shift halves the size, so 1920 shifted by 2 is 480; the floor of 1 keeps a tiny camera
    // target from reaching a zero size.
    d.width = std::max(1, d.width >> downSampling_);
    d.height = std::max(1, d.height >> downSampling_);
    engine::RenderingUtils::ReAllocateIfNeeded(texture_, d, {1.0f, 1.0f}, engine::FilterMode::Bilinear,
                                               engine::TextureWrapMode::Clamp, 1, 0.0f, kTextureName);
    ConfigureTarget(texture_);
    ConfigureClear(engine::ClearFlag::Color, engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

void DistortionPass::Execute(engine::ScriptableRenderContext& context, engine::RenderingData&) {
    RunProfiled(context, "Distortion Pass", "Distortion Pass", [&](engine::CommandBuffer& cmd) {
        cmd.DrawRenderers(draw_);
        cmd.SetGlobalTexture(kTextureName, texture_);
        // Every run, so a debug view switched on earlier goes off.
        if (debugView_) {
            cmd.EnableShaderKeyword(kDebugKeyword);
        } else {
            cmd.DisableShaderKeyword(kDebugKeyword);
        }
    });
}

void DistortionPass::OnCameraCleanup(engine::CommandBuffer&) { engine::RTHandles::Release(texture_); }

void DistortionFeature::Create() {
    // The clamp keeps the shift count valid, as a negative shift is undefined. Layer, shift and
    // debug view are fixed here, so changing them takes another Create, whereas the pass event is
    // copied for each camera.
    pass_ = std::make_unique<DistortionPass>(layer, std::clamp(downSampling, 0, 4), debugView);
}

void DistortionFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) {
    if (!pass_ || IsEditorCamera(data)) return;
    pass_->renderPassEvent = renderPassEvent;
    renderer.EnqueuePass(pass_.get());
}

}  // namespace qor
