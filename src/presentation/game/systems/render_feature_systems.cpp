/*
 * Carries comps set by the scripts over to rendering. The blur is switched by comps coming and
 * going, while its update system only steers it; the outline flag is written again at every
 * update. The headshot picture takes longer: PostUpdate consumes a request and starts a load, and
 * the load's completion callback hands the result to Apply, which swaps the texture and gives back
 * the former one.
 */
#include "presentation/game/systems/render_feature_systems.h"

#include <exception>

#include "ecs/system_manager.h"
#include "ecs/world.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation/render/environment_settings.h"
#include "presentation/render/render_features_util.h"

namespace qor {

namespace {

// Null without a volume profile manager or when it has no such component. It is looked up afresh
// on each call, and a switch that finds null is dropped: the update system does not turn the blur
// on later.
DodgeBlur* SceneDodgeBlur() {
    CustomVolumeProfileManager* manager = CustomVolumeProfileManager::instance;
    return manager != nullptr ? manager->GetVolumeComponent<DodgeBlur>() : nullptr;
}

}  // namespace

void DodgeSceneBlurInitializeSystem::Initialize(QorEntity, DodgeSceneBlurComp&) {
    if (DodgeBlur* blur = SceneDodgeBlur()) blur->enable.SetValue(true);
}

void DodgeSceneBlurDestroySystem::Destroy(QorEntity, DodgeSceneBlurComp&) {
    if (DodgeBlur* blur = SceneDodgeBlur()) blur->enable.SetValue(false);
}

void DodgeSceneBlurUpdateSystem::Update(QorFrameInfo*) {
    auto& comps = GetComps<DodgeSceneBlurComp>();
    if (comps.maxIndex() <= 0) return;
    DodgeBlur* blur = SceneDodgeBlur();
    if (blur == nullptr || !blur->active) return;
    const FVector2& d = comps.Item(0).comp.direction;
    blur->direction.SetValue(engine::Vector2{d.x.AsFloat(), d.y.AsFloat()});
}

void RenderFeaturesSystem::Update(QorFrameInfo*) {
    auto& comps = GetComps<RenderFeaturesComp>();
    // The test on maxIndex comes first so that slot 0 is not read when there is none.
    RenderFeaturesUtil::SetOutline(comps.maxIndex() > 0 && comps.Item(0).comp.outline);
}

void TowerstageHeadshotModifySystem::PostUpdate(QorFrameInfo*) {
    auto& comps = GetComps<TwHeadshotModifyComp>();
    for (const int index : comps) {
        TwHeadshotModifyComp& comp = comps.Item(index).comp;
        if (!comp.changeImage) continue;
        // Cleared before anything can fail, so a request is tried once: an empty name, an absent
        // board or a failed load is not repeated, or logged again, at every frame. Another try
        // needs the flag set again.
        comp.changeImage = false;
        if (comp.image.empty()) continue;
        engine::Scene* scene = engine::Scene::active();
        engine::Handle<engine::GameObject> board = scene != nullptr ? scene->FindWithTag(kTag) : nullptr;
        if (!board) continue;
        engine::Handle<engine::MeshRenderer> renderer = board->GetComponent<engine::MeshRenderer>();
        if (!renderer) {
            QorLogger::Error({"QOR"}, "The object tagged 'TowerstageHeadshot' has no mesh renderer");
            continue;
        }
        std::shared_ptr<QorAssetOperation> load;
        try {
            // A throw is caught per comp, so one bad image name does not keep the remaining comps
            // from being served.
            load = QorAssets::library().LoadAsync(comp.image);
        } catch (const std::exception& e) {
            QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, e.what());
            continue;
        }
        // The renderer is the one found at request time, even if the tag has moved since. When the
        // shown state is gone, no one is left to give the asset back, so the callback unloads it
        // itself.
        load->complete.Add([weak = std::weak_ptr<Shown>(shown_), renderer](QorAssetOperation& op) {
            if (std::shared_ptr<Shown> shown = weak.lock()) {
                Apply(*shown, renderer, op.value());
            } else if (op.value()) {
                QorAssets::UnloadAsync(op.value());
            }
        });
    }
}

void TowerstageHeadshotModifySystem::Apply(Shown& shown, const engine::Handle<engine::MeshRenderer>& renderer,
                                           const engine::Handle<engine::Object>& loaded) {
    engine::Handle<engine::Texture2D> texture = loaded.As<engine::Texture2D>();
    engine::Handle<engine::Material> material;
    // Checked again because the renderer may have gone while the load ran. Only the first material
    // gets the picture.
    if (renderer && !renderer->ownMaterials().empty()) material = renderer->ownMaterials().front();
    if (!texture || !material) {
        // The board went, or the asset is no texture: nothing holds what was loaded.
        if (loaded) QorAssets::UnloadAsync(loaded);
        return;
    }
    // Each load holds one reference; the board keeps only the last.
    if (shown.texture) QorAssets::UnloadAsync(shown.texture);
    material->SetTexture("_BaseMap", texture);
    // Remembered for the next Apply: after image A, the arrival of B unloads A. A failed load
    // returns earlier, so the old picture and its reference stay.
    shown.texture = texture;
}

void AddRenderFeatureSystems(QorSystemTable& table) {
    table.Add<DodgeSceneBlurInitializeSystem>()
        .Add<DodgeSceneBlurDestroySystem>()
        .Add<DodgeSceneBlurUpdateSystem>()
        .Add<RenderFeaturesSystem>()
        .Add<TowerstageHeadshotModifySystem>();
}

}  // namespace qor
