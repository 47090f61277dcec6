/*
 * Provides the data, the components and the stepping that graph tests share, without a world or
 * systems. SetUp builds the skeleton, animations and persona and starts recording events; a test
 * then builds a graph with the static helpers, passes it to Init, and alternates Set and Step
 * before looking at the pose, the tracks or `events`. Init must come before the first Step,
 * because it fills the runtime that Step advances.
 */
#pragma once
// A two-bone skeleton with a few animations that move the arm along x (so the arm's
// world x shows the weighted mix), set its slot's attachment and raise named persona
// events, and helpers that build graphs in code and step them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_anim_graph.h"
#include "animation/qor_blend_tree.h"
#include "animation/qor_skeleton_comps.h"
#include "animation/qor_state_machine.h"
#include "ecs/base_components.h"
#include "event_recorder.h"
#include "runtime/script/qor_script_events.h"

namespace qor::test {

using namespace qor::animator;

// Scales by 2^32 and drops the rest: 0.25 becomes raw 1073741824 exactly, while 0.1 is cut to
// 429496729. Parameter values and thresholds go through it too, not just times.
inline fix Sec(double s) { return fix::FromRaw(static_cast<std::int64_t>(s * 4294967296.0)); }

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::make_shared<QorSkeletonData>("hero");
        QorBoneData root;
        root.name = "root";
        root.scaleX = root.scaleY = 1;
        QorBoneData arm = root;
        arm.name = "arm";
        // Must equal the bone's position in `bones`; the slot and the translate timelines refer to
        // the arm by this same index.
        arm.index = 1;
        arm.parentIndex = 0;
        data->bones = {root, arm};
        // The parent comes first, so the arm's world position is computed from an updated root.
        data->updateItems = {{QorSkeletonUpdateItemType::Bone, 0}, {QorSkeletonUpdateItemType::Bone, 1}};
        QorSlotData slot;
        slot.name = "slot";
        slot.boneIndex = 1;
        slot.multiplyColor = {1, 1, 1, 1};
        data->slots = {slot};
        data->skins.emplace_back();
        for (const char* n : {"a", "b"})
            data->skins[0].slotAttachments.push_back({n, {0, std::make_shared<QorPointAttachmentData>(n)}});
        // Name, duration, arm x at the end, attachment index.
        Animation("walk", 1, 10, 0);
        Animation("run", 2, 40, 1);
        Animation("zero", 0, 0, 0);
        Animation("Idle/A", 1, 1, 0);
        Animation("P/walk", 1, 100, 0);
        Animation("P/Idle/A", 1, 1000, 0);
        persona = std::make_shared<QorPersonaData>("persona");
        for (const char* name : {"walk", "run"}) {
            QorPersonaAnimationData a;
            a.animationName = name;
            for (const double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
                QorPersonaTimeline::Keyframe k;
                k.time = Sec(t);
                QorPersonaTimeline::Event e;
                // The name carries the time in hundredths, so the key at 0.25 of walk raises
                // "walk@25". The keys of run stop at 1.0 although that animation lasts 2.
                e.name = std::string(name) + "@" + std::to_string(static_cast<int>(t * 100));
                k.events = {e};
                a.timeline.frames.push_back(k);
            }
            persona->animations.push_back(a);
        }
        QorReset(graphComp);
        QorReset(transform);
        Record<QorPersonaEventEvent>(events, [](const QorPersonaEventEvent& e) { return e.name.value_or(""); });
    }
    // The bus outlives the fixture and its recorder holds a reference to `events`, so the recorder
    // has to go before the list does.
    void TearDown() override { QorEventBus<QorPersonaEventEvent>::instance().RemoveSystems(); }

    // The arm moves from 0 to `endX` over the duration: walk, ending at 10, shows 7.5 after 0.75.
    // The end values differ between the animations with a length, so the arm's x tells which one
    // played.
    void Animation(const char* name, double duration, float endX, std::int32_t attachment) {
        QorAnimationData a(name);
        a.duration = Sec(duration);
        QorTranslateTimeline t;
        t.boneIndex = 1;
        QorTranslateTimeline::Keyframe k0, k1;
        k1.time = a.duration;
        k1.offset = {endX, 0};
        // Without a duration both keys would fall on time 0, so only the first is kept.
        t.frames = duration > 0 ? std::vector{k0, k1} : std::vector{k0};
        a.translateTimelines = {t};
        QorAttachmentTimeline at;
        at.slotIndex = 0;
        QorAttachmentTimeline::Keyframe ak;
        ak.attachmentIndex = attachment;
        at.frames = {ak};
        a.attachmentTimelines = {at};
        data->animations.push_back(a);
    }

public:
    template <typename N = QorBTNode_Animation>
    static std::shared_ptr<N> Anim(const char* name, bool loop = true) {
        auto n = std::make_shared<N>();
        n->animation = name;
        n->loop = loop;
        return n;
    }
    // The cast holds because the connection made here has exactly the type TConnection.
    template <typename TConnection = QorBTConnection>
    static TConnection& Link(graph::Graph& g, graph::Node& from, graph::Node& to) {
        return static_cast<TConnection&>(g.Connect(from, to, std::make_shared<TConnection>()));
    }
    // A blend tree whose prime node is `root`.
    template <typename N>
    static std::shared_ptr<QorBTGraph> Tree(std::shared_ptr<N> root, N** out = nullptr) {
        // `out` receives a plain pointer to a node the graph owns, valid only as long as the graph
        // lives.
        auto g = std::make_shared<QorBTGraph>("tree");
        N& n = g->AddNode(root);
        g->primeNodeID = n.ID;
        if (out) *out = &n;
        return g;
    }

protected:
    // A 1D blend over `children` at `values` on parameter "x".
    std::shared_ptr<QorBTGraph> Blend1D(std::vector<std::shared_ptr<QorBTNode>> children, std::vector<double> values,
                                        QorBTNode_1D** out = nullptr, bool loop = true) {
        QorBTNode_1D* blend = nullptr;
        auto g = Tree(std::make_shared<QorBTNode_1D>(), &blend);
        blend->parameterName = "x";
        blend->loop = loop;
        // Child i gets values[i] without a bounds check, so `values` needs at least as many
        // entries as `children`.
        for (std::size_t i = 0; i < children.size(); ++i) {
            Link(*g, *blend, g->AddNode(children[i]));
            blend->values.push_back(Sec(values[i]));
        }
        if (out) *out = blend;
        return g;
    }

    // Leaves graphComp alone, so parameters, pause and time scale set earlier carry over to the
    // next graph.
    void Init(std::shared_ptr<QorGraph> g) {
        QorReset(runtime);
        runtime.graph = std::move(g);
        runtime.graph->InitializeParameters(runtime);
        runtime.graph->InitializeComp(runtime, *data, path);
        runtime.initialized = true;
        QorSkeletonUtil::Reset(skeleton, data);
    }
    void Step(double dt) {
        QorGraphUtil::Update(7, persona.get(), transform, graphComp, runtime, skeleton, Sec(dt), path);
    }
    // Writes to the component, not to the runtime: the graph sees the value at the next Step, and
    // a name it never registered adds no parameter.
    void Set(const std::string& name, double value) { (*graphComp.parameters)[name] = Sec(value); }
    float ArmX() const { return skeleton.bones[1].worldX; }
    std::string Attachment() const {
        return skeleton.slots[0].attachment ? skeleton.slots[0].attachment->name : std::string("none");
    }
    // A node has several tracks when its graph is reached under different prefixes; `nth` picks
    // one in creation order. `seen` rises only on a match, because && skips the increment for
    // other nodes.
    const QorTrack& TrackOf(const QorGraphNode& node, std::size_t nth = 0) const {
        std::size_t seen = 0;
        for (const QorGraphTrack& t : runtime.graphTracks)
            if (t.node == &node && seen++ == nth) return t.track;
        throw std::runtime_error("no track");
    }

    std::shared_ptr<QorSkeletonData> data;
    std::shared_ptr<QorPersonaData> persona;
    QorSkeleton skeleton;
    QorGraphRuntimeComp runtime;
    QorGraphComp graphComp;
    QorTransformComp transform;
    QorGraphPath path;
    std::vector<std::string> events;
};

}  // namespace qor::test
