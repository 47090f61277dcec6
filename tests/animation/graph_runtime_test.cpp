#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/qor_graph_systems.h"
#include "animation/qor_skeleton_systems.h"
#include "ecs/ecs.h"
#include "foundation/errors/errors.h"
#include "graph_fixture.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor::test {
namespace {

// Catches a paused graph that moves tracks or drops its commands, and one that does
// not reset and enable root motion.
TEST_F(GraphTest, PausedKeepsCommandsQueuedAndResetsRootMotion) {
    auto sm = std::make_shared<QorSMGraph>("sm");
    auto& idle = sm->AddNode(Anim<QorSMNode_Animation>("walk"));
    auto& run = sm->AddNode(Anim<QorSMNode_Animation>("run"));
    sm->primeNodeID = idle.ID;
    Link<QorSMConnection>(*sm, idle, run).commands = {"go"};
    Init(sm);
    Step(0.5);
    runtime.commands.push_back("go");
    graphComp.paused = true;
    skeleton.rootMotion.rootBoneWeight = fix::Half;
    skeleton.rootMotion.enabled = false;
    Step(0.25);
    EXPECT_EQ(TrackOf(idle).currentTime, Sec(0.5));
    EXPECT_EQ(runtime.commands, (std::vector<std::string>{"go"}));
    EXPECT_TRUE(skeleton.rootMotion.enabled);
    EXPECT_EQ(skeleton.rootMotion.rootBoneWeight, fix::One);
    graphComp.paused = false;
    Step(0.25);
    EXPECT_TRUE(runtime.commands.empty());
    EXPECT_EQ(runtime.stateMachines[0].currentState, &run);
    EXPECT_EQ(TrackOf(run).currentTime, Sec(0.25));
}

// Catches a time scale that is applied to transitions, a script parameter nobody
// registered that creates a record or fails, and a first registration that loses.
TEST_F(GraphTest, TimeScaleZeroStillTransitionsAndUnknownParametersDoNothing) {
    auto sm = std::make_shared<QorSMGraph>("sm");
    auto& idle = sm->AddNode(Anim<QorSMNode_Animation>("walk"));
    auto& run = sm->AddNode(Anim<QorSMNode_Animation>("run"));
    sm->primeNodeID = idle.ID;
    auto& go = Link<QorSMConnection>(*sm, idle, run);
    go.condition = QorSMCondition(QorSMConditionType::Simple);
    go.condition.parameterName = "speed";
    go.condition.value = fix::One;
    go.condition.parameter.defaultValue = fix::Zero;
    auto& back = Link<QorSMConnection>(*sm, run, idle);
    back.condition = go.condition;
    back.condition.parameter.defaultValue = fix(9);
    back.condition.arithmeticOperator = QorSMConditionArithmeticOperator::LessThan;
    Init(sm);
    ASSERT_EQ(runtime.parameters.size(), 2u);
    EXPECT_EQ(QorGraphUtil::GetParameterValue(runtime, "speed"), fix::Zero);

    graphComp.timeScale = fix::Zero;
    Set("speed", 2);
    Set("nobody", 1);
    Step(0.1);  // chooses the transition
    Step(0.1);  // takes it
    EXPECT_EQ(runtime.stateMachines[0].currentState, &run);
    EXPECT_EQ(TrackOf(run).currentTime, fix::Zero);
    EXPECT_FALSE(QorGraphUtil::HasParameter(runtime, "nobody"));
    EXPECT_EQ(runtime.parameters.size(), 2u);
    try {
        QorGraphUtil::GetParameterValue(runtime, "nobody");
        ADD_FAILURE() << "no failure";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Parameter 'nobody' not found");
    }
}

// Catches an end reported when the time only reaches the duration, a zero-length loop
// that divides by zero or stops reporting, and a non-looping hold that stops reporting.
TEST_F(GraphTest, TrackUpdateReportsPassingTheEnd) {
    QorSkeletonUtil::Reset(skeleton, data);
    struct Case {
        const char* animation;
        bool loop;
        std::vector<double> steps;
        std::vector<bool> passed;
        double endTime;
    };
    const Case cases[] = {
        {"walk", true, {0.5, 0.5, 0.25}, {false, false, true}, 0.25},
        {"walk", false, {0.75, 0.5, 0.1}, {false, true, true}, 1},
        {"zero", true, {0.1, 0.1}, {true, true}, 0},
        {"zero", false, {0.1}, {true}, 0},
    };
    for (const Case& c : cases) {
        QorTrack track;
        track.animationIndex = data->FindAnimationIndex(c.animation);
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(QorGraphUtil::UpdateTrack(track, skeleton, Sec(c.steps[i]), fix::One, c.loop), c.passed[i])
                << c.animation << " loop " << c.loop << " step " << i;
        EXPECT_EQ(track.currentTime, Sec(c.endTime)) << c.animation << " loop " << c.loop;
    }
}

// Catches a graph track that fires its key at 0 twice when a loop lands exactly on 0,
// or not again when a node sets its time back to 0.
TEST_F(GraphTest, PersonaKeyAtZeroFiresOncePerStart) {
    QorBTNode_Animation* node = nullptr;
    Init(Tree(Anim("walk"), &node));
    Step(0.5);
    events.clear();
    Step(1.5);  // 0.5 -> 2.0 wraps to exactly 0
    EXPECT_EQ(events, (std::vector<std::string>{"walk@75", "walk@100", "walk@0"}));
    events.clear();
    Step(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"walk@25"}));
    events.clear();
    Step(0.75);  // lands on 1.0: no wrap
    QorGraphUtil::SetTrackCurrentNormalizedTime(runtime, {&runtime.graphTracks.at(0).path, node}, skeleton, fix::Zero);
    Step(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"walk@50", "walk@75", "walk@100", "walk@0", "walk@25"}));
}

// A world with the animation systems, whose entities carry a skeleton (with the
// fixture's data and persona) and a graph comp.
class GraphWorldTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        AddAnimationSystems(table);
        world.Initialize();
        manager.Initialize(table, "Test");
    }
    void TearDown() override {
        world.Dispose();
        manager.Dispose();
        GraphTest::TearDown();
    }
    QorEntity Entity(std::shared_ptr<QorGraph> g) {
        const QorEntity e = world.CreateEntity("e");
        e.AddComp<QorTransformComp>();
        QorSkeletonComp s = QorSystem::CreateComp<QorSkeletonComp>();
        s.skeletonData = data;
        s.personaData = persona;
        e.AddComp<QorSkeletonComp>(s);
        QorGraphComp gc = QorSystem::CreateComp<QorGraphComp>();
        gc.graph = std::move(g);
        e.AddComp<QorGraphComp>(gc);
        return e;
    }
    void LateUpdate(double dt) {
        QorFrameInfo frame;
        frame.deltaTime = Sec(dt);
        system.LateUpdate(&frame);
    }

    QorSystemTable table;
    QorSystemManager manager;
    QorWorld world;
    QorGraphUpdateSystem system;
};

// Catches a missing animation that raises at every update (ending the phase for every
// entity), one logged more than once, and a silent node that still moves or raises.
TEST_F(GraphWorldTest, AMissingAnimationIsLoggedOnceAndItsNodeIsSilent) {
    engine::LogCapture capture;
    const QorEntity broken = Entity(Tree(Anim("fly")));
    const QorEntity fine = Entity(Tree(Anim("walk")));
    const QorEntity none = Entity(nullptr);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Animation 'fly' cannot be found in 'hero'"), 1u);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error,
                            "The graph comp of entity 'e' has no graph; its pose is not animated"),
              1u);
    for (int i = 0; i < 3; ++i) LateUpdate(0.25);
    EXPECT_NEAR(fine.GetComp<QorSkeletonRuntimeComp>().skeleton.bones[1].worldX, 7.5f, 1e-4f);
    EXPECT_EQ(broken.GetComp<QorSkeletonRuntimeComp>().skeleton.bones[1].worldX, 0);
    const QorGraphRuntimeComp& r = broken.GetComp<QorGraphRuntimeComp>();
    ASSERT_EQ(r.graphTracks.size(), 1u);
    EXPECT_EQ(r.graphTracks[0].track.currentTime, fix::Zero);
    EXPECT_FALSE(none.GetComp<QorGraphRuntimeComp>().initialized);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 2u);
    // Events of the fine entity only.
    EXPECT_EQ(events, (std::vector<std::string>{"walk@0", "walk@25", "walk@50", "walk@75"}));

    // A command is queued, then a graph change rebuilds the runtime.
    QorGraphCommands::ExecuteGraphCommand(fine, "go");
    EXPECT_EQ(fine.GetComp<QorGraphRuntimeComp>().commands, (std::vector<std::string>{"go"}));
    QorGraphCommands::ChangeGraph(fine, Tree(Anim("run")));
    EXPECT_TRUE(fine.GetComp<QorGraphRuntimeComp>().commands.empty());
    EXPECT_EQ(fine.GetComp<QorGraphRuntimeComp>().graphTracks.at(0).track.animationName, "run");
}

// An animation graph whose prime node provides a blend tree with two references
// keyed "x" and "y", each provided by a node with graph `leaf` and prefix `prefix`.
struct References {
    std::shared_ptr<QorAnimGraph> root;
    std::shared_ptr<QorBTGraph> leaf;
    QorBTNode_Animation* animation = nullptr;
};

References TwoReferences(const char* prefixX, const char* prefixY, double threshold) {
    References r;
    r.leaf = GraphTest::Tree(GraphTest::Anim("walk"), &r.animation);
    QorBTNode_1D* blend = nullptr;
    auto top = GraphTest::Tree(std::make_shared<QorBTNode_1D>(), &blend);
    blend->parameterName = "x";
    for (const char* key : {"x", "y"}) {
        auto ref = std::make_shared<QorBTNode_GraphRef>();
        ref->SetKey(key);
        GraphTest::Link(*top, *blend, top->AddNode(ref));
        blend->values.push_back(Sec(threshold));
    }
    r.root = std::make_shared<QorAnimGraph>("root");
    auto& prime = r.root->AddNode(std::make_shared<QorAnimGraphRefNode>());
    prime.reference = top;
    r.root->primeNodeID = prime.ID;
    const char* prefixes[] = {prefixX, prefixY};
    for (int i = 0; i < 2; ++i) {
        auto& provider = r.root->AddNode(std::make_shared<QorAnimGraphRefNode>());
        provider.reference = r.leaf;
        provider.animationPrefix = prefixes[i];
        GraphTest::Link<QorAnimGraphConnection>(*r.root, prime, provider).key = i == 0 ? "x" : "y";
    }
    return r;
}

// Catches tracks told apart by key (they must be shared by graph and prefix), and a
// prefix that does not reach the animation node or falls back wrongly.
TEST_F(GraphTest, ReferencesShareTracksByGraphAndPrefix) {
    References same = TwoReferences("P/", "P/", 0);
    Init(same.root);
    ASSERT_EQ(runtime.graphTracks.size(), 2u);
    EXPECT_EQ(runtime.graphTracks[0].track.animationName, "P/walk");
    QorGraphPath viaY;
    viaY.Push(same.root.get(), "", "");
    viaY.Push(same.leaf.get(), "P/", "y");
    EXPECT_EQ(&QorGraphUtil::FindTrack(runtime, {&viaY, same.animation}), &runtime.graphTracks[0].track);
    Step(0.25);
    // Both references advance the one shared track.
    EXPECT_EQ(runtime.graphTracks[0].track.currentTime, Sec(0.5));
    EXPECT_EQ(runtime.graphTracks[1].track.currentTime, fix::Zero);

    References apart = TwoReferences("P/", "", 0);
    Init(apart.root);
    EXPECT_EQ(runtime.graphTracks[0].track.animationName, "P/walk");
    EXPECT_EQ(runtime.graphTracks[1].track.animationName, "walk");
    Step(0.25);
    EXPECT_EQ(runtime.graphTracks[0].track.currentTime, Sec(0.25));
    EXPECT_EQ(runtime.graphTracks[1].track.currentTime, Sec(0.25));
}

// Catches a missing prefixed name that does not fall back to the prefixed "Idle/A",
// and a graph used directly that falls back at all.
TEST_F(GraphTest, AnimationNamesTakeThePrefixOrFallBack) {
    QorBTNode_Animation node;
    node.animation = "walk";
    EXPECT_EQ(node.GetAnimationName(*data, "P/"), "P/walk");
    EXPECT_EQ(node.GetAnimationName(*data, ""), "walk");
    node.animation = "swim";
    EXPECT_EQ(node.GetAnimationName(*data, "P/"), "P/Idle/A");
    EXPECT_EQ(node.GetAnimationName(*data, ""), "Idle/A");
    engine::LogCapture capture;
    Init(Tree(Anim("swim")));
    EXPECT_EQ(runtime.graphTracks.at(0).track.animationName, "swim");
    EXPECT_EQ(runtime.graphTracks.at(0).track.animationIndex, -1);
}

// Catches an unresolvable reference or a duplicate key that escapes the runtime's
// initialisation instead of leaving one logged error and a runtime that does nothing.
TEST_F(GraphWorldTest, AGraphThatFailsToInitialiseLogsOnce) {
    References dup = TwoReferences("P/", "P/", 0);
    auto* top = static_cast<QorBTGraph*>(dup.root->primeGraphNode()->reference.get());
    static_cast<QorBTNode_GraphRef&>(*top->nodes[2]).SetKey("x");
    References lost = TwoReferences("P/", "P/", 0);
    static_cast<QorBTNode_GraphRef&>(*static_cast<QorBTGraph*>(lost.root->primeGraphNode()->reference.get())->nodes[1])
        .SetKey("nowhere");
    engine::LogCapture capture;
    for (const auto& g : {dup.root, lost.root}) {
        capture.Clear();
        const QorEntity e = Entity(g);
        EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);
        EXPECT_FALSE(e.GetComp<QorGraphRuntimeComp>().initialized);
        LateUpdate(0.25);
        EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);
    }
}

}  // namespace
}  // namespace qor::test
