/*
 * Keeps a macro's port definitions and the nodes that show them in step. A macro has an entry and
 * an exit node, found or made on demand, and each builds its ports from the macro's definition
 * lists. A wrapper node builds matching ports in the graph that uses the macro. Directions flip
 * between the two: a macro input is an output port on the entry node, yet an input port on the
 * wrapper.
 */
#include "data/graphs/flow_macros.h"

#include "data/defs/def_checker.h"
#include "data/graphs/flow_nodes.h"

namespace qor::flow::macros {
namespace {

// A definition without a type compares as "" and is therefore handled as a value port.
bool IsFlow(const PortDefinition& d) { return d.type.value_or("") == FlowType<Flow>::name; }

// Scans in node order, so the first match wins if a graph holds several.
template <typename N>
N* FirstOf(const QorMacro& macro) {
    for (const auto& n : macro.nodes)
        if (auto* typed = dynamic_cast<N*>(n.get())) return typed;
    return nullptr;
}

template <typename N>
N& Make(QorMacro& macro, fix x, fix y) {
    auto node = std::make_shared<N>();
    // Takes the view translation off the wanted place: with translation (50, 20), (200, 200) is
    // stored as (150, 180).
    node->position = FVector2(x - macro.translation.x, y - macro.translation.y);
    return macro.AddNode(std::move(node));
}

}  // namespace

QorMacroInputNode& QorMacro::entry() {
    // Looks in the cache, then among existing nodes, and creates one only when both fail, so a
    // loaded graph keeps its own entry node.
    if (!entry_) entry_ = FirstOf<QorMacroInputNode>(*this);
    if (!entry_) entry_ = &Make<QorMacroInputNode>(*this, fix(200), fix(200));
    return *entry_;
}

QorMacroOutputNode& QorMacro::exit() {
    if (!exit_) exit_ = FirstOf<QorMacroOutputNode>(*this);
    if (!exit_) exit_ = &Make<QorMacroOutputNode>(*this, fix(600), fix(200));
    return *exit_;
}

void QorMacro::OnValidate(std::vector<std::string>& problems) {
    QorFlowScriptBase::OnValidate(problems);
    // The cached pointers own nothing and may refer to nodes no longer in the list, so they are
    // dropped and looked up afresh. The two calls then make sure both nodes exist.
    entry_ = nullptr;
    exit_ = nullptr;
    entry();
    exit();
}

namespace {
bool HasID(const std::vector<PortDefinition>& defs, const QorString& id) {
    for (const auto& d : defs)
        if (d.ID == id) return true;
    return false;
}
}  // namespace

Port* QorMacro::AddInputDefinition(const PortDefinition& definition) {
    // Only the ID is checked; a definition with a new ID but a name already in use is still
    // appended.
    if (HasID(inputDefinitions, definition.ID)) return nullptr;
    inputDefinitions.push_back(definition);
    // The definition must be in the list before this, because RegisterPorts reads that list. The
    // new port is an output, as the entry node passes the macro's inputs on into the graph.
    entry().GatherPorts();
    return entry().GetOutputPort(definition.name.value_or(""));
}

Port* QorMacro::AddOutputDefinition(const PortDefinition& definition) {
    if (HasID(outputDefinitions, definition.ID)) return nullptr;
    outputDefinitions.push_back(definition);
    exit().GatherPorts();
    return exit().GetInputPort(definition.name.value_or(""));
}

void QorMacro::AddExamplePorts() {
    // A definition on either side is enough to leave the macro untouched.
    if (!inputDefinitions.empty() || !outputDefinitions.empty()) return;
    const std::string flow(FlowType<Flow>::name);
    Port* in = AddInputDefinition({std::string("In"), std::string("In"), flow});
    Port* out = AddOutputDefinition({std::string("Out"), std::string("Out"), flow});
    if (in && out) BinderConnection<>::Create(*in, *out);
    Validate();
}

namespace {
// A flow node's rules with the icon at the default place.
const graph::NodeRules& MacroNodeRules() {
    static const graph::NodeRules r{
        -1, -1, false, false, graph::Alignment::Bottom, graph::Alignment::Default, "Qor.FlowScript.BinderConnection"};
    return r;
}
}  // namespace

const graph::NodeRules& QorMacroInputNode::rules() const { return MacroNodeRules(); }
const graph::NodeRules& QorMacroOutputNode::rules() const { return MacroNodeRules(); }

// Adds no ports while the node is outside a macro.
void QorMacroInputNode::RegisterPorts() {
    const QorMacro* m = macro();
    if (!m) return;
    for (const auto& d : m->inputDefinitions) {
        const std::string name = d.name.value_or("");
        if (IsFlow(d))
            AddFlowOutput(name);
        else
            AddValueOutput(name, name, d.type.value_or(""));
    }
}

void QorMacroOutputNode::RegisterPorts() {
    const QorMacro* m = macro();
    if (!m) return;
    for (const auto& d : m->outputDefinitions) {
        const std::string name = d.name.value_or("");
        if (IsFlow(d))
            AddFlowInput(name);
        else
            AddValueInput(name, name, d.type.value_or(""));
    }
}

void QorMacroNodeWrapper::SetMacro(std::shared_ptr<QorMacro> value) {
    // Setting the same macro again does nothing, even if its definitions have changed since the
    // ports were last gathered.
    if (value == macroAsset) return;
    macroAsset = std::move(value);
    if (macroAsset) GatherPorts();
}

std::string QorMacroNodeWrapper::name() const {
    if (!macroAsset) return "No Macro";
    return macroAsset->name.value_or("");
}

// An unset or empty comment falls back to the type's description.
std::string QorMacroNodeWrapper::description() const {
    if (macroAsset && macroAsset->comments && !macroAsset->comments->empty()) return *macroAsset->comments;
    return FlowNode::description();
}

// Holds one entry, keyed by the macro's address, or none without a macro.
std::map<const QorMacro*, std::shared_ptr<QorMacro>> QorMacroNodeWrapper::instances() const {
    std::map<const QorMacro*, std::shared_ptr<QorMacro>> out;
    if (macroAsset) out[macroAsset.get()] = macroAsset;
    return out;
}

void QorMacroNodeWrapper::SetInstances(const std::map<const QorMacro*, std::shared_ptr<QorMacro>>&) {
    throw NotImplementedError();
}

// Input definitions come first, then outputs, each in list order.
void QorMacroNodeWrapper::RegisterPorts() {
    if (!macroAsset) return;
    for (const auto& d : macroAsset->inputDefinitions) {
        const std::string name = d.name.value_or("");
        if (IsFlow(d))
            AddFlowInput(name);
        else
            AddValueInput(name, {}, d.type.value_or(""));
    }
    for (const auto& d : macroAsset->outputDefinitions) {
        const std::string name = d.name.value_or("");
        if (IsFlow(d))
            AddFlowOutput(name);
        else
            AddValueOutput(name, name, d.type.value_or(""));
    }
}

}  // namespace qor::flow::macros
