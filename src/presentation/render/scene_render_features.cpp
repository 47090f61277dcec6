/*
 * Renders the scene through shared off-screen textures and brings the result back to the camera.
 * ScenePrepareRenderFeature allocates an opaque colour, a transparent colour and a transparent
 * depth texture as static handles; the object features draw into the last two, the copy pass saves
 * them for later reading, and the end pass blits the colour to the camera target and releases
 * everything. In each feature Create builds the pass, SetupRenderPasses hands it textures and
 * AddRenderPasses enqueues it. The prepare feature's set-up has to come before the set-ups that
 * read its handles. A named-texture blit and a camera option component stand apart from this
 * chain.
 */
#include "presentation/render/scene_render_features.h"

#include <algorithm>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/render/custom_depth_feature.h"
#include "presentation/render/profiled_commands.h"

namespace qor {

namespace E = engine;

namespace {

// Alpha is zero too, so cleared pixels count as empty rather than as opaque black.
constexpr E::Color kClearBlack{0.0f, 0.0f, 0.0f, 0.0f};

// Relies on the enum's order: an event earlier than the pre-passes is raised to them, a later one
// is kept.
E::RenderPassEvent AtLeastPrePasses(E::RenderPassEvent event) {
    return std::max(event, E::RenderPassEvent::BeforeRenderingPrePasses);
}

// A full-target point copy in a pooled list of its own, executed at once.
void CopyNow(E::ScriptableRenderContext& context, const E::RTHandlePtr& from, const E::RTHandlePtr& to) {
    // The list is executed before it returns to the pool, so the copy takes its place ahead of
    // commands a caller has recorded but not yet submitted.
    E::CommandBuffer* cmd = E::CommandBufferPool::Get("Blit");
    cmd->Blit(from, to, E::FilterMode::Point);
    context.ExecuteCommandBuffer(*cmd);
    E::CommandBufferPool::Release(cmd);
}

}  // namespace

// Derives three descriptors from the camera target: colour without depth, the same in ARGB32 for
// the transparent objects, and a 32-bit depth texture.
void ScenePrepareRenderFeature::SetupRenderPasses(E::ScriptableRenderer&, const E::RenderingData& data) {
    const E::RenderTextureDescriptor& target = data.cameraTargetDescriptor;
    E::RenderTextureDescriptor a = target;
    a.depthBufferBits = 0;
    // Copied from the colour descriptor, so it inherits the zero depth bits; the depth descriptor
    // starts again from the camera target.
    E::RenderTextureDescriptor b = a;
    b.colorFormat = E::RenderTextureFormat::ARGB32;
    E::RenderTextureDescriptor c = target;
    c.depthBufferBits = 32;
    c.colorFormat = E::RenderTextureFormat::Depth;
    const float s =
        DownSampleUtil::ScaleOrFull(static_cast<DownSample>(E::RenderPipelineSettings::current().opaqueDownsampling),
                                    badScaleReported_, "The pipeline's opaque down-sampling", {});
    // One scale serves all three textures, so colour and depth stay the same size and can be bound
    // together. At 0.5 a 1920 by 1080 target gives 960 by 540.
    const E::Vector2 scale{s, s};
    E::RenderingUtils::ReAllocateIfNeeded(CameraOpaqueHandle, a, scale, E::FilterMode::Point,
                                          E::TextureWrapMode::Repeat, 1, 0.0f, CameraOpaqueTexture);
    // Bound after the allocation because that call may have replaced the handle.
    E::GlobalTextures::Set(CameraOpaqueTexture, CameraOpaqueHandle);
    E::RenderingUtils::ReAllocateIfNeeded(TransparentObjectHandle, b, scale, E::FilterMode::Point,
                                          E::TextureWrapMode::Repeat, 1, 0.0f, "_TransparentObjectTexture");
    E::RenderingUtils::ReAllocateIfNeeded(TransparentObjectDepthHandle, c, scale, E::FilterMode::Point,
                                          E::TextureWrapMode::Repeat, 1, 0.0f, "_TransparentObjectDepthAttachment");
}

// The handles are static, so this takes the textures away from all features that use them, not
// just from the caller.
void ScenePrepareRenderFeature::ReleaseShared() {
    E::RTHandles::Release(CameraOpaqueHandle);
    E::RTHandles::Release(TransparentObjectHandle);
    E::RTHandles::Release(TransparentObjectDepthHandle);
}

// The draw description is filled once here, so later edits to the feature's settings take effect
// only when Create builds a new pass.
SceneRenderObjectsPass::SceneRenderObjectsPass(const RenderObjectsSettings& settings) : settings_(settings) {
    renderPassEvent = settings.event;
    for (const std::string& pass : settings_.shaderPassNames) draw_.shaderPassNames.emplace_back(pass);
    draw_.queue = settings_.queue;
    draw_.layerMask = settings_.layerMask;
    draw_.overrideMaterial = settings_.overrideMaterial;
    draw_.overrideMaterialPassIndex = settings_.overrideMaterialPassIndex;
    draw_.depthSettings = settings_.depthSettings;
    draw_.stencilSettings = settings_.stencilSettings;
    draw_.cameraSettings = settings_.cameraSettings;
}

// Must run again for each camera, because OnCameraCleanup drops all three handles.
void SceneRenderObjectsPass::Setup(const E::RTHandlePtr& customColor, const E::RTHandlePtr& depthAttachment,
                                   const E::RTHandlePtr& cameraColor) {
    customColorHandle_ = customColor;
    depthAttachmentHandle_ = depthAttachment;
    cameraColorTextureHandle_ = cameraColor;
}

void SceneRenderObjectsPass::OnCameraSetup(E::CommandBuffer& cmd, const E::RenderingData& data) {
    // Switched on for this pass only; OnCameraCleanup disables the same list, so the keywords do
    // not leak into later passes.
    for (const std::string& keyword : settings_.keywords) cmd.EnableShaderKeyword(keyword);
    ConfigureClear(setClearFlag, setClearColor);
    // Without a custom colour texture no target is configured here. With `depth` off the colour is
    // bound alone, even if a depth handle was given.
    if (customColorHandle_) ConfigureTarget(customColorHandle_, depth ? depthAttachmentHandle_ : nullptr);
    InternalCameraSetup(cmd, data);
}

void SceneRenderObjectsPass::Execute(E::ScriptableRenderContext& context, E::RenderingData&) {
    // Filled in at each execution, unlike the rest of the description, which the constructor sets.
    draw_.perObjectData = perObjectData();
    RunProfiled(context, settings_.passTag, settings_.passTag,
                [&](E::CommandBuffer& cmd) { cmd.DrawRenderers(draw_); });
}

void SceneRenderObjectsPass::OnCameraCleanup(E::CommandBuffer& cmd) {
    for (const std::string& keyword : settings_.keywords) cmd.DisableShaderKeyword(keyword);
    // SceneRenderObjectsFeature::Create turns this off because the depth texture is shared:
    // releasing it here would take it from the passes that follow.
    if (releaseRT) {
        E::RTHandles::Release(depthAttachmentHandle_);
        E::RTHandles::Release(cameraColorTextureHandle_);
    }
    customColorHandle_ = nullptr;
    depthAttachmentHandle_ = nullptr;
    cameraColorTextureHandle_ = nullptr;
}

void SceneRenderObjectsFeature::Create() {
    // Has to come before MakePass, since the pass copies the event from the settings in its
    // constructor. The raised value is also kept in the feature's settings.
    settings.event = AtLeastPrePasses(settings.event);
    pass_ = MakePass();
    pass_->renderTextureFormat = renderTextureFormat;
    pass_->releaseRT = false;
}

void SceneRenderObjectsFeature::AddRenderPasses(E::ScriptableRenderer& renderer, E::RenderingData& data) {
    // The renderer gets a plain pointer while the feature keeps ownership, so the pass must stay
    // alive as long as the renderer may run it.
    if (pass_ && !IsEditorCamera(data)) renderer.EnqueuePass(pass_.get());
}

// Fetched again at each set-up because the shared textures are released and reallocated between
// cameras.
void SceneRenderObjectsFeature::InitRTHandle(const E::RenderingData&) {
    ColorHandle = ScenePrepareRenderFeature::TransparentObjectHandle;
    DepthHandle = ScenePrepareRenderFeature::TransparentObjectDepthHandle;
}

void SceneRenderObjectsFeature::SetupRenderPasses(E::ScriptableRenderer&, const E::RenderingData& data) {
    if (!pass_) return;
    InitRTHandle(data);
    pass_->Setup(ColorHandle, DepthHandle, data.cameraColorTarget);
}

void SceneRenderObjectsFeature::Dispose() {
    // The handles are the shared textures: freeing them frees them for the chain.
    ScenePrepareRenderFeature::ReleaseShared();
    ColorHandle = nullptr;
    DepthHandle = nullptr;
    pass_.reset();
}

std::unique_ptr<SceneRenderObjectsPass> SceneOpaquesRenderFeature::MakePass() {
    auto pass = std::make_unique<SceneOpaquesRenderObjectsPass>(settings);
    // Clears colour and depth, so the opaque objects start on an empty target.
    pass->setClearFlag = E::ClearFlag::All;
    pass->setClearColor = kClearBlack;
    pass->depth = useDepth;
    return pass;
}
std::unique_ptr<SceneRenderObjectsPass> SceneTransDepthRenderFeature::MakePass() {
    auto pass = std::make_unique<SceneTransDepthRenderObjectsPass>(settings);
    pass->setClearFlag = E::ClearFlag::All;
    pass->setClearColor = kClearBlack;
    // Leaves the shared depth texture unbound; the clear above then concerns the target without
    // it.
    pass->depth = false;
    return pass;
}
std::unique_ptr<SceneRenderObjectsPass> SceneTransRenderFeature::MakePass() {
    auto pass = std::make_unique<SceneTransRenderObjectsPass>(settings);
    // Nothing is cleared, so the transparent objects blend over what is already in the target.
    pass->setClearFlag = E::ClearFlag::None;
    pass->depth = useDepth;
    return pass;
}
std::unique_ptr<SceneRenderObjectsPass> SceneAfterTransRenderFeature::MakePass() {
    auto pass = std::make_unique<SceneAfterTransRenderObjectsPass>(settings);
    // Keeps the existing picture as well, but draws without the shared depth texture.
    pass->setClearFlag = E::ClearFlag::None;
    pass->depth = false;
    return pass;
}

void SceneSkyboxRenderObjectsPass::OnCameraSetup(E::CommandBuffer&, const E::RenderingData&) {
    // If the pass is not independent or has no colour handle, it configures no target of its own.
    if (independent && colorHandle) ConfigureTarget(colorHandle, useDepth ? depthHandle : nullptr);
}

void SceneSkyboxRenderObjectsPass::Execute(E::ScriptableRenderContext& context, E::RenderingData& data) {
    E::CommandBuffer* cmd = E::CommandBufferPool::Get("Skybox");
    // A missing camera gives an empty name instead of a null access.
    cmd->DrawSkybox(data.camera != nullptr ? std::string_view(data.camera->gameObject().name()) : std::string_view());
    context.ExecuteCommandBuffer(*cmd);
    E::CommandBufferPool::Release(cmd);
}

void SceneSkyboxRenderFeature::Create() {
    pass_ = std::make_unique<SceneSkyboxRenderObjectsPass>();
    pass_->renderPassEvent = passEvent;
    pass_->independent = independent;
    pass_->useDepth = useDepth;
}

void SceneSkyboxRenderFeature::AddRenderPasses(E::ScriptableRenderer& renderer, E::RenderingData& data) {
    if (pass_ && !IsEditorCamera(data)) renderer.EnqueuePass(pass_.get());
}

void SceneSkyboxRenderFeature::SetupRenderPasses(E::ScriptableRenderer&, const E::RenderingData&) {
    // With useTransparent off the pass never receives handles from here, so even an independent
    // sky configures no target.
    if (!pass_ || !useTransparent) return;
    pass_->colorHandle = ScenePrepareRenderFeature::TransparentObjectHandle;
    pass_->depthHandle = ScenePrepareRenderFeature::TransparentObjectDepthHandle;
}

void SceneCopyRenderPass::Setup(const E::RTHandlePtr& color, const E::RTHandlePtr& depth, const E::RTHandlePtr& opaque,
                                const E::RTHandlePtr& customDepth) {
    color_ = color;
    depth_ = depth;
    opaque_ = opaque;
    customDepth_ = customDepth;
}

void SceneCopyRenderPass::Execute(E::ScriptableRenderContext& context, E::RenderingData&) {
    RunProfiled(context, "_SceneCopyRenderPass", "SceneCopyRenderPass", [&](E::CommandBuffer& cmd) {
        cmd.Blit(color_, opaque_, E::FilterMode::Point);
        // The colour copy is submitted now so that it precedes the depth copy, which runs in its
        // own list. Clearing afterwards keeps the blit from being submitted a second time with the
        // rest of this list.
        context.ExecuteCommandBuffer(cmd);
        cmd.Clear();
        // The custom depth texture comes from another feature, so it may be absent; the colour
        // copy has been done by then.
        if (customDepth_ && customDepth_->texture) {
            CopyNow(context, depth_, customDepth_);
        } else if (missingDepthLogged_.First()) {
            // A renderer listing the copy without the custom depth feature.
            E::LogError(
                "SceneCopyRenderPass: there is no custom depth texture to copy the scene depth into; add the "
                "custom depth feature to the renderer");
        }
    });
}

// Drops the references after each camera, so the pass does not hold on to textures that the end
// pass releases.
void SceneCopyRenderPass::OnCameraCleanup(E::CommandBuffer&) { Setup(nullptr, nullptr, nullptr, nullptr); }

void SceneCopyRenderFeature::Create() {
    pass_ = std::make_unique<SceneCopyRenderPass>();
    pass_->renderPassEvent = passEvent;
    pass_->colorDownSample = colorDownSample;
}

void SceneCopyRenderFeature::AddRenderPasses(E::ScriptableRenderer& renderer, E::RenderingData& data) {
    if (pass_ && !IsEditorCamera(data)) renderer.EnqueuePass(pass_.get());
}

void SceneCopyRenderFeature::SetupRenderPasses(E::ScriptableRenderer&, const E::RenderingData& data) {
    // Editor cameras are skipped as in AddRenderPasses, so no handles are given to a pass that
    // will not run.
    if (!pass_ || IsEditorCamera(data)) return;
    pass_->Setup(ScenePrepareRenderFeature::TransparentObjectHandle,
                 ScenePrepareRenderFeature::TransparentObjectDepthHandle, ScenePrepareRenderFeature::CameraOpaqueHandle,
                 CustomDepthFeature::CustomDepthHandle);
}

void SceneMidRenderObjectsPass::Execute(E::ScriptableRenderContext& context, E::RenderingData&) {
    // The copy needs the switch and both textures; if one is missing the pass does nothing. Colour
    // from the opaque texture then overwrites the transparent target.
    if (!blitColor || !opaqueObjects || !transparentObjects) return;
    CopyNow(context, opaqueObjects, transparentObjects);
}

void SceneMidRenderFeature::Create() {
    pass_ = std::make_unique<SceneMidRenderObjectsPass>();
    pass_->renderPassEvent = passEvent;
    pass_->blitDepth = blitDepth;
    pass_->blitDepthPass = blitDepthPass;
    pass_->blitColor = blitColor;
}

void SceneMidRenderFeature::AddRenderPasses(E::ScriptableRenderer& renderer, E::RenderingData& data) {
    if (pass_ && !IsEditorCamera(data)) renderer.EnqueuePass(pass_.get());
}

void SceneEndRenderPass::Setup(const E::RTHandlePtr& color, const E::RTHandlePtr& depth, const E::RTHandlePtr& opaque,
                               const E::RTHandlePtr& customDepth, const E::RTHandlePtr& cameraColor) {
    color_ = color;
    depth_ = depth;
    opaque_ = opaque;
    customDepth_ = customDepth;
    cameraColor_ = cameraColor;
}

void SceneEndRenderPass::Execute(E::ScriptableRenderContext& context, E::RenderingData&) {
    RunProfiled(context, "_SceneEndRenderPass", "SceneEndRenderPass",
                [&](E::CommandBuffer& cmd) { cmd.Blit(color_, cameraColor_, E::FilterMode::Point); });
}

// Ends the shared textures' use for this camera, so passes that read them must run earlier. The
// next set-up of the prepare feature allocates its three again.
void SceneEndRenderPass::OnCameraCleanup(E::CommandBuffer&) {
    E::RTHandles::Release(ScenePrepareRenderFeature::TransparentObjectHandle);
    E::RTHandles::Release(ScenePrepareRenderFeature::TransparentObjectDepthHandle);
    E::RTHandles::Release(CustomDepthFeature::CustomDepthHandle);
    E::RTHandles::Release(ScenePrepareRenderFeature::CameraOpaqueHandle);
    Setup(nullptr, nullptr, nullptr, nullptr, nullptr);
}

void SceneEndRenderFeature::Create() {
    pass_ = std::make_unique<SceneEndRenderPass>();
    pass_->renderPassEvent = passEvent;
}

void SceneEndRenderFeature::AddRenderPasses(E::ScriptableRenderer& renderer, E::RenderingData& data) {
    if (pass_ && !IsEditorCamera(data)) renderer.EnqueuePass(pass_.get());
}

void SceneEndRenderFeature::SetupRenderPasses(E::ScriptableRenderer&, const E::RenderingData& data) {
    if (!pass_) return;
    pass_->Setup(ScenePrepareRenderFeature::TransparentObjectHandle,
                 ScenePrepareRenderFeature::TransparentObjectDepthHandle, ScenePrepareRenderFeature::CameraOpaqueHandle,
                 CustomDepthFeature::CustomDepthHandle, data.cameraColorTarget);
}

// Both textures must exist and neither may be the camera target itself.
bool BlitTexturePass::Usable() const {
    return sourceHandle_ && destinationHandle_ && !sourceHandle_->isCameraTarget && !destinationHandle_->isCameraTarget;
}

void BlitTexturePass::OnCameraSetup(E::CommandBuffer&, const E::RenderingData& data) {
    // Resolves a name in three steps: the camera's colour target, then a globally bound texture,
    // then a handle allocated for the name. CameraOpaqueTexture, for instance, is found in the
    // second step once the prepare feature has bound it.
    auto named = [&](const std::string& name) {
        if (name == data.cameraColorTarget->name) return data.cameraColorTarget;
        E::RTHandlePtr bound = E::GlobalTextures::Get(name);
        return bound ? bound : E::RTHandles::Alloc(name);
    };
    sourceHandle_ = named(source);
    destinationHandle_ = named(destination);
    if (!Usable()) return;
    ConfigureClear(E::ClearFlag::None, kClearBlack);
    ConfigureTarget(destinationHandle_, destinationHandle_);
}

void BlitTexturePass::Execute(E::ScriptableRenderContext& context, E::RenderingData&) {
    // Tested again because the early return in OnCameraSetup does not keep the pass from being
    // executed.
    if (!Usable()) return;
    RunProfiled(context, passTag, passTag, [&](E::CommandBuffer& cmd) {
        // Bilinear filtering smooths the result when the two textures differ in size.
        cmd.Blit(sourceHandle_, destinationHandle_, E::FilterMode::Bilinear, blitCopy, passIndex);
    });
}

void BlitTextureFeature::Create() {
    // The raised event is stored back in the feature before being passed on. The pass takes copies
    // of all settings, so a later edit needs another Create.
    renderPassEvent = AtLeastPrePasses(renderPassEvent);
    pass_ = std::make_unique<BlitTexturePass>();
    pass_->renderPassEvent = renderPassEvent;
    pass_->passTag = passTag;
    pass_->blitCopy = blitCopy;
    pass_->passIndex = passIndex;
    pass_->source = source;
    pass_->destination = destination;
}

void BlitTextureFeature::AddRenderPasses(E::ScriptableRenderer& renderer, E::RenderingData& data) {
    if (pass_ && !IsEditorCamera(data)) renderer.EnqueuePass(pass_.get());
}

std::shared_ptr<E::Component> OnlyDepthCamera::Clone() const {
    auto copy = std::make_shared<OnlyDepthCamera>(*this);
    // The copied handles still refer to the original object's camera, so they are cleared;
    // OnCreated finds the clone's own.
    copy->camera_ = nullptr;
    copy->cameraData_ = nullptr;
    return copy;
}

void OnlyDepthCamera::OnCreated() {
    camera_ = gameObject().GetComponent<E::Camera>();
    // On this path cameraData_ stays empty as well, and no camera data is added to the object.
    if (!camera_) {
        E::LogError("OnlyDepthCamera on '" + gameObject().name() + "' finds no camera; nothing is set.");
        return;
    }
    // The pipeline's camera data is made for a camera that has none yet.
    cameraData_ = gameObject().GetOrAddComponent<E::CameraRenderData>();
    cameraData_->renderType = E::CameraRenderType::Base;
    // Both options are set outright to On or Off, replacing whatever existing camera data held.
    cameraData_->requiresDepthOption = depth ? E::CameraOverrideOption::On : E::CameraOverrideOption::Off;
    cameraData_->requiresColorOption = color ? E::CameraOverrideOption::On : E::CameraOverrideOption::Off;
}

}  // namespace qor
