#include "data/defs/def_type_registry.h"
#include "data/graphs/scenario_graph.h"

namespace qor {

void QorRegisterScenarioGraphDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<scenario::QorScenarioGraphChunk>();
}

}  // namespace qor
