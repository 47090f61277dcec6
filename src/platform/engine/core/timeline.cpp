/*
 * Turns a timeline asset into a graph of clip and mixer nodes and evaluates it at the director's
 * time. Build fills graph_ with one entry per non-null track; OnUpdate advances time_ while
 * playing and hands over to Evaluate, which settles a track's times, weights and play states
 * before it processes that track. Behaviours run inside Call, so a std::exception from one does
 * not stop the others. Stop drops the graph but leaves time_, so a later Play resumes there.
 */
#include "platform/engine/core/timeline.h"

#include <algorithm>
#include <exception>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"

namespace qor::engine {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

}  // namespace

const Playable& Playable::input(int index) const {
    if (index < 0 || index >= inputCount())
        throw EngineArgumentError("Playable input " + std::to_string(index) + " of " + std::to_string(inputCount()));
    return *inputs_[U(index)];
}

float Playable::inputWeight(int index) const {
    // Called for its range check alone, which throws before weights_ is indexed. Build gives
    // weights_ the same length as inputs_.
    input(index);
    return weights_[U(index)];
}

std::shared_ptr<PlayableBehaviour> TrackAsset::CreatePlayable(const PlayableDirector& director, GameObject& owner,
                                                              const TimelineClip& clip) {
    return clip.asset ? clip.asset->CreatePlayable(director, owner) : nullptr;
}

// graph_, built_ and playing_ keep their defaults, so a copy starts stopped. A copied mixer would
// still point at the source's clip nodes.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      playableAsset(other.playableAsset),
      time_(other.time_),
      bindings_(other.bindings_),
      references_(other.references_) {}

void PlayableDirector::SetGenericBinding(const TrackAsset& track, Handle<Object> value) {
    for (auto& [key, bound] : bindings_) {
        if (key == &track) {
            bound = std::move(value);
            return;
        }
    }
    bindings_.emplace_back(&track, std::move(value));
}

Handle<Object> PlayableDirector::GetGenericBinding(const TrackAsset& track) const {
    for (const auto& [key, bound] : bindings_)
        if (key == &track) return bound;
    return nullptr;
}

Handle<Object> PlayableDirector::GetReferenceValue(const std::string& name) const {
    auto it = references_.find(name);
    return it == references_.end() ? Handle<Object>() : it->second;
}

template <class F>
void PlayableDirector::Call(F&& callback) const {
    try {
        callback();
    } catch (const std::exception& e) {
        LogError(e.what(), this);
    }
}

void PlayableDirector::Build() {
    graph_.clear();
    // Set before the asset check, so a director without an asset counts as built with an empty
    // graph.
    built_ = true;
    if (!playableAsset) return;
    for (const Handle<TrackAsset>& track : playableAsset->tracks) {
        if (!track) continue;
        TrackGraph& g = graph_.emplace_back();
        g.track = track;
        // Sized in full before element addresses go into the mixer's inputs; growing it later
        // would leave those pointers dangling.
        g.clips.resize(track->clips.size());
        g.playing.assign(track->clips.size(), false);
        for (std::size_t i = 0; i < track->clips.size(); ++i) {
            // If creation throws or gives null, the node stays without a behaviour, so clip, node
            // and weight indices still line up.
            Call([&] { g.clips[i].behaviour_ = track->CreatePlayable(*this, gameObject(), track->clips[i]); });
            g.mixer.inputs_.push_back(&g.clips[i]);
        }
        g.mixer.weights_.assign(track->clips.size(), 0.0f);
        Call([&] {
            g.mixer.behaviour_ = track->CreateTrackMixer(*this, gameObject(), static_cast<int>(track->clips.size()));
        });
    }
}

void PlayableDirector::Play() {
    Build();
    playing_ = true;
}

void PlayableDirector::Stop() {
    for (TrackGraph& g : graph_) {
        for (std::size_t i = 0; i < g.clips.size(); ++i) {
            if (!g.playing[i] || !g.clips[i].behaviour_) continue;
            Call([&] { g.clips[i].behaviour_->OnBehaviourPause(g.clips[i]); });
        }
    }
    graph_.clear();
    built_ = false;
    playing_ = false;
}

void PlayableDirector::Evaluate() {
    if (!built_) Build();
    for (TrackGraph& g : graph_) {
        Object* binding = GetGenericBinding(*g.track).get();
        const std::vector<TimelineClip>& clips = g.track->clips;
        // The asset may have lost clips since the graph was built.
        const std::size_t count = std::min(clips.size(), g.clips.size());
        for (std::size_t i = 0; i < count; ++i) {
            const TimelineClip& clip = clips[i];
            Playable& p = g.clips[i];
            // The end is exclusive: a clip with start 2 and duration 3 is active at 2 but not at
            // 5, where a following clip can take over without overlap.
            const bool active = time_ >= clip.start && time_ < clip.end();
            // Computed outside the clip too, so it can be negative: start 2, clip-in 0 and time 1
            // give -1.
            p.time_ = clip.clipIn + (time_ - clip.start);
            p.speed_ = clip.timeScale;
            g.mixer.weights_[i] = active ? clip.weight : 0.0f;
            if (active == g.playing[i]) continue;
            // Recorded before the callback, so a hook that throws is not called again on the next
            // evaluation.
            g.playing[i] = active;
            if (!p.behaviour_) continue;
            if (active)
                Call([&] { p.behaviour_->OnBehaviourPlay(p); });
            else
                Call([&] { p.behaviour_->OnBehaviourPause(p); });
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (g.playing[i] && g.clips[i].behaviour_)
                Call([&] { g.clips[i].behaviour_->ProcessFrame(g.clips[i], binding); });
        }
        // Runs even when no clip is active; the mixer then sees all weights at 0.
        if (g.mixer.behaviour_) Call([&] { g.mixer.behaviour_->ProcessFrame(g.mixer, binding); });
    }
}

void PlayableDirector::OnUpdate() {
    if (!playing_) return;
    const HostLoop* host = HostLoop::instance();
    time_ += host != nullptr ? static_cast<double>(host->time().deltaTime()) : 0.0;
    Evaluate();
}

}  // namespace qor::engine
