#include "data/graphs/graph_def_types.h"

#include "data/graphs/behaviour_tree.h"
#include "data/graphs/flow_nodes.h"
#include "data/graphs/scenario_graph.h"

namespace qor {

void QorRegisterGraphDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<scenario::QorScenarioGraphChunk>();
    registry.Register<ai::QorBTChunk>();
    registry.Register<flow::QorFlowGraphChunk>();
}

const QorDefTypeRegistry& QorGraphDefTypeRegistry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterGraphDefTypes(r);
        return r;
    }();
    return registry;
}

}  // namespace qor
