#pragma once
// A timeline player of our own, standing in for the host's. A director plays a
// timeline asset: tracks, each bound to an object, of clips with a start, a
// duration, a speed and a weight. Play builds the graph: one playable behaviour
// per clip (made by the clip's asset through its track) and an optional mixer
// per track. Each evaluation, track by track in list order:
//   1. each clip gets its local time (clip-in + time since its start, not scaled
//      by its speed, which it reports apart) and its weight (0 outside the clip);
//   2. clips that start get OnBehaviourPlay, clips that end OnBehaviourPause;
//   3. playing clips get ProcessFrame, then the mixer, with the track's binding.
// A callback that throws is logged to the engine log and the evaluation goes on.
// The director advances by the engine frame time while playing.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor::engine {

class PlayableBehaviour;
class PlayableDirector;

// One node of the evaluated graph: a clip (no inputs) or a track's mixer (one
// input per clip, in clip order).
class Playable {
public:
    double time() const { return time_; }
    double speed() const { return speed_; }
    int inputCount() const { return static_cast<int>(inputs_.size()); }
    // Inputs outside the count throw EngineArgumentError.
    const Playable& input(int index) const;
    float inputWeight(int index) const;
    // The node's behaviour as a T, or null.
    template <class T>
    T* behaviour() const {
        return dynamic_cast<T*>(behaviour_.get());
    }

private:
    friend class PlayableDirector;
    double time_ = 0;
    double speed_ = 1;
    std::shared_ptr<PlayableBehaviour> behaviour_;
    std::vector<const Playable*> inputs_;
    std::vector<float> weights_;
};

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnBehaviourPlay(const Playable&) {}
    virtual void OnBehaviourPause(const Playable&) {}
    // `playerData` is the track's binding, or null; valid for the call.
    virtual void ProcessFrame(const Playable&, Object* /*playerData*/) {}
};

// Resolves exposed references by name.
class ExposedReferenceResolver {
public:
    virtual Handle<Object> GetReferenceValue(const std::string& name) const = 0;

protected:
    ~ExposedReferenceResolver() = default;
};

// A reference to a scene object that a clip asset cannot hold itself; the
// director's table resolves it when the graph is built.
template <class T>
struct ExposedReference {
    std::string exposedName;
    Handle<T> Resolve(const ExposedReferenceResolver& resolver) const {
        return resolver.GetReferenceValue(exposedName).template As<T>();
    }
};

enum class ClipCaps : int { None = 0, Looping = 1, Extrapolation = 2, ClipIn = 4, SpeedMultiplier = 8, Blending = 16 };
constexpr ClipCaps operator|(ClipCaps a, ClipCaps b) {
    return static_cast<ClipCaps>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasCaps(ClipCaps caps, ClipCaps wanted) {
    return (static_cast<int>(caps) & static_cast<int>(wanted)) != 0;
}

// The asset of one clip.
class PlayableAsset : public Object {
public:
    using Object::Object;
    // None plays nothing.
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(const PlayableDirector& director, GameObject& owner) = 0;
    virtual double duration() const { return 0; }
    virtual ClipCaps clipCaps() const { return ClipCaps::None; }
};

struct TimelineClip {
    double start = 0;
    double duration = 0;
    double clipIn = 0;
    double timeScale = 1;
    float weight = 1;
    Handle<PlayableAsset> asset;
    double end() const { return start + duration; }
};

class TrackAsset : public Object {
public:
    using Object::Object;
    std::vector<TimelineClip> clips;
    // A clip's behaviour: its asset's, by default.
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(const PlayableDirector& director, GameObject& owner,
                                                              const TimelineClip& clip);
    // The mixer over the track's clips; none by default.
    virtual std::shared_ptr<PlayableBehaviour> CreateTrackMixer(const PlayableDirector& /*director*/,
                                                                GameObject& /*owner*/, int /*inputCount*/) {
        return nullptr;
    }
};

class TimelineAsset final : public Object {
public:
    using Object::Object;
    std::vector<Handle<TrackAsset>> tracks;
};

class PlayableDirector final : public Behaviour, public ExposedReferenceResolver {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PlayableDirector>(*this); }
    PlayableDirector() = default;
    // A copy has the asset, bindings and references, and no graph.
    PlayableDirector(const PlayableDirector& other);

    Handle<TimelineAsset> playableAsset;
    double time() const { return time_; }
    void SetTime(double time) { time_ = time; }

    // The object a track drives; none when unbound.
    void SetGenericBinding(const TrackAsset& track, Handle<Object> value);
    Handle<Object> GetGenericBinding(const TrackAsset& track) const;
    void SetReferenceValue(const std::string& name, Handle<Object> value) { references_[name] = std::move(value); }
    Handle<Object> GetReferenceValue(const std::string& name) const override;

    // Builds the graph and plays from time().
    void Play();
    // Pauses the playing clips and drops the graph.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Evaluates at time(), building the graph first when there is none.
    void Evaluate();

protected:
    void OnUpdate() override;
    void OnDestroyed() override { Stop(); }

private:
    struct TrackGraph {
        Handle<TrackAsset> track;
        std::vector<Playable> clips;
        std::vector<bool> playing;
        Playable mixer;
    };
    void Build();
    template <class F>
    void Call(F&& callback) const;

    double time_ = 0;
    bool playing_ = false;
    bool built_ = false;
    std::vector<TrackGraph> graph_;
    // Keyed by track, looked up linearly: a timeline has few tracks.
    std::vector<std::pair<const TrackAsset*, Handle<Object>>> bindings_;
    std::map<std::string, Handle<Object>> references_;
};

}  // namespace qor::engine
