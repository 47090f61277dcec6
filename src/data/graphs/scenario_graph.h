/*
 * Ties the node and connection types into one typed graph, wraps that graph in a chunk and
 * describes them all to the definition tools. A node answers the graph's connection rules from one
 * shared table and finds its editor texts through the polymorphic registry. The QOR_DEF names at
 * the end are the types' names in data.
 */
#pragma once
// Scenario graphs: scripted story and tutorial sequences, a tree whose nodes may
// have any number of successors. The game's steps derive from QorScenarioNode.
#include "data/defs/def_files.h"
#include "platform/graph/graph.h"

namespace qor::scenario {

class QorScenarioConnection : public graph::Connection {};

class QorScenarioNode : public graph::Node {
public:
    const graph::NodeRules& rules() const override {
        // Built on first use and shared by all nodes that keep this override, so the returned
        // reference stays valid. The last value must match the name QOR_DEF gives
        // QorScenarioConnection below.
        static const graph::NodeRules r{1,
                                        -1,
                                        false,
                                        false,
                                        graph::Alignment::Default,
                                        graph::Alignment::Default,
                                        "Qor.Scenario.QorScenarioConnection"};
        return r;
    }
    // Both texts follow the node's actual type, so derived steps need no override of their own.
    std::string_view editorName() const override;
    std::string_view editorCategory() const override;
};

using QorScenarioGraphBase = graph::GraphOf<QorScenarioNode, QorScenarioConnection>;
class QorScenarioGraph : public QorScenarioGraphBase {
public:
    // Not owned, and null until set. It is not listed as a QOR_FIELD below.
    const QorChunkFile* chunkFile = nullptr;
    graph::GraphAnswers answers() const override { return {false, false, true, false, true}; }
};

// Holds the graph by value, so the graph lives exactly as long as its chunk.
struct QorScenarioGraphChunk : QorChunk {
    QorScenarioGraph data;
};

}  // namespace qor::scenario

QOR_DEF(qor::scenario::QorScenarioConnection, "Qor.Scenario.QorScenarioConnection", qor::graph::Connection);
QOR_DEF(qor::scenario::QorScenarioNode, "Qor.Scenario.QorScenarioNode", qor::graph::Node);
QOR_DEF_POLY(qor::scenario::QorScenarioNode);
QOR_DEF(qor::scenario::QorScenarioGraph, "Qor.Scenario.QorScenarioGraph", qor::scenario::QorScenarioGraphBase);
QOR_DEF(qor::scenario::QorScenarioGraphChunk, "Qor.Scenario.QorScenarioGraphChunk", qor::QorChunk, QOR_FIELD(data));
