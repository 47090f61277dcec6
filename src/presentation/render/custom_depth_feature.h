#pragma once
// The custom depth texture: one shared texture (by default "_CustomDepthTexture")
// sized from the camera's target for every camera, into which a pass draws the
// opaque renderers of chosen layers. The scene chain copies its depth into it
// and releases it after each camera.
#include <memory>
#include <string>

#include "foundation/log/qor_log_once.h"
#include "platform/engine/render/render_pipeline.h"
#include "presentation/render/down_sample.h"

namespace qor {

class CustomDepthPass final : public engine::ScriptableRenderPass {
public:
    CustomDepthPass(std::string profilerTag, std::string textureName, int layerMask)
        : profilerTag_(std::move(profilerTag)), textureName_(std::move(textureName)), layerMask_(layerMask) {}
    DownSample downSample = DownSample::None;
    std::string material;  // "" for none
    void Setup(const engine::RTHandlePtr& texture) { customTexture_ = texture; }
    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    void OnCameraCleanup(engine::CommandBuffer&) override { customTexture_ = nullptr; }

private:
    engine::RTHandlePtr customTexture_;
    engine::DrawRenderersSettings draw_;
    std::string profilerTag_;
    std::string textureName_;
    int layerMask_;
};

class CustomDepthFeature final : public engine::ScriptableRendererFeature {
public:
    struct Settings {
        engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterRenderingOpaques;
        int layerMask = 0;
        std::string textureName = "_CustomDepthTexture";
        DownSample downSample = DownSample::None;
        std::string material;
    };
    // Shared by every custom depth feature and the scene chain; none until a set-up.
    static inline engine::RTHandlePtr CustomDepthHandle;

    std::string name = "CustomDepthFeature";
    Settings settings;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void SetupRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
    void Dispose() override;

private:
    std::unique_ptr<CustomDepthPass> pass_;
    QorLogOnce<> badScaleReported_;
};

// Whether a camera is one of the editor's (preview or scene view), which most
// features skip.
bool IsEditorCamera(const engine::RenderingData& data);

}  // namespace qor
