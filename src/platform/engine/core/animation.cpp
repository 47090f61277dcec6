/*
 * Keeps named clip states and switches which one is enabled; Sample copies the enabled ones into a
 * growing record. Nothing here advances time.
 */
#include "platform/engine/core/animation.h"

namespace qor::engine {

void Animation::AddClip(const Handle<AnimationClip>& added, const std::string& name) {
    if (AnimationState* existing = GetState(name)) {
        // An existing state keeps its time, weight and enabled flag; only clip and wrap mode
        // change.
        existing->clip = added;
        existing->wrapMode = added ? added->wrapMode : WrapMode::Default;
        return;
    }
    AnimationState state;
    state.name = name;
    state.clip = added;
    state.wrapMode = added ? added->wrapMode : WrapMode::Default;
    states_.push_back(std::move(state));
}

AnimationState* Animation::GetState(const std::string& name) {
    for (AnimationState& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const AnimationState* Animation::GetState(const std::string& name) const {
    return const_cast<Animation*>(this)->GetState(name);
}

bool Animation::Play() {
    if (!clip) return false;
    // The state is sought by clip, as it may be registered under another name; failing that, one
    // is added under the clip's own name.
    for (AnimationState& s : states_) {
        if (s.clip == clip) return Play(s.name);
    }
    AddClip(clip, clip->name());
    return Play(clip->name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (target == nullptr) return false;
    for (AnimationState& s : states_) {
        // The others lose only the enabled flag, keeping weight and time. The target's time is not
        // reset either, so it resumes where it was unless Stop rewound it.
        if (&s != target) s.enabled = false;
    }
    target->enabled = true;
    target->weight = 1.0f;
    playing_ = true;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
    playing_ = false;
}

void Animation::Sample() {
    std::vector<SampledState> sample;
    for (const AnimationState& s : states_) {
        if (s.enabled) sample.push_back({s.name, s.time, s.weight});
    }
    samples_.push_back(std::move(sample));
}

void Animation::OnStart() {
    if (playAutomatically) Play();
}

}  // namespace qor::engine
