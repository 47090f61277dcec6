/*
 * Looks up a scenario node's editor name and category by its actual type, and registers the
 * scenario chunk for the definition tools.
 */
#include "data/defs/def_type_registry.h"
#include "data/graphs/graph_text.h"
#include "data/graphs/scenario_graph.h"

namespace qor {

std::string_view scenario::QorScenarioNode::editorName() const {
    return graph_text::OwnMarksOf<QorScenarioNode>(*this).editorName;
}
// Unlike the name, the category may come from the nearest base that gives one.
std::string_view scenario::QorScenarioNode::editorCategory() const {
    return graph_text::CategoryOf<QorScenarioNode>(*this);
}

void QorRegisterScenarioGraphDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<scenario::QorScenarioGraphChunk>();
}

}  // namespace qor
