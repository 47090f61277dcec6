/*
 * Registers the flow events, then the port connections, which use a different registry.
 */
#include "game/content/nodes/game_node_lists.h"

namespace qor {

void QorRegisterGameFlowEventNodes() {
    game_nodes::RegisterAll<flow::FlowNode, game_nodes::FlowEventNodes>();
    game_nodes::RegisterAll<flow::BinderConnection<>, game_nodes::GamePortConnections>();
}

}  // namespace qor
