/*
 * Instantiates RegisterAll for the behaviour-tree list with base ai::QorBTNode.
 */
#include "game/content/nodes/game_node_lists.h"

namespace qor {

void QorRegisterGameBehaviourTreeNodes() { game_nodes::RegisterAll<ai::QorBTNode, game_nodes::BehaviourTreeNodes>(); }

}  // namespace qor
