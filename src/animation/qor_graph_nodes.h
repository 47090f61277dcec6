#pragma once
// The three node behaviours blend trees and state machines share, over either
// family's node base: the animation leaf, the graph reference and the embedded
// sub-graph.
#include <memory>
#include <string>
#include <utility>

#include "animation/qor_anim_graph.h"
#include "animation/qor_graph.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"

namespace qor::animator {

// Plays one track per reference path. Inside a graph provided by an animation-graph
// node, the name takes that node's prefix (falling back to "Idle/A"); without a
// provider it is the node's own name.
template <typename TBase>
class QorAnimationNode : public TBase {
public:
    std::string animation;
    bool loop = false;

    // The editor's name prefix; not used at run time.
    const std::string& prefixName() const { return prefixName_; }
    void SetPrefixName(std::string prefix) { prefixName_ = std::move(prefix); }

    std::string GetAnimationName(const QorSkeletonData& skeletonData, const std::string& animationPrefix) const {
        std::string name = animationPrefix.empty() ? animation : animationPrefix + animation;
        if (skeletonData.FindAnimationIndex(name) != -1) return name;
        return animationPrefix.empty() ? std::string("Idle/A") : animationPrefix + "Idle/A";
    }

    void InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override {
        const QorAnimGraphNode* provider = QorGraphUtil::GetSearchGraphNode(runtime, path);
        const std::string name = provider ? GetAnimationName(skeletonData, provider->animationPrefix) : animation;
        QorGraphUtil::InitializeTrack(runtime, skeletonData, this, name, path);
    }
    bool UpdateAnimator(Runtime& runtime, QorSkeleton& skeleton, fix deltaTime, fix weight,
                        QorGraphPath& path) const override {
        return QorGraphUtil::UpdateTrack(runtime, skeleton, Key(path), deltaTime, weight, loop);
    }
    bool UpdateAnimatorNormalized(Runtime& runtime, QorSkeleton& skeleton, fix normalizedDeltaTime, fix weight,
                                  bool parentLoop, QorGraphPath& path) const override {
        return QorGraphUtil::UpdateTrackNormalized(runtime, skeleton, Key(path), normalizedDeltaTime, weight,
                                                   parentLoop);
    }
    void UpdateAttachmentTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                   QorGraphPath& path) const override {
        QorGraphUtil::UpdateAttachmentTimelines(runtime, skeleton, weight, Key(path));
    }
    void UpdateBlendableTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override {
        QorGraphUtil::UpdateBlendableTimelines(runtime, skeleton, weight, Key(path));
    }
    void UpdateDrawOrderTimelines(Runtime& runtime, QorSkeleton& skeleton, fix weight,
                                  QorGraphPath& path) const override {
        QorGraphUtil::UpdateDrawOrderTimelines(runtime, skeleton, weight, Key(path));
    }
    void UpdatePersonaTimelines(std::int32_t entityId, QorPersonaData* personaData, const QorTransformComp& transform,
                                Runtime& runtime, QorSkeleton&, QorGraphPath& path) const override {
        QorGraphUtil::UpdatePersonaTimelines(entityId, personaData, transform, runtime, Key(path));
    }
    void SetCurrentNormalizedTime(Runtime& runtime, QorSkeleton& skeleton, fix normalizedTime,
                                  QorGraphPath& path) const override {
        QorGraphUtil::SetTrackCurrentNormalizedTime(runtime, Key(path), skeleton, normalizedTime);
    }
    void MarkMask(Runtime& runtime, QorSkeleton& skeleton, fix affection, QorGraphPath& path) const override {
        QorGraphUtil::MarkMask(runtime, Key(path), skeleton, affection);
    }
    fix GetDuration(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override {
        return QorGraphUtil::GetDuration(runtime, Key(path), skeletonData);
    }

private:
    QorRuntimeGraphNode Key(const QorGraphPath& path) const { return {&path, this}; }

    std::string prefixName_;
};

// Stands for the graph that the providing animation-graph node's connection with
// this node's key leads to; every operation but InitializeParameters goes there
// with the point (that graph, its node's prefix, the key) pushed.
template <typename TBase>
class QorGraphRefNode : public QorForwardOperations<TBase, QorGraphRefNode<TBase>> {
public:
    const std::string& key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }

    // The animation-graph node to delegate to, or null after logging why.
    const QorAnimGraphNode* FindReferenceGraphNode(const Runtime& runtime, const QorGraphPath& path) const {
        return Resolve(QorGraphUtil::GetSearchGraphNode(runtime, path));
    }
    // The referenced graph, with the provider found through the root animation graph.
    const QorSubGraph* FindReferenceGraph(const Runtime& runtime) const {
        const QorAnimGraphNode* target = Resolve(QorGraphNode::FindReferenceNode(runtime, this->ownerGraph()));
        return target ? target->reference.get() : nullptr;
    }

    // Records the target under the key in the search tree, then initialises its graph.
    void InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override {
        const QorAnimGraphNode* provider = QorGraphUtil::GetSearchGraphNode(runtime, path);
        const QorAnimGraphConnection* c = provider ? provider->FindOutConnection(key_) : nullptr;
        const auto* target = c ? dynamic_cast<const QorAnimGraphNode*>(c->targetNode()) : nullptr;
        if (!target || !target->reference)
            throw InvalidOperationError("The graph reference '" + key_ + "' in '" + OwnerName() +
                                        "' leads to no graph");
        QorGraphUtil::AddSearchGraph(runtime, target, path, key_);
        path.Push(target->reference.get(), target->animationPrefix, key_);
        target->reference->InitializeComp(runtime, skeletonData, path);
        path.Pop();
    }
    // The target's graph with (that graph, the target's prefix, the key) pushed; a
    // reference that cannot be resolved logs why and fails.
    template <typename Op>
    auto Forward(const Runtime& runtime, QorGraphPath& path, Op&& op) const {
        const QorAnimGraphNode* target = FindReferenceGraphNode(runtime, path);
        if (!target) throw InvalidOperationError("The graph reference '" + key_ + "' cannot be resolved");
        const QorSubGraph* g = target->reference.get();
        return this->CallWith(path, g, g, target->animationPrefix, key_, op);
    }

private:
    std::string OwnerName() const {
        const QorGraph* g = this->ownerGraph();
        return g ? g->name() : std::string();
    }
    const QorAnimGraphNode* Resolve(const QorAnimGraphNode* provider) const {
        if (!provider) {
            engine::LogError("Can not find GraphRefNode " + OwnerName() + " in root graph.");
            return nullptr;
        }
        const QorAnimGraphConnection* c = provider->FindOutConnection(key_);
        const auto* target = c ? dynamic_cast<const QorAnimGraphNode*>(c->targetNode()) : nullptr;
        if (target && target->reference) return target;
        const QorGraph* owner = provider->ownerGraph();
        engine::LogError("AnimGraphRefNode has config error, please check asset '" +
                         (owner ? owner->name() : std::string()) + "'");
        return nullptr;
    }

    std::string key_;
};

// Embeds a graph: every operation goes to `value` on the same path. A node whose
// graph is missing does nothing.
template <typename TBase>
class QorSubGraphNode : public QorForwardOperations<TBase, QorSubGraphNode<TBase>> {
public:
    std::shared_ptr<QorSubGraph> value;

    const QorSubGraph* subGraph() const { return value.get(); }

    // The node kind's own (a state's transitions), then the graph's.
    void InitializeParameters(Runtime& runtime) const override {
        TBase::InitializeParameters(runtime);
        if (value) value->InitializeParameters(runtime);
    }
    void InitializeComp(Runtime& runtime, const QorSkeletonData& skeletonData, QorGraphPath& path) const override {
        if (value) value->InitializeComp(runtime, skeletonData, path);
    }
    template <typename Op>
    auto Forward(const Runtime&, QorGraphPath& path, Op&& op) const {
        return this->CallWith(path, value.get(), nullptr, {}, {}, op);
    }
};

}  // namespace qor::animator
