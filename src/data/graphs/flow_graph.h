#pragma once
// Flow graphs, the framework's visual scripts: nodes with named input and output
// ports wired by connections. Flow ports carry control flow, value ports values;
// the scripts execute the graph, nothing here computes a port's value. Ports are
// rebuilt from the node's fields (GatherPorts); only the values typed into
// unconnected inputs are stored with the node.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/defs/def_files.h"
#include "foundation/math/fvector3.h"
#include "platform/graph/graph.h"

namespace qor::flow {

class FlowNode;

// Value markers: the script-side type a port carries.
struct Wild {};
struct WildList {};
struct LuaVariable {
    std::string luaType;
};
struct Flow : LuaVariable {
    Flow() { luaType = "Flow"; }
};
struct Entity : LuaVariable {
    Entity() { luaType = "QorEntity"; }
};

// The value type name of a port kind, as the binding test compares them.
template <typename T>
struct FlowType;
template <>
struct FlowType<bool> {
    static constexpr std::string_view name = "Boolean";
};
template <>
struct FlowType<std::int32_t> {
    static constexpr std::string_view name = "Int32";
};
template <>
struct FlowType<fix> {
    static constexpr std::string_view name = "Fix";
};
template <>
struct FlowType<QorString> {
    static constexpr std::string_view name = "String";
};
template <>
struct FlowType<FVector3> {
    static constexpr std::string_view name = "FVector3";
};
template <>
struct FlowType<Wild> {
    static constexpr std::string_view name = graph::WildTypeName;
};
template <>
struct FlowType<WildList> {
    static constexpr std::string_view name = "List";
};
template <>
struct FlowType<Flow> {
    static constexpr std::string_view name = "Flow";
};
template <>
struct FlowType<Entity> {
    static constexpr std::string_view name = "QorEntity";
};

enum class BindStatus : std::int32_t { Valid = 0, Missing = 1, InvalidCast = 2 };

// A stored input value (one of the kinds a value input may hold).
struct FlowValue {
    virtual ~FlowValue() = default;
};
template <typename T>
struct FlowValueOf : FlowValue {
    T value{};
};
template <typename T>
concept FlowStoredKind = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, fix> ||
    std::is_same_v<T, QorString> || std::is_same_v<T, FVector3>;

class Port {
public:
    virtual ~Port() = default;
    FlowNode* parent = nullptr;
    std::string ID;
    std::string name;
    std::int32_t connections = 0;
    BindStatus bindStatus = BindStatus::Valid;
    std::string displayContent;
    // "Flow" for flow ports.
    std::string valueType;

    virtual graph::PortDirection direction() const = 0;
    bool isFlow() const { return valueType == FlowType<Flow>::name; }
    graph::PortShape shape() const { return {direction(), isFlow(), valueType, parent}; }
};

class FlowInput : public Port {
public:
    FlowInput() { valueType = FlowType<Flow>::name; }
    graph::PortDirection direction() const override { return graph::PortDirection::Input; }
};
class FlowOutput : public Port {
public:
    FlowOutput() { valueType = FlowType<Flow>::name; }
    graph::PortDirection direction() const override { return graph::PortDirection::Output; }
};

// ValueInput<> is the untyped input, ValueInput<T> one of value type T.
template <typename T = void>
class ValueInput;
template <>
class ValueInput<void> : public Port {
public:
    bool skipSelfInstanceAssignment = false;
    graph::PortDirection direction() const override { return graph::PortDirection::Input; }
    // Takes a stored value of its own kind; false for any other.
    virtual bool Apply(const FlowValue& stored) {
        (void)stored;
        return false;
    }
    // The value to store, or null when the input holds none of a stored kind.
    virtual std::shared_ptr<FlowValue> Stored() const { return nullptr; }
};
template <typename T>
class ValueInput : public ValueInput<void> {
public:
    T defaultValue{};
    T value{};
    bool Apply(const FlowValue& stored) override {
        if constexpr (FlowStoredKind<T>) {
            if (const auto* v = dynamic_cast<const FlowValueOf<T>*>(&stored)) {
                value = v->value;
                return true;
            }
        }
        return false;
    }
    std::shared_ptr<FlowValue> Stored() const override {
        if constexpr (FlowStoredKind<T>) {
            auto v = std::make_shared<FlowValueOf<T>>();
            v->value = value;
            return v;
        } else {
            return nullptr;
        }
    }
};

template <typename T = void>
class ValueOutput;
template <>
class ValueOutput<void> : public Port {
public:
    graph::PortDirection direction() const override { return graph::PortDirection::Output; }
};
template <typename T>
class ValueOutput : public ValueOutput<void> {};

// Port fields of a node type: registered under the field's name by GatherPorts.
using In = std::shared_ptr<FlowInput>;
using Out = std::shared_ptr<FlowOutput>;
template <typename T>
using ValueIn = std::shared_ptr<ValueInput<T>>;
template <typename T>
using ValueOut = std::shared_ptr<ValueOutput<T>>;

// Ports by ID in ordinal key order.
using PortMap = std::map<std::string, std::shared_ptr<Port>>;

// The connection of two ports; BinderConnection<T> joins value ports of type T.
template <typename T = void>
class BinderConnection;
template <>
class BinderConnection<void> : public graph::Connection {
public:
    QorString sourcePortID;
    QorString targetPortID;
    Port* sourcePort() const { return source_; }
    Port* targetPort() const { return target_; }
    virtual std::string_view valueType() const { return FlowType<Flow>::name; }

    // Joins two ports of one graph, or null when the binding test refuses them.
    static BinderConnection<>* Create(Port& source, Port& target);
    // Resolves the stored port IDs against the nodes' ports; the reason on failure.
    std::optional<std::string> Resolve();

private:
    Port* source_ = nullptr;
    Port* target_ = nullptr;
};
template <typename T>
class BinderConnection : public BinderConnection<void> {
public:
    std::string_view valueType() const override { return FlowType<T>::name; }
};

class FlowNode : public graph::Node {
public:
    // The values typed into value inputs, by port ID.
    std::map<QorString, std::shared_ptr<FlowValue>> inputPortValues;
    PortMap inputPorts;
    PortMap outputPorts;

    const graph::NodeRules& rules() const override;
    std::string_view editorName() const override;

    // Rebuilds both port maps through RegisterPorts, then applies the stored
    // input values to the new inputs, also when RegisterPorts fails.
    void GatherPorts();
    // Stores the current value of every value input into inputPortValues.
    void SerializeInputPortValues();

    virtual bool ignoreSelfInstancePortAssignment() const { return false; }
    virtual void OnPortConnected(Port& port, Port& other) {
        (void)port;
        (void)other;
    }
    virtual void OnPortDisconnected(Port& port, Port& other) {
        (void)port;
        (void)other;
    }
    // Registers each port-typed field of the node's type under its name and
    // stores the port into the field; nodes with a variable set of ports override it.
    virtual void RegisterPorts();
    virtual std::string_view GetNodeWildDefinitionType() const { return graph::WildTypeName; }

    FlowInput& AddFlowInput(const std::string& name, const std::string& id = {});
    FlowOutput& AddFlowOutput(const std::string& name, const std::string& id = {});
    template <typename T>
    ValueInput<T>& AddValueInput(const std::string& name, const std::string& id = {}) {
        return Add<ValueInput<T>>(inputPorts, name, id, FlowType<T>::name);
    }
    template <typename T>
    ValueOutput<T>& AddValueOutput(const std::string& name, const std::string& id = {}) {
        return Add<ValueOutput<T>>(outputPorts, name, id, FlowType<T>::name);
    }
    // With the value type given by name (a macro's port definitions).
    ValueInput<>& AddValueInput(const std::string& name, const std::string& id, std::string_view valueType);
    ValueOutput<>& AddValueOutput(const std::string& name, const std::string& id, std::string_view valueType);

    // The port of that ID, else the first whose ID, name or name split at its
    // capitals equals the ID, all trimmed; null for none.
    Port* GetInputPort(const std::string& id) const;
    Port* GetOutputPort(const std::string& id) const;

private:
    template <typename P>
    P& Add(PortMap& map, const std::string& name, const std::string& id, std::string_view valueType) {
        auto port = std::make_shared<P>();
        P& p = *port;
        p.parent = this;
        p.name = name;
        p.ID = QualifyPortID(map, name, id);
        p.valueType = std::string(valueType);
        map[p.ID] = std::move(port);
        return p;
    }
    static std::string QualifyPortID(const PortMap& map, const std::string& name, std::string id);
};

using QorFlowGraphBase = graph::GraphOf<FlowNode, BinderConnection<>>;
class QorFlowGraph : public QorFlowGraphBase {
public:
    const QorChunkFile* chunkFile = nullptr;
    graph::GraphAnswers answers() const override { return {false, false, false, true, true}; }
    std::string_view category() const override { return "Qor"; }

protected:
    // Gathers every node's ports and binds each connection to its two ports; a
    // connection naming a missing port is reported and dropped.
    void OnValidate(std::vector<std::string>& problems) override;
};

class QorFlowScriptBase : public QorFlowGraph {};

struct QorFlowGraphChunk : QorChunk {
    QorFlowGraph data;
};

// Splits a name before each capital letter ("TargetEntity" -> "Target Entity").
std::string SplitCamelCase(std::string_view name);

}  // namespace qor::flow

namespace qor {
// Ports are no definition data: they are rebuilt from the node's fields.
template <typename P>
requires std::is_base_of_v<flow::Port, P>
inline constexpr bool QorDefTransient<std::shared_ptr<P>> = true;
}  // namespace qor

QOR_DEF(qor::flow::FlowValue, "Qor.FlowScript.Value", void);
QOR_DEF(qor::flow::FlowValueOf<bool>, "Qor.FlowScript.Value`Boolean", qor::flow::FlowValue, QOR_FIELD(value));
QOR_DEF(qor::flow::FlowValueOf<std::int32_t>, "Qor.FlowScript.Value`Int32", qor::flow::FlowValue, QOR_FIELD(value));
QOR_DEF(qor::flow::FlowValueOf<qor::fix>, "Qor.FlowScript.Value`Fix", qor::flow::FlowValue, QOR_FIELD(value));
QOR_DEF(qor::flow::FlowValueOf<qor::QorString>, "Qor.FlowScript.Value`String", qor::flow::FlowValue, QOR_FIELD(value));
QOR_DEF(qor::flow::FlowValueOf<qor::FVector3>, "Qor.FlowScript.Value`FVector3", qor::flow::FlowValue, QOR_FIELD(value));
QOR_DEF_POLY(qor::flow::FlowValue, qor::flow::FlowValueOf<bool>, qor::flow::FlowValueOf<std::int32_t>,
             qor::flow::FlowValueOf<qor::fix>, qor::flow::FlowValueOf<qor::QorString>,
             qor::flow::FlowValueOf<qor::FVector3>);

QOR_DEF(qor::flow::BinderConnection<>, "Qor.FlowScript.BinderConnection", qor::graph::Connection,
        QOR_FIELD_AS(sourcePortID, "_sourcePortName"), QOR_FIELD_AS(targetPortID, "_targetPortName"));
QOR_DEF(qor::flow::BinderConnection<bool>, "Qor.FlowScript.BinderConnection`Boolean", qor::flow::BinderConnection<>);
QOR_DEF(qor::flow::BinderConnection<std::int32_t>, "Qor.FlowScript.BinderConnection`Int32",
        qor::flow::BinderConnection<>);
QOR_DEF(qor::flow::BinderConnection<qor::fix>, "Qor.FlowScript.BinderConnection`Fix", qor::flow::BinderConnection<>);
QOR_DEF(qor::flow::BinderConnection<qor::QorString>, "Qor.FlowScript.BinderConnection`String",
        qor::flow::BinderConnection<>);
QOR_DEF(qor::flow::BinderConnection<qor::FVector3>, "Qor.FlowScript.BinderConnection`FVector3",
        qor::flow::BinderConnection<>);
QOR_DEF(qor::flow::BinderConnection<qor::flow::Wild>, "Qor.FlowScript.BinderConnection`Wild",
        qor::flow::BinderConnection<>);
QOR_DEF(qor::flow::BinderConnection<qor::flow::WildList>, "Qor.FlowScript.BinderConnection`List",
        qor::flow::BinderConnection<>);
QOR_DEF(qor::flow::BinderConnection<qor::flow::Entity>, "Qor.FlowScript.BinderConnection`QorEntity",
        qor::flow::BinderConnection<>);
QOR_DEF_POLY(qor::flow::BinderConnection<>, qor::flow::BinderConnection<bool>,
             qor::flow::BinderConnection<std::int32_t>, qor::flow::BinderConnection<qor::fix>,
             qor::flow::BinderConnection<qor::QorString>, qor::flow::BinderConnection<qor::FVector3>,
             qor::flow::BinderConnection<qor::flow::Wild>, qor::flow::BinderConnection<qor::flow::WildList>,
             qor::flow::BinderConnection<qor::flow::Entity>);

QOR_DEF(qor::flow::FlowNode, "Qor.FlowScript.FlowNode", qor::graph::Node,
        QOR_FIELD_AS(inputPortValues, "_inputPortValues", qor::mark::hidden, qor::mark::optional));
QOR_DEF(qor::flow::QorFlowGraph, "Qor.FlowScript.QorFlowGraph", qor::flow::QorFlowGraphBase);
QOR_DEF(qor::flow::QorFlowScriptBase, "Qor.FlowScript.QorFlowScriptBase", qor::flow::QorFlowGraph);
QOR_DEF(qor::flow::QorFlowGraphChunk, "Qor.FlowScript.QorFlowGraphChunk", qor::QorChunk, QOR_FIELD(data));
