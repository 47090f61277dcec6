#pragma once
// The native component types in declaration order; a type's position in
// QorNativeCompTypes is its type index, fixed for the build and never stored.
//
// The types belong to several layers. Those of this layer (indices 21 to 43) are
// defined in ecs/base_components.h. The others are only declared here, so that their
// indices are fixed in one table while their definitions live in the layer that owns
// them (presentation, video, physics, content download, sound, skeletal animation,
// the graph definitions, the development samples). A store QorCompCollection<T> is
// instantiated only where T is complete, and the entity core reaches every store
// through its untyped base, so this layer never needs the higher layers' definitions.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "ecs/type_name.h"

namespace qor {

// Presentation (0 to 12).
struct RenderFeaturesComp;
struct TwHeadshotModifyComp;
struct AnimationPlayerComp;
struct AnimationPlayerRuntimeComp;
struct DodgeSceneBlurComp;
struct FollowEntityComp;
struct HideFrontSceneComp;
struct LineRendererComp;
struct LineRendererRuntimeComp;
struct SceneTinterComp;
struct SceneTinterRuntimeComp;
struct BulletHitEffectComp;
struct MeleeHitEffectComp;
// Video (13, 14).
struct QorVideoChannelComp;
struct QorVideoPlayerComp;
// Physics (15 to 18).
struct QorColliderComp;
struct QorPhysicsBodyComp;
struct QorPhysicsWorldComp;
struct QorRigidbodyComp;
// Content download (19, 20).
struct QorHotfixDownloadCenterComp;
struct QorHotfixDownloadComp;
// Framework base components (21 to 43), defined in ecs/base_components.h.
struct QorAnimationPlayerComp;
struct QorAnimationPlayerRuntimeComp;
struct QorBehaviourTreeDebugComp;
struct QorBuildInfoComp;
struct QorCameraComp;
struct QorGlobalTimeScaleComp;
struct QorLayerMaskOverrideComp;
struct QorLayerMaskOverrideRuntimeComp;
struct QorRenderMeshComp;
struct QorRenderObjectComp;
struct QorScreenComp;
struct QorSpriteComp;
struct QorSpriteRenderComp;
struct QorTextMeshComp;
struct QorTextMeshRuntimeComp;
struct QorTimeScaleComp;
struct QorTransformComp;
struct QorUnityAnimatorComp;
struct QorUnityAnimatorRuntimeComp;
struct QorUnityCameraComp;
struct QorVisualEffectComp;
struct QorVisualEffectRuntimeComp;
struct QorColorAdjustmentsComp;
// Sound (44 to 48).
struct QorAudioListenerComp;
struct QorAudioLoaderComp;
struct QorAudioObjComp;
struct QorAudioSystemComp;
struct QorAudioVoiceAssetComp;
// Skeletal animation (49 to 56).
struct QorGraphComp;
struct QorGraphRuntimeComp;
struct QorPersonaRuntimeComp;
struct QorPlayerComp;
struct QorPlayerRuntimeComp;
struct QorSkeletonComp;
struct QorSkeletonRenderComp;
struct QorSkeletonRuntimeComp;
// Graph definitions (57), in the behaviour-tree namespace.
namespace ai {
struct QorBehaviourTreeComp;
}
// Development samples (58).
struct MouseStateComp;

template <class... Ts>
struct QorTypeList {
    static constexpr std::size_t size = sizeof...(Ts);
};

using QorNativeCompTypes = QorTypeList<
    RenderFeaturesComp, TwHeadshotModifyComp, AnimationPlayerComp, AnimationPlayerRuntimeComp, DodgeSceneBlurComp,
    FollowEntityComp, HideFrontSceneComp, LineRendererComp, LineRendererRuntimeComp, SceneTinterComp,
    SceneTinterRuntimeComp, BulletHitEffectComp, MeleeHitEffectComp, QorVideoChannelComp, QorVideoPlayerComp,
    QorColliderComp, QorPhysicsBodyComp, QorPhysicsWorldComp, QorRigidbodyComp, QorHotfixDownloadCenterComp,
    QorHotfixDownloadComp, QorAnimationPlayerComp, QorAnimationPlayerRuntimeComp, QorBehaviourTreeDebugComp,
    QorBuildInfoComp, QorCameraComp, QorGlobalTimeScaleComp, QorLayerMaskOverrideComp, QorLayerMaskOverrideRuntimeComp,
    QorRenderMeshComp, QorRenderObjectComp, QorScreenComp, QorSpriteComp, QorSpriteRenderComp, QorTextMeshComp,
    QorTextMeshRuntimeComp, QorTimeScaleComp, QorTransformComp, QorUnityAnimatorComp, QorUnityAnimatorRuntimeComp,
    QorUnityCameraComp, QorVisualEffectComp, QorVisualEffectRuntimeComp, QorColorAdjustmentsComp, QorAudioListenerComp,
    QorAudioLoaderComp, QorAudioObjComp, QorAudioSystemComp, QorAudioVoiceAssetComp, QorGraphComp, QorGraphRuntimeComp,
    QorPersonaRuntimeComp, QorPlayerComp, QorPlayerRuntimeComp, QorSkeletonComp, QorSkeletonRenderComp,
    QorSkeletonRuntimeComp, ai::QorBehaviourTreeComp, MouseStateComp>;

namespace detail {
template <class T, class List>
struct TypeIndexIn;
template <class T, class... Ts>
struct TypeIndexIn<T, QorTypeList<Ts...>> {
    static constexpr int Find() {
        constexpr bool hits[] = {std::is_same_v<T, Ts>...};
        for (int i = 0; i < static_cast<int>(sizeof...(Ts)); ++i) {
            if (hits[i]) return i;
        }
        return -1;
    }
    static constexpr int value = Find();
};
}  // namespace detail

// The number of native component types (59 in this build).
inline constexpr int QorNativeCompTypeCount = static_cast<int>(QorNativeCompTypes::size);

// True for the types of the table; a store exists only for them.
template <class T>
concept QorRegisteredComp = detail::TypeIndexIn<std::remove_cv_t<T>, QorNativeCompTypes>::value >= 0;

// T's type index; works on a type that is only declared.
template <QorRegisteredComp T>
inline constexpr int QorCompTypeIndex = detail::TypeIndexIn<std::remove_cv_t<T>, QorNativeCompTypes>::value;

// T's type name without namespace, as messages give it.
template <QorRegisteredComp T>
inline constexpr std::string_view QorCompTypeName = detail::TypeName<T>;

namespace detail {
template <class... Ts>
constexpr std::array<std::string_view, sizeof...(Ts)> TypeNames(QorTypeList<Ts...>*) {
    return {TypeName<Ts>...};
}
}  // namespace detail

// Type names in type index order, for messages about a store known only by index.
inline constexpr std::array<std::string_view, QorNativeCompTypes::size> QorNativeCompTypeNames =
    detail::TypeNames(static_cast<QorNativeCompTypes*>(nullptr));

static_assert(QorNativeCompTypeCount == 59);
static_assert(QorCompTypeIndex<RenderFeaturesComp> == 0);
static_assert(QorCompTypeIndex<QorColliderComp> == 15);
static_assert(QorCompTypeIndex<QorAnimationPlayerComp> == 21);
static_assert(QorCompTypeIndex<QorTransformComp> == 37);
static_assert(QorCompTypeIndex<QorColorAdjustmentsComp> == 43);
static_assert(QorCompTypeIndex<QorGraphComp> == 49);
static_assert(QorCompTypeIndex<ai::QorBehaviourTreeComp> == 57);
static_assert(QorCompTypeIndex<MouseStateComp> == 58);
static_assert(QorNativeCompTypeNames[37] == "QorTransformComp");
static_assert(QorNativeCompTypeNames[57] == "QorBehaviourTreeComp");
static_assert(QorNativeCompTypeNames[58] == "MouseStateComp");

}  // namespace qor
