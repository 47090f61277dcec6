#pragma once
// Macros: reusable flow graphs with their own input and output ports, used in
// other graphs through a wrapper node.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/graphs/flow_graph.h"

namespace qor::flow::macros {

class QorMacroInputNode;
class QorMacroOutputNode;

// One port of a macro: its ID, name and value type ("Flow" for a flow port).
struct PortDefinition {
    QorString ID;
    QorString name;
    QorString type;
};

class QorMacro : public QorFlowScriptBase {
public:
    std::vector<PortDefinition> inputDefinitions;
    std::vector<PortDefinition> outputDefinitions;

    graph::GraphAnswers answers() const override { return {false, false, false, false, true}; }

    // The graph's input node; made at (200, 200) less the view translation when
    // there is none. exit() likewise at (600, 200).
    QorMacroInputNode& entry();
    QorMacroOutputNode& exit();

    // Null when a definition with that ID exists; else appends it, gathers the
    // entry's ports again and gives the entry's port of the definition's name.
    Port* AddInputDefinition(const PortDefinition& definition);
    Port* AddOutputDefinition(const PortDefinition& definition);
    // Only on a macro without definitions: a flow "In" joined to a flow "Out".
    void AddExamplePorts();

protected:
    void OnValidate(std::vector<std::string>& problems) override;

private:
    QorMacroInputNode* entry_ = nullptr;
    QorMacroOutputNode* exit_ = nullptr;
};

// Its macro is its graph when that is a macro.
class QorMacroInputNode : public FlowNode {
public:
    const graph::NodeRules& rules() const override;
    QorMacro* macro() const { return dynamic_cast<QorMacro*>(graph()); }
    void RegisterPorts() override;
};
class QorMacroOutputNode : public FlowNode {
public:
    const graph::NodeRules& rules() const override;
    QorMacro* macro() const { return dynamic_cast<QorMacro*>(graph()); }
    void RegisterPorts() override;
};

// A node that uses a macro inside another flow graph.
class QorMacroNodeWrapper : public FlowNode {
public:
    std::shared_ptr<QorMacro> macroAsset;

    const std::shared_ptr<QorMacro>& macro() const { return macroAsset; }
    // Stores a different macro, and gathers the ports again when it is one.
    void SetMacro(std::shared_ptr<QorMacro> value);
    // "No Macro" without a macro.
    std::string name() const override;
    std::string description() const override;
    std::map<const QorMacro*, std::shared_ptr<QorMacro>> instances() const;
    // Fails as not implemented.
    void SetInstances(const std::map<const QorMacro*, std::shared_ptr<QorMacro>>& value);
    void RegisterPorts() override;
};

}  // namespace qor::flow::macros

QOR_DEF(qor::flow::macros::PortDefinition, "Qor.FlowScript.Macros.PortDefinition", void, QOR_FIELD(ID), QOR_FIELD(name),
        QOR_FIELD(type));
QOR_DEF(qor::flow::macros::QorMacro, "Qor.FlowScript.Macros.QorMacro", qor::flow::QorFlowScriptBase,
        QOR_FIELD(inputDefinitions), QOR_FIELD(outputDefinitions));
QOR_DEF(qor::flow::macros::QorMacroInputNode, "Qor.FlowScript.Macros.QorMacroInputNode", qor::flow::FlowNode);
QOR_DEF(qor::flow::macros::QorMacroOutputNode, "Qor.FlowScript.Macros.QorMacroOutputNode", qor::flow::FlowNode);
QOR_DEF_MARKED(qor::flow::macros::QorMacroNodeWrapper, "Qor.FlowScript.Macros.QorMacroNodeWrapper", qor::flow::FlowNode,
               qor::QorTypeMarks().Node({}, {}, "ffe4e1"), QOR_FIELD_AS(macroAsset, "_macro", qor::mark::optional));
