/*
 * Applies play commands to one particle system or to a whole hierarchy by changing recorded flags
 * and counters. Play, Pause, Stop and Simulate go through Each, which runs a small function on
 * every system reached, so each of those counts the command itself.
 */
#include "platform/engine/render/particle_system.h"

#include "platform/engine/core/game_object.h"

namespace qor::engine {
namespace {

// Visits the systems on the object itself, then each child's subtree in turn.
template <typename F>
void Walk(Transform& t, F& f) {
    for (const Handle<ParticleSystem>& ps : t.gameObject().GetComponents<ParticleSystem>()) f(*ps);
    for (Transform* child : t.children()) Walk(*child, f);
}

}  // namespace

template <typename F>
void ParticleSystem::Each(bool withChildren, F&& f) {
    // Without children only this system is reached; the walk also reaches other systems on the
    // same object.
    if (!withChildren) {
        f(*this);
        return;
    }
    Walk(transform(), f);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& ps) {
        ++ps.commands_;
        ps.state_ = State::Playing;
        ps.emitting_ = true;
        ps.hasParticles_ = true;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, [](ParticleSystem& ps) {
        ++ps.commands_;
        // A stopped system stays stopped, though the command is still counted. Emission is left as
        // it was.
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    Each(withChildren, [behavior](ParticleSystem& ps) {
        ++ps.commands_;
        ps.state_ = State::Stopped;
        ps.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.hasParticles_ = false;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    Each(withChildren, [t, restart](ParticleSystem& ps) {
        ++ps.commands_;
        // From time 2, a step of 0.5 gives 0.5 with restart and 2.5 without.
        ps.time = restart ? t : ps.time + t;
        ps.state_ = State::Paused;
        ps.hasParticles_ = true;
    });
}

float MinMaxCurve::Evaluate(float) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant: return constant;
        case ParticleSystemCurveMode::TwoConstants: return constantMax;
        default: return curveMultiplier;
    }
}

// Leaves the play state and command count alone, so even a stopped system can hold particles
// afterwards.
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    emitted_ += count;
    hasParticles_ = true;
}

std::vector<Handle<Material>> ParticleSystemRenderer::materials() const {
    if (!sharedMaterial) return {};
    return {sharedMaterial};
}

}  // namespace qor::engine
