/*
 * Defines plain component records and, at the end, describes their fields for the scripts. Each
 * mirrored record names its kind in compKind, and Reset gives the starting values, though several
 * records leave some or all fields alone there. The members have no initialisers of their own, so
 * a field that Reset skips must be written before it is read. A new field in a mirrored record
 * needs a look at three places: the struct, its Reset and its QOR_DEF entry.
 */
#pragma once
// The game's presentation components (type indices 0 to 12), mirrored to the scripts
// except the host-only runtime companions 3, 8 and 10.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ecs/base_components.h"
#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "foundation/defs/def_describe.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"

namespace qor {

struct RenderFeaturesComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    bool outline;

    void Reset() { outline = false; }
};
// Ties the type to its fixed index at compile time, as do the asserts below: if the component
// order changes, the build stops here instead of data being stored under another component's
// number.
static_assert(QorCompTypeIndex<RenderFeaturesComp> == 0);

struct TwHeadshotModifyComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    std::string image;
    bool changeImage;

    // Clears both fields together, so a reused record does not ask for a change with an image left
    // from its last use.
    void Reset() {
        image.clear();
        changeImage = false;
    }
};
static_assert(QorCompTypeIndex<TwHeadshotModifyComp> == 1);

struct AnimationPlayerComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    std::string animationName;
    fix normalizedTime;
    bool autoPlay;  // "auto" on the script side
    fix speed;

    // Starts at the beginning with speed one. animationName and autoPlay are not touched, so a
    // reused record keeps them until they are written.
    void Reset() {
        normalizedTime = fix::Zero;
        speed = fix::One;
    }
};
static_assert(QorCompTypeIndex<AnimationPlayerComp> == 2);

struct DodgeSceneBlurComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    FVector2 direction;

    // Sets nothing: direction has no default and must come from whoever adds the component.
    void Reset() {}
};
static_assert(QorCompTypeIndex<DodgeSceneBlurComp> == 4);

// Keeps an entity at another one; both named by their Lua entity ids.
struct FollowEntityComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    std::int32_t targetId;
    std::int32_t followId;
    bool followFlip;
    FVector3 offset;
    FVector3 axis;
    bool physicFollow;

    // Gives defaults only to the optional settings. The two entity ids and followFlip keep their
    // old values and have to be filled in by the creator.
    void Reset() {
        offset = FVector3::zero;
        axis = FVector3::one;
        physicFollow = false;
    }
};
static_assert(QorCompTypeIndex<FollowEntityComp> == 5);

struct HideFrontSceneComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    fix cullDepth;
    fix proportion;

    // Neither cullDepth nor proportion gets a default, so both must be written before use.
    void Reset() {}
};
static_assert(QorCompTypeIndex<HideFrontSceneComp> == 6);

struct LineRendererComp {
    static constexpr QorCompKind compKind = QorCompKind::Hybrid;
    bool visible;
    QorGameObjectRef lineRendererPrefab;
    std::shared_ptr<std::vector<FVector3>> path;
    FColor pointColor;
    FColor lineColor;

    void Reset() {
        visible = true;
        lineRendererPrefab = nullptr;
        // Makes a new list instead of clearing the old one, because path is shared: another holder
        // of the earlier list keeps its points. After Reset the pointer is never null, only the
        // list is empty.
        path = std::make_shared<std::vector<FVector3>>();
        pointColor = FColor::red;
        lineColor = FColor::green;
    }
};
static_assert(QorCompTypeIndex<LineRendererComp> == 7);

struct SceneTinterComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    FColor tint;

    void Reset() { tint = FColor::white; }
};
static_assert(QorCompTypeIndex<SceneTinterComp> == 9);

struct BulletHitEffectComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    FQuaternion rotation;

    // Identity means no rotation; a quaternion of all zeros would not be a valid rotation.
    void Reset() { rotation = FQuaternion::identity; }
};
static_assert(QorCompTypeIndex<BulletHitEffectComp> == 11);

struct MeleeHitEffectComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    FVector3 scale;

    // One on each axis keeps the effect at its own size, where zero would shrink it to nothing.
    void Reset() { scale = FVector3::one; }
};
static_assert(QorCompTypeIndex<MeleeHitEffectComp> == 12);

// Host-only components, not mirrored to the scripts. They hold their type index
// here; their fields come with the systems that use them.
struct AnimationPlayerRuntimeComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<AnimationPlayerRuntimeComp> == 3);

struct LineRendererRuntimeComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<LineRendererRuntimeComp> == 8);

struct SceneTinterRuntimeComp {
    void Reset() {}
};
static_assert(QorCompTypeIndex<SceneTinterRuntimeComp> == 10);

}  // namespace qor

// The fields of the mirrored records and their script form.
QOR_DEF(qor::RenderFeaturesComp, "RenderFeaturesComp", void, QOR_FIELD(outline, qor::mark::luaWrite));
// The marks follow the kind: fields of ReplicatedHybrid records carry luaAll and those of
// WritableHybrid records luaWrite. Keep the two in step when a record changes its kind.
QOR_DEF(qor::TwHeadshotModifyComp, "TwHeadshotModifyComp", void, QOR_FIELD(image, qor::mark::luaAll),
        QOR_FIELD(changeImage, qor::mark::luaAll));
// The Before mark refers to normalizedTime by a string, so renaming that field means changing the
// text here too.
QOR_DEF(qor::AnimationPlayerComp, "AnimationPlayerComp", void,
        QOR_FIELD(animationName, qor::mark::luaAll, qor::mark::luaNoText), QOR_FIELD(normalizedTime, qor::mark::luaAll),
        QOR_FIELD(autoPlay, qor::mark::luaAll, qor::mark::LuaName{"auto"}, qor::mark::Before{"normalizedTime"}),
        QOR_FIELD(speed, qor::mark::luaAll));
QOR_DEF(qor::DodgeSceneBlurComp, "DodgeSceneBlurComp", void, QOR_FIELD(direction, qor::mark::luaWrite));
QOR_DEF(qor::FollowEntityComp, "FollowEntityComp", void, QOR_FIELD(targetId, qor::mark::luaAll),
        QOR_FIELD(followId, qor::mark::luaAll), QOR_FIELD(followFlip, qor::mark::luaAll),
        QOR_FIELD(offset, qor::mark::luaAll), QOR_FIELD(axis, qor::mark::luaAll),
        QOR_FIELD(physicFollow, qor::mark::luaAll));
QOR_DEF(qor::HideFrontSceneComp, "HideFrontSceneComp", void, QOR_FIELD(cullDepth, qor::mark::luaWrite),
        QOR_FIELD(proportion, qor::mark::luaWrite));
// The one record of kind Hybrid, and its marks are mixed: the prefab has luaAll, visible and path
// have luaWrite, and the two colours have no mark. Its Before mark also names a field by string.
QOR_DEF(qor::LineRendererComp, "LineRendererComp", void, QOR_FIELD(visible, qor::mark::luaWrite),
        QOR_FIELD(lineRendererPrefab, qor::mark::luaAll),
        QOR_FIELD(path, qor::mark::luaWrite, qor::mark::Before{"lineRendererPrefab"}), QOR_FIELD(pointColor),
        QOR_FIELD(lineColor));
QOR_DEF(qor::SceneTinterComp, "SceneTinterComp", void, QOR_FIELD(tint, qor::mark::luaWrite));
QOR_DEF(qor::BulletHitEffectComp, "BulletHitEffectComp", void, QOR_FIELD(rotation, qor::mark::luaWrite));
QOR_DEF(qor::MeleeHitEffectComp, "MeleeHitEffectComp", void, QOR_FIELD(scale, qor::mark::luaWrite));
