/*
 * Plays timeline clips on an actor by translating input weights and times into its two animation
 * tracks. Clips become behaviours that carry a name and a loop flag; in each processed frame the
 * mixer collects the inputs with weight, works out their local times and calls the actor's setter
 * for none, one or two animations. The actor poses itself later from what was set.
 */
#include "animation/qor_animator_timeline.h"

#include <cmath>

#include "foundation/errors/errors.h"

namespace qor {

double QorAnimatorClip::duration() const {
    if (!skeletonData) return 0;
    const QorAnimationData* animation = skeletonData->FindAnimation(animationName);
    // Going through float gives the clip the same length that CreateInfo wraps by.
    return animation != nullptr ? static_cast<double>(static_cast<float>(animation->duration)) : 0;
}

engine::ClipCaps QorAnimatorClip::clipCaps() const {
    const engine::ClipCaps caps =
        engine::ClipCaps::Blending | engine::ClipCaps::SpeedMultiplier | engine::ClipCaps::ClipIn;
    // Looping is offered just for clips that loop, because CreateInfo leaves the time of the
    // others unwrapped.
    return loop ? caps | engine::ClipCaps::Looping : caps;
}

std::shared_ptr<engine::PlayableBehaviour> QorAnimatorClip::CreatePlayable(const engine::PlayableDirector&,
                                                                           engine::GameObject&) {
    auto behaviour = std::make_shared<QorAnimatorBehaviour>();
    behaviour->animationName = animationName;
    behaviour->loop = loop;
    return behaviour;
}

// Indices are collected in ascending order, so of two overlapping clips the one with the lower
// input index takes the actor's first track.
void QorAnimatorTrackMixer::GetPlayingClipIndices(const engine::Playable& playable) {
    playingClipIndices_.clear();
    for (int i = 0; i < playable.inputCount(); ++i)
        if (playable.inputWeight(i) > 0.0f) playingClipIndices_.push_back(i);
}

QorAnimatorActor::AnimationInfo QorAnimatorTrackMixer::CreateInfo(const engine::Playable& playable,
                                                                  const QorAnimatorActor& actor, int index) {
    const engine::Playable& input = playable.input(index);
    const QorAnimatorBehaviour* behaviour = input.behaviour<QorAnimatorBehaviour>();
    // An input without an animator behaviour gets an empty name but keeps its time and weight.
    const std::string name = behaviour != nullptr ? behaviour->animationName : std::string();
    float time = static_cast<float>(input.time()) * static_cast<float>(input.speed());
    if (behaviour != nullptr && behaviour->loop && actor.skeletonData) {
        if (const QorAnimationData* animation = actor.skeletonData->FindAnimation(name)) {
            const auto duration = static_cast<float>(animation->duration);
            // At local time 1.5 and speed 2 the time is 3.0; a looping animation of 1.25 seconds
            // then plays at 0.5. A zero duration gives 0, since fmod by zero is not a number.
            time = duration > 0.0f ? std::fmod(time, duration) : 0.0f;
        }
    }
    return {name, time, playable.inputWeight(index)};
}

void QorAnimatorTrackMixer::ProcessFrame(const engine::Playable& playable, engine::Object* playerData) {
    auto* actor = dynamic_cast<QorAnimatorActor*>(playerData);
    // A track bound to no actor is passed over without an error.
    if (actor == nullptr) return;
    GetPlayingClipIndices(playable);
    switch (playingClipIndices_.size()) {
        case 0: actor->SetEmptyAnimation(); break;
        case 1: actor->SetSingleAnimation(CreateInfo(playable, *actor, playingClipIndices_[0])); break;
        case 2:
            actor->SetMixedAnimations(CreateInfo(playable, *actor, playingClipIndices_[0]),
                                      CreateInfo(playable, *actor, playingClipIndices_[1]));
            break;
        default: throw InvalidOperationError("More than 2 animation mixing is not supported");
    }
}

std::shared_ptr<engine::PlayableBehaviour> QorAnimatorTrack::CreateTrackMixer(const engine::PlayableDirector& director,
                                                                              engine::GameObject&, int) {
    const engine::Handle<QorAnimatorActor> actor = director.GetGenericBinding(*this).As<QorAnimatorActor>();
    if (actor && actor->skeletonData) {
        // Clip durations depend on this step: a clip without skeleton data reports 0. When no
        // actor with data is bound, the clips keep what they had.
        for (engine::TimelineClip& clip : clips)
            if (auto asset = clip.asset.As<QorAnimatorClip>()) asset->skeletonData = actor->skeletonData;
    }
    return std::make_shared<QorAnimatorTrackMixer>();
}

}  // namespace qor
