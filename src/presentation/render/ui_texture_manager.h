#pragma once
// Where the interface is drawn. UITextureManager makes the interface cameras
// render into a screen-sized texture "_UITexture" (the world-interface camera
// first, the interface camera stacked on it) and shows it through a raw image,
// re-making it when the screen size changes. RenderUIFeature draws the
// interface layers' transparent renderers late, after post-processing, so the
// scene's effects do not touch the interface.
#include <memory>
#include <set>
#include <string>

#include "foundation/log/qor_log_once.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"

namespace qor {

// What the manager needs of the toolkit's raw image, which implements it.
class IUITextureImage {
public:
    virtual void SetRenderTexture(const engine::Handle<engine::RenderTexture>& texture) = 0;
    virtual void SetImageColor(const engine::Color& color) = 0;

protected:
    ~IUITextureImage() = default;
};

class UITextureManager final : public engine::Behaviour {
public:
    static constexpr const char* kTextureName = "_UITexture";

    // The copy has the cameras and the texture, and redirects once created.
    std::shared_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Set in the scene.
    engine::Handle<engine::Camera> UICamera;
    engine::Handle<engine::Camera> WorldUICamera;
    // Required; replaced by an 8-bit one with a 32-bit depth buffer where the
    // device cannot render 16-bit unsigned-normalised colour.
    engine::Handle<engine::RenderTexture> renderTexture;
    int screenWidth = 0;
    int screenHeight = 0;

protected:
    // Without either camera or the texture: one error, and the manager does nothing.
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    bool ready_ = false;
};

class RenderUIPass final : public engine::ScriptableRenderPass {
public:
    static constexpr const char* kLayers[] = {"UI", "WorldUI", "ClickEffect"};
    void Execute(engine::ScriptableRenderContext& context, engine::RenderingData& data) override;
    // One bit per interface layer the project names; a missing one adds no bit,
    // with one warning.
    int LayerMask();

private:
    QorLogOnce<std::string> warned_;
    engine::DrawRenderersSettings draw_;
};

class RenderUIFeature final : public engine::ScriptableRendererFeature {
public:
    // Carried, not applied.
    std::string colorSpaceSwitcherMaterial;
    engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterRenderingPostProcessing;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    void Dispose() override { pass_.reset(); }

private:
    std::unique_ptr<RenderUIPass> pass_;
};

}  // namespace qor
