#pragma once
// QorPlayerComponent: a skeleton played on a scene object, outside the entity
// store. It steps like an entity's player (qor_player_systems.h) with the
// engine's frame time, raises persona events for entity -1, and rebuilds the
// object's mesh every engine frame. Created without skeleton data it draws
// nothing and initialises on the first frame that has data.
#include <memory>
#include <string>

#include "animation/qor_scene_skeleton_mesh.h"
#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class QorPlayerComponent final : public engine::Behaviour {
public:
    QorPlayerComponent() = default;
    // A copy takes the edited fields; its pose and mesh are its own.
    QorPlayerComponent(const QorPlayerComponent& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorPlayerComponent>(*this); }

    engine::Handle<QorSkeletonData> skeletonData;
    engine::Handle<QorPersonaData> personaData;
    std::string animationName;
    bool loop = false;
    float timeScale = 1.0f;

    // One frame of `deltaTime` seconds: the step, the mesh and its upload. The
    // scene calls it with the engine's frame time.
    void UpdateFrame(float deltaTime);

    // For inspection; valid while the component lives.
    const QorSkeleton& skeleton() const { return skeleton_; }
    const QorPlayerRuntimeComp& runtime() const { return runtime_; }
    const engine::Handle<engine::Mesh>& mesh() const { return mesh_.mesh(); }

protected:
    void OnCreated() override { EnsureInitialized(); }
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    // False while there is no skeleton data.
    bool EnsureInitialized();

    QorSceneSkeletonMesh mesh_;
    QorTransformComp transform_{};
    QorPlayerComp player_{};
    QorPlayerRuntimeComp runtime_{};
    QorSkeleton skeleton_;
};

}  // namespace qor
