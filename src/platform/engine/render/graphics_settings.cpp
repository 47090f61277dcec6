/*
 * Holds the pipeline choice and the renderer kinds in one static State, which Reset replaces as a
 * whole. The asset itself lives in RenderPipelineSettings and is not touched here.
 */
#include "platform/engine/render/graphics_settings.h"

#include "platform/engine/base/process_state.h"

namespace qor::engine {

GraphicsSettings::State& GraphicsSettings::state() {
    static State s;
    return s;
}

RenderPipelineSettings* GraphicsSettings::currentRenderPipeline() {
    return state().assigned ? &RenderPipelineSettings::current() : nullptr;
}

void GraphicsSettings::SetRenderPipelineAssigned(bool assigned) { state().assigned = assigned; }

// Asks the asset directly, so unassigning it does not change the answer.
bool GraphicsSettings::HasRenderer(int index) {
    return index >= 0 && index < RenderPipelineSettings::current().rendererCount;
}

RendererKind GraphicsSettings::rendererKind(int index) {
    auto it = state().kinds.find(index);
    return it == state().kinds.end() ? RendererKind::Forward : it->second;
}

void GraphicsSettings::SetRendererKind(int index, RendererKind kind) { state().kinds[index] = kind; }

void GraphicsSettings::Reset() { state() = State{}; }

namespace {

// Initialising this constant is what registers Reset; the number is not read here.
const int kProcessState = ProcessState::Register(&GraphicsSettings::Reset);

}  // namespace

}  // namespace qor::engine
