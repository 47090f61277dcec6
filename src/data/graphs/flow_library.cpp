/*
 * Supplies the node labels that depend on stored text, and builds ports for nodes whose port names
 * are numbers or fixed strings instead of fields.
 */
#include "data/graphs/flow_library.h"

#include "data/graphs/graph_text.h"

namespace qor::flow {

std::string EventNode::name() const { return graph_text::Upper(FlowNode::name()); }
std::string GraphEventNode::name() const { return graph_text::Upper(FlowNode::name()); }

// With portCount 3 the inputs are "0", "1" and "2", followed by "output".
void DynamicMergeNode::RegisterPorts() {
    for (std::int32_t i = 0; i < ports(); ++i) AddFlowInput(std::to_string(i));
    AddFlowOutput("output");
}
void DynamicSplitNode::RegisterPorts() {
    for (std::int32_t i = 0; i < ports(); ++i) AddFlowOutput(std::to_string(i));
    AddFlowInput("input");
}
// Counts from 1, unlike the merge and split nodes: two ports are "1" and "2".
void DynamicCollectorNode::RegisterPorts() {
    for (std::int32_t i = 1; i <= ports(); ++i) AddValueInput<Wild>(std::to_string(i));
    AddValueOutput<Wild>("output");
}
void SwitchRandomNode::RegisterPorts() {
    for (std::int32_t i = 1; i <= ports(); ++i) AddFlowOutput(std::to_string(i));
    AddFlowInput("input");
    AddValueOutput<std::int32_t>("current");
}
// "do" is a C++ keyword, so it could not be a field name.
void ForLoopNode::RegisterPorts() {
    AddFlowInput("input");
    AddFlowOutput("do");
    AddValueInput<std::int32_t>("first");
    AddValueInput<std::int32_t>("last");
    AddValueInput<std::int32_t>("step");
    AddValueOutput<std::int32_t>("index");
}

std::string GetVariableNode::name() const { return variable && !variable->empty() ? *variable : FlowNode::name(); }
// A variable "hp" gives "Set hp"; unset or empty falls back to the type's own name.
std::string SetVariableNode::name() const {
    return variable && !variable->empty() ? "Set " + *variable : FlowNode::name();
}

}  // namespace qor::flow
