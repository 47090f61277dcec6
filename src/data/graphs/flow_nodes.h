/*
 * Gathers the library and macro nodes into one type list and registers them as the concrete types
 * a FlowNode may have. Including this header brings in both node headers, so code that handles
 * nodes by exact type needs only this one.
 */
#pragma once
// Every flow node type of the framework, for the walks that take a node by its
// own type (ports, saving, editor names).
#include "data/graphs/flow_library.h"
#include "data/graphs/flow_macros.h"

// The namespace is a parameter, so one list serves wherever the types need a prefix; the macro
// nodes sit in its nested macros namespace. A new node type has to be added here as well as given
// its own def entry. Bases stand before the types derived from them.
#define QOR_FLOW_NODES_OF(ns)                                                                                          \
    ns::EventNode, ns::DemoGameStartEventNode, ns::GraphEventNode, ns::FlowController, ns::IfNode, ns::MergeNode,      \
        ns::SplitNode, ns::DynamicPortsNode, ns::DynamicMergeNode, ns::DynamicSplitNode, ns::DynamicCollectorNode,     \
        ns::SwitchRandomNode, ns::ForLoopNode, ns::ForEachNode, ns::ChanceNode, ns::CooldownNode, ns::WaitNode,        \
        ns::TickNode, ns::CallableActionBaseNode, ns::CounterNode, ns::DoWhileNode, ns::LoadLuaFunctionNode,           \
        ns::LogTextNode, ns::RepeatActionNode, ns::LinearMappingNode, ns::AbsNode, ns::ClampNode, ns::MaxNode,         \
        ns::MinNode, ns::RandomFixNode, ns::RandomIntNode, ns::ArithmeticNode, ns::AddNode, ns::SubtractNode,          \
        ns::MultiplyNode, ns::DivideNode, ns::EqualNode, ns::GreaterThanNode, ns::GreaterThanOrEqualNode, ns::AndNode, \
        ns::OrNode, ns::NotNode, ns::NegateNode, ns::ConcatStringNode, ns::StringNode, ns::VariableNode<bool>,         \
        ns::VariableNode<std::int32_t>, ns::VariableNode<qor::fix>, ns::VariableNode<qor::FVector3>, ns::BooleanNode,  \
        ns::IntegerNode, ns::FixNode, ns::Vector3Node, ns::GetVariableNode, ns::SetVariableNode, ns::GraphOwnerNode,   \
        ns::QorArchetypeRefNode, ns::IsVadiDroneNode, ns::RestoreEnergyNode, ns::macros::QorMacroInputNode,            \
        ns::macros::QorMacroOutputNode, ns::macros::QorMacroNodeWrapper
QOR_DEF_POLY(qor::flow::FlowNode, QOR_FLOW_NODES_OF(qor::flow));
