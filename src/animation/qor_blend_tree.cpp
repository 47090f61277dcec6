/*
 * Evaluates blend trees, in which nodes split a weight among their children and pass operations
 * down. The 1D and 2D blends derive the split from run-time parameters; blendable timelines go to
 * the children by weight, while attachments, draw order and persona events go to the heaviest
 * child alone. Layer nodes combine a base child with an additive or overriding one, and the base
 * alone answers for duration and normalised time. Normalised time is kept in the runtime, but
 * child weights and layer strengths are cached in the nodes, so some operations rely on an earlier
 * one having refreshed them.
 */
#include "animation/qor_blend_tree.h"

#include <algorithm>
#include <cmath>

#include "animation/model/qor_animator_logger.h"
#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "foundation/errors/errors.h"
#include "foundation/math/fmath.h"
#include "foundation/util/format.h"

namespace qor::animator {

void QorBTParameter::AddTo(const std::string& parameterName, const QorBTParameter& parameter, Map& map) {
    const auto it = map.find(parameterName);
    if (it == map.end()) {
        map.emplace(parameterName, parameter);
        return;
    }
    // The merged range covers both and the default is their mean: 0 to 1 with default 0, merged
    // with -1 to 3 with default 1, gives -1 to 3 with default 0.5. Averaging pair by pair depends
    // on the order: defaults 0, 0, 1 end at 0.5, but 1, 0, 0 at 0.25.
    QorBTParameter& old = it->second;
    old = {FMath::Min(old.minValue, parameter.minValue), FMath::Max(old.maxValue, parameter.maxValue),
           (parameter.defaultValue + old.defaultValue) / fix(2)};
}

// A name found in one map alone is taken over unchanged; shared names are merged by AddTo. Neither
// input is modified.
QorBTParameter::Map QorBTParameter::Union(const Map& a, const Map& b) {
    Map result = a;
    for (const auto& [name, p] : b) AddTo(name, p, result);
    return result;
}

// ---- Nodes and the graph ----

const graph::NodeRules& QorBTNode::rules() const {
    // One rule set per child limit; the kinds differ only in it.
    static const auto make = [](std::int32_t out) {
        graph::NodeRules r;
        // A single incoming connection means a single parent, which the tree answer of QorBTGraph
        // relies on.
        r.maxInConnections = 1;
        r.maxOutConnections = out;
        r.allowAsPrime = true;
        r.canSelfConnect = false;
        r.outConnectionType = "QorBTConnection";
        return r;
    };
    // Built on first use and kept, so the returned references stay valid. A node kind with a new
    // child limit needs a case below, or it gets the `any` set.
    static const graph::NodeRules any = make(-1), none = make(0), two = make(2), five = make(5);
    switch (maxChildren()) {
        case 0: return none;
        case 2: return two;
        case 5: return five;
        default: return any;
    }
}

// Null covers both an index past the connections and a target that is not a blend tree node;
// callers that need the child turn null into an error.
const QorBTNode* QorBTNode::ChildAt(std::size_t index) const {
    if (index >= outConnections().size()) return nullptr;
    return dynamic_cast<const QorBTNode*>(outConnections()[index]->targetNode());
}

graph::GraphAnswers QorBTGraph::answers() const {
    graph::GraphAnswers a;
    a.requiresPrimeNode = true;
    a.isTree = true;
    a.canAcceptVariableDrops = true;
    return a;
}

const QorBTNode* QorBTGraph::Start() const {
    const auto* start = dynamic_cast<const QorBTNode*>(primeNode());
    // A missing start node is logged, not thrown, so callers have to test the result.
    if (!start) QorAnimatorLogger::Error(this, "'START' node not found in Blend Tree");
    return start;
}

void QorBTGraph::InitializeParameters(Runtime& runtime) const {
    // Covers nodes that the start node does not reach as well.
    for (const auto& n : nodes) n->InitializeParameters(runtime);
}

void QorBTGraph::InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const {
    for (const auto& n : nodes) n->InitializeComp(runtime, skeletonData, path);
}

// ---- 1D and 2D blends ----

const QorBTNode* QorBTBlendNode::Child(std::size_t index) const {
    // Unlike ChildAt this throws, so an unusable connection stops the operation instead of losing
    // a part of the blend.
    const QorBTNode* c = ChildAt(index);
    if (!c) throw InvalidOperationError("Child " + std::to_string(index) + " of '" + name() + "' is missing");
    return c;
}

// The comparison is strict: on equal weights the lower index wins, and when no weight is above
// zero the result is null. Both sizes bound the loop because the cached weights can differ in
// length from the connections.
const QorBTNode* QorBTBlendNode::Heaviest() const {
    const QorBTNode* best = nullptr;
    fix bestWeight = fix::Zero;
    for (std::size_t i = 0; i < weights.size() && i < childCount(); ++i) {
        if (weights[i] > bestWeight) {
            bestWeight = weights[i];
            best = Child(i);
        }
    }
    return best;
}

void QorBTBlendNode::InitializeComp(Runtime& runtime, const QorSkeletonData&, QorGraphPath&) const {
    // Adds the entry that FindBlendTreeInfo later looks up by node. Children are not visited here,
    // since the graph's own loop initialises its nodes one by one.
    runtime.blendTrees.push_back({this, fix::Zero});
}

bool QorBTBlendNode::UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                                    QorGraphPath& path) const {
    if (!HasChildren()) return false;
    UpdateWeights(runtime, weight);
    QorBTInfo& info = QorGraphUtil::FindBlendTreeInfo(runtime, this);
    const fix d = GetDuration(runtime, *skeleton.data, path);
    // A blend without length stays at its start; the division below is skipped for the same case.
    if (d == fix::Zero) info.currentNormalizedTime = fix::Zero;
    // Puts the children at this node's time before advancing, so they move on in phase even if
    // their times had drifted apart.
    SetCurrentNormalizedTime(runtime, skeleton, info.currentNormalizedTime, path);
    // Seconds become a share of the blended duration: 0.1 seconds of a 0.5 second blend advance it
    // by 0.2.
    const fix nd = d > fix::Zero ? deltaTime / d : fix::Zero;
    return UpdateAnimatorNormalized(runtime, skeleton, nd, weight, loop, path);
}

bool QorBTBlendNode::UpdateAnimatorNormalized(Runtime& runtime, QorSkeleton& skeleton, fix normalizedDeltaTime,
                                              fix weight, bool parentLoop, QorGraphPath& path) const {
    QorBTInfo& info = QorGraphUtil::FindBlendTreeInfo(runtime, this);
    fix t = info.currentNormalizedTime + normalizedDeltaTime;
    bool passed = false;
    // 0.9 plus 0.2 wraps to 0.1 when looping and stops at 1 otherwise. Landing exactly on 1 does
    // not count as passing the end. The node's own loop flag decides here; parentLoop is merely
    // handed to the children.
    if (t > fix::One) {
        t = loop ? t % fix::One : fix::One;
        passed = true;
    }
    info.currentNormalizedTime = t;
    UpdateWeights(runtime, weight);
    for (std::size_t i = 0; i < childCount() && i < weights.size(); ++i)
        Child(i)->UpdateAnimatorNormalized(runtime, skeleton, normalizedDeltaTime, weights[i], parentLoop, path);
    return passed;
}

void QorBTBlendNode::UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                              QorGraphPath& path) const {
    if (!HasChildren()) return;
    // The cached split may still be the unit one from an attachment, draw order or persona pass,
    // so it is recomputed for this weight.
    UpdateWeights(runtime, weight);
    for (std::size_t i = 0; i < childCount() && i < weights.size(); ++i)
        Child(i)->UpdateBlendableTimelines(runtime, skeleton, weights[i], path);
}

void QorBTBlendNode::UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                               QorGraphPath& path) const {
    // An attachment cannot be blended, so one child supplies it. The unit weight is used just for
    // ranking: with an incoming weight of 0 all shares would be 0 and Heaviest would find nobody.
    // The child still receives the caller's weight.
    UpdateWeights(runtime, fix::One);
    if (const QorBTNode* c = Heaviest()) c->UpdateAttachmentTimelines(runtime, skeleton, weight, path);
}

void QorBTBlendNode::UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                              QorGraphPath& path) const {
    UpdateWeights(runtime, fix::One);
    if (const QorBTNode* c = Heaviest()) c->UpdateDrawOrderTimelines(runtime, skeleton, weight, path);
}

void QorBTBlendNode::UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData,
                                            const QorTransformComp& transform, Runtime& runtime, QorSkeleton& skeleton,
                                            QorGraphPath& path) const {
    // Ranking at unit weight again; choosing one child keeps two blended animations from both
    // raising their persona events.
    UpdateWeights(runtime, fix::One);
    if (const QorBTNode* c = Heaviest())
        c->UpdatePersonaTimelines(entityId, personaData, transform, runtime, skeleton, path);
}

void QorBTBlendNode::SetCurrentNormalizedTime(Runtime& runtime, QorSkeleton& skeleton, fix normalizedTime,
                                              QorGraphPath& path) const {
    QorGraphUtil::FindBlendTreeInfo(runtime, this).currentNormalizedTime = normalizedTime;
    // Not bounded by the weights, because time is shared by all children whatever their share.
    for (std::size_t i = 0; i < childCount(); ++i)
        Child(i)->SetCurrentNormalizedTime(runtime, skeleton, normalizedTime, path);
}

void QorBTBlendNode::ResetStates(Runtime& runtime, QorGraphPath& path) const {
    for (std::size_t i = 0; i < childCount(); ++i) Child(i)->ResetStates(runtime, path);
}

void QorBTBlendNode::ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                                    QorGraphPath& path) const {
    for (std::size_t i = 0; i < childCount(); ++i) Child(i)->ExecuteCommand(runtime, skeleton, command, path);
}

void QorBTBlendNode::MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const {
    // Uses the weights as last computed, so a weight pass has to come first, as in
    // QorBTNode_Override::UpdateBlendableTimelines. Affection is passed on whole, not scaled by a
    // child's share.
    for (std::size_t i = 0; i < childCount() && i < weights.size(); ++i)
        if (weights[i] > fix::Zero) Child(i)->MarkMask(runtime, skeleton, affection, path);
}

namespace {

void Register(Runtime& runtime, const std::string& name, fix value) {
    // The first registration of a name wins, along with its default. Repeats are normal: nodes may
    // share a parameter, and a layer node initialises children that the graph's loop visits as
    // well.
    if (!QorGraphUtil::HasParameter(runtime, name)) runtime.parameters.push_back({name, value});
}

}  // namespace

void QorBTNode_1D::InitializeParameters(Runtime& runtime) const {
    Register(runtime, parameterName, parameter.defaultValue);
}

// Each value is the parameter position at which the child of the same index has full weight; the
// values are expected in ascending order. Outside their range the first or last child takes
// everything.
void QorBTNode_1D::UpdateWeights(const Runtime& runtime, fix weight) const {
    if (values.empty()) return;
    const fix x = QorGraphUtil::GetParameterValue(runtime, parameterName);
    weights.assign(values.size(), fix::Zero);
    if (x <= values.front()) {
        weights.front() = weight;
        return;
    }
    if (x >= values.back()) {
        weights.back() = weight;
        return;
    }
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        if (values[i] <= x && x <= values[i + 1]) {
            // With values 0, 1, 3, parameter 1.5 and weight 0.8, t is 0.25, so the second child
            // gets 0.6 and the third 0.2. For ascending values the divisor is not zero: a
            // parameter equal to values[i] has already matched the pair before, or the end tests
            // above.
            const fix t = (x - values[i]) / (values[i + 1] - values[i]);
            weights[i] = (fix::One - t) * weight;
            weights[i + 1] = t * weight;
            return;
        }
    }
}

fix QorBTNode_1D::GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const {
    // Stricter than UpdateWeights, which returns quietly when there are no values: no child means
    // no duration to report.
    if (values.empty()) throw InvalidOperationError("'" + name() + "' has no children");
    // A lambda, so that just the children taking part in the blend are asked.
    const auto d = [&](std::size_t i) { return Child(i)->GetDuration(runtime, skeletonData, path); };
    const fix x = QorGraphUtil::GetParameterValue(runtime, parameterName);
    if (x <= values.front()) return d(0);
    if (x >= values.back()) return d(values.size() - 1);
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        if (values[i] <= x && x <= values[i + 1]) {
            const fix t = (x - values[i]) / (values[i + 1] - values[i]);
            const fix d0 = d(i), d1 = d(i + 1);
            // A child without length must not shorten the blend: durations 0 and 2 give 2 for any
            // t, whereas 1 and 2 at t 0.25 give 1.25.
            if (d0 == fix::Zero) return d1;
            if (d1 == fix::Zero) return d0;
            return FMath::Lerp(d0, d1, t);
        }
    }
    return fix::Zero;
}

void QorBTNode_1D::OnChildConnected(std::size_t index) {
    // Values and weights run parallel to the child connections, so they shift together. An index
    // past the end appends. The new child starts at the parameter's default, not at a position
    // sorted among its neighbours.
    const auto at = static_cast<std::ptrdiff_t>(std::min(index, values.size()));
    values.insert(values.begin() + at, parameter.defaultValue);
    weights.insert(weights.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(weights.size())),
                   fix::Zero);
}

void QorBTNode_1D::OnChildDisconnected(std::size_t index) {
    // The two arrays are checked separately because their lengths can differ until UpdateWeights
    // has run.
    if (index < values.size()) values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < weights.size()) weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(index));
}

void QorBTNode_1D::OnReset() {
    values.clear();
    weights.clear();
}

const QorBTNode* QorBTNode_2D::GetChild(ChildIndex index) const {
    static constexpr const char* names[] = {"Origin", "Up", "Down", "Left", "Right"};
    // The index must name one of the five children, since it also selects the name in the message.
    // A child not connected throws, but a connected node of another kind comes back as null.
    const auto i = static_cast<std::size_t>(index);
    if (i >= childCount()) throw InvalidOperationError(Format("Child '{0}' not found", names[i]));
    return ChildAt(i);
}

void QorBTNode_2D::InitializeParameters(Runtime& runtime) const {
    Register(runtime, horizontalParameterName, horizontalParameter.defaultValue);
    Register(runtime, verticalParameterName, verticalParameter.defaultValue);
}

void QorBTNode_2D::UpdateWeights(const Runtime& runtime, fix weight) const {
    // One slot per ChildIndex, in the order of that enum.
    weights.assign(5, fix::Zero);
    const auto x = static_cast<float>(QorGraphUtil::GetParameterValue(runtime, horizontalParameterName));
    const auto y = static_cast<float>(QorGraphUtil::GetParameterValue(runtime, verticalParameterName));
    float h = std::clamp(std::fabs(x), 0.0f, 1.0f);
    float v = std::clamp(std::fabs(y), 0.0f, 1.0f);
    // Keeps the shares from adding up to more than the whole: parameters 1 and 1 become 0.5 and
    // 0.5, which leaves nothing for the origin.
    if (h + v > 1) {
        const float s = h + v;
        h = h / s;
        v = v / s;
    }
    using C = ChildIndex;
    weights[static_cast<std::size_t>(x < 0 ? C::Left : C::Right)] = fix(h) * weight;
    weights[static_cast<std::size_t>(y < 0 ? C::Down : C::Up)] = fix(v) * weight;
    // The origin takes what the directions leave: at 0.5 and -0.25, Right gets 0.5, Down 0.25 and
    // Origin 0.25 of the weight.
    weights[static_cast<std::size_t>(C::Origin)] = fix((1 - h) - v) * weight;
}

fix QorBTNode_2D::GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const {
    // The longest child counts whatever the current weights, so moving the parameters does not
    // change the length by itself. All five children have to be connected, because GetChild throws
    // otherwise.
    fix longest = fix::Zero;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(ChildIndex::Count); ++i) {
        const QorBTNode* c = GetChild(static_cast<ChildIndex>(i));
        if (c) longest = FMath::Max(longest, c->GetDuration(runtime, skeletonData, path));
    }
    return longest;
}

// ---- Layers ----

const QorBTNode& QorBTLayerNode::baseChild() const {
    // Connection order assigns the roles: the first child is the base, the second the layer.
    // Swapping them swaps the roles without an error.
    const QorBTNode* c = ChildAt(0);
    if (!c) throw InvalidOperationError("'Base' not connected");
    return *c;
}

const QorBTNode& QorBTLayerNode::layerChild() const {
    const QorBTNode* c = ChildAt(1);
    if (!c) throw InvalidOperationError(std::string("'") + layerName() + "' not connected");
    return *c;
}

void QorBTLayerNode::InitializeParameters(Runtime& runtime) const {
    Register(runtime, parameterName, parameter.defaultValue);
    baseChild().InitializeParameters(runtime);
    layerChild().InitializeParameters(runtime);
}

bool QorBTLayerNode::UpdateAnimatorNormalized(Runtime& runtime, QorSkeleton& skeleton, fix normalizedDeltaTime,
                                              fix weight, bool loop, QorGraphPath& path) const {
    // The base alone keeps normalised time, so its passing of the end is what the parent hears
    // about.
    return baseChild().UpdateAnimatorNormalized(runtime, skeleton, normalizedDeltaTime, weight, loop, path);
}

void QorBTLayerNode::UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                               QorGraphPath& path) const {
    // The layer follows the base, and both get the full weight; the layer parameter does not scale
    // attachments.
    baseChild().UpdateAttachmentTimelines(runtime, skeleton, weight, path);
    layerChild().UpdateAttachmentTimelines(runtime, skeleton, weight, path);
}

void QorBTLayerNode::UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                              QorGraphPath& path) const {
    baseChild().UpdateDrawOrderTimelines(runtime, skeleton, weight, path);
    layerChild().UpdateDrawOrderTimelines(runtime, skeleton, weight, path);
}

void QorBTLayerNode::UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData,
                                            const QorTransformComp& transform, Runtime& runtime, QorSkeleton& skeleton,
                                            QorGraphPath& path) const {
    baseChild().UpdatePersonaTimelines(entityId, personaData, transform, runtime, skeleton, path);
    layerChild().UpdatePersonaTimelines(entityId, personaData, transform, runtime, skeleton, path);
}

void QorBTLayerNode::ResetStates(Runtime& runtime, QorGraphPath& path) const {
    baseChild().ResetStates(runtime, path);
    layerChild().ResetStates(runtime, path);
}

void QorBTLayerNode::SetCurrentNormalizedTime(Runtime& runtime, QorSkeleton& skeleton, fix normalizedTime,
                                              QorGraphPath& path) const {
    baseChild().SetCurrentNormalizedTime(runtime, skeleton, normalizedTime, path);
}

fix QorBTLayerNode::GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const {
    return baseChild().GetDuration(runtime, skeletonData, path);
}

bool QorBTNode_Additive::UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                                        QorGraphPath& path) const {
    // Cached for UpdateBlendableTimelines, which does not read the parameter again, so this update
    // has to run first in a frame.
    currentParameterValue_ = static_cast<float>(QorGraphUtil::GetParameterValue(runtime, parameterName));
    const bool passed = baseChild().UpdateAnimator(runtime, skeleton, deltaTime, weight, path);
    // Weight 0.5 with parameter 0.4 runs the layer at 0.2. Its result is dropped: the end of the
    // base is the end of this node.
    additiveChild().UpdateAnimator(runtime, skeleton, deltaTime, weight * fix(currentParameterValue_), path);
    return passed;
}

void QorBTNode_Additive::UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                                  QorGraphPath& path) const {
    baseChild().UpdateBlendableTimelines(runtime, skeleton, weight, path);
    // Push and pop enclose just the additive child, so its rotations are handled apart from those
    // the base has already written. The calls must stay paired, with the base applied before the
    // push.
    QorSkeletonUtil::PushRotations(skeleton);
    additiveChild().UpdateBlendableTimelines(runtime, skeleton, weight * fix(currentParameterValue_), path);
    QorSkeletonUtil::PopRotations(skeleton);
}

void QorBTNode_Additive::MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const {
    additiveChild().MarkMask(runtime, skeleton, affection, path);
    baseChild().MarkMask(runtime, skeleton, affection, path);
}

void QorBTNode_Additive::ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                                        QorGraphPath& path) const {
    baseChild().ExecuteCommand(runtime, skeleton, command, path);
    additiveChild().ExecuteCommand(runtime, skeleton, command, path);
}

bool QorBTNode_Override::UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                                        QorGraphPath& path) const {
    currentParameterValue_ = QorGraphUtil::GetParameterValue(runtime, parameterName);
    // The overriding child advances first, yet the result still comes from the base.
    overrideChild().UpdateAnimator(runtime, skeleton, deltaTime, weight * currentParameterValue_, path);
    return baseChild().UpdateAnimator(runtime, skeleton, deltaTime, weight, path);
}

void QorBTNode_Override::UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                                  QorGraphPath& path) const {
    // Read afresh here, so unlike the additive node this does not depend on a preceding
    // UpdateAnimator.
    currentParameterValue_ = QorGraphUtil::GetParameterValue(runtime, parameterName);
    const fix a = weight * currentParameterValue_;
    overrideChild().UpdateBlendableTimelines(runtime, skeleton, a, path);
    // Marks after the child's own timeline pass, because that pass refreshes the weights by which
    // a blend node chooses the children to mark.
    overrideChild().MarkMask(runtime, skeleton, fix(static_cast<float>(a)), path);
    // Both overrides are applied between the two children, so that the base, which must come last,
    // meets a mask and root motion that already account for the overriding layer.
    QorSkeletonMaskUtil::ApplyOverride(skeleton.mask);
    QorRootMotionUtil::ApplyOverride(skeleton.rootMotion);
    baseChild().UpdateBlendableTimelines(runtime, skeleton, weight, path);
}

void QorBTNode_Override::MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const {
    // Both children mark with the full affection, as this node may itself sit under another
    // override and both contribute to its pose.
    overrideChild().MarkMask(runtime, skeleton, affection, path);
    baseChild().MarkMask(runtime, skeleton, affection, path);
}

void QorBTNode_Override::ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                                        QorGraphPath& path) const {
    overrideChild().ExecuteCommand(runtime, skeleton, command, path);
    baseChild().ExecuteCommand(runtime, skeleton, command, path);
}

}  // namespace qor::animator
