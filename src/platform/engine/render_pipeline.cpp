/*
 * Renders cameras by collecting passes from the active features, ordering them and running each
 * one through command lists. A command list stores closures, which do nothing until the context
 * executes the list; they then change shader globals, bind textures or write to the render log.
 * RenderCamera decides which cameras are drawn and at what size, and RenderOne does the work for
 * one camera. The idle command lists and the camera event are shared by all pipelines, while the
 * pass list belongs to one pipeline and is refilled for every camera.
 */
#include "platform/engine/render_pipeline.h"

#include <algorithm>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/lighting.h"
#include "platform/engine/render_objects.h"

namespace qor::engine {

namespace {

std::string NameOf(const RTHandlePtr& handle) { return handle ? handle->name : std::string("none"); }

// Shortest plain form: 1.5, 0, 0.25.
std::string FloatText(float v) {
    // std::to_string writes six decimals, so the trailing zeros go first and then a bare point:
    // 1.500000 becomes 1.5 and 2.000000 becomes 2. Finer digits are lost.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string ColorText(const Color& c) {
    return "(" + FloatText(c.r) + ", " + FloatText(c.g) + ", " + FloatText(c.b) + ", " + FloatText(c.a) + ")";
}

}  // namespace

void CommandBuffer::SetGlobalFloat(const std::string& id, float value) {
    // The closure holds copies, since it runs after the caller's arguments may be gone. The log is
    // checked when the command runs, not when it is recorded, because the shader value must be set
    // either way.
    commands_.emplace_back([id, value] {
        Shader::SetGlobalFloat(id, value);
        if (RenderLog::enabled()) RenderLog::Add("global float " + id + " = " + FloatText(value));
    });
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

const char* ClearFlagName(ClearFlag flag) {
    switch (flag) {
        case ClearFlag::None: return "None";
        case ClearFlag::Color: return "Color";
        case ClearFlag::Depth: return "Depth";
        case ClearFlag::Stencil: return "Stencil";
        case ClearFlag::All: return "All";
    }
    // Reached by a combination of flags that has no case of its own.
    return "Mixed";
}

// Headless, only the render log sees these commands: while it is off nothing is
// recorded, so a frame allocates nothing for them.
void CommandBuffer::ClearRenderTarget(ClearFlag flags, const Color& color) {
    if (!RenderLog::enabled()) return;
    commands_.emplace_back(
        [line = std::string("clear ") + ClearFlagName(flags) + " " + ColorText(color)] { RenderLog::Add(line); });
}
void CommandBuffer::SetRenderTarget(const RTHandlePtr& color, const RTHandlePtr& depth) {
    if (!RenderLog::enabled()) return;
    // With a depth target the line reads "target A + B"; without one the second part is left out,
    // while a null color target is still written as "none".
    std::string line = "target " + NameOf(color);
    if (depth) line += " + " + depth->name;
    commands_.emplace_back([line] { RenderLog::Add(line); });
}
void CommandBuffer::Blit(const RTHandlePtr& source, const RTHandlePtr& destination, FilterMode filter,
                         const std::string& material, int pass) {
    if (!RenderLog::enabled()) return;
    std::string line = "blit " + NameOf(source) + " -> " + NameOf(destination) +
                       (filter == FilterMode::Point ? " point" : " bilinear");
    if (!material.empty()) line += " material " + material + " pass " + std::to_string(pass);
    commands_.emplace_back([line] { RenderLog::Add(line); });
}
void CommandBuffer::SetGlobalTexture(const std::string& id, const RTHandlePtr& handle) {
    // Recorded even while the log is off, because the binding is read back through GlobalTextures.
    // The captured pointer keeps the handle object alive until the list is cleared.
    commands_.emplace_back([id, handle] { GlobalTextures::Set(id, handle); });
}
void CommandBuffer::BeginSample(const std::string& sample) {
    if (!RenderLog::enabled()) return;
    commands_.emplace_back([line = "begin " + sample] { RenderLog::Add(line); });
}
void CommandBuffer::EndSample(const std::string& sample) {
    if (!RenderLog::enabled()) return;
    commands_.emplace_back([line = "end " + sample] { RenderLog::Add(line); });
}
void CommandBuffer::DrawRenderers(const DrawRenderersSettings& settings) {
    // A full line reads, for example, "draw opaque layers 1 passes A,B override M pass 0 no
    // per-object data"; the override and the last part appear only when they apply.
    if (!RenderLog::enabled()) return;
    std::string line = std::string("draw ") + (settings.queue == RenderQueueType::Opaque ? "opaque" : "transparent") +
                       " layers " + std::to_string(settings.layerMask) + " passes ";
    for (std::size_t i = 0; i < settings.shaderPassNames.size(); ++i)
        line += (i == 0 ? "" : ",") + settings.shaderPassNames[i];
    if (!settings.overrideMaterial.empty())
        line +=
            " override " + settings.overrideMaterial + " pass " + std::to_string(settings.overrideMaterialPassIndex);
    if (settings.perObjectData == PerObjectData::None) line += " no per-object data";
    commands_.emplace_back([line] { RenderLog::Add(line); });
}
void CommandBuffer::DrawSkybox(const std::string& cameraName) {
    if (!RenderLog::enabled()) return;
    commands_.emplace_back([line = "skybox " + cameraName] { RenderLog::Add(line); });
}

RenderPipelineSettings& RenderPipelineSettings::current() {
    static RenderPipelineSettings settings;
    return settings;
}

namespace {
// Owns the lists that are at rest; a list handed out belongs to its borrower and is not in here.
// The counter only grows, and only when a new list had to be made.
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
    // Ownership passes to the caller as a raw pointer, so each list must go back through Release,
    // once, or it is lost to the pool.
    return buffer.release();
}

void CommandBufferPool::Release(CommandBuffer* buffer) {
    if (buffer == nullptr) return;
    // Clearing on return is what lets Get hand out an empty list, and it drops the texture handles
    // held by the recorded closures at once.
    buffer->Clear();
    ThePool().idle.emplace_back(buffer);
}

std::size_t CommandBufferPool::createdCount() { return ThePool().created; }

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) const {
    // Running a list does not consume it: executing it twice applies its commands twice unless it
    // is cleared in between.
    for (const auto& command : buffer.commands_) command();
}

RenderPipeline::~RenderPipeline() {
    for (const auto& feature : features_) feature->Dispose();
}

void RenderPipeline::AddFeature(std::shared_ptr<ScriptableRendererFeature> feature) {
    // Created before it is stored, so the camera loop and the destructor only meet features whose
    // Create has finished.
    feature->Create();
    features_.push_back(std::move(feature));
}

CallbackList<ScriptableRenderContext&, Camera&>& RenderPipeline::beginCameraRendering() {
    static CallbackList<ScriptableRenderContext&, Camera&> event;
    return event;
}

void RenderPipeline::RenderSingleCamera(ScriptableRenderContext&, Camera& camera) {
    // Works only during a render, for instance from a beginCameraRendering callback; at other
    // times there is no current pipeline and the call does nothing. It goes straight to RenderOne,
    // so the camera's overlay stack is not drawn and an overlay camera is not turned away.
    if (rendering_ == nullptr) return;
    RenderLog::Add("render camera " + camera.gameObject().name());
    rendering_->RenderOne(camera, camera.targetPixelWidth(), camera.targetPixelHeight());
}

void GL::SetInvertCulling(bool invert) {
    invertCulling_ = invert;
    RenderLog::Add(invert ? "invert culling on" : "invert culling off");
}

void RenderPipeline::RenderCamera(Camera& camera) {
    const Handle<CameraRenderData> base = camera.gameObject().GetComponent<CameraRenderData>();
    // An overlay camera draws nothing by itself; it is rendered below as part of the stack of a
    // base camera. A camera without render data counts as a base with no stack.
    if (base && base->renderType == CameraRenderType::Overlay) return;
    const int width = camera.targetPixelWidth();
    const int height = camera.targetPixelHeight();
    RenderOne(camera, width, height);
    if (!base) return;
    for (const Handle<Camera>& overlay : base->cameraStack) {
        if (!overlay || !overlay->enabled) continue;
        const Handle<CameraRenderData> data = overlay->gameObject().GetComponent<CameraRenderData>();
        // Overlays use the base camera's size, not their own, so the whole stack shares one target
        // size. A stacked camera that is not marked as an overlay is skipped.
        if (data && data->renderType == CameraRenderType::Overlay) RenderOne(*overlay, width, height);
    }
}

void RenderPipeline::RenderOne(Camera& camera, int width, int height) {
    // A camera rendered from the event runs its passes before this one collects its own.
    RenderPipeline* const outer = std::exchange(rendering_, this);
    beginCameraRendering().Invoke(context_, camera);
    RenderingData data;
    data.camera = &camera;
    data.cameraType = static_cast<CameraType>(camera.cameraType);
    data.cameraTargetDescriptor.width = width;
    data.cameraTargetDescriptor.height = height;
    data.cameraTargetDescriptor.depthBufferBits = 32;
    data.cameraColorTarget = RTHandles::CameraTarget();
    data.mainLight = FindMainLight();
    // Emptied after the event, not before: a camera rendered from a callback fills this same list
    // and leaves its passes in it.
    renderer_.passes_.clear();
    for (const auto& feature : features_) {
        if (feature->isActive) feature->AddRenderPasses(renderer_, data);
    }
    for (ScriptableRenderPass* pass : renderer_.passes_) {
        // Passes outlive a single camera, so target and clear settings are put back to defaults
        // here, or those of the previous camera would carry over. This comes before
        // SetupRenderPasses so that features can override them.
        pass->ConfigureTarget(data.cameraColorTarget);
        pass->ConfigureClear(ClearFlag::None, Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    for (const auto& feature : features_) {
        if (feature->isActive) feature->SetupRenderPasses(renderer_, data);
    }
    // Sorted after both feature steps, so an event changed during setup still counts. The stable
    // sort keeps enqueue order for equal events: events 300, 250, 300 run as second, first, third.
    std::stable_sort(renderer_.passes_.begin(), renderer_.passes_.end(),
                     [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
                         return static_cast<int>(a->renderPassEvent) < static_cast<int>(b->renderPassEvent);
                     });
    CommandBuffer* setup = CommandBufferPool::Get("Camera Setup");
    for (ScriptableRenderPass* pass : renderer_.passes_) {
        pass->OnCameraSetup(*setup, data);
        // Read after OnCameraSetup, so a pass may still choose its target and clear there.
        // Whatever the pass recorded in that call comes ahead of the target and clear commands.
        setup->SetRenderTarget(pass->colorTarget_, pass->depthTarget_);
        if (pass->clearFlag_ != ClearFlag::None) setup->ClearRenderTarget(pass->clearFlag_, pass->clearColor_);
        context_.ExecuteCommandBuffer(*setup);
        // The same list serves setup and cleanup of every pass; without this, the setup commands
        // would run again with the cleanup.
        setup->Clear();
        pass->Execute(context_, data);
        pass->OnCameraCleanup(*setup);
        context_.ExecuteCommandBuffer(*setup);
        setup->Clear();
    }
    CommandBufferPool::Release(setup);
    // Puts back the pipeline that was rendering before a nested call, or null after the outermost
    // one, which turns RenderSingleCamera off again.
    rendering_ = outer;
}

}  // namespace qor::engine
