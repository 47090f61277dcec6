#pragma once
// Distortion: the transparent renderers of a chosen layer drawn into a temporary
// two-channel half-float texture "_DistortionTex" at the camera size shifted
// right by `downSampling`, bound for the shaders, with a debug view keyword.
#include <memory>
#include <string>

#include "platform/engine/render/render_pipeline.h"

namespace qor {

class DistortionPass final : public engine::ScriptableRenderPass {
public:
    static constexpr const char* kTextureName = "_DistortionTex";
    static constexpr const char* kDebugKeyword = "_DISTORTION_DEBUG_VIEW";
    DistortionPass(int layer, int downSampling, bool debugView)
        : layer_(layer), downSampling_(downSampling), debugView_(debugView) {
        draw_.shaderPassNames.emplace_back("SRPDefaultUnlit");
        draw_.queue = engine::RenderQueueType::Transparent;
        draw_.layerMask = layer_;
    }
    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    // Releases the temporary texture.
    void OnCameraCleanup(engine::CommandBuffer& cmd) override;
    const engine::RTHandlePtr& texture() const { return texture_; }

private:
    engine::RTHandlePtr texture_;
    engine::DrawRenderersSettings draw_;
    int layer_;
    int downSampling_;
    bool debugView_;
};

class DistortionFeature final : public engine::ScriptableRendererFeature {
public:
    // A right shift of the camera size, clamped to 0..4.
    int downSampling = 1;
    engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::BeforeRenderingOpaques;
    int layer = 0;
    bool debugView = false;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void Dispose() override { pass_.reset(); }

private:
    std::unique_ptr<DistortionPass> pass_;
};

}  // namespace qor
