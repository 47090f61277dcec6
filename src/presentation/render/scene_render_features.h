#pragma once
// The scene composition chain: the scene is drawn into one shared off-screen
// colour texture with its own depth, at the pipeline's colour down-sampling
// scale; copies of its colour ("_CameraOpaqueTexture") and depth (the custom
// depth texture) are bound for later shaders; the end pass copies it onto the
// camera's target and releases the shared textures, so the next camera's set-up
// allocates them again. The prepare feature must come first in a renderer's list.
#include <memory>
#include <string>
#include <vector>

#include "foundation/log/qor_log_once.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"
#include "presentation/render/down_sample.h"

namespace qor {

// The settings of the pipeline's configurable render-objects feature.
struct RenderObjectsSettings {
    std::string passTag = "RenderObjectsFeature";
    engine::RenderPassEvent event = engine::RenderPassEvent::AfterRenderingOpaques;
    engine::RenderQueueType queue = engine::RenderQueueType::Opaque;
    int layerMask = -1;
    std::vector<std::string> shaderPassNames;
    std::string overrideMaterial;
    int overrideMaterialPassIndex = 0;
    engine::DepthOverride depthSettings;
    engine::StencilOverride stencilSettings;
    engine::CameraOverride cameraSettings;
    std::vector<std::string> keywords;
};

class ScenePrepareRenderFeature final : public engine::ScriptableRendererFeature {
public:
    static inline engine::RTHandlePtr TransparentObjectHandle;
    static inline engine::RTHandlePtr TransparentObjectDepthHandle;
    static inline engine::RTHandlePtr CameraOpaqueHandle;
    static constexpr const char* CameraOpaqueTexture = "_CameraOpaqueTexture";

    void Create() override {}
    void AddRenderPasses(engine::ScriptableRenderer&, engine::RenderingData&) override {}
    // Allocates (or keeps) the three shared textures, for every camera.
    void SetupRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
    void Dispose() override { ReleaseShared(); }
    static void ReleaseShared();

private:
    QorLogOnce<> badScaleReported_;
};

class SceneRenderObjectsPass : public engine::ScriptableRenderPass {
public:
    explicit SceneRenderObjectsPass(const RenderObjectsSettings& settings);
    bool depth = false;
    engine::ClearFlag setClearFlag = engine::ClearFlag::None;
    engine::Color setClearColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool releaseRT = false;
    engine::RenderTextureFormat renderTextureFormat = engine::RenderTextureFormat::DefaultHDR;

    void Setup(const engine::RTHandlePtr& customColor, const engine::RTHandlePtr& depthAttachment,
               const engine::RTHandlePtr& cameraColor);
    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    void OnCameraCleanup(engine::CommandBuffer& cmd) override;

protected:
    virtual void InternalCameraSetup(engine::CommandBuffer&, const engine::RenderingData&) {}
    virtual engine::PerObjectData perObjectData() const { return engine::PerObjectData::Default; }

private:
    RenderObjectsSettings settings_;
    engine::DrawRenderersSettings draw_;
    engine::RTHandlePtr customColorHandle_;
    engine::RTHandlePtr depthAttachmentHandle_;
    engine::RTHandlePtr cameraColorTextureHandle_;
};

class SceneOpaquesRenderObjectsPass final : public SceneRenderObjectsPass {
public:
    using SceneRenderObjectsPass::SceneRenderObjectsPass;
};
class SceneTransDepthRenderObjectsPass final : public SceneRenderObjectsPass {
public:
    using SceneRenderObjectsPass::SceneRenderObjectsPass;

protected:
    engine::PerObjectData perObjectData() const override { return engine::PerObjectData::None; }
};
// Both draw over what is there.
class SceneTransRenderObjectsPass final : public SceneRenderObjectsPass {
public:
    using SceneRenderObjectsPass::SceneRenderObjectsPass;

protected:
    void InternalCameraSetup(engine::CommandBuffer&, const engine::RenderingData&) override {
        ConfigureClear(engine::ClearFlag::None, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
};
class SceneAfterTransRenderObjectsPass final : public SceneRenderObjectsPass {
public:
    using SceneRenderObjectsPass::SceneRenderObjectsPass;

protected:
    void InternalCameraSetup(engine::CommandBuffer&, const engine::RenderingData&) override {
        ConfigureClear(engine::ClearFlag::None, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
};

// The render-objects features of the chain: each points its pass at the shared
// scene colour and depth. A settings event below 150 is raised to 150 and
// written back when the feature is created.
class SceneRenderObjectsFeature : public engine::ScriptableRendererFeature {
public:
    RenderObjectsSettings settings;
    engine::RenderTextureFormat renderTextureFormat = engine::RenderTextureFormat::DefaultHDR;
    engine::RTHandlePtr ColorHandle;
    engine::RTHandlePtr DepthHandle;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void SetupRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
    // Releases the shared textures this feature points at.
    void Dispose() override;
    SceneRenderObjectsPass* currentPass() const { return pass_.get(); }

protected:
    virtual std::unique_ptr<SceneRenderObjectsPass> MakePass() = 0;
    virtual void InitRTHandle(const engine::RenderingData&);

private:
    std::unique_ptr<SceneRenderObjectsPass> pass_;
};

class SceneOpaquesRenderFeature final : public SceneRenderObjectsFeature {
public:
    bool useTransTexture = false;  // carried, not applied
    bool useDepth = false;

protected:
    std::unique_ptr<SceneRenderObjectsPass> MakePass() override;
};
class SceneTransDepthRenderFeature final : public SceneRenderObjectsFeature {
protected:
    std::unique_ptr<SceneRenderObjectsPass> MakePass() override;
};
class SceneTransRenderFeature final : public SceneRenderObjectsFeature {
public:
    bool useDepth = false;

protected:
    std::unique_ptr<SceneRenderObjectsPass> MakePass() override;
};
class SceneAfterTransRenderFeature final : public SceneRenderObjectsFeature {
protected:
    std::unique_ptr<SceneRenderObjectsPass> MakePass() override;
};

class SceneSkyboxRenderObjectsPass final : public engine::ScriptableRenderPass {
public:
    bool independent = true;
    bool useDepth = false;
    engine::RTHandlePtr colorHandle;
    engine::RTHandlePtr depthHandle;
    // Independent: the colour (and depth) handles; an independent pass without
    // them keeps the pipeline's target, as a dependent one always does.
    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
};

class SceneSkyboxRenderFeature final : public engine::ScriptableRendererFeature {
public:
    bool independent = true;
    bool useTransparent = false;
    bool useDepth = false;
    engine::RenderPassEvent passEvent = engine::RenderPassEvent::AfterRenderingOpaques;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void SetupRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
    void Dispose() override { pass_.reset(); }
    SceneSkyboxRenderObjectsPass* pass() const { return pass_.get(); }

private:
    std::unique_ptr<SceneSkyboxRenderObjectsPass> pass_;
};

class SceneCopyRenderPass final : public engine::ScriptableRenderPass {
public:
    DownSample colorDownSample = DownSample::Half;  // carried; the copy does not scale
    void Setup(const engine::RTHandlePtr& color, const engine::RTHandlePtr& depth, const engine::RTHandlePtr& opaque,
               const engine::RTHandlePtr& customDepth);
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    void OnCameraCleanup(engine::CommandBuffer& cmd) override;

private:
    engine::RTHandlePtr color_, depth_, opaque_, customDepth_;
    QorLogOnce<> missingDepthLogged_;
};

class SceneCopyRenderFeature final : public engine::ScriptableRendererFeature {
public:
    engine::RenderPassEvent passEvent = engine::RenderPassEvent::AfterRenderingOpaques;
    DownSample colorDownSample = DownSample::Half;
    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void SetupRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
    void Dispose() override { pass_.reset(); }

private:
    std::unique_ptr<SceneCopyRenderPass> pass_;
};

// Copies an opaque-objects texture into a transparent-objects one; nothing is
// handed to it, so without both textures it does nothing.
class SceneMidRenderObjectsPass final : public engine::ScriptableRenderPass {
public:
    std::string blitDepth;  // carried, not applied
    int blitDepthPass = 0;  // carried, not applied
    bool blitColor = true;
    engine::RTHandlePtr opaqueObjects;
    engine::RTHandlePtr transparentObjects;
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    void OnCameraCleanup(engine::CommandBuffer&) override {
        opaqueObjects = nullptr;
        transparentObjects = nullptr;
    }
};

class SceneMidRenderFeature final : public engine::ScriptableRendererFeature {
public:
    engine::RenderPassEvent passEvent = engine::RenderPassEvent::AfterRenderingOpaques;
    std::string blitDepth;
    int blitDepthPass = 0;
    bool blitColor = true;
    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void Dispose() override { pass_.reset(); }

private:
    std::unique_ptr<SceneMidRenderObjectsPass> pass_;
};

class SceneEndRenderPass final : public engine::ScriptableRenderPass {
public:
    void Setup(const engine::RTHandlePtr& color, const engine::RTHandlePtr& depth, const engine::RTHandlePtr& opaque,
               const engine::RTHandlePtr& customDepth, const engine::RTHandlePtr& cameraColor);
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    // Releases the shared scene textures and the custom depth texture.
    void OnCameraCleanup(engine::CommandBuffer& cmd) override;

private:
    engine::RTHandlePtr color_, depth_, opaque_, customDepth_, cameraColor_;
};

class SceneEndRenderFeature final : public engine::ScriptableRendererFeature {
public:
    engine::RenderPassEvent passEvent = engine::RenderPassEvent::AfterRenderingOpaques;
    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void SetupRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
    void Dispose() override { pass_.reset(); }

private:
    std::unique_ptr<SceneEndRenderPass> pass_;
};

// A copy from one named global texture into another; nothing when either is
// the camera's target.
class BlitTexturePass final : public engine::ScriptableRenderPass {
public:
    std::string passTag;
    std::string blitCopy;  // material, "" for a plain copy
    int passIndex = 0;
    std::string source;
    std::string destination;
    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& data) override;
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;

private:
    engine::RTHandlePtr sourceHandle_, destinationHandle_;
    bool Usable() const;
};

class BlitTextureFeature final : public engine::ScriptableRendererFeature {
public:
    std::string passTag = "BlitTextureFeature";
    std::string blitCopy;
    int passIndex = 0;
    std::string source;
    std::string destination;
    engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterRenderingOpaques;
    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void Dispose() override { pass_.reset(); }

private:
    std::unique_ptr<BlitTexturePass> pass_;
};

// Configures its object's camera once, when created: a base camera (not an
// overlay) whose depth and colour texture requests are `depth` and `color`.
class OnlyDepthCamera final : public engine::Behaviour {
public:
    // A copy finds its own camera when it is created.
    std::shared_ptr<engine::Component> Clone() const override;

    bool depth = false;
    bool color = false;

    // Found when created; none before, or when the object has no camera.
    const engine::Handle<engine::Camera>& camera() const { return camera_; }
    const engine::Handle<engine::CameraRenderData>& cameraData() const { return cameraData_; }

protected:
    void OnCreated() override;

private:
    engine::Handle<engine::Camera> camera_;
    engine::Handle<engine::CameraRenderData> cameraData_;
};

}  // namespace qor
