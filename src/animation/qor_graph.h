#pragma once
// Animation graphs drive a pose from authored, shared graph assets. Every graph and
// node answers the same thirteen operations; an entity's runtime comp holds all of
// its per-entity state, found again on each update by node identity and by the path
// of graph references walked to reach the node:
//
//   QorGraphUtil::Update: reset the pose, copy the scripts' parameters in, deliver the
//   queued commands, then walk the graph five times (time and weights, attachments,
//   blendable timelines, draw order, persona events) and resolve the world pose.
//
// The records point at nodes and graphs of the assets, which the runtime comp keeps
// alive through its graph.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "animation/model/qor_persona_data.h"
#include "animation/model/qor_skeleton.h"
#include "animation/model/qor_skeleton_data.h"
#include "animation/model/qor_timeline_util.h"
#include "foundation/asset_interfaces/asset_loader.h"
#include "foundation/math/fix.h"
#include "platform/engine/core/object.h"
#include "platform/graph/graph.h"

namespace qor {
struct QorGraphComp;
struct QorGraphRuntimeComp;
struct QorTransformComp;
}  // namespace qor

namespace qor::animator {

class QorGraph;
class QorGraphNode;
class QorAnimGraph;
class QorAnimGraphNode;
class QorBTNode;
class QorSMGraph;
class QorSMNode;
class QorSMConnection;

// The chain of graph references walked from the root graph.
class QorGraphPath {
public:
    struct Point {
        const QorGraph* graph = nullptr;
        std::string_view prefix;  // the asset's text, valid while the asset lives
        std::string_view key;
    };

    const QorGraphNode* node = nullptr;
    std::vector<Point> path;

    void Push(const QorGraph* graph, std::string_view prefix, std::string_view key) {
        path.push_back({graph, prefix, key});
    }
    void Pop() { path.pop_back(); }
    void Clear() {
        path.clear();
        node = nullptr;
    }
    QorGraphPath Copy() const { return *this; }
    // Same depth, and at every level the same graph and prefix; keys are not compared.
    bool SameTrackPath(const QorGraphPath& other) const;
};

struct QorParameterInfo {
    std::string name;
    fix value;
};

// A track of an animation node, on the path it was created for. A node whose
// animation is missing keeps a track without animation (index -1) that plays nothing.
struct QorGraphTrack {
    const QorGraphNode* node = nullptr;
    QorTrack track;
    QorGraphPath path;
    // The last update wrapped a looping track: the persona pass then fires the tail.
    bool wrapped = false;
};

// The key with which an animation node looks up its track.
struct QorRuntimeGraphNode {
    const QorGraphPath* graphPath = nullptr;
    const QorGraphNode* node = nullptr;
};

struct QorAnimGraphSearchNode {
    const QorAnimGraphNode* node = nullptr;
    std::map<std::string, QorAnimGraphSearchNode, std::less<>> childNodes;
    void Reset() {
        node = nullptr;
        childNodes.clear();
    }
};

struct QorBTInfo {
    const QorBTNode* node = nullptr;
    fix currentNormalizedTime;
};

struct QorSMInfo {
    const QorSMGraph* graph = nullptr;
    const QorSMNode* currentState = nullptr;
    const QorSMNode* previousState = nullptr;
    const QorSMNode* completeState = nullptr;
    fix currentTransitionTime;
    const QorSMConnection* pendingTransition = nullptr;
};

using Runtime = QorGraphRuntimeComp;

// The thirteen operations, in this order, of graphs and nodes alike. The walking
// path is pushed and popped by the graphs that reach other graphs; every operation
// pops what it pushed.
class QorGraphOperations {
public:
    virtual ~QorGraphOperations() = default;
    // Registers the parameters read below, with their defaults.
    virtual void InitializeParameters(Runtime& runtime) const = 0;
    // Creates the per-entity records: tracks, blend and state-machine records, search-tree entries.
    virtual void InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const = 0;
    // Advances time and sets track weights; true when the time passed its end in this call.
    virtual bool UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                                QorGraphPath& path) const = 0;
    // Advances by a fraction of each animation's own duration; `loop` comes from the parent.
    virtual bool UpdateAnimatorNormalized(Runtime& runtime, QorSkeleton& skeleton, fix normalizedDeltaTime, fix weight,
                                          bool loop, QorGraphPath& path) const = 0;
    virtual void UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                           QorGraphPath& path) const = 0;
    virtual void UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                          QorGraphPath& path) const = 0;
    virtual void UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                          QorGraphPath& path) const = 0;
    virtual void UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData,
                                        const QorTransformComp& transform, Runtime& runtime, QorSkeleton& skeleton,
                                        QorGraphPath& path) const = 0;
    // Returns the state machines below to their entry states.
    virtual void ResetStates(Runtime& runtime, QorGraphPath& path) const = 0;
    virtual void SetCurrentNormalizedTime(Runtime& runtime, QorSkeleton& skeleton, fix normalizedTime,
                                          QorGraphPath& path) const = 0;
    virtual void MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const = 0;
    virtual void ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                                QorGraphPath& path) const = 0;
    // The current duration in seconds.
    virtual fix GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const = 0;
};

// A graph asset: an engine object (the scripts and the registry hand it out) and a
// graph of the graph package.
class QorGraph : public engine::Object, public graph::Graph, public QorGraphOperations {
public:
    static constexpr QorUnityAssetType kQorUnityAssetType = QorUnityAssetType::Graph;
    explicit QorGraph(std::string assetName = {}) : engine::Object(std::move(assetName)) {}
    using engine::Object::name;
};

// Base of the graphs a node can hold: blend trees and state machines.
class QorSubGraph : public QorGraph {
public:
    using QorGraph::QorGraph;
};

class QorGraphNode : public graph::Node, public QorGraphOperations {
public:
    // When runtime.graph is an animation graph, its first node whose reference is `graph`.
    static const QorAnimGraphNode* FindReferenceNode(const Runtime& runtime, const QorGraph* graph);
    // The graph holding this node, as a graph of this family.
    const QorGraph* ownerGraph() const { return dynamic_cast<const QorGraph*>(graph()); }
};

// Implements the operations after the two initialisations by handing each, with its
// arguments unchanged, to one other graph or node: Derived::Forward(runtime, path, op)
// finds it, may push a path point around the call, and returns op's result (or the
// empty result, false or 0, when it has none).
template <typename Base, typename Derived>
class QorForwardOperations : public Base {
public:
    using Base::Base;

    bool UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                        QorGraphPath& path) const override {
        return Self().Forward(runtime, path, [&](const QorGraphOperations& t) {
            return t.UpdateAnimator(runtime, skeleton, deltaTime, weight, path);
        });
    }
    bool UpdateAnimatorNormalized(Runtime& runtime, QorSkeleton& skeleton, fix normalizedDeltaTime, fix weight,
                                  bool loop, QorGraphPath& path) const override {
        return Self().Forward(runtime, path, [&](const QorGraphOperations& t) {
            return t.UpdateAnimatorNormalized(runtime, skeleton, normalizedDeltaTime, weight, loop, path);
        });
    }
    void UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                   QorGraphPath& path) const override {
        Self().Forward(runtime, path, [&](const QorGraphOperations& t) {
            t.UpdateAttachmentTimelines(runtime, skeleton, weight, path);
        });
    }
    void UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override {
        Self().Forward(runtime, path, [&](const QorGraphOperations& t) {
            t.UpdateBlendableTimelines(runtime, skeleton, weight, path);
        });
    }
    void UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override {
        Self().Forward(runtime, path, [&](const QorGraphOperations& t) {
            t.UpdateDrawOrderTimelines(runtime, skeleton, weight, path);
        });
    }
    void UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData, const QorTransformComp& transform,
                                Runtime& runtime, QorSkeleton& skeleton, QorGraphPath& path) const override {
        Self().Forward(runtime, path, [&](const QorGraphOperations& t) {
            t.UpdatePersonaTimelines(entityId, personaData, transform, runtime, skeleton, path);
        });
    }
    void ResetStates(Runtime& runtime, QorGraphPath& path) const override {
        Self().Forward(runtime, path, [&](const QorGraphOperations& t) { t.ResetStates(runtime, path); });
    }
    void SetCurrentNormalizedTime(Runtime& runtime, QorSkeleton& skeleton, fix normalizedTime,
                                  QorGraphPath& path) const override {
        Self().Forward(runtime, path, [&](const QorGraphOperations& t) {
            t.SetCurrentNormalizedTime(runtime, skeleton, normalizedTime, path);
        });
    }
    void MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const override {
        Self().Forward(runtime, path,
                       [&](const QorGraphOperations& t) { t.MarkMask(runtime, skeleton, affection, path); });
    }
    void ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                        QorGraphPath& path) const override {
        Self().Forward(runtime, path,
                       [&](const QorGraphOperations& t) { t.ExecuteCommand(runtime, skeleton, command, path); });
    }
    fix GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override {
        return Self().Forward(runtime, path,
                              [&](const QorGraphOperations& t) { return t.GetDuration(runtime, skeletonData, path); });
    }

protected:
    // Calls op(target) with `point` pushed (none when graph is null), or returns the
    // empty result when there is no target.
    template <typename Op>
    static auto CallWith(QorGraphPath& path, const QorGraphOperations* target, const QorGraph* graph,
                         std::string_view prefix, std::string_view key, Op&& op) {
        using R = decltype(op(*target));
        if (!target) return R();
        if (graph) path.Push(graph, prefix, key);
        if constexpr (std::is_void_v<R>) {
            op(*target);
            if (graph) path.Pop();
        } else {
            R result = op(*target);
            if (graph) path.Pop();
            return result;
        }
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

class QorGraphUtil {
public:
    static void Update(std::int32_t entityId, QorPersonaData* personaData, const QorTransformComp& transform,
                       const QorGraphComp& graphComp, Runtime& runtime, QorSkeleton& skeleton, fix deltaTime,
                       QorGraphPath& graphPath);

    static bool HasParameter(const Runtime& runtime, std::string_view name);
    static fix GetParameterValue(const Runtime& runtime, std::string_view name);
    static void SetParameterValue(Runtime& runtime, std::string_view name, fix value);
    // Valid until the parameter list next grows.
    static QorParameterInfo& FindParameterInfo(Runtime& runtime, std::string_view name);
    static QorSMInfo& FindStateMachineInfo(Runtime& runtime, const QorSMGraph* graph);
    static QorBTInfo& FindBlendTreeInfo(Runtime& runtime, const QorBTNode* node);
    // Raises "Graph track not found". Valid until the track list next grows.
    static QorTrack& FindTrack(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode);
    static QorGraphTrack& FindGraphTrack(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode);

    static void InitializeTrack(Runtime& runtime, const QorSkeletonData& skeletonData, const QorGraphNode* node,
                                const std::string& animationName, const QorGraphPath& path);
    static bool UpdateTrack(Runtime& runtime, QorSkeleton& skeleton, const QorRuntimeGraphNode& runtimeNode,
                            fix deltaTime, fix weight, bool loop);
    static bool UpdateTrack(QorTrack& track, QorSkeleton& skeleton, fix deltaTime, fix weight, bool loop);
    static bool UpdateTrackNormalized(Runtime& runtime, QorSkeleton& skeleton, const QorRuntimeGraphNode& runtimeNode,
                                      fix normalizedDeltaTime, fix weight, bool loop);
    static void UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                          const QorRuntimeGraphNode& runtimeNode);
    static void UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                         const QorRuntimeGraphNode& runtimeNode);
    static void UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                         const QorRuntimeGraphNode& runtimeNode);
    static void UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData,
                                       const QorTransformComp& transform, Runtime& runtime,
                                       const QorRuntimeGraphNode& runtimeNode);
    static void SetTrackCurrentNormalizedTime(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode,
                                              const QorSkeleton& skeleton, fix normalizedTime);
    static void MarkMask(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode, QorSkeleton& skeleton,
                         fix affection);
    static fix GetDuration(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode,
                           const QorSkeletonData& skeletonData);

    static void CreateSearchGraph(Runtime& runtime, const QorAnimGraph& rootGraph);
    static void AddSearchGraph(Runtime& runtime, const QorAnimGraphNode* targetGraphNode, const QorGraphPath& path,
                               const std::string& searchKey);
    static void AddSearchGraph(QorAnimGraphSearchNode& sourceGraph, const QorAnimGraphNode* targetGraphNode,
                               const std::string& key);
    static const QorAnimGraphNode* GetSearchGraphNode(const Runtime& runtime, const QorGraphPath& path);
};

}  // namespace qor::animator

namespace qor {
using animator::QorGraph;
}  // namespace qor
