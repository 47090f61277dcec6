/*
 * Gives the graph framework what it asks of a behaviour-tree node: the connection rules of its
 * family, the name, category and colour for the editor, and a one-line summary for each action.
 * The editor texts are read from the type marks declared with the node types in the header, while
 * a summary is built afresh from the node's current fields on each call.
 */
#include "data/graphs/behaviour_tree.h"

#include "data/graphs/graph_text.h"

namespace qor::ai {

using graph::Alignment;
using graph_text::EnumName;

// Built on the first call and shared by the nodes that use this override, so the returned
// reference stays valid. Action nodes inherit this version; composites and decorators replace it.
const graph::NodeRules& QorBTNode::rules() const {
    static const graph::NodeRules r{1, 0, true, false, Alignment::Bottom, Alignment::Bottom, "Qor.AI.QorBTConnection"};
    return r;
}
const graph::NodeRules& QorBTComposite::rules() const {
    static const graph::NodeRules r{1, -1, true, false, Alignment::Right, Alignment::Bottom, "Qor.AI.QorBTConnection"};
    return r;
}
const graph::NodeRules& QorBTDecorator::rules() const {
    static const graph::NodeRules r{1, 1, true, false, Alignment::Right, Alignment::Bottom, "Qor.AI.QorBTConnection"};
    return r;
}

std::string_view QorBTNode::editorName() const { return graph_text::OwnMarksOf<QorBTNode>(*this).editorName; }
// The qualified call reaches the base name; an unqualified one would enter this override again
// without end.
std::string QorBTComposite::name() const { return graph_text::Upper(QorBTNode::name()); }

std::string_view QorBTNode::editorCategory() const { return graph_text::CategoryOf<QorBTNode>(*this); }
std::string_view EditorCategory(const QorBTNode& node) { return node.editorCategory(); }
std::string_view EditorColor(const QorBTNode& node) { return graph_text::OwnMarksOf<QorBTNode>(node).color; }

std::string QorChangeNumberAction::summary() const {
    return "Change " + graph::ParameterText(variable) + " to " + value.ToString() + " by " + EnumName(changeType);
}
std::string QorCheckBooleanAction::summary() const {
    return graph::ParameterText(variable) + " == " + graph_text::BoolText(value);
}
std::string QorCheckNumberAction::summary() const {
    return "Check " + graph::ParameterText(variable) + " " + EnumName(checkType) + " " + value.ToString();
}
// A null value prints as empty text, so the summary then ends after the equals signs.
std::string QorCheckStringAction::summary() const {
    return "Check " + graph::ParameterText(variable) + " == " + value.value_or("");
}
std::string QorLogAction::summary() const { return "Log '" + log.value_or("") + "'"; }
// Toggle has no target value to print, so it is handled before the Set wording.
std::string QorSetBooleanAction::summary() const {
    if (setTo == BoolSetModes::Toggle) return "Toggle " + graph::ParameterText(variable);
    return "Set " + graph::ParameterText(variable) + " to " + EnumName(setTo);
}
std::string QorSetStringAction::summary() const {
    return "Set " + graph::ParameterText(variable) + " to " + value.value_or("");
}
std::string QorWaitAction::summary() const { return "Wait " + waitRange.ToString() + " sec."; }

}  // namespace qor::ai
