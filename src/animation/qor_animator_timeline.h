#pragma once
// The animator track of an engine timeline: its clips name animations of the
// bound QorAnimatorActor, and its mixer puts at most two overlapping clips into
// the actor's two tracks each frame. Times and weights arrive as floats and
// become fixed point only in the tracks.
#include <memory>
#include <string>
#include <vector>

#include "animation/qor_animator_actor.h"
#include "platform/engine/core/timeline.h"

namespace qor {

class QorAnimatorBehaviour final : public engine::PlayableBehaviour {
public:
    std::string animationName;
    bool loop = true;
};

class QorAnimatorClip final : public engine::PlayableAsset {
public:
    using PlayableAsset::PlayableAsset;
    std::string animationName;
    bool loop = true;
    // Filled from the bound actor when the track's mixer is made.
    engine::Handle<QorSkeletonData> skeletonData;

    // The animation's duration in seconds; 0 without data or for an unknown name.
    double duration() const override;
    engine::ClipCaps clipCaps() const override;
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(const engine::PlayableDirector& director,
                                                              engine::GameObject& owner) override;
};

class QorAnimatorTrackMixer final : public engine::PlayableBehaviour {
public:
    QorAnimatorTrackMixer() { playingClipIndices_.reserve(2); }
    // Two, one or no clips of weight above 0 set the actor's tracks; more fail
    // with "More than 2 animation mixing is not supported" and leave them.
    void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
    const std::vector<int>& playingClipIndices() const { return playingClipIndices_; }

    // The clip's animation at its local time times its speed, wrapped into the
    // animation when it loops.
    static QorAnimatorActor::AnimationInfo CreateInfo(const engine::Playable& playable, const QorAnimatorActor& actor,
                                                      int index);

private:
    void GetPlayingClipIndices(const engine::Playable& playable);
    std::vector<int> playingClipIndices_;
};

class QorAnimatorTrack final : public engine::TrackAsset {
public:
    using TrackAsset::TrackAsset;
    // Gives the clips the bound actor's skeleton data, then makes the mixer.
    std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(const engine::PlayableDirector& director,
                                                                engine::GameObject& owner, int inputCount) override;
};

}  // namespace qor
