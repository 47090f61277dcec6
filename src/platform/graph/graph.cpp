/*
 * Keeps the links between a graph's nodes and connections and decides which new links are allowed.
 * Connections carry node IDs as well as pointers: Link sets both, and Validate rebuilds the
 * pointers and each node's in and out lists from the IDs. Connect asks ConnectionError before it
 * changes anything. Storage is reached through calls such as nodeAt and InsertConnection.
 * BindingError stands apart and judges two ports by their shapes alone.
 */
#include "platform/graph/graph.h"

#include <algorithm>

#include "foundation/errors/errors.h"
#include "foundation/util/helpers.h"

namespace qor::graph {

const NodeRules& Node::rules() const {
    static const NodeRules any{};
    return any;
}

std::string Node::typeName() const {
    const std::string full = QorTypeNameOf(*this);
    return std::string(QorTagRuleBase(full));
}

std::string Node::name() const {
    if (customName && !customName->empty()) return *customName;
    if (const auto n = editorName(); !n.empty()) return std::string(n);
    return typeName();
}

// A linear search in which nodes without an ID never match; if two share an ID, the first one
// wins.
Node* Graph::FindNode(std::string_view id) const {
    for (std::size_t i = 0; i < nodeCount(); ++i) {
        Node& n = nodeAt(i);
        if (n.ID && *n.ID == id) return &n;
    }
    return nullptr;
}

Node* Graph::primeNode() const { return primeNodeID ? FindNode(*primeNodeID) : nullptr; }

std::string Graph::displayName() const { return name && !name->empty() ? *name : std::string("(unnamed graph)"); }

// Call this before the node is stored in the graph: FindNode would otherwise find the node itself
// and its ID would be replaced.
void Graph::Adopt(Node& node) {
    if (!node.ID || node.ID->empty() || FindNode(*node.ID)) {
        // Starts at the node count and goes up past taken names: with three nodes it tries "n3",
        // then "n4".
        for (std::size_t k = nodeCount();; ++k) {
            const std::string id = "n" + std::to_string(k);
            if (!FindNode(id)) {
                node.ID = id;
                break;
            }
        }
    }
    node.graph_ = this;
}

std::optional<std::string> Graph::ConnectionError(const Node& source, const Node& target) const {
    if (source.graph_ != this || target.graph_ != this) return "Both nodes must belong to this graph.";
    if (&source == &target && !source.rules().canSelfConnect) return "The node cannot connect to itself.";
    const auto outMax = source.rules().maxOutConnections;
    // -1 means no limit. With a limit of 1, a node that already has one out-connection is refused.
    if (outMax != -1 && static_cast<std::int64_t>(source.out_.size()) >= outMax)
        return "'" + source.name() + "' takes no more out-connections.";
    const auto inMax = target.rules().maxInConnections;
    if (inMax != -1 && static_cast<std::int64_t>(target.in_.size()) >= inMax)
        return "'" + target.name() + "' takes no more in-connections.";
    // Walks forward from the target. With A to B to C in place, joining C to A visits A, B and
    // then C, the source, and is refused. A node joined to itself is refused here even if its
    // rules allow it, as the walk starts at the source.
    if (answers().isTree) {
        // No cycles: the target must not lead back to the source.
        std::vector<const Node*> open{&target};
        while (!open.empty()) {
            const Node* n = open.back();
            open.pop_back();
            if (n == &source) return "The connection would close a cycle in a tree.";
            for (const Connection* c : n->out_)
                if (c->target_) open.push_back(c->target_);
        }
    }
    return std::nullopt;
}

void Graph::Link(Connection& c, Node& source, Node& target) {
    c.source_ = &source;
    c.target_ = &target;
    c.sourceNodeID = source.ID;
    c.targetNodeID = target.ID;
    source.out_.push_back(&c);
    target.in_.push_back(&c);
}

// The node IDs stay on the connection; only pointers and list entries go. A second call finds null
// pointers and does nothing.
void Graph::Unlink(Connection& c) {
    auto drop = [&](std::vector<Connection*>& list) {
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    };
    if (c.source_) drop(c.source_->out_);
    if (c.target_) drop(c.target_->in_);
    c.source_ = nullptr;
    c.target_ = nullptr;
}

Connection& Graph::Connect(Node& source, Node& target, std::shared_ptr<Connection> connection) {
    if (const auto error = ConnectionError(source, target)) throw InvalidOperationError(*error);
    // Taken before the move empties the shared pointer; InsertConnection must keep the object
    // alive for the reference to stay valid.
    Connection& c = *connection;
    InsertConnection(std::move(connection));
    Link(c, source, target);
    return c;
}

// Nodes of unregistered types go first, so that connections to them then count as naming a missing
// node. Each dropped item adds one text to the returned problems.
std::vector<std::string> Graph::Validate() {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < nodeCount();) {
        if (const std::string& type = nodeAt(i).unlistedType; !type.empty()) {
            problems.push_back(displayName() + ": the node '" + nodeAt(i).ID.value_or("") +
                               "' is of the unregistered node type '" + type + "' and is dropped.");
            // The index stays put after a removal, since the next node moves into this place. The
            // text above is built first because it reads from the node.
            RemoveNodeAt(i);
            continue;
        }
        ++i;
    }
    for (std::size_t i = 0; i < nodeCount(); ++i) {
        Node& n = nodeAt(i);
        n.graph_ = this;
        // Emptied before linking again; otherwise a second Validate would list every connection
        // twice.
        n.in_.clear();
        n.out_.clear();
    }
    for (std::size_t i = 0; i < connectionCount();) {
        Connection& c = connectionAt(i);
        Node* source = c.sourceNodeID ? FindNode(*c.sourceNodeID) : nullptr;
        Node* target = c.targetNodeID ? FindNode(*c.targetNodeID) : nullptr;
        if (!source || !target) {
            problems.push_back(displayName() + ": the connection from '" + c.sourceNodeID.value_or("") + "' to '" +
                               c.targetNodeID.value_or("") + "' names a missing node and is dropped.");
            RemoveConnectionAt(i);
            continue;
        }
        Link(c, *source, *target);
        ++i;
    }
    // Runs last, so it sees the pointers and lists already rebuilt, and can add its own problems.
    OnValidate(problems);
    return problems;
}

std::optional<std::string> BindingError(const PortShape& source, const PortShape& target) {
    if (source.direction != PortDirection::Output) return "The source is not an output port.";
    if (target.direction != PortDirection::Input) return "The target is not an input port.";
    // Ports without a node are not compared, so two null nodes do not count as the same one.
    if (source.node && source.node == target.node) return "The ports are on the same node.";
    if (source.isFlow != target.isFlow)
        return source.isFlow ? "A flow port cannot feed a value port." : "A value port cannot feed a flow port.";
    // Flow ports carry no value, so their types are not compared.
    if (source.isFlow) return std::nullopt;
    // Types must have the same name, unless either side is the wild type; no conversion between
    // types is tried.
    if (source.valueType == target.valueType || source.valueType == WildTypeName || target.valueType == WildTypeName)
        return std::nullopt;
    return "A " + std::string(source.valueType) + " value cannot feed a " + std::string(target.valueType) + " input.";
}

}  // namespace qor::graph
