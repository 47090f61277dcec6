/*
 * Draws chosen opaque renderers into a texture that all features of this type share. For each
 * camera, SetupRenderPasses sizes the texture, binds it globally and hands it to the pass; the
 * pass then targets and clears it, draws, and drops its reference in cleanup. A pass that was
 * handed no texture does nothing, so the set-up must come before the pass runs.
 */
#include "presentation/render/custom_depth_feature.h"

#include "presentation/render/profiled_commands.h"

namespace qor {

bool IsEditorCamera(const engine::RenderingData& data) {
    return data.cameraType == engine::CameraType::Preview || data.cameraType == engine::CameraType::SceneView;
}

void CustomDepthPass::OnCameraSetup(engine::CommandBuffer&, const engine::RenderingData&) {
    if (!customTexture_) return;
    ConfigureTarget(customTexture_);
    ConfigureClear(engine::ClearFlag::All, engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

void CustomDepthPass::Execute(engine::ScriptableRenderContext& context, engine::RenderingData&) {
    if (!customTexture_) return;
    // The draw settings are filled on the first run and kept; an empty name list marks that they
    // are still unset.
    if (draw_.shaderPassNames.empty()) {
        draw_.shaderPassNames.emplace_back("UniversalForward");
        draw_.queue = engine::RenderQueueType::Opaque;
        draw_.layerMask = layerMask_;
        draw_.perObjectData = engine::PerObjectData::None;
    }
    // Set on every run, since the material is a public field that can change after the first one.
    draw_.overrideMaterial = material;
    RunProfiled(context, profilerTag_, profilerTag_, [&](engine::CommandBuffer& cmd) { cmd.DrawRenderers(draw_); });
}

void CustomDepthFeature::Create() {
    pass_ = std::make_unique<CustomDepthPass>(name, settings.textureName, settings.layerMask);
    pass_->downSample = settings.downSample;
    pass_->renderPassEvent = settings.renderPassEvent;
    pass_->material = settings.material;
}

void CustomDepthFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) {
    if (pass_ && !IsEditorCamera(data)) renderer.EnqueuePass(pass_.get());
}

void CustomDepthFeature::SetupRenderPasses(engine::ScriptableRenderer&, const engine::RenderingData& data) {
    if (!pass_) return;
    // A Quarter setting turns a 1920x1080 camera into 480x270; an unknown code gives scale 1
    // instead of an exception.
    const float scale = DownSampleUtil::ScaleOrFull(settings.downSample, badScaleReported_, name, "'s downSample");
    engine::RenderingUtils::ReAllocateIfNeeded(CustomDepthHandle, data.cameraTargetDescriptor, {scale, scale},
                                               engine::FilterMode::Bilinear, engine::TextureWrapMode::Clamp, 1, 0.0f,
                                               settings.textureName);
    // Binding and hand-over follow the allocation because it may replace the handle when the size
    // or format changes.
    engine::GlobalTextures::Set(settings.textureName, CustomDepthHandle);
    pass_->Setup(CustomDepthHandle);
}

void CustomDepthFeature::Dispose() {
    engine::RTHandles::Release(CustomDepthHandle);
    pass_.reset();
}

}  // namespace qor
