/*
 * Copies the component's public fields and the scene transform into its own player state, steps
 * that state and draws the resulting pose. Set-up goes through EnsureInitialized, called on
 * creation and again before every step. The mesh is released when the component is destroyed.
 */
#include "animation/qor_player_component.h"

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_player_systems.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"

namespace qor {

QorPlayerComponent::QorPlayerComponent(const QorPlayerComponent& other)
    : engine::Behaviour(other),
      skeletonData(other.skeletonData),
      personaData(other.personaData),
      animationName(other.animationName),
      loop(other.loop),
      timeScale(other.timeScale) {}

bool QorPlayerComponent::EnsureInitialized() {
    // The skeleton's data pointer doubles as the initialised flag, so assigning other skeleton
    // data later does not rebuild anything here.
    if (skeleton_.data) return true;
    if (!skeletonData) return false;
    mesh_.Initialize(gameObject(), *skeletonData);
    QorReset(transform_);
    QorReset(player_);
    runtime_.Reset();
    player_.animationName = animationName;
    player_.loop = loop;
    QorSkeletonUtil::Initialize(skeleton_, skeletonData.shared());
    return true;
}

void QorPlayerComponent::OnUpdate() {
    const engine::HostLoop* host = engine::HostLoop::instance();
    UpdateFrame(host != nullptr ? host->time().deltaTime() : 0.0f);
}

void QorPlayerComponent::UpdateFrame(float deltaTime) {
    if (!EnsureInitialized()) return;
    QorSceneSkeletonMesh::CopyTransform(transform(), transform_);
    // Copied every frame so that edits to the public fields reach the next step.
    player_.animationName = animationName;
    player_.loop = loop;
    player_.timeScale = fix(timeScale);
    QorPlayerUtil::Update(-1, personaData.get(), transform_, player_, runtime_, skeleton_, deltaTime);
    mesh_.Draw(skeleton_);
}

void QorPlayerComponent::OnDestroyed() { mesh_.Destroy(); }

}  // namespace qor
