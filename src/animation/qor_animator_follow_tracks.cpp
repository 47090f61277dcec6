/*
 * Keeps an effect or a scene object at a bone of an animated actor while a timeline clip plays.
 * The tracks pass the actor's skeleton data to the clip assets, the clips copy their settings into
 * behaviours, and the behaviours look the bone up by name in each processed frame. The effect
 * behaviour owns what it spawns, from play until pause; the socket behaviour moves an object that
 * already exists.
 */
#include "animation/qor_animator_follow_tracks.h"

#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

namespace {

engine::Vector3 Add(const engine::Vector3& a, const engine::Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
engine::Vector3 Sub(const engine::Vector3& a, const engine::Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The socket's rotation with the camera's, by adding their Euler angles.
engine::Quaternion Turned(const engine::Quaternion& socket, const engine::Quaternion& camera) {
    // The angles are summed axis by axis, which differs from multiplying the quaternions once the
    // two turn about different axes. A socket at 30 degrees about z and a camera at 20 about x
    // give Euler(20, 0, 30).
    const engine::Vector3 a = engine::EulerAngles(socket);
    const engine::Vector3 b = engine::EulerAngles(camera);
    return engine::Euler(a.x + b.x, a.y + b.y, a.z + b.z);
}

// Expects the final position, with the camera's turn and the offset already in it. Without
// followScale the target keeps the scale it has.
void Place(engine::Transform& target, const QorAnimatorActor::SocketData& data, const engine::Vector3& position,
           const engine::Quaternion& camera, bool followScale) {
    target.SetPosition(position);
    target.SetRotation(Turned(data.quaternion, camera));
    if (followScale) target.SetLocalScale(data.scale);
}

// The clip's asset as a T when the track is bound to an actor; the asset then
// gets the actor's skeleton data.
template <class T>
void ShareSkeletonData(const engine::PlayableDirector& director, const engine::TrackAsset& track,
                       const engine::TimelineClip& clip) {
    // A binding of another class gives no actor, and the asset then keeps the skeleton data it
    // had.
    const auto actor = director.GetGenericBinding(track).As<QorAnimatorActor>();
    if (auto asset = clip.asset.As<T>(); asset && actor) asset->skeletonData = actor->skeletonData;
}

}  // namespace

engine::Quaternion QorMainCameraRotation() {
    const engine::Handle<engine::Camera> camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector3 e = engine::EulerAngles(camera->transform().rotation());
    return engine::Euler(e.x, e.y, e.z);
}

// Without a template nothing is spawned, and ProcessFrame then has nothing to move.
void QorAnimatorFollowEffectBehaviour::OnBehaviourPlay(const engine::Playable& playable) {
    if (!effectTemplate) return;
    const engine::Handle<engine::GameObject> spawned = engine::Instantiate(*effectTemplate);
    effectObject_ = spawned->GetComponent<QorUnityVisualEffectObject>();
    if (!effectObject_) {
        // Nothing would follow or end it: the copy goes at once.
        engine::LogError("The effect template " + effectTemplate->name() + " has no QorUnityVisualEffectObject",
                         effectTemplate.get());
        engine::DestroyImmediate(spawned);
        return;
    }
    effectObject_->Play();
    // The start time is kept because the effect's lifetime counts from its spawn: started at 1.5
    // and processed at 2.0, it is set to 0.5.
    time_ = playable.time();
}

void QorAnimatorFollowEffectBehaviour::OnBehaviourPause(const engine::Playable&) { DestroyEffect(); }

void QorAnimatorFollowEffectBehaviour::DestroyEffect() {
    if (effectObject_) engine::DestroyImmediate(effectObject_->gameObject().handle());
    // Clearing the handle makes a second pause, or a frame processed after it, do nothing.
    effectObject_ = nullptr;
}

void QorAnimatorFollowEffectBehaviour::ProcessFrame(const engine::Playable& playable, engine::Object* playerData) {
    const auto* actor = dynamic_cast<const QorAnimatorActor*>(playerData);
    // The player data is the track's binding; a frame bound to something other than an actor is
    // skipped.
    if (!effectObject_ || actor == nullptr) return;
    effectObject_->SetParticleObjectLifetime(playable.time() - time_);
    const QorAnimatorActor::SocketData data = actor->GetSocketData(socketName);
    const engine::Quaternion camera = QorMainCameraRotation();
    // The camera turns the bone's position but not the offset, which is added afterwards along the
    // world axes.
    Place(effectObject_->transform(), data, Add(engine::Rotate(camera, data.position), offset), camera, followScale);
}

std::shared_ptr<engine::PlayableBehaviour> QorAnimatorFollowEffectClip::CreatePlayable(const engine::PlayableDirector&,
                                                                                       engine::GameObject&) {
    // The settings are copied, so a later change to the clip's name, offset or flag does not reach
    // a behaviour already made.
    auto b = std::make_shared<QorAnimatorFollowEffectBehaviour>();
    b->socketName = socketName;
    b->offset = offset;
    b->followScale = followScale;
    b->effectTemplate = effectTemplate;
    return b;
}

void QorAnimatorFollowSocketBehaviour::ProcessFrame(const engine::Playable&, engine::Object* playerData) {
    const auto* actor = dynamic_cast<const QorAnimatorActor*>(playerData);
    if (!followObject || actor == nullptr) return;
    const QorAnimatorActor::SocketData data = actor->GetSocketData(socketName);
    const engine::Quaternion camera = QorMainCameraRotation();
    const engine::Vector3 v = Add(engine::Rotate(camera, data.position), offset);
    // With the actor at (10, 0, 0), a turned bone position of (1, 2, 0) and an offset of (0, 1,
    // 0), v is (1, 3, 0). The object goes to (11, 3, 0), or to (9, -3, 0) when reversed, so the
    // offset is mirrored along with the bone.
    Place(followObject->transform(), data, reversePosition ? Sub(data.rootPosition, v) : Add(data.rootPosition, v),
          camera, followScale);
}

std::shared_ptr<engine::PlayableBehaviour> QorAnimatorFollowSocketClip::CreatePlayable(
    const engine::PlayableDirector& director, engine::GameObject&) {
    auto b = std::make_shared<QorAnimatorFollowSocketBehaviour>();
    b->socketName = socketName;
    b->offset = offset;
    b->followScale = followScale;
    b->reversePosition = reversePosition;
    // The clip stores a reference that needs the director to become a scene object; while the
    // result is empty, ProcessFrame does nothing.
    b->followObject = sourceObject.Resolve(director);
    return b;
}

std::shared_ptr<engine::PlayableBehaviour> QorAnimatorFollowEffectTrack::CreatePlayable(
    const engine::PlayableDirector& director, engine::GameObject& owner, const engine::TimelineClip& clip) {
    // The data goes to the clip's asset, not to the playable, so a track without an actor still
    // gets its playable.
    ShareSkeletonData<QorAnimatorFollowEffectClip>(director, *this, clip);
    return TrackAsset::CreatePlayable(director, owner, clip);
}

std::shared_ptr<engine::PlayableBehaviour> QorAnimatorFollowSocketTrack::CreatePlayable(
    const engine::PlayableDirector& director, engine::GameObject& owner, const engine::TimelineClip& clip) {
    ShareSkeletonData<QorAnimatorFollowSocketClip>(director, *this, clip);
    return TrackAsset::CreatePlayable(director, owner, clip);
}

}  // namespace qor
