#pragma once
// A developer overlay that shows and changes a few live pipeline settings and lists
// system and graphics-device facts. Two console commands open and close it; while
// enabled it draws once per interface pass with the engine's immediate-mode
// interface, writing every slider and toggle straight back to the pipeline
// settings. Nothing is stored. Main thread only.
#include <optional>
#include <span>
#include <string>

#include "foundation/util/console_services.h"
#include "platform/engine/canvas/immediate_gui.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/render_pipeline.h"

namespace qor {

class RenderPipelineDebugger final : public engine::Behaviour {
public:
    static constexpr int MARGIN = 20;
    static constexpr const char* kObjectName = "Render Pipeline Debugger";

    // The settings the overlay changes, read and written on the asset itself.
    struct RenderPipelineData {
        engine::RenderPipelineSettings* asset = nullptr;
        float renderScale() const { return asset->renderScale; }
        void SetRenderScale(float value) const { asset->renderScale = value; }
        bool supportsHDR() const { return asset->supportsHDR; }
        void SetSupportsHDR(bool value) const { asset->supportsHDR = value; }
        bool supportsMainLightShadows() const { return asset->supportsMainLightShadows; }
        void SetSupportsMainLightShadows(bool value) const { asset->supportsMainLightShadows = value; }
        bool supportsAdditionalLightShadows() const { return asset->supportsAdditionalLightShadows; }
        void SetSupportsAdditionalLightShadows(bool value) const { asset->supportsAdditionalLightShadows = value; }
        bool useSRPBatcher() const { return asset->useSRPBatcher; }
        void SetUseSRPBatcher(bool value) const { asset->useSRPBatcher = value; }
    };
    struct MainRednererData {
        // Renderer 0 of the asset when it is the standard forward renderer.
        std::optional<int> renderer;
    };

    // The styles every debugger shares, made on first use and kept for the process,
    // apart from the panel texture, which a disabled debugger releases.
    class Styles {
    public:
        static constexpr float FONT_SIZE_SCALAR = 0.04f;
        static int fontSize();
        // None until the first drawing, and again after a debugger is disabled.
        static const engine::Handle<engine::Texture2D>& panelTexture();
        // Valid after the first drawing; valid for the process (until Reset).
        static const engine::GUIStyle& titleStyle();
        static const engine::GUIStyle& labelStyle();
        static const engine::GUIStyle& horizontalSliderStyle();
        static const engine::GUIStyle& horizontalSliderThumbStyle();
        static const engine::GUIStyle& toggleStyle();
        static const engine::GUIStyle& boxStyle();
        // The set-up at the start of every drawing: sizes from the screen's shorter side.
        static void Setup();
        // Destroyed at once outside play, at the frame's end in play; then none.
        static void ReleasePanelTexture();
        // Forgets every style and the texture; for tests.
        static void Reset();
    };

    // The debugger whose object is live, or null; valid until that object is destroyed.
    static RenderPipelineDebugger* live();
    // "ShowRenderPipelineDebugger": reuses the live debugger or makes one on an
    // object of its own that survives scene changes, then enables it.
    static void Show();
    // "HideRenderPipelineDebugger": destroys the live debugger's object; nothing without one.
    static void Hide();

    const std::optional<RenderPipelineData>& renderPipelineData() const { return renderPipelineData_; }
    const MainRednererData& mainRendererData() const { return mainRendererData_; }
    int indentLevel() const { return indentLevel_; }

    // One drawing pass; run by the interface pass while enabled.
    void Draw();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Row(const std::string& text, const engine::GUIStyle& style);
    void BeginRow();
    bool ToggleRow(bool value, const std::string& text);
    void PipelineSettings();
    void SystemFacts();

    int indentLevel_ = 0;
    std::optional<RenderPipelineData> renderPipelineData_;
    MainRednererData mainRendererData_;
    int drawer_ = 0;
};

// The render pipeline debugger's console commands; the console registers them
// through PresentationConsoleCommands(). Valid for the whole program.
std::span<const QorConsoleCommand> RenderConsoleCommands();

}  // namespace qor
