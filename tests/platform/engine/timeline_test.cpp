#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/timeline.h"

namespace qor::engine {
namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Recorder final : public PlayableBehaviour {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void OnBehaviourPlay(const Playable& p) override { Calls().push_back(name_ + " play " + Time(p)); }
    void OnBehaviourPause(const Playable&) override { Calls().push_back(name_ + " pause"); }
    void ProcessFrame(const Playable& p, Object* bound) override {
        if (name_ == "bad") throw std::runtime_error("bad clip");
        Calls().push_back(name_ + " frame " + Time(p) + " x" + std::to_string(p.speed()).substr(0, 3) + " on " +
                          (bound != nullptr ? bound->name() : "none"));
    }

private:
    static std::string Time(const Playable& p) { return std::to_string(p.time()).substr(0, 4); }
    std::string name_;
};

class Mixer final : public PlayableBehaviour {
public:
    void ProcessFrame(const Playable& p, Object*) override {
        std::string w = "mix";
        for (int i = 0; i < p.inputCount(); ++i) w += " " + std::to_string(p.inputWeight(i)).substr(0, 3);
        Calls().push_back(w);
    }
};

class Clip final : public PlayableAsset {
public:
    using PlayableAsset::PlayableAsset;
    ExposedReference<GameObject> target;
    std::shared_ptr<PlayableBehaviour> CreatePlayable(const PlayableDirector& director, GameObject&) override {
        const Handle<GameObject> resolved = target.Resolve(director);
        return std::make_shared<Recorder>(name() + (resolved ? "@" + resolved->name() : ""));
    }
};

class MixedTrack final : public TrackAsset {
public:
    using TrackAsset::TrackAsset;
    std::shared_ptr<PlayableBehaviour> CreateTrackMixer(const PlayableDirector&, GameObject&, int) override {
        return std::make_shared<Mixer>();
    }
};

TimelineClip MakeClip(const char* name, double start, double duration, double clipIn = 0, double speed = 1,
                      float weight = 1) {
    TimelineClip c;
    c.start = start;
    c.duration = duration;
    c.clipIn = clipIn;
    c.timeScale = speed;
    c.weight = weight;
    c.asset = Handle<Clip>::Make(name);
    return c;
}

// Catches clips started or paused at the wrong times, local times scaled by the
// speed or not offset by the clip-in, mixers seeing other weights, a binding or
// an exposed reference not reaching the behaviours, and a throwing callback
// stopping the evaluation.
TEST(PlayableDirector, EvaluatesClipsAndMixersFrameByFrame) {
    Calls().clear();
    Scene scene("timeline");
    auto director = scene.CreateObject("director")->AddComponent<PlayableDirector>();
    const Handle<GameObject> bound = scene.CreateObject("hero");
    const Handle<GameObject> target = scene.CreateObject("target");
    director->SetReferenceValue("aim", target);
    auto timeline = Handle<TimelineAsset>::Make("t");
    auto track = Handle<MixedTrack>::Make("track");
    track->clips = {MakeClip("a", 0, 1, 0.5, 2), MakeClip("b", 0.5, 1, 0, 1, 0.25f), MakeClip("bad", 0, 2)};
    track->clips[1].asset.As<Clip>()->target.exposedName = "aim";
    timeline->tracks.push_back(track);
    director->playableAsset = timeline;
    director->SetGenericBinding(*track, bound);

    LogCapture capture;
    director->Play();
    director->SetTime(0.25);
    director->Evaluate();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a play 0.75", "bad play 0.25", "a frame 0.75 x2.0 on hero",
                                                 "mix 1.0 0.0 1.0"}));
    Calls().clear();
    director->SetTime(1.25);
    director->Evaluate();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a pause", "b@target play 0.75", "b@target frame 0.75 x1.0 on hero",
                                                 "mix 0.0 0.2 1.0"}));
    EXPECT_EQ(capture.Count(LogSeverity::Error, "bad clip"), 2u);
    Calls().clear();
    director->Stop();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b@target pause", "bad pause"}));
    EXPECT_FALSE(director->isPlaying());
}

}  // namespace
}  // namespace qor::engine
