#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/errors/errors.h"
#include "graph_fixture.h"

namespace qor::test {
namespace {

QorSMCondition Simple(const char* name, QorSMConditionArithmeticOperator op, double value) {
    QorSMCondition c(QorSMConditionType::Simple);
    c.parameterName = name;
    c.arithmeticOperator = op;
    c.value = Sec(value);
    return c;
}

// A machine over states of these kinds; the first is the entry.
class StateMachineTest : public GraphTest {
protected:
    template <typename N>
    N& State(std::shared_ptr<N> n) {
        N& s = sm->AddNode(std::move(n));
        if (!sm->primeNodeID) sm->primeNodeID = s.ID;
        return s;
    }
    QorSMNode_Animation& Play(const char* name, bool loop = true) {
        return State(Anim<QorSMNode_Animation>(name, loop));
    }
    QorSMConnection& Go(QorSMNode& from, QorSMNode& to) { return Link<QorSMConnection>(*sm, from, to); }
    const QorSMInfo& info() const { return runtime.stateMachines.at(0); }

    std::shared_ptr<QorSMGraph> sm = std::make_shared<QorSMGraph>("sm");
};

using Op = QorSMConditionArithmeticOperator;

// Catches a None transition that fires, a later satisfied transition that wins over
// the first, and a pending transition replaced by a later condition.
TEST_F(StateMachineTest, TheFirstSatisfiedTransitionWins) {
    auto& idle = Play("walk");
    auto& a = Play("run");
    auto& b = Play("zero");
    Go(idle, b);  // condition None, no command, not complete
    Go(idle, a).condition = Simple("x", Op::GreaterThan, 1);
    Go(idle, b).condition = Simple("x", Op::GreaterThan, 0);
    Init(sm);
    Step(0.1);
    EXPECT_EQ(info().pendingTransition, nullptr);
    Set("x", 2);
    Step(0.1);
    ASSERT_NE(info().pendingTransition, nullptr);
    EXPECT_EQ(info().pendingTransition->targetNode(), &a);
    Step(0.1);
    EXPECT_EQ(info().currentState, &a);
}

// Catches a self-transition that cross-fades or does not restart, every update.
TEST_F(StateMachineTest, ASelfTransitionRestartsTheState) {
    auto& idle = Play("walk");
    auto& self = Go(idle, idle);
    self.condition = Simple("x", Op::GreaterOrEqualThan, 0);
    self.duration = Sec(0.5);
    Init(sm);
    Set("x", 1);
    for (int i = 0; i < 4; ++i) {
        Step(0.25);
        EXPECT_EQ(info().previousState, nullptr);
    }
    // Each update restarts at 0 and advances one step.
    EXPECT_EQ(TrackOf(idle).currentTime, Sec(0.25));
}

// Catches cross-fade weights, the old state's last stretch (its delta and its persona
// events), attachments switching at half time and a fade that ends a step late.
TEST_F(StateMachineTest, CrossFadeWeightsAndItsLastStretch) {
    struct Case {
        double step;
        float oldWeight, newWeight;
        double lastDelta;
    };
    const auto start = [&] {
        sm = std::make_shared<QorSMGraph>("sm");
        auto& walk = Play("walk");
        auto& run = Play("run");
        auto& fade = Go(walk, run);
        fade.commands = {"go"};
        fade.duration = Sec(0.5);
        Init(sm);
        Step(0.1);
        runtime.commands = {"go"};
        return std::pair<QorSMNode*, QorSMNode*>{&walk, &run};
    };
    // Arm x is 10 per second of walk and 20 per second of run.
    const auto arm = [&](const QorSMNode& walk, const QorSMNode& run, float w, float r) {
        return w * 10 * static_cast<float>(TrackOf(walk).currentTime) +
               r * 20 * static_cast<float>(TrackOf(run).currentTime);
    };
    for (const Case& c : {Case{0.25, 0.5f, 0.5f, 0.25}, Case{0.375, 0.25f, 0.75f, 0.125}}) {
        const auto [walk, run] = start();
        Step(c.step);
        EXPECT_EQ(info().previousState, walk) << c.step;
        EXPECT_NEAR(ArmX(), arm(*walk, *run, c.oldWeight, c.newWeight), 1e-4f) << c.step;
        const fix walkBefore = TrackOf(*walk).currentTime;
        events.clear();
        Step(c.step);
        EXPECT_EQ(info().previousState, nullptr) << c.step;
        EXPECT_EQ(TrackOf(*walk).currentTime - walkBefore, Sec(c.lastDelta)) << c.step;
        EXPECT_NEAR(ArmX(), arm(*walk, *run, 0, 1), 1e-4f) << c.step;
        // The old state's last stretch (walk to 0.6 s) raises its key at 0.5 s.
        EXPECT_NE(std::find(events.begin(), events.end(), "walk@50"), events.end()) << c.step;
    }
    // Attachments and events follow the old state until half the fade.
    start();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        events.clear();
        Step(0.2);
        shown.push_back(Attachment() + (events.empty() ? "" : " " + events.back()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a walk@25", "b run@25", "b run@50"}));
}

// Catches an empty state that completes, a non-looping state that completes only
// once, and a condition that cannot leave an empty state.
TEST_F(StateMachineTest, CompletionOfEmptyAndNonLoopingStates) {
    auto& empty = State(std::make_shared<QorSMNode_Empty>());
    auto& once = Play("walk", false);
    auto& after = Play("run");
    Go(empty, after).complete = true;
    Go(empty, once).condition = Simple("x", Op::Equal, 1);
    Go(once, after).condition = Simple("y", Op::Equal, 1);
    Go(once, after).complete = true;
    Init(sm);
    for (int i = 0; i < 3; ++i) Step(1);
    EXPECT_EQ(info().currentState, &empty);
    Set("x", 1);
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(info().currentState, &once);
    EXPECT_TRUE(sm->UpdateAnimator(runtime, skeleton, Sec(1.5), fix::One, path));
    ASSERT_NE(info().pendingTransition, nullptr);
    EXPECT_TRUE(info().pendingTransition->complete);
    // Every later update with a positive delta completes again.
    EXPECT_TRUE(once.UpdateAnimator(runtime, skeleton, Sec(0.1), fix::One, path));
}

// Catches a command that waits for the next update, and a pending transition that is
// not taken first and at once replaced.
TEST_F(StateMachineTest, ACommandReplacesAPendingTransition) {
    auto& idle = Play("walk");
    auto& byCondition = Play("run");
    auto& byCommand = Play("zero");
    Go(idle, byCondition).condition = Simple("x", Op::GreaterThan, 0);
    Go(idle, byCommand).commands = {"jump"};
    Init(sm);
    Set("x", 1);
    Step(0.1);
    ASSERT_NE(info().pendingTransition, nullptr);
    runtime.commands = {"jump", "nothing"};
    Step(0.1);
    EXPECT_EQ(info().currentState, &byCommand);
    EXPECT_EQ(info().previousState, nullptr);
    EXPECT_EQ(info().pendingTransition, nullptr);
}

// Catches a machine below a blend that takes or chooses transitions on normalised
// updates, or advances a running fade.
TEST_F(StateMachineTest, BelowABlendOnlyNormalisedUpdatesArrive) {
    auto& walk = Play("walk");
    auto& run = Play("run");
    Go(walk, run).condition = Simple("go", Op::GreaterThan, 0);
    auto sub = std::make_shared<QorBTNode_SubGraph>();
    sub->value = sm;
    QorBTNode_1D* blend = nullptr;
    Init(Blend1D({sub}, {0}, &blend));
    Set("go", 1);
    for (int i = 0; i < 3; ++i) Step(0.25);
    EXPECT_EQ(info().currentState, &walk);
    EXPECT_EQ(info().pendingTransition, nullptr);
    EXPECT_EQ(TrackOf(walk).currentTime, Sec(0.75));
}

// Catches an empty compound that is true, operators compared by something other
// than the raw values, short circuits that evaluate (and fail on) later children,
// and the condition texts.
TEST_F(StateMachineTest, ConditionsAndTheirTexts) {
    runtime.parameters = {{"a", Sec(1.5)}, {"b", fix::Zero}};
    QorSMCondition both(QorSMConditionType::Compound);
    both.logicalOperator = QorSMConditionLogicalOperator::And;
    EXPECT_FALSE(both.Satisfies(runtime));
    both.logicalOperator = QorSMConditionLogicalOperator::Or;
    EXPECT_FALSE(both.Satisfies(runtime));
    both.logicalOperator = QorSMConditionLogicalOperator::And;
    both.children = {Simple("a", Op::GreaterThan, 1), Simple("b", Op::Equal, 0)};
    EXPECT_EQ(both.ToString(), "( a > 1 && b == 0 )");
    EXPECT_TRUE(both.Satisfies(runtime));
    both.children.push_back(Simple("b", Op::NotEqual, 0));
    both.children.push_back(Simple("missing", Op::Equal, 0));
    EXPECT_FALSE(both.Satisfies(runtime));  // stops before the unregistered one

    struct Case {
        Op op;
        double value;
        bool result;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{Op::GreaterThan, 1.5, false, "a > 1.5"},
                                           {Op::LessThan, 2, true, "a < 2"},
                                           {Op::Equal, 1.5, true, "a == 1.5"},
                                           {Op::GreaterOrEqualThan, 1.5, true, "a >= 1.5"},
                                           {Op::LessOrEqualThan, 1, false, "a <= 1"},
                                           {Op::NotEqual, 1.5, false, "a != 1.5"}}) {
        const QorSMCondition s = Simple("a", c.op, c.value);
        EXPECT_EQ(s.Satisfies(runtime), c.result) << c.text;
        EXPECT_EQ(s.ToString(), c.text);
    }
    EXPECT_EQ(QorSMCondition().ToString(), "");
    EXPECT_FALSE(QorSMCondition().Satisfies(runtime));
}

}  // namespace
}  // namespace qor::test
