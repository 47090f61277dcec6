/*
 * Defines the data that the scripts and the presentation systems share, without any behaviour.
 * Each component is a struct followed by a static_assert on its type index, and its QOR_DEF line
 * at the end gives the marks for script access and reset. The animation player, line renderer and
 * scene tinter each have a runtime companion, numbered one higher, for state that stays on the
 * host. Those companions declare no compKind.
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
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/render/line_renderer.h"

namespace qor {

struct RenderFeaturesComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    bool outline;
};
// Fails the build when the component's index is not the number written here, so a change in the
// numbering cannot pass unnoticed.
static_assert(QorCompTypeIndex<RenderFeaturesComp> == 0);

struct TwHeadshotModifyComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    std::string image;
    bool changeImage;
};
static_assert(QorCompTypeIndex<TwHeadshotModifyComp> == 1);

struct AnimationPlayerComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    std::string animationName;
    fix normalizedTime;
    // auto is a C++ keyword and cannot name a member, hence the separate script name.
    bool autoPlay;  // "auto" on the script side
    fix speed;
};
static_assert(QorCompTypeIndex<AnimationPlayerComp> == 2);

struct DodgeSceneBlurComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    FVector2 direction;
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
};
static_assert(QorCompTypeIndex<FollowEntityComp> == 5);

struct HideFrontSceneComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    fix cullDepth;
    fix proportion;
};
static_assert(QorCompTypeIndex<HideFrontSceneComp> == 6);

struct LineRendererComp {
    static constexpr QorCompKind compKind = QorCompKind::Hybrid;
    bool visible;
    QorGameObjectRef lineRendererPrefab;
    // Copying the component copies only the pointer, so both copies then see the same points. The
    // pointer is null in a value-initialised component until a vector is assigned.
    std::shared_ptr<std::vector<FVector3>> path;
    FColor pointColor;
    FColor lineColor;
};
static_assert(QorCompTypeIndex<LineRendererComp> == 7);

struct SceneTinterComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    FColor tint;
};
static_assert(QorCompTypeIndex<SceneTinterComp> == 9);

struct BulletHitEffectComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    FQuaternion rotation;
};
static_assert(QorCompTypeIndex<BulletHitEffectComp> == 11);

struct MeleeHitEffectComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    FVector3 scale;
};
static_assert(QorCompTypeIndex<MeleeHitEffectComp> == 12);

// Host-only components, not mirrored to the scripts: the engine objects of the
// presentation systems.
struct AnimationPlayerRuntimeComp {
    // The legacy-animation player of the entity's visual-effect object.
    engine::Handle<engine::Animation> animation;
};
static_assert(QorCompTypeIndex<AnimationPlayerRuntimeComp> == 3);

struct LineRendererRuntimeComp {
    // Separate from the field of the same name in LineRendererComp: writing one does not change
    // the other.
    QorGameObjectRef lineRendererPrefab;
    // The line renderer of the template's own (not pooled) instance.
    engine::Handle<engine::LineRenderer> lineRenderer;
};
static_assert(QorCompTypeIndex<LineRendererRuntimeComp> == 8);

struct SceneTinterRuntimeComp {
    engine::Color lastColor;
};
static_assert(QorCompTypeIndex<SceneTinterRuntimeComp> == 10);

}  // namespace qor

// The fields of each record: roles, Reset defaults and, for mirrored ones, the
// script form. A field without a Reset mark keeps its value across Reset.
QOR_DEF(qor::RenderFeaturesComp, "RenderFeaturesComp", void,
        QOR_FIELD(outline, qor::mark::luaWrite, qor::mark::Reset{false}));
// Both fields are reset, so neither an old image name nor a raised changeImage outlives a reset.
QOR_DEF(qor::TwHeadshotModifyComp, "TwHeadshotModifyComp", void,
        QOR_FIELD(image, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(changeImage, qor::mark::luaAll, qor::mark::Reset{false}));
// The Before mark places autoPlay ahead of normalizedTime in the script form, although it is
// declared after it: animationName, auto, normalizedTime, speed. A reset renews normalizedTime and
// returns speed to one, but animationName and autoPlay keep their old values and must be written
// again on reuse.
QOR_DEF(qor::AnimationPlayerComp, "AnimationPlayerComp", void,
        QOR_FIELD(animationName, qor::mark::unserialized, qor::mark::luaAll, qor::mark::luaNoText),
        QOR_FIELD(normalizedTime, qor::mark::unserialized, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(autoPlay, qor::mark::unserialized, qor::mark::luaAll, qor::mark::LuaName{"auto"},
                  qor::mark::Before{"normalizedTime"}),
        QOR_FIELD(speed, qor::mark::unserialized, qor::mark::luaAll, qor::mark::Reset{qor::fix::One}));
QOR_DEF(qor::AnimationPlayerRuntimeComp, "AnimationPlayerRuntimeComp", void,
        QOR_FIELD(animation, qor::mark::unserialized));
QOR_DEF(qor::DodgeSceneBlurComp, "DodgeSceneBlurComp", void,
        QOR_FIELD(direction, qor::mark::unserialized, qor::mark::luaWrite));
// After a reset targetId, followId and followFlip still hold their previous values, so a reused
// component names the old entities until the ids are written. offset, axis and physicFollow do
// return to their defaults.
QOR_DEF(qor::FollowEntityComp, "FollowEntityComp", void, QOR_FIELD(targetId, qor::mark::luaAll),
        QOR_FIELD(followId, qor::mark::luaAll), QOR_FIELD(followFlip, qor::mark::luaAll),
        QOR_FIELD(offset, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(axis, qor::mark::luaAll, qor::mark::Reset{qor::FVector3::one}),
        QOR_FIELD(physicFollow, qor::mark::luaAll, qor::mark::Reset{false}));
QOR_DEF(qor::HideFrontSceneComp, "HideFrontSceneComp", void, QOR_FIELD(cullDepth, qor::mark::luaWrite),
        QOR_FIELD(proportion, qor::mark::luaWrite));
// The two colours carry no Lua mark, unlike the other three fields, so marking them is part of
// opening them to scripts. path goes before lineRendererPrefab in the script form though it is
// declared after it.
QOR_DEF(qor::LineRendererComp, "LineRendererComp", void,
        QOR_FIELD(visible, qor::mark::luaWrite, qor::mark::Reset{true}),
        QOR_FIELD(lineRendererPrefab, qor::mark::luaAll, qor::mark::resetFresh),
        QOR_FIELD(path, qor::mark::luaWrite, qor::mark::Before{"lineRendererPrefab"}, qor::mark::resetNew),
        QOR_FIELD(pointColor, qor::mark::Reset{qor::FColor::red}),
        QOR_FIELD(lineColor, qor::mark::Reset{qor::FColor::green}));
// Both fields are renewed together, so a reset does not leave the old renderer beside a cleared
// prefab.
QOR_DEF(qor::LineRendererRuntimeComp, "LineRendererRuntimeComp", void,
        QOR_FIELD(lineRendererPrefab, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(lineRenderer, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::SceneTinterComp, "SceneTinterComp", void,
        QOR_FIELD(tint, qor::mark::unserialized, qor::mark::luaWrite, qor::mark::Reset{qor::FColor::white}));
// lastColor has no Reset mark: when a reset turns tint white, this still holds the colour from
// before.
QOR_DEF(qor::SceneTinterRuntimeComp, "SceneTinterRuntimeComp", void, QOR_FIELD(lastColor, qor::mark::unserialized));
// The default is identity because an all-zero quaternion does not represent a rotation.
QOR_DEF(qor::BulletHitEffectComp, "BulletHitEffectComp", void,
        QOR_FIELD(rotation, qor::mark::all, qor::mark::luaWrite, qor::mark::Reset{qor::FQuaternion::identity}));
// The default is one on each axis because a scale of zero would collapse whatever it is applied
// to.
QOR_DEF(qor::MeleeHitEffectComp, "MeleeHitEffectComp", void,
        QOR_FIELD(scale, qor::mark::all, qor::mark::luaWrite, qor::mark::Reset{qor::FVector3::one}));
