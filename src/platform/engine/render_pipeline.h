#pragma once
// The configurable render pipeline, record-only. Features are created once, asked
// for their passes for every camera, and disposed with the pipeline; a camera's
// passes run in the order of their events (equal events in the order enqueued):
// set up, executed, cleaned up. Pass work is written into command lists taken
// from a pool and executed on the render context, which applies what they hold
// (global shader values and keywords). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math_types.h"
#include "platform/engine/shader_globals.h"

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

// A list of commands, run in order when executed.
class CommandBuffer {
public:
    std::string name;

    void SetGlobalFloat(const std::string& id, float value);
    void SetGlobalVector(const std::string& id, const Vector4& value);
    void SetGlobalColor(const std::string& id, const Color& value);
    void SetGlobalMatrix(const std::string& id, const Matrix4x4& value);
    void EnableShaderKeyword(const std::string& keyword);
    void DisableShaderKeyword(const std::string& keyword);
    void Clear() { commands_.clear(); }
    std::size_t commandCount() const { return commands_.size(); }

private:
    friend class ScriptableRenderContext;
    std::vector<std::function<void()>> commands_;
};

// Command lists kept for reuse: Get hands out an empty one, Release takes it back.
class CommandBufferPool {
public:
    // Valid until released.
    static CommandBuffer* Get(const std::string& name);
    static void Release(CommandBuffer* buffer);
    // How many lists were ever made; a warm pool makes no more.
    static std::size_t createdCount();
};

class ScriptableRenderContext {
public:
    // Runs the commands now; the list keeps them until cleared.
    void ExecuteCommandBuffer(const CommandBuffer& buffer) const;
};

struct RenderingData {
    Camera* camera = nullptr;
    // The main light, or null.
    Light* mainLight = nullptr;
};

class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    virtual void OnCameraSetup(CommandBuffer&, const RenderingData&) {}
    virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;
    virtual void OnCameraCleanup(CommandBuffer&) {}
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
    // One camera's render: active features asked for passes, then the passes run.
    void RenderCamera(Camera& camera);
    const std::vector<std::shared_ptr<ScriptableRendererFeature>>& features() const { return features_; }

private:
    std::vector<std::shared_ptr<ScriptableRendererFeature>> features_;
    ScriptableRenderer renderer_;
    ScriptableRenderContext context_;
};

}  // namespace qor::engine
