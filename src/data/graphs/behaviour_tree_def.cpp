/*
 * Registers the behaviour-tree chunk with the definition type registry it is given.
 */
#include "data/defs/def_type_registry.h"
#include "data/graphs/behaviour_tree.h"

namespace qor {

void QorRegisterBehaviourTreeDefTypes(QorDefTypeRegistry& registry) { registry.Register<ai::QorBTChunk>(); }

}  // namespace qor
