/*
 * Chains an entity's animation comps together, so that adding or removing the skeleton comp brings
 * the rest along. Adding it leads to the runtime comp, whose own initialize system builds the pose
 * and adds the render comp; removal runs down the same chain. The last function registers these
 * systems together with the persona, player, render and graph ones.
 */
#include "animation/qor_skeleton_systems.h"

#include "animation/model/qor_animator_logger.h"
#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_graph_systems.h"
#include "animation/qor_persona_util.h"
#include "animation/qor_player_systems.h"
#include "animation/qor_skeleton_render_systems.h"
#include "ecs/world.h"

namespace qor {

void QorSkeletonInitializeSystem::Initialize(QorEntity entity, QorSkeletonComp& comp) {
    // Adding comps may move this store's entries; read what is needed first.
    const bool hasPersona = comp.personaData != nullptr;
    entity.AddComp<QorSkeletonRuntimeComp>();
    if (hasPersona) entity.AddComp<QorPersonaRuntimeComp>();
}

void QorSkeletonRuntimeInitializeSystem::Initialize(QorEntity entity, QorSkeletonRuntimeComp& comp) {
    // Holds its own share of the data, so nothing below depends on the skeleton comp's reference.
    std::shared_ptr<QorSkeletonData> data = entity.GetComp<QorSkeletonComp>().skeletonData;
    if (!data) QorAnimatorLogger::Error("The skeleton comp of entity '{0}' has no skeleton data", entity.name());
    QorSkeletonUtil::Reset(comp.skeleton, std::move(data));
    // Comes after the pose is built, so whatever reacts to the render comp finds a finished
    // skeleton.
    entity.AddComp<QorSkeletonRenderComp>();
}

void QorSkeletonDestroySystem::Destroy(QorEntity entity, QorSkeletonComp&) {
    // Takes the comps off in the reverse of the order they were added. The checks matter because
    // the persona comp is optional.
    if (entity.HasComp<QorPersonaRuntimeComp>()) entity.RemoveComp<QorPersonaRuntimeComp>();
    if (entity.HasComp<QorSkeletonRuntimeComp>()) entity.RemoveComp<QorSkeletonRuntimeComp>();
}

void QorSkeletonRuntimeDestroySystem::Destroy(QorEntity entity, QorSkeletonRuntimeComp&) {
    if (entity.HasComp<QorSkeletonRenderComp>()) entity.RemoveComp<QorSkeletonRenderComp>();
}

void AddAnimationSystems(QorSystemTable& table) {
    table.Add<QorSkeletonInitializeSystem>()
        .Add<QorSkeletonRuntimeInitializeSystem>()
        .Add<QorSkeletonDestroySystem>()
        .Add<QorSkeletonRuntimeDestroySystem>()
        .Add<QorPersonaRuntimeInitializeSystem>()
        .Add<QorPlayerInitializeSystem>()
        .Add<QorPlayerDestroySystem>()
        .Add<QorPlayerUpdateSystem>()
        .Add<QorSkeletonRenderInitializeSystem>()
        .Add<QorSkeletonRenderDestroySystem>()
        .Add<QorSkeletonRenderSystem>()
        .Add<QorGraphInitializeSystem>()
        .Add<QorGraphRuntimeInitializeSystem>()
        .Add<QorGraphDestroySystem>()
        .Add<QorGraphRuntimeDestroySystem>()
        .Add<QorGraphUpdateSystem>();
}

}  // namespace qor
