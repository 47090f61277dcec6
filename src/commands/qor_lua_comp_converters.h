#pragma once
// The converters of the 34 mirrored component types, in catalogue order. Each
// declares its Lua schema (names and kinds; defaults come from the type's Reset),
// its read-only flag for the native library and which fields the push and the read
// take. The few with special cases override the push or the read.
#include <cstdint>
#include <string>
#include <tuple>

#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "physics/qor_physics_comps.h"
#include "presentation/game_comps.h"
#include "script/qor_lua_comp_converter.h"
#include "script/qor_lua_comp_converter_library.h"
#include "services/qor_media_comps.h"

namespace qor {

namespace catalogue {
// Field uses of the catalogue's rows.
inline constexpr std::uint8_t kAll = QorLuaAll;                       // registered, pushed, read
inline constexpr std::uint8_t kAllNoText = QorLuaAll | QorLuaNoText;  // the same, string without a text
inline constexpr std::uint8_t kWrite = QorLuaRegister | QorLuaRead;   // registered, read
inline constexpr std::uint8_t kShow = QorLuaRegister | QorLuaPush;    // registered, pushed
inline constexpr std::uint8_t kSchema = QorLuaRegister;               // registered only
inline constexpr std::uint8_t kPushRead = QorLuaPush | QorLuaRead;    // not in the schema
}  // namespace catalogue

class QorLuaCompConverter_QorTransformComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorTransformComp, QorTransformComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kAll>("position", &QorTransformComp::position),
                        QorLuaField<catalogue::kAll>("rotation", &QorTransformComp::rotation),
                        QorLuaField<catalogue::kAll>("scale", &QorTransformComp::scale));
};

class QorLuaCompConverter_QorSpriteComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorSpriteComp, QorSpriteComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("sprite", &QorSpriteComp::sprite),
                        QorLuaField<catalogue::kWrite>("color", &QorSpriteComp::color),
                        QorLuaField<catalogue::kWrite>("sortingOrder", &QorSpriteComp::sortingOrder));
};

class QorLuaCompConverter_QorRenderMeshComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorRenderMeshComp, QorRenderMeshComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("visible", &QorRenderMeshComp::visible),
                        QorLuaField<catalogue::kWrite>("mesh", &QorRenderMeshComp::mesh),
                        QorLuaField<catalogue::kWrite>("material", &QorRenderMeshComp::material),
                        QorLuaField<catalogue::kWrite>("renderLayer", &QorRenderMeshComp::renderLayer),
                        QorLuaField<catalogue::kWrite>("sortingLayer", &QorRenderMeshComp::sortingLayer),
                        QorLuaField<catalogue::kWrite>("orderInLayer", &QorRenderMeshComp::orderInLayer),
                        QorLuaField<catalogue::kWrite>("floatParameters", &QorRenderMeshComp::floatParameters),
                        QorLuaField<catalogue::kWrite>("colorParameters", &QorRenderMeshComp::colorParameters));
};

class QorLuaCompConverter_QorCameraComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorCameraComp, QorCameraComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("orthographic", &QorCameraComp::orthographic),
                        QorLuaField<catalogue::kWrite>("fieldOfView", &QorCameraComp::fieldOfView),
                        QorLuaField<catalogue::kWrite>("clipping", &QorCameraComp::clipping),
                        QorLuaField<catalogue::kShow>("pixelWidth", &QorCameraComp::pixelWidth),
                        QorLuaField<catalogue::kShow>("pixelHeight", &QorCameraComp::pixelHeight),
                        QorLuaField<catalogue::kWrite>("cameraType", &QorCameraComp::cameraType),
                        QorLuaField<catalogue::kWrite>("clearFlags", &QorCameraComp::clearFlags),
                        QorLuaField<catalogue::kWrite>("isCustomSkybox", &QorCameraComp::isCustomSkybox),
                        QorLuaField<catalogue::kWrite>("skyboxMaterial", &QorCameraComp::skyboxMaterial));
};

class QorLuaCompConverter_QorSkeletonComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorSkeletonComp, QorSkeletonComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("skeletonData", &QorSkeletonComp::skeletonData),
                        QorLuaField<catalogue::kWrite>("personaData", &QorSkeletonComp::personaData),
                        QorLuaField<catalogue::kWrite>("renderLayer", &QorSkeletonComp::renderLayer),
                        QorLuaField<catalogue::kWrite>("sortingLayer", &QorSkeletonComp::sortingLayer),
                        QorLuaField<catalogue::kWrite>("orderInLayer", &QorSkeletonComp::orderInLayer),
                        QorLuaField<catalogue::kWrite>("visible", &QorSkeletonComp::visible),
                        QorLuaField<catalogue::kWrite>("floatParameters", &QorSkeletonComp::floatParameters),
                        QorLuaField<catalogue::kWrite>("colorParameters", &QorSkeletonComp::colorParameters),
                        QorLuaField<catalogue::kSchema>("sockets", &QorSkeletonComp::sockets),
                        QorLuaField<catalogue::kWrite>("offset", &QorSkeletonComp::offset));

protected:
    // The sockets table is built anew every step from the socket dictionary.
    void PushFields(lua_State* L, const QorSkeletonComp& comp, QorScriptedUnityObjectManager* manager,
                    int keys) override;
};

class QorLuaCompConverter_QorPlayerComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorPlayerComp, QorPlayerComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("animationName", &QorPlayerComp::animationName),
                        QorLuaField<catalogue::kWrite>("loop", &QorPlayerComp::loop),
                        QorLuaField<catalogue::kWrite>("timeScale", &QorPlayerComp::timeScale),
                        QorLuaField<catalogue::kWrite>("paused", &QorPlayerComp::paused),
                        QorLuaField<catalogue::kWrite>("resetCurrentTime", &QorPlayerComp::resetCurrentTime),
                        QorLuaField<catalogue::kWrite>("currentPauseTime", &QorPlayerComp::currentPauseTime));

public:
    // A reset request reaches the host once: the read stores false in the table.
    QorPlayerComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

class QorLuaCompConverter_QorGraphComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorGraphComp, QorGraphComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("graph", &QorGraphComp::graph),
                        QorLuaField<catalogue::kWrite>("timeScale", &QorGraphComp::timeScale),
                        QorLuaField<catalogue::kWrite>("parameters", &QorGraphComp::parameters),
                        QorLuaField<catalogue::kWrite>("paused", &QorGraphComp::paused),
                        QorLuaField<catalogue::kWrite>("currentPauseTime", &QorGraphComp::currentPauseTime));
};

class QorLuaCompConverter_QorRigidbodyComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorRigidbodyComp, QorRigidbodyComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kAll>("simulate", &QorRigidbodyComp::simulate),
                        QorLuaField<catalogue::kAll>("velocity", &QorRigidbodyComp::velocity),
                        QorLuaField<catalogue::kAll>("gravityScale", &QorRigidbodyComp::gravityScale),
                        QorLuaField<catalogue::kAll>("pausing", &QorRigidbodyComp::pausing),
                        QorLuaField<catalogue::kAll>("pauseTimer", &QorRigidbodyComp::pauseTimer),
                        QorLuaField<catalogue::kAll>("accumulateVelocity", &QorRigidbodyComp::accumulateVelocity));
};

class QorLuaCompConverter_QorColliderComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorColliderComp, QorColliderComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields = std::make_tuple(
        QorLuaField<catalogue::kWrite>("colliderType", &QorColliderComp::colliderType),
        QorLuaField<catalogue::kWrite>("layer", &QorColliderComp::layer),
        QorLuaField<catalogue::kWrite>("isTrigger", &QorColliderComp::isTrigger),
        QorLuaField<catalogue::kWrite>("generateOverlapEvents", &QorColliderComp::generateOverlapEvents),
        QorLuaField<catalogue::kWrite>("center", &QorColliderComp::center),
        QorLuaField<catalogue::kWrite>("size", &QorColliderComp::size),
        QorLuaField<catalogue::kWrite>("skinWidth", &QorColliderComp::skinWidth),
        QorLuaField<catalogue::kWrite>("outlineColor", &QorColliderComp::outlineColor),
        QorLuaField<catalogue::kWrite>("color", &QorColliderComp::color));
};

class QorLuaCompConverter_QorAudioListenerComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorAudioListenerComp, QorAudioListenerComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kShow>("isDefaultListener", &QorAudioListenerComp::isDefaultListener));
};

class QorLuaCompConverter_QorAudioObjComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorAudioObjComp, QorAudioObjComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::TableOnly;
    static constexpr auto fields = std::make_tuple();
};

class QorLuaCompConverter_QorVisualEffectComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorVisualEffectComp, QorVisualEffectComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kPushRead>("personaData", &QorVisualEffectComp::personaData),
                        QorLuaField<catalogue::kWrite>("prefab", &QorVisualEffectComp::prefab),
                        QorLuaField<catalogue::kAll>("autoPlay", &QorVisualEffectComp::autoPlay),
                        QorLuaField<catalogue::kAll>("timeScale", &QorVisualEffectComp::timeScale),
                        QorLuaField<catalogue::kAll>("lifetime", &QorVisualEffectComp::lifetime),
                        QorLuaField<catalogue::kAll>("affectByTimeScale", &QorVisualEffectComp::affectByTimeScale),
                        QorLuaField<catalogue::kPushRead>("command", &QorVisualEffectComp::command));

protected:
    // The prefab is pushed as a child of the persona data.
    void PushFields(lua_State* L, const QorVisualEffectComp& comp, QorScriptedUnityObjectManager* manager,
                    int keys) override;
};

class QorLuaCompConverter_QorTextMeshComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorTextMeshComp, QorTextMeshComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::TableOnly;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kSchema>("isDirty", &QorTextMeshComp::isDirty));

public:
    // "text" and "parameters" are read only when "isDirty"; keyed entries are localised.
    QorTextMeshComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

class QorLuaCompConverter_QorVideoChannelComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorVideoChannelComp, QorVideoChannelComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kAll>("id", &QorVideoChannelComp::id),
                        QorLuaField<catalogue::kAll>("scaleMode", &QorVideoChannelComp::scaleMode),
                        QorLuaField<catalogue::kAll>("duration", &QorVideoChannelComp::duration),
                        QorLuaField<catalogue::kAll>("alpha", &QorVideoChannelComp::alpha),
                        QorLuaField<catalogue::kAll>("playingTime", &QorVideoChannelComp::playingTime),
                        QorLuaField<catalogue::kAll>("direction", &QorVideoChannelComp::direction));
};

class QorLuaCompConverter_LayerMaskOverrideComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_LayerMaskOverrideComp, QorLayerMaskOverrideComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("layer", &QorLayerMaskOverrideComp::layer));
};

class QorLuaCompConverter_QorColorAdjustmentsComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorColorAdjustmentsComp, QorColorAdjustmentsComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("saturation", &QorColorAdjustmentsComp::saturation));
};

class QorScreenConverter_QorScreenComp final
    : public QorLuaSchemaCompConverter<QorScreenConverter_QorScreenComp, QorScreenComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields = std::make_tuple(QorLuaField<catalogue::kShow>("width", &QorScreenComp::width),
                                                   QorLuaField<catalogue::kShow>("height", &QorScreenComp::height));
};

class QorLuaCompConverter_QorBuildInfoComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorBuildInfoComp, QorBuildInfoComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kShow>("buildVersion", &QorBuildInfoComp::buildVersion),
                        QorLuaField<catalogue::kShow>("assetVersion", &QorBuildInfoComp::assetVersion),
                        QorLuaField<catalogue::kShow>("svn", &QorBuildInfoComp::svn),
                        QorLuaField<catalogue::kShow>("channel", &QorBuildInfoComp::channel));
};

class QorLuaCompConverter_SceneTinterComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_SceneTinterComp, SceneTinterComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields = std::make_tuple(QorLuaField<catalogue::kWrite>("tint", &SceneTinterComp::tint));
};

class QorLuaCompConverter_AnimationPlayerComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_AnimationPlayerComp, AnimationPlayerComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kAllNoText>("animationName", &AnimationPlayerComp::animationName),
                        QorLuaField<catalogue::kAll>("auto", &AnimationPlayerComp::autoPlay),
                        QorLuaField<catalogue::kAll>("normalizedTime", &AnimationPlayerComp::normalizedTime),
                        QorLuaField<catalogue::kAll>("speed", &AnimationPlayerComp::speed));
};

class QorLuaCompConverter_QorAnimationPlayerComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorAnimationPlayerComp, QorAnimationPlayerComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kAll>("prefab", &QorAnimationPlayerComp::prefab),
                        QorLuaField<catalogue::kAll>("timescale", &QorAnimationPlayerComp::timescale),
                        QorLuaField<catalogue::kAll>("playAutomatically", &QorAnimationPlayerComp::playAutomatically),
                        QorLuaField<catalogue::kAllNoText>("animationName", &QorAnimationPlayerComp::animationName));
};

class QorLuaCompConverter_DodgeSceneBlurComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_DodgeSceneBlurComp, DodgeSceneBlurComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("direction", &DodgeSceneBlurComp::direction));
};

class QorLuaCompConverter_QorBehaviourTreeDebugComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorBehaviourTreeDebugComp, QorBehaviourTreeDebugComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::EntityOnly;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("fileGuid", &QorBehaviourTreeDebugComp::fileGuid));

public:
    // "nodes" is an array of {status = n}, not a registered field.
    QorBehaviourTreeDebugComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

class QorLuaCompConverter_TwHeadshotModifyComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_TwHeadshotModifyComp, TwHeadshotModifyComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kAll>("image", &TwHeadshotModifyComp::image),
                        QorLuaField<catalogue::kAll>("changeImage", &TwHeadshotModifyComp::changeImage));
};

class QorLuaCompConverter_QorHotfixDownloadComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorHotfixDownloadComp, QorHotfixDownloadComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("path", &QorHotfixDownloadComp::path),
                        QorLuaField<catalogue::kWrite>("guid", &QorHotfixDownloadComp::guid),
                        QorLuaField<catalogue::kShow>("prograss", &QorHotfixDownloadComp::prograss),
                        QorLuaField<catalogue::kShow>("isCompleted", &QorHotfixDownloadComp::isCompleted),
                        QorLuaField<catalogue::kAll>("downloading", &QorHotfixDownloadComp::downloading));
};

class QorLuaCompConverter_LineRendererComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_LineRendererComp, LineRendererComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("visible", &LineRendererComp::visible),
                        QorLuaField<catalogue::kWrite>("path", &LineRendererComp::path),
                        QorLuaField<catalogue::kAll>("lineRendererPrefab", &LineRendererComp::lineRendererPrefab));
};

class QorLuaCompConverter_QorTimeScaleComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorTimeScaleComp, QorTimeScaleComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("timeScale", &QorTimeScaleComp::timeScale),
                        QorLuaField<catalogue::kWrite>("time", &QorTimeScaleComp::time));
};

class QorLuaCompConverter_QorGlobalTimeScaleComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorGlobalTimeScaleComp, QorGlobalTimeScaleComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("timeScale", &QorGlobalTimeScaleComp::timeScale),
                        QorLuaField<catalogue::kWrite>("time", &QorGlobalTimeScaleComp::time));
};

class QorLuaCompConverter_FollowEntityComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_FollowEntityComp, FollowEntityComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kAll>("targetId", &FollowEntityComp::targetId),
                        QorLuaField<catalogue::kAll>("followId", &FollowEntityComp::followId),
                        QorLuaField<catalogue::kAll>("followFlip", &FollowEntityComp::followFlip),
                        QorLuaField<catalogue::kAll>("offset", &FollowEntityComp::offset),
                        QorLuaField<catalogue::kAll>("axis", &FollowEntityComp::axis),
                        QorLuaField<catalogue::kAll>("physicFollow", &FollowEntityComp::physicFollow));
};

class QorLuaCompConverter_BulletHitEffectComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_BulletHitEffectComp, BulletHitEffectComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("rotation", &BulletHitEffectComp::rotation));
};

class QorLuaCompConverter_MeleeHitEffectComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_MeleeHitEffectComp, MeleeHitEffectComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields = std::make_tuple(QorLuaField<catalogue::kWrite>("scale", &MeleeHitEffectComp::scale));
};

class QorLuaCompConverter_HideFrontSceneComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_HideFrontSceneComp, HideFrontSceneComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("cullDepth", &HideFrontSceneComp::cullDepth),
                        QorLuaField<catalogue::kWrite>("proportion", &HideFrontSceneComp::proportion));
};

class QorLuaCompConverter_RenderFeaturesComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_RenderFeaturesComp, RenderFeaturesComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("outline", &RenderFeaturesComp::outline));
};

class QorLuaCompConverter_QorUnityAnimatorComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorUnityAnimatorComp, QorUnityAnimatorComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
    static constexpr auto fields =
        std::make_tuple(QorLuaField<catalogue::kWrite>("prefab", &QorUnityAnimatorComp::prefab),
                        QorLuaField<catalogue::kWrite>("timeScale", &QorUnityAnimatorComp::timeScale));
};

// A new converter table (catalogue order, each in its type's slot), for the
// QorLuaCompConverterTable service.
std::unique_ptr<QorLuaCompConverterTable> QorMakeLuaCompConverters();

// The catalogue's converter classes in row order, for walks over all of them.
using QorLuaCompConverterCatalogue = QorTypeList<
    QorLuaCompConverter_QorTransformComp, QorLuaCompConverter_QorSpriteComp, QorLuaCompConverter_QorRenderMeshComp,
    QorLuaCompConverter_QorCameraComp, QorLuaCompConverter_QorSkeletonComp, QorLuaCompConverter_QorPlayerComp,
    QorLuaCompConverter_QorGraphComp, QorLuaCompConverter_QorRigidbodyComp, QorLuaCompConverter_QorColliderComp,
    QorLuaCompConverter_QorAudioListenerComp, QorLuaCompConverter_QorAudioObjComp,
    QorLuaCompConverter_QorVisualEffectComp, QorLuaCompConverter_QorTextMeshComp,
    QorLuaCompConverter_QorVideoChannelComp, QorLuaCompConverter_LayerMaskOverrideComp,
    QorLuaCompConverter_QorColorAdjustmentsComp, QorScreenConverter_QorScreenComp, QorLuaCompConverter_QorBuildInfoComp,
    QorLuaCompConverter_SceneTinterComp, QorLuaCompConverter_AnimationPlayerComp,
    QorLuaCompConverter_QorAnimationPlayerComp, QorLuaCompConverter_DodgeSceneBlurComp,
    QorLuaCompConverter_QorBehaviourTreeDebugComp, QorLuaCompConverter_TwHeadshotModifyComp,
    QorLuaCompConverter_QorHotfixDownloadComp, QorLuaCompConverter_LineRendererComp,
    QorLuaCompConverter_QorTimeScaleComp, QorLuaCompConverter_QorGlobalTimeScaleComp,
    QorLuaCompConverter_FollowEntityComp, QorLuaCompConverter_BulletHitEffectComp,
    QorLuaCompConverter_MeleeHitEffectComp, QorLuaCompConverter_HideFrontSceneComp,
    QorLuaCompConverter_RenderFeaturesComp, QorLuaCompConverter_QorUnityAnimatorComp>;

}  // namespace qor
