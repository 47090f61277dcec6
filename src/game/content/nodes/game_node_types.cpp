/*
 * Runs the five per-family registration functions in a fixed order, then adds the graph chunks to
 * the definition registry.
 */
#include "game/content/nodes/game_node_types.h"

#include "game/content/nodes/bt_nodes.h"
#include "game/content/nodes/flow_event_nodes.h"

namespace qor {

// Each family's walks are many and heavy to compile: one source file per family.
void QorRegisterGameBehaviourTreeNodes();
void QorRegisterGameScenarioNodes();
void QorRegisterGameFlowEventNodes();
void QorRegisterGameFlowActionNodes();
void QorRegisterGameFlowFunctionNodes();

void QorRegisterGameNodeTypes() {
    QorRegisterGameBehaviourTreeNodes();
    QorRegisterGameScenarioNodes();
    QorRegisterGameFlowEventNodes();
    QorRegisterGameFlowActionNodes();
    QorRegisterGameFlowFunctionNodes();
}

void QorRegisterGameNodeDefTypes(QorDefTypeRegistry& registry) {
    // Node types go in first, so they are already listed when the chunks that hold graphs are
    // registered.
    QorRegisterGameNodeTypes();
    registry.Register<nodes::BuffFlowGraphChunk>();
    registry.Register<nodes::PlayerAIBehaviourChunk>();
}

// Names the base that the three flow families are registered under.
std::string_view nodes::BuffFlowGraph::baseNodeType() const { return QorReflect<flow::FlowNode>::schemaName; }

}  // namespace qor
