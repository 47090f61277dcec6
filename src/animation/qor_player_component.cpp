#include "animation/qor_player_component.h"

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_player_systems.h"
#include "animation/qor_skeleton_render_util.h"
#include "animation/qor_unity_mesh_util.h"
#include "foundation/engine_math/fconvert.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/host_loop.h"
#include "platform/engine/scene.h"

namespace qor {

using FixedMathExtension::ToFQuaternion;
using FixedMathExtension::ToFVector3;

QorPlayerComponent::QorPlayerComponent(const QorPlayerComponent& other)
    : engine::Behaviour(other),
      skeletonData(other.skeletonData),
      personaData(other.personaData),
      animationName(other.animationName),
      loop(other.loop),
      timeScale(other.timeScale) {}

bool QorPlayerComponent::EnsureInitialized() {
    if (skeleton_.data) return true;
    if (!skeletonData) return false;
    mesh_ = engine::Handle<engine::Mesh>::Make(skeletonData->name());
    mesh_->MarkDynamic();
    transform_.Reset();
    if (auto filter = gameObject().GetComponent<engine::MeshFilter>()) filter->sharedMesh = mesh_;
    renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
    player_.Reset();
    runtime_.Reset();
    player_.animationName = animationName;
    player_.loop = loop;
    QorSkeletonUtil::Initialize(skeleton_, skeletonData.shared());
    render_.Reset();
    QorSkeletonRenderUtil::Initialize(render_, skeleton_.data.get());
    return true;
}

void QorPlayerComponent::OnUpdate() {
    const engine::HostLoop* host = engine::HostLoop::instance();
    UpdateFrame(host != nullptr ? host->time().deltaTime() : 0.0f);
}

void QorPlayerComponent::UpdateFrame(float deltaTime) {
    if (!EnsureInitialized()) return;
    const engine::Transform& t = transform();
    transform_.position = ToFVector3(t.position());
    transform_.rotation = ToFQuaternion(t.rotation());
    transform_.scale = ToFVector3(t.localScale());
    player_.animationName = animationName;
    player_.loop = loop;
    player_.timeScale = fix(timeScale);
    QorPlayerUtil::Update(-1, personaData.get(), transform_, player_, runtime_, skeleton_, deltaTime);
    QorSkeletonRenderUtil::Draw(skeleton_, render_.renderData, 1.0f);
    mesh_->Clear();
    // Without a renderer on the object there is nothing to draw with.
    if (renderer_) QorUnityMeshUtil::ApplyMesh(render_.renderData, *mesh_, *renderer_);
}

void QorPlayerComponent::OnDestroyed() {
    QorSkeletonRenderUtil::Destroy(render_);
    if (engine::Application::isPlaying())
        engine::Destroy(mesh_);
    else
        engine::DestroyImmediate(mesh_);
    mesh_ = nullptr;
}

}  // namespace qor
