/*
 * Puts pooled engine objects on entities and keeps them in step with the entities' comps. For each
 * kind of object, the initialize system of the descriptive comp adds a runtime comp carrying the
 * prefab. The runtime comp's own initialize system then takes an instance from the world pools,
 * and its destroy system recycles it. In between, update and render systems copy speed, commands,
 * time and transforms one way, from comps to objects. The two player phase systems share one
 * message log, which the update system's constructor resets.
 */
#include "presentation/systems/qor_animation_systems.h"

#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_scene_controller.h"
#include "data/objects/qor_unity_animator_object.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "foundation/engine_math/fconvert.h"
#include "foundation/log/qor_profiler.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/systems/qor_animation_player_util.h"
#include "runtime/loop/qor_frame_info.h"
#include "script/qor_lua_entity_db.h"

namespace qor {

namespace FME = FixedMathExtension;

namespace {

constexpr const char* kPlayerObjectEmpty = "AnimationRuntimeComp animationPlayerObject is empty";
constexpr int kPlayerObjectEmptyKey = -1;

// One log for both player phase systems: they pass the same entity and key, so whichever meets an
// empty object first does the telling. As a function static it outlives the systems, which is why
// it has to be reset when they are made again.
QorPresentationLog& PlayerLog() {
    static QorPresentationLog log;
    return log;
}

// Writes local values, so an instance under a parent is placed relative to that parent. An entity
// without a QorTransformComp leaves the object where it is.
void CopyTransform(QorEntity entity, engine::Component& object) {
    bool valid = false;
    const QorTransformComp& transform = entity.FetchComp<QorTransformComp>(valid);
    // FetchComp returns a reference even for an absent comp, so transform may be read only after
    // this test.
    if (!valid) return;
    engine::Transform& target = object.transform();
    target.SetLocalPosition(FME::ToVector3(transform.position));
    target.SetLocalRotation(FME::ToQuaternion(transform.rotation));
    target.SetLocalScale(FME::ToVector3(transform.scale));
}

std::string NameOf(const QorGameObjectRef& prefab) { return prefab ? prefab->name() : std::string(); }

// The pooled template of `prefab`, or none after the missing-component line.
engine::Handle<QorUnityPooledObject> PooledTemplate(const QorGameObjectRef& prefab) {
    // Dereferences prefab without a test; each caller checks it first.
    engine::Handle<QorUnityPooledObject> pooled = prefab->GetComponent<QorUnityPooledObject>();
    if (!pooled) QorLogger::Error({"QOR"}, QorMissingOnPrefab("QorUnityPooledObject", prefab->name()));
    return pooled;
}

// An instance's T, taken from the pools when the template carries a T and is
// pooled; otherwise none, after the template's missing-component line.
template <class T>
engine::Handle<T> TakeFromPools(const QorGameObjectRef& prefab, const char* typeName) {
    if (!prefab) return nullptr;
    // The test is made on the template, before anything leaves the pool, so a failure here has no
    // instance to give back.
    if (!prefab->GetComponent<T>()) {
        QorLogger::Error({"QOR"}, QorMissingOnPrefab(typeName, prefab->name()));
        return nullptr;
    }
    engine::Handle<QorUnityPooledObject> pooled = PooledTemplate(prefab);
    if (!pooled) return nullptr;
    engine::Handle<QorUnityPooledObject> instance = QorWorldPools().Get(pooled);
    // The handle is to the component on the instance, not on the template, so changes made through
    // it leave the prefab alone.
    return instance->gameObject().GetComponent<T>();
}

// Takes the specific component handles too, since they convert to the pooled base handle; a
// runtime comp therefore needs to keep only one handle. An empty one is skipped, so a comp whose
// initialize step failed can be destroyed in the same way.
void ReturnToPools(const engine::Handle<QorUnityPooledObject>& object) {
    if (object) QorWorldPools().Recycle(object);
}

// Gives null both when the runtime comp is absent and when it holds no object. The pointer is
// borrowed: use it at once, because the instance returns to the pools when the runtime comp goes.
QorUnityAnimatorObject* AnimatorOf(int entityId) {
    const QorEntity entity = QorLuaEntityDatabase::GetEntity(entityId);
    bool valid = false;
    const QorUnityAnimatorRuntimeComp& runtime = entity.FetchComp<QorUnityAnimatorRuntimeComp>(valid);
    return valid ? runtime.animatorObject.get() : nullptr;
}

}  // namespace

// These setters act on the animator at the moment of the call and store nothing in a comp. A value
// set before the animator object exists is dropped, not applied later.
void QorUnityAnimatorUtil::SetBool(int entityId, const std::string& parameter, bool value) {
    if (QorUnityAnimatorObject* animator = AnimatorOf(entityId)) animator->SetBool(parameter, value);
}
void QorUnityAnimatorUtil::SetFloat(int entityId, const std::string& parameter, fix value) {
    if (QorUnityAnimatorObject* animator = AnimatorOf(entityId)) animator->SetFloat(parameter, value);
}
void QorUnityAnimatorUtil::SetInteger(int entityId, const std::string& parameter, int value) {
    if (QorUnityAnimatorObject* animator = AnimatorOf(entityId)) animator->SetInteger(parameter, value);
}
void QorUnityAnimatorUtil::SetTrigger(int entityId, const std::string& parameter) {
    if (QorUnityAnimatorObject* animator = AnimatorOf(entityId)) animator->SetTrigger(parameter);
}

// A command is a single slot consumed once. If Play and then Stop are written before the next
// call, only Stop is seen. The reset stands outside the object test, so a command given while
// there is no object is used up rather than kept for later.
void QorVisualEffectUtil::ProcessCommand(QorEntity, QorVisualEffectComp& comp, QorVisualEffectRuntimeComp& runtime) {
    if (QorUnityVisualEffectObject* effect = runtime.visualEffectObject.get()) {
        switch (comp.command) {
            case QorVisualEffectCommand::Play: effect->Play(); break;
            case QorVisualEffectCommand::Pause: effect->Pause(); break;
            case QorVisualEffectCommand::Stop: effect->Stop(); break;
            // Show and Hide switch the whole game object and call neither Play nor Stop.
            case QorVisualEffectCommand::Show: effect->gameObject().SetActive(true); break;
            case QorVisualEffectCommand::Hide: effect->gameObject().SetActive(false); break;
            case QorVisualEffectCommand::None: break;
        }
    }
    comp.command = QorVisualEffectCommand::None;
}

void QorTimeScaleUtil::SetGlobalTime(fix time) { engine::Shader::SetGlobalFloat("_QorTime", time.AsFloat()); }
void QorTimeScaleUtil::SetVisualEffectShaderTime(QorVisualEffectRuntimeComp& comp, fix time) {
    if (QorUnityVisualEffectObject* effect = comp.visualEffectObject.get()) effect->SetShaderTime(time.AsFloat());
}
void QorTimeScaleUtil::SetAnimationPlayerShaderTime(QorAnimationPlayerRuntimeComp& comp, fix time) {
    if (QorAnimationPlayerObject* player = comp.animationPlayerObject.get()) player->SetShaderTime(time.AsFloat());
}

void QorAnimationPlayerInitializeSystem::Initialize(QorEntity entity, QorAnimationPlayerComp& comp) {
    if (!comp.prefab) return;
    if (!entity.HasComp<QorAnimationPlayerRuntimeComp>()) {
        QorAnimationPlayerRuntimeComp runtime = CreateComp<QorAnimationPlayerRuntimeComp>();
        // The prefab is filled in before the comp is added, because the runtime initialize system
        // starts from it and gives up when it is empty.
        runtime.prefab = comp.prefab;
        entity.AddComp<QorAnimationPlayerRuntimeComp>(runtime);
    }
    // Runs after the runtime comp is on the entity, whether it was added just now or was there
    // before. A set flag with an empty animation name plays nothing and logs nothing.
    if (comp.playAutomatically && !comp.animationName.empty()) {
        QorAnimationPlayerUtil::Play(entity, comp.animationName, -1, 1.0f);
    }
}

void QorAnimationPlayerRuntimeInitializeSystem::Initialize(QorEntity, QorAnimationPlayerRuntimeComp& comp) {
    if (!comp.prefab) return;
    engine::Handle<QorUnityPooledObject> pooled = PooledTemplate(comp.prefab);
    if (!pooled) return;
    engine::Handle<QorUnityPooledObject> instance = QorWorldPools().Get(pooled);
    comp.animationPlayerObject = instance->gameObject().GetComponent<QorAnimationPlayerObject>();
    // Unlike TakeFromPools, this looks for the component on the instance already taken. It must be
    // recycled here, since the comp keeps no handle through which the destroy system could return
    // it.
    if (!comp.animationPlayerObject) {
        engine::LogError("Missing 'QorAnimationPlayerObject' component on prefab " + instance->gameObject().name() +
                         ".");
        QorWorldPools().Recycle(instance);
    }
}

void QorAnimationPlayerRuntimeDestroySystem::Destroy(QorEntity, QorAnimationPlayerRuntimeComp& comp) {
    ReturnToPools(comp.animationPlayerObject);
}

// Empties the shared log, so entities of a new run are reported even if the same ones were
// reported in an earlier run.
QorAnimationPlayerRuntimeUpdateSystem::QorAnimationPlayerRuntimeUpdateSystem() { PlayerLog() = {}; }

void QorAnimationPlayerRuntimeUpdateSystem::Update(QorFrameInfo* frame) {
    // Without a frame the players are still visited, with a step of zero.
    const fix deltaTime = frame != nullptr ? frame->deltaTime : fix::Zero;
    auto& players = GetComps<QorAnimationPlayerRuntimeComp>();
    for (const int index : players) {
        auto entry = players.Item(index);
        bool hasComp = false;
        const QorAnimationPlayerComp& comp = entry.entity.FetchComp<QorAnimationPlayerComp>(hasComp);
        // Tested before the object, so an entity that lost its QorAnimationPlayerComp is passed
        // over without the empty-object message.
        if (!hasComp) continue;
        QorAnimationPlayerObject* player = entry.comp.animationPlayerObject.get();
        if (player == nullptr) {
            PlayerLog().Once(entry.entity, kPlayerObjectEmptyKey, kPlayerObjectEmpty);
            continue;
        }
        // Speed is set ahead of UpdateState, so the state advances with the timescale the comp
        // holds in this step.
        player->setSpeed(comp.timescale);
        player->UpdateState(entry.entity, deltaTime);
    }
}

// Does not ask for a QorAnimationPlayerComp. A player that lost it is no longer advanced by Update
// but still follows its entity's transform.
void QorAnimationPlayerRuntimeRenderSystem::Render() {
    auto& players = GetComps<QorAnimationPlayerRuntimeComp>();
    for (const int index : players) {
        auto entry = players.Item(index);
        QorAnimationPlayerObject* player = entry.comp.animationPlayerObject.get();
        if (player == nullptr) {
            PlayerLog().Once(entry.entity, kPlayerObjectEmptyKey, kPlayerObjectEmpty);
            continue;
        }
        CopyTransform(entry.entity, *player);
    }
}

void QorTimeScaleSystem::Update(QorFrameInfo*) {
    // These defaults stand only when there is neither a live global time scale comp nor a host
    // loop.
    fix scale = fix::One;
    fix time = fix::Zero;
    const QorCompCollection<QorGlobalTimeScaleComp>* global = QorCompCollection<QorGlobalTimeScaleComp>::current();
    if (global != nullptr && global->liveCount() > 0) {
        // The first slot of the store, as the scripts expect.
        const QorGlobalTimeScaleComp& comp = global->Item(0).comp;
        scale = comp.timeScale;
        time = comp.time;
    } else if (const engine::HostLoop* loop = engine::HostLoop::instance()) {
        scale = fix(loop->time().timeScale());
        time = fix(loop->time().realtimeSinceStartup());
    }
    // Handed on before the zero test, so the scene controller hears of a pause too. With a scale
    // of 0 the method then ends and the shader times keep their last values; with 0.5 they are
    // written as usual.
    QorSceneController::SetGlobaleTimeScale(scale);
    if (scale == fix::Zero) return;
    QorTimeScaleUtil::SetGlobalTime(time);
    auto& entities = GetComps<QorTimeScaleComp>();
    for (const int index : entities) {
        auto entry = entities.Item(index);
        if (entry.entity.destroyed()) continue;
        bool valid = false;
        QorVisualEffectRuntimeComp& effect = entry.entity.FetchComp<QorVisualEffectRuntimeComp>(valid);
        // The effect takes precedence: an entity with both an effect and a player has only the
        // effect's shader time set. The time comes from the entity's own QorTimeScaleComp, not
        // from the global value above.
        if (valid) {
            QorTimeScaleUtil::SetVisualEffectShaderTime(effect, entry.comp.time);
            continue;
        }
        QorAnimationPlayerRuntimeComp& player = entry.entity.FetchComp<QorAnimationPlayerRuntimeComp>(valid);
        if (valid) QorTimeScaleUtil::SetAnimationPlayerShaderTime(player, entry.comp.time);
    }
}

void QorUnityAnimatorSystem::Initialize(QorEntity entity, QorUnityAnimatorComp& comp) {
    // PooledTemplate is called for its test and its error line; the handle is not kept. A prefab
    // that is not pooled therefore gets no runtime comp at all, while one that is pooled but has
    // no animator gets a runtime comp with an empty object.
    if (!comp.prefab || !PooledTemplate(comp.prefab)) return;
    if (entity.HasComp<QorUnityAnimatorRuntimeComp>()) return;
    QorUnityAnimatorRuntimeComp runtime = CreateComp<QorUnityAnimatorRuntimeComp>();
    runtime.prefab = comp.prefab;
    entity.AddComp<QorUnityAnimatorRuntimeComp>(runtime);
}

void QorUnityAnimatorDestroySystem::Destroy(QorEntity entity, QorUnityAnimatorComp&) {
    // The animator object is not touched here; removing the runtime comp is what leads to its
    // return to the pools.
    if (entity.HasComp<QorUnityAnimatorRuntimeComp>()) entity.RemoveComp<QorUnityAnimatorRuntimeComp>();
}

void QorUnityAnimatorRuntimeInitializeSystem::Initialize(QorEntity, QorUnityAnimatorRuntimeComp& comp) {
    comp.animatorObject = TakeFromPools<QorUnityAnimatorObject>(comp.prefab, "QorUnityAnimatorObject");
}

void QorUnityAnimatorRuntimeDestroySystem::Destroy(QorEntity, QorUnityAnimatorRuntimeComp& comp) {
    ReturnToPools(comp.animatorObject);
    // Cleared after the return so that AnimatorOf and the render system cannot reach an instance
    // that may already serve another entity.
    comp.animatorObject = nullptr;
}

// Passes on only the speed; the animator's transform is not written here.
void QorUnityAnimatorRenderSystem::Render() {
    auto& animators = GetComps<QorUnityAnimatorRuntimeComp>();
    for (const int index : animators) {
        auto entry = animators.Item(index);
        QorUnityAnimatorObject* animator = entry.comp.animatorObject.get();
        if (animator == nullptr) continue;
        const QorUnityAnimatorComp* comp = log_.Find<QorUnityAnimatorComp>(entry.entity);
        if (comp != nullptr) animator->SetSpeed(comp->timeScale);
    }
}

void QorVisualEffectInitializeSystem::Initialize(QorEntity entity, QorVisualEffectComp& comp) {
    if (!comp.prefab || !PooledTemplate(comp.prefab)) return;
    if (!entity.HasComp<QorVisualEffectRuntimeComp>()) {
        QorVisualEffectRuntimeComp runtime = CreateComp<QorVisualEffectRuntimeComp>();
        runtime.prefab = comp.prefab;
        entity.AddComp<QorVisualEffectRuntimeComp>(runtime);
    }
    // Read back from the entity, which also covers a runtime comp that existed before this call.
    // Auto-play needs the object at this point, so it relies on the runtime initialize system
    // having run by the time AddComp returns.
    QorVisualEffectRuntimeComp& runtime = entity.GetComp<QorVisualEffectRuntimeComp>();
    if (comp.autoPlay) {
        if (QorUnityVisualEffectObject* effect = runtime.visualEffectObject.get()) {
            // Stop comes first so that auto-play begins from a stopped effect, whatever state the
            // instance was in.
            effect->Stop();
            effect->Play();
        } else {
            QorLogger::Error({"QOR"}, "Missing 'visualEffectObject '" + NameOf(comp.prefab) + "'.");
        }
    }
    // Follows auto-play, so a pending command has the last word: autoPlay with Stop ends stopped.
    // It is consumed here and the render system does not repeat it.
    QorVisualEffectUtil::ProcessCommand(entity, comp, runtime);
}

void QorVisualEffectDestroySystem::Destroy(QorEntity entity, QorVisualEffectComp&) {
    if (entity.HasComp<QorVisualEffectRuntimeComp>()) entity.RemoveComp<QorVisualEffectRuntimeComp>();
}

void QorVisualEffectRuntimeInitializeSystem::Initialize(QorEntity, QorVisualEffectRuntimeComp& comp) {
    comp.visualEffectObject = TakeFromPools<QorUnityVisualEffectObject>(comp.prefab, "QorUnityVisualEffectObject");
}

void QorVisualEffectRuntimeDestroySystem::Destroy(QorEntity, QorVisualEffectRuntimeComp& comp) {
    ReturnToPools(comp.visualEffectObject);
}

void QorVisualEffectRenderSystem::Render() {
    const QorProfilerSample sample("Vusual Effect System");
    auto& effects = GetComps<QorVisualEffectRuntimeComp>();
    for (const int index : effects) {
        auto entry = effects.Item(index);
        QorVisualEffectComp* comp = log_.Find<QorVisualEffectComp>(entry.entity);
        if (comp == nullptr) continue;
        QorVisualEffectUtil::ProcessCommand(entry.entity, *comp, entry.comp);
        QorUnityVisualEffectObject* effect = entry.comp.visualEffectObject.get();
        if (effect == nullptr) continue;
        // With the flag off nothing is written. An effect last set to 0.5 stays at 0.5 when the
        // flag is cleared; it does not go back to 1.
        if (comp->affectByTimeScale) effect->SetTimeScale(comp->timeScale);
        // Done in the same pass as the command, so an effect shown in this step also gets its
        // entity's current transform.
        CopyTransform(entry.entity, *effect);
    }
}

}  // namespace qor
