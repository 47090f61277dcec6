#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/errors.h"
#include "graph_fixture.h"
#include "platform/engine/base/engine_log.h"

namespace qor::test {
namespace {

std::vector<double> Weights(const QorBTBlendNode& n) {
    std::vector<double> out;
    for (const fix w : n.weights) out.push_back(static_cast<double>(static_cast<float>(w)));
    return out;
}

// Catches interval edges that go to the wrong child (0.5 matches the first interval,
// so the second child gets all), out-of-range values that are not clamped to an end,
// and a single child without the full weight.
TEST_F(GraphTest, OneDimensionalWeightsFollowTheThresholds) {
    QorBTNode_1D* blend = nullptr;
    Init(Blend1D({Anim("walk"), Anim("run"), Anim("walk")}, {0, 0.5, 1}, &blend));
    struct Case {
        double x;
        std::vector<double> weights;
    };
    for (const Case& c : std::vector<Case>{
             {0.25, {0.5, 0.5, 0}}, {0.5, {0, 1, 0}}, {-1, {1, 0, 0}}, {2, {0, 0, 1}}, {0.75, {0, 0.5, 0.5}}}) {
        Set("x", c.x);
        Step(0);
        EXPECT_EQ(Weights(*blend), c.weights) << "x = " << c.x;
    }
    QorBTNode_1D* single = nullptr;
    Init(Blend1D({Anim("walk")}, {0.5}, &single));
    for (const double x : {-3.0, 0.5, 7.0}) {
        Set("x", x);
        Step(0.25);
        EXPECT_EQ(Weights(*single), std::vector<double>{1}) << "x = " << x;
    }
}

// Catches a duration interpolated towards a zero-length child, a zero-length blend
// that advances or reports its end, and a non-looping blend that stops reporting it.
TEST_F(GraphTest, BlendDurationsAndEnds) {
    QorBTNode_1D* blend = nullptr;
    Init(Blend1D({Anim("run"), Anim("zero")}, {0, 1}, &blend));
    Set("x", 0.5);
    Step(0);
    EXPECT_EQ(runtime.graph->GetDuration(runtime, *data, path), Sec(2));

    Init(Blend1D({Anim("zero"), Anim("zero")}, {0, 1}, &blend));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(runtime.graph->UpdateAnimator(runtime, skeleton, Sec(0.5), fix::One, path));
        EXPECT_EQ(runtime.blendTrees[0].currentNormalizedTime, fix::Zero);
    }

    Init(Blend1D({Anim("walk"), Anim("run")}, {0, 1}, &blend, false));
    Set("x", 0);
    Step(0);
    std::vector<bool> ends;
    for (int i = 0; i < 4; ++i) {
        ends.push_back(runtime.graph->UpdateAnimator(runtime, skeleton, Sec(0.4), fix::One, path));
        path.Clear();
    }
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(runtime.blendTrees[0].currentNormalizedTime, fix::One);
}

// Catches an end reported on reaching t = 1 rather than past it: four 0.25 s
// steps of a 1 s loop end exactly at 1 and report nothing; the fifth passes it,
// reports the end and wraps to 0.25.
TEST_F(GraphTest, ALoopingBlendEndsOnlyPastOne) {
    QorBTNode_1D* blend = nullptr;
    Init(Blend1D({Anim("walk"), Anim("run")}, {0, 1}, &blend));
    Set("x", 0);
    Step(0);
    ASSERT_EQ(runtime.graph->GetDuration(runtime, *data, path), Sec(1));
    std::vector<bool> ends;
    for (int i = 0; i < 5; ++i) {
        ends.push_back(runtime.graph->UpdateAnimator(runtime, skeleton, Sec(0.25), fix::One, path));
        path.Clear();
        if (i == 3) {
            EXPECT_EQ(runtime.blendTrees[0].currentNormalizedTime, fix::One);
        }
    }
    EXPECT_EQ(ends, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(runtime.blendTrees[0].currentNormalizedTime, fix::One / fix(4));
}

// Catches children that drift out of phase: each advances by the same fraction of
// its own duration.
TEST_F(GraphTest, BlendChildrenStayPhaseAligned) {
    QorBTNode_1D* blend = nullptr;
    Init(Blend1D({Anim("walk"), Anim("run")}, {0, 1}, &blend));
    Set("x", 0.5);
    Step(0.3);
    // Duration lerp(1, 2, 0.5) = 1.5: 0.2 of each animation.
    EXPECT_EQ(runtime.blendTrees[0].currentNormalizedTime, Sec(0.3) / Sec(1.5));
    EXPECT_NEAR(static_cast<double>(TrackOf(*blend->ChildAt(0)).currentTime), 0.2, 1e-6);
    EXPECT_NEAR(static_cast<double>(TrackOf(*blend->ChildAt(1)).currentTime), 0.4, 1e-6);
    // Arm x: 0.5 × (10 × 0.2) + 0.5 × (40 × 0.4 / 2).
    EXPECT_NEAR(ArmX(), 5.0f, 1e-3f);
}

// Catches the diamond rule (a diagonal beyond it shared in proportion), the sign
// choosing Left/Down, and the origin taking what the directions leave.
TEST_F(GraphTest, TwoDimensionalWeights) {
    QorBTNode_2D* blend = nullptr;
    auto g = Tree(std::make_shared<QorBTNode_2D>(), &blend);
    blend->horizontalParameterName = "h";
    blend->verticalParameterName = "v";
    for (int i = 0; i < 5; ++i) Link(*g, *blend, g->AddNode(Anim("walk")));
    Init(g);
    struct Case {
        double h, v;
        std::vector<double> weights;  // Origin, Up, Down, Left, Right
    };
    for (const Case& c :
         std::vector<Case>{{0, 0, {1, 0, 0, 0, 0}}, {1, 1, {0, 0.5, 0, 0, 0.5}}, {-0.3, 0.2, {0.5, 0.2, 0, 0.3, 0}}}) {
        Set("h", c.h);
        Set("v", c.v);
        Step(0.1);
        const std::vector<double> w = Weights(*blend);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(w[i], c.weights[i], 1e-6) << c.h << "," << c.v << " #" << i;
    }
    // Fewer than five children: the duration asks for the missing one.
    auto four = Tree(std::make_shared<QorBTNode_2D>(), &blend);
    for (int i = 0; i < 3; ++i) Link(*four, *blend, four->AddNode(Anim("walk")));
    try {
        blend->GetChild(QorBTNode_2D::ChildIndex::Left);
        ADD_FAILURE() << "no failure";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Child 'Left' not found");
    }
}

// Catches attachments, draw order or persona events taken from every child or from
// the later of two equal weights, and events raised for a child that is not shown.
TEST_F(GraphTest, AttachmentsAndEventsComeFromTheHeaviestChild) {
    QorBTNode_1D* blend = nullptr;
    Init(Blend1D({Anim("walk"), Anim("run")}, {0, 1}, &blend));
    struct Case {
        double x;
        const char* attachment;
        const char* event;
    };
    for (const Case& c : std::vector<Case>{{0.5, "a", "walk@"}, {0.75, "b", "run@"}, {0.25, "a", "walk@"}}) {
        Set("x", c.x);
        events.clear();
        Step(0.3);
        EXPECT_EQ(Attachment(), c.attachment) << c.x;
        ASSERT_FALSE(events.empty()) << c.x;
        for (const std::string& e : events) EXPECT_EQ(e.rfind(c.event, 0), 0u) << c.x << ": " << e;
    }
}

// Catches an additive layer at 0 that drops its attachments or events, or still
// moves bones; and an override at 1 that leaves the base any weight on its bones.
TEST_F(GraphTest, AdditiveAndOverrideLayers) {
    QorBTNode_Additive* add = nullptr;
    auto g = Tree(std::make_shared<QorBTNode_Additive>(), &add);
    add->parameterName = "a";
    Link(*g, *add, g->AddNode(Anim("walk")));
    Link(*g, *add, g->AddNode(Anim("run")));
    Init(g);
    Set("a", 0);
    Step(0.5);
    EXPECT_NEAR(ArmX(), 5, 1e-4f);
    EXPECT_EQ(Attachment(), "b");  // base then additive child: the additive's key wins
    EXPECT_EQ(events, (std::vector<std::string>{"walk@0", "walk@25", "walk@50", "run@0", "run@25", "run@50"}));
    Set("a", 1);
    Step(0.5);
    EXPECT_NEAR(ArmX(), 10 + 20, 1e-3f);

    QorBTNode_Override* over = nullptr;
    auto o = Tree(std::make_shared<QorBTNode_Override>(), &over);
    over->parameterName = "o";
    Link(*o, *over, o->AddNode(Anim("walk")));
    Link(*o, *over, o->AddNode(Anim("run")));
    Init(o);
    Set("o", 1);
    Step(0.5);
    EXPECT_NEAR(ArmX(), 10, 1e-4f);  // run at 0.5 s only
    Set("o", 0.25);
    Step(0.5);
    // Override 0.25 × 20; the base keeps 0.75 of 10.
    EXPECT_NEAR(ArmX(), 0.25f * 20 + 0.75f * 10, 1e-3f);
}

// Catches the contract texts of a tree without a START node and of layers without
// their children.
TEST_F(GraphTest, BlendTreeContractTexts) {
    engine::LogCapture capture;
    auto empty = std::make_shared<QorBTGraph>("nothing");
    Init(empty);
    Step(0.1);
    EXPECT_GE(capture.Count(engine::LogSeverity::Error, "'START' node not found in Blend Tree"), 1u);

    QorBTNode_Override* over = nullptr;
    auto o = Tree(std::make_shared<QorBTNode_Override>(), &over);
    const auto text = [&] {
        try {
            QorGraphPath p;
            over->UpdateAnimatorNormalized(runtime, skeleton, fix::Zero, fix::One, true, p);
        } catch (const Error& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(text(), "'Base' not connected");
    Link(*o, *over, o->AddNode(Anim("walk")));
    try {
        over->overrideChild();
        ADD_FAILURE() << "no failure";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "'Override' not connected");
    }
}

// Catches editor callbacks that misplace or keep entries, and a parameter merge that
// does not widen the range and average the defaults.
TEST(BlendTreeEditing, CallbacksAndParameterMerge) {
    QorBTNode_1D n;
    n.parameter.defaultValue = fix::Half;
    n.OnChildConnected(0);
    n.values[0] = fix::One;
    n.OnChildConnected(0);
    EXPECT_EQ(n.values, (std::vector<fix>{fix::Half, fix::One}));
    EXPECT_EQ(n.weights.size(), 2u);
    n.OnChildDisconnected(1);
    EXPECT_EQ(n.values, (std::vector<fix>{fix::Half}));
    n.OnReset();
    EXPECT_TRUE(n.values.empty() && n.weights.empty());

    QorBTParameter::Map a{{"x", {fix::Zero, fix::One, fix::One}}};
    const QorBTParameter::Map b{{"x", {-fix::One, fix::Half, fix::Zero}}, {"y", {fix::Zero, fix(2), fix::One}}};
    const QorBTParameter::Map u = QorBTParameter::Union(a, b);
    EXPECT_EQ(u.at("x").minValue, -fix::One);
    EXPECT_EQ(u.at("x").maxValue, fix::One);
    EXPECT_EQ(u.at("x").defaultValue, fix::Half);
    EXPECT_EQ(u.at("y").maxValue, fix(2));
    EXPECT_EQ(a.size(), 1u);
}

}  // namespace
}  // namespace qor::test
