/*
 * Describes the presentation's template component kinds field by field, then registers and
 * unregisters them as a group. The QOR_DEF lines name the fields a template can fill; the two type
 * lists further down decide which of the described types become component kinds and which become
 * state behaviour kinds. Types that occur only as parts of a component, such as the push area
 * pieces, are described but stand in neither list. Render textures take a detour: a template
 * stores plain settings and a conversion builds the texture from them.
 * RegisterPresentationTemplateKinds and UnregisterPresentationTemplateKinds are the entry points
 * and work on the same lists, so one undoes what the other did.
 */
#include "presentation/game/systems/game_template_kinds.h"

#include <string>

#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_animator_template.h"
#include "data/objects/qor_scene_controller.h"
#include "data/objects/qor_unity_render_object.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_targets.h"
#include "presentation/game/systems/hide_front_scene_helper.h"
#include "presentation/game/systems/indicator_layouts.h"
#include "presentation/game/systems/scene_effect_behaviours.h"
#include "presentation/game/systems/tower_stage.h"
#include "presentation/game/systems/vexa_movie_player.h"
#include "presentation/render/blur_manager.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation/render/lens_effects.h"
#include "presentation/render/planar_reflections.h"
#include "presentation/render/render_quality_settings.h"
#include "presentation/render/scene_render_features.h"
#include "presentation/render/ui_texture_manager.h"

namespace qor {

// A render texture a template sets up for one component: its settings, made anew.
struct TemplateRenderTexture {
    // Passed on as the name of the texture that is made; it is not used to look up an existing
    // one.
    std::string name;
    int width = 0;
    int height = 0;
    int depth = 0;
    engine::RenderTextureFormat format = engine::RenderTextureFormat::Default;
};

}  // namespace qor

// Gives the format field of a texture description its readable value names. A format that
// templates should be able to name has to be listed here.
QOR_DEF_ENUM(qor::engine::RenderTextureFormat, QOR_ENUM_VALUE(ARGB32), QOR_ENUM_VALUE(Depth), QOR_ENUM_VALUE(ARGBHalf),
             QOR_ENUM_VALUE(Shadowmap), QOR_ENUM_VALUE(RGB565), QOR_ENUM_VALUE(Default), QOR_ENUM_VALUE(DefaultHDR),
             QOR_ENUM_VALUE(ARGB64), QOR_ENUM_VALUE(RGHalf), QOR_ENUM_VALUE(RHalf), QOR_ENUM_VALUE(RGBA64UNorm));
// Describes the stored settings, not the engine texture itself; the QorTemplateForm specialization
// below turns one into the other.
QOR_DEF(qor::TemplateRenderTexture, "RenderTexture", void, QOR_FIELD(name), QOR_FIELD(width), QOR_FIELD(height),
        QOR_FIELD(depth), QOR_FIELD(format));

namespace qor {

// Bundles carry no render textures: a template describes the one it needs.
template <>
struct QorTemplateForm<engine::Handle<engine::RenderTexture>> {
    using Stored = TemplateRenderTexture;
    // Each call makes a separate texture, so two components described with the same name and size
    // still do not share one. Sizes, depth and format are copied exactly as the template gives
    // them, without scaling to the screen.
    static engine::Handle<engine::RenderTexture> From(const TemplateRenderTexture& t) {
        auto texture = engine::Handle<engine::RenderTexture>::Make(t.name);
        texture->width = t.width;
        texture->height = t.height;
        texture->depth = t.depth;
        texture->format = t.format;
        return texture;
    }
};

}  // namespace qor

QOR_DEF(qor::BlurManager, "BlurManager", void, QOR_FIELD(blurMaterial), QOR_FIELD(textureName), QOR_FIELD(passes),
        QOR_FIELD(downscale));
QOR_DEF(qor::UITextureManager, "UITextureManager", void, QOR_FIELD(UICamera), QOR_FIELD(WorldUICamera),
        QOR_FIELD(renderTexture), QOR_FIELD(screenWidth), QOR_FIELD(screenHeight));
// Nothing follows the base argument: a template can ask for this component but has no field to set
// on it. The same goes for the other lines here that end in void.
QOR_DEF(qor::CustomVolumeProfileManager, "CustomVolumeProfileManager", void);
// Only the part transforms are described. The size is not, because the indicator takes it from a
// scale at run time through TakeSize.
QOR_DEF(qor::AreaShootIndicatorObject, "AreaShootIndicatorObject", void, QOR_FIELD(parantTransform),
        QOR_FIELD(arrowTransform), QOR_FIELD(areaTransform));
// arrowOffset is the one number among the references: Layout makes the tail that much shorter than
// the arrow's whole length. The length itself comes from TakeSize and is not described.
QOR_DEF(qor::ArrowShootIndicatorObject, "ArrowShootIndicatorObject", void, QOR_FIELD(parantTransform),
        QOR_FIELD(arrowTransform), QOR_FIELD(tailTransform), QOR_FIELD(extendLineTransform), QOR_FIELD(arrowOffset));
// This and the four lines that follow describe pieces held by value inside
// MotherShipPushAreaObject. They have to be described for its fields to be read, but they are not
// components and so are not in Kinds.
QOR_DEF(qor::PushAreaCorner, "PushAreaCorner", void, QOR_FIELD(leftDown), QOR_FIELD(rightDown), QOR_FIELD(leftUp),
        QOR_FIELD(rightUp));
// size is the length an edge piece covers at x scale 1. Layout divides by it, so it must not be
// zero: a span of 8 with size 2 gives an x scale of 4.
QOR_DEF(qor::PushAreaEdge, "PushAreaEdge", void, QOR_FIELD(up), QOR_FIELD(down), QOR_FIELD(left), QOR_FIELD(right),
        QOR_FIELD(size));
// size works as for the edges, but a wall spans the full side while an edge stops short of the
// corners.
QOR_DEF(qor::PushAreaWall, "PushAreaWall", void, QOR_FIELD(up), QOR_FIELD(down), QOR_FIELD(left), QOR_FIELD(right),
        QOR_FIELD(size));
// edgeOffset is how far the arrows sit inwards from the left and right sides of the area.
QOR_DEF(qor::PushAreaArrow, "PushAreaArrow", void, QOR_FIELD(left), QOR_FIELD(right), QOR_FIELD(edgeOffset));
QOR_DEF(qor::PushAreaIcon, "PushAreaIcon", void, QOR_FIELD(leftDown), QOR_FIELD(rightDown), QOR_FIELD(leftUp),
        QOR_FIELD(rightUp));
// The area's width and depth are missing here on purpose of the design: TakeSize sets them from a
// scale before Layout reads them.
QOR_DEF(qor::MotherShipPushAreaObject, "MotherShipPushAreaObject", void, QOR_FIELD(parantTransform),
        QOR_FIELD(areaCorner), QOR_FIELD(areaEdge), QOR_FIELD(areaWall), QOR_FIELD(areaArrow), QOR_FIELD(areaIcon),
        QOR_FIELD(areaShadow));
QOR_DEF(qor::BulletHitEffectHandler, "BulletHitEffectHandler", void);
QOR_DEF(qor::MeleeHitEffectHandler, "MeleeHitEffectHandler", void);
QOR_DEF(qor::FlipLocker, "FlipLocker", void);
QOR_DEF(qor::RotationLocker, "RotationLocker", void);
QOR_DEF(qor::ParticleFliper, "ParticleFliper", void, QOR_FIELD(particleRenderers), QOR_FIELD(side));
QOR_DEF(qor::TrailRenderClear, "TrailRenderClear", void);
QOR_DEF(qor::AnimationPlayer, "AnimationPlayer", void, QOR_FIELD(randomStartTime));
QOR_DEF(qor::TowerStageAirplane, "TowerStageAirplane", void, QOR_FIELD(maxSpeed), QOR_FIELD(minSpeed),
        QOR_FIELD(accSpeed), QOR_FIELD(planeAnimation), QOR_FIELD(hoverAnimation), QOR_FIELD(fireEffects),
        QOR_FIELD(bomb), QOR_FIELD(nextState));
// The airplane's states, which its animator's template names.
QOR_DEF(qor::TowerStageEnter, "TowerStageEnter", void, QOR_FIELD(time), QOR_FIELD(audio));
QOR_DEF(qor::TowerStageIdle, "TowerStageIdle", void, QOR_FIELD(time));
QOR_DEF(qor::TowerStageAccelerateState, "TowerStageAccelerateState", void, QOR_FIELD(audio));
QOR_DEF(qor::TowerStageNormalState, "TowerStageNormalState", void, QOR_FIELD(startFireAudio), QOR_FIELD(endFireAudio));
QOR_DEF(qor::TowerStageDecelerate, "TowerStageDecelerate", void, QOR_FIELD(audio));
QOR_DEF(qor::TowerStageExit, "TowerStageExit", void, QOR_FIELD(time), QOR_FIELD(audio));
// Despite its name this is not one of the animator's states: it is registered as a component in
// Kinds, next to the airplane.
QOR_DEF(qor::TowerStageBomb, "TowerStageBomb", void, QOR_FIELD(rect), QOR_FIELD(maxNumber), QOR_FIELD(minNumber),
        QOR_FIELD(interval), QOR_FIELD(bombEffects));
QOR_DEF(qor::QorUnityRenderObject, "QorUnityRenderObject", void, QOR_FIELD(meshRenderer), QOR_FIELD(meshFilter));
QOR_DEF(qor::QorUnityVisualEffectObject, "QorUnityVisualEffectObject", void, QOR_FIELD(particleSystems),
        QOR_FIELD(animations));
QOR_DEF(qor::QorAnimationPlayerObject, "QorAnimationPlayerObject", void, QOR_FIELD(enable));
QOR_DEF(qor::QorSceneController, "QorSceneController", void, QOR_FIELD(particalSystems));
QOR_DEF(qor::OnlyDepthCamera, "OnlyDepthCamera", void, QOR_FIELD(depth), QOR_FIELD(color));
// Described for use as a field value only; it is in neither registration list, while
// LensFlareEffect is in Kinds.
QOR_DEF(qor::FlareSettings, "FlareSettings", void, QOR_FIELD(rayPosition), QOR_FIELD(material), QOR_FIELD(color),
        QOR_FIELD(multiplyByLightColor), QOR_FIELD(size), QOR_FIELD(rotation), QOR_FIELD(autoRotate));
QOR_DEF(qor::LensFlareEffect, "LensFlareEffect", void, QOR_FIELD(occlusionRadius), QOR_FIELD(nearFadeStartDistance),
        QOR_FIELD(nearFadeEndDistance), QOR_FIELD(farFadeStartDistance), QOR_FIELD(farFadeEndDistance),
        QOR_FIELD(flares));
QOR_DEF(qor::SimpleFlare, "SimpleFlare", void);
QOR_DEF(qor::LensRain, "LensRain", void);
QOR_DEF(qor::PlanarReflections, "PlanarReflections", void, QOR_FIELD(offset), QOR_FIELD(layerMask),
        QOR_FIELD(renderScale));
QOR_DEF(qor::RenderQualityReplace, "RenderQualityReplace", void, QOR_FIELD(levelGroup));
// cullDepth is no more than a starting value, since each collection overwrites it with the
// requested depth less cullThreshold. The list of hidden meshes is run-time state and is left out.
QOR_DEF(qor::HideFrontSceneHelper, "HideFrontSceneHelper", void, QOR_FIELD(cullDepth), QOR_FIELD(proportion),
        QOR_FIELD(cullThreshold), QOR_FIELD(blockHeightThreshold));
QOR_DEF(qor::VexaMoviePlayer, "VexaMoviePlayer", void, QOR_FIELD(controller), QOR_FIELD(controllerUI), QOR_FIELD(path));

namespace qor {

namespace {

using Kinds =
    QorTemplateKinds<BlurManager, UITextureManager, CustomVolumeProfileManager, AreaShootIndicatorObject,
                     ArrowShootIndicatorObject, MotherShipPushAreaObject, BulletHitEffectHandler, MeleeHitEffectHandler,
                     FlipLocker, RotationLocker, ParticleFliper, TrailRenderClear, AnimationPlayer, TowerStageAirplane,
                     TowerStageBomb, QorUnityRenderObject, QorUnityVisualEffectObject, QorAnimationPlayerObject,
                     QorSceneController, OnlyDepthCamera, LensFlareEffect, SimpleFlare, LensRain, PlanarReflections,
                     RenderQualityReplace, HideFrontSceneHelper, VexaMoviePlayer>;

// Applies one registration call to a whole list of state behaviours. Keeping the list in a single
// alias means registering and unregistering cannot cover different states.
template <class... B>
struct StateKinds {
    // The comma fold makes one call per type, from left to right; an empty list would do nothing.
    static void Register() { (QorRegisterStateBehaviourKind<B>(), ...); }
    // Runs through the types in the same order as Register, not in reverse.
    static void Unregister() { (QorUnregisterStateBehaviourKind<B>(), ...); }
};
using TowerStageStates = StateKinds<TowerStageEnter, TowerStageIdle, TowerStageAccelerateState, TowerStageNormalState,
                                    TowerStageDecelerate, TowerStageExit>;

}  // namespace

// A new component kind needs both its QOR_DEF line and an entry in Kinds. A new airplane state
// goes into TowerStageStates instead, because states are registered through a call of their own.
void RegisterPresentationTemplateKinds() {
    Kinds::Register();
    TowerStageStates::Register();
}

void UnregisterPresentationTemplateKinds() {
    // The two groups are taken down in the opposite order to their registration, states before
    // components.
    TowerStageStates::Unregister();
    Kinds::Unregister();
}

}  // namespace qor
