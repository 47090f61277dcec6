#pragma once
// A particle system and its renderer, record-only: play state, emission, time and
// simulation speed are kept so callers can be checked; no particle is simulated.
#include <memory>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/material_property_block.h"
#include "platform/engine/render/render_objects.h"

namespace qor::engine {

enum class ParticleSystemStopBehavior : int { StopEmittingAndClear = 0, StopEmitting = 1 };

enum class ParticleSystemCurveMode : int { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A value of the particle modules: a constant, two constants to pick between, or
// curves (kept as their multiplier; headless no curve is sampled).
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    // The value at `time` (0..1): the constant, or the upper constant, or the
    // curve multiplier.
    float Evaluate(float time) const;
};

class ParticleSystem final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ParticleSystem>(*this); }

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return emitting_; }
    // Whether emitted particles are still alive (a stop that only ends emission keeps them).
    bool hasParticles() const { return hasParticles_; }

    // The playback time in seconds; settable, as the engine's is.
    float time = 0.0f;
    // The main module's simulation speed.
    float simulationSpeed = 1.0f;

    // Each with its children: every particle system under the transform, depth first.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Moves the systems to `t` seconds (from the start with restart) and leaves them paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    // Play, Pause, Stop and Simulate calls received, for checks of "left alone".
    int commandCount() const { return commands_; }

    // The main module's start size.
    MinMaxCurve startSize{ParticleSystemCurveMode::Constant, 1.0f, 1.0f, 1.0f, 1.0f};
    // The emission module: its switch and the particles per unit moved.
    bool emissionEnabled = true;
    MinMaxCurve rateOverDistance;
    // Emits `count` particles at once, emission switched on or not; a count below 1
    // emits none. Recorded: every particle emitted so far.
    void Emit(int count);
    long long emittedCount() const { return emitted_; }

private:
    enum class State { Stopped, Playing, Paused };
    template <typename F>
    void Each(bool withChildren, F&& f);

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool hasParticles_ = false;
    int commands_ = 0;
    long long emitted_ = 0;
};

class ParticleSystemRenderer final : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<ParticleSystemRenderer>(*this); }
    bool enabled = true;
    Handle<Material> sharedMaterial;
    // Mirrors particles along each axis whose value is 1 (0 leaves it alone).
    Vector3 flip;
    // As the mesh renderer's: the shared material, when there is one.
    std::vector<Handle<Material>> materials() const;
};

}  // namespace qor::engine
