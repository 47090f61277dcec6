#pragma once
// HideFrontSceneHelper: fades out the scene meshes standing between the camera
// and the action. On collection each such mesh's materials switch to alpha
// blending (their old settings recorded per material); every frame the scripts'
// proportion reaches them through the renderer's property block; showing puts
// every material back from its own record.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class HideFrontSceneHelper final : public engine::Behaviour {
public:
    struct InitialValues {
        std::string renderType;
        int zWrite = 0;
        int renderQueue = 0;
        int srcBlend = 0;
        int dstBlend = 0;
    };
    struct MeshObject {
        engine::Handle<engine::MeshRenderer> renderer;
        std::vector<InitialValues> initialValueList;
        bool reportedGone = false;
    };

    static constexpr const char* kShaderName = "Vexa/Lit";

    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<HideFrontSceneHelper>(*this); }

    float cullDepth = 0.0f;
    float proportion = 0.0f;

    // Hides every active mesh renderer of the loaded scenes that needs it for the
    // depth cullDepth - cullThreshold, which becomes the new cullDepth.
    void CollectFrontSceneObjects(float cullDepth);
    // Restores every hidden mesh and forgets them.
    void ShowFrontSceneObjects();
    // Whether a renderer needs hiding for depth `depth`: drawn by kShaderName,
    // its bounds' centre nearer than `depth` and its top above the height threshold.
    bool NeedsHiding(const engine::MeshRenderer& renderer, float depth) const;

    const std::vector<MeshObject>& hidedObjects() const { return hidedObjects_; }
    float cullThreshold = 3.0f;
    float blockHeightThreshold = 3.0f;

protected:
    void OnUpdate() override;

private:
    // The renderer of a hidden mesh, or null once it was destroyed (said once).
    engine::MeshRenderer* Alive(MeshObject& hidden) const;

    std::vector<MeshObject> hidedObjects_;
};

}  // namespace qor
