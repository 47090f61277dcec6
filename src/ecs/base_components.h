#pragma once
// The framework's base components (type indices 21 to 43). Each is a plain value
// record with a Reset that sets the defaults of the fields it names; see
// ecs/comp_kinds.h for the conventions every component follows.
//
// Placeholders: the records below hold their place in the type table and carry no
// fields yet; their fields, kinds and defaults are filled in here.
#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"

namespace qor {

struct QorAnimationPlayerComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorAnimationPlayerComp> == 21);

struct QorAnimationPlayerRuntimeComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorAnimationPlayerRuntimeComp> == 22);

struct QorBehaviourTreeDebugComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorBehaviourTreeDebugComp> == 23);

struct QorBuildInfoComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorBuildInfoComp> == 24);

struct QorCameraComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorCameraComp> == 25);

struct QorGlobalTimeScaleComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorGlobalTimeScaleComp> == 26);

struct QorLayerMaskOverrideComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorLayerMaskOverrideComp> == 27);

struct QorLayerMaskOverrideRuntimeComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorLayerMaskOverrideRuntimeComp> == 28);

struct QorRenderMeshComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorRenderMeshComp> == 29);

struct QorRenderObjectComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorRenderObjectComp> == 30);

struct QorScreenComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorScreenComp> == 31);

struct QorSpriteComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorSpriteComp> == 32);

struct QorSpriteRenderComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorSpriteRenderComp> == 33);

struct QorTextMeshComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorTextMeshComp> == 34);

struct QorTextMeshRuntimeComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorTextMeshRuntimeComp> == 35);

struct QorTimeScaleComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorTimeScaleComp> == 36);

struct QorTransformComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorTransformComp> == 37);

struct QorUnityAnimatorComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorUnityAnimatorComp> == 38);

struct QorUnityAnimatorRuntimeComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorUnityAnimatorRuntimeComp> == 39);

struct QorUnityCameraComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorUnityCameraComp> == 40);

struct QorVisualEffectComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorVisualEffectComp> == 41);

struct QorVisualEffectRuntimeComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorVisualEffectRuntimeComp> == 42);

struct QorColorAdjustmentsComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<QorColorAdjustmentsComp> == 43);

}  // namespace qor
