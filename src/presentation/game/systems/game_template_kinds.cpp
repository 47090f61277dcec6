#include "presentation/game/systems/game_template_kinds.h"

#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_scene_controller.h"
#include "data/objects/qor_unity_render_object.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "foundation/math/fix.h"
#include "presentation/game/systems/indicator_layouts.h"
#include "presentation/game/systems/scene_effect_behaviours.h"
#include "presentation/game/systems/tower_stage.h"
#include "presentation/render/blur_manager.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation/render/ui_texture_manager.h"

QOR_DEF(qor::BlurManager, "BlurManager", void, QOR_FIELD(blurMaterial), QOR_FIELD(textureName), QOR_FIELD(passes),
        QOR_FIELD(downscale));
QOR_DEF(qor::UITextureManager, "UITextureManager", void, QOR_FIELD(UICamera), QOR_FIELD(WorldUICamera),
        QOR_FIELD(screenWidth), QOR_FIELD(screenHeight));
QOR_DEF(qor::CustomVolumeProfileManager, "CustomVolumeProfileManager", void);
QOR_DEF(qor::AreaShootIndicatorObject, "AreaShootIndicatorObject", void, QOR_FIELD(parantTransform),
        QOR_FIELD(arrowTransform), QOR_FIELD(areaTransform));
QOR_DEF(qor::ArrowShootIndicatorObject, "ArrowShootIndicatorObject", void, QOR_FIELD(parantTransform),
        QOR_FIELD(arrowTransform), QOR_FIELD(tailTransform), QOR_FIELD(extendLineTransform), QOR_FIELD(arrowOffset));
QOR_DEF(qor::PushAreaCorner, "PushAreaCorner", void, QOR_FIELD(leftDown), QOR_FIELD(rightDown), QOR_FIELD(leftUp),
        QOR_FIELD(rightUp));
QOR_DEF(qor::PushAreaEdge, "PushAreaEdge", void, QOR_FIELD(up), QOR_FIELD(down), QOR_FIELD(left), QOR_FIELD(right),
        QOR_FIELD(size));
QOR_DEF(qor::PushAreaWall, "PushAreaWall", void, QOR_FIELD(up), QOR_FIELD(down), QOR_FIELD(left), QOR_FIELD(right),
        QOR_FIELD(size));
QOR_DEF(qor::PushAreaArrow, "PushAreaArrow", void, QOR_FIELD(left), QOR_FIELD(right), QOR_FIELD(edgeOffset));
QOR_DEF(qor::PushAreaIcon, "PushAreaIcon", void, QOR_FIELD(leftDown), QOR_FIELD(rightDown), QOR_FIELD(leftUp),
        QOR_FIELD(rightUp));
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
QOR_DEF(qor::TowerStageBomb, "TowerStageBomb", void, QOR_FIELD(rect), QOR_FIELD(maxNumber), QOR_FIELD(minNumber),
        QOR_FIELD(interval), QOR_FIELD(bombEffects));
QOR_DEF(qor::QorUnityRenderObject, "QorUnityRenderObject", void, QOR_FIELD(meshRenderer), QOR_FIELD(meshFilter));
QOR_DEF(qor::QorUnityVisualEffectObject, "QorUnityVisualEffectObject", void, QOR_FIELD(particleSystems),
        QOR_FIELD(animations));
QOR_DEF(qor::QorAnimationPlayerObject, "QorAnimationPlayerObject", void, QOR_FIELD(enable));
QOR_DEF(qor::QorSceneController, "QorSceneController", void, QOR_FIELD(particalSystems));

namespace qor {

// Speeds are fixed-point, written as numbers.
template <>
struct QorTemplateForm<fix> {
    using Stored = double;
    static fix From(double d) { return fix(d); }
};

namespace {

using Kinds = QorTemplateKinds<BlurManager, UITextureManager, CustomVolumeProfileManager, AreaShootIndicatorObject,
                               ArrowShootIndicatorObject, MotherShipPushAreaObject, BulletHitEffectHandler,
                               MeleeHitEffectHandler, FlipLocker, RotationLocker, ParticleFliper, TrailRenderClear,
                               AnimationPlayer, TowerStageAirplane, TowerStageBomb, QorUnityRenderObject,
                               QorUnityVisualEffectObject, QorAnimationPlayerObject, QorSceneController>;

}  // namespace

void RegisterPresentationTemplateKinds() { Kinds::Register(); }

void UnregisterPresentationTemplateKinds() { Kinds::Unregister(); }

}  // namespace qor
