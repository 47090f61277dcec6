#pragma once
// Which render pipeline asset the engine uses and what kind each of its renderers
// is. Headless the one asset is RenderPipelineSettings::current(); a test or the
// program can take it away to stand for the engine's built-in renderer. Main
// thread only.
#include <map>

#include "platform/engine/render/render_pipeline.h"

namespace qor::engine {

// The standard forward renderer, or one made for a project.
enum class RendererKind : int { Forward = 0, Custom = 1 };

class GraphicsSettings {
public:
    // The asset in use, or null when none is assigned; valid for the process.
    static RenderPipelineSettings* currentRenderPipeline();
    static void SetRenderPipelineAssigned(bool assigned);
    // Whether the asset configures a renderer of that index.
    static bool HasRenderer(int index);
    // Forward unless set otherwise.
    static RendererKind rendererKind(int index);
    static void SetRendererKind(int index, RendererKind kind);
    // The asset assigned and every renderer forward; for tests.
    static void Reset();

private:
    struct State {
        bool assigned = true;
        std::map<int, RendererKind> kinds;
    };
    static State& state();
};

}  // namespace qor::engine
