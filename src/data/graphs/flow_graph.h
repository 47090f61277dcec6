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
#include "data/defs/def_poly_registry.h"
#include "data/graphs/flow_type_name.h"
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

// The value type name of a port kind, as the binding test compares them: the
// framework's kinds below, every other type by the rule of flow_type_name.h.
template <typename T>
struct FlowType {
    static constexpr std::string_view name = type_name::Of<T>::name;
};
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
// The value a value input of a stored kind holds; inputs of other kinds hold
// none (their type may be only declared).
template <typename T, bool = FlowStoredKind<T>>
struct InputValueSlot {};
template <typename T>
struct InputValueSlot<T, true> {
    T defaultValue{};
    T value{};
};
template <typename T>
class ValueInput : public ValueInput<void>, public InputValueSlot<T> {
public:
    bool Apply(const FlowValue& stored) override {
        if constexpr (FlowStoredKind<T>) {
            if (const auto* v = dynamic_cast<const FlowValueOf<T>*>(&stored)) {
                this->value = v->value;
                return true;
            }
        }
        return false;
    }
    std::shared_ptr<FlowValue> Stored() const override {
        if constexpr (FlowStoredKind<T>) {
            auto v = std::make_shared<FlowValueOf<T>>();
            v->value = this->value;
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
    using Value = T;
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
    std::string_view editorCategory() const override;
    std::string description() const override;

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

namespace detail {
template <typename V>
struct PortField : std::false_type {};
template <>
struct PortField<In> : std::true_type {};
template <>
struct PortField<Out> : std::true_type {};
template <typename T>
struct PortField<ValueIn<T>> : std::true_type {
    using Value = T;
};
template <typename T>
struct PortField<ValueOut<T>> : std::true_type {
    using Value = T;
};
}  // namespace detail

// Registers each port-typed field of D, base-most level first, under its name.
template <typename D>
void RegisterPortFields(FlowNode& node) {
    QorForEachField<D>(static_cast<D&>(node), [&](const auto& f, auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        if constexpr (detail::PortField<V>::value) {
            const std::string name(f.name);
            if constexpr (std::is_same_v<V, In>) {
                value = std::static_pointer_cast<FlowInput>(node.inputPorts.at(node.AddFlowInput(name).ID));
            } else if constexpr (std::is_same_v<V, Out>) {
                value = std::static_pointer_cast<FlowOutput>(node.outputPorts.at(node.AddFlowOutput(name).ID));
            } else {
                using P = typename V::element_type;
                using T = typename detail::PortField<V>::Value;
                if constexpr (std::is_base_of_v<ValueInput<>, P>)
                    value = std::static_pointer_cast<P>(node.inputPorts.at(node.template AddValueInput<T>(name).ID));
                else
                    value = std::static_pointer_cast<P>(node.outputPorts.at(node.template AddValueOutput<T>(name).ID));
            }
        }
    });
}

// What the open list of flow nodes keeps for each type.
struct FlowNodeHooks {
    void (*registerPorts)(FlowNode&);
};
template <typename D>
inline constexpr FlowNodeHooks FlowNodeHooksOf{&RegisterPortFields<D>};
// And of binder connections: the value type each joins.
struct BinderConnectionHooks {
    std::string_view valueType;
};
template <typename C>
inline constexpr BinderConnectionHooks BinderConnectionHooksOf{FlowType<typename C::Value>::name};

using QorFlowGraphBase = graph::GraphOf<FlowNode, BinderConnection<>>;
class QorFlowGraph : public QorFlowGraphBase {
public:
    const QorChunkFile* chunkFile = nullptr;
    graph::GraphAnswers answers() const override { return {false, false, false, true, true}; }
    std::string_view category() const override { return "Qor"; }
    // The schema name of the node type every node placed in the graph derives from.
    virtual std::string_view baseNodeType() const { return "Qor.FlowScript.FlowNode"; }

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

template <>
struct qor::QorPolyHooks<qor::flow::FlowNode> {
    template <class D>
    static constexpr const void* For() {
        return &::qor::flow::FlowNodeHooksOf<D>;
    }
};
template <>
struct qor::QorPolyHooks<qor::flow::BinderConnection<>> {
    template <class C>
    static constexpr const void* For() {
        if constexpr (std::is_same_v<C, ::qor::flow::BinderConnection<>>)
            return nullptr;
        else
            return &::qor::flow::BinderConnectionHooksOf<C>;
    }
};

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
namespace qor::flow {
inline constexpr std::string_view BinderConnectionSchemaPrefix = "Qor.FlowScript.BinderConnection`";
}  // namespace qor::flow
// The connection of value ports of type T: "Qor.FlowScript.BinderConnection`"
// followed by the value type's name. A layer with port types of its own lists
// their connections in the open list of BinderConnection<>.
template <typename T>
struct qor::QorReflect<qor::flow::BinderConnection<T>> {
    using Self = qor::flow::BinderConnection<T>;
    using Base = qor::flow::BinderConnection<>;
    static constexpr std::string_view schemaName =
        qor::flow::type_name::Joined<qor::flow::BinderConnectionSchemaPrefix, qor::flow::FlowType<T>::name>::name;
    static constexpr std::string_view name = schemaName;
    static constexpr ::qor::QorTypeMarks typeMarks{};
    static constexpr ::qor::QorFieldPack fields{};
};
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
