/*
 * Adjusts an effect's transform, particles, trails and clip start. Apart from ParticleFliper,
 * which compares the facing at each update, these behaviours gather what they need in OnCreated
 * and use it in a later callback, so that one has to run first.
 */
#include "presentation/game/systems/scene_effect_behaviours.h"

#include "platform/engine/base/random.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/transform.h"

namespace qor {

void FlipLocker::OnCreated() { initialScaleX_ = transform().localScale().x; }

void FlipLocker::OnLateUpdate() {
    const engine::Vector3 scale = transform().localScale();
    // Only x is put back; y and z are read afresh, so changes made to them elsewhere stay.
    transform().SetLocalScale({initialScaleX_, scale.y, scale.z});
}

void RotationLocker::OnCreated() { initialRotation_ = engine::EulerAngles(transform().localRotation()); }

void RotationLocker::OnLateUpdate() {
    transform().SetLocalRotation(engine::Euler(initialRotation_.x, initialRotation_.y, initialRotation_.z));
}

std::shared_ptr<engine::Component> ParticleFliper::Clone() const { return std::make_shared<ParticleFliper>(*this); }

void ParticleFliper::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& renderer : particleRenderers) remap(renderer);
}

void ParticleFliper::OnUpdate() {
    const engine::Vector3 right = engine::Rotate(transform().rotation(), {1.0f, 0.0f, 0.0f});
    const bool facingRight = right.x >= 0.0f;
    // The side is the facing last applied. Turned 180 degrees about y, right becomes (-1, 0, 0):
    // the side goes from Right to Left and the flip to (0, 1, 0), and later updates return here
    // until it turns back. An x of 0 counts as right.
    if (facingRight == (side == ParticalSide::Right)) return;
    const engine::Vector3 flip = facingRight ? engine::Vector3{} : engine::Vector3{0.0f, 1.0f, 0.0f};
    for (const auto& renderer : particleRenderers) {
        if (engine::ParticleSystemRenderer* r = renderer.get()) r->flip = flip;
    }
    side = facingRight ? ParticalSide::Right : ParticalSide::Left;
}

namespace {

void CollectActiveTrails(engine::Transform& node, std::vector<engine::Handle<engine::TrailRenderer>>& out) {
    // An inactive node ends the walk for its whole subtree, as nothing below it can be active in
    // the hierarchy.
    if (!node.gameObject().activeInHierarchy()) return;
    for (auto& trail : node.gameObject().GetComponents<engine::TrailRenderer>()) out.push_back(trail);
    for (engine::Transform* child : node.children()) CollectActiveTrails(*child, out);
}

}  // namespace

void TrailRenderClear::OnCreated() {
    trailRenderers_.clear();
    CollectActiveTrails(transform(), trailRenderers_);
}

void TrailRenderClear::OnDisabled() {
    for (const auto& trail : trailRenderers_) {
        if (engine::TrailRenderer* t = trail.get()) t->Clear();
    }
}

void AnimationPlayer::OnCreated() { anim_ = gameObject().GetOrAddComponent<engine::Animation>(); }

void AnimationPlayer::OnStart() {
    engine::Animation* anim = anim_.get();
    if (anim == nullptr || !anim->clip || !randomStartTime) return;
    const std::string& name = anim->clip->name();
    // A clip has no state until it is added, and the time is set on the state. Adding it under its
    // own name lets the second lookup find it.
    if (anim->GetState(name) == nullptr) anim->AddClip(anim->clip, name);
    anim->GetState(name)->SetNormalizedTime(engine::Random::Range(0.0f, 1.0f));
}

}  // namespace qor
