#pragma once
// Blend trees: graphs whose nodes mix animations by weight. The graph forwards each
// operation to its prime node; each node forwards to its children (the targets of
// its out-connections, in connection order) with the weights it computes. All
// arithmetic is fix, except the 2D weights and the additive factor (float).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/qor_graph.h"
#include "animation/qor_graph_nodes.h"

namespace qor::animator {

// The range and default of a node's parameter; at run time only the default is used.
struct QorBTParameter {
    fix minValue;
    fix maxValue;
    fix defaultValue;

    using Map = std::map<std::string, QorBTParameter>;
    // Widens an existing entry's range and averages the defaults, else inserts.
    static void AddTo(const std::string& parameterName, const QorBTParameter& parameter, Map& map);
    static Map Union(const Map& a, const Map& b);
};

class QorBTConnection : public graph::Connection {};

class QorBTNode : public QorGraphNode {
public:
    const graph::NodeRules& rules() const override;
    // Child `index` (connection order) as a blend-tree node, or null.
    const QorBTNode* ChildAt(std::size_t index) const;
    std::size_t childCount() const { return outConnections().size(); }

    // What a kind does not describe does nothing.
    void InitializeParameters(Runtime&) const override {}
    void InitializeComp(Runtime&, const QorSkeletonData&, QorGraphPath&) const override {}
    bool UpdateAnimator(Runtime&, QorSkeleton&, fix, fix, QorGraphPath&) const override { return false; }
    bool UpdateAnimatorNormalized(Runtime&, QorSkeleton&, fix, fix, bool, QorGraphPath&) const override {
        return false;
    }
    void UpdateAttachmentTimelines(Runtime&, QorSkeleton&, fix, QorGraphPath&) const override {}
    void UpdateBlendableTimelines(Runtime&, QorSkeleton&, fix, QorGraphPath&) const override {}
    void UpdateDrawOrderTimelines(Runtime&, QorSkeleton&, fix, QorGraphPath&) const override {}
    void UpdatePersonaTimelines(std::int32_t, QorPersonaData*, const QorTransformComp&, Runtime&, QorSkeleton&,
                                QorGraphPath&) const override {}
    void ResetStates(Runtime&, QorGraphPath&) const override {}
    void SetCurrentNormalizedTime(Runtime&, QorSkeleton&, fix, QorGraphPath&) const override {}
    void MarkMask(Runtime&, QorSkeleton&, fix, QorGraphPath&) const override {}
    void ExecuteCommand(Runtime&, QorSkeleton&, const std::string&, QorGraphPath&) const override {}
    fix GetDuration(Runtime&, const QorSkeletonData&, QorGraphPath&) const override { return fix::Zero; }

protected:
    // The most children the kind takes; -1 any number.
    virtual std::int32_t maxChildren() const { return -1; }
};

class QorBTGraph final
    : public QorForwardOperations<graph::GraphOf<QorBTNode, QorBTConnection, QorSubGraph>, QorBTGraph> {
public:
    using QorForwardOperations::QorForwardOperations;
    graph::GraphAnswers answers() const override;

    // Both go to every node, in node order.
    void InitializeParameters(Runtime& runtime) const override;
    void InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override;
    // The other operations go to the prime node; without one they log
    // "'START' node not found in Blend Tree" and give false, 0 or nothing.
    template <typename Op>
    auto Forward(const Runtime&, QorGraphPath& path, Op&& op) const {
        return CallWith(path, Start(), nullptr, {}, {}, op);
    }

private:
    const QorBTNode* Start() const;
};

// The shared part of the 1D and 2D blends: a weight per child, a normalised time
// shared by the children, and the passes that follow the weights.
class QorBTBlendNode : public QorBTNode {
public:
    bool loop = true;
    // Run-time scratch: the weights of the last computation.
    mutable std::vector<fix> weights;

    void InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override;
    bool UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                        QorGraphPath& path) const override;
    bool UpdateAnimatorNormalized(Runtime& runtime, QorSkeleton& skeleton, fix normalizedDeltaTime, fix weight,
                                  bool loop, QorGraphPath& path) const override;
    void UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                   QorGraphPath& path) const override;
    void UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override;
    void UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override;
    void UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData, const QorTransformComp& transform,
                                Runtime& runtime, QorSkeleton& skeleton, QorGraphPath& path) const override;
    void ResetStates(Runtime& runtime, QorGraphPath& path) const override;
    void SetCurrentNormalizedTime(Runtime& runtime, QorSkeleton& skeleton, fix normalizedTime,
                                  QorGraphPath& path) const override;
    void MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const override;
    void ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                        QorGraphPath& path) const override;

    virtual void UpdateWeights(const Runtime& runtime, fix weight) const = 0;

protected:
    // False when the blend has nothing to blend (a 1D blend without thresholds).
    virtual bool HasChildren() const { return true; }
    // The child with the highest weight (first of equals), or null when all are 0.
    const QorBTNode* Heaviest() const;
    const QorBTNode* Child(std::size_t index) const;
};

class QorBTNode_1D final : public QorBTBlendNode {
public:
    std::string parameterName;
    QorBTParameter parameter{fix::Zero, fix::One, fix::Half};
    std::vector<fix> values;

    QorBTNode_1D() { weights.clear(); }
    std::string_view editorName() const override { return "Blend Tree 1D"; }
    void InitializeParameters(Runtime& runtime) const override;
    fix GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override;
    void UpdateWeights(const Runtime& runtime, fix weight) const override;
    // Editor callbacks: a child connected or disconnected at `index`, a node reset.
    void OnChildConnected(std::size_t index);
    void OnChildDisconnected(std::size_t index);
    void OnReset();

protected:
    bool HasChildren() const override { return !values.empty(); }
};

class QorBTNode_2D final : public QorBTBlendNode {
public:
    enum class ChildIndex : std::int32_t { Origin = 0, Up = 1, Down = 2, Left = 3, Right = 4, Count = 5 };
    std::string horizontalParameterName;
    std::string verticalParameterName;
    QorBTParameter horizontalParameter{-fix::One, fix::One, fix::Zero};
    QorBTParameter verticalParameter{-fix::One, fix::One, fix::Zero};

    QorBTNode_2D() { weights.assign(5, fix::Zero); }
    std::string_view editorName() const override { return "Blend Tree 2D"; }
    // Raises "Child '<name>' not found" when there is no connection at `index`.
    const QorBTNode* GetChild(ChildIndex index) const;
    void InitializeParameters(Runtime& runtime) const override;
    fix GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override;
    void UpdateWeights(const Runtime& runtime, fix weight) const override;

protected:
    std::int32_t maxChildren() const override { return 5; }
};

// Child 0 is the base, child 1 the layer (additive or override).
class QorBTLayerNode : public QorBTNode {
public:
    std::string parameterName;
    QorBTParameter parameter{fix::Zero, fix::One, fix::One};

    void InitializeParameters(Runtime& runtime) const override;
    bool UpdateAnimatorNormalized(Runtime& runtime, QorSkeleton& skeleton, fix normalizedDeltaTime, fix weight,
                                  bool loop, QorGraphPath& path) const override;
    void UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                   QorGraphPath& path) const override;
    void UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override;
    void UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData, const QorTransformComp& transform,
                                Runtime& runtime, QorSkeleton& skeleton, QorGraphPath& path) const override;
    void ResetStates(Runtime& runtime, QorGraphPath& path) const override;
    void SetCurrentNormalizedTime(Runtime& runtime, QorSkeleton& skeleton, fix normalizedTime,
                                  QorGraphPath& path) const override;
    fix GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override;

    // Raise "'Base' not connected" and "'<layer>' not connected".
    const QorBTNode& baseChild() const;
    const QorBTNode& layerChild() const;

protected:
    std::int32_t maxChildren() const override { return 2; }
    virtual const char* layerName() const = 0;
};

class QorBTNode_Additive final : public QorBTLayerNode {
public:
    std::string_view editorName() const override { return "Additive"; }
    const QorBTNode& additiveChild() const { return layerChild(); }
    bool UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                        QorGraphPath& path) const override;
    void UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override;
    void MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const override;
    void ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                        QorGraphPath& path) const override;

protected:
    const char* layerName() const override { return "Additive"; }

private:
    mutable float currentParameterValue_ = 0;  // of the last time update
};

class QorBTNode_Override final : public QorBTLayerNode {
public:
    std::string_view editorName() const override { return "Override"; }
    const QorBTNode& overrideChild() const { return layerChild(); }
    bool UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                        QorGraphPath& path) const override;
    void UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override;
    void MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const override;
    void ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                        QorGraphPath& path) const override;

protected:
    const char* layerName() const override { return "Override"; }

private:
    mutable fix currentParameterValue_;  // of the last update
};

class QorBTNode_Animation final : public QorAnimationNode<QorBTNode> {
public:
    QorBTNode_Animation() { loop = true; }
    std::string_view editorName() const override { return "Animation"; }

protected:
    std::int32_t maxChildren() const override { return 0; }
};

class QorBTNode_GraphRef final : public QorGraphRefNode<QorBTNode> {
public:
    std::string_view editorName() const override { return "Graph Reference"; }

protected:
    std::int32_t maxChildren() const override { return 0; }
};

class QorBTNode_SubGraph final : public QorSubGraphNode<QorBTNode> {
public:
    std::string_view editorName() const override { return "Sub Graph"; }

protected:
    std::int32_t maxChildren() const override { return 0; }
};

}  // namespace qor::animator
