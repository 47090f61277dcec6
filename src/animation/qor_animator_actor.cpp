/*
 * Poses a skeleton from two tracks that are set from outside, and draws it. The setters change
 * track state; the pose itself is rebuilt in the frame update, which copies the object's
 * transform, mixes the tracks over the setup pose and redraws the mesh. Skeleton data may arrive
 * after creation, so naming an animation and updating a frame both try to initialise first.
 */
#include "animation/qor_animator_actor.h"

#include "animation/model/qor_skeleton_util.h"
#include "animation/model/qor_timeline_util.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/game_object.h"

namespace qor {

namespace {
constexpr float kRad2Deg = 57.29578f;
}  // namespace

// Names, indices and times stay; with both weights at zero UpdateTracks applies neither track and
// the setup pose shows.
void QorAnimatorActor::SetEmptyAnimation() {
    tracks_[0].weight = fix::Zero;
    tracks_[1].weight = fix::Zero;
}

void QorAnimatorActor::SetSingleAnimation(const AnimationInfo& info) {
    SetAnimationInfo(tracks_[0], info);
    tracks_[1].weight = fix::Zero;
}

void QorAnimatorActor::SetMixedAnimations(const AnimationInfo& first, const AnimationInfo& second) {
    SetAnimationInfo(tracks_[0], first);
    SetAnimationInfo(tracks_[1], second);
}

void QorAnimatorActor::SetAnimationInfo(QorTrack& track, const AnimationInfo& info) {
    // An actor given its data late initialises now, so this frame's tracks stay.
    if (!EnsureInitialized()) return;
    track.animationName = info.animationName;
    // An unknown name gives -1, which UpdateTracks skips whatever the weight.
    track.animationIndex = skeletonData->FindAnimationIndex(info.animationName);
    track.currentTime = fix(info.currentTime);
    track.weight = fix(info.weight);
    if (track.animationIndex == -1)
        engine::LogError("Cannot find animation '" + info.animationName + "' in '" + skeletonData->name(), this);
}

// Reads the pose left by the last UpdateTracks. The bone's position is returned apart from the
// actor's own, so the caller decides whether to add them.
QorAnimatorActor::SocketData QorAnimatorActor::GetSocketData(std::string_view name) const {
    SocketData out;
    for (const QorBone& bone : skeleton_.bones) {
        if (bone.data->name != name) continue;
        out.rootPosition = transform().position();
        out.position = {bone.worldX, bone.worldY, 0};
        out.quaternion = engine::Euler(0, 0, bone.worldRotation() * kRad2Deg);
        const float2 scale = bone.worldScale();
        // Bones scale on two axes, so z borrows x: (2, 3) becomes (2, 3, 2).
        out.scale = {scale.x, scale.y, scale.x};
        return out;
    }
    return out;
}

bool QorAnimatorActor::EnsureInitialized() {
    if (!skeletonData) return false;
    // The pose's data pointer doubles as the initialised flag.
    if (skeleton_.data) return true;
    mesh_.Initialize(gameObject(), *skeletonData);
    QorReset(transform_);
    QorSkeletonUtil::Initialize(skeleton_, skeletonData.shared());
    tracks_[0].Reset();
    tracks_[1].Reset();
    return true;
}

void QorAnimatorActor::UpdateFrame() {
    if (!EnsureInitialized()) return;
    QorSceneSkeletonMesh::CopyTransform(transform(), transform_);
    UpdateTracks();
    mesh_.Draw(skeleton_);
}

void QorAnimatorActor::UpdateTracks() {
    if (!skeleton_.data) return;
    // Clearing these first keeps the previous frame's tracks out of the new pose.
    QorRootMotionUtil::Reset(skeleton_.rootMotion);
    QorSkeletonUtil::SetToSetupPose(skeleton_);
    QorSkeletonMaskUtil::Reset(skeleton_.mask);
    // One positive weight admits both tracks: with weights 1 and 0 the second is still applied, at
    // weight 0, if its index is valid.
    if (tracks_[0].weight > fix::Zero || tracks_[1].weight > fix::Zero) {
        for (const QorTrack& track : tracks_)
            if (track.animationIndex != -1) QorTrackUtil::UpdateAllSkeletonTimelines(track, skeleton_);
    }
    // Rotations are resolved once both tracks have contributed, and before the world values that
    // GetSocketData reads.
    QorSkeletonUtil::ResolveBoneRotations(skeleton_);
    QorSkeletonUtil::UpdateWorldTransform(skeleton_);
}

}  // namespace qor
