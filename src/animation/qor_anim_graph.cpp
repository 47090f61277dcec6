/*
 * Gives animation graphs their structural rules and lookups, and passes initialization on to the
 * graphs their nodes refer to. InitializeParameters visits every node of a graph, and a ref node
 * hands the call to its own graph if it has one. InitializeComp goes through Forward with a shared
 * path instead, and there a ref node without a graph throws.
 */
#include "animation/qor_anim_graph.h"

#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "foundation/errors/errors.h"

namespace qor::animator {

// Built once on the first call and shared by all nodes. One incoming connection at most fits the
// tree shape that QorAnimGraph::answers asks for.
const graph::NodeRules& QorAnimGraphNode::rules() const {
    static const graph::NodeRules r = [] {
        graph::NodeRules n;
        n.maxInConnections = 1;
        n.allowAsPrime = true;
        n.outConnectionType = "QorAnimGraphConnection";
        return n;
    }();
    return r;
}

// Connections of other types are skipped, and the first one with the key wins.
const QorAnimGraphConnection* QorAnimGraphNode::FindOutConnection(const std::string& key) const {
    for (const graph::Connection* c : outConnections())
        if (const auto* a = dynamic_cast<const QorAnimGraphConnection*>(c); a && a->key == key) return a;
    return nullptr;
}

const QorAnimGraphConnection* QorAnimGraphNode::FindInConnection(const std::string& key) const {
    for (const graph::Connection* c : inConnections())
        if (const auto* a = dynamic_cast<const QorAnimGraphConnection*>(c); a && a->key == key) return a;
    return nullptr;
}

const QorSubGraph& QorAnimGraphRefNode::Reference() const {
    // The error names the node so that it can be found in the graph.
    if (!reference) throw InvalidOperationError("The animation graph node '" + name() + "' provides no graph");
    return *reference;
}

void QorAnimGraphRefNode::InitializeParameters(Runtime& runtime) const {
    // A missing graph is tolerated here, unlike in InitializeComp.
    if (reference) reference->InitializeParameters(runtime);
}
void QorAnimGraphRefNode::InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData,
                                         QorGraphPath& path) const {
    Reference().InitializeComp(runtime, skeletonData, path);
}

// ---- The graph ----

graph::GraphAnswers QorAnimGraph::answers() const {
    graph::GraphAnswers a;
    a.requiresPrimeNode = true;
    a.isTree = true;
    a.allowBlackboardOverrides = true;
    a.canAcceptVariableDrops = true;
    return a;
}

const QorAnimGraphNode* QorAnimGraph::primeGraphNode() const {
    // Null both when no prime node is set and when it is of another type; Prime turns either case
    // into an error.
    return dynamic_cast<const QorAnimGraphNode*>(primeNode());
}

const QorAnimGraphNode* QorAnimGraph::FindGraphRefNode(const QorGraph* graph) const {
    // A null graph matches the first node that has no reference.
    for (const auto& n : nodes)
        if (n->reference.get() == graph) return n.get();
    return nullptr;
}

const QorAnimGraphNode* QorAnimGraph::FindGraphRefNodeWithInConnection(const QorGraph* graph,
                                                                       const std::string& key) const {
    // An empty key accepts a node whatever its incoming connections are, even with none.
    for (const auto& n : nodes)
        if (n->reference.get() == graph && (key.empty() || n->FindInConnection(key))) return n.get();
    return nullptr;
}

const QorAnimGraphNode& QorAnimGraph::Prime() const {
    const QorAnimGraphNode* prime = primeGraphNode();
    if (!prime) throw InvalidOperationError("The animation graph '" + name() + "' has no prime node");
    return *prime;
}

void QorAnimGraph::InitializeParameters(Runtime& runtime) const {
    for (const auto& n : nodes) n->InitializeParameters(runtime);
}

void QorAnimGraph::InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const {
    // Runs before the callback below initializes anything for this graph.
    QorGraphUtil::CreateSearchGraph(runtime, *this);
    Forward(runtime, path, [&](const QorGraphOperations& n) { n.InitializeComp(runtime, skeletonData, path); });
}

}  // namespace qor::animator
