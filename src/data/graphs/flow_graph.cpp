/*
 * Implements the port side of flow graphs: nodes build their ports, connections join them, and a
 * validated graph binds its stored connections again. On validation the nodes first gather their
 * ports and take back stored input values; then each connection looks up its two port IDs and is
 * either bound or removed. New connections go through Create instead, which makes its checks
 * before it changes the graph. Both paths raise the connection counts of the two ports.
 */
#include "data/graphs/flow_graph.h"

#include <cctype>

#include "data/graphs/flow_nodes.h"
#include "data/graphs/graph_text.h"

namespace qor::flow {
namespace {

// The casts to unsigned char are needed because isspace is undefined for negative char values.
// Text made up of blanks gives an empty string.
std::string Trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// The exact lookup must come first: IDs such as "In" and "In " differ only in a trailing blank and
// look the same once trimmed. The scan then accepts looser spellings, so "Target Entity" finds a
// port named "TargetEntity". It is linear and takes the first match in key order.
Port* FindPort(const PortMap& map, const std::string& id) {
    if (const auto it = map.find(id); it != map.end()) return it->second.get();
    const std::string want = Trim(id);
    for (const auto& [key, port] : map)
        if (Trim(port->ID) == want || Trim(port->name) == want || Trim(SplitCamelCase(port->name)) == want)
            return port.get();
    return nullptr;
}

}  // namespace

// A leading capital gets a blank too, so "TargetEntity" becomes " Target Entity" and callers that
// compare the result trim it. Adjacent capitals are parted as well: "ID" becomes " I D".
std::string SplitCamelCase(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (std::isupper(static_cast<unsigned char>(c))) out += ' ';
        out += c;
    }
    return out;
}

const graph::NodeRules& FlowNode::rules() const {
    static const graph::NodeRules r{
        -1, -1, false, false, graph::Alignment::Bottom, graph::Alignment::Left, "Qor.FlowScript.BinderConnection"};
    return r;
}

std::string_view FlowNode::editorName() const { return graph_text::OwnMarksOf<FlowNode>(*this).editorName; }
std::string_view FlowNode::editorCategory() const { return graph_text::CategoryOf<FlowNode>(*this); }
std::string FlowNode::description() const { return std::string(graph_text::OwnMarksOf<FlowNode>(*this).description); }

// Makes the ID unique within one map by adding blanks: a second "In" becomes "In " and a third
// gets two blanks. With neither ID nor name it starts from a single blank, so an ID is never
// empty.
std::string FlowNode::QualifyPortID(const PortMap& map, const std::string& name, std::string id) {
    if (id.empty()) id = name;
    if (id.empty()) id = " ";
    while (map.count(id)) id += ' ';
    return id;
}

FlowInput& FlowNode::AddFlowInput(const std::string& name, const std::string& id) {
    return Add<FlowInput>(inputPorts, name, id, FlowType<Flow>::name);
}
FlowOutput& FlowNode::AddFlowOutput(const std::string& name, const std::string& id) {
    return Add<FlowOutput>(outputPorts, name, id, FlowType<Flow>::name);
}
// Makes an untyped input that merely carries the type name. It has no value slot, so Apply refuses
// stored values and Stored returns null.
ValueInput<>& FlowNode::AddValueInput(const std::string& name, const std::string& id, std::string_view valueType) {
    return Add<ValueInput<>>(inputPorts, name, id, valueType);
}
ValueOutput<>& FlowNode::AddValueOutput(const std::string& name, const std::string& id, std::string_view valueType) {
    return Add<ValueOutput<>>(outputPorts, name, id, valueType);
}

Port* FlowNode::GetInputPort(const std::string& id) const { return FindPort(inputPorts, id); }
Port* FlowNode::GetOutputPort(const std::string& id) const { return FindPort(outputPorts, id); }

// Looks up the node's actual type in the registry and runs the hook made for it; a type that is
// not found there gets no ports.
void FlowNode::RegisterPorts() {
    if (const auto* e = QorPolyRegistryOf<FlowNode>().Find(*this)) e->Hooks<FlowNodeHooks>().registerPorts(*this);
}

// Replaces the ports with new objects whose connection counts start at zero. Connections hold
// plain pointers to the old ports, so they must be resolved again afterwards, as OnValidate does.
void FlowNode::GatherPorts() {
    inputPorts.clear();
    outputPorts.clear();
    auto apply = [&] {
        for (const auto& [id, stored] : inputPortValues) {
            if (!id || !stored) continue;
            const auto it = inputPorts.find(*id);
            // A stored value whose port no longer exists is skipped but stays in inputPortValues,
            // so it applies again if the port returns.
            if (it == inputPorts.end()) continue;
            if (auto* input = dynamic_cast<ValueInput<>*>(it->second.get())) input->Apply(*stored);
        }
    };
    try {
        RegisterPorts();
    } catch (...) {
        // Inputs registered before the failure still get their stored values; the exception then
        // goes on to the caller.
        apply();
        throw;
    }
    apply();
}

// Inputs without a storable value return null and leave any earlier entry untouched. Entries for
// ports that are gone are not removed either.
void FlowNode::SerializeInputPortValues() {
    for (const auto& [id, port] : inputPorts)
        if (const auto* input = dynamic_cast<const ValueInput<>*>(port.get()))
            if (auto stored = input->Stored()) inputPortValues[id] = std::move(stored);
}

namespace {
// A value connection of the input's value type, or the untyped one.
std::shared_ptr<BinderConnection<>> ConnectionFor(std::string_view valueType) {
    // The untyped connection has null hooks, so that test must come before the hooks are read.
    for (const auto& e : QorPolyRegistryOf<BinderConnection<>>().All())
        if (e.hooks && e.Hooks<BinderConnectionHooks>().valueType == valueType)
            return std::static_pointer_cast<BinderConnection<>>(e.make());
    return std::make_shared<BinderConnection<>>();
}
}  // namespace

BinderConnection<>* BinderConnection<>::Create(Port& source, Port& target) {
    if (graph::BindingError(source.shape(), target.shape())) return nullptr;
    if (!source.parent || !target.parent || !source.parent->graph() || source.parent->graph() != target.parent->graph())
        return nullptr;
    // The target's value type picks the connection class, not the source's, which matters when the
    // two types differ but may be bound.
    auto made = source.isFlow() ? std::make_shared<BinderConnection<>>() : ConnectionFor(target.valueType);
    BinderConnection<>& c = *made;
    graph::Graph& g = *source.parent->graph();
    if (g.ConnectionError(*source.parent, *target.parent)) return nullptr;
    c.sourcePortID = source.ID;
    c.targetPortID = target.ID;
    c.source_ = &source;
    c.target_ = &target;
    g.Connect(*source.parent, *target.parent, std::move(made));
    // The counts go up before the callbacks, so both nodes already see the new connection counted.
    ++source.connections;
    ++target.connections;
    source.parent->OnPortConnected(source, target);
    target.parent->OnPortConnected(target, source);
    return &c;
}

// Counts are raised only when both ends are found, and again on every successful call, so the
// ports should be freshly gathered beforehand.
std::optional<std::string> BinderConnection<>::Resolve() {
    auto* from = dynamic_cast<FlowNode*>(sourceNode());
    auto* to = dynamic_cast<FlowNode*>(targetNode());
    source_ = from && sourcePortID ? from->GetOutputPort(*sourcePortID) : nullptr;
    target_ = to && targetPortID ? to->GetInputPort(*targetPortID) : nullptr;
    if (!source_) return "the output port '" + sourcePortID.value_or("") + "' is missing";
    if (!target_) return "the input port '" + targetPortID.value_or("") + "' is missing";
    ++source_->connections;
    ++target_->connections;
    return std::nullopt;
}

void QorFlowGraph::OnValidate(std::vector<std::string>& problems) {
    // All nodes must have their ports before the first connection is resolved, since a connection
    // may lead to any node in the list.
    for (const auto& n : nodes)
        if (n) n->GatherPorts();
    for (std::size_t i = 0; i < connections.size();) {
        if (const auto why = connections[i]->Resolve()) {
            problems.push_back(displayName() + ": the connection from '" + connections[i]->sourceNodeID.value_or("") +
                               "' to '" + connections[i]->targetNodeID.value_or("") + "': " + *why +
                               "; it is dropped.");
            // The message above is built first because it reads the connection that is erased
            // here. The index then stays put: if entry 1 of 3 is dropped, the former entry 2 moves
            // into its place and is checked next.
            Unlink(*connections[i]);
            connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

}  // namespace qor::flow
