/*
 * Ties each mirrored component type to its converter at compile time, as an alias where the type's
 * description is enough and as a class where the push or the read needs code. The catalogue list
 * at the end gathers them and drives two walks: QorMakeLuaCompConverters makes the converter
 * objects, and the "addComp" and "removeComp" code makes its per-type functions. A new converter
 * therefore has to be declared and also put in the list, or its type gets neither a slot nor a
 * command. Both walks place their results by component type index, so the order of the list does
 * not decide where a converter lands.
 */
#pragma once
// The converters of the 35 mirrored component types, in catalogue order. Each
// declares the read-only flag for the native library and how its push works (one
// alias line each); the Lua schema, the pushed and the read fields come from the
// comp type's own description (defaults from its Reset). The few with special
// cases are classes that override the push or the read.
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

using QorLuaCompConverter_QorTransformComp = QorLuaPlainCompConverter<QorTransformComp, 0, QorLuaPushMode::Fields>;
using QorLuaCompConverter_QorSpriteComp = QorLuaPlainCompConverter<QorSpriteComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_QorRenderMeshComp = QorLuaPlainCompConverter<QorRenderMeshComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_QorCameraComp = QorLuaPlainCompConverter<QorCameraComp, 0, QorLuaPushMode::Fields>;

// Overrides only the push; the read is the inherited one. The sockets sit behind a pointer to a
// map, which becomes a table of tables keyed by socket name, each with a position and a rotation.
// Scripts should look sockets up again through the comp: a table kept from an earlier step is
// replaced, not updated.
class QorLuaCompConverter_QorSkeletonComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorSkeletonComp, QorSkeletonComp> {
public:
    // The two constants stand for the second and third arguments of the alias converters, so this
    // pair matches <QorTransformComp, 0, QorLuaPushMode::Fields>. Being static, they can be read
    // from the class without an object.
    static constexpr int readOnly = 0;
    // This is the one class here that overrides the field push, and it uses Fields. The classes
    // that override the read use None, TableOnly or EntityOnly.
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::Fields;

protected:
    // The sockets table is built anew every step from the socket dictionary.
    void PushFields(lua_State* L, const QorSkeletonComp& comp, QorScriptedUnityObjectManager* manager,
                    int keys) override;
};

// Its read changes the script's table, so reading twice is not the same as reading once: with
// resetCurrentTime = true the first read returns the request and the second finds false. "addComp"
// reads through this converter as well, which clears the flag when the command is created, not
// when it runs. Code that only wants to look at the comp should not call the read.
class QorLuaCompConverter_QorPlayerComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorPlayerComp, QorPlayerComp> {
public:
    static constexpr int readOnly = 0;
    // The mode concerns the push alone. The false stored in resetCurrentTime is written by the
    // read, so it reaches the table in spite of None.
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::None;

public:
    // A reset request reaches the host once: the read stores false in the table.
    QorPlayerComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

using QorLuaCompConverter_QorGraphComp = QorLuaPlainCompConverter<QorGraphComp, 0, QorLuaPushMode::None>;
using QorLuaCompConverter_QorRigidbodyComp = QorLuaPlainCompConverter<QorRigidbodyComp, 1, QorLuaPushMode::Fields>;
using QorLuaCompConverter_QorColliderComp = QorLuaPlainCompConverter<QorColliderComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_QorAudioListenerComp =
    QorLuaPlainCompConverter<QorAudioListenerComp, 1, QorLuaPushMode::Fields>;
using QorLuaCompConverter_QorAudioObjComp = QorLuaPlainCompConverter<QorAudioObjComp, 1, QorLuaPushMode::TableOnly>;
using QorLuaCompConverter_QorVisualEffectComp =
    QorLuaPlainCompConverter<QorVisualEffectComp, 0, QorLuaPushMode::Fields>;

// The comp holds finished text, not keys: localisation happens during the read, so a key is looked
// up again only when a later read finds isDirty set. A read with isDirty false returns the
// defaults and not the last text, so whoever takes the comp has to test isDirty before using the
// text or the parameters. Unlike the player's read, this one leaves the flag in the script's table
// as it was.
class QorLuaCompConverter_QorTextMeshComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorTextMeshComp, QorTextMeshComp> {
public:
    // The script owns the text and the dirty flag, and the read takes both from its table without
    // writing anything back.
    static constexpr int readOnly = 0;
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::TableOnly;

public:
    // "text" and "parameters" are read only when "isDirty"; keyed entries are localised.
    QorTextMeshComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

using QorLuaCompConverter_QorVideoChannelComp =
    QorLuaPlainCompConverter<QorVideoChannelComp, 1, QorLuaPushMode::Fields>;
using QorLuaCompConverter_LayerMaskOverrideComp =
    QorLuaPlainCompConverter<QorLayerMaskOverrideComp, 0, QorLuaPushMode::None>;
using QorLuaCompConverter_QorColorAdjustmentsComp =
    QorLuaPlainCompConverter<QorColorAdjustmentsComp, 0, QorLuaPushMode::None>;
using QorScreenConverter_QorScreenComp = QorLuaPlainCompConverter<QorScreenComp, 1, QorLuaPushMode::Fields>;
using QorLuaCompConverter_QorBuildInfoComp = QorLuaPlainCompConverter<QorBuildInfoComp, 1, QorLuaPushMode::Fields>;
using QorLuaCompConverter_SceneTinterComp = QorLuaPlainCompConverter<SceneTinterComp, 0, QorLuaPushMode::None>;
using QorLuaCompConverter_AnimationPlayerComp =
    QorLuaPlainCompConverter<AnimationPlayerComp, 0, QorLuaPushMode::Fields>;
using QorLuaCompConverter_QorAnimationPlayerComp =
    QorLuaPlainCompConverter<QorAnimationPlayerComp, 0, QorLuaPushMode::Fields>;
using QorLuaCompConverter_DodgeSceneBlurComp = QorLuaPlainCompConverter<DodgeSceneBlurComp, 0, QorLuaPushMode::None>;

// Reads the registered fields in the usual way and then collects "nodes" by hand, keeping just the
// status of each node. For nodes = {{status = 2}, {status = 0}} the comp gets the list 2, 0. The
// list is new on every read and shared by pointer, so copies of the comp refer to the same
// statuses.
class QorLuaCompConverter_QorBehaviourTreeDebugComp final
    : public QorLuaSchemaCompConverter<QorLuaCompConverter_QorBehaviourTreeDebugComp, QorBehaviourTreeDebugComp> {
public:
    static constexpr int readOnly = 0;
    // No other converter in the catalogue uses this mode, so a change to how it works touches this
    // component alone.
    static constexpr QorLuaPushMode pushMode = QorLuaPushMode::EntityOnly;

public:
    // "nodes" is an array of {status = n}, not a registered field.
    QorBehaviourTreeDebugComp ReadCompFromLua(lua_State* L, QorScriptedUnityObjectManager* manager) override;
};

using QorLuaCompConverter_TwHeadshotModifyComp =
    QorLuaPlainCompConverter<TwHeadshotModifyComp, 1, QorLuaPushMode::Fields>;
using QorLuaCompConverter_QorHotfixDownloadComp =
    QorLuaPlainCompConverter<QorHotfixDownloadComp, 0, QorLuaPushMode::Fields>;
using QorLuaCompConverter_LineRendererComp = QorLuaPlainCompConverter<LineRendererComp, 0, QorLuaPushMode::Fields>;
using QorLuaCompConverter_QorTimeScaleComp = QorLuaPlainCompConverter<QorTimeScaleComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_QorGlobalTimeScaleComp =
    QorLuaPlainCompConverter<QorGlobalTimeScaleComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_FollowEntityComp = QorLuaPlainCompConverter<FollowEntityComp, 1, QorLuaPushMode::Fields>;
using QorLuaCompConverter_BulletHitEffectComp = QorLuaPlainCompConverter<BulletHitEffectComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_MeleeHitEffectComp = QorLuaPlainCompConverter<MeleeHitEffectComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_HideFrontSceneComp = QorLuaPlainCompConverter<HideFrontSceneComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_RenderFeaturesComp = QorLuaPlainCompConverter<RenderFeaturesComp, 0, QorLuaPushMode::None>;
using QorLuaCompConverter_QorUnityAnimatorComp =
    QorLuaPlainCompConverter<QorUnityAnimatorComp, 1, QorLuaPushMode::None>;
using QorLuaCompConverter_QorBehaviourTreeComp =
    QorLuaPlainCompConverter<ai::QorBehaviourTreeComp, 0, QorLuaPushMode::None>;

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
