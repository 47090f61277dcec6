/*
 * Runs the sound side of a world: it sets up the audio comp and the global sound object, registers
 * listeners and sound objects, and gives them their places after each update. Listeners stay at
 * the origin, and sound objects are placed around them by where they appear on the main camera's
 * view, not by their world distance. Bank loaders load a template and instantiate it when their
 * comp is added, are polled until the bank is valid, and release both on destruction. Voice comps
 * queue lines by id or name, add a loader to their own entity when it has none, and post one line
 * per update once the bank is ready.
 */
#include "services/sound/qor_audio_systems.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "ecs/base_components.h"
#include "ecs/world.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/engine_math/fconvert.h"
#include "foundation/log/qor_logger.h"
#include "foundation/log/qor_profiler.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/render/camera_util.h"
#include "platform/media/sound_middleware.h"
#include "presentation/systems/qor_camera_systems.h"
#include "runtime/script/qor_event_bus.h"
#include "services/sound/qor_audio_system_util.h"

namespace qor {

namespace {

const FVector3 kForward{fix::Zero, fix::Zero, fix::One};
const FVector3 kUp{fix::Zero, fix::One, fix::Zero};

// Falls back to default settings when the comp holds none. The defaults are a function static, so
// the returned reference stays valid after the call.
const QorAudioSettings& SettingsOf(const QorAudioSystemComp& system) {
    static const QorAudioSettings defaults;
    return system.settings ? *system.settings : defaults;
}

}  // namespace

void QorAudioListenerUtil::Initialize(QorEntity entity, QorAudioListenerComp& comp) {
    QorAudioSystemUtil::RegisterEntity(entity);
    // Registered first, so that the middleware already knows the object when it is made a default
    // listener.
    if (comp.isDefaultListener) QorAudioSystemUtil::AddDefaultListener(entity, comp);
}

void QorAudioListenerUtil::Destroy(QorEntity entity, QorAudioListenerComp& comp) {
    // The check is made here because UnregisterEntity has none of its own; RemoveDefaultListener
    // below checks for itself.
    if (QorAudioSystemUtil::IsInitilaized()) QorAudioSystemUtil::UnregisterEntity(entity);
    if (comp.isDefaultListener) QorAudioSystemUtil::RemoveDefaultListener(entity, comp);
}

void QorAudioObjUtil::Initialize(QorEntity entity, QorAudioObjComp&) { QorAudioSystemUtil::RegisterEntity(entity); }

void QorAudioObjUtil::Destroy(QorEntity entity, QorAudioObjComp&) {
    if (QorAudioSystemUtil::IsInitilaized()) QorAudioSystemUtil::UnregisterEntity(entity);
}

// Maps a point of the view to a place relative to a listener at the origin: x and y from the
// offset to the view's centre, z a fixed distance. The square view becomes a disc of radius
// attenRadius. Viewport point (1, 0.5) gives dx 0.5, dy 0, r 1 and so x = attenRadius, y = 0. The
// corner (1, 1) also gives r 1 with ux and uy about 0.707, so it lies at the same radius. A point
// outside the view has r above 1 and lands beyond it.
FVector3 QorAudioObjUtil::Place(const engine::Camera& camera, const FVector3& position,
                                const QorAudioSettings& settings) {
    const engine::Vector3 v = engine::WorldToViewportPoint(camera, FixedMathExtension::ToVector3(position));
    const float dx = v.x - 0.5f;
    const float dy = v.y - 0.5f;
    const float e = std::sqrt(dx * dx + dy * dy);
    // At the centre of the view the length is close to 0 and there is no direction to divide out,
    // so both parts become 0.
    const float ux = e > 0.00001f ? dx / e : 0.0f;
    const float uy = e > 0.00001f ? dy / e : 0.0f;
    // 2 max(|dx|, |dy|): 1 on the border of the view and in its corners.
    const float r = 2.0f * std::max(std::fabs(dx), std::fabs(dy));
    return {fix(ux * r) * settings.attenRadius, fix(uy * r) * settings.attenRadius, settings.planeDistToListener};
}

void QorAudioSystemStartSystem::Start() { (void)GetSingletonComp<QorAudioSystemComp>(); }

void QorAudioSystemInitializeSystem::Initialize(QorEntity, QorAudioSystemComp& comp) {
    comp.settings = QorAudioSettings::Load();
    // Cleared before the global object is registered, since RegisterObject records its id in this
    // same comp through the singleton; clearing afterwards would lose it.
    comp.registeredEntities = {};
    comp.defaultListeners = {};
    QorAudioSystemUtil::RegisterObject(QorAudioSystemUtil::kGlobalObject);
    // The same place and axes that the listeners get, so global sounds have no offset from them.
    QorAudioSystemUtil::SetObjectPosition(QorAudioSystemUtil::kGlobalObject, FVector3{}, kForward, kUp);
}

// No initialised check: the comp goes with the world.
void QorAudioSystemDestroySystem::Destroy(QorEntity, QorAudioSystemComp&) {
    QorAudioSystemUtil::UnregisterObject(QorAudioSystemUtil::kGlobalObject);
}

void QorAudioListenerPostUpdateSystem::PostUpdate(QorFrameInfo*) {
    const QorProfilerSample section("Update Audio Listener");
    auto& listeners = GetComps<QorAudioListenerComp>();
    for (const int index : listeners) {
        // The entity's own transform is not used: Place already gives positions relative to a
        // listener at the origin.
        QorAudioSystemUtil::SetEntityPosition(listeners.Item(index).entity, FVector3{}, kForward, kUp);
    }
}

void QorAudioObjPostUpdateSystem::PostUpdate(QorFrameInfo*) {
    const QorProfilerSample section("Update Audio Obj");
    const QorAudioSystemComp& system = GetSingletonComp<QorAudioSystemComp>();
    auto& objects = GetComps<QorAudioObjComp>();
    // Before the camera check, so a world without sound objects does not warn about a missing
    // camera.
    if (objects.liveCount() == 0) return;
    const engine::Camera* camera = QorCameraUtil::mainCamera.get();
    if (camera == nullptr) {
        if (warned_.First()) QorLogger::Warning({"QOR", "Audio"}, "No main camera: sound objects keep their places.");
        return;
    }
    const QorAudioSettings& settings = SettingsOf(system);
    for (const int index : objects) {
        const QorEntity entity = objects.Item(index).entity;
        bool valid = false;
        const QorTransformComp& transform = entity.FetchComp<QorTransformComp>(valid);
        // An entity without a transform keeps the place it last had.
        if (!valid) continue;
        QorAudioSystemUtil::SetEntityPosition(entity, QorAudioObjUtil::Place(*camera, transform.position, settings),
                                              kForward, kUp);
    }
}

// Runs as the comp is added, so the code that adds a loader can read the failed flag straight
// away. A load that throws is logged and turned into that flag here, and does not reach the
// caller.
void QorAudioLoaderSystem::Initialize(QorEntity, QorAudioLoaderComp& comp) {
    engine::Handle<engine::GameObject> loaded;
    try {
        loaded = QorAssets::LoadByName<engine::GameObject>(comp.path);
    } catch (const std::exception& e) {
        QorLogger::Error({"QOR", "Audio"}, "Sound bank object '{0}' cannot be loaded: {1}", comp.path, e.what());
        comp.failed = true;
        return;
    }
    if (!loaded) {
        QorLogger::Error({"QOR", "Audio"}, "Sound bank object '{0}' is not an object template.", comp.path);
        comp.failed = true;
        return;
    }
    // Kept beside the instance because the destroy system needs both: the instance to destroy and
    // the template to unload.
    comp.objectReference = loaded;
    // A root of the shown scene: a copy left beside its template would never start.
    comp.obejctLoader = engine::Instantiate(*loaded, nullptr);
    // When only the bank component is missing, the instance stays in the comp, and the destroy
    // system still removes it.
    if (!comp.obejctLoader || !comp.obejctLoader->GetComponent<media::SoundBank>()) {
        QorLogger::Error({"QOR", "Audio"}, "Sound bank object '{0}' has no bank component.", comp.path);
        comp.failed = true;
    }
}

void QorAudioLoaderUpdateSystem::Update(QorFrameInfo*) {
    destroyed_.clear();
    auto& loaders = GetComps<QorAudioLoaderComp>();
    for (const int index : loaders) {
        const auto entry = loaders.Item(index);
        QorAudioLoaderComp& comp = entry.comp;
        if (!comp.obejctLoader) continue;
        // Once set, prepare is not tested again; until then the bank is asked on each update.
        if (!comp.prepare) {
            const auto bank = comp.obejctLoader->GetComponent<media::SoundBank>();
            comp.prepare = bank && bank->hasValidBank();
        }
        if (comp.destroy) destroyed_.push_back(entry.entity);
    }
    // After the walk: destroying removes entries from the store being walked.
    for (const QorEntity entity : destroyed_) DestroyEntity(entity);
}

void QorAudioLoaderDestroySystem::Destroy(QorEntity, QorAudioLoaderComp& comp) {
    if (!comp.obejctLoader) {
        engine::LogWarning("There is no loaded sound bank object to unload: " + comp.path);
        return;
    }
    // The instance goes before the template it was made from is unloaded.
    engine::Destroy(comp.obejctLoader);
    QorAssets::UnloadAsync(comp.objectReference);
    comp.obejctLoader = {};
    comp.objectReference = {};
}

namespace {

// The lines of a character whose bank never becomes ready: each id ends as a
// refused post would, the names go.
void EndRefused(QorAudioVoiceAssetComp& voice) {
    while (!voice.eventIds.empty()) {
        // The id has to be read before the pop. It is popped before its event is raised, so a
        // handler that runs at once no longer finds it in the queue.
        QorAudioCallbackEvent e;
        e.callbackId = voice.eventIds.front();
        voice.eventIds.pop_front();
        QorEventExtensions_Generated::Trigger(e);
    }
    // Names are posted without a callback id, so nobody waits for an event from them.
    voice.eventNames.clear();
}

}  // namespace

// Each voice with queued lines goes through the same steps: without a loader it adds one, with an
// unready loader it waits, and with a ready one it posts a single line. The first line therefore
// goes out on a later update than the one that adds the loader.
void QorAudioVoiceAssetSystem::Update(QorFrameInfo*) {
    auto& voices = GetComps<QorAudioVoiceAssetComp>();
    for (const int index : voices) {
        const QorEntity entity = voices.Item(index).entity;
        {
            // The inner block ends this reference early; below, the comp is fetched again after a
            // loader may have been added.
            const QorAudioVoiceAssetComp& voice = voices.Item(index).comp;
            if (voice.eventIds.empty() && voice.eventNames.empty()) continue;
        }
        using State = QorAudioVoiceAssetComp::State;
        State result = State::Unload;
        bool failed = false;
        if (entity.HasComp<QorAudioLoaderComp>()) {
            const QorAudioLoaderComp& loader = entity.GetComp<QorAudioLoaderComp>();
            // A failed loader stays on the entity, so lines queued later end here too, without
            // another attempt to load.
            failed = loader.failed;
            result = loader.prepare && loader.obejctLoader ? State::Finished : State::Loading;
        } else {
            QorAudioLoaderComp loader = CreateComp<QorAudioLoaderComp>();
            loader.path = voices.Item(index).comp.character;
            // Loads and instantiates the voice bank object at once.
            failed = entity.AddComp<QorAudioLoaderComp>(loader).failed;
        }
        // The loader's store may have grown; the voice store has not.
        QorAudioVoiceAssetComp& voice = voices.Item(index).comp;
        // A failure is shown as Loading; the separate flag is what ends the lines.
        voice.loadState = failed ? State::Loading : result;
        if (failed) {
            EndRefused(voice);
            continue;
        }
        if (result != State::Finished) continue;
        if (!voice.eventIds.empty()) {
            const std::uint32_t id = voice.eventIds.front();
            voice.eventIds.pop_front();
            // The line's id serves as both event id and callback id, so a script waits on the same
            // number whether the sound ends, is refused or its bank fails.
            QorAudioSystemUtil::PostEvent(id, id);
            // One line per update, ids before names: with two ids and one name queued, a ready
            // bank needs three updates to post them all.
            continue;
        }
        // Not empty here: the check at the top found at least one queue filled, and the ids have
        // just proved empty.
        const std::optional<std::string> name = std::move(voice.eventNames.front());
        voice.eventNames.pop_front();
        QorAudioSystemUtil::PostEvent(name);
    }
}

void AddSoundSystems(QorSystemTable& table) {
    table.Add<QorAudioSystemStartSystem>()
        .Add<QorAudioSystemInitializeSystem>()
        .Add<QorAudioSystemDestroySystem>()
        .Add<QorAudioListenerInitializeSystem>()
        .Add<QorAudioListenerDestroySystem>()
        .Add<QorAudioListenerPostUpdateSystem>()
        .Add<QorAudioObjInitializeSystem>()
        .Add<QorAudioObjDestroySystem>()
        .Add<QorAudioObjPostUpdateSystem>()
        .Add<QorAudioLoaderSystem>()
        .Add<QorAudioVoiceAssetSystem>()
        .Add<QorAudioLoaderUpdateSystem>()
        .Add<QorAudioLoaderDestroySystem>();
}

}  // namespace qor
