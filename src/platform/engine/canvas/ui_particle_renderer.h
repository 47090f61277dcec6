#pragma once
// The renderer of particle systems inside interface canvases. Headless nothing
// is drawn: it keeps its state and records each call in order, so what the
// controls asked of it can be read back.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/render/particle_system.h"

namespace qor::engine {

class UIParticleRenderer final : public Behaviour {
public:
    UIParticleRenderer() = default;
    UIParticleRenderer(const UIParticleRenderer& other) : Behaviour(other), particles(other.particles) {}
    std::shared_ptr<Component> Clone() const override { return std::make_shared<UIParticleRenderer>(*this); }
    void RemapReferences(const ObjectRemap& remap) override {
        for (Handle<ParticleSystem>& p : particles) remap(p);
    }

    // The systems it draws, in order; set by the code that builds the effect
    // (none: the systems of its object's tree).
    std::vector<Handle<ParticleSystem>> particles;

    void Play();
    void Pause();
    void Stop();
    void Clear();

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // "Play", "Pause", "Stop", "Clear", one an operation called.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    bool playing_ = false;
    bool paused_ = false;
    std::vector<std::string> calls_;
};

}  // namespace qor::engine
