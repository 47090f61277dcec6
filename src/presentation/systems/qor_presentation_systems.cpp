/*
 * Adds the presentation systems to the caller's table in three chained groups: cameras and screen,
 * then meshes, sprites and texts, then animation and effects. It only registers them; a system
 * class gets in by this path only if it has its own Add call. The mesh, sprite and text systems
 * hand work to each other through comps on the entity, so what one adds or fills another picks up.
 */
#include "presentation/systems/qor_presentation_systems.h"

#include "presentation/systems/qor_animation_systems.h"
#include "presentation/systems/qor_camera_systems.h"
#include "presentation/systems/qor_render_systems.h"

namespace qor {

// The order of the Add calls is the registration order, and dependencies cross the groups: the
// text systems of the second group read QorVisualEffectRuntimeComp, whose own systems come in the
// third. The list is kept by hand, so a renamed or removed system class has to be changed here
// too.
void AddPresentationSystems(QorSystemTable& table) {
    // Cameras, the screen, build information, colour adjustments and layer overrides.
    table.Add<QorColorAdjustmentsUpdateSystem>()
        .Add<QorCameraPostProcessGrayQortorySystem>()
        .Add<BuildInfoInitializeSystem>()
        .Add<QorCameraStartSystem>()
        .Add<QorCameraInitializeSystem>()
        .Add<QorCameraDestroySystem>()
        .Add<QorUnityCameraDestroySystem>()
        .Add<QorCameraUpdateSystem>()
        .Add<QorLayerMaskOverrideCompInitializeSystem>()
        .Add<QorLayerMaskOverrideCompDestroySystem>()
        .Add<QorLayerMaskOverrideCompRenderSystem>()
        .Add<QorScreenUpdateSystem>();
    // Meshes, render objects, sprites and texts.
    table.Add<QorRenderMeshInitializeSystem>()
        .Add<QorRenderMeshRenderSystem>()
        .Add<QorRenderObjectInitializeSystem>()
        .Add<QorRenderObjectDestroyeSystem>()
        .Add<QorRenderObjectRenderSystem>()
        .Add<QorSpriteInitializeSystem>()
        .Add<QorSpriteDestroySystem>()
        .Add<QorSpriteRenderInitializeSystem>()
        .Add<QorSpriteRenderDestroySystem>()
        .Add<QorSpriteRenderSystem>()
        .Add<QorTextMeshInitializeSystem>()
        .Add<QorTextMeshRuntimeDestroySystem>()
        .Add<QorTextMeshRenderSystem>();
    // Clip players, the time scale, animators and visual effects.
    table.Add<QorAnimationPlayerInitializeSystem>()
        .Add<QorAnimationPlayerRuntimeInitializeSystem>()
        .Add<QorAnimationPlayerRuntimeDestroySystem>()
        .Add<QorAnimationPlayerRuntimeUpdateSystem>()
        .Add<QorAnimationPlayerRuntimeRenderSystem>()
        .Add<QorTimeScaleSystem>()
        .Add<QorUnityAnimatorSystem>()
        .Add<QorUnityAnimatorDestroySystem>()
        .Add<QorUnityAnimatorRuntimeInitializeSystem>()
        .Add<QorUnityAnimatorRuntimeDestroySystem>()
        .Add<QorUnityAnimatorRenderSystem>()
        .Add<QorVisualEffectInitializeSystem>()
        .Add<QorVisualEffectDestroySystem>()
        .Add<QorVisualEffectRuntimeInitializeSystem>()
        .Add<QorVisualEffectRuntimeDestroySystem>()
        .Add<QorVisualEffectRenderSystem>();
}

}  // namespace qor
