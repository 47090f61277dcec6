#pragma once
// The legacy animation component, record-only: named states over clips with
// time, weight, enabled, speed, length and wrap mode. Nothing is posed; Sample
// records what would be posed so tests can read it back.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor::engine {

// The engine's numbering; Clamp is a second name for Once.
enum class WrapMode : int { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationClip final : public Object {
public:
    using Object::Object;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Default;
};

struct AnimationState {
    std::string name;
    Handle<AnimationClip> clip;
    float time = 0.0f;
    float weight = 0.0f;
    float speed = 1.0f;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;
    float length() const { return clip ? clip->length : 0.0f; }
    // The time as a fraction of the clip's length; 0 for a clip of no length.
    float normalizedTime() const { return length() != 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float value) { time = value * length(); }
};

class Animation final : public Behaviour {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Animation>(*this); }

    // The default clip; played by Play() and by auto-play.
    Handle<AnimationClip> clip;
    // Plays the default clip when the component starts.
    bool playAutomatically = true;

    // Adds a state for the clip under the name, or replaces the clip of that state.
    void AddClip(const Handle<AnimationClip>& clip, const std::string& name);
    // The state of that name, or null; valid while the component lives (states are
    // never removed).
    AnimationState* GetState(const std::string& name);
    const AnimationState* GetState(const std::string& name) const;
    // Every state, in the order added.
    std::deque<AnimationState>& states() { return states_; }
    const std::deque<AnimationState>& states() const { return states_; }

    // Plays the default clip (false without one) or the named state (false when
    // there is none): enabled, weight 1; the other states stop.
    bool Play();
    bool Play(const std::string& name);
    // Every state disabled and rewound.
    void Stop();
    bool isPlaying() const { return playing_; }

    // Records the enabled states' time and weight as one sample.
    void Sample();
    struct SampledState {
        std::string name;
        float time = 0.0f;
        float weight = 0.0f;
        friend bool operator==(const SampledState&, const SampledState&) = default;
    };
    // Every sample taken, oldest first.
    const std::vector<std::vector<SampledState>>& samples() const { return samples_; }

protected:
    void OnStart() override;

private:
    std::deque<AnimationState> states_;
    std::vector<std::vector<SampledState>> samples_;
    bool playing_ = false;
};

}  // namespace qor::engine
