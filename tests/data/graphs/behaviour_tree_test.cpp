#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_type_registry.h"
#include "data/graphs/behaviour_tree.h"

namespace qor::ai {
namespace {

// Catches a node type's editor name, category, colour or summary text drifting,
// or a type missing from the polymorphic list (its editor name would be empty).
TEST(BehaviourTreeNodes, EveryTypeShowsItsEditorTexts) {
    struct Case {
        std::function<std::shared_ptr<QorBTNode>()> make;
        const char* name;
        const char* category;
        const char* color;
        const char* summary;
    };
    auto set = [](auto node, auto edit) {
        edit(*node);
        return std::shared_ptr<QorBTNode>(node);
    };
    const Case cases[] = {
        {[&] {
             return set(QorConstruct<QorChangeNumberAction>(), [](auto& n) {
                 n.variable.name = "hp";
                 n.value = fix(3);
                 n.changeType = ChangeType::Subtract;
             });
         },
         "Change Number", "Qor", "", "Change hp to 3 by Subtract"},
        {[&] { return set(QorConstruct<QorCheckBooleanAction>(), [](auto& n) { n.variable.name = "alive"; }); },
         "Check Boolean", "Qor", "", "alive == True"},
        {[&] {
             return set(QorConstruct<QorCheckNumberAction>(), [](auto& n) {
                 n.variable.name = "hp";
                 n.checkType = CheckType::GreaterThanOrEqual;
             });
         },
         "Check Number", "Qor", "", "Check hp GreaterThanOrEqual 0"},
        {[&] {
             return set(QorConstruct<QorCheckStringAction>(), [](auto& n) {
                 n.variable.name = "mode";
                 n.value = "boss";
             });
         },
         "Check String", "Qor", "", "Check mode == boss"},
        {[&] { return set(QorConstruct<QorLogAction>(), [](auto& n) { n.log = "hi"; }); }, "Log", "Qor", "",
         "Log 'hi'"},
        {[&] {
             return set(QorConstruct<QorSetBooleanAction>(), [](auto& n) {
                 n.variable.name = "alive";
                 n.setTo = BoolSetModes::Toggle;
             });
         },
         "Set Boolean", "Qor", "", "Toggle alive"},
        {[&] {
             return set(QorConstruct<QorSetBooleanAction>(), [](auto& n) {
                 n.variable.name = "alive";
                 n.setTo = BoolSetModes::False;
             });
         },
         "Set Boolean", "Qor", "", "Set alive to False"},
        {[&] {
             return set(QorConstruct<QorSetStringAction>(), [](auto& n) {
                 n.variable.name = "mode";
                 n.value = "calm";
             });
         },
         "Set String", "Qor", "", "Set mode to calm"},
        {[&] { return set(QorConstruct<QorWaitAction>(), [](auto& n) { n.waitRange = FixRange(fix(1), fix(2)); }); },
         "Wait", "Qor", "", "Wait [1-2] sec."},
        {[&] { return QorConstruct<QorBTParallel>(); }, "PARALLEL", "Composites", "ff64cb", ""},
        {[&] { return QorConstruct<QorBTSelector>(); }, "SELECTOR", "Composites", "b3ff7f", ""},
        {[&] { return QorConstruct<QorBTSequencer>(); }, "SEQUENCER", "Composites", "bf7fff", ""},
        {[&] { return QorConstruct<QorBTShuffler>(); }, "SHUFFLER", "Composites", "ffff7f", ""},
        {[&] { return QorConstruct<QorBTInverter>(); }, "Invert", "Decorators", "", ""},
        {[&] { return QorConstruct<QorBTRemapper>(); }, "Remap", "Decorators", "", ""},
        {[&] { return QorConstruct<QorBTRepeater>(); }, "Repeat", "Decorators", "", ""},
        {[&] { return QorConstruct<QorBTTimeout>(); }, "Timeout", "Decorators", "", ""},
    };
    for (const auto& c : cases) {
        const auto node = c.make();
        EXPECT_EQ(node->name(), c.name);
        EXPECT_EQ(EditorCategory(*node), c.category) << c.name;
        EXPECT_EQ(EditorColor(*node), c.color) << c.name;
        EXPECT_EQ(node->summary(), c.summary) << c.name;
    }
}

// Catches a default that differs from the node's meaning.
TEST(BehaviourTreeNodes, Defaults) {
    const auto repeater = QorConstruct<QorBTRepeater>();
    EXPECT_EQ(repeater->repeaterMode, RepeaterMode::RepeatTimes);
    EXPECT_EQ(repeater->repeatTimes, IntRange(1, 1));
    EXPECT_EQ(repeater->repeatUntilStatus, RepeatUntilStatus::Success);
    EXPECT_EQ(QorConstruct<QorBTTimeout>()->timeout, fix(1));
    const auto remap = QorConstruct<QorBTRemapper>();
    EXPECT_EQ(remap->successRemap, RemapStatus::Success);
    EXPECT_EQ(remap->failureRemap, RemapStatus::Failure);
    EXPECT_EQ(QorConstruct<QorSetBooleanAction>()->setTo, BoolSetModes::True);
    EXPECT_TRUE(QorConstruct<QorCheckBooleanAction>()->value);
    EXPECT_EQ(QorConstruct<QorBTParallel>()->policy, ParallelPolicy::FirstFailure);
    QorBehaviourTreeComp comp;
    comp.behaviourTreeData.assetGUID = "g";
    comp.Reset();
    EXPECT_FALSE(comp.behaviourTreeData.isValid());
}

// Catches the tree rules letting an action take a child, a decorator two, or a
// node two parents; and the prime node refused.
TEST(BehaviourTreeGraph, ConnectionRules) {
    QorBTGraph g;
    auto& root = g.AddNode(QorConstruct<QorBTSequencer>());
    auto& deco = g.AddNode(QorConstruct<QorBTInverter>());
    auto& a = g.AddNode(QorConstruct<QorLogAction>());
    auto& b = g.AddNode(QorConstruct<QorWaitAction>());
    auto link = [&](graph::Node& s, graph::Node& t) {
        if (g.ConnectionError(s, t)) return false;
        g.Connect(s, t, std::make_shared<QorBTConnection>());
        return true;
    };
    EXPECT_TRUE(link(root, deco));
    EXPECT_TRUE(link(deco, a));
    EXPECT_FALSE(link(deco, b)) << "a decorator takes one child";
    EXPECT_TRUE(link(root, b)) << "a composite takes any number";
    EXPECT_FALSE(link(a, b)) << "an action takes no child";
    EXPECT_FALSE(link(root, a)) << "one parent per node";
    EXPECT_FALSE(link(root, root));
    for (graph::Node* n :
         {static_cast<graph::Node*>(&root), static_cast<graph::Node*>(&deco), static_cast<graph::Node*>(&a)})
        EXPECT_TRUE(n->rules().allowAsPrime);
    EXPECT_TRUE(g.answers().requiresPrimeNode);
    EXPECT_TRUE(g.answers().isTree);
    EXPECT_EQ(g.category(), "Qor");
    EXPECT_THROW(g.Connect(a, b, std::make_shared<QorBTConnection>()), InvalidOperationError);
}

}  // namespace
}  // namespace qor::ai
