/*
 * Declares the built-in flow nodes as plain structs and describes them to the def system. A
 * struct's In, Out, ValueIn and ValueOut fields are its ports, while its other fields are stored
 * settings. The second half repeats each type at global scope with its registered name, base,
 * editor marks and fields, so a change to a struct has to be carried over to its entry there.
 * Intermediate types such as CallableActionBaseNode and ArithmeticNode exist to share ports
 * between the nodes derived from them.
 */
#pragma once
// The framework's own flow nodes. Port fields are registered under their names
// in declaration order, base class first; nodes with a variable set of ports
// register them themselves.
#include <vector>

#include "data/graphs/flow_graph.h"
#include "ecs/archetype.h"

namespace qor::flow {

// Shows its name in upper case. checkAll and eventName are stored settings, so the one port is
// output.
struct EventNode : FlowNode {
    bool checkAll = false;
    Out output;
    // Starts as a present but empty string, which is not the same state as an unset QorString.
    QorString eventName = std::string();
    std::string name() const override;
};
struct DemoGameStartEventNode : EventNode {
    // Assigned in the body because a constructor's initializer list cannot name a member of a base
    // class. It runs after EventNode's own default has been set, so this value replaces the empty
    // string.
    DemoGameStartEventNode() { eventName = std::string("DemoGameStartEvent"); }
};
// Not derived from EventNode: it has no eventName or checkAll, and a cast to EventNode does not
// match it.
struct GraphEventNode : FlowNode {
    Out output;
    std::string name() const override;
};

// Adds no ports of its own; it is the common base of the branching, merging, looping and timing
// nodes below.
struct FlowController : FlowNode {};
struct IfNode : FlowController {
    In input;
    ValueIn<bool> condition;
    Out ifTrue;
    Out ifFalse;
};
// Has a fixed pair of inputs named "input1" and "input2". DynamicMergeNode names its inputs "0",
// "1" and so on, so connections stored by port name do not carry over between the two.
struct MergeNode : FlowController {
    In input1;
    In input2;
    Out output;
};
struct SplitNode : FlowController {
    In input;
    Out output1;
    Out output2;
};
// A stored portCount below 2 counts as 2.
struct DynamicPortsNode : FlowController {
    // The stored number, kept as it is even when too small. Port building goes through ports()
    // instead, so a value of 0 or -5 still gives two numbered ports, and 4 gives four.
    std::int32_t portCount = 2;
    std::int32_t ports() const { return portCount < 2 ? 2 : portCount; }
};
// Numbered flow inputs from "0" and one flow "output".
struct DynamicMergeNode : DynamicPortsNode {
    void RegisterPorts() override;
};
// The mirror of DynamicMergeNode: numbered flow outputs from "0" and one flow "input".
struct DynamicSplitNode : DynamicPortsNode {
    void RegisterPorts() override;
};
// Works on values, not flow: numbered Wild inputs from "1" and one Wild "output".
struct DynamicCollectorNode : DynamicPortsNode {
    void RegisterPorts() override;
};
// Numbered flow outputs from "1", a flow "input", and an integer output "current".
struct SwitchRandomNode : DynamicPortsNode {
    void RegisterPorts() override;
};
// Holds no port fields; its six ports are added by name in RegisterPorts, so they are absent from
// its field list below.
struct ForLoopNode : FlowController {
    void RegisterPorts() override;
};
// Field order is port order here: input, list, body, element, index, completed. Moving a field
// moves its port.
struct ForEachNode : FlowController {
    In input;
    ValueIn<WildList> list;
    Out body;
    ValueIn<Wild> element;
    ValueIn<std::int32_t> index;
    Out completed;
};
struct ChanceNode : FlowController {
    In input;
    ValueIn<fix> chance;
    Out success;
    Out fail;
};
// Takes flow through two separate inputs, input and reset, and gives it out through output and
// tick. The remaining time is a value port, current, and not a stored field.
struct CooldownNode : FlowController {
    In input;
    Out output;
    In reset;
    ValueIn<fix> cooldown;
    ValueOut<fix> current;
    Out tick;
};
struct WaitNode : FlowController {
    In input;
    ValueIn<fix> time;
    Out output;
};
struct TickNode : FlowNode {
    Out output;
    ValueOut<fix> deltaTime;
};

// Gives derived nodes a flow input and output ahead of their own ports. CounterNode, for example,
// has input, output, reset, counter in that order.
struct CallableActionBaseNode : FlowNode {
    In input;
    Out output;
};
struct CounterNode : CallableActionBaseNode {
    In reset;
    ValueOut<std::int32_t> counter;
};
struct DoWhileNode : CallableActionBaseNode {
    ValueIn<bool> condition;
};
struct LoadLuaFunctionNode : CallableActionBaseNode {
    ValueIn<QorString> chunk;
    ValueOut<Wild> func;
};
struct LogTextNode : CallableActionBaseNode {
    ValueIn<QorString> text;
};
// With the inherited pair this node has three flow outputs: output, onPerformAction and
// onFinished. They are separate ports, so a connection on one says nothing about the others.
struct RepeatActionNode : CallableActionBaseNode {
    ValueIn<fix> timeBetweenActions;
    ValueIn<std::int32_t> totalActionCount;
    Out onPerformAction;
    Out onFinished;
    ValueOut<std::int32_t> actionNumber;
};

// A plain data block and not a node, which is why it is registered with no base and does not
// appear in the node type list.
struct LinearMappingPair {
    fix from;
    fix to;
};
struct LinearMappingNode : FlowNode {
    // Stored with the node and not offered as a port, so the mapping cannot be fed by a
    // connection; only value can.
    std::vector<LinearMappingPair> pairs;
    ValueIn<fix> value;
    ValueOut<fix> result;
};

struct AbsNode : FlowNode {
    ValueIn<Wild> value;
    ValueOut<Wild> result;
};
struct ClampNode : FlowNode {
    ValueIn<Wild> value;
    ValueIn<Wild> min;
    ValueIn<Wild> max;
    ValueOut<Wild> result;
};
struct MaxNode : FlowNode {
    ValueIn<Wild> a;
    ValueIn<Wild> b;
    ValueOut<Wild> result;
};
// Reuses MaxNode's ports by deriving from it. A MinNode therefore also passes a cast to MaxNode,
// so code that tells the two apart must look for MinNode first or compare exact types.
struct MinNode : MaxNode {};
struct RandomFixNode : FlowNode {
    ValueIn<fix> min;
    ValueIn<fix> max;
    ValueOut<fix> result;
};
struct RandomIntNode : FlowNode {
    ValueIn<std::int32_t> min;
    ValueIn<std::int32_t> max;
    ValueOut<std::int32_t> result;
};
// Shared ports of the four operators. The result port is called "value" here, while the math nodes
// above call theirs "result".
struct ArithmeticNode : FlowNode {
    ValueIn<Wild> a;
    ValueIn<Wild> b;
    ValueOut<Wild> value;
};
struct AddNode : ArithmeticNode {};
struct SubtractNode : ArithmeticNode {};
struct MultiplyNode : ArithmeticNode {};
struct DivideNode : ArithmeticNode {};
struct EqualNode : FlowNode {
    ValueIn<Wild> a;
    ValueIn<Wild> b;
    ValueOut<bool> value;
};
// Compares fix values only, whereas EqualNode takes Wild inputs.
struct GreaterThanNode : FlowNode {
    ValueIn<fix> a;
    ValueIn<fix> b;
    ValueOut<bool> value;
};
// Is a GreaterThanNode by type, so a cast to that base matches both comparisons.
struct GreaterThanOrEqualNode : GreaterThanNode {};
struct AndNode : FlowNode {
    ValueIn<bool> a;
    ValueIn<bool> b;
    ValueOut<bool> value;
};
// Also an AndNode by type; test for OrNode before AndNode when casting.
struct OrNode : AndNode {};
// Its input is a bool value port, despite sharing a name with the flow inputs of other nodes.
struct NotNode : FlowNode {
    ValueIn<bool> input;
    ValueOut<bool> value;
};
struct NegateNode : FlowNode {
    ValueIn<Wild> a;
    ValueOut<Wild> value;
};
// Both inputs are strings, but the result port is typed Wild and not QorString.
struct ConcatStringNode : FlowNode {
    ValueIn<QorString> a;
    ValueIn<QorString> b;
    ValueOut<Wild> value;
};

// The label is the stored text itself, so editing value renames the node. A new node shows
// "String", and an unset value shows an empty label.
struct StringNode : FlowNode {
    QorString value = std::string("String");
    ValueOut<QorString> output;
    std::string name() const override { return value.value_or(""); }
};
// A constant of type T: value is the stored setting and output the port that offers it. Each T
// used needs its own registration below, since the template as a whole cannot be registered once.
template <typename T>
struct VariableNode : FlowNode {
    // The braces value-initialize, so a new node holds false or 0 for bool and integer instead of
    // an indeterminate value.
    T value{};
    ValueOut<T> output;
};
// These non-template types carry the editor marks; the fields and ports come from the template
// instance they derive from.
struct BooleanNode : VariableNode<bool> {};
struct IntegerNode : VariableNode<std::int32_t> {};
struct FixNode : VariableNode<fix> {};
struct Vector3Node : VariableNode<FVector3> {};
// The variable is chosen by a stored name, not by a port. That name doubles as the node's label
// when it is set and not empty.
struct GetVariableNode : FlowNode {
    QorString variable;
    ValueOut<Wild> output;
    std::string name() const override;
};
struct SetVariableNode : FlowNode {
    QorString variable;
    In input;
    ValueIn<Wild> value;
    std::string name() const override;
};
struct GraphOwnerNode : FlowNode {
    ValueOut<Wild> owner;
};
// nameText is the label and is stored apart from the reference, so changing value leaves the
// displayed name alone.
struct QorArchetypeRefNode : FlowNode {
    QorString nameText = std::string("QorArchetypeRef");
    QorArchetypeRef<QorArchetype> value;
    ValueOut<Wild> output;
    std::string name() const override { return nameText.value_or(""); }
};
struct IsVadiDroneNode : FlowNode {
    ValueIn<Wild> entity;
    ValueOut<bool> output;
};
struct RestoreEnergyNode : FlowNode {
    In input;
    ValueIn<Wild> source;
};

}  // namespace qor::flow

// Builds the qualified type and the registered name from one short name: IfNode becomes
// qor::flow::IfNode and "Qor.FlowScript.IfNode". Renaming a struct thus changes its registered
// name too. Base is the direct C++ base. The first variable argument is the editor marks, {} when
// there are none, and the fields follow.
#define QOR_FLOW_NODE(Type, Base, ...) \
    QOR_DEF_MARKED(qor::flow::Type, "Qor.FlowScript." #Type, qor::flow::Base, __VA_ARGS__)
// Ports and stored settings are listed alike, in declaration order; inherited fields stay with the
// base's entry.
QOR_FLOW_NODE(EventNode, FlowNode, qor::QorTypeMarks().Node("Events"), QOR_FIELD(checkAll), QOR_FIELD(output),
              QOR_FIELD(eventName));
// No fields of its own: eventName belongs to EventNode's entry, and only its starting value
// differs.
QOR_FLOW_NODE(DemoGameStartEventNode, EventNode, qor::QorTypeMarks().Node("Demo/Events", "Demo On Game Start"));
QOR_FLOW_NODE(GraphEventNode, FlowNode, qor::QorTypeMarks().Node("Events"), QOR_FIELD(output));
QOR_FLOW_NODE(FlowController, FlowNode, qor::QorTypeMarks().Node("Flow Controllers"));
QOR_FLOW_NODE(IfNode, FlowController, qor::QorTypeMarks().Node({}, "If"), QOR_FIELD(input), QOR_FIELD(condition),
              QOR_FIELD(ifTrue), QOR_FIELD(ifFalse));
QOR_FLOW_NODE(MergeNode, FlowController, {}, QOR_FIELD(input1), QOR_FIELD(input2), QOR_FIELD(output));
QOR_FLOW_NODE(SplitNode, FlowController, {}, QOR_FIELD(input), QOR_FIELD(output1), QOR_FIELD(output2));
// The single field of the whole dynamic family. The raw portCount is listed, not the clamped
// result of ports(), and the derived nodes below add nothing to it.
QOR_FLOW_NODE(DynamicPortsNode, FlowController, {}, QOR_FIELD(portCount));
QOR_FLOW_NODE(DynamicMergeNode, DynamicPortsNode, {});
QOR_FLOW_NODE(DynamicSplitNode, DynamicPortsNode, {});
QOR_FLOW_NODE(DynamicCollectorNode, DynamicPortsNode, {});
QOR_FLOW_NODE(SwitchRandomNode, DynamicPortsNode, qor::QorTypeMarks().Node({}, "Switch Random"));
QOR_FLOW_NODE(ForLoopNode, FlowController, qor::QorTypeMarks().Node({}, "For Loop"));
QOR_FLOW_NODE(ForEachNode, FlowController, qor::QorTypeMarks().Node("Flow Controllers", "For Each"), QOR_FIELD(input),
              QOR_FIELD(list), QOR_FIELD(body), QOR_FIELD(element), QOR_FIELD(index), QOR_FIELD(completed));
QOR_FLOW_NODE(ChanceNode, FlowController, qor::QorTypeMarks().Node("Flow Controllers", "Chance"), QOR_FIELD(input),
              QOR_FIELD(chance), QOR_FIELD(success), QOR_FIELD(fail));
QOR_FLOW_NODE(CooldownNode, FlowController, qor::QorTypeMarks().Node("Flow Controllers", "Cooldown"), QOR_FIELD(input),
              QOR_FIELD(output), QOR_FIELD(reset), QOR_FIELD(cooldown), QOR_FIELD(current), QOR_FIELD(tick));
QOR_FLOW_NODE(WaitNode, FlowController, qor::QorTypeMarks().Node("Flow Controllers", "Wait"), QOR_FIELD(input),
              QOR_FIELD(time), QOR_FIELD(output));
QOR_FLOW_NODE(TickNode, FlowNode, qor::QorTypeMarks().Node("Flow Controllers", "Tick"), QOR_FIELD(output),
              QOR_FIELD(deltaTime));
QOR_FLOW_NODE(CallableActionBaseNode, FlowNode, {}, QOR_FIELD(input), QOR_FIELD(output));
QOR_FLOW_NODE(CounterNode, CallableActionBaseNode, qor::QorTypeMarks().Node("Functions"), QOR_FIELD(reset),
              QOR_FIELD(counter));
QOR_FLOW_NODE(DoWhileNode, CallableActionBaseNode, qor::QorTypeMarks().Node("Functions"), QOR_FIELD(condition));
QOR_FLOW_NODE(LoadLuaFunctionNode, CallableActionBaseNode, qor::QorTypeMarks().Node("Functions"), QOR_FIELD(chunk),
              QOR_FIELD(func));
QOR_FLOW_NODE(LogTextNode, CallableActionBaseNode, qor::QorTypeMarks().Node("Functions"), QOR_FIELD(text));
QOR_FLOW_NODE(RepeatActionNode, CallableActionBaseNode, qor::QorTypeMarks().Node("Functions"),
              QOR_FIELD(timeBetweenActions), QOR_FIELD(totalActionCount), QOR_FIELD(onPerformAction),
              QOR_FIELD(onFinished), QOR_FIELD(actionNumber));
QOR_DEF(qor::flow::LinearMappingPair, "Qor.FlowScript.LinearMappingPair", void, QOR_FIELD(from), QOR_FIELD(to));
QOR_FLOW_NODE(LinearMappingNode, FlowNode, qor::QorTypeMarks().Node("Functions", "LinearMapping"), QOR_FIELD(pairs),
              QOR_FIELD(value), QOR_FIELD(result));
QOR_FLOW_NODE(AbsNode, FlowNode, qor::QorTypeMarks().Node("Functions/Math", "Abs"), QOR_FIELD(value),
              QOR_FIELD(result));
QOR_FLOW_NODE(ClampNode, FlowNode, qor::QorTypeMarks().Node("Functions/Math", "Clamp"), QOR_FIELD(value),
              QOR_FIELD(min), QOR_FIELD(max), QOR_FIELD(result));
QOR_FLOW_NODE(MaxNode, FlowNode, qor::QorTypeMarks().Node("Functions/Math", "Max"), QOR_FIELD(a), QOR_FIELD(b),
              QOR_FIELD(result));
QOR_FLOW_NODE(MinNode, MaxNode, qor::QorTypeMarks().Node("Functions/Math", "Min"));
QOR_FLOW_NODE(RandomFixNode, FlowNode, qor::QorTypeMarks().Node("Functions/Math", "Random Fix"), QOR_FIELD(min),
              QOR_FIELD(max), QOR_FIELD(result));
QOR_FLOW_NODE(RandomIntNode, FlowNode, qor::QorTypeMarks().Node("Functions/Math", "Random Int"), QOR_FIELD(min),
              QOR_FIELD(max), QOR_FIELD(result));
QOR_FLOW_NODE(ArithmeticNode, FlowNode, {}, QOR_FIELD(a), QOR_FIELD(b), QOR_FIELD(value));
// This label and those for subtract, equal and greater than are full-width characters, not ASCII,
// so a search for a plain "+" does not find this node.
QOR_FLOW_NODE(AddNode, ArithmeticNode, qor::QorTypeMarks().Node("Functions/Operator", "＋"));
QOR_FLOW_NODE(SubtractNode, ArithmeticNode, qor::QorTypeMarks().Node("Functions/Operator", "－"));
QOR_FLOW_NODE(MultiplyNode, ArithmeticNode, qor::QorTypeMarks().Node("Functions/Operator", "×"));
QOR_FLOW_NODE(DivideNode, ArithmeticNode, qor::QorTypeMarks().Node("Functions/Operator", "÷"));
QOR_FLOW_NODE(EqualNode, FlowNode, qor::QorTypeMarks().Node("Functions/Operator", "＝"), QOR_FIELD(a), QOR_FIELD(b),
              QOR_FIELD(value));
QOR_FLOW_NODE(GreaterThanNode, FlowNode, qor::QorTypeMarks().Node("Functions/Operator", "＞"), QOR_FIELD(a),
              QOR_FIELD(b), QOR_FIELD(value));
QOR_FLOW_NODE(GreaterThanOrEqualNode, GreaterThanNode, qor::QorTypeMarks().Node("Functions/Operator", "≥"));
QOR_FLOW_NODE(AndNode, FlowNode, qor::QorTypeMarks().Node("Functions/Operator", "AND"), QOR_FIELD(a), QOR_FIELD(b),
              QOR_FIELD(value));
QOR_FLOW_NODE(OrNode, AndNode, qor::QorTypeMarks().Node("Functions/Operator", "OR"));
QOR_FLOW_NODE(NotNode, FlowNode, qor::QorTypeMarks().Node("Functions/Operator", "NOT"), QOR_FIELD(input),
              QOR_FIELD(value));
QOR_FLOW_NODE(NegateNode, FlowNode, qor::QorTypeMarks().Node("Functions/Operator", "Negate"), QOR_FIELD(a),
              QOR_FIELD(value));
QOR_FLOW_NODE(ConcatStringNode, FlowNode, qor::QorTypeMarks().Node("Functions/Operator", ".."), QOR_FIELD(a),
              QOR_FIELD(b), QOR_FIELD(value));
QOR_FLOW_NODE(StringNode, FlowNode, qor::QorTypeMarks().Node("Variables"), QOR_FIELD(value), QOR_FIELD(output));
// Written out by hand because the short macro would take the name from the C++ spelling, giving
// "VariableNode<bool>" where the registered name is "VariableNode`Boolean". The same holds for the
// three instances after it.
QOR_DEF(qor::flow::VariableNode<bool>, "Qor.FlowScript.VariableNode`Boolean", qor::flow::FlowNode, QOR_FIELD(value),
        QOR_FIELD(output));
QOR_DEF(qor::flow::VariableNode<std::int32_t>, "Qor.FlowScript.VariableNode`Int32", qor::flow::FlowNode,
        QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF(qor::flow::VariableNode<qor::fix>, "Qor.FlowScript.VariableNode`Fix", qor::flow::FlowNode, QOR_FIELD(value),
        QOR_FIELD(output));
QOR_DEF(qor::flow::VariableNode<qor::FVector3>, "Qor.FlowScript.VariableNode`FVector3", qor::flow::FlowNode,
        QOR_FIELD(value), QOR_FIELD(output));
// The base is the template instance registered above, which already lists value and output, so no
// fields are repeated here.
QOR_DEF_MARKED(qor::flow::BooleanNode, "Qor.FlowScript.BooleanNode", qor::flow::VariableNode<bool>,
               qor::QorTypeMarks().Node("Variables", "Boolean"));
QOR_DEF_MARKED(qor::flow::IntegerNode, "Qor.FlowScript.IntegerNode", qor::flow::VariableNode<std::int32_t>,
               qor::QorTypeMarks().Node("Variables", "Integer"));
QOR_DEF_MARKED(qor::flow::FixNode, "Qor.FlowScript.FixNode", qor::flow::VariableNode<qor::fix>,
               qor::QorTypeMarks().Node("Variables", "Fix"));
QOR_DEF_MARKED(qor::flow::Vector3Node, "Qor.FlowScript.Vector3Node", qor::flow::VariableNode<qor::FVector3>,
               qor::QorTypeMarks().Node("Variables", "Vector3"));
// The variable name is marked optional, which matches name() accepting an unset one.
QOR_FLOW_NODE(GetVariableNode, FlowNode, qor::QorTypeMarks().Node("Variables", "Get Variable"),
              QOR_FIELD(variable, qor::mark::optional), QOR_FIELD(output));
QOR_FLOW_NODE(SetVariableNode, FlowNode, qor::QorTypeMarks().Node("Variables", "Set Variable"),
              QOR_FIELD(variable, qor::mark::optional), QOR_FIELD(input), QOR_FIELD(value));
QOR_FLOW_NODE(GraphOwnerNode, FlowNode, qor::QorTypeMarks().Node("Variables", "Graph Owner"), QOR_FIELD(owner));
// Lists both the label text and the reference, since neither is derived from the other.
QOR_FLOW_NODE(QorArchetypeRefNode, FlowNode, qor::QorTypeMarks().Node("Variables"), QOR_FIELD(nameText),
              QOR_FIELD(value), QOR_FIELD(output));
QOR_FLOW_NODE(IsVadiDroneNode, FlowNode, qor::QorTypeMarks().Node("Zavuv/Vadi"), QOR_FIELD(entity), QOR_FIELD(output));
QOR_FLOW_NODE(RestoreEnergyNode, FlowNode, qor::QorTypeMarks().Node("Zavuv/Vadi"), QOR_FIELD(input), QOR_FIELD(source));
