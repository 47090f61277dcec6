#pragma once
// The game's graph node types on the framework's open node lists, and the
// game's graph chunks for the definition tools. The composition root calls
// QorRegisterGameNodeDefTypes once at start, before any definition is read;
// registering again changes nothing.
#include "data/defs/def_type_registry.h"

namespace qor {

// Adds the game's behaviour-tree, scenario and flow node types and the
// connections of their port value types to the framework's node lists.
void QorRegisterGameNodeTypes();
// The node types above, the buff graph chunk and the player AI behaviour chunk.
void QorRegisterGameNodeDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor
