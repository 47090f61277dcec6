/*
 * Runs a state machine over graph nodes: it picks transitions, fades from one state to the next
 * and forwards animation calls to the states involved. Its methods are const; what changes during
 * play lives in a QorSMInfo record in the Runtime, looked up by graph pointer, so InitializeComp
 * must have added that record first. UpdateAnimator starts a pending transition, advances the fade
 * and chooses the next transition. The timeline, mask and duration calls then read the fade it
 * left, where a non-null previousState means one is still running.
 */
#include "animation/qor_state_machine.h"

#include <algorithm>

#include "animation/qor_skeleton_comps.h"
#include "ecs/base_components.h"
#include "foundation/errors/errors.h"
#include "foundation/math/fmath.h"

namespace qor::animator {

namespace {

// Values outside their enumerations are refused when a graph is read; one that
// still arrives here is a broken invariant.
[[noreturn]] void OutOfEnumeration(const char* what) {
    throw InvalidOperationError(std::string("The condition's ") + what + " is outside its enumeration");
}

// Passes the value through a float, so the result keeps at most a float's 24 significant bits and
// can differ from v in the lowest ones. Only the mask factors use it; the blend weights stay in
// fix throughout.
fix AsFloatFix(fix v) { return fix(static_cast<float>(v)); }

}  // namespace

// ---- Conditions ----

void QorSMCondition::InitializeParameters(Runtime& runtime) const {
    // Walks the condition tree down to its simple conditions and appends one parameter, at its
    // default value, for each. A name tested by two conditions is appended twice.
    if (type == QorSMConditionType::Compound) {
        for (const QorSMCondition& c : children) c.InitializeParameters(runtime);
    } else if (type == QorSMConditionType::Simple) {
        runtime.parameters.push_back({parameterName, parameter.defaultValue});
    }
}

bool QorSMCondition::Satisfies(const Runtime& runtime) const {
    switch (type) {
        case QorSMConditionType::None: return false;
        case QorSMConditionType::Simple: return SatisfiesSimple(runtime);
        case QorSMConditionType::Compound: return SatisfiesCompound(runtime);
    }
    // Sits after the switch, not in a default case, so the compiler can still warn when a new
    // enumerator is left unhandled.
    OutOfEnumeration("type");
}

bool QorSMCondition::SatisfiesSimple(const Runtime& runtime) const {
    // Both sides are compared as raw integers with no tolerance, so Equal holds only when the two
    // values match to the last bit.
    const std::int64_t a = QorGraphUtil::GetParameterValue(runtime, parameterName).RawValue();
    const std::int64_t b = value.RawValue();
    using Op = QorSMConditionArithmeticOperator;
    switch (arithmeticOperator) {
        case Op::GreaterThan: return a > b;
        case Op::LessThan: return a < b;
        case Op::Equal: return a == b;
        case Op::GreaterOrEqualThan: return a >= b;
        case Op::LessOrEqualThan: return a <= b;
        case Op::NotEqual: return a != b;
    }
    OutOfEnumeration("operator");
}

bool QorSMCondition::SatisfiesCompound(const Runtime& runtime) const {
    // all_of is true for an empty range, so without this line a childless And would always be
    // satisfied.
    if (children.empty()) return false;
    switch (logicalOperator) {
        case QorSMConditionLogicalOperator::And:
            return std::all_of(children.begin(), children.end(), [&](const auto& c) { return c.Satisfies(runtime); });
        case QorSMConditionLogicalOperator::Or:
            return std::any_of(children.begin(), children.end(), [&](const auto& c) { return c.Satisfies(runtime); });
    }
    OutOfEnumeration("logical operator");
}

std::string QorSMCondition::ToString() const {
    // Indexed by the operator's numeric value, so the entries must stay in the order of the
    // enumeration.
    static constexpr const char* ops[] = {">", "<", "==", ">=", "<=", "!="};
    switch (type) {
        case QorSMConditionType::None: return {};
        case QorSMConditionType::Simple: {
            const auto op = static_cast<std::size_t>(arithmeticOperator);
            // A value past the table prints as "?" instead of reading beyond its end.
            return parameterName + " " + (op < 6 ? ops[op] : "?") + " " + value.ToString();
        }
        case QorSMConditionType::Compound: {
            std::string out = "( ";
            const char* join = logicalOperator == QorSMConditionLogicalOperator::And ? " && " : " || ";
            // The joiner goes before every child but the first, and nested compounds bring their
            // own brackets, giving text like "( a > x && ( b < y || c == z ) )".
            for (std::size_t i = 0; i < children.size(); ++i) {
                if (i > 0) out += join;
                out += children[i].ToString();
            }
            return out + " )";
        }
    }
    return {};
}

bool QorSMConnection::HasCommand(const std::string& command) const {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// ---- States ----

const graph::NodeRules& QorSMNode::rules() const {
    // Built once on first use and shared by all the nodes that use this method.
    static const graph::NodeRules r = [] {
        graph::NodeRules n;
        n.allowAsPrime = true;
        // A connection back to the same state restarts it; TransitState handles that case without
        // a fade.
        n.canSelfConnect = true;
        n.outConnectionType = "QorSMConnection";
        return n;
    }();
    return r;
}

const QorSMConnection* QorSMNode::Transition(std::size_t i) const {
    // Gives null when the connection is of another type, which is why the searches below test the
    // result. The index must be below outConnections().size().
    return dynamic_cast<const QorSMConnection*>(outConnections()[i]);
}

const QorSMConnection* QorSMNode::GetTransition(const QorSMNode* target) const {
    // The first connection in list order that leads to the target decides, here as in the other
    // searches, so the order of connections is their priority.
    for (std::size_t i = 0; i < outConnections().size(); ++i)
        if (outConnections()[i]->targetNode() == target) return Transition(i);
    return nullptr;
}

const QorSMConnection* QorSMNode::GetTransition(const std::string& command) const {
    for (std::size_t i = 0; i < outConnections().size(); ++i)
        if (const QorSMConnection* c = Transition(i); c && c->HasCommand(command)) return c;
    return nullptr;
}

const QorSMConnection* QorSMNode::GetConditionSatisfiedTransition(const Runtime& runtime) const {
    for (std::size_t i = 0; i < outConnections().size(); ++i)
        if (const QorSMConnection* c = Transition(i); c && c->SatisfiesConditions(runtime)) return c;
    return nullptr;
}

const QorSMConnection* QorSMNode::GetCompleteTransition() const {
    for (std::size_t i = 0; i < outConnections().size(); ++i)
        if (const QorSMConnection* c = Transition(i); c && c->complete) return c;
    return nullptr;
}

void QorSMNode::InitializeParameters(Runtime& runtime) const {
    for (std::size_t i = 0; i < outConnections().size(); ++i)
        if (const QorSMConnection* c = Transition(i)) c->condition.InitializeParameters(runtime);
}

// ---- The machine ----

graph::GraphAnswers QorSMGraph::answers() const {
    graph::GraphAnswers a;
    a.requiresPrimeNode = true;
    return a;
}

const QorSMNode* QorSMGraph::EntryState() const { return dynamic_cast<const QorSMNode*>(primeNode()); }

const QorSMConnection* QorSMGraph::Fade(const QorSMInfo& info) const {
    // The running fade's connection isn't stored; it is found again from the two states. Null
    // means no fade is running or no connection joins them.
    return info.previousState ? info.previousState->GetTransition(info.currentState) : nullptr;
}

fix QorSMGraph::FadeT(const QorSMInfo& info) const {
    const QorSMConnection* fade = Fade(info);
    // Counts a missing or zero-length fade as finished, which also keeps the division below from
    // dividing by zero.
    if (!fade || fade->duration == fix::Zero) return fix::One;
    return info.currentTransitionTime / fade->duration;
}

const QorSMNode* QorSMGraph::Shown(const QorSMInfo& info) const {
    // Picks one state for things that can't be mixed. The switch comes at the midpoint: t = 0.25
    // still shows the previous state, while exactly 0.5 shows the current one.
    if (info.previousState && FadeT(info) < fix::Half) return info.previousState;
    return info.currentState;
}

namespace {

const QorSMNode& Current(const QorSMInfo& info) {
    // EntryState may give null when the record is made; the failure surfaces here, at the first
    // use of the current state.
    if (!info.currentState) throw InvalidOperationError("The state machine has no entry state");
    return *info.currentState;
}

}  // namespace

void QorSMGraph::InitializeParameters(Runtime& runtime) const {
    for (const auto& n : nodes) n->InitializeParameters(runtime);
}

void QorSMGraph::InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const {
    QorSMInfo info;
    info.graph = this;
    info.currentState = EntryState();
    // The record is copied in before the nodes are initialized, since a nested machine may append
    // its own and move the entries.
    runtime.stateMachines.push_back(info);
    for (const auto& n : nodes) n->InitializeComp(runtime, skeletonData, path);
}

// Makes the connection's target current and rewinds it to its start, with the source kept as the
// state to fade out from. A fade already running is dropped: its older state is overwritten and
// the fade time restarts at zero.
void QorSMGraph::TransitState(Runtime& runtime, QorSkeleton& skeleton, QorSMInfo& info,
                              const QorSMConnection& connection, QorGraphPath& path) const {
    info.currentTransitionTime = fix::Zero;
    const auto* source = dynamic_cast<const QorSMNode*>(connection.sourceNode());
    const auto* target = dynamic_cast<const QorSMNode*>(connection.targetNode());
    info.previousState = source;
    info.currentState = target;
    // `info` may move when a nested machine's record is added; none is added here.
    target->ResetStates(runtime, path);
    target->SetCurrentNormalizedTime(runtime, skeleton, fix::Zero, path);
    // A self-transition has nothing to fade from, and a zero duration means a cut. Clearing
    // previousState makes the target count fully at once.
    if (source == target || connection.duration == fix::Zero) info.previousState = nullptr;
}

bool QorSMGraph::UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                                QorGraphPath& path) const {
    QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    fix y = fix::One;
    // A transition chosen during one update starts at the beginning of the next. The field is
    // cleared first so that this update can choose a new one.
    if (info.pendingTransition) {
        const QorSMConnection* pending = info.pendingTransition;
        info.pendingTransition = nullptr;
        TransitState(runtime, skeleton, info, *pending, path);
    }
    if (info.previousState) {
        info.currentTransitionTime = info.currentTransitionTime + deltaTime;
        const QorSMConnection* fade = Fade(info);
        const fix duration = fade ? fade->duration : fix::Zero;
        y = duration != fix::Zero ? info.currentTransitionTime / duration : fix::One;
        fix s = fix::One - y;
        // The fade ends in this step. With a duration of 0.5, a fade time of 0.375 and a deltaTime
        // of 0.25, the time reaches 0.625, so the previous state advances only 0.25 - 0.125 =
        // 0.125, up to the fade's end, and at zero weight. The current state still gets the whole
        // 0.25 at full weight.
        if (info.currentTransitionTime >= duration) {
            const QorSMNode* previous = info.previousState;
            previous->UpdateAnimator(runtime, skeleton, deltaTime - (info.currentTransitionTime - duration), fix::Zero,
                                     path);
            // Remembered so that UpdatePersonaTimelines can give the state that just faded out one
            // last call.
            info.completeState = previous;
            info.previousState = nullptr;
            info.currentTransitionTime = fix::Zero;
            s = fix::Zero;
            y = fix::One;
        }
        // Skipped when the fade ended above, so the previous state is advanced once per update in
        // either case. While fading, the two weights add up to the weight passed in.
        if (info.previousState) info.previousState->UpdateAnimator(runtime, skeleton, deltaTime, weight * s, path);
    }
    const QorSMNode& current = Current(info);
    // Conditions are tested before the current state advances, and a match takes precedence over
    // the complete transition below.
    if (!info.pendingTransition) info.pendingTransition = current.GetConditionSatisfiedTransition(runtime);
    // A false result returns early and skips the complete transition, but a transition chosen by
    // condition stays pending for the next update.
    if (!current.UpdateAnimator(runtime, skeleton, deltaTime, weight * y, path)) return false;
    if (!info.pendingTransition) info.pendingTransition = current.GetCompleteTransition();
    return true;
}

bool QorSMGraph::UpdateAnimatorNormalized(Runtime& runtime, QorSkeleton& skeleton, fix normalizedDeltaTime, fix weight,
                                          bool loop, QorGraphPath& path) const {
    const QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    // Both states advance by the same normalized step at the full weight. The fade time doesn't
    // move and no transition is chosen; the result is the current state's alone.
    if (info.previousState)
        info.previousState->UpdateAnimatorNormalized(runtime, skeleton, normalizedDeltaTime, weight, loop, path);
    return Current(info).UpdateAnimatorNormalized(runtime, skeleton, normalizedDeltaTime, weight, loop, path);
}

void QorSMGraph::UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                          QorGraphPath& path) const {
    const QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    if (info.previousState) {
        // Splits the weight between the two states: with weight 1 and t = 0.25 the previous state
        // gets 0.75 and the current one 0.25. The previous state is applied first.
        const fix t = FadeT(info);
        info.previousState->UpdateBlendableTimelines(runtime, skeleton, weight * (fix::One - t), path);
        Current(info).UpdateBlendableTimelines(runtime, skeleton, weight * t, path);
        return;
    }
    Current(info).UpdateBlendableTimelines(runtime, skeleton, weight, path);
}

void QorSMGraph::UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                           QorGraphPath& path) const {
    const QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    // An attachment can't be half shown, so one state sets it, at the full weight, instead of both
    // blending.
    Shown(info)->UpdateAttachmentTimelines(runtime, skeleton, weight, path);
}

void QorSMGraph::UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                          QorGraphPath& path) const {
    const QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    Shown(info)->UpdateDrawOrderTimelines(runtime, skeleton, weight, path);
}

void QorSMGraph::UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData,
                                        const QorTransformComp& transform, Runtime& runtime, QorSkeleton& skeleton,
                                        QorGraphPath& path) const {
    QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    // A state whose fade has ended is no longer previousState, so without this call the timelines
    // of its last step would be missed. The field is cleared before the call, so the state is
    // handled once.
    if (const QorSMNode* complete = info.completeState) {
        info.completeState = nullptr;
        complete->UpdatePersonaTimelines(entityId, personaData, transform, runtime, skeleton, path);
    }
    // Looked up again so that the code doesn't rely on the earlier reference still being good
    // after the call above.
    const QorSMInfo& now = QorGraphUtil::FindStateMachineInfo(runtime, this);
    Shown(now)->UpdatePersonaTimelines(entityId, personaData, transform, runtime, skeleton, path);
}

void QorSMGraph::ResetStates(Runtime& runtime, QorGraphPath& path) const {
    QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    info.previousState = nullptr;
    info.currentState = EntryState();
    info.currentTransitionTime = fix::Zero;
    // Resets only the entry state; the others are reset when TransitState enters them.
    Current(info).ResetStates(runtime, path);
}

void QorSMGraph::SetCurrentNormalizedTime(Runtime& runtime, QorSkeleton& skeleton, fix normalizedTime,
                                          QorGraphPath& path) const {
    const QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    // During a fade both states jump to the same normalized time, while the fade's own progress is
    // left alone.
    if (info.previousState) info.previousState->SetCurrentNormalizedTime(runtime, skeleton, normalizedTime, path);
    Current(info).SetCurrentNormalizedTime(runtime, skeleton, normalizedTime, path);
}

void QorSMGraph::MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const {
    const QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    const QorSMNode& current = Current(info);
    const QorSMNode* previous = info.previousState;
    if (!previous) {
        current.MarkMask(runtime, skeleton, affection, path);
        return;
    }
    const fix t = FadeT(info);
    // An empty state marks nothing useful to fade against, so the other state's mask is scaled by
    // its share of the fade: leaving an empty state at t = 0.25, the current state marks a quarter
    // of the affection. Between two non-empty states both mark the full affection.
    const bool previousEmpty = dynamic_cast<const QorSMNode_Empty*>(previous) != nullptr;
    const bool currentEmpty = dynamic_cast<const QorSMNode_Empty*>(&current) != nullptr;
    if (previousEmpty) {
        current.MarkMask(runtime, skeleton, affection * AsFloatFix(t), path);
    } else if (currentEmpty) {
        previous->MarkMask(runtime, skeleton, affection * AsFloatFix(fix::One - t), path);
    } else {
        previous->MarkMask(runtime, skeleton, affection, path);
        current.MarkMask(runtime, skeleton, affection, path);
    }
}

void QorSMGraph::ExecuteCommand(Runtime& runtime, QorSkeleton& skeleton, const std::string& command,
                                QorGraphPath& path) const {
    QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    // The search uses the state that is current when the command arrives, before any pending
    // transition is started.
    if (const QorSMConnection* transition = Current(info).GetTransition(command)) {
        // The pending transition is used up first; left in place, it would start at the next
        // update and replace the one the command asked for.
        if (const QorSMConnection* pending = info.pendingTransition) {
            info.pendingTransition = nullptr;
            TransitState(runtime, skeleton, info, *pending, path);
        }
        TransitState(runtime, skeleton, info, *transition, path);
    }
    // The states receive the command as well, whether or not it caused a transition here. After a
    // transition, that includes the newly entered state.
    if (info.previousState) info.previousState->ExecuteCommand(runtime, skeleton, command, path);
    Current(info).ExecuteCommand(runtime, skeleton, command, path);
}

fix QorSMGraph::GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const {
    const QorSMInfo& info = QorGraphUtil::FindStateMachineInfo(runtime, this);
    const fix current = Current(info).GetDuration(runtime, skeletonData, path);
    if (!info.previousState) return current;
    const fix previous = info.previousState->GetDuration(runtime, skeletonData, path);
    // Moves from one length to the other as the fade advances: 2 for the previous state and 4 for
    // the current one give 2.5 at t = 0.25.
    return FMath::Lerp(previous, current, FadeT(info));
}

}  // namespace qor::animator
