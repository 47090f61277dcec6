#pragma once
// The follow tracks of an engine timeline: while a clip plays, a spawned visual
// effect (follow effect) or a chosen scene object (follow socket) is placed at a
// named bone of the bound QorAnimatorActor every frame, turned by the main
// camera's rotation. The effect is placed without the actor's position (authored
// timelines rely on it); the socket follower is placed from the actor's position.
#include <memory>
#include <string>

#include "animation/qor_animator_actor.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/timeline.h"

namespace qor {

// The rotation of the main camera, identity without one.
engine::Quaternion QorMainCameraRotation();

class QorAnimatorFollowEffectBehaviour final : public engine::PlayableBehaviour {
public:
    std::string socketName;
    engine::Vector3 offset;
    bool followScale = false;
    engine::Handle<engine::GameObject> effectTemplate;

    // Spawns the template and plays its effect.
    void OnBehaviourPlay(const engine::Playable& playable) override;
    // Ends the effect at once.
    void OnBehaviourPause(const engine::Playable& playable) override;
    void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
    // The spawned effect while the clip plays; none otherwise.
    const engine::Handle<QorUnityVisualEffectObject>& effectObject() const { return effectObject_; }

private:
    void DestroyEffect();
    engine::Handle<QorUnityVisualEffectObject> effectObject_;
    double time_ = 0;
};

class QorAnimatorFollowEffectClip final : public engine::PlayableAsset {
public:
    using PlayableAsset::PlayableAsset;
    std::string socketName;
    engine::Vector3 offset;
    bool followScale = false;
    engine::Handle<engine::GameObject> effectTemplate;
    // For authoring tools; nothing at run time reads it.
    engine::Handle<QorSkeletonData> skeletonData;

    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(const engine::PlayableDirector& director,
                                                              engine::GameObject& owner) override;
};

class QorAnimatorFollowSocketBehaviour final : public engine::PlayableBehaviour {
public:
    std::string socketName;
    engine::Vector3 offset;
    bool followScale = false;
    engine::Handle<engine::GameObject> followObject;
    bool reversePosition = false;

    void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
};

class QorAnimatorFollowSocketClip final : public engine::PlayableAsset {
public:
    using PlayableAsset::PlayableAsset;
    std::string socketName;
    engine::Vector3 offset;
    bool followScale = false;
    bool reversePosition = false;
    // Resolved into the behaviour's follow object when the timeline is built.
    engine::ExposedReference<engine::GameObject> sourceObject;
    engine::Handle<QorSkeletonData> skeletonData;

    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(const engine::PlayableDirector& director,
                                                              engine::GameObject& owner) override;
};

// Both tracks hand their clips the bound actor's skeleton data (for authoring
// tools), then make the clip's playable.
class QorAnimatorFollowEffectTrack final : public engine::TrackAsset {
public:
    using TrackAsset::TrackAsset;
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(const engine::PlayableDirector& director,
                                                              engine::GameObject& owner,
                                                              const engine::TimelineClip& clip) override;
};

class QorAnimatorFollowSocketTrack final : public engine::TrackAsset {
public:
    using TrackAsset::TrackAsset;
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(const engine::PlayableDirector& director,
                                                              engine::GameObject& owner,
                                                              const engine::TimelineClip& clip) override;
};

}  // namespace qor
