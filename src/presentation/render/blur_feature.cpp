/*
 * Turns a reference count into a single blurred render. The count's step up from zero raises a
 * static flag; while it is up, AddRenderPasses queues the pass, which allocates its two textures,
 * blits back and forth between them and lowers the flag in cleanup. Count and flag are static, so
 * callers need no feature object, and the last release reaches the textures through the static
 * pass pointer.
 */
#include "presentation/render/blur_feature.h"

#include <algorithm>
#include <utility>

#include "platform/engine/base/process_state.h"
#include "presentation/render/custom_depth_feature.h"

namespace qor {

// Execute keeps its first and last blits outside the loop, so two is the smallest count it can
// carry out; a downsample of at least 1 keeps the scale's division off zero.
BlurPass::BlurPass(std::string profilerTag, std::string material, int passes, int downsample, std::string textureName)
    : profilerTag_(std::move(profilerTag)),
      material_(std::move(material)),
      passes_(std::clamp(passes, 2, 6)),
      downsample_(std::clamp(downsample, 1, 16)),
      textureName_(std::move(textureName)) {}

void BlurPass::OnCameraSetup(engine::CommandBuffer&, const engine::RenderingData& data) {
    if (!BlurFeature::renderBlurTexture) return;
    engine::RenderTextureDescriptor d = data.cameraTargetDescriptor;
    d.depthBufferBits = 0;
    // Only the temporary target shrinks: a downsample of 4 on a 1920x1080 camera makes it 480x270,
    // while the bound target keeps the full size.
    const float scale = 1.0f / static_cast<float>(downsample_);
    engine::RenderingUtils::ReAllocateIfNeeded(target_, d, {1.0f, 1.0f}, engine::FilterMode::Point,
                                               engine::TextureWrapMode::Clamp, 1, 0.0f, "_target");
    engine::RenderingUtils::ReAllocateIfNeeded(tempTarget_, d, {scale, scale}, engine::FilterMode::Point,
                                               engine::TextureWrapMode::Clamp, 1, 0.0f, "_tempTarget");
}

void BlurPass::Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) {
    if (!BlurFeature::renderBlurTexture || !target_ || !tempTarget_) return;
    engine::CommandBuffer* cmd = engine::CommandBufferPool::Get(profilerTag_);
    // Three passes go camera to target, target to temporary, temporary to target, at offsets 1.5,
    // 1.5 and 2.5; two go camera to temporary to target, both at 1.5.
    const bool odd = passes_ % 2 != 0;
    engine::RTHandlePtr from = odd ? target_ : tempTarget_;
    engine::RTHandlePtr to = odd ? tempTarget_ : target_;
    cmd->SetGlobalFloat(kOffset, 1.5f);
    cmd->Blit(data.cameraColorTarget, from, engine::FilterMode::Bilinear, material_, 0);
    for (int i = 1; i <= passes_ - 2; ++i) {
        cmd->SetGlobalFloat(kOffset, static_cast<float>(i) + 0.5f);
        cmd->Blit(from, to, engine::FilterMode::Bilinear, material_, 0);
        std::swap(from, to);
    }
    cmd->SetGlobalFloat(kOffset, static_cast<float>(passes_) - 0.5f);
    cmd->Blit(from, to, engine::FilterMode::Bilinear, material_, 0);
    cmd->SetGlobalTexture(textureName_, target_);
    context.ExecuteCommandBuffer(*cmd);
    engine::CommandBufferPool::Release(cmd);
}

void BlurPass::OnCameraCleanup(engine::CommandBuffer&) {
    if (BlurFeature::renderBlurTexture) engine::RTHandles::Release(tempTarget_);
    BlurFeature::renderBlurTexture = false;
}

void BlurPass::ReleaseTextures() {
    engine::RTHandles::Release(target_);
    engine::RTHandles::Release(tempTarget_);
}

void BlurFeature::Create() {
    ownPass_ = std::make_unique<BlurPass>(name, settings.blurMaterial, settings.passes, settings.downsample,
                                          settings.textureName);
    ownPass_->renderPassEvent = settings.renderPassEvent;
    pass_ = ownPass_.get();
}

void BlurFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) {
    if (ownPass_ && renderBlurTexture && !IsEditorCamera(data)) renderer.EnqueuePass(ownPass_.get());
}

void BlurFeature::Dispose() {
    if (!ownPass_) return;
    ownPass_->ReleaseTextures();
    // A feature created later may hold the shared pointer by now, so it is cleared only when it
    // points at this pass, and before that pass is destroyed.
    if (pass_ == ownPass_.get()) pass_ = nullptr;
    ownPass_.reset();
}

void BlurFeature::RequireBlurTexture() {
    const bool first = blurTextureRefCount_ == 0;
    blurTextureRefCount_ = std::max(blurTextureRefCount_ + 1, 0);
    if (first) renderBlurTexture = true;
}

void BlurFeature::ReleaseBlurTexture() {
    // Going from 2 to 1 keeps the textures and from 1 to 0 frees them; a surplus call stays at 0.
    blurTextureRefCount_ = std::max(blurTextureRefCount_ - 1, 0);
    if (blurTextureRefCount_ == 0 && pass_ != nullptr) pass_->ReleaseTextures();
}

namespace {

const int kProcessState = engine::ProcessState::Register(&BlurFeature::ClearState);

}  // namespace

}  // namespace qor
