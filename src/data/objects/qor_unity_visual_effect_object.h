#pragma once
// QorUnityVisualEffectObject: a pooled effect of particle systems and legacy
// animations, played, paused, stopped and time-scaled as one.
#include <memory>
#include <vector>

#include "data/objects/qor_unity_pooled_object.h"
#include "foundation/math/fix.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/render/particle_system.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class QorUnityVisualEffectObject final : public QorUnityPooledObject {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<QorUnityVisualEffectObject>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Set in the template.
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Handle<engine::Animation>> animations;

    // Systems not yet playing restart from time 0 with their children; every
    // animation plays.
    void Play();
    void Pause();
    // Ends emission only (emitted particles live on), then stops the animations.
    void Stop();
    // Simulation speed of every particle system under the listed ones, and the
    // speed of every state of the listed animations.
    void SetTimeScale(fix scale);
    // "_QorTime" on every material of the gathered mesh, then particle, renderers.
    void SetShaderTime(float value);
    // Simulates each listed system, with its children and from the start, to `time`.
    void SetParticleObjectLifetime(double time);

    // A listed system or animation that is missing fails naming the object.

    const std::vector<engine::Handle<engine::MeshRenderer>>& meshRenderers() const { return meshRenderers_; }
    const std::vector<engine::Handle<engine::ParticleSystemRenderer>>& particleRenderers() const {
        return particlesRender_;
    }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    engine::ParticleSystem& Checked(const engine::Handle<engine::ParticleSystem>& system, const char* operation);
    engine::Animation& Checked(const engine::Handle<engine::Animation>& animation, const char* operation);

    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers_;
    std::vector<engine::Handle<engine::ParticleSystemRenderer>> particlesRender_;
};

}  // namespace qor
