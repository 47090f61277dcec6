#pragma once
// State machines play one state at a time and move along transitions (a state's
// out-connections, first match wins) that fire on commands, on parameter conditions
// or when the current state completes; a transition with a duration cross-fades.
// A transition chosen in an update is taken at the start of the next one; one
// named by a command is taken at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/qor_blend_tree.h"
#include "animation/qor_graph.h"
#include "animation/qor_graph_nodes.h"

namespace qor::animator {

enum class QorSMConditionType : std::int32_t { None = 0, Simple = 1, Compound = 2 };
enum class QorSMConditionArithmeticOperator : std::int32_t {
    GreaterThan = 0,
    LessThan = 1,
    Equal = 2,
    GreaterOrEqualThan = 3,
    LessOrEqualThan = 4,
    NotEqual = 5
};
enum class QorSMConditionLogicalOperator : std::int32_t { Or = 0, And = 1 };

// A tree of comparisons of parameters with values, on the raw fix values.
class QorSMCondition {
public:
    QorSMConditionType type = QorSMConditionType::None;
    std::string parameterName;
    QorBTParameter parameter;
    QorSMConditionArithmeticOperator arithmeticOperator = QorSMConditionArithmeticOperator::GreaterThan;
    fix value;
    QorSMConditionLogicalOperator logicalOperator = QorSMConditionLogicalOperator::Or;
    std::vector<QorSMCondition> children;

    QorSMCondition() = default;
    explicit QorSMCondition(QorSMConditionType t) : type(t) {}

    void InitializeParameters(Runtime& runtime) const;
    bool Satisfies(const Runtime& runtime) const;
    bool SatisfiesSimple(const Runtime& runtime) const;
    // False without children.
    bool SatisfiesCompound(const Runtime& runtime) const;
    // "a > 1", "( a > 1 && b == 0 )", "" for None.
    std::string ToString() const;
};

// A transition.
class QorSMConnection : public graph::Connection {
public:
    bool complete = false;
    std::vector<std::string> commands;
    QorSMCondition condition;
    fix duration;  // the cross-fade in seconds; 0 cuts

    bool HasCommand(const std::string& command) const;
    bool SatisfiesConditions(const Runtime& runtime) const { return condition.Satisfies(runtime); }
};

class QorSMNode : public QorGraphNode {
public:
    const graph::NodeRules& rules() const override;
    const QorSMConnection* GetTransition(const QorSMNode* target) const;
    const QorSMConnection* GetTransition(const std::string& command) const;
    const QorSMConnection* GetConditionSatisfiedTransition(const Runtime& runtime) const;
    const QorSMConnection* GetCompleteTransition() const;

    // The conditions of the outgoing transitions register their parameters.
    void InitializeParameters(Runtime& runtime) const override;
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

private:
    const QorSMConnection* Transition(std::size_t i) const;
};

class QorSMNode_Animation final : public QorAnimationNode<QorSMNode> {
public:
    std::string_view editorName() const override { return "Animation"; }
};

// Never completes; does nothing.
class QorSMNode_Empty final : public QorSMNode {
public:
    std::string_view editorName() const override { return "Empty"; }
};

class QorSMNode_GraphRef final : public QorGraphRefNode<QorSMNode> {
public:
    std::string_view editorName() const override { return "Graph Reference"; }
};

class QorSMNode_SubGraph final : public QorSubGraphNode<QorSMNode> {
public:
    std::string_view editorName() const override { return "Sub Graph"; }
};

class QorSMGraph final : public graph::GraphOf<QorSMNode, QorSMConnection, QorSubGraph> {
public:
    using GraphOf::GraphOf;
    graph::GraphAnswers answers() const override;

    void InitializeParameters(Runtime& runtime) const override;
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
    fix GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override;

    // Takes `connection` now: the target restarts from its beginning.
    void TransitState(Runtime& runtime, QorSkeleton& skeleton, QorSMInfo& info, const QorSMConnection& connection,
                      QorGraphPath& path) const;

private:
    const QorSMNode* EntryState() const;
    // The fade from the previous to the current state, and t = time / its duration.
    const QorSMConnection* Fade(const QorSMInfo& info) const;
    fix FadeT(const QorSMInfo& info) const;
    // The state the attachment, draw-order and persona passes follow: during a fade
    // the previous one while t < 0.5.
    const QorSMNode* Shown(const QorSMInfo& info) const;
};

}  // namespace qor::animator
