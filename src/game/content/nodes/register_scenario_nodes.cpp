/*
 * Instantiates RegisterAll for the scenario list with base scenario::QorScenarioNode.
 */
#include "game/content/nodes/game_node_lists.h"

namespace qor {

void QorRegisterGameScenarioNodes() { game_nodes::RegisterAll<scenario::QorScenarioNode, game_nodes::ScenarioNodes>(); }

}  // namespace qor
