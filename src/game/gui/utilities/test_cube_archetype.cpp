/*
 * Adds the test cube's template type to the given definition registry.
 */
#include "game/gui/utilities/test_cube_archetype.h"

#include "data/defs/def_type_registry.h"

namespace qor {

void QorRegisterInterfaceTestArchetypes(QorDefTypeRegistry& registry) { registry.Register<TestCubeArchetype>(); }

}  // namespace qor
