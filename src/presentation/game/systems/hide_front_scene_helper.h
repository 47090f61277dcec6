#pragma once
// HideFrontSceneHelper: fades out the scene meshes standing between the camera
// and the action. On collection each such mesh's materials switch to alpha
// blending (their old settings recorded per material); every frame the scripts'
// proportion reaches them through the renderer's property block; showing puts
// every material back from its own record. Hiders may overlap on a mesh: the
// record of the first to take it is the one put back, when the last lets go.
#include <memory>
#include <string>
#include <vector>

#include "foundation/log/qor_log_once.h"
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
        QorLogOnce<> reportedGone;
    };

    static constexpr const char* kShaderName = "Vexa/Lit";

    // A copy holds no meshes: only the hider that took a mesh lets go of it.
    std::shared_ptr<engine::Component> Clone() const override {
        auto copy = std::make_shared<HideFrontSceneHelper>(*this);
        copy->hidedObjects_.clear();
        return copy;
    }

    float cullDepth = 0.0f;
    float proportion = 0.0f;

    // Hides every active mesh renderer of the loaded scenes that needs it for the
    // depth cullDepth - cullThreshold, which becomes the new cullDepth.
    void CollectFrontSceneObjects(float cullDepth);
    // Lets go of every hidden mesh and forgets them; a mesh no other hider holds
    // is restored.
    void ShowFrontSceneObjects();
    // Whether a renderer needs hiding for depth `depth`: drawn by kShaderName,
    // its bounds' centre nearer than `depth` and its top above the height threshold.
    bool NeedsHiding(const engine::MeshRenderer& renderer, float depth) const;

    const std::vector<MeshObject>& hidedObjects() const { return hidedObjects_; }
    float cullThreshold = 3.0f;
    float blockHeightThreshold = 3.0f;

protected:
    void OnUpdate() override;
    // A hider that goes without showing its meshes still lets go of them.
    void OnDestroyed() override { LetGo(false); }

private:
    // The renderer of a hidden mesh, or null once it was destroyed (said once).
    engine::MeshRenderer* Alive(MeshObject& hidden) const;
    // Lets go of every hidden mesh; a destroyed one is reported when asked.
    void LetGo(bool reportGone);

    std::vector<MeshObject> hidedObjects_;
};

}  // namespace qor
