/*
 * Records rendering work as plain commands and replays it in order, so shader globals, global
 * textures and the render log change when a list is executed, not when it is written. Bulky values
 * sit in side vectors that a command points into by index, so a list's commands and side vectors
 * live and die together. For each camera the pipeline raises the begin event, collects passes from
 * active features, resets their targets, sorts them by event and runs them through one pooled
 * list. The pass list and the pipeline being rendered are shared state, so the order of these
 * steps matters.
 */
#include "platform/engine/render/render_pipeline.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <utility>

#include "platform/engine/base/process_state.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

namespace {

using K = RenderCommandKind;

// A null handle becomes -1, which the log prints as "none" for a target's colour and leaves out
// altogether for its depth.
int NameOf(const RTHandlePtr& handle) { return handle ? handle->NameId() : -1; }

std::array<float, 4> Values(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
std::array<float, 4> Values(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

void CommandBuffer::SetGlobalFloat(std::string_view id, float value) {
    commands_.push_back({.kind = K::GlobalFloat, .a = RenderNames::Id(id), .v = {value, 0.0f, 0.0f, 0.0f}});
}
void CommandBuffer::SetGlobalVector(std::string_view id, const Vector4& value) {
    commands_.push_back({.kind = K::GlobalVector, .a = RenderNames::Id(id), .v = Values(value)});
}
void CommandBuffer::SetGlobalColor(std::string_view id, const Color& value) {
    commands_.push_back({.kind = K::GlobalColor, .a = RenderNames::Id(id), .v = Values(value)});
}
void CommandBuffer::SetGlobalMatrix(std::string_view id, const Matrix4x4& value) {
    // A record has room for only four floats, so the matrix goes to a side vector and b holds its
    // index. The size is read before the push, which makes it the index of the new element.
    commands_.push_back({.kind = K::GlobalMatrix, .a = RenderNames::Id(id), .b = static_cast<int>(matrices_.size())});
    matrices_.push_back(value);
}
void CommandBuffer::EnableShaderKeyword(std::string_view keyword) {
    commands_.push_back({.kind = K::EnableKeyword, .a = RenderNames::Id(keyword)});
}
void CommandBuffer::DisableShaderKeyword(std::string_view keyword) {
    commands_.push_back({.kind = K::DisableKeyword, .a = RenderNames::Id(keyword)});
}

// Only the named values have a text: Color and Depth together are 3, which matches no case and
// gives "Mixed".
const char* ClearFlagName(ClearFlag flag) {
    switch (flag) {
        case ClearFlag::None: return "None";
        case ClearFlag::Color: return "Color";
        case ClearFlag::Depth: return "Depth";
        case ClearFlag::Stencil: return "Stencil";
        case ClearFlag::All: return "All";
    }
    return "Mixed";
}

// Headless, only the render log sees these commands: while it is off nothing is
// recorded for them.
void CommandBuffer::ClearRenderTarget(ClearFlag flags, const Color& color) {
    if (!RenderLog::enabled()) return;
    commands_.push_back({.kind = K::Clear, .flags = static_cast<std::uint8_t>(flags), .v = Values(color)});
}
void CommandBuffer::SetRenderTarget(const RTHandlePtr& color, const RTHandlePtr& depth) {
    if (!RenderLog::enabled()) return;
    commands_.push_back({.kind = K::Target, .a = NameOf(color), .b = NameOf(depth)});
}
void CommandBuffer::Blit(const RTHandlePtr& source, const RTHandlePtr& destination, FilterMode filter,
                         std::string_view material, int pass) {
    if (!RenderLog::enabled()) return;
    commands_.push_back({.kind = K::Blit,
                         .flags = static_cast<std::uint8_t>(filter),
                         .a = NameOf(source),
                         .b = NameOf(destination),
                         .c = material.empty() ? -1 : RenderNames::Id(material),
                         .d = pass});
}
// Recorded even while the log is off, because executing it changes the global table. Here b is an
// index into textures_, unlike the log's own GlobalTexture record, where b is the handle's name
// id. The list shares ownership of the handle until it is cleared.
void CommandBuffer::SetGlobalTexture(std::string_view id, const RTHandlePtr& handle) {
    commands_.push_back({.kind = K::GlobalTexture, .a = RenderNames::Id(id), .b = static_cast<int>(textures_.size())});
    textures_.push_back(handle);
}
void CommandBuffer::BeginSample(std::string_view sample) {
    if (!RenderLog::enabled()) return;
    commands_.push_back({.kind = K::BeginSample, .a = RenderNames::Id(sample)});
}
void CommandBuffer::EndSample(std::string_view sample) {
    if (!RenderLog::enabled()) return;
    commands_.push_back({.kind = K::EndSample, .a = RenderNames::Id(sample)});
}
// Packs a draw into one record plus a run of ints in passIds_: first the pass names, then the
// values of each override that is on, in the order depth, stencil, camera. The reader has no
// markers to go by, only the flags, so the order and the number of values must agree with
// AddDrawOverrides and DrawOverrideValues.
void CommandBuffer::DrawRenderers(const DrawRenderersSettings& settings) {
    if (!RenderLog::enabled()) return;
    std::uint8_t flags = 0;
    if (settings.queue == RenderQueueType::Transparent) flags |= kDrawTransparent;
    if (settings.perObjectData == PerObjectData::None) flags |= kDrawNoPerObjectData;
    const DepthOverride& depth = settings.depthSettings;
    const StencilOverride& stencil = settings.stencilSettings;
    const CameraOverride& camera = settings.cameraSettings;
    if (depth.overrideDepthState) flags |= kDrawDepth;
    if (stencil.overrideStencilState) flags |= kDrawStencil;
    if (camera.overrideCamera) flags |= kDrawCamera;
    // d is where this draw's run starts and has to be taken before anything is appended; e counts
    // the pass names only. A first draw with two passes and a depth override has d 0 and e 2 but
    // stores four ints, so the next draw starts at d 4.
    commands_.push_back({.kind = K::Draw,
                         .flags = flags,
                         .a = settings.overrideMaterial.empty() ? -1 : RenderNames::Id(settings.overrideMaterial),
                         .b = settings.overrideMaterialPassIndex,
                         .c = settings.layerMask,
                         .d = static_cast<int>(passIds_.size()),
                         .e = static_cast<int>(settings.shaderPassNames.size())});
    for (const ShaderTagId& pass : settings.shaderPassNames) passIds_.push_back(pass.id);
    // The overrides' values follow the pass names (DrawFlag).
    if (depth.overrideDepthState) {
        passIds_.insert(passIds_.end(), {depth.enableWrite ? 1 : 0, static_cast<int>(depth.depthCompareFunction)});
    }
    if (stencil.overrideStencilState) {
        passIds_.insert(passIds_.end(),
                        {stencil.stencilReference, static_cast<int>(stencil.stencilCompareFunction),
                         static_cast<int>(stencil.passOperation), static_cast<int>(stencil.failOperation),
                         static_cast<int>(stencil.zFailOperation)});
    }
    if (camera.overrideCamera) {
        // Floats travel in the int vector as their bit patterns, so the exact value comes back:
        // 1.0f is stored as 1065353216, and the log casts it back before printing.
        const auto bits = [](float v) { return std::bit_cast<int>(v); };
        passIds_.insert(passIds_.end(),
                        {camera.restoreCamera ? 1 : 0, bits(camera.cameraFieldOfView), bits(camera.offset.x),
                         bits(camera.offset.y), bits(camera.offset.z), bits(camera.offset.w)});
    }
}
void CommandBuffer::DrawSkybox(std::string_view cameraName) {
    if (!RenderLog::enabled()) return;
    commands_.push_back({.kind = K::Skybox, .a = RenderNames::Id(cameraName)});
}
// All four are emptied together, since the records index into the other three. Clearing also drops
// the list's hold on bound handles, which would otherwise keep released ones from being reused.
void CommandBuffer::Clear() {
    commands_.clear();
    passIds_.clear();
    matrices_.clear();
    textures_.clear();
}

RenderPipelineSettings& RenderPipelineSettings::current() {
    static RenderPipelineSettings settings;
    return settings;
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

// Takes the most recently returned list, or makes one when none is idle. Ownership leaves the pool
// with the raw pointer, so the caller has to hand the list back through Release.
CommandBuffer* CommandBufferPool::Get(std::string_view name) {
    Pool& pool = ThePool();
    std::unique_ptr<CommandBuffer> buffer;
    if (pool.idle.empty()) {
        buffer = std::make_unique<CommandBuffer>();
        ++pool.created;
    } else {
        buffer = std::move(pool.idle.back());
        pool.idle.pop_back();
    }
    buffer->name.assign(name);
    return buffer.release();
}

// Clears before storing, which is what lets Get promise an empty list. The pointer becomes owned
// by the pool again, so it must have come from Get and be released once per Get; null is ignored.
void CommandBufferPool::Release(CommandBuffer* buffer) {
    if (buffer == nullptr) return;
    buffer->Clear();
    ThePool().idle.emplace_back(buffer);
}

std::size_t CommandBufferPool::createdCount() { return ThePool().created; }

// Applies the commands in recorded order without changing the list, so running it twice applies
// everything twice. Vectors, colours, matrices and keywords change shader state without a log
// entry here, while a float is both applied and logged.
void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) const {
    const std::span<const int> passIds(buffer.passIds_);
    for (const RenderCommand& c : buffer.commands_) {
        switch (c.kind) {
            case K::GlobalFloat:
                Shader::SetGlobalFloat(c.a, c.v[0]);
                RenderLog::Add(c);
                break;
            case K::GlobalVector: Shader::SetGlobalVector(c.a, {c.v[0], c.v[1], c.v[2], c.v[3]}); break;
            case K::GlobalColor: Shader::SetGlobalColor(c.a, {c.v[0], c.v[1], c.v[2], c.v[3]}); break;
            case K::GlobalMatrix: Shader::SetGlobalMatrix(c.a, buffer.matrices_[static_cast<std::size_t>(c.b)]); break;
            case K::EnableKeyword: Shader::EnableKeyword(c.a); break;
            case K::DisableKeyword: Shader::DisableKeyword(c.a); break;
            // No log call here, as GlobalTextures::Set writes the entry itself.
            case K::GlobalTexture: GlobalTextures::Set(c.a, buffer.textures_[static_cast<std::size_t>(c.b)]); break;
            case K::Draw:
                // The span has to cover the override values as well as the e pass names, because
                // the log copies the whole run into its own storage.
                RenderLog::Add(c, passIds.subspan(static_cast<std::size_t>(c.d),
                                                  static_cast<std::size_t>(c.e + DrawOverrideValues(c.flags))));
                break;
            default: RenderLog::Add(c); break;
        }
    }
}

// Features are disposed in the order they were added, while the pipeline's other members still
// exist.
RenderPipeline::~RenderPipeline() {
    for (const auto& feature : features_) feature->Dispose();
}

// Create runs before the feature joins the list, so a camera render never meets one that has not
// been created. The feature must not be null.
void RenderPipeline::AddFeature(std::shared_ptr<ScriptableRendererFeature> feature) {
    feature->Create();
    features_.push_back(std::move(feature));
}

CallbackList<ScriptableRenderContext&, Camera&>& RenderPipeline::beginCameraRendering() {
    static CallbackList<ScriptableRenderContext&, Camera&> event;
    return event;
}

// The context passed in is not used: the render goes to the pipeline in rendering_, with that
// pipeline's own context. The camera renders at its own target size, and its render data and stack
// are not looked at.
void RenderPipeline::RenderSingleCamera(ScriptableRenderContext&, Camera& camera) {
    if (rendering_ == nullptr) return;
    RenderLog::Add({.kind = K::RenderCamera, .a = RenderNames::Id(camera.gameObject().name())});
    rendering_->RenderOne(camera, camera.targetPixelWidth(), camera.targetPixelHeight());
}

void GL::SetInvertCulling(bool invert) {
    invertCulling_ = invert;
    RenderLog::Add({.kind = K::InvertCulling, .flags = static_cast<std::uint8_t>(invert ? 1 : 0)});
}

// The size is read once from the base camera and used for its whole stack, so overlays ignore
// their own target size. Stack entries that are null, disabled or not of the Overlay type are
// skipped, and a camera without render data renders alone.
void RenderPipeline::RenderCamera(Camera& camera) {
    const Handle<CameraRenderData> base = camera.gameObject().GetComponent<CameraRenderData>();
    if (base && base->renderType == CameraRenderType::Overlay) return;
    const int width = camera.targetPixelWidth();
    const int height = camera.targetPixelHeight();
    RenderOne(camera, width, height);
    if (!base) return;
    for (const Handle<Camera>& overlay : base->cameraStack) {
        if (!overlay || !overlay->enabled) continue;
        const Handle<CameraRenderData> data = overlay->gameObject().GetComponent<CameraRenderData>();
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
    renderer_.passes_.clear();
    for (const auto& feature : features_) {
        if (feature->isActive) feature->AddRenderPasses(renderer_, data);
    }
    // Defaults go in after all passes are enqueued and before SetupRenderPasses. A target set
    // during AddRenderPasses is therefore overwritten, while one set in SetupRenderPasses or
    // OnCameraSetup holds for this camera.
    for (ScriptableRenderPass* pass : renderer_.passes_) {
        pass->ConfigureTarget(data.cameraColorTarget);
        pass->ConfigureClear(ClearFlag::None, Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    for (const auto& feature : features_) {
        if (feature->isActive) feature->SetupRenderPasses(renderer_, data);
    }
    // Stable by insertion: a stable sort would take a buffer every camera.
    std::vector<ScriptableRenderPass*>& passes = renderer_.passes_;
    // Insertion sort on the event's number. The strict comparison leaves equal events as enqueued:
    // 300, 250, 300 becomes 250, then the first 300, then the second.
    for (std::size_t i = 1; i < passes.size(); ++i) {
        ScriptableRenderPass* pass = passes[i];
        std::size_t j = i;
        for (; j > 0 && static_cast<int>(pass->renderPassEvent) < static_cast<int>(passes[j - 1]->renderPassEvent); --j)
            passes[j] = passes[j - 1];
        passes[j] = pass;
    }
    CommandBuffer* setup = CommandBufferPool::Get("Camera Setup");
    for (ScriptableRenderPass* pass : renderer_.passes_) {
        pass->OnCameraSetup(*setup, data);
        // Recorded after OnCameraSetup so that a target or clear configured there is the one used,
        // and executed before Execute so the pass's own commands follow it.
        setup->SetRenderTarget(pass->colorTarget_, pass->depthTarget_);
        if (pass->clearFlag_ != ClearFlag::None) setup->ClearRenderTarget(pass->clearFlag_, pass->clearColor_);
        context_.ExecuteCommandBuffer(*setup);
        setup->Clear();
        pass->Execute(context_, data);
        pass->OnCameraCleanup(*setup);
        context_.ExecuteCommandBuffer(*setup);
        setup->Clear();
    }
    CommandBufferPool::Release(setup);
    rendering_ = outer;
}

namespace {

// The callback assigns defaults into the existing object, so references obtained from current()
// stay valid.
const int kProcessState = ProcessState::Register([] { RenderPipelineSettings::current() = {}; });

}  // namespace

}  // namespace qor::engine
