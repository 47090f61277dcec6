#pragma once
// A one-shot blur of the camera's colour into a global texture (by default
// "_BlurTexture"): a reference-counted request makes the next camera render
// blur once; the texture stays bound until the last reference goes.
#include <memory>
#include <string>

#include "platform/engine/render/render_pipeline.h"

namespace qor {

class BlurPass final : public engine::ScriptableRenderPass {
public:
    static constexpr const char* kOffset = "_BlurOffset";
    BlurPass(std::string profilerTag, std::string material, int passes, int downsample, std::string textureName);
    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
    // Blurs `passes` times, the last blit into the bound target. An odd count
    // starts in the target, so every blit reads the one before.
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    void OnCameraCleanup(engine::CommandBuffer& cmd) override;
    void ReleaseTextures();
    const engine::RTHandlePtr& target() const { return target_; }

private:
    std::string profilerTag_;
    std::string material_;
    int passes_;
    int downsample_;
    std::string textureName_;
    engine::RTHandlePtr target_;
    engine::RTHandlePtr tempTarget_;
};

class BlurFeature final : public engine::ScriptableRendererFeature {
public:
    struct Settings {
        engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterRenderingTransparents;
        std::string blurMaterial;
        int passes = 2;      // clamped to 2..6
        int downsample = 1;  // clamped to 1..16
        std::string textureName = "_BlurTexture";
    };
    std::string name = "BlurFeature";
    Settings settings;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void Dispose() override;

    static void RequireBlurTexture();
    static void ReleaseBlurTexture();
    static void ClearState() {
        renderBlurTexture = false;
        blurTextureRefCount_ = 0;
    }
    static bool blurTextureExist() { return blurTextureRefCount_ > 0; }
    static int blurTextureRefCount() { return blurTextureRefCount_; }
    static void SetBlurTextureRefCount(int count) { blurTextureRefCount_ = count < 0 ? 0 : count; }
    // Set by the first request; cleared after the next camera render.
    static inline bool renderBlurTexture = false;

private:
    // The pass of the feature created last; none once it is disposed.
    static inline BlurPass* pass_ = nullptr;
    static inline int blurTextureRefCount_ = 0;
    std::unique_ptr<BlurPass> ownPass_;
};

}  // namespace qor
