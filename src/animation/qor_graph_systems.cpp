/*
 * Ties the life of a graph runtime to its graph comp and steps it each late update. A new graph
 * comp adds a runtime comp, whose own initialise system takes the graph and builds parameters and
 * tracks from it. LateUpdate then walks the runtime comps, and UpdateGraph gathers an entity's
 * comps for QorGraphUtil::Update. Script commands act on the same runtime comp, by queueing on it
 * or by replacing it.
 */
#include "animation/qor_graph_systems.h"

#include <exception>

#include "animation/model/qor_animator_logger.h"
#include "ecs/world.h"
#include "foundation/log/qor_profiler.h"
#include "foundation/util/qor_service.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {

void QorGraphInitializeSystem::Initialize(QorEntity entity, QorGraphComp&) { entity.AddComp<QorGraphRuntimeComp>(); }

void QorGraphRuntimeInitializeSystem::Initialize(QorEntity entity, QorGraphRuntimeComp& runtime) {
    const QorGraphComp& graphComp = entity.GetComp<QorGraphComp>();
    const QorSkeletonComp& skeletonComp = entity.GetComp<QorSkeletonComp>();
    runtime.graph = graphComp.graph;
    if (!runtime.graph) {
        QorAnimatorLogger::Error("The graph comp of entity '{0}' has no graph; its pose is not animated",
                                 entity.name());
        return;
    }
    if (!skeletonComp.skeletonData) {
        QorAnimatorLogger::Error(runtime.graph.get(), "The entity '{0}' has no skeleton data for its graph '{1}'",
                                 entity.name(), runtime.graph->name());
        return;
    }
    try {
        // The flag below is set last, so a throw from either call, such as a graph reference that
        // leads to no graph, skips it even when some tracks were already built.
        runtime.graph->InitializeParameters(runtime);
        animator::QorGraphPath path;
        runtime.graph->InitializeComp(runtime, *skeletonComp.skeletonData, path);
        runtime.initialized = true;
    } catch (const std::exception& e) {
        QorAnimatorLogger::Error(runtime.graph.get(), "The graph '{0}' of entity '{1}' cannot be initialised: {2}",
                                 runtime.graph->name(), entity.name(), std::string(e.what()));
    }
}

void QorGraphDestroySystem::Destroy(QorEntity entity, QorGraphComp&) {
    // The runtime can be removed apart from the graph comp, as ChangeGraph does, so its presence
    // is checked first.
    if (entity.HasComp<QorGraphRuntimeComp>()) entity.RemoveComp<QorGraphRuntimeComp>();
}

void QorGraphRuntimeDestroySystem::Destroy(QorEntity, QorGraphRuntimeComp& runtime) { runtime.graph = nullptr; }

void QorGraphUpdateSystem::UpdateGraph(QorEntity entity, fix deltaTime) {
    const QorTransformComp& transform = entity.GetComp<QorTransformComp>();
    const QorGraphComp& graphComp = entity.GetComp<QorGraphComp>();
    QorSkeleton& skeleton = entity.GetComp<QorSkeletonRuntimeComp>().skeleton;
    QorGraphRuntimeComp& runtime = entity.GetComp<QorGraphRuntimeComp>();
    QorPersonaData* persona =
        entity.HasComp<QorPersonaRuntimeComp>() ? entity.GetComp<QorPersonaRuntimeComp>().personaData.get() : nullptr;
    // Nodes key their tracks by this path, so entries left from another entity would lead to the
    // wrong tracks.
    path_.Clear();
    animator::QorGraphUtil::Update(entity.id, persona, transform, graphComp, runtime, skeleton, deltaTime, path_);
}

void QorGraphUpdateSystem::LateUpdate(QorFrameInfo* frame) {
    const QorProfilerSample sample("UpdateGraphs");
    auto& runtimes = GetComps<QorGraphRuntimeComp>();
    for (const int index : runtimes) UpdateGraph(runtimes.Item(index).entity, frame->deltaTime);
}

void QorGraphCommands::ExecuteGraphCommand(QorEntity entity, const std::string& graphCommand) {
    entity.GetComp<QorGraphRuntimeComp>().commands.push_back(graphCommand);
}

void QorGraphCommands::ChangeGraph(QorEntity entity, std::shared_ptr<QorGraph> graph) {
    // The new graph must be in place before the runtime is replaced, because runtime
    // initialisation reads it from the graph comp. Commands still queued on the old runtime are
    // lost with it.
    entity.GetComp<QorGraphComp>().graph = std::move(graph);
    entity.RemoveComp<QorGraphRuntimeComp>();
    entity.AddComp<QorGraphRuntimeComp>();
}

}  // namespace qor
