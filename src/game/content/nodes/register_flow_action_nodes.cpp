/*
 * Instantiates RegisterAll for the flow action list with base flow::FlowNode.
 */
#include "game/content/nodes/game_node_lists.h"

namespace qor {

void QorRegisterGameFlowActionNodes() { game_nodes::RegisterAll<flow::FlowNode, game_nodes::FlowActionNodes>(); }

}  // namespace qor
