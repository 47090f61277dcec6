#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "data/graphs/flow_nodes.h"
#include "data/graphs/graph_text.h"

namespace qor::flow {
namespace {

std::vector<std::string> Ids(const PortMap& map) {
    std::vector<std::string> out;
    for (const auto& [id, port] : map) out.push_back(id);
    return out;
}
// Ports in the order they were registered (the maps are in key order).
std::vector<std::string> Names(const PortMap& map) {
    std::vector<std::string> out;
    for (const auto& [id, port] : map) out.push_back(port->name + (port->isFlow() ? ":flow" : ":" + port->valueType));
    return out;
}

// Catches IDs not qualified (a second "out" replacing the first) and the fuzzy
// lookup missing a name written with spaces or trimmed IDs.
TEST(FlowPorts, QualifiedIdsAndLookup) {
    FlowNode node;
    auto& first = node.AddFlowOutput("out");
    auto& second = node.AddFlowOutput("out");
    EXPECT_EQ(first.ID, "out");
    EXPECT_EQ(second.ID, "out ");
    EXPECT_EQ(node.AddFlowOutput("").ID, " ");
    EXPECT_EQ(node.AddValueInput<bool>("value").ID, "value");
    EXPECT_EQ(node.AddValueInput<bool>("value").ID, "value ");
    auto& target = node.AddValueInput<Entity>("TargetEntity", "te");
    EXPECT_EQ(node.GetInputPort("Target Entity"), &target);
    EXPECT_EQ(node.GetInputPort("  te "), &target);
    EXPECT_EQ(node.GetInputPort("te"), &target);
    EXPECT_EQ(node.GetOutputPort("out "), &second);
    EXPECT_EQ(node.GetInputPort("nothing"), nullptr);
    EXPECT_EQ(target.valueType, "QorEntity");
}

// Catches the binding test joining flow to value, outputs to outputs, or values
// of different types; Wild joins any.
TEST(FlowPorts, BindingTest) {
    FlowNode a;
    FlowNode b;
    auto& flowOut = a.AddFlowOutput("o");
    auto& fixOut = a.AddValueOutput<fix>("f");
    auto& wildOut = a.AddValueOutput<Wild>("w");
    auto& flowIn = b.AddFlowInput("i");
    auto& fixIn = b.AddValueInput<fix>("f");
    auto& boolIn = b.AddValueInput<bool>("b");
    auto& selfIn = a.AddFlowInput("self");
    struct Case {
        Port& source;
        Port& target;
        bool ok;
    };
    const Case cases[] = {
        {flowOut, flowIn, true}, {fixOut, fixIn, true},   {wildOut, boolIn, true},  {fixOut, boolIn, false},
        {flowOut, fixIn, false}, {fixOut, flowIn, false}, {flowIn, flowOut, false}, {flowOut, selfIn, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!graph::BindingError(c.source.shape(), c.target.shape()), c.ok) << c.source.name << c.target.name;
}

// Catches a dynamic node's ports numbered wrongly, a portCount below 2 taken as
// it stands, or stored values not reaching the rebuilt inputs.
TEST(FlowPorts, DynamicNodesAndStoredValues) {
    DynamicSplitNode split;
    split.portCount = 3;
    split.GatherPorts();
    EXPECT_EQ(Ids(split.outputPorts), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Ids(split.inputPorts), std::vector<std::string>{"input"});
    SwitchRandomNode random;
    random.portCount = 3;
    random.GatherPorts();
    EXPECT_EQ(Ids(random.outputPorts), (std::vector<std::string>{"1", "2", "3", "current"}));
    DynamicMergeNode merge;
    merge.portCount = 0;
    merge.GatherPorts();
    EXPECT_EQ(Ids(merge.inputPorts), (std::vector<std::string>{"0", "1"}));

    IfNode node;
    auto stored = std::make_shared<FlowValueOf<bool>>();
    stored->value = true;
    node.inputPortValues[std::string("condition")] = stored;
    node.inputPortValues[std::string("missing")] = stored;
    node.GatherPorts();
    ASSERT_TRUE(node.condition);
    EXPECT_TRUE(node.condition->value);
    EXPECT_EQ(node.inputPorts.at("condition").get(), node.condition.get());
    node.condition->value = false;
    node.SerializeInputPortValues();
    EXPECT_FALSE(dynamic_cast<FlowValueOf<bool>&>(*node.inputPortValues.at(std::string("condition"))).value);
}

// Catches stored values dropped when RegisterPorts fails (they still apply; the failure goes on).
TEST(FlowPorts, StoredValuesApplyWhenRegisteringFails) {
    struct Registering : FlowNode {
        void RegisterPorts() override {
            AddValueInput<fix>("speed");
            throw InvalidOperationError("broken");
        }
    } r;
    auto stored = std::make_shared<FlowValueOf<fix>>();
    stored->value = fix(4);
    r.inputPortValues[std::string("speed")] = stored;
    EXPECT_THROW(r.GatherPorts(), InvalidOperationError);
    EXPECT_EQ(dynamic_cast<ValueInput<fix>&>(*r.inputPorts.at("speed")).value, fix(4));
}

// Catches a library node whose ports differ from its row: names, order of
// registration, direction and kind.
TEST(FlowLibrary, EveryNodeTypeGathersThePortsOfItsRow) {
    struct Case {
        std::function<std::shared_ptr<FlowNode>()> make;
        std::vector<std::string> in;
        std::vector<std::string> out;
        const char* name;
    };
    auto make = [](auto p) { return [p] { return std::shared_ptr<FlowNode>(QorConstruct<decltype(p)>()); }; };
    const std::string F = ":flow";
    const Case cases[] = {
        {make(EventNode{}), {}, {"output" + F}, "EVENTNODE"},
        {make(DemoGameStartEventNode{}), {}, {"output" + F}, "DEMO ON GAME START"},
        {make(GraphEventNode{}), {}, {"output" + F}, "GRAPHEVENTNODE"},
        {make(IfNode{}), {"condition:Boolean", "input" + F}, {"ifFalse" + F, "ifTrue" + F}, "If"},
        {make(MergeNode{}), {"input1" + F, "input2" + F}, {"output" + F}, "MergeNode"},
        {make(SplitNode{}), {"input" + F}, {"output1" + F, "output2" + F}, "SplitNode"},
        {make(DynamicMergeNode{}), {"0" + F, "1" + F}, {"output" + F}, "DynamicMergeNode"},
        {make(DynamicSplitNode{}), {"input" + F}, {"0" + F, "1" + F}, "DynamicSplitNode"},
        {make(DynamicCollectorNode{}), {"1:Wild", "2:Wild"}, {"output:Wild"}, "DynamicCollectorNode"},
        {make(SwitchRandomNode{}), {"input" + F}, {"1" + F, "2" + F, "current:Int32"}, "Switch Random"},
        {make(ForLoopNode{}),
         {"first:Int32", "input" + F, "last:Int32", "step:Int32"},
         {"do" + F, "index:Int32"},
         "For Loop"},
        {make(ForEachNode{}),
         {"element:Wild", "index:Int32", "input" + F, "list:List"},
         {"body" + F, "completed" + F},
         "For Each"},
        {make(ChanceNode{}), {"chance:Fix", "input" + F}, {"fail" + F, "success" + F}, "Chance"},
        {make(CooldownNode{}),
         {"cooldown:Fix", "input" + F, "reset" + F},
         {"current:Fix", "output" + F, "tick" + F},
         "Cooldown"},
        {make(WaitNode{}), {"input" + F, "time:Fix"}, {"output" + F}, "Wait"},
        {make(TickNode{}), {}, {"deltaTime:Fix", "output" + F}, "Tick"},
        {make(CounterNode{}), {"input" + F, "reset" + F}, {"counter:Int32", "output" + F}, "CounterNode"},
        {make(DoWhileNode{}), {"condition:Boolean", "input" + F}, {"output" + F}, "DoWhileNode"},
        {make(LoadLuaFunctionNode{}),
         {"chunk:String", "input" + F},
         {"func:Wild", "output" + F},
         "LoadLuaFunctionNode"},
        {make(LogTextNode{}), {"input" + F, "text:String"}, {"output" + F}, "LogTextNode"},
        {make(RepeatActionNode{}),
         {"input" + F, "timeBetweenActions:Fix", "totalActionCount:Int32"},
         {"actionNumber:Int32", "onFinished" + F, "onPerformAction" + F, "output" + F},
         "RepeatActionNode"},
        {make(LinearMappingNode{}), {"value:Fix"}, {"result:Fix"}, "LinearMapping"},
        {make(AbsNode{}), {"value:Wild"}, {"result:Wild"}, "Abs"},
        {make(ClampNode{}), {"max:Wild", "min:Wild", "value:Wild"}, {"result:Wild"}, "Clamp"},
        {make(MaxNode{}), {"a:Wild", "b:Wild"}, {"result:Wild"}, "Max"},
        {make(MinNode{}), {"a:Wild", "b:Wild"}, {"result:Wild"}, "Min"},
        {make(RandomFixNode{}), {"max:Fix", "min:Fix"}, {"result:Fix"}, "Random Fix"},
        {make(RandomIntNode{}), {"max:Int32", "min:Int32"}, {"result:Int32"}, "Random Int"},
        {make(AddNode{}), {"a:Wild", "b:Wild"}, {"value:Wild"}, "＋"},
        {make(SubtractNode{}), {"a:Wild", "b:Wild"}, {"value:Wild"}, "－"},
        {make(MultiplyNode{}), {"a:Wild", "b:Wild"}, {"value:Wild"}, "×"},
        {make(DivideNode{}), {"a:Wild", "b:Wild"}, {"value:Wild"}, "÷"},
        {make(EqualNode{}), {"a:Wild", "b:Wild"}, {"value:Boolean"}, "＝"},
        {make(GreaterThanNode{}), {"a:Fix", "b:Fix"}, {"value:Boolean"}, "＞"},
        {make(GreaterThanOrEqualNode{}), {"a:Fix", "b:Fix"}, {"value:Boolean"}, "≥"},
        {make(AndNode{}), {"a:Boolean", "b:Boolean"}, {"value:Boolean"}, "AND"},
        {make(OrNode{}), {"a:Boolean", "b:Boolean"}, {"value:Boolean"}, "OR"},
        {make(NotNode{}), {"input:Boolean"}, {"value:Boolean"}, "NOT"},
        {make(NegateNode{}), {"a:Wild"}, {"value:Wild"}, "Negate"},
        {make(ConcatStringNode{}), {"a:String", "b:String"}, {"value:Wild"}, ".."},
        {make(StringNode{}), {}, {"output:String"}, "String"},
        {make(BooleanNode{}), {}, {"output:Boolean"}, "Boolean"},
        {make(IntegerNode{}), {}, {"output:Int32"}, "Integer"},
        {make(FixNode{}), {}, {"output:Fix"}, "Fix"},
        {make(Vector3Node{}), {}, {"output:FVector3"}, "Vector3"},
        {make(GetVariableNode{}), {}, {"output:Wild"}, "Get Variable"},
        {make(SetVariableNode{}), {"input" + F, "value:Wild"}, {}, "Set Variable"},
        {make(GraphOwnerNode{}), {}, {"owner:Wild"}, "Graph Owner"},
        {make(QorArchetypeRefNode{}), {}, {"output:Wild"}, "QorArchetypeRef"},
        {make(IsVadiDroneNode{}), {"entity:Wild"}, {"output:Boolean"}, "IsVadiDroneNode"},
        {make(RestoreEnergyNode{}), {"input" + F, "source:Wild"}, {}, "RestoreEnergyNode"},
    };
    for (const auto& c : cases) {
        const auto node = c.make();
        node->GatherPorts();
        EXPECT_EQ(Names(node->inputPorts), c.in) << c.name;
        EXPECT_EQ(Names(node->outputPorts), c.out) << c.name;
        EXPECT_EQ(node->name(), c.name);
        EXPECT_FALSE(node->rules().allowAsPrime) << c.name;
        EXPECT_FALSE(node->rules().canSelfConnect) << c.name;
    }
    SetVariableNode set;
    set.variable = "hp";
    EXPECT_EQ(set.name(), "Set hp");
    GetVariableNode get;
    get.variable = "hp";
    EXPECT_EQ(get.name(), "hp");
    EXPECT_EQ(graph_text::CategoryOf<FlowNode>(static_cast<const FlowNode&>(IfNode{})), "Flow Controllers");
    EXPECT_EQ(graph_text::CategoryOf<FlowNode>(static_cast<const FlowNode&>(AddNode{})), "Functions/Operator");
}

}  // namespace
}  // namespace qor::flow
