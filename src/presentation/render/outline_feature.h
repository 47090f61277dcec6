#pragma once
// Outline: while the scripts' outline flag is on, the transparent renderers of
// chosen layers are drawn with the pass "OutlinePlain" into "_OpaqueMap", which
// the outline material composites onto the camera image. The map stays between
// frames while the flag is on and is released after the first render with it off.
#include <memory>
#include <string>

#include "foundation/log/qor_log_once.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"
#include "presentation/render/down_sample.h"

namespace qor {

class DrawOutlineRenderPass final : public engine::ScriptableRenderPass {
public:
    static constexpr const char* kMapName = "_OpaqueMap";
    DrawOutlineRenderPass(std::string profilerTag, int layerMask, std::string textureName,
                          engine::Handle<engine::Material> outlineMaterial)
        : profilerTag_(std::move(profilerTag)),
          layerMask_(layerMask),
          textureName_(std::move(textureName)),
          outlineMaterial_(std::move(outlineMaterial)) {}
    DownSample downSample = DownSample::None;

    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    void OnCameraCleanup(engine::CommandBuffer& cmd) override;
    void ReleaseMap() { engine::RTHandles::Release(opaqueMap_); }
    const engine::RTHandlePtr& opaqueMap() const { return opaqueMap_; }

private:
    std::string profilerTag_;
    int layerMask_;
    engine::DrawRenderersSettings draw_;
    // Carried, not applied: the map keeps its own name.
    std::string textureName_;
    engine::Handle<engine::Material> outlineMaterial_;
    engine::RTHandlePtr opaqueMap_;
    // The camera size the map was made for ("_BlitTextureSize").
    engine::Vector2 referenceSize_;
    QorLogOnce<> badScaleReported_;
};

class OutlineFeature final : public engine::ScriptableRendererFeature {
public:
    struct Settings {
        engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterRenderingTransparents;
        int layerMask = 0;
        std::string textureName = "_OpaqueMap";
        engine::Handle<engine::Material> outlineMaterial;
        DownSample downSample = DownSample::None;
    };
    std::string name = "OutlineFeature";
    Settings settings;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void Dispose() override;
    DrawOutlineRenderPass* pass() const { return drawToGlowMap_.get(); }

private:
    std::unique_ptr<DrawOutlineRenderPass> drawToGlowMap_;
};

}  // namespace qor
