#pragma once
// QorAnimatorActor: a skeleton on a scene object that an engine timeline plays
// (qor_animator_timeline.h). It holds a pose and two tracks; the timeline's mixer
// sets the tracks' animations, times and weights, and every engine frame the actor
// poses itself from them (no time of its own, no persona events) and rebuilds its
// mesh. Created without skeleton data it draws nothing and initialises on the
// first frame that has data.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "animation/qor_scene_skeleton_mesh.h"
#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor {

class QorAnimatorActor final : public engine::Behaviour {
public:
    struct AnimationInfo {
        AnimationInfo(std::string name, float time, float w)
            : animationName(std::move(name)), currentTime(time), weight(w) {}
        std::string animationName;
        float currentTime;  // seconds
        float weight;
    };
    // A bone of the pose placed for followers; all zero for an unknown bone.
    struct SocketData {
        engine::Vector3 rootPosition;
        engine::Vector3 position;
        engine::Quaternion quaternion{0, 0, 0, 0};
        engine::Vector3 scale;
    };

    QorAnimatorActor() = default;
    // A copy takes the skeleton data; its pose, tracks and mesh are its own.
    QorAnimatorActor(const QorAnimatorActor& other) : engine::Behaviour(other), skeletonData(other.skeletonData) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorAnimatorActor>(*this); }

    engine::Handle<QorSkeletonData> skeletonData;

    // Valid while the actor lives.
    QorTrack& firstTrack() { return tracks_[0]; }
    QorTrack& secondTrack() { return tracks_[1]; }
    const QorTrack& firstTrack() const { return tracks_[0]; }
    const QorTrack& secondTrack() const { return tracks_[1]; }

    void SetEmptyAnimation();
    void SetSingleAnimation(const AnimationInfo& info);
    void SetMixedAnimations(const AnimationInfo& first, const AnimationInfo& second);
    // Name, index, time and weight; an unknown name is logged and leaves no animation.
    void SetAnimationInfo(QorTrack& track, const AnimationInfo& info);
    // The first bone of that name, any bone.
    SocketData GetSocketData(std::string_view name) const;
    // False while there is no skeleton data.
    bool EnsureInitialized();
    // The frame: the object's transform, the pose from both tracks, the mesh.
    void UpdateFrame();
    void UpdateTracks();

    // For inspection; valid while the actor lives.
    const QorSkeleton& skeleton() const { return skeleton_; }
    const engine::Handle<engine::Mesh>& mesh() const { return mesh_.mesh(); }

protected:
    void OnCreated() override { EnsureInitialized(); }
    void OnUpdate() override { UpdateFrame(); }
    void OnDestroyed() override { mesh_.Destroy(); }

private:
    QorSceneSkeletonMesh mesh_;
    QorTransformComp transform_{};
    std::array<QorTrack, 2> tracks_{};
    QorSkeleton skeleton_;
};

}  // namespace qor
