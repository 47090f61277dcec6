/*
 * Registers the flow graph chunk type with the def registry.
 */
#include "data/defs/def_type_registry.h"
#include "data/graphs/flow_nodes.h"

namespace qor {

void QorRegisterFlowGraphDefTypes(QorDefTypeRegistry& registry) { registry.Register<flow::QorFlowGraphChunk>(); }

}  // namespace qor
