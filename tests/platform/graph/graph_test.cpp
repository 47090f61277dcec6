/*
 * Tests the connection rules of a graph, its repair after loading-style damage, the check between
 * two ports and the text of a parameter. The fixtures supply the rules as data: a node type gives
 * its limits and a graph type gives its answers, and the graph combines both when asked about a
 * connection. The graph tests build state step by step, so the result of a query depends on the
 * connections made before it. The port test needs no graph, just pairs of port descriptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/graph/graph.h"

namespace graph_fixture {

using namespace qor::graph;

struct Step : Node {
    const NodeRules& rules() const override {
        // One in-connection and two out-connections are allowed. The object is static because
        // rules() returns a reference that must outlive the call.
        static const NodeRules r{1, 2, false, false, Alignment::Default, Alignment::Default, "Graph.Connection"};
        return r;
    }
};
struct TreeGraph : GraphOf<Node, Connection> {
    GraphAnswers answers() const override { return {false, false, true, false, false}; }
};

}  // namespace graph_fixture

namespace qor::graph {
namespace {

using graph_fixture::Step;
using graph_fixture::TreeGraph;

// Catches the in/out limits, self connections or tree cycles not enforced, or IDs reused.
TEST(Graph, ConnectionRulesFromTheNodesData) {
    TreeGraph g;
    auto& a = g.AddNode(std::make_shared<Step>());
    auto& b = g.AddNode(std::make_shared<Step>());
    auto& c = g.AddNode(std::make_shared<Step>());
    auto& d = g.AddNode(std::make_shared<Step>());
    // IDs follow the order of adding, starting at n0.
    EXPECT_EQ(std::vector<std::string>({*a.ID, *b.ID, *c.ID, *d.ID}),
              std::vector<std::string>({"n0", "n1", "n2", "n3"}));
    g.Connect(a, b, std::make_shared<Connection>());
    g.Connect(a, c, std::make_shared<Connection>());
    // a already feeds b and c, which uses up its limit of two.
    EXPECT_EQ(g.ConnectionError(a, d), std::optional<std::string>("'Step' takes no more out-connections."));
    // d has no connections yet, so only b's single in-connection, taken by a, can be the reason.
    EXPECT_EQ(g.ConnectionError(d, b), std::optional<std::string>("'Step' takes no more in-connections."));
    // Asked while d is still unconnected, so neither limit can hide the self-connection rule.
    EXPECT_EQ(g.ConnectionError(d, d), std::optional<std::string>("The node cannot connect to itself."));
    g.Connect(b, d, std::make_shared<Connection>());
    // a -> b -> d: d back to a closes a cycle (a has no parent, so only the tree rule stops it).
    EXPECT_EQ(g.ConnectionError(d, a), std::optional<std::string>("The connection would close a cycle in a tree."));
    TreeGraph other;
    auto& stranger = other.AddNode(std::make_shared<Step>());
    EXPECT_TRUE(g.ConnectionError(a, stranger).has_value());
}

// Catches a stored connection to a missing node kept, or the others not relinked.
TEST(Graph, ValidateRelinksAndDropsDanglingConnections) {
    TreeGraph g;
    g.name = "Quest";
    auto& a = g.AddNode(std::make_shared<Step>());
    auto& b = g.AddNode(std::make_shared<Step>());
    g.Connect(a, b, std::make_shared<Connection>());
    auto dangling = std::make_shared<Connection>();
    dangling->sourceNodeID = "n0";
    dangling->targetNodeID = "gone";
    // Pushed straight into the list, bypassing Connect, so no node has linked it when Validate
    // runs.
    g.connections.push_back(dangling);
    // Validate both reports and repairs, so the checks below look at the changed graph.
    const auto problems = g.Validate();
    EXPECT_EQ(problems, std::vector<std::string>{
                            "Quest: the connection from 'n0' to 'gone' names a missing node and is dropped."});
    ASSERT_EQ(g.connections.size(), 1u);
    // Still one: relinking must not count the kept connection twice.
    EXPECT_EQ(a.outConnections().size(), 1u);
    EXPECT_EQ(b.inConnections().size(), 1u);
    EXPECT_EQ(g.connections[0]->targetNode(), &b);
}

// Catches the binding reasons or the Wild rule wrong.
TEST(Graph, BindingTest) {
    // Only the addresses matter: they serve as node identities, so equal values still mean two
    // nodes.
    const int n1 = 0;
    const int n2 = 0;
    auto out = [&](bool flow, std::string_view type) { return PortShape{PortDirection::Output, flow, type, &n1}; };
    auto in = [&](bool flow, std::string_view type) { return PortShape{PortDirection::Input, flow, type, &n2}; };
    struct Case {
        PortShape source;
        PortShape target;
        std::optional<std::string> want;
    };
    // No value means the binding is allowed. Some pairs break two rules and so fix which reason
    // wins: two inputs share n2, yet the direction is reported, and a flow mismatch comes before a
    // type mismatch.
    const Case cases[] = {
        {out(true, "Flow"), in(true, "Flow"), std::nullopt},
        {out(false, "Fix"), in(false, "Wild"), std::nullopt},
        {out(false, "Wild"), in(false, "Fix"), std::nullopt},
        {out(false, "Fix"), in(false, "Boolean"), "A Fix value cannot feed a Boolean input."},
        {in(true, "Flow"), in(true, "Flow"), "The source is not an output port."},
        {out(true, "Flow"), out(true, "Flow"), "The target is not an input port."},
        {out(true, "Flow"), in(false, "Fix"), "A flow port cannot feed a value port."},
        {out(false, "Fix"), in(true, "Flow"), "A value port cannot feed a flow port."},
        {out(true, "Flow"), PortShape{PortDirection::Input, true, "Flow", &n1}, "The ports are on the same node."},
    };
    for (const auto& c : cases) EXPECT_EQ(BindingError(c.source, c.target), c.want);
}

// Catches a parameter's text not being its variable's name.
TEST(Graph, ParameterText) {
    BBParameter<bool> p;
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(ParameterText(p), "");
    // A name alone ends the null state; no value is set.
    p.name = "alive";
    EXPECT_FALSE(p.isNull());
    EXPECT_EQ(ParameterText(p), "alive");
}

}  // namespace
}  // namespace qor::graph
