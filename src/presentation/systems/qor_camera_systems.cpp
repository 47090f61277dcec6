/*
 * Connects camera, colour, build, screen and layer comps to the engine. The start system looks up
 * the scene's three cameras and keeps them in static handles; adding a QorCameraComp copies one of
 * these into a QorUnityCameraComp, through which the render step drives the camera. The start
 * system must run before camera comps are added, because an unbound comp is not bound again later.
 * Layer overrides keep the earlier layer in a runtime comp, reapply their own in each render step
 * and put the old one back when destroyed.
 */
#include "presentation/systems/qor_camera_systems.h"

#include <vector>

#include "data/objects/qor_unity_render_object.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "foundation/engine_math/fconvert.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/render/volume.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"

namespace qor {

namespace FME = FixedMathExtension;

// Comps copy these handles when they are bound, so changing one here later does not redirect comps
// that already exist.
engine::Handle<engine::Camera> QorCameraUtil::mainCamera;
engine::Handle<engine::Camera> QorCameraUtil::uiCamera;
engine::Handle<engine::Camera> QorCameraUtil::worldCamera;

namespace {

// The runtime comp's old layer before one was recorded: never a real layer.
constexpr std::int32_t kNoLayer = -1;
// The key does not vary with the layer value, so a second bad value on the same entity counts as
// the same report.
constexpr int kLayerRangeKey = -1;
constexpr int kCameraTypeKey = -2;

// Also rejects kNoLayer, which lets the override systems use this one test for "nothing recorded
// yet".
bool IsLayer(std::int32_t layer) { return layer >= 0 && layer <= 31; }

// Gives none if there is no active scene, no object with the tag, or no camera on that object.
engine::Handle<engine::Camera> TaggedCamera(const char* tag) {
    const engine::Scene* scene = engine::Scene::active();
    if (scene == nullptr) return nullptr;
    const engine::Handle<engine::GameObject> go = scene->FindWithTag(tag);
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

// The objects a layer override moves: the render object's renderer object, else the
// effect object with (second list) its listed particle systems' objects.
struct LayerTargets {
    engine::GameObject* main = nullptr;
    std::vector<engine::GameObject*> particles;
};

// Worked out afresh on each call and not stored, since the raw pointers are good only while the
// engine objects live.
LayerTargets TargetsOf(QorEntity entity) {
    LayerTargets targets;
    bool valid = false;
    const QorRenderObjectComp& renderObject = entity.FetchComp<QorRenderObjectComp>(valid);
    if (valid) {
        if (const QorUnityRenderObject* object = renderObject.renderObject.get(); object && object->meshRenderer) {
            targets.main = &object->meshRenderer->gameObject();
        }
        // A render object comp settles the matter even when it has no renderer: main stays null
        // and the entity's effect is not considered.
        return targets;
    }
    const QorVisualEffectRuntimeComp& effect = entity.FetchComp<QorVisualEffectRuntimeComp>(valid);
    if (!valid) return targets;
    if (const QorUnityVisualEffectObject* object = effect.visualEffectObject.get()) {
        targets.main = &object->gameObject();
        for (const auto& ps : object->particleSystems) {
            if (ps) targets.particles.push_back(&ps->gameObject());
        }
    }
    return targets;
}

// Gives one layer to the whole group. On restore too, the main object's recorded layer is applied
// to the listed particle objects.
void SetLayer(const LayerTargets& targets, std::int32_t layer) {
    if (targets.main != nullptr) targets.main->SetLayer(layer);
    for (engine::GameObject* go : targets.particles) go->SetLayer(layer);
}

engine::ColorAdjustments* SceneColorAdjustments() {
    CustomVolumeProfileManager* manager = CustomVolumeProfileManager::instance;
    return manager != nullptr ? manager->GetVolumeComponent<engine::ColorAdjustments>() : nullptr;
}

}  // namespace

void QorCameraUtil::Initialize(QorEntity, QorUnityCameraComp& comp) {
    switch (comp.cameraType) {
        case QorCameraType::Main: comp.camera = mainCamera; break;
        case QorCameraType::UI: comp.camera = uiCamera; break;
        case QorCameraType::WorldUI: comp.camera = worldCamera; break;
    }
}

void QorCameraUtil::Destroy(QorEntity, QorUnityCameraComp& comp) {
    switch (comp.cameraType) {
        case QorCameraType::Main:
        case QorCameraType::UI:
        case QorCameraType::WorldUI: comp.camera = nullptr; break;
    }
}

void QorColorAdjustmentsUpdateSystem::Update(QorFrameInfo*) {
    engine::ColorAdjustments* adjustments = SceneColorAdjustments();
    if (adjustments == nullptr) return;
    auto& comps = GetComps<QorColorAdjustmentsComp>();
    // All comps write to the same scene value, so with several the last one visited wins: -50
    // followed by 20 leaves 20.
    for (const int index : comps) adjustments->saturation.SetValue(comps.Item(index).comp.saturation.AsFloat());
}

// Puts the shared saturation back to neutral. If another colour comp remains, the next Update
// writes its value again.
void QorCameraPostProcessGrayQortorySystem::Destroy(QorEntity, QorColorAdjustmentsComp&) {
    if (engine::ColorAdjustments* adjustments = SceneColorAdjustments()) adjustments->saturation.SetValue(0.0f);
}

// Fills the comps in every post update, so one added later gets its values without a step of its
// own. The channel service is not asked when there are no comps, and only once when there are
// several.
void BuildInfoInitializeSystem::PostUpdate(QorFrameInfo*) {
    auto& comps = GetComps<QorBuildInfoComp>();
    if (comps.liveCount() == 0) return;
    const std::string channel = QorService<IQorChannelSdk>::use().channel();
    for (const int index : comps) {
        QorBuildInfoComp& comp = comps.Item(index).comp;
        comp.buildVersion = QorBuildInfoUtility::GetBuildVersion();
        comp.assetVersion = QorBuildInfoUtility::GetAssetVersion();
        comp.svn = QorBuildInfoUtility::GetSvnVersion();
        comp.channel = channel;
    }
}

// Each handle is overwritten, also with none when the scene has no matching camera.
void QorCameraStartSystem::Start() {
    QorCameraUtil::mainCamera = engine::Camera::main();
    QorCameraUtil::uiCamera = TaggedCamera(QorCameraUtil::kUICameraTag);
    QorCameraUtil::worldCamera = TaggedCamera(QorCameraUtil::kWorldUICameraTag);
}

void QorCameraInitializeSystem::Initialize(QorEntity entity, QorCameraComp& comp) {
    QorUnityCameraComp unity = CreateComp<QorUnityCameraComp>();
    unity.cameraType = comp.cameraType;
    // Binds the local comp before it is added, so the entity receives it with its camera already
    // set.
    QorCameraUtil::Initialize(entity, unity);
    const int type = static_cast<int>(comp.cameraType);
    if (!unity.camera) {
        QorLogger::Error({"QOR"}, "Camera type " + std::to_string(type) + " of entity '" + entity.name() +
                                      "' binds no scene camera");
    }
    // Both values are taken out of comp before AddComp, so the sky box step does not read through
    // the reference after the entity's comps have changed.
    const bool customSkybox = comp.isCustomSkybox;
    const engine::Handle<engine::Material> skyboxMaterial = comp.skyboxMaterial;
    entity.AddComp<QorUnityCameraComp>(unity);
    // An unbound comp is still added to the entity, but there is no camera to carry the sky box.
    if (customSkybox && unity.camera) {
        unity.camera->gameObject().AddComponent<engine::Skybox>()->material = skyboxMaterial;
    }
}

void QorCameraDestroySystem::Destroy(QorEntity entity, QorCameraComp&) {
    bool valid = false;
    const QorUnityCameraComp& unity = entity.FetchComp<QorUnityCameraComp>(valid);
    if (!valid) return;
    // Whether or not this comp added it, the scene camera's sky box goes.
    if (engine::Camera* camera = unity.camera.get()) camera->gameObject().RemoveComponent<engine::Skybox>();
    // Comes last because unity refers to the comp being removed. The removal leads on to
    // QorUnityCameraDestroySystem, which clears the handle.
    entity.RemoveComp<QorUnityCameraComp>();
}

void QorUnityCameraDestroySystem::Destroy(QorEntity entity, QorUnityCameraComp& comp) {
    QorCameraUtil::Destroy(entity, comp);
}

// Carries the entity's transform and lens settings to the bound camera. Only the pixel size
// travels the other way; an entity skipped for want of a camera or a transform keeps the size it
// had.
void QorCameraUpdateSystem::Render() {
    auto& cameras = GetComps<QorCameraComp>();
    for (const int index : cameras) {
        auto entry = cameras.Item(index);
        const QorUnityCameraComp* unity = log_.Find<QorUnityCameraComp>(entry.entity);
        if (unity == nullptr) continue;
        // An unbound camera was reported when it was added.
        engine::Camera* camera = unity->camera.get();
        if (camera == nullptr) continue;
        const QorTransformComp* transform = log_.Find<QorTransformComp>(entry.entity);
        if (transform == nullptr) continue;
        QorCameraComp& comp = entry.comp;
        engine::Transform& t = camera->transform();
        t.SetLocalPosition(FME::ToVector3(transform->position));
        t.SetLocalRotation(FME::ToQuaternion(transform->rotation));
        t.SetLocalScale(FME::ToVector3(transform->scale));
        camera->orthographic = comp.orthographic;
        // fieldOfView serves both projections: a value of 5 becomes the orthographic size when the
        // flag is set and the perspective field of view otherwise.
        if (comp.orthographic) {
            camera->orthographicSize = comp.fieldOfView.AsFloat();
        } else {
            camera->fieldOfView = comp.fieldOfView.AsFloat();
        }
        // clipping holds the near plane in x and the far plane in y.
        camera->nearClipPlane = comp.clipping.x.AsFloat();
        camera->farClipPlane = comp.clipping.y.AsFloat();
        comp.pixelWidth = fix(camera->targetPixelWidth());
        comp.pixelHeight = fix(camera->targetPixelHeight());
    }
}

void QorLayerMaskOverrideCompInitializeSystem::Initialize(QorEntity entity, QorLayerMaskOverrideComp&) {
    QorLayerMaskOverrideRuntimeComp runtime = CreateComp<QorLayerMaskOverrideRuntimeComp>();
    const LayerTargets targets = TargetsOf(entity);
    // Read before any render step has moved the object. If the entity has no target yet, kNoLayer
    // is stored and the render system fills in the layer later.
    runtime.oldLayer = targets.main != nullptr ? targets.main->layer() : kNoLayer;
    entity.AddComp<QorLayerMaskOverrideRuntimeComp>(runtime);
}

void QorLayerMaskOverrideCompDestroySystem::Destroy(QorEntity entity, QorLayerMaskOverrideComp&) {
    bool valid = false;
    const QorLayerMaskOverrideRuntimeComp& runtime = entity.FetchComp<QorLayerMaskOverrideRuntimeComp>(valid);
    if (!valid) return;
    // Copied out while the runtime comp still exists; the targets are looked up again because they
    // may have changed since the override began.
    const std::int32_t oldLayer = runtime.oldLayer;
    if (IsLayer(oldLayer)) SetLayer(TargetsOf(entity), oldLayer);
    entity.RemoveComp<QorLayerMaskOverrideRuntimeComp>();
}

void QorLayerMaskOverrideCompRenderSystem::Render() {
    auto& overrides = GetComps<QorLayerMaskOverrideComp>();
    for (const int index : overrides) {
        auto entry = overrides.Item(index);
        QorLayerMaskOverrideRuntimeComp* runtime = log_.Find<QorLayerMaskOverrideRuntimeComp>(entry.entity);
        if (runtime == nullptr) continue;
        const LayerTargets targets = TargetsOf(entry.entity);
        if (targets.main == nullptr) continue;
        // Recorded only while nothing is, and before SetLayer. With an object on layer 0 and an
        // override of 8, the first pass stores 0 and sets 8; later passes find 0 valid and do not
        // store 8, so destroying the override restores 0.
        if (!IsLayer(runtime->oldLayer)) runtime->oldLayer = targets.main->layer();
        const std::int32_t layer = entry.comp.layer;
        if (!IsLayer(layer)) {
            log_.Once(entry.entity, kLayerRangeKey,
                      "Layer " + std::to_string(layer) + " of entity '" + entry.entity.name() +
                          "' is outside 0..31; its objects keep their layer");
            continue;
        }
        // Repeated in every pass, so a changed override layer or a newly attached object is picked
        // up without an event.
        SetLayer(targets, layer);
    }
}

void QorScreenUpdateSystem::PostUpdate(QorFrameInfo* frame) {
    // Without a frame there is no recorded size, and the comps keep their last one.
    if (frame == nullptr) return;
    const int width = frame->deviceFrame.screen.width.AsInt();
    const int height = frame->deviceFrame.screen.height.AsInt();
    const QorGameLauncher* launcher = QorGameLauncher::instance;
    // A missing launcher or play mode counts as no replay, and the engine's resolution is left
    // alone.
    if (launcher != nullptr && launcher->playMode() != nullptr && launcher->playMode()->replayMode()) {
        engine::Screen::SetResolution(width, height);
    }
    auto& comps = GetComps<QorScreenComp>();
    for (const int index : comps) {
        QorScreenComp& comp = comps.Item(index).comp;
        // The comps take the frame's size rather than asking the engine, so scripts see the
        // recorded size in a replay as well.
        comp.width = width;
        comp.height = height;
    }
}

}  // namespace qor
