#pragma once
// The animation graph composes blend trees and state machines into one character.
// Each node provides a graph and an animation-name prefix; its keyed connections
// say which graph a graph-reference node inside another graph stands for. Only a
// root graph: it forwards every operation to its prime node's graph, with the
// point (itself, the prime node's prefix, no key) pushed on the path.
#include <map>
#include <memory>
#include <string>

#include "animation/qor_graph.h"

namespace qor::animator {

class QorAnimGraphConnection : public graph::Connection {
public:
    // The name under which the target node is reached from graph-reference nodes
    // inside the source node's graph.
    std::string key;
};

class QorAnimGraphNode : public QorGraphNode {
public:
    std::shared_ptr<QorSubGraph> reference;
    std::string animationPrefix;

    const graph::NodeRules& rules() const override;
    const QorAnimGraphConnection* FindOutConnection(const std::string& key) const;
    const QorAnimGraphConnection* FindInConnection(const std::string& key) const;
};

// Every operation is passed unchanged to `reference`.
class QorAnimGraphRefNode final : public QorForwardOperations<QorAnimGraphNode, QorAnimGraphRefNode> {
public:
    std::string_view editorName() const override { return "Graph Reference"; }

    void InitializeParameters(Runtime& runtime) const override;
    void InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override;
    template <typename Op>
    auto Forward(const Runtime&, QorGraphPath& path, Op&& op) const {
        return CallWith(path, &Reference(), nullptr, {}, {}, op);
    }

private:
    // `reference`; fails when the node provides no graph.
    const QorSubGraph& Reference() const;
};

class QorAnimGraph final
    : public QorForwardOperations<graph::GraphOf<QorAnimGraphNode, QorAnimGraphConnection, QorGraph>, QorAnimGraph> {
public:
    using QorForwardOperations::QorForwardOperations;
    graph::GraphAnswers answers() const override;
    // The prime node when it is an animation-graph node, else null.
    const QorAnimGraphNode* primeGraphNode() const;
    const QorAnimGraphNode* FindGraphRefNode(const QorGraph* graph) const;
    const QorAnimGraphNode* FindGraphRefNodeWithInConnection(const QorGraph* graph, const std::string& key) const;

    // Every node's parameters, reachable or not.
    void InitializeParameters(Runtime& runtime) const override;
    // The search tree, then the prime node's graph.
    void InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override;
    // The prime node's graph, with (this graph, its prefix, no key) pushed.
    template <typename Op>
    auto Forward(const Runtime&, QorGraphPath& path, Op&& op) const {
        const QorAnimGraphNode& prime = Prime();
        return CallWith(path, &prime, this, prime.animationPrefix, {}, op);
    }

private:
    // Fails when the prime node is not an animation-graph node.
    const QorAnimGraphNode& Prime() const;
};

}  // namespace qor::animator
