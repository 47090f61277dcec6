#pragma once
// The converters of the 35 mirrored component types, in catalogue order. Each
// declares the read-only flag for the native library and how its push works; the
// Lua schema, the pushed and the read fields come from the comp type's own
// description (defaults from its Reset). The few with special cases override the
// push or the read.
#include <cstdint>
#include <string>
#include <tuple>

#include "animation/qor_skeleton_comps.h"
#include "data/graphs/behaviour_tree.h"
#include "ecs/base_components.h"
#include "physics/qor_physics_comps.h"
#include "presentation/game/comps/game_comps.h"
#include "script/qor_lua_comp_converter.h"
#include "script/qor_lua_comp_converter_library.h"
#include "services/media/qor_media_comps.h"

namespace qor {

class QorLuaCompConverter_QorTransformComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorTransformComp, QorTransformComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorSpriteComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorSpriteComp, QorSpriteComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorRenderMeshComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorRenderMeshComp, QorRenderMeshComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorCameraComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorCameraComp, QorCameraComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorSkeletonComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorSkeletonComp, QorSkeletonComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;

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

public:
    // A reset request reaches the host once: the read stores false in the table.
    QorPlayerComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

class QorLuaCompConverter_QorGraphComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorGraphComp, QorGraphComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorRigidbodyComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorRigidbodyComp, QorRigidbodyComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorColliderComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorColliderComp, QorColliderComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorAudioListenerComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorAudioListenerComp, QorAudioListenerComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorAudioObjComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorAudioObjComp, QorAudioObjComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::TableOnly;
};

class QorLuaCompConverter_QorVisualEffectComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorVisualEffectComp, QorVisualEffectComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorTextMeshComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorTextMeshComp, QorTextMeshComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::TableOnly;

public:
    // "text" and "parameters" are read only when "isDirty"; keyed entries are localised.
    QorTextMeshComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

class QorLuaCompConverter_QorVideoChannelComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorVideoChannelComp, QorVideoChannelComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_LayerMaskOverrideComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_LayerMaskOverrideComp, QorLayerMaskOverrideComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorColorAdjustmentsComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorColorAdjustmentsComp, QorColorAdjustmentsComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorScreenConverter_QorScreenComp final
    : public QorLuaSchemaCompConverter<QorScreenConverter_QorScreenComp, QorScreenComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorBuildInfoComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorBuildInfoComp, QorBuildInfoComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_SceneTinterComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_SceneTinterComp, SceneTinterComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_AnimationPlayerComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_AnimationPlayerComp, AnimationPlayerComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorAnimationPlayerComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorAnimationPlayerComp, QorAnimationPlayerComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_DodgeSceneBlurComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_DodgeSceneBlurComp, DodgeSceneBlurComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorBehaviourTreeDebugComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorBehaviourTreeDebugComp, QorBehaviourTreeDebugComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::EntityOnly;

public:
    // "nodes" is an array of {status = n}, not a registered field.
    QorBehaviourTreeDebugComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

class QorLuaCompConverter_TwHeadshotModifyComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_TwHeadshotModifyComp, TwHeadshotModifyComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorHotfixDownloadComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorHotfixDownloadComp, QorHotfixDownloadComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_LineRendererComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_LineRendererComp, LineRendererComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_QorTimeScaleComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorTimeScaleComp, QorTimeScaleComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorGlobalTimeScaleComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorGlobalTimeScaleComp, QorGlobalTimeScaleComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_FollowEntityComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_FollowEntityComp, FollowEntityComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;
};

class QorLuaCompConverter_BulletHitEffectComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_BulletHitEffectComp, BulletHitEffectComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_MeleeHitEffectComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_MeleeHitEffectComp, MeleeHitEffectComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_HideFrontSceneComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_HideFrontSceneComp, HideFrontSceneComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_RenderFeaturesComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_RenderFeaturesComp, RenderFeaturesComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorUnityAnimatorComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorUnityAnimatorComp, QorUnityAnimatorComp> {
public:
    static constexpr int readOnly = 1;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
};

class QorLuaCompConverter_QorBehaviourTreeComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorBehaviourTreeComp, ai::QorBehaviourTreeComp> {
public:
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;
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
    QorLuaCompConverter_RenderFeaturesComp, QorLuaCompConverter_QorUnityAnimatorComp,
    QorLuaCompConverter_QorBehaviourTreeComp>;

}  // namespace qor
