/*
 * Draws the overlay and manages its life cycle. Show finds or makes the live component; enabling
 * it takes the current pipeline settings and registers Draw with the immediate-mode interface, and
 * disabling it removes that drawer and the panel texture. Draw refreshes the shared styles before
 * it emits anything, because rows take their indent from the font size. indentLevel_ works as a
 * cursor: code sets it, and the rows that follow read it. The styles and the live pointer sit in
 * function-local statics, outside any one debugger.
 */
#include "presentation/render/render_pipeline_debugger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/device_info.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/render/graphics_settings.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

using engine::GUIStyle;
using engine::ImmediateGui;

namespace {

// Two kinds of state live together here: the skin copies, made once under `made`, and the sizes,
// which Setup rewrites on each pass.
struct StyleSet {
    int fontSize = 0;
    engine::Handle<engine::Texture2D> panelTexture;
    bool made = false;
    GUIStyle title;
    GUIStyle label;
    GUIStyle horizontalSlider;
    GUIStyle horizontalSliderThumb;
    GUIStyle toggle;
    GUIStyle box;
};

// Built on the first call, so use does not depend on the order in which files initialise their
// statics. The style getters return references into this one object.
StyleSet& styles() {
    static StyleSet s;
    return s;
}

// Returns the pointer by reference so that OnCreated and OnDestroyed can assign through it. It
// does not own the debugger.
RenderPipelineDebugger*& liveDebugger() {
    static RenderPipelineDebugger* debugger = nullptr;
    return debugger;
}

// Works on a copy, so the engine's shared skin keeps its own alignment.
GUIStyle Aligned(const GUIStyle& from, engine::TextAnchor alignment) {
    GUIStyle style = from;
    style.alignment = alignment;
    return style;
}

// One decimal, halves away from zero.
std::string OneDecimal(float value) {
    char text[32];
    // Rounding comes before formatting because printf may round an exact tie to even: 0.25 becomes
    // 2.5, then 3, and prints "0.3", where "%.1f" alone could print "0.2".
    std::snprintf(text, sizeof text, "%.1f", std::round(static_cast<double>(value) * 10.0) / 10.0);
    return text;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Without a host loop the caller gets default-constructed facts, so the system column can still be
// drawn.
engine::DeviceInfo Device() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->device() : engine::DeviceInfo{};
}

}  // namespace

int RenderPipelineDebugger::Styles::fontSize() { return styles().fontSize; }
const engine::Handle<engine::Texture2D>& RenderPipelineDebugger::Styles::panelTexture() {
    return styles().panelTexture;
}
const GUIStyle& RenderPipelineDebugger::Styles::titleStyle() { return styles().title; }
const GUIStyle& RenderPipelineDebugger::Styles::labelStyle() { return styles().label; }
const GUIStyle& RenderPipelineDebugger::Styles::horizontalSliderStyle() { return styles().horizontalSlider; }
const GUIStyle& RenderPipelineDebugger::Styles::horizontalSliderThumbStyle() { return styles().horizontalSliderThumb; }
const GUIStyle& RenderPipelineDebugger::Styles::toggleStyle() { return styles().toggle; }
const GUIStyle& RenderPipelineDebugger::Styles::boxStyle() { return styles().box; }

// The font size is computed first because the toggle, slider and text sizes below derive from it.
// The texture and the skin copies have separate guards, since the texture can be released while
// the copies stay.
void RenderPipelineDebugger::Styles::Setup() {
    StyleSet& s = styles();
    const int shorter = std::min(engine::Screen::width(), engine::Screen::height());
    // The cast drops the fraction: on a 1920 by 1080 screen the shorter side gives 1080 * 0.04 =
    // 43.2, so the font size is 43.
    s.fontSize = static_cast<int>(static_cast<float>(shorter) * FONT_SIZE_SCALAR);
    if (!s.panelTexture) {
        auto texture = engine::Handle<engine::Texture2D>::Make("Render Pipeline Debugger Panel");
        texture->width = 1;
        texture->height = 1;
        texture->isReadable = true;
        // One pixel matches the 1 by 1 size above: black at 67/255, about 26 percent opacity.
        texture->pixels = {engine::Color{0.0f, 0.0f, 0.0f, 67.0f / 255.0f}};
        s.panelTexture = texture;
    }
    // The skin is copied once, so later changes to the default skin do not reach these styles
    // until Reset clears `made`.
    if (!s.made) {
        using engine::TextAnchor;
        const engine::GUISkin& skin = engine::GUISkin::defaultSkin();
        s.title = Aligned(skin.label, TextAnchor::MiddleCenter);
        s.label = skin.label;
        s.horizontalSlider = Aligned(skin.horizontalSlider, TextAnchor::MiddleLeft);
        s.horizontalSliderThumb = Aligned(skin.horizontalSliderThumb, TextAnchor::MiddleLeft);
        s.toggle = Aligned(skin.toggle, TextAnchor::MiddleLeft);
        // The toggle is fixed to a square one font size wide and its text is shifted right by that
        // same width, so the text lies outside the square and clipping would cut it off.
        s.toggle.clipping = engine::TextClipping::Overflow;
        s.toggle.border = {};
        s.box = skin.box;
        s.made = true;
    }
    // Applied on each pass, so a changed screen size shows at the next drawing. With font size 43
    // the toggle is 43 square and the slider 21.5 high.
    const auto size = static_cast<float>(s.fontSize);
    s.title.fontSize = s.fontSize;
    s.label.fontSize = s.fontSize;
    s.horizontalSlider.fixedHeight = size * 0.5f;
    s.horizontalSliderThumb.fixedWidth = size * 0.5f;
    s.horizontalSliderThumb.fixedHeight = 0.0f;
    s.toggle.fixedWidth = size;
    s.toggle.fixedHeight = size;
    s.toggle.fontSize = s.fontSize;
    s.toggle.contentOffset = {size, 0.0f};
}

void RenderPipelineDebugger::Styles::ReleasePanelTexture() {
    StyleSet& s = styles();
    if (!s.panelTexture) return;
    if (engine::Application::isPlaying()) {
        engine::Destroy(s.panelTexture);
    } else {
        engine::DestroyImmediate(s.panelTexture);
    }
    // Setup tests this handle, so clearing it is what makes the next drawing create a new texture.
    s.panelTexture = nullptr;
}

// Assigns over the same object, so references from the getters stay bound but show empty styles
// until the next Setup.
void RenderPipelineDebugger::Styles::Reset() { styles() = StyleSet{}; }

RenderPipelineDebugger* RenderPipelineDebugger::live() { return liveDebugger(); }

void RenderPipelineDebugger::Show() {
    RenderPipelineDebugger* debugger = liveDebugger();
    if (debugger == nullptr) {
        engine::AssetSystem* assets = engine::AssetSystem::current();
        // The persistent scene is preferred because its objects outlast scene changes; the active
        // scene serves only when there is no asset system.
        engine::Scene* scene = assets != nullptr ? &assets->persistentScene() : engine::Scene::active();
        if (scene == nullptr) {
            engine::LogError("ShowRenderPipelineDebugger: there is no scene to put the debugger in");
            return;
        }
        engine::Handle<RenderPipelineDebugger> made =
            scene->CreateObject(kObjectName)->AddComponent<RenderPipelineDebugger>();
        debugger = made.get();
        if (debugger == nullptr) return;  // its own callbacks ended it
    }
    // Also reached for a reused debugger, so the command can try again after OnEnabled switched
    // the component off for lack of a suitable pipeline.
    debugger->SetEnabled(true);
}

// Destroys the whole object, not just the component. The live pointer is left for OnDestroyed to
// clear.
void RenderPipelineDebugger::Hide() {
    if (RenderPipelineDebugger* debugger = liveDebugger()) engine::Destroy(debugger->gameObject().handle());
}

void RenderPipelineDebugger::OnCreated() { liveDebugger() = this; }

void RenderPipelineDebugger::OnDestroyed() {
    // A debugger created later takes over the pointer, so an older one must not clear it when it
    // goes.
    if (liveDebugger() == this) liveDebugger() = nullptr;
}

// Needs a current pipeline whose renderer 0 is the forward one; otherwise the component disables
// itself and registers no drawer.
void RenderPipelineDebugger::OnEnabled() {
    engine::RenderPipelineSettings* asset = engine::GraphicsSettings::currentRenderPipeline();
    if (asset == nullptr) {
        SetEnabled(false);
        return;
    }
    if (!engine::GraphicsSettings::HasRenderer(0) ||
        engine::GraphicsSettings::rendererKind(0) != engine::RendererKind::Forward) {
        // Clears the index that an earlier, successful enabling may have left.
        mainRendererData_.renderer.reset();
        SetEnabled(false);
        return;
    }
    renderPipelineData_ = RenderPipelineData{asset};
    mainRendererData_.renderer = 0;
    // Zero means no drawer is registered; the test prevents a second one, which would draw the
    // overlay twice. The lambda holds `this`, so OnDisabled has to remove it before the object
    // goes.
    if (drawer_ == 0) drawer_ = ImmediateGui::AddDrawer([this] { Draw(); });
}

void RenderPipelineDebugger::OnDisabled() {
    if (drawer_ != 0) ImmediateGui::RemoveDrawer(drawer_);
    drawer_ = 0;
    Styles::ReleasePanelTexture();
}

// Leaves the horizontal group open for the caller's controls; the caller must close it with
// EndHorizontal. Level 2 at font size 43 indents by 86.
void RenderPipelineDebugger::BeginRow() {
    ImmediateGui::BeginHorizontal();
    ImmediateGui::Space(static_cast<float>(indentLevel_ * Styles::fontSize()));
}

void RenderPipelineDebugger::Row(const std::string& text, const GUIStyle& style) {
    BeginRow();
    ImmediateGui::Label(text, style);
    ImmediateGui::EndHorizontal();
}

// Returns the state after this pass, which callers write straight back to the settings.
bool RenderPipelineDebugger::ToggleRow(bool value, const std::string& text) {
    BeginRow();
    const bool result = ImmediateGui::Toggle(value, text, Styles::toggleStyle());
    ImmediateGui::EndHorizontal();
    return result;
}

void RenderPipelineDebugger::Draw() {
    // Nothing is drawn until an enabling has succeeded, and PipelineSettings relies on this test
    // when it dereferences the data.
    if (!renderPipelineData_) return;
    Styles::Setup();
    indentLevel_ = 0;
    const engine::GUISkin& skin = engine::GUISkin::defaultSkin();
    // The 40 is MARGIN on both sides: a screen 1920 wide gives an area 1880 wide starting at 20,
    // and a first column of about 627.
    const auto width = static_cast<float>(engine::Screen::width() - 40);
    const auto height = static_cast<float>(engine::Screen::height() - 40);
    ImmediateGui::BeginArea({static_cast<float>(MARGIN), static_cast<float>(MARGIN), width, height}, skin.box);
    ImmediateGui::Label("Render Pipeline Debugger", Styles::titleStyle());
    ImmediateGui::BeginHorizontal();

    ImmediateGui::BeginVertical(skin.box, width / 3.0f);
    ImmediateGui::Label("Pipeline Settings", Styles::titleStyle());
    PipelineSettings();
    ImmediateGui::EndVertical();

    ImmediateGui::BeginVertical(skin.box, width / 3.0f);
    ImmediateGui::Label("Main Renderer", Styles::titleStyle());
    ImmediateGui::EndVertical();

    ImmediateGui::BeginVertical(skin.box);
    ImmediateGui::Label("Miscellaneous", Styles::titleStyle());
    SystemFacts();
    ImmediateGui::EndVertical();

    ImmediateGui::EndHorizontal();
    ImmediateGui::EndArea();
}

void RenderPipelineDebugger::PipelineSettings() {
    const RenderPipelineData& data = *renderPipelineData_;
    const GUIStyle& label = Styles::labelStyle();

    indentLevel_ = 0;
    Row("Quality", label);
    indentLevel_ = 1;
    Row("Render Scale", label);
    // Built by hand instead of through Row because the slider and its number share one line. The
    // slider's result is stored on each pass, moved or not.
    BeginRow();
    const float scale = ImmediateGui::HorizontalSlider(data.renderScale(), 0.1f, 2.0f, Styles::horizontalSliderStyle(),
                                                       Styles::horizontalSliderThumbStyle());
    data.SetRenderScale(scale);
    ImmediateGui::Label(OneDecimal(scale), label);
    ImmediateGui::EndHorizontal();
    data.SetSupportsHDR(ToggleRow(data.supportsHDR(), "HDR"));

    indentLevel_ = 0;
    Row("Lighting", label);
    indentLevel_ = 1;
    Row("Main Light", label);
    indentLevel_ = 2;
    data.SetSupportsMainLightShadows(ToggleRow(data.supportsMainLightShadows(), "Cast Shadows"));
    indentLevel_ = 1;
    Row("Additional Lights", label);
    indentLevel_ = 2;
    data.SetSupportsAdditionalLightShadows(ToggleRow(data.supportsAdditionalLightShadows(), "Cast Shadows"));

    indentLevel_ = 0;
    Row("Advanced", label);
    indentLevel_ = 1;
    data.SetUseSRPBatcher(ToggleRow(data.useSRPBatcher(), "Use SRP Batcher"));
    indentLevel_ = 0;
}

void RenderPipelineDebugger::SystemFacts() {
    const engine::DeviceInfo device = Device();
    const GUIStyle& label = engine::GUISkin::defaultSkin().label;
    // Each entry carries its own indent, which the loop copies into indentLevel_ before drawing
    // the row. The texts are rebuilt on each pass.
    const struct {
        int indent;
        std::string text;
    } rows[] = {
        {0, "System"},
        {1, "OperatingSystem: " + device.operatingSystem},
        {1, "Processor Count: " + std::to_string(device.processorCount)},
        {1, "Memory: " + std::to_string(device.systemMemorySizeMB)},
        {0, "Device"},
        {1, "Name: " + device.deviceName},
        {1, "Type: " + device.deviceType},
        {0, "Graphics Device"},
        {1, "Name:  " + device.graphicsDeviceName},
        {1, "Type:  " + device.graphicsDeviceType},
        {1, "Memory:  " + std::to_string(device.graphicsMemorySizeMB)},
        {1, "Shader Level:  " + std::to_string(device.graphicsShaderLevel)},
        {1, std::string("ReverseZ:  ") + TrueFalse(device.usesReversedZBuffer)},
    };
    for (const auto& row : rows) {
        indentLevel_ = row.indent;
        Row(row.text, label);
    }
    indentLevel_ = 0;
}

namespace {

// Static storage keeps the span returned by RenderConsoleCommands valid.
constexpr QorConsoleCommand kCommands[] = {
    QorConsoleCommand::Of<&RenderPipelineDebugger::Show>("ShowRenderPipelineDebugger", "Show Render Pipeline Debugger"),
    QorConsoleCommand::Of<&RenderPipelineDebugger::Hide>("HideRenderPipelineDebugger", "Hide Render Pipeline Debugger"),
};

}  // namespace

std::span<const QorConsoleCommand> RenderConsoleCommands() { return kCommands; }

namespace {

// The variable exists for its initialiser, which registers Reset during static initialisation.
const int kProcessState = engine::ProcessState::Register(&RenderPipelineDebugger::Styles::Reset);

}  // namespace

}  // namespace qor
