#pragma once
// The game's own presentation systems over its hybrid components: clips of an
// effect sampled at a script-chosen position, entities following others, the
// front-scene fade, hit-effect orientation and scale, lines through script
// points, and the scene tint. They are listed ahead of the framework's systems,
// so in every phase they run first (the hit effects before the framework's
// effect render, which then copies the whole transform).
//
// Lookups the systems test for are skipped silently; what they take without a
// test (the line comp of a line's run-time comp, an effect's object, a hider on
// the entity's object) is skipped too when missing, said once per entity.
#include "ecs/base_components.h"
#include "ecs/system.h"
#include "ecs/system_table.h"
#include "platform/engine/render/line_renderer.h"
#include "presentation/game/comps/game_comps.h"
#include "presentation/systems/qor_presentation_log.h"

namespace qor {

class AnimationPlayerUtil {
public:
    // Binds the first clip player of the entity's effect object; an effect without
    // clips (or without its object) completes at once.
    static void Initialize(QorEntity entity, AnimationPlayerComp& comp);
    // One step of the clip: played, timed, sampled and disabled again. A clip name
    // the player lacks samples nothing, said once per comp.
    static void UpdateAniamtion(QorEntity entity, AnimationPlayerRuntimeComp& comp, fix deltaTime);
    // "Complete" to the engine log, then both comps removed.
    static void PlayCompleted(QorEntity entity);
    static void Destroy(QorEntity entity, AnimationPlayerComp& comp);
};

class AnimationPlayerCompInitializeSystem final : public QorCompInitializeSystem<AnimationPlayerComp> {
public:
    void Initialize(QorEntity entity, AnimationPlayerComp& comp) override;
};

class AnimationPlayerRuntimeCompRenderSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) override;
};

class FollowEntitySystem final : public QorLateUpdateSystem {
public:
    void LateUpdate(QorFrameInfo* frame) override;
};

class HideFrontSceneCompInitializeSystem final : public QorCompInitializeSystem<HideFrontSceneComp> {
public:
    void Initialize(QorEntity entity, HideFrontSceneComp& comp) override;
};

class HideFrontSceneCompDestroySystem final : public QorCompDestroySystem<HideFrontSceneComp> {
public:
    void Destroy(QorEntity entity, HideFrontSceneComp& comp) override;
};

class HideFrontSceneCompRenderSystem final : public QorRenderSystem {
public:
    void Render() override;

private:
    QorPresentationLog log_;
};

class BulletHitVisualEffectSystems final : public QorRenderSystem {
public:
    void Render() override;

private:
    QorPresentationLog log_;
};

class MeleeHitVisualEffectSystems final : public QorRenderSystem {
public:
    void Render() override;

private:
    QorPresentationLog log_;
};

class LineRendererInitializeSystem final : public QorCompInitializeSystem<LineRendererComp> {
public:
    void Initialize(QorEntity entity, LineRendererComp& comp) override;
};

class LineRendererDestroySystem final : public QorCompDestroySystem<LineRendererComp> {
public:
    void Destroy(QorEntity entity, LineRendererComp& comp) override;
};

class LineRendererRuntimeInitializeSystem final : public QorCompInitializeSystem<LineRendererRuntimeComp> {
public:
    // A template that is missing or has no line renderer gets the missing-component
    // line; the instance is destroyed and the comp stays without a line.
    void Initialize(QorEntity entity, LineRendererRuntimeComp& comp) override;
};

class LineRendererRuntimeUpdateSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) override;
    // Appends p as `seg` points: a corner point `towards` before p on the way from
    // the line's last point, then p repeated.
    static void AddOptimizedPointToLineRenderer(engine::LineRenderer& line, const engine::Vector3& point, int seg,
                                                float towards);

private:
    QorPresentationLog log_;
};

class LineRendererRuntimeDestroySystem final : public QorCompDestroySystem<LineRendererRuntimeComp> {
public:
    void Destroy(QorEntity entity, LineRendererRuntimeComp& comp) override;
};

class SceneTinterCompDestroySystem final : public QorCompDestroySystem<SceneTinterComp> {
public:
    void Destroy(QorEntity entity, SceneTinterComp& comp) override;
};

class SceneTinterUpdateSystem final : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) override;
};

// The game's presentation systems in their discovery order; listed before the
// framework's layers.
void AddGamePresentationSystems(QorSystemTable& table);

}  // namespace qor
