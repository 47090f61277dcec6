/*
 * Switches the materials of meshes in front of a given depth to alpha blending, fades them each
 * frame, and restores them when they are let go. Collecting fills the helper's own list of hidden
 * meshes, OnUpdate writes the current proportion to each, and LetGo undoes the change. A list of
 * holds shared by all helpers counts how many of them hide the same mesh, so that the first record
 * is kept and only the last release restores it.
 */
#include "presentation/game/systems/hide_front_scene_helper.h"

#include <vector>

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

// Every hider's hold on one mesh. Hiders may overlap on a mesh: the first to
// take it records its own settings, later ones only count, and the last to let
// go puts back that first record, whatever order they go in.
struct HeldMesh {
    engine::Handle<engine::MeshRenderer> renderer;
    int holders = 0;
    // One entry for each non-null material, in material order; null slots leave no gap.
    std::vector<HideFrontSceneHelper::InitialValues> values;
};

// One list for the whole program, created on first use.
std::vector<HeldMesh>& HeldMeshes() {
    static std::vector<HeldMesh> held;
    return held;
}

// The hold on a renderer, or null; holds of destroyed renderers are dropped.
HeldMesh* FindHold(const engine::MeshRenderer& renderer) {
    // The returned pointer leads into the shared vector. Another FindHold, or adding or erasing a
    // hold, can invalidate it, so use it at once.
    std::vector<HeldMesh>& held = HeldMeshes();
    std::erase_if(held, [](const HeldMesh& h) { return h.renderer.get() == nullptr; });
    for (HeldMesh& h : held) {
        if (h.renderer.get() == &renderer) return &h;
    }
    return nullptr;
}

}  // namespace

// Both comparisons are strict. With a height threshold of 3, a mesh centred at y 2 with a half
// height of 1.5 reaches 3.5 and passes, while one whose top is exactly 3 does not.
bool HideFrontSceneHelper::NeedsHiding(const engine::MeshRenderer& renderer, float depth) const {
    const engine::Handle<engine::Material>& material = renderer.sharedMaterial;
    if (!material || material->shaderName != kShaderName) return false;
    const engine::Bounds& b = renderer.bounds;
    return b.center.z < depth && b.center.y + b.extents.y > blockHeightThreshold;
}

void HideFrontSceneHelper::CollectFrontSceneObjects(float depth) {
    // A new list: the meshes of the old one are let go first.
    ShowFrontSceneObjects();
    // Meshes must lie nearer than the given depth by more than the threshold. Depth 10 with
    // threshold 3 gives 7: a centre at z 6 is hidden, one at z 7 is not.
    const float d = depth - cullThreshold;
    for (engine::Scene* scene : engine::Scene::loaded()) {
        for (const engine::Handle<engine::GameObject>& go : scene->objects()) {
            if (!go->activeInHierarchy()) continue;
            for (const engine::Handle<engine::MeshRenderer>& renderer : go->GetComponents<engine::MeshRenderer>()) {
                if (!renderer->enabled || !NeedsHiding(*renderer, d)) continue;
                // Another hider has already changed these materials, so reading them now would
                // record the faded settings as the original ones. The first hider's record is
                // copied instead.
                if (HeldMesh* held = FindHold(*renderer)) {
                    ++held->holders;
                    hidedObjects_.push_back({renderer, held->values, {}});
                    continue;
                }
                MeshObject hidden{renderer, {}, {}};
                for (const engine::Handle<engine::Material>& m : renderer->ownMaterials()) {
                    if (!m) continue;
                    // The old settings must be read before the setters below overwrite them.
                    hidden.initialValueList.push_back({m->GetTag(kRenderType, true, "Opaque"), m->GetInt(kZWrite),
                                                       m->renderQueue, m->GetInt(kSrcBlend), m->GetInt(kDstBlend)});
                    m->SetInt(kZWrite, 0);
                    m->SetInt(kSrcBlend, kBlendSrcAlpha);
                    m->SetInt(kDstBlend, kBlendOneMinusSrcAlpha);
                    m->SetOverrideTag(kRenderType, "Transparent");
                    m->renderQueue = kTransparentQueue;
                }
                // The record is copied into the shared hold before the next line moves it away.
                HeldMeshes().push_back({renderer, 1, hidden.initialValueList});
                hidedObjects_.push_back(std::move(hidden));
            }
        }
    }
    cullDepth = d;
}

// Null means the caller should skip the entry; the entry stays in the list, and reportedGone keeps
// the warning from repeating every frame.
engine::MeshRenderer* HideFrontSceneHelper::Alive(MeshObject& hidden) const {
    if (engine::MeshRenderer* r = hidden.renderer.get()) return r;
    if (hidden.reportedGone.First()) {
        QorLogger::Warning({"QOR"}, "A hidden front scene mesh was destroyed; it is skipped.");
    }
    return nullptr;
}

void HideFrontSceneHelper::OnUpdate() {
    engine::MaterialPropertyBlock block;
    for (MeshObject& hidden : hidedObjects_) {
        engine::MeshRenderer* renderer = Alive(hidden);
        if (renderer == nullptr) continue;
        // The renderer's present block is fetched first so that setting the alpha keeps its other
        // properties.
        renderer->GetPropertyBlock(block);
        block.SetFloat(kAlpha, proportion);
        renderer->SetPropertyBlock(block);
    }
}

void HideFrontSceneHelper::ShowFrontSceneObjects() { LetGo(true); }

// Showing passes true and may warn about destroyed meshes; the helper's own destruction passes
// false and stays quiet about them.
void HideFrontSceneHelper::LetGo(bool reportGone) {
    for (MeshObject& hidden : hidedObjects_) {
        engine::MeshRenderer* renderer = reportGone ? Alive(hidden) : hidden.renderer.get();
        if (renderer == nullptr) continue;
        // Another hider still fades it: it stays as it is until the last lets go.
        if (HeldMesh* held = FindHold(*renderer); held != nullptr && --held->holders > 0) continue;
        // Reached only when no other hider is left, so the hold goes and the materials are
        // restored.
        std::erase_if(HeldMeshes(), [renderer](const HeldMesh& h) { return h.renderer.get() == renderer; });
        const std::vector<engine::Handle<engine::Material>>& materials = renderer->ownMaterials();
        std::size_t recorded = 0;
        for (const engine::Handle<engine::Material>& m : materials) {
            if (!m) continue;
            if (recorded >= hidden.initialValueList.size()) break;
            // recorded advances only for non-null materials, matching how the record was filled.
            // With materials A, null, B, the second record belongs to B.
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
