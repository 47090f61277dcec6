#pragma once
// The systems of animation graphs: an entity with a graph comp gets a graph runtime,
// built from its graph and skeleton data; every step in late-update each runtime
// updates its entity's pose. A graph comp without a graph, or one whose graph fails
// to initialise, logs one error and its runtime does nothing.
#include <string>

#include "animation/qor_graph.h"
#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "ecs/system.h"

namespace qor {

class QorGraphInitializeSystem final : public QorCompInitializeSystem<QorGraphComp> {
public:
    void Initialize(QorEntity entity, QorGraphComp& comp) override;
};

class QorGraphRuntimeInitializeSystem final : public QorCompInitializeSystem<QorGraphRuntimeComp> {
public:
    void Initialize(QorEntity entity, QorGraphRuntimeComp& comp) override;
};

class QorGraphDestroySystem final : public QorCompDestroySystem<QorGraphComp> {
public:
    void Destroy(QorEntity entity, QorGraphComp& comp) override;
};

class QorGraphRuntimeDestroySystem final : public QorCompDestroySystem<QorGraphRuntimeComp> {
public:
    void Destroy(QorEntity entity, QorGraphRuntimeComp& comp) override;
};

class QorGraphUpdateSystem final : public QorLateUpdateSystem {
public:
    void LateUpdate(QorFrameInfo* frame) override;
    void UpdateGraph(QorEntity entity, fix deltaTime);

private:
    animator::QorGraphPath path_;  // reused for every entity
};

// What the scripts' graph commands rely on.
class QorGraphCommands {
public:
    // Queues `graphCommand` for the entity's next unpaused graph update.
    static void ExecuteGraphCommand(QorEntity entity, const std::string& graphCommand);
    // Sets the graph and rebuilds the runtime: entry states, new tracks, default parameters.
    static void ChangeGraph(QorEntity entity, std::shared_ptr<QorGraph> graph);
};

}  // namespace qor
