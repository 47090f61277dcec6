/*
 * Instantiates RegisterAll for the flow function list with base flow::FlowNode.
 */
#include "game/content/nodes/game_node_lists.h"

namespace qor {

void QorRegisterGameFlowFunctionNodes() { game_nodes::RegisterAll<flow::FlowNode, game_nodes::FlowFunctionNodes>(); }

}  // namespace qor
