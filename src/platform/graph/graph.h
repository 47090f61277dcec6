#pragma once
// A small node-graph layer: graphs of nodes joined by connections, the editor's
// rules of each node type as data, blackboard variables and parameters, and the
// binding test of two ports. Graphs are definition data: their fields are
// described, so they are saved through the definition file form, nodes as
// polymorphic blocks and connections by node ID.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/errors/errors.h"
#include "foundation/math/fvector2.h"

namespace qor::graph {

enum class Alignment : std::int32_t { Default = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

// The editor's rules of a node type; -1 means any number.
struct NodeRules {
    std::int32_t maxInConnections = -1;
    std::int32_t maxOutConnections = -1;
    bool allowAsPrime = false;
    bool canSelfConnect = false;
    Alignment commentsAlignment = Alignment::Default;
    Alignment iconAlignment = Alignment::Default;
    // The schema name of the connection an out-connection makes.
    std::string_view outConnectionType;
};

// What a graph kind answers to the editor.
struct GraphAnswers {
    bool requiresAgent = false;
    bool requiresPrimeNode = false;
    bool isTree = false;
    bool allowBlackboardOverrides = false;
    bool canAcceptVariableDrops = false;
};

class Graph;
class Node;

class Connection {
public:
    virtual ~Connection() = default;
    QorString sourceNodeID;
    QorString targetNodeID;
    bool isActive = true;
    Node* sourceNode() const { return source_; }
    Node* targetNode() const { return target_; }

private:
    friend class Graph;
    Node* source_ = nullptr;
    Node* target_ = nullptr;
};

class Node {
public:
    virtual ~Node() = default;
    QorString ID;
    FVector2 position;
    QorString comments;
    // Set when the editor renames the node; else name() is the type's own.
    QorString customName;
    // The type a file named for this node when no registered node type has that
    // name: the node holds only its base fields, and Validate drops it.
    std::string unlistedType;

    virtual const NodeRules& rules() const;
    // The editor name: the custom one, else the type's editor name, else its type name.
    virtual std::string name() const;
    virtual std::string description() const { return {}; }
    // The short text the editor shows under the node.
    virtual std::string summary() const { return {}; }
    // The type's editor name ("" for none) and its simple type name.
    virtual std::string_view editorName() const { return {}; }
    // The node browser's menu path of the type ("" for none).
    virtual std::string_view editorCategory() const { return {}; }
    std::string typeName() const;

    Graph* graph() const { return graph_; }
    const std::vector<Connection*>& inConnections() const { return in_; }
    const std::vector<Connection*>& outConnections() const { return out_; }

private:
    friend class Graph;
    Graph* graph_ = nullptr;
    std::vector<Connection*> in_;
    std::vector<Connection*> out_;
};

// A blackboard variable: a named value the graph's agent holds.
struct Variable {
    QorString name;
    QorString typeName;
};

// A node field that reads a blackboard variable by name, or its own value.
template <typename T>
struct BBParameter {
    QorString name;
    T value{};
    bool useBlackboard() const { return name && !name->empty(); }
    // Unassigned when it names no variable: such fields accept only variables.
    bool isNull() const { return !useBlackboard(); }
};

// The text a parameter shows: its variable's name.
template <typename T>
std::string ParameterText(const BBParameter<T>& p) {
    return p.useBlackboard() ? *p.name : std::string();
}

class Graph {
public:
    virtual ~Graph() = default;
    QorString name;
    QorString comments;
    FVector2 translation;
    std::vector<Variable> variables;
    QorString primeNodeID;

    virtual GraphAnswers answers() const = 0;
    virtual std::string_view category() const { return {}; }

    virtual std::size_t nodeCount() const = 0;
    virtual Node& nodeAt(std::size_t index) const = 0;
    virtual std::size_t connectionCount() const = 0;
    virtual Connection& connectionAt(std::size_t index) const = 0;

    // The node with that ID, or null.
    Node* FindNode(std::string_view id) const;
    Node* primeNode() const;
    // Why a connection from source to target would break the rules, or none.
    std::optional<std::string> ConnectionError(const Node& source, const Node& target) const;
    // Joins the two nodes by `connection` (which the caller made of the right
    // type); InvalidOperationError naming the rule when they may not be joined.
    Connection& Connect(Node& source, Node& target, std::shared_ptr<Connection> connection);

    // Links the stored connections to their nodes after a load. A node of an
    // unregistered type and a connection that names a missing node are dropped
    // and reported, naming the graph and the node.
    // Then the graph kind's own OnValidate runs.
    std::vector<std::string> Validate();
    // How the graph is named in reports: its name, else "(unnamed graph)".
    std::string displayName() const;

protected:
    // The graph kind's typed lists: adds the node, assigning a fresh ID when it has none.
    virtual void InsertNode(std::shared_ptr<Node> node) = 0;
    virtual void InsertConnection(std::shared_ptr<Connection> connection) = 0;
    virtual void RemoveConnectionAt(std::size_t index) = 0;
    virtual void RemoveNodeAt(std::size_t index) = 0;
    virtual void OnValidate(std::vector<std::string>& problems) { (void)problems; }
    // Takes a connection off its two nodes (before the kind drops it).
    static void Unlink(Connection& c);

public:
    // Adds a node and returns it; its ID is "n<k>" for the first free k when it has none.
    template <typename T>
    T& AddNode(std::shared_ptr<T> node) {
        T& n = *node;
        Adopt(n);
        InsertNode(std::move(node));
        return n;
    }

private:
    void Adopt(Node& node);
    void Link(Connection& c, Node& source, Node& target);
};

// A graph whose nodes and connections have the kinds' own base types; TBase is
// Graph or a class derived from it that adds a family's own operations.
template <typename TNode, typename TConnection, typename TBase = Graph>
class GraphOf : public TBase {
public:
    using TBase::TBase;
    std::vector<std::shared_ptr<TNode>> nodes;
    std::vector<std::shared_ptr<TConnection>> connections;

    std::size_t nodeCount() const override { return nodes.size(); }
    Node& nodeAt(std::size_t i) const override { return *nodes.at(i); }
    std::size_t connectionCount() const override { return connections.size(); }
    Connection& connectionAt(std::size_t i) const override { return *connections.at(i); }

protected:
    void InsertNode(std::shared_ptr<Node> node) override {
        auto typed = std::dynamic_pointer_cast<TNode>(node);
        if (!typed) throw ArgumentError("The node '" + node->typeName() + "' is not of this graph's node type.");
        nodes.push_back(std::move(typed));
    }
    void InsertConnection(std::shared_ptr<Connection> c) override {
        auto typed = std::dynamic_pointer_cast<TConnection>(c);
        if (!typed) throw ArgumentError("The connection is not of this graph's connection type.");
        connections.push_back(std::move(typed));
    }
    void RemoveConnectionAt(std::size_t i) override {
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void RemoveNodeAt(std::size_t i) override { nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i)); }
};

// Ports as the binding test sees them.
enum class PortDirection : std::int32_t { Input = 0, Output = 1 };
struct PortShape {
    PortDirection direction = PortDirection::Output;
    bool isFlow = false;
    // The value type's name; "Wild" joins any value type.
    std::string_view valueType;
    const void* node = nullptr;
};
inline constexpr std::string_view WildTypeName = "Wild";

// Why an output `source` cannot feed the input `target`, or none.
std::optional<std::string> BindingError(const PortShape& source, const PortShape& target);

}  // namespace qor::graph

QOR_DEF(qor::graph::Variable, "Graph.Variable", void, QOR_FIELD(name), QOR_FIELD(typeName));
QOR_DEF(qor::graph::Connection, "Graph.Connection", void, QOR_FIELD(sourceNodeID), QOR_FIELD(targetNodeID),
        QOR_FIELD(isActive));
QOR_DEF(qor::graph::Node, "Graph.Node", void, QOR_FIELD(ID, qor::mark::hidden), QOR_FIELD(position, qor::mark::hidden),
        QOR_FIELD(comments, qor::mark::optional), QOR_FIELD(customName, qor::mark::hidden, qor::mark::optional));
QOR_DEF(qor::graph::Graph, "Graph.Graph", void, QOR_FIELD(name, qor::mark::optional),
        QOR_FIELD(comments, qor::mark::optional), QOR_FIELD(translation, qor::mark::hidden), QOR_FIELD(variables),
        QOR_FIELD(primeNodeID, qor::mark::hidden, qor::mark::optional));

template <typename T>
struct qor::QorReflect<qor::graph::BBParameter<T>> {
    using Self = qor::graph::BBParameter<T>;
    using Base = void;
    static constexpr std::string_view name = "BBParameter";
    static constexpr std::string_view schemaName = "Graph.BBParameter";
    // Checked as a whole: assigned when it names a variable.
    static constexpr ::qor::QorTypeMarks typeMarks = ::qor::QorTypeMarks{}.NotInline();
    static constexpr auto fields = ::qor::QorFieldPack(QOR_FIELD(name, qor::mark::optional), QOR_FIELD(value));
};

template <typename TNode, typename TConnection>
struct qor::QorReflect<qor::graph::GraphOf<TNode, TConnection>> {
    using Self = qor::graph::GraphOf<TNode, TConnection>;
    using Base = qor::graph::Graph;
    static constexpr std::string_view name = "GraphOf";
    static constexpr std::string_view schemaName = "Graph.GraphOf";
    static constexpr ::qor::QorTypeMarks typeMarks{};
    static constexpr auto fields = ::qor::QorFieldPack(QOR_FIELD(nodes), QOR_FIELD(connections));
};
