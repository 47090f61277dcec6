/*
 * Carries component values over to engine objects: clips, followed transforms, scene fading, hit
 * effects, lines and the scene tint. Most features pair systems that set up or tear down an engine
 * object with one that runs over all components of a type and pushes their values into it.
 * Animation players and lines keep their engine handles in a separate runtime component, added at
 * initialization and looked up on every update. Where an engine object or component is missing,
 * the entity is skipped, in several cases with a message logged once, and the loop goes on.
 */
#include "presentation/game/systems/game_presentation_systems.h"

#include <cmath>
#include <string>

#include "data/objects/qor_unity_visual_effect_object.h"
#include "foundation/engine_math/fconvert.h"
#include "foundation/log/qor_profiler.h"
#include "physics/qor_physics_comps.h"
#include "physics/qor_physics_world_util.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "presentation/game/systems/hide_front_scene_helper.h"
#include "presentation/game/systems/scene_effect_behaviours.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation/render/environment_settings.h"
#include "runtime/loop/qor_frame_info.h"
#include "script/qor_lua_entity_db.h"

namespace qor {

namespace FME = FixedMathExtension;

namespace {

// Keys of QorPresentationLog::Once beside the component type indices.
constexpr int kNoClipKey = -101;
// Differs from kNoClipKey and kNoHiderKey so that one entity can report each kind of problem once
// without one message hiding another.
constexpr int kNoEffectObjectKey = -102;
constexpr int kNoHiderKey = -103;

// The functions of AnimationPlayerUtil use this log where the systems below use their own log_. It
// lives until the program ends, and so does its record of what has been said.
QorPresentationLog& PlayerLog() {
    static QorPresentationLog log;
    return log;
}

// The entity's effect object, or null; said once per entity when the entity's
// run-time comp holds none.
QorUnityVisualEffectObject* EffectObject(QorPresentationLog& log, QorEntity entity,
                                         const QorVisualEffectRuntimeComp& runtime) {
    QorUnityVisualEffectObject* effect = runtime.visualEffectObject.get();
    if (effect == nullptr) {
        log.Once(entity, kNoEffectObjectKey,
                 "QorVisualEffectRuntimeComp of entity '" + entity.name() + "' holds no visual effect object");
    }
    return effect;
}

}  // namespace

// --- clip sampling ---

void AnimationPlayerUtil::Initialize(QorEntity entity, AnimationPlayerComp&) {
    // Without both visual effect components nothing is added, and since updates run over
    // AnimationPlayerRuntimeComp, the player then stays idle.
    if (!entity.HasComp<QorVisualEffectComp>() || !entity.HasComp<QorVisualEffectRuntimeComp>()) return;
    const QorVisualEffectRuntimeComp& runtime = entity.GetComp<QorVisualEffectRuntimeComp>();
    // An effect whose object is gone has no clips to bind either.
    const QorUnityVisualEffectObject* effect = runtime.visualEffectObject.get();
    // PlayCompleted removes the AnimationPlayerComp that was passed in, so the function returns at
    // once and must not touch that parameter afterwards.
    if (effect == nullptr || effect->animations.empty()) {
        PlayCompleted(entity);
        return;
    }
    AnimationPlayerRuntimeComp added;
    // Only the first animation of the effect is driven; any others in the list are ignored.
    added.animation = effect->animations.front();
    entity.AddComp<AnimationPlayerRuntimeComp>(added);
}

void AnimationPlayerUtil::UpdateAniamtion(QorEntity entity, AnimationPlayerRuntimeComp& comp, fix deltaTime) {
    bool valid = false;
    // FetchComp hands back a reference even when the component is absent, so valid has to be
    // tested before player is read.
    const AnimationPlayerComp& player = entity.FetchComp<AnimationPlayerComp>(valid);
    if (!valid) {
        engine::Log("remove");
        // The runtime component has outlived its player, so it is dropped here. comp refers to the
        // component just removed and must not be used after this line.
        entity.RemoveComp<AnimationPlayerRuntimeComp>();
        return;
    }
    engine::Animation* animation = comp.animation.get();
    // The clip is looked up by name on each update, so a changed animationName takes effect on the
    // next one. An unknown name leaves the pose alone and is logged once.
    engine::AnimationState* state = animation != nullptr ? animation->GetState(player.animationName) : nullptr;
    if (state == nullptr) {
        PlayerLog().Once(entity, kNoClipKey,
                         "Animation '" + player.animationName + "' cannot be found for entity '" + entity.name() + "'");
        return;
    }
    animation->Play(player.animationName);
    state->enabled = true;
    state->weight = 1.0f;
    // Without autoPlay the time comes straight from the component, so whoever writes
    // normalizedTime controls the pose and deltaTime plays no part.
    if (!player.autoPlay) {
        state->SetNormalizedTime(player.normalizedTime.AsFloat());
    } else if (state->length() != 0.0f) {
        // Converts seconds to a share of the clip: speed 2, deltaTime 0.05 and length 4 give 0.1 /
        // 4 = 0.025. The length test above prevents a division by zero, and a clip of length 0
        // keeps its time. Nothing here wraps or clamps the sum, which may pass 1.
        const fix step = player.speed * deltaTime / fix(state->length());
        state->SetNormalizedTime(state->normalizedTime() + step.AsFloat());
    }
    animation->Sample();
    // The state is enabled only around Sample. Switching it off again leaves the time to be moved
    // by this function alone.
    state->enabled = false;
}

// Initialize calls this before a runtime component exists, hence the test for it. The player
// component is removed without a test, so the entity must have one.
void AnimationPlayerUtil::PlayCompleted(QorEntity entity) {
    engine::Log("Complete");
    if (entity.HasComp<AnimationPlayerRuntimeComp>()) entity.RemoveComp<AnimationPlayerRuntimeComp>();
    entity.RemoveComp<AnimationPlayerComp>();
}

void AnimationPlayerUtil::Destroy(QorEntity entity, AnimationPlayerComp&) {
    bool valid = false;
    AnimationPlayerRuntimeComp& runtime = entity.FetchComp<AnimationPlayerRuntimeComp>(valid);
    // Players that were never bound have nothing to stop. The runtime component is not removed
    // here; UpdateAniamtion does that when it finds no player.
    if (!valid) return;
    if (engine::Animation* animation = runtime.animation.get(); animation != nullptr && animation->isPlaying()) {
        animation->Stop();
    }
}

void AnimationPlayerCompInitializeSystem::Initialize(QorEntity entity, AnimationPlayerComp& comp) {
    AnimationPlayerUtil::Initialize(entity, comp);
}

void AnimationPlayerRuntimeCompRenderSystem::Update(QorFrameInfo* frame) {
    // With no frame the step is zero: autoPlay clips are sampled again at the time they had.
    const fix deltaTime = frame != nullptr ? frame->deltaTime : fix();
    auto& players = GetComps<AnimationPlayerRuntimeComp>();
    for (const int index : players) {
        auto entry = players.Item(index);
        AnimationPlayerUtil::UpdateAniamtion(entry.entity, entry.comp, deltaTime);
    }
}

// --- follow ---

namespace {

// The transform of the live entity the id names, or null.
QorTransformComp* FollowedTransform(const QorEntityCollection& table, int luaEntityId, QorEntity& entity) {
    // IsDestroyed is asked only after the lookup has filled entity. The caller's entity may
    // therefore be set even when the result is null, so test the pointer and not the entity.
    if (!QorLuaEntityDatabase::TryGetEntity(luaEntityId, entity) || table.IsDestroyed(entity)) return nullptr;
    bool valid = false;
    QorTransformComp& transform = table.FetchComp<QorTransformComp>(entity, valid);
    return valid ? &transform : nullptr;
}

}  // namespace

void FollowEntitySystem::LateUpdate(QorFrameInfo*) {
    auto& follows = GetComps<FollowEntityComp>();
    const QorEntityCollection& table = QorWorld::current().entities();
    for (const int index : follows) {
        FollowEntityComp& comp = follows.Item(index).comp;
        QorEntity targetEntity;
        QorEntity follower;
        QorTransformComp* target = FollowedTransform(table, comp.targetId, targetEntity);
        // The follower is looked up only once the target is found, so the single null test on own
        // covers both.
        QorTransformComp* own = target != nullptr ? FollowedTransform(table, comp.followId, follower) : nullptr;
        if (own == nullptr) continue;
        // A negative product means the two face opposite ways. With target scale 1, own scale -1
        // and offset 2, the own scale becomes 1 and the offset -2. comp is a reference, so the new
        // offset lasts, and the next pass sees equal signs and does not flip again. A zero scale
        // never flips.
        if (comp.followFlip && target->scale.x * own->scale.x < fix()) {
            own->scale.x = -own->scale.x;
            comp.offset.x = -comp.offset.x;
        }
        const FVector3 goal = target->position + comp.offset;
        const FVector3 delta = goal - own->position;
        // axis weighs each direction: 1 closes the gap in one pass, 0 holds the follower still,
        // and 0.5 turns a gap of 4 into a step of 2. A target that is itself a follower is read
        // where it stands at that moment, so chains depend on slot order.
        const FVector3 step{delta.x * comp.axis.x, delta.y * comp.axis.y, delta.z * comp.axis.z};
        own->position = own->position + step;
        if (!comp.physicFollow) continue;
        // The collider is moved by the same step as the transform, which keeps the two together. A
        // follower without a collider moves in the transform only.
        bool hasCollider = false;
        const QorColliderComp& collider = follower.FetchComp<QorColliderComp>(hasCollider);
        if (hasCollider)
            QorPhysicsWorldUtil::MovePhysicsEntity(QorPhysicsWorldUtil::GetWorld(), follower, collider, step);
    }
}

// --- front-scene fade ---

void HideFrontSceneCompInitializeSystem::Initialize(QorEntity entity, HideFrontSceneComp& comp) {
    QorUnityEntityObject& object = QorWorldPools().GetEntityObject(entity);
    engine::Handle<HideFrontSceneHelper> helper = object.GetComponent<HideFrontSceneHelper>();
    // An existing helper is reused, so initializing twice on one object does not leave it with
    // two.
    if (!helper) helper = object.AddComponent<HideFrontSceneHelper>();
    helper->CollectFrontSceneObjects(comp.cullDepth.AsFloat());
}

void HideFrontSceneCompDestroySystem::Destroy(QorEntity entity, HideFrontSceneComp&) {
    QorUnityEntityObject& object = QorWorldPools().GetEntityObject(entity);
    engine::Handle<HideFrontSceneHelper> helper = object.GetComponent<HideFrontSceneHelper>();
    if (!helper) return;
    // The hidden objects must be shown again before the helper goes, since the helper is what
    // collected them.
    helper->ShowFrontSceneObjects();
    object.RemoveComponent<HideFrontSceneHelper>();
}

void HideFrontSceneCompRenderSystem::Render() {
    const QorProfilerSample sample("Hide Front Scene System");
    auto& comps = GetComps<HideFrontSceneComp>();
    for (const int index : comps) {
        auto entry = comps.Item(index);
        QorUnityEntityObject& object = QorWorldPools().GetEntityObject(entry.entity);
        HideFrontSceneHelper* helper = object.GetComponent<HideFrontSceneHelper>().get();
        if (helper == nullptr) {
            log_.Once(entry.entity, kNoHiderKey,
                      "Missing 'HideFrontSceneHelper' component on the object of entity '" + entry.entity.name() + "'");
            continue;
        }
        // Copied on every render, so a script can animate the fade by changing proportion.
        // cullDepth, by contrast, is read only at initialization.
        helper->proportion = entry.comp.proportion.AsFloat();
    }
}

// --- hit effects ---

namespace {

// Calls apply(transform, effect) for every comp C whose entity has a transform
// and an effect whose object carries the marker Handler.
template <class C, class Handler, class Apply>
void EachMarkedEffect(QorCompCollection<C>& comps, QorPresentationLog& log, Apply&& apply) {
    for (const int index : comps) {
        auto entry = comps.Item(index);
        bool hasTransform = false;
        bool hasEffect = false;
        QorTransformComp& transform = entry.entity.template FetchComp<QorTransformComp>(hasTransform);
        const QorVisualEffectRuntimeComp& runtime =
            entry.entity.template FetchComp<QorVisualEffectRuntimeComp>(hasEffect);
        // Both references above may stand for absent components, so neither may be read before
        // this test.
        if (!hasTransform || !hasEffect) continue;
        QorUnityVisualEffectObject* effect = EffectObject(log, entry.entity, runtime);
        if (effect == nullptr || !effect->gameObject().template GetComponent<Handler>()) continue;
        apply(entry.comp, transform, *effect);
    }
}

}  // namespace

void BulletHitVisualEffectSystems::Render() {
    const QorProfilerSample sample("Bullet Hit Visual Effect System");
    EachMarkedEffect<BulletHitEffectComp, BulletHitEffectHandler>(
        GetComps<BulletHitEffectComp>(), log_,
        [](const BulletHitEffectComp& comp, QorTransformComp& transform, QorUnityVisualEffectObject& effect) {
            // The rotation goes to the entity's transform and to the effect object, so the two
            // agree. It is written on every render and replaces any rotation set in between.
            transform.rotation = comp.rotation;
            effect.transform().SetLocalRotation(FME::ToQuaternion(comp.rotation));
        });
}

void MeleeHitVisualEffectSystems::Render() {
    const QorProfilerSample sample("Melee Hit Visual Effect System");
    EachMarkedEffect<MeleeHitEffectComp, MeleeHitEffectHandler>(
        GetComps<MeleeHitEffectComp>(), log_,
        [](const MeleeHitEffectComp& comp, QorTransformComp& transform, QorUnityVisualEffectObject& effect) {
            // Same pattern as for bullets, but with scale; the rotation is left alone.
            transform.scale = comp.scale;
            effect.transform().SetLocalScale(FME::ToVector3(comp.scale));
        });
}

// --- lines ---

void LineRendererInitializeSystem::Initialize(QorEntity entity, LineRendererComp& comp) {
    // Keeps a line that already has its runtime component from being given a second one. Creating
    // the engine object is left to LineRendererRuntimeInitializeSystem.
    if (entity.HasComp<LineRendererRuntimeComp>()) return;
    LineRendererRuntimeComp runtime;
    runtime.lineRendererPrefab = comp.lineRendererPrefab;
    entity.AddComp<LineRendererRuntimeComp>(runtime);
}

void LineRendererDestroySystem::Destroy(QorEntity entity, LineRendererComp&) {
    if (entity.HasComp<LineRendererRuntimeComp>()) entity.RemoveComp<LineRendererRuntimeComp>();
}

void LineRendererRuntimeInitializeSystem::Initialize(QorEntity, LineRendererRuntimeComp& comp) {
    const engine::GameObject* prefab = comp.lineRendererPrefab.get();
    // On failure lineRenderer stays unset, and the update system skips the entity. The conditional
    // keeps name() from being called on a null prefab.
    if (prefab == nullptr || !prefab->GetComponent<engine::LineRenderer>()) {
        QorLogger::Error({"QOR"}, QorMissingOnPrefab("LineRenderer", prefab != nullptr ? prefab->name() : ""));
        return;
    }
    engine::Handle<engine::GameObject> instance = engine::Instantiate(*prefab, nullptr);
    comp.lineRenderer = instance->GetComponent<engine::LineRenderer>();
}

void LineRendererRuntimeDestroySystem::Destroy(QorEntity, LineRendererRuntimeComp& comp) {
    // Destroys the whole instance made from the prefab, not just its LineRenderer. The handle is
    // then cleared so that nothing reaches the old object through it.
    if (engine::LineRenderer* line = comp.lineRenderer.get()) engine::Destroy(line->gameObject().handle());
    comp.lineRenderer = nullptr;
}

// Appends seg positions for one path point: first a corner just short of it, then the point itself
// seg - 1 times. seg must be at least 1, because the corner is written whatever its value. On an
// empty line a single position is added instead.
void LineRendererRuntimeUpdateSystem::AddOptimizedPointToLineRenderer(engine::LineRenderer& line,
                                                                      const engine::Vector3& point, int seg,
                                                                      float towards) {
    const int count = line.positionCount();
    if (count == 0) {
        line.SetPositionCount(1);
        line.SetPosition(0, point);
        return;
    }
    // Read before the count grows, while count - 1 is still the last position.
    const engine::Vector3 last = line.GetPosition(count - 1);
    line.SetPositionCount(count + seg);
    const engine::Vector3 back{last.x - point.x, last.y - point.y, last.z - point.z};
    const float distance = std::sqrt(back.x * back.x + back.y * back.y + back.z * back.z);
    engine::Vector3 corner = last;
    // Moves from point back toward last by towards. From last (0,0,0) to point (1,0,0) with 0.01,
    // k is 0.01 and the corner is (0.99,0,0). If the two are equal, or closer than towards, the
    // corner stays at last, which avoids both a division by zero and a corner beyond last.
    if (!(last == point) && !(towards >= 0.0f && distance <= towards)) {
        const float k = towards / distance;
        corner = {point.x + back.x * k, point.y + back.y * k, point.z + back.z * k};
    }
    line.SetPosition(count, corner);
    for (int i = 1; i < seg; ++i) line.SetPosition(count + i, point);
}

void LineRendererRuntimeUpdateSystem::Update(QorFrameInfo*) {
    auto& lines = GetComps<LineRendererRuntimeComp>();
    for (const int index : lines) {
        auto entry = lines.Item(index);
        const LineRendererComp* comp = log_.Find<LineRendererComp>(entry.entity);
        engine::LineRenderer* line = entry.comp.lineRenderer.get();
        if (comp == nullptr || line == nullptr) continue;
        line->gameObject().SetActive(comp->visible);
        // The line is rebuilt from nothing on every update, even while invisible. Without this,
        // points would pile up, because both ways of adding a point append to the current count.
        line->SetPositionCount(0);
        const std::vector<FVector3>* path = comp->path.get();
        const std::size_t n = path != nullptr ? path->size() : 0;
        // Twice the narrower end: widths 0.2 and 0.5 give 0.4. Inner points closer than this to
        // the next one get the denser treatment.
        const float near = 2.0f * std::min(line->startWidth, line->endWidth);
        for (std::size_t i = 0; i < n; ++i) {
            const engine::Vector3 p = FME::ToVector3((*path)[i]);
            // The first and last points are added plainly, which also keeps i + 1 in range below.
            // In a path of four where only the second point is near its successor, the line gets 1
            // + 3 + 1 + 1 = 6 positions.
            if (i != 0 && i + 1 != n) {
                const engine::Vector3 next = FME::ToVector3((*path)[i + 1]);
                const float dx = next.x - p.x, dy = next.y - p.y, dz = next.z - p.z;
                if (std::sqrt(dx * dx + dy * dy + dz * dz) < near) {
                    AddOptimizedPointToLineRenderer(*line, p, 3, 0.01f);
                    continue;
                }
            }
            const int at = line->positionCount();
            line->SetPositionCount(at + 1);
            line->SetPosition(at, p);
        }
    }
}

// --- scene tint ---

namespace {

// Null when there is no manager, no SceneTinter or an inactive one, so callers need only one test
// and a disabled tint is left untouched.
SceneTinter* ActiveTinter() {
    CustomVolumeProfileManager* manager = CustomVolumeProfileManager::instance;
    SceneTinter* tinter = manager != nullptr ? manager->GetVolumeComponent<SceneTinter>() : nullptr;
    return tinter != nullptr && tinter->active ? tinter : nullptr;
}

}  // namespace

void SceneTinterCompDestroySystem::Destroy(QorEntity, SceneTinterComp&) {
    // Goes back to opaque white. Without it the last tint would remain, as the update does not
    // write when there are no slots.
    if (SceneTinter* tinter = ActiveTinter()) tinter->tint.SetValue(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void SceneTinterUpdateSystem::Update(QorFrameInfo*) {
    auto& tints = GetComps<SceneTinterComp>();
    // With no slot there is no Item(0) to read. Only that first slot counts, so further tint
    // components have no effect.
    if (tints.maxIndex() == 0) return;
    // The first slot, live or not: a freed one holds the reset white.
    const FColor tint = tints.Item(0).comp.tint;
    if (SceneTinter* tinter = ActiveTinter()) tinter->tint.SetValue(FME::ToColor(tint));
}

// A system defined above does nothing until it is added here. The order follows the sections of
// the code, with the line's runtime systems after the ones that add and remove their component.
void AddGamePresentationSystems(QorSystemTable& table) {
    table.Add<AnimationPlayerCompInitializeSystem>()
        .Add<AnimationPlayerRuntimeCompRenderSystem>()
        .Add<FollowEntitySystem>()
        .Add<HideFrontSceneCompInitializeSystem>()
        .Add<HideFrontSceneCompDestroySystem>()
        .Add<HideFrontSceneCompRenderSystem>()
        .Add<BulletHitVisualEffectSystems>()
        .Add<MeleeHitVisualEffectSystems>()
        .Add<LineRendererInitializeSystem>()
        .Add<LineRendererDestroySystem>()
        .Add<LineRendererRuntimeInitializeSystem>()
        .Add<LineRendererRuntimeUpdateSystem>()
        .Add<LineRendererRuntimeDestroySystem>()
        .Add<SceneTinterCompDestroySystem>()
        .Add<SceneTinterUpdateSystem>();
}

}  // namespace qor
