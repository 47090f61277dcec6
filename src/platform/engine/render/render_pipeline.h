#pragma once
// The configurable render pipeline, record-only. Features are created once, asked
// for their passes for every camera, and disposed with the pipeline; a camera's
// passes run in the order of their events (equal events in the order enqueued):
// set up, executed, cleaned up. Pass work is written into command lists taken
// from a pool and executed on the render context, which applies what they hold
// (global shader values and keywords). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/callback_list.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/render/render_names.h"
#include "platform/engine/render/render_targets.h"
#include "platform/engine/render/shader_globals.h"

namespace qor::engine {

class Camera;
class Light;

enum class RenderPassEvent : int {
    BeforeRendering = 0,
    BeforeRenderingShadows = 50,
    AfterRenderingShadows = 100,
    BeforeRenderingPrePasses = 150,
    AfterRenderingPrePasses = 200,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingSkybox = 350,
    AfterRenderingSkybox = 400,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

// Which parts of a target a clear touches (the engine's bits).
enum class ClearFlag : int { None = 0, Color = 1, Depth = 2, Stencil = 4, All = 7 };
const char* ClearFlagName(ClearFlag flag);

enum class RenderQueueType : int { Opaque = 0, Transparent = 1 };
enum class PerObjectData : int { None = 0, Default = 1 };

// A shader pass named in a draw, kept as its RenderNames id.
struct ShaderTagId {
    int id = -1;
    ShaderTagId() = default;
    explicit ShaderTagId(std::string_view name) : id(RenderNames::Id(name)) {}
    const std::string& name() const { return RenderNames::Name(id); }
};

// The pipeline's overrides of a render-objects draw; each applies only while
// its switch is on.
struct DepthOverride {
    bool overrideDepthState = false;
    bool enableWrite = true;
    CompareFunction depthCompareFunction = CompareFunction::LessEqual;
};
struct StencilOverride {
    bool overrideStencilState = false;
    int stencilReference = 0;
    CompareFunction stencilCompareFunction = CompareFunction::Always;
    StencilOp passOperation = StencilOp::Keep;
    StencilOp failOperation = StencilOp::Keep;
    StencilOp zFailOperation = StencilOp::Keep;
};
// The draw seen with another field of view and the camera moved by `offset`,
// put back after the draw when restoreCamera is set.
struct CameraOverride {
    bool overrideCamera = false;
    bool restoreCamera = true;
    Vector4 offset{};
    float cameraFieldOfView = 60.0f;
};

// What a draw of the camera's culled renderers selects and how it draws them.
// Passes build theirs once: recording one copies ids only.
struct DrawRenderersSettings {
    std::vector<ShaderTagId> shaderPassNames;
    RenderQueueType queue = RenderQueueType::Opaque;
    int layerMask = -1;
    std::string overrideMaterial;  // "" for none
    int overrideMaterialPassIndex = 0;
    PerObjectData perObjectData = PerObjectData::Default;
    DepthOverride depthSettings;
    StencilOverride stencilSettings;
    CameraOverride cameraSettings;
};

// A list of commands, run in order when executed. Render commands append their
// entry to the render log when they run. The commands are plain records with
// names as ids; a cleared list keeps its room, so a list reused every frame
// stops allocating.
class CommandBuffer {
public:
    std::string name;

    void SetGlobalFloat(std::string_view id, float value);
    void SetGlobalVector(std::string_view id, const Vector4& value);
    void SetGlobalColor(std::string_view id, const Color& value);
    void SetGlobalMatrix(std::string_view id, const Matrix4x4& value);
    void EnableShaderKeyword(std::string_view keyword);
    void DisableShaderKeyword(std::string_view keyword);
    // "clear <flags> (r, g, b, a)"
    void ClearRenderTarget(ClearFlag flags, const Color& color);
    // "target <colour>[ + <depth>]"
    void SetRenderTarget(const RTHandlePtr& color, const RTHandlePtr& depth = nullptr);
    // "blit <source> -> <destination> <point|bilinear>[ material <name> pass <n>]"
    void Blit(const RTHandlePtr& source, const RTHandlePtr& destination, FilterMode filter = FilterMode::Point,
              std::string_view material = {}, int pass = 0);
    // "global texture <name> = <handle>"
    void SetGlobalTexture(std::string_view name, const RTHandlePtr& handle);
    // "begin <name>" / "end <name>"
    void BeginSample(std::string_view name);
    void EndSample(std::string_view name);
    // "draw <queue> layers <mask> passes <a,b>[ override <material>][ no per-object data]"
    void DrawRenderers(const DrawRenderersSettings& settings);
    // "skybox <camera>"
    void DrawSkybox(std::string_view cameraName);
    void Clear();
    std::size_t commandCount() const { return commands_.size(); }

private:
    friend class ScriptableRenderContext;
    std::vector<RenderCommand> commands_;
    // What records point into: draws' pass names, matrices, bound textures.
    std::vector<int> passIds_;
    std::vector<Matrix4x4> matrices_;
    std::vector<RTHandlePtr> textures_;
};

// Command lists kept for reuse: Get hands out an empty one, Release takes it back.
class CommandBufferPool {
public:
    // Valid until released.
    static CommandBuffer* Get(std::string_view name);
    static void Release(CommandBuffer* buffer);
    // How many lists were ever made; a warm pool makes no more.
    static std::size_t createdCount();
};

class ScriptableRenderContext {
public:
    // Runs the commands now; the list keeps them until cleared.
    void ExecuteCommandBuffer(const CommandBuffer& buffer) const;
};

// The kinds of camera the pipeline renders (the engine's bits).
enum class CameraType : int { Game = 1, SceneView = 2, Preview = 4, VR = 8, Reflection = 16 };

// The pipeline asset's settings that features read.
struct RenderPipelineSettings {
    // The scale code of the scene's colour textures (1 full, 2 half; see DownSample).
    int opaqueDownsampling = 2;
    bool supportsCameraDepthTexture = true;
    bool supportsCameraOpaqueTexture = true;
    float renderScale = 1.0f;
    bool supportsHDR = true;
    bool supportsMainLightShadows = true;
    bool supportsAdditionalLightShadows = true;
    bool useSRPBatcher = true;
    // Whether reflective planes render their mirrored view.
    bool planarReflections = false;
    // The renderers configured, by index.
    int rendererCount = 5;
    // The screen size that screen-sized render targets are laid out for; zero
    // until the interface sets it.
    Vector2 renderTargetReferenceSize;
    // The pipeline's current settings; valid for the process.
    static RenderPipelineSettings& current();
};

struct RenderingData {
    Camera* camera = nullptr;
    CameraType cameraType = CameraType::Game;
    // The camera's target: its pixel size, default colour format, 32-bit depth.
    RenderTextureDescriptor cameraTargetDescriptor;
    RTHandlePtr cameraColorTarget;
    // The main light, or null.
    Light* mainLight = nullptr;
};

class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    // Where the pass draws and what it clears first, applied before it runs;
    // reset to the camera's target and no clear for every camera.
    void ConfigureTarget(const RTHandlePtr& color, const RTHandlePtr& depth = nullptr) {
        colorTarget_ = color;
        depthTarget_ = depth;
    }
    void ConfigureClear(ClearFlag flag, const Color& color) {
        clearFlag_ = flag;
        clearColor_ = color;
    }
    const RTHandlePtr& colorTarget() const { return colorTarget_; }
    const RTHandlePtr& depthTarget() const { return depthTarget_; }
    ClearFlag clearFlag() const { return clearFlag_; }
    virtual void OnCameraSetup(CommandBuffer&, const RenderingData&) {}
    virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;
    virtual void OnCameraCleanup(CommandBuffer&) {}

private:
    friend class RenderPipeline;
    RTHandlePtr colorTarget_;
    RTHandlePtr depthTarget_;
    ClearFlag clearFlag_ = ClearFlag::None;
    Color clearColor_{0.0f, 0.0f, 0.0f, 0.0f};
};

class ScriptableRenderer {
public:
    // The pass must live until the camera is rendered.
    void EnqueuePass(ScriptableRenderPass* pass) { passes_.push_back(pass); }
    const std::vector<ScriptableRenderPass*>& passes() const { return passes_; }

private:
    friend class RenderPipeline;
    std::vector<ScriptableRenderPass*> passes_;
};

class ScriptableRendererFeature {
public:
    virtual ~ScriptableRendererFeature() = default;
    bool isActive = true;
    virtual void Create() = 0;
    virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;
    // After every feature enqueued its passes, before any runs (all cameras).
    virtual void SetupRenderPasses(ScriptableRenderer&, const RenderingData&) {}
    virtual void Dispose() {}
};

class RenderPipeline {
public:
    RenderPipeline() = default;
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    // Creates the feature and keeps it for every camera.
    void AddFeature(std::shared_ptr<ScriptableRendererFeature> feature);
    // One camera's render: the begin event, then active features asked for passes
    // and set them up, then the passes run; then the overlay cameras of its stack
    // the same way at its size. An overlay camera renders only in a stack.
    void RenderCamera(Camera& camera);

    // Raised at the start of every camera's render, before its passes are collected.
    static CallbackList<ScriptableRenderContext&, Camera&>& beginCameraRendering();
    // Renders one camera on the pipeline whose camera render is under way (from
    // the begin event); logged "render camera <name>". Nothing outside a render.
    static void RenderSingleCamera(ScriptableRenderContext& context, Camera& camera);
    const std::vector<std::shared_ptr<ScriptableRendererFeature>>& features() const { return features_; }

private:
    void RenderOne(Camera& camera, int width, int height);

    std::vector<std::shared_ptr<ScriptableRendererFeature>> features_;
    ScriptableRenderer renderer_;
    ScriptableRenderContext context_;
    static inline RenderPipeline* rendering_ = nullptr;
};

// Whether triangles are culled with the winding reversed (for mirrored views).
class GL {
public:
    static bool invertCulling() { return invertCulling_; }
    // Logged "invert culling on" / "invert culling off".
    static void SetInvertCulling(bool invert);

private:
    static inline bool invertCulling_ = false;
};

}  // namespace qor::engine
