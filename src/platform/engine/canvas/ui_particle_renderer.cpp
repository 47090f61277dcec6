/*
 * Keeps play and pause flags and logs each call by name, even one that changes no flag, such as
 * Pause while stopped.
 */
#include "platform/engine/canvas/ui_particle_renderer.h"

namespace qor::engine {

void UIParticleRenderer::Play() {
    calls_.emplace_back("Play");
    playing_ = true;
    paused_ = false;
}

void UIParticleRenderer::Pause() {
    calls_.emplace_back("Pause");
    if (playing_) paused_ = true;
}

void UIParticleRenderer::Stop() {
    calls_.emplace_back("Stop");
    playing_ = paused_ = false;
}

void UIParticleRenderer::Clear() { calls_.emplace_back("Clear"); }

}  // namespace qor::engine
