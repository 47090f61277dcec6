/*
 * Hands seven built-in archetype types to the definition registry, with one Register call for
 * each, so another archetype needs its own line here to be registered along with them.
 */
#include "commands/qor_builtin_archetypes.h"

#include "animation/qor_skeleton_archetypes.h"
#include "data/defs/def_type_registry.h"
#include "ecs/archetype_builtins.h"
#include "services/media/qor_media_archetypes.h"

namespace qor {

void QorRegisterBuiltinArchetypes(QorDefTypeRegistry& registry) {
    registry.Register<QorAnimationPlayerArchetype>();
    registry.Register<QorCameraArchetype>();
    registry.Register<QorGraphArchetype>();
    registry.Register<QorPlayerArchetype>();
    registry.Register<QorRenderMeshArchetype>();
    registry.Register<QorUnityAnimatorArchetype>();
    registry.Register<QorVisualEffectArchetype>();
}

}  // namespace qor
