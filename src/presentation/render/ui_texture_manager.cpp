/*
 * Points two interface cameras at one render texture and, separately, enqueues a pass that draws
 * the interface layers. OnCreated does the wiring and sets ready_ as its last step, so OnUpdate
 * and OnDestroyed leave the texture alone when set-up stopped early. After that, OnUpdate compares
 * the screen with the stored size and re-creates the texture when either dimension differs.
 */
#include "presentation/render/ui_texture_manager.h"

#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/layer_mask.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/render/render_targets.h"
#include "presentation/render/custom_depth_feature.h"

namespace qor {

namespace E = engine;

// ready_ is not copied, so the copy's OnUpdate and OnDestroyed do nothing until its own OnCreated
// has succeeded.
std::shared_ptr<E::Component> UITextureManager::Clone() const {
    auto copy = std::make_shared<UITextureManager>();
    copy->SetEnabled(enabled());
    copy->UICamera = UICamera;
    copy->WorldUICamera = WorldUICamera;
    copy->renderTexture = renderTexture;
    copy->screenWidth = screenWidth;
    copy->screenHeight = screenHeight;
    return copy;
}

void UITextureManager::RemapReferences(const E::ObjectRemap& remap) {
    remap(UICamera);
    remap(WorldUICamera);
}

void UITextureManager::OnCreated() {
    IUITextureImage* image = nullptr;
    gameObject().ForEachComponent<IUITextureImage>([&](IUITextureImage& found, const auto&) {
        // The first image found wins; with none, the cameras are still redirected and only the
        // hand-over at the end is skipped.
        if (image == nullptr) image = &found;
    });
    if (!UICamera || !WorldUICamera || !renderTexture) {
        E::LogError("UITextureManager on '" + gameObject().name() +
                    "' needs its interface cameras and texture; the interface is not redirected");
        return;
    }
    screenWidth = UICamera->targetPixelWidth();
    screenHeight = UICamera->targetPixelHeight();
    if (!E::SystemInfo::SupportsRenderTextureFormat(E::RenderTextureFormat::RGBA64UNorm)) {
        renderTexture->Release();
        renderTexture->DiscardContents();
        renderTexture = E::Handle<E::RenderTexture>::Make(kTextureName);
        renderTexture->width = screenWidth;
        renderTexture->height = screenHeight;
        renderTexture->depth = 32;
        renderTexture->format = E::RenderTextureFormat::ARGB32;
    }
    renderTexture->SetName(kTextureName);
    renderTexture->Release();
    renderTexture->width = screenWidth;
    renderTexture->height = screenHeight;
    renderTexture->Create();
    // Only the world camera gets the texture as its target; the interface camera becomes an
    // overlay on that camera's stack and reaches the texture through it.
    WorldUICamera->targetTexture = renderTexture;
    auto uiData = UICamera->gameObject().GetOrAddComponent<E::CameraRenderData>();
    uiData->renderType = E::CameraRenderType::Overlay;
    WorldUICamera->gameObject().GetOrAddComponent<E::CameraRenderData>()->cameraStack.push_back(UICamera);
    if (image != nullptr) {
        image->SetRenderTexture(renderTexture);
        image->SetImageColor(E::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    ready_ = true;
}

void UITextureManager::OnUpdate() {
    if (!ready_) return;
    const int width = E::Screen::width();
    const int height = E::Screen::height();
    if (width == screenWidth && height == screenHeight) return;
    screenWidth = width;
    screenHeight = height;
    // The size changes between Release and Create, so the new allocation is made with the new
    // dimensions.
    renderTexture->Release();
    renderTexture->width = width;
    renderTexture->height = height;
    renderTexture->Create();
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1.
    if (UICamera) UICamera->aspect = static_cast<float>(width) / static_cast<float>(height);
}

void UITextureManager::OnDestroyed() {
    if (ready_ && renderTexture) renderTexture->Release();
}

int RenderUIPass::LayerMask() {
    int mask = 0;
    for (const char* name : kLayers) {
        const int layer = E::LayerMask::NameToLayer(name);
        // A negative index must not reach the shift, which would be undefined. Layers at 5 and 8,
        // with the third missing, give 32 | 256 = 288.
        if (layer >= 0) {
            mask |= 1 << layer;
        } else if (warned_.First(name)) {
            E::LogWarning(std::string("The interface pass draws no layer '") + name + "': the project has none");
        }
    }
    return mask;
}

void RenderUIPass::Execute(E::ScriptableRenderContext& context, E::RenderingData&) {
    E::CommandBuffer* cmd = E::CommandBufferPool::Get("RenderUICommand");
    context.ExecuteCommandBuffer(*cmd);
    cmd->Clear();
    // draw_ outlives the call, so the shader tags and queue are filled in once, while the layer
    // mask is worked out again on every execution.
    if (draw_.shaderPassNames.empty()) {
        draw_.shaderPassNames = {E::ShaderTagId("SRPDefaultUnlit"), E::ShaderTagId("UniversalForward")};
        draw_.queue = E::RenderQueueType::Transparent;
    }
    draw_.layerMask = LayerMask();
    cmd->DrawRenderers(draw_);
    context.ExecuteCommandBuffer(*cmd);
    E::CommandBufferPool::Release(cmd);
}

void RenderUIFeature::Create() {
    pass_ = std::make_unique<RenderUIPass>();
    // The event is copied here, so a later change to the feature's field reaches the pass only
    // through another Create.
    pass_->renderPassEvent = renderPassEvent;
}

void RenderUIFeature::AddRenderPasses(E::ScriptableRenderer& renderer, E::RenderingData& data) {
    if (pass_ && !IsEditorCamera(data)) renderer.EnqueuePass(pass_.get());
}

}  // namespace qor
