/*
 * Drives a group of particle systems and animations through two sets of handles. The listed ones
 * come from the template and must be present: Checked throws on an empty handle. The renderers are
 * gathered from the hierarchy in OnCreated, and empty ones are skipped. Playback, time scale and
 * simulation work on the listed set, while shader time and the rewind on disabling work on the
 * gathered one.
 */
#include "data/objects/qor_unity_visual_effect_object.h"

#include "data/objects/qor_hierarchy.h"
#include "data/objects/qor_missing_component.h"

namespace qor {
namespace {

constexpr const char* kShaderTime = "_QorTime";

// Children before the node, depth first.
void SetSpeedBelow(engine::Transform& t, float speed) {
    for (engine::Transform* child : t.children()) SetSpeedBelow(*child, speed);
    t.gameObject().ForEachComponent<engine::ParticleSystem>(
        [speed](engine::ParticleSystem& ps, const auto&) { ps.simulationSpeed = speed; });
}

}  // namespace

void QorUnityVisualEffectObject::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& ps : particleSystems) remap(ps);
    for (auto& a : animations) remap(a);
}

// RemapReferences leaves these two lists out; they are filled here from the object's own
// hierarchy. Renderers added afterwards are not in them, so SetShaderTime does not reach those.
void QorUnityVisualEffectObject::OnCreated() {
    meshRenderers_ = QorComponentsInChildren<engine::MeshRenderer>(gameObject());
    particlesRender_ = QorComponentsInChildren<engine::ParticleSystemRenderer>(gameObject());
}

void QorUnityVisualEffectObject::OnDisabled() {
    for (const auto& renderer : particlesRender_) {
        if (!renderer) continue;
        engine::Handle<engine::ParticleSystem> ps = renderer->gameObject().GetComponent<engine::ParticleSystem>();
        if (!ps) continue;
        // Read before the rewind, so the state the system was in decides whether it is played
        // again; one that was not playing is only set back to time 0.
        const bool playing = ps->isPlaying();
        ps->time = 0.0f;
        if (playing) ps->Play(true);
    }
}

// Callers dereference the result at once, so this depends on QorThrowMissingComponent not
// returning. A throw partway through a list leaves the earlier entries already changed.
engine::ParticleSystem& QorUnityVisualEffectObject::Checked(const engine::Handle<engine::ParticleSystem>& system,
                                                            const char* operation) {
    if (!system) QorThrowMissingComponent(*this, "ParticleSystem", operation);
    return *system;
}

engine::Animation& QorUnityVisualEffectObject::Checked(const engine::Handle<engine::Animation>& animation,
                                                       const char* operation) {
    if (!animation) QorThrowMissingComponent(*this, "Animation", operation);
    return *animation;
}

void QorUnityVisualEffectObject::Play() {
    for (const auto& handle : particleSystems) {
        engine::ParticleSystem& ps = Checked(handle, "QorUnityVisualEffectObject.Play");
        // Keeps a repeated Play from restarting a running effect. It also covers a listed system
        // nested under another: once the parent's Play has started it, its own turn is skipped.
        if (ps.isPlaying()) continue;
        ps.time = 0.0f;
        ps.Play(true);
    }
    for (const auto& a : animations) Checked(a, "QorUnityVisualEffectObject.Play").Play();
}

void QorUnityVisualEffectObject::Pause() {
    for (const auto& ps : particleSystems) Checked(ps, "QorUnityVisualEffectObject.Pause").Pause(true);
}

void QorUnityVisualEffectObject::Stop() {
    for (const auto& ps : particleSystems) {
        Checked(ps, "QorUnityVisualEffectObject.Stop").Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
    for (const auto& a : animations) Checked(a, "QorUnityVisualEffectObject.Stop").Stop();
}

void QorUnityVisualEffectObject::SetTimeScale(fix scale) {
    const float speed = scale.AsFloat();
    for (const auto& ps : particleSystems) {
        SetSpeedBelow(Checked(ps, "QorUnityVisualEffectObject.SetTimeScale").transform(), speed);
    }
    for (const auto& a : animations) {
        // Speed belongs to each state rather than to the animation, so a scale of 0.5 is written
        // to every state in turn.
        for (engine::AnimationState& state : Checked(a, "QorUnityVisualEffectObject.SetTimeScale").states()) {
            state.speed = speed;
        }
    }
}

void QorUnityVisualEffectObject::SetShaderTime(float value) {
    for (const auto& r : meshRenderers_) {
        if (!r) continue;
        for (const auto& m : r->materials()) m->SetFloat(kShaderTime, value);
    }
    for (const auto& r : particlesRender_) {
        if (!r) continue;
        for (const auto& m : r->materials()) m->SetFloat(kShaderTime, value);
    }
}

void QorUnityVisualEffectObject::SetParticleObjectLifetime(double time) {
    for (const auto& ps : particleSystems) {
        // The restart makes the time absolute: calls with 1.0 and then 1.5 end at 1.5, not 2.5.
        Checked(ps, "QorUnityVisualEffectObject.SetParticleObjectLifetime")
            .Simulate(static_cast<float>(time), true, true);
    }
}

}  // namespace qor
