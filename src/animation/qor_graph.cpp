/*
 * Runs a frame of an animation graph and keeps the run-time records the nodes work on: parameters,
 * state machine and blend tree records, tracks and a search tree. Update walks the graph in
 * several passes, and the other QorGraphUtil functions find the record a node asks for and act on
 * it. A track is created once by InitializeTrack and later found by its node plus the path that
 * led there, so the time pass and the timeline passes must arrive with matching paths. Lookups
 * that must succeed throw KeyNotFoundError.
 */
#include "animation/qor_graph.h"

#include "animation/model/qor_animator_logger.h"
#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_anim_graph.h"
#include "animation/qor_persona_util.h"
#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"

namespace qor::animator {

// Point keys are not compared, so two paths that differ only in their keys count as the same track
// path.
bool QorGraphPath::SameTrackPath(const QorGraphPath& other) const {
    // Equal length also makes indexing both paths with one index valid below.
    if (path.size() != other.path.size()) return false;
    // From the deepest point outward: paths usually differ near their ends.
    for (std::size_t i = path.size(); i-- > 0;) {
        if (path[i].graph != other.path[i].graph || path[i].prefix != other.path[i].prefix) return false;
    }
    return true;
}

// Gives null as well when the runtime holds no graph or its root is not a QorAnimGraph.
const QorAnimGraphNode* QorGraphNode::FindReferenceNode(const Runtime& runtime, const QorGraph* graph) {
    const auto* root = dynamic_cast<const QorAnimGraph*>(runtime.graph.get());
    return root ? root->FindGraphRefNode(graph) : nullptr;
}

void QorGraphUtil::Update(std::int32_t entityId, QorPersonaData* personaData, const QorTransformComp& transform,
                          const QorGraphComp& graphComp, Runtime& runtime, QorSkeleton& skeleton, fix deltaTime,
                          QorGraphPath& graphPath) {
    // Done ahead of the pause check, so a paused or uninitialised graph still gets its root motion
    // reset. Queued commands, tracks and pose then stay as they are until a frame that runs.
    QorRootMotionUtil::Reset(skeleton.rootMotion);
    skeleton.rootMotion.enabled = true;
    if (graphComp.paused || !runtime.initialized) return;
    // Scales the time for the whole graph: a delta of 0.02 at time scale 0.5 moves tracks by 0.01.
    deltaTime = deltaTime * graphComp.timeScale;
    const QorGraph& graph = *runtime.graph;
    QorSkeletonUtil::SetToSetupPose(skeleton);
    QorSkeletonMaskUtil::Reset(skeleton.mask);
    // Parameters go in before commands and passes, so weights computed this frame already see the
    // new values. Names the runtime does not have are skipped.
    if (graphComp.parameters)
        for (const auto& [name, value] : *graphComp.parameters) SetParameterValue(runtime, name, value);
    for (const std::string& command : runtime.commands) graph.ExecuteCommand(runtime, skeleton, command, graphPath);
    // Emptied after the loop so that a command runs in one frame only.
    runtime.commands.clear();
    // Each pass must start from an empty path. Leftover points would lengthen the paths the nodes
    // build, and FindGraphTrack would then match no track and throw.
    graphPath.Clear();
    // Time moves first, because the later passes read the track times and the wrapped flag set
    // here.
    graph.UpdateAnimator(runtime, skeleton, deltaTime, fix::One, graphPath);
    graphPath.Clear();
    graph.UpdateAttachmentTimelines(runtime, skeleton, fix::One, graphPath);
    graphPath.Clear();
    graph.UpdateBlendableTimelines(runtime, skeleton, fix::One, graphPath);
    graphPath.Clear();
    graph.UpdateDrawOrderTimelines(runtime, skeleton, fix::One, graphPath);
    graphPath.Clear();
    graph.UpdatePersonaTimelines(entityId, personaData, transform, runtime, skeleton, graphPath);
    // These two come last, since they need the pose that all the timeline passes have written.
    QorSkeletonUtil::ResolveBoneRotations(skeleton);
    QorSkeletonUtil::UpdateWorldTransform(skeleton);
}

namespace {

// The first record of that name (const or not, as the runtime is).
template <typename R>
auto* FindParameter(R& runtime, std::string_view name) {
    for (auto& p : runtime.parameters)
        if (p.name == name) return &p;
    // The cast keeps the deduced return type equal to that of &p, const or not. The index sits
    // inside decltype and is never evaluated, so an empty list is fine.
    return static_cast<decltype(&runtime.parameters[0])>(nullptr);
}

// Being noreturn, it lets callers dereference their pointer right after the null check.
[[noreturn]] void ParameterNotFound(std::string_view name) {
    throw KeyNotFoundError("Parameter '" + std::string(name) + "' not found");
}

// Zero stands for "nothing to play". A non-negative index is used unchecked, so it must come from
// this same skeleton data.
fix Duration(const QorSkeletonData* data, const QorTrack& track) {
    if (!data || track.animationIndex < 0) return fix::Zero;
    return data->animations[static_cast<std::size_t>(track.animationIndex)].duration;
}

}  // namespace

bool QorGraphUtil::HasParameter(const Runtime& runtime, std::string_view name) {
    return FindParameter(runtime, name) != nullptr;
}

fix QorGraphUtil::GetParameterValue(const Runtime& runtime, std::string_view name) {
    const QorParameterInfo* p = FindParameter(runtime, name);
    if (!p) ParameterNotFound(name);
    return p->value;
}

// Unlike the getter, an unknown name is ignored here, and the value is stored without clamping.
void QorGraphUtil::SetParameterValue(Runtime& runtime, std::string_view name, fix value) {
    if (QorParameterInfo* p = FindParameter(runtime, name)) p->value = value;
}

// The reference is to the stored record itself, so writes through it change the runtime.
QorParameterInfo& QorGraphUtil::FindParameterInfo(Runtime& runtime, std::string_view name) {
    QorParameterInfo* p = FindParameter(runtime, name);
    if (!p) ParameterNotFound(name);
    return *p;
}

QorSMInfo& QorGraphUtil::FindStateMachineInfo(Runtime& runtime, const QorSMGraph* graph) {
    for (QorSMInfo& info : runtime.stateMachines)
        if (info.graph == graph) return info;
    throw KeyNotFoundError("State machine not found");
}

// Matches by node alone, so a node reached through two paths shares one record, whereas tracks are
// kept apart by path.
QorBTInfo& QorGraphUtil::FindBlendTreeInfo(Runtime& runtime, const QorBTNode* node) {
    for (QorBTInfo& info : runtime.blendTrees)
        if (info.node == node) return info;
    throw KeyNotFoundError("Blend tree not found");
}

// A node played through two different paths owns two tracks, each with its own time. The runtime
// node's graphPath must not be null.
QorGraphTrack& QorGraphUtil::FindGraphTrack(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode) {
    for (QorGraphTrack& t : runtime.graphTracks)
        if (t.node == runtimeNode.node && t.path.SameTrackPath(*runtimeNode.graphPath)) return t;
    throw KeyNotFoundError("Graph track not found");
}

QorTrack& QorGraphUtil::FindTrack(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode) {
    return FindGraphTrack(runtime, runtimeNode).track;
}

void QorGraphUtil::InitializeTrack(Runtime& runtime, const QorSkeletonData& skeletonData, const QorGraphNode* node,
                                   const std::string& animationName, const QorGraphPath& path) {
    QorGraphTrack t;
    t.node = node;
    t.track.animationName = animationName;
    t.track.animationIndex = skeletonData.FindAnimationIndex(animationName);
    // A copy is needed because the caller's path keeps changing during the walk, while the track
    // must remember this one.
    t.path = path.Copy();
    if (t.track.animationIndex == -1)
        QorAnimatorLogger::Error(&skeletonData, "Animation '{0}' cannot be found in '{1}'", animationName,
                                 skeletonData.name());
    // The track is added even when the animation was not found. Later lookups then succeed, and
    // the index of -1 makes the track play nothing instead of throwing.
    runtime.graphTracks.push_back(std::move(t));
}

bool QorGraphUtil::UpdateTrack(Runtime& runtime, QorSkeleton& skeleton, const QorRuntimeGraphNode& runtimeNode,
                               fix deltaTime, fix weight, bool loop) {
    QorGraphTrack& t = FindGraphTrack(runtime, runtimeNode);
    const bool passed = UpdateTrack(t.track, skeleton, deltaTime, weight, loop);
    // Only a real loop counts as wrapped: a clamped end does not, nor does an animation of zero
    // length, which is clamped even when looping.
    t.wrapped = passed && loop && Duration(skeleton.data.get(), t.track) != fix::Zero;
    return passed;
}

bool QorGraphUtil::UpdateTrack(QorTrack& track, QorSkeleton& skeleton, fix deltaTime, fix weight, bool loop) {
    track.weight = weight;
    // A track without animation plays nothing: no time, no end.
    if (track.animationIndex < 0 || !skeleton.data) return false;
    const fix duration = Duration(skeleton.data.get(), track);
    // Must run before lastTime is overwritten. After a seek both times are equal, so the flag
    // survives the first update; once that update has moved the time, the next one clears it.
    // Updates with a zero delta leave it set.
    track.fromStart = track.fromStart && track.lastTime == track.currentTime;
    track.lastTime = track.currentTime;
    track.currentTime = track.currentTime + deltaTime;
    const bool passed = track.currentTime > duration;
    // With duration 1, time 0.9 and delta 0.3 the sum 1.2 becomes 0.2 when looping and 1
    // otherwise. Landing exactly on the duration does not count as passed. The zero test keeps the
    // modulo from dividing by zero.
    if (passed) track.currentTime = loop && duration != fix::Zero ? track.currentTime % duration : duration;
    return passed;
}

bool QorGraphUtil::UpdateTrackNormalized(Runtime& runtime, QorSkeleton& skeleton,
                                         const QorRuntimeGraphNode& runtimeNode, fix normalizedDeltaTime, fix weight,
                                         bool loop) {
    const QorTrack& track = FindTrack(runtime, runtimeNode);
    // A normalised step is a share of the animation: 0.1 on a duration of 2 moves 0.2. Children of
    // different lengths given the same step therefore stay in phase.
    const fix deltaTime = normalizedDeltaTime * Duration(skeleton.data.get(), track);
    return UpdateTrack(runtime, skeleton, runtimeNode, deltaTime, weight, loop);
}

void QorGraphUtil::UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                             const QorRuntimeGraphNode& runtimeNode) {
    QorTrack& track = FindTrack(runtime, runtimeNode);
    // The weight is stored first because the track is all that the timeline call gets; it replaces
    // the weight left by the earlier pass.
    track.weight = weight;
    QorTrackUtil::UpdateAttachmentTimelines(track, skeleton);
}

void QorGraphUtil::UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                            const QorRuntimeGraphNode& runtimeNode) {
    QorTrack& track = FindTrack(runtime, runtimeNode);
    track.weight = weight;
    QorTrackUtil::UpdateBlendableTimelines(track, skeleton);
}

void QorGraphUtil::UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                            const QorRuntimeGraphNode& runtimeNode) {
    QorTrack& track = FindTrack(runtime, runtimeNode);
    track.weight = weight;
    QorTrackUtil::UpdateDrawOrderTimelines(track, skeleton);
}

void QorGraphUtil::UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData,
                                          const QorTransformComp& transform, Runtime& runtime,
                                          const QorRuntimeGraphNode& runtimeNode) {
    const QorGraphTrack& t = FindGraphTrack(runtime, runtimeNode);
    // No weight is set here, so the track still holds the one last stored. The wrapped flag goes
    // along because the times alone do not say whether the animation looped.
    QorPersonaUtil::UpdatePersonaTimelines(entityId, personaData, transform, t.track, t.wrapped);
}

void QorGraphUtil::SetTrackCurrentNormalizedTime(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode,
                                                 const QorSkeleton& skeleton, fix normalizedTime) {
    QorTrack& track = FindTrack(runtime, runtimeNode);
    if (track.animationIndex < 0) return;
    // Both times get the same value, so the jump leaves no span between them: 0.25 on a duration
    // of 2 sets both to 0.5. The input is not clamped.
    track.lastTime = track.currentTime = Duration(skeleton.data.get(), track) * normalizedTime;
    track.fromStart = true;
}

void QorGraphUtil::MarkMask(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode, QorSkeleton& skeleton,
                            fix affection) {
    const QorTrack& track = FindTrack(runtime, runtimeNode);
    if (track.animationIndex >= 0) QorTrackUtil::MarkMask(track, skeleton, affection);
}

fix QorGraphUtil::GetDuration(Runtime& runtime, const QorRuntimeGraphNode& runtimeNode,
                              const QorSkeletonData& skeletonData) {
    return Duration(&skeletonData, FindTrack(runtime, runtimeNode));
}

// Must run before AddSearchGraph, which can only hang entries below one that is already in the
// tree.
void QorGraphUtil::CreateSearchGraph(Runtime& runtime, const QorAnimGraph& rootGraph) {
    runtime.seachTree.Reset();
    QorAnimGraphSearchNode entry;
    entry.node = rootGraph.primeGraphNode();
    runtime.seachTree.childNodes.emplace("", std::move(entry));
}

namespace {

// The entry the path's keys lead to; a missing key keeps the level.
const QorAnimGraphSearchNode* Walk(const QorAnimGraphSearchNode& root, const QorGraphPath& path) {
    const QorAnimGraphSearchNode* level = &root;
    const QorAnimGraphSearchNode* found = nullptr;
    for (const QorGraphPath::Point& p : path.path) {
        const auto it = level->childNodes.find(p.key);
        if (it == level->childNodes.end()) {
            engine::Log("not find " + std::string(p.key));
            // An unknown key is logged and skipped, and the next key is tried at the same level.
            // For keys a, x, b with x unknown, the result is entry b below a.
            continue;
        }
        found = &it->second;
        level = found;
    }
    // Null when no key matched; the root itself is never returned.
    return found;
}

}  // namespace

void QorGraphUtil::AddSearchGraph(Runtime& runtime, const QorAnimGraphNode* targetGraphNode, const QorGraphPath& path,
                                  const std::string& searchKey) {
    const QorAnimGraphSearchNode* entry = Walk(runtime.seachTree, path);
    // The cast is valid because the entry lives in runtime.seachTree, which is not const here.
    // When the path leads to no entry, or to one without a node, nothing is added.
    if (entry && entry->node) AddSearchGraph(*const_cast<QorAnimGraphSearchNode*>(entry), targetGraphNode, searchKey);
}

void QorGraphUtil::AddSearchGraph(QorAnimGraphSearchNode& sourceGraph, const QorAnimGraphNode* targetGraphNode,
                                  const std::string& key) {
    QorAnimGraphSearchNode entry;
    entry.node = targetGraphNode;
    // emplace leaves an existing entry untouched, so a duplicate key throws and the first node
    // stays registered.
    if (!sourceGraph.childNodes.emplace(key, std::move(entry)).second)
        throw ArgumentError("An item with the same key has already been added. Key: " + key);
}

const QorAnimGraphNode* QorGraphUtil::GetSearchGraphNode(const Runtime& runtime, const QorGraphPath& path) {
    const QorAnimGraphSearchNode* entry = Walk(runtime.seachTree, path);
    return entry ? entry->node : nullptr;
}

}  // namespace qor::animator
