#include "platform/engine/render_pipeline.h"

#include <algorithm>

#include "platform/engine/lighting.h"
#include "platform/engine/render_objects.h"

namespace qor::engine {

void CommandBuffer::SetGlobalFloat(const std::string& id, float value) {
    commands_.emplace_back([id, value] { Shader::SetGlobalFloat(id, value); });
}
void CommandBuffer::SetGlobalVector(const std::string& id, const Vector4& value) {
    commands_.emplace_back([id, value] { Shader::SetGlobalVector(id, value); });
}
void CommandBuffer::SetGlobalColor(const std::string& id, const Color& value) {
    commands_.emplace_back([id, value] { Shader::SetGlobalColor(id, value); });
}
void CommandBuffer::SetGlobalMatrix(const std::string& id, const Matrix4x4& value) {
    commands_.emplace_back([id, value] { Shader::SetGlobalMatrix(id, value); });
}
void CommandBuffer::EnableShaderKeyword(const std::string& keyword) {
    commands_.emplace_back([keyword] { Shader::EnableKeyword(keyword); });
}
void CommandBuffer::DisableShaderKeyword(const std::string& keyword) {
    commands_.emplace_back([keyword] { Shader::DisableKeyword(keyword); });
}

namespace {
struct Pool {
    std::vector<std::unique_ptr<CommandBuffer>> idle;
    std::size_t created = 0;
};
Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

CommandBuffer* CommandBufferPool::Get(const std::string& name) {
    Pool& pool = ThePool();
    std::unique_ptr<CommandBuffer> buffer;
    if (pool.idle.empty()) {
        buffer = std::make_unique<CommandBuffer>();
        ++pool.created;
    } else {
        buffer = std::move(pool.idle.back());
        pool.idle.pop_back();
    }
    buffer->name = name;
    return buffer.release();
}

void CommandBufferPool::Release(CommandBuffer* buffer) {
    if (buffer == nullptr) return;
    buffer->Clear();
    ThePool().idle.emplace_back(buffer);
}

std::size_t CommandBufferPool::createdCount() { return ThePool().created; }

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) const {
    for (const auto& command : buffer.commands_) command();
}

RenderPipeline::~RenderPipeline() {
    for (const auto& feature : features_) feature->Dispose();
}

void RenderPipeline::AddFeature(std::shared_ptr<ScriptableRendererFeature> feature) {
    feature->Create();
    features_.push_back(std::move(feature));
}

void RenderPipeline::RenderCamera(Camera& camera) {
    RenderingData data;
    data.camera = &camera;
    data.mainLight = FindMainLight();
    renderer_.passes_.clear();
    for (const auto& feature : features_) {
        if (feature->isActive) feature->AddRenderPasses(renderer_, data);
    }
    std::stable_sort(renderer_.passes_.begin(), renderer_.passes_.end(),
                     [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
                         return static_cast<int>(a->renderPassEvent) < static_cast<int>(b->renderPassEvent);
                     });
    CommandBuffer* setup = CommandBufferPool::Get("Camera Setup");
    for (ScriptableRenderPass* pass : renderer_.passes_) {
        pass->OnCameraSetup(*setup, data);
        context_.ExecuteCommandBuffer(*setup);
        setup->Clear();
        pass->Execute(context_, data);
        pass->OnCameraCleanup(*setup);
        context_.ExecuteCommandBuffer(*setup);
        setup->Clear();
    }
    CommandBufferPool::Release(setup);
}

}  // namespace qor::engine
