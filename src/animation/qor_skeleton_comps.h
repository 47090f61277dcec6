#pragma once
// The skeletal animation components (type indices 49 to 56); 49, 52 and 54 are mirrored.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/model/qor_render_data.h"
#include "animation/model/qor_skeleton.h"
#include "animation/model/qor_timeline_util.h"
#include "animation/qor_animation_assets.h"
#include "ecs/comp_kinds.h"
#include "ecs/comp_types.h"
#include "foundation/defs/def_describe.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fquaternion.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "foundation/util/utilities_layers.h"

namespace qor {

// A bone socket of a skeleton, in the skeleton's space.
struct QorSocket {
    FVector3 position;
    FQuaternion rotation;
};

struct QorSkeletonComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    using FloatParameters = std::map<std::string, fix>;
    using ColorParameters = std::map<std::string, FColor>;
    using Sockets = std::map<std::string, QorSocket>;

    std::shared_ptr<QorSkeletonData> skeletonData;
    std::shared_ptr<QorPersonaData> personaData;
    FVector3 offset;
    QorRenderLayer renderLayer;
    QorSortingLayer sortingLayer;
    std::int32_t orderInLayer;
    bool visible;
    std::shared_ptr<FloatParameters> floatParameters;
    std::shared_ptr<ColorParameters> colorParameters;
    std::shared_ptr<Sockets> sockets;
};
static_assert(QorCompTypeIndex<QorSkeletonComp> == 54);

struct QorPlayerComp {
    static constexpr QorCompKind compKind = QorCompKind::WritableHybrid;
    std::string animationName;
    bool loop;
    fix timeScale;
    bool paused;
    fix currentPauseTime;
    bool resetCurrentTime;
};
static_assert(QorCompTypeIndex<QorPlayerComp> == 52);

struct QorGraphComp {
    static constexpr QorCompKind compKind = QorCompKind::ReplicatedHybrid;
    using Parameters = std::map<std::string, fix>;

    std::shared_ptr<QorGraph> graph;
    fix timeScale;
    std::shared_ptr<Parameters> parameters;
    bool paused;
    fix currentPauseTime;
    FVector2 rootMotion;
};
static_assert(QorCompTypeIndex<QorGraphComp> == 49);

// Host-only components, not mirrored to the scripts. They hold their type index
// here; their fields come with the systems that use them.

// One entity's copy of its graph's state. `initialized` is false while the graph
// is missing or failed to initialise; such a runtime does nothing.
struct QorGraphRuntimeComp {
    std::shared_ptr<QorGraph> graph;
    std::vector<std::string> commands;
    std::vector<animator::QorParameterInfo> parameters;
    std::vector<animator::QorSMInfo> stateMachines;
    std::vector<animator::QorBTInfo> blendTrees;
    std::vector<animator::QorGraphTrack> graphTracks;
    animator::QorAnimGraphSearchNode seachTree;
    bool initialized = false;
};
static_assert(QorCompTypeIndex<QorGraphRuntimeComp> == 50);

// The persona timelines of the entity's skeleton, index-aligned with its animations.
struct QorPersonaRuntimeComp {
    std::shared_ptr<QorPersonaData> personaData;
    std::vector<const QorPersonaTimeline*> timelines;  // valid while personaData lives
};
static_assert(QorCompTypeIndex<QorPersonaRuntimeComp> == 51);

// The play state of the entity's single-track player.
struct QorPlayerRuntimeComp {
    QorTrack track;
    // Keeps the name; the weight of a player's track is 1.
    void Reset() {
        track.animationIndex = -1;
        track.lastTime = fix::Zero;
        track.currentTime = fix::Zero;
        track.weight = fix::One;
        track.fromStart = true;
    }
};
static_assert(QorCompTypeIndex<QorPlayerRuntimeComp> == 53);

// The mesh of the entity's pose and the buffers it is built from.
struct QorSkeletonRenderComp {
    QorRenderData renderData;
    engine::Handle<engine::Mesh> mesh;
    // A comp whose entity has no live render object is skipped, logged once.
    bool missingRenderObjectLogged;
};
static_assert(QorCompTypeIndex<QorSkeletonRenderComp> == 55);

// The entity's pose; empty (no data) when its skeleton comp has none.
struct QorSkeletonRuntimeComp {
    QorSkeleton skeleton;
};
static_assert(QorCompTypeIndex<QorSkeletonRuntimeComp> == 56);

}  // namespace qor

// The fields of each record, their Reset defaults and, for mirrored ones, the script
// form. A field without a Reset mark keeps its value across Reset.
// A socket's file form, for archetype files that hold a skeleton.
QOR_DEF(qor::QorSocket, "QorSocket", void, QOR_FIELD(position), QOR_FIELD(rotation));
QOR_DEF(qor::QorSkeletonComp, "QorSkeletonComp", void,
        QOR_FIELD(skeletonData, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(personaData, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(offset, qor::mark::luaWrite, qor::mark::After{"sockets"}, qor::mark::resetFresh),
        QOR_FIELD(renderLayer, qor::mark::luaWrite),
        QOR_FIELD(sortingLayer, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(orderInLayer, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(visible, qor::mark::luaWrite, qor::mark::Reset{true}),
        QOR_FIELD(floatParameters, qor::mark::luaWrite, qor::mark::resetNew),
        QOR_FIELD(colorParameters, qor::mark::luaWrite, qor::mark::resetNew),
        QOR_FIELD(sockets, qor::mark::luaSchema, qor::mark::resetNew));
QOR_DEF(qor::QorPlayerComp, "QorPlayerComp", void, QOR_FIELD(animationName, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(loop, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(timeScale, qor::mark::luaWrite, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(paused, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(currentPauseTime, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(resetCurrentTime, qor::mark::luaWrite, qor::mark::Before{"currentPauseTime"}, qor::mark::resetFresh));
QOR_DEF(qor::QorGraphComp, "QorGraphComp", void, QOR_FIELD(graph, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(timeScale, qor::mark::luaWrite, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(parameters, qor::mark::luaWrite, qor::mark::resetNew),
        QOR_FIELD(paused, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(currentPauseTime, qor::mark::luaWrite, qor::mark::resetFresh),
        QOR_FIELD(rootMotion, qor::mark::resetFresh));
QOR_DEF(qor::QorGraphRuntimeComp, "QorGraphRuntimeComp", void,
        QOR_FIELD(graph, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(commands, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(parameters, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(stateMachines, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(blendTrees, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(graphTracks, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(seachTree, qor::mark::unserialized, qor::mark::resetNested),
        QOR_FIELD(initialized, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorPersonaRuntimeComp, "QorPersonaRuntimeComp", void,
        QOR_FIELD(personaData, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(timelines, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorSkeletonRenderComp, "QorSkeletonRenderComp", void,
        QOR_FIELD(renderData, qor::mark::unserialized, qor::mark::resetNested),
        QOR_FIELD(mesh, qor::mark::unserialized, qor::mark::resetFresh),
        QOR_FIELD(missingRenderObjectLogged, qor::mark::unserialized, qor::mark::resetFresh));
QOR_DEF(qor::QorSkeletonRuntimeComp, "QorSkeletonRuntimeComp", void,
        QOR_FIELD(skeleton, qor::mark::unserialized, qor::mark::resetFresh));
