#include "presentation/game/systems/hide_front_scene_helper.h"

#include "foundation/log/qor_logger.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor {

namespace {

constexpr const char* kRenderType = "RenderType";
constexpr const char* kZWrite = "_ZWrite";
constexpr const char* kSrcBlend = "_SrcBlend";
constexpr const char* kDstBlend = "_DstBlend";
constexpr const char* kAlpha = "_AlphaPostMultiply";
// Source alpha and one minus source alpha, the engine's blend mode numbers.
constexpr int kBlendSrcAlpha = 5;
constexpr int kBlendOneMinusSrcAlpha = 10;
constexpr int kTransparentQueue = 3000;

}  // namespace

bool HideFrontSceneHelper::NeedsHiding(const engine::MeshRenderer& renderer, float depth) const {
    const engine::Handle<engine::Material>& material = renderer.sharedMaterial;
    if (!material || material->shaderName != kShaderName) return false;
    const engine::Bounds& b = renderer.bounds;
    return b.center.z < depth && b.center.y + b.extents.y > blockHeightThreshold;
}

void HideFrontSceneHelper::CollectFrontSceneObjects(float depth) {
    hidedObjects_.clear();
    const float d = depth - cullThreshold;
    for (engine::Scene* scene : engine::Scene::loaded()) {
        for (const engine::Handle<engine::GameObject>& go : scene->objects()) {
            if (!go->activeInHierarchy()) continue;
            for (const engine::Handle<engine::MeshRenderer>& renderer : go->GetComponents<engine::MeshRenderer>()) {
                if (!renderer->enabled || !NeedsHiding(*renderer, d)) continue;
                MeshObject hidden{renderer, {}, false};
                for (const engine::Handle<engine::Material>& m : renderer->ownMaterials()) {
                    if (!m) continue;
                    hidden.initialValueList.push_back({m->GetTag(kRenderType, true, "Opaque"), m->GetInt(kZWrite),
                                                       m->renderQueue, m->GetInt(kSrcBlend), m->GetInt(kDstBlend)});
                    m->SetInt(kZWrite, 0);
                    m->SetInt(kSrcBlend, kBlendSrcAlpha);
                    m->SetInt(kDstBlend, kBlendOneMinusSrcAlpha);
                    m->SetOverrideTag(kRenderType, "Transparent");
                    m->renderQueue = kTransparentQueue;
                }
                hidedObjects_.push_back(std::move(hidden));
            }
        }
    }
    cullDepth = d;
}

engine::MeshRenderer* HideFrontSceneHelper::Alive(MeshObject& hidden) const {
    if (engine::MeshRenderer* r = hidden.renderer.get()) return r;
    if (!hidden.reportedGone) {
        hidden.reportedGone = true;
        QorLogger::Warning({"QOR"}, "A hidden front scene mesh was destroyed; it is skipped.");
    }
    return nullptr;
}

void HideFrontSceneHelper::OnUpdate() {
    engine::MaterialPropertyBlock block;
    for (MeshObject& hidden : hidedObjects_) {
        engine::MeshRenderer* renderer = Alive(hidden);
        if (renderer == nullptr) continue;
        renderer->GetPropertyBlock(block);
        block.SetFloat(kAlpha, proportion);
        renderer->SetPropertyBlock(block);
    }
}

void HideFrontSceneHelper::ShowFrontSceneObjects() {
    for (MeshObject& hidden : hidedObjects_) {
        engine::MeshRenderer* renderer = Alive(hidden);
        if (renderer == nullptr) continue;
        const std::vector<engine::Handle<engine::Material>>& materials = renderer->ownMaterials();
        std::size_t recorded = 0;
        for (const engine::Handle<engine::Material>& m : materials) {
            if (!m) continue;
            if (recorded >= hidden.initialValueList.size()) break;
            const InitialValues& v = hidden.initialValueList[recorded++];
            m->SetInt(kZWrite, v.zWrite);
            m->SetInt(kSrcBlend, v.srcBlend);
            m->SetInt(kDstBlend, v.dstBlend);
            m->SetOverrideTag(kRenderType, v.renderType);
            m->renderQueue = v.renderQueue;
            m->SetFloat(kAlpha, 1.0f);
        }
    }
    hidedObjects_.clear();
}

}  // namespace qor
