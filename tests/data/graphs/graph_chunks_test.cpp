/*
 * Builds one flow graph, one behaviour tree and one scenario graph in memory, then checks that
 * they survive the JSON file form and that Lua can read their packed form. The registry entry
 * found for a chunk writes, constructs and reads it, and Validate then reports and drops the
 * connections that cannot be kept. Nodes get the IDs n0, n1, n2 and so on in the order they are
 * added. The tests address nodes and connections by that ID or by index, so reordering the builder
 * calls changes the expected values and messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/graphs/behaviour_tree.h"
#include "data/graphs/flow_nodes.h"
#include "data/graphs/graph_def_types.h"
#include "data/graphs/scenario_graph.h"
#include "script/lua_fixture.h"

namespace qor::testing {
namespace {

// Gives start n0, branch n1, log n2 and the macro wrapper n3, joined as n0 to n1, n1 to n3 and n3
// to n2. The links are therefore not in node order, and the tests rely on their indexes 0, 1 and
// 2.
std::shared_ptr<flow::QorFlowGraphChunk> FlowChunk() {
    using namespace flow;
    auto chunk = QorConstruct<QorFlowGraphChunk>();
    auto& g = chunk->data;
    g.name = "Intro";
    auto& start = g.AddNode(QorConstruct<DemoGameStartEventNode>());
    auto& branch = g.AddNode(QorConstruct<IfNode>());
    auto& log = g.AddNode(QorConstruct<LogTextNode>());
    auto macro = std::make_shared<macros::QorMacro>();
    macro->name = "Dash";
    // The macro needs its In and Out definitions before SetMacro, because the wrapper takes its
    // ports from them. That is also why the wrapper is left out of the GatherPorts loop below.
    macro->AddExamplePorts();
    auto& wrapper = g.AddNode(std::make_shared<macros::QorMacroNodeWrapper>());
    wrapper.SetMacro(macro);
    for (FlowNode* n : {static_cast<FlowNode*>(&start), static_cast<FlowNode*>(&branch), static_cast<FlowNode*>(&log)})
        n->GatherPorts();
    // The raw value of -7 makes the position sensitive to sign and to rounding in the file form.
    branch.position = FVector2(fix(10), fix::FromRaw(-7));
    // Set before the input values are serialized, so that the stored entry for this port holds
    // true.
    branch.condition->value = true;
    branch.SerializeInputPortValues();
    // Create gives null when it makes no connection. EXPECT is used because ASSERT returns without
    // a value, which does not compile in a function that returns a chunk.
    EXPECT_NE(BinderConnection<>::Create(*start.output, *branch.input), nullptr);
    EXPECT_NE(BinderConnection<>::Create(*branch.ifTrue, *wrapper.GetInputPort("In")), nullptr);
    EXPECT_NE(BinderConnection<>::Create(*wrapper.GetOutputPort("Out"), *log.input), nullptr);
    return chunk;
}

// Makes a selector n0 with two children in order, the wait action n1 and the boolean check n2. The
// check names the variable "alive", which the graph declares under the same name.
std::shared_ptr<ai::QorBTChunk> TreeChunk() {
    using namespace ai;
    auto chunk = QorConstruct<QorBTChunk>();
    auto& g = chunk->data;
    auto& root = g.AddNode(QorConstruct<QorBTSelector>());
    auto& wait = g.AddNode(QorConstruct<QorWaitAction>());
    wait.waitRange = FixRange(fix(1), fix(2));
    auto& check = g.AddNode(QorConstruct<QorCheckBooleanAction>());
    check.variable.name = "alive";
    g.Connect(root, wait, std::make_shared<QorBTConnection>());
    g.Connect(root, check, std::make_shared<QorBTConnection>());
    // Taken from the node after AddNode, and read back by the Lua test as "n0".
    g.primeNodeID = root.ID;
    g.variables.push_back({std::string("alive"), std::string("Boolean")});
    return chunk;
}

// One node forks to two others, so both connections share the source n0.
std::shared_ptr<scenario::QorScenarioGraphChunk> ScenarioChunk() {
    using namespace scenario;
    auto chunk = QorConstruct<QorScenarioGraphChunk>();
    auto& g = chunk->data;
    auto& a = g.AddNode(std::make_shared<QorScenarioNode>());
    auto& b = g.AddNode(std::make_shared<QorScenarioNode>());
    auto& c = g.AddNode(std::make_shared<QorScenarioNode>());
    g.Connect(a, b, std::make_shared<QorScenarioConnection>());
    g.Connect(a, c, std::make_shared<QorScenarioConnection>());
    return chunk;
}

std::vector<std::string> ValidateLoaded(QorConf& conf) {
    if (auto* f = dynamic_cast<flow::QorFlowGraphChunk*>(&conf)) return f->data.Validate();
    if (auto* t = dynamic_cast<ai::QorBTChunk*>(&conf)) return t->data.Validate();
    // The last cast is to a reference, so a chunk of any other type throws std::bad_cast instead
    // of passing as a graph without problems.
    return dynamic_cast<scenario::QorScenarioGraphChunk&>(conf).data.Validate();
}

// Catches any part of a graph lost or changed by its chunk's file form: nodes
// by their own types, positions, stored input values, macros, connections and
// their ports.
TEST(GraphChunks, RoundTripThroughTheFileForm) {
    const std::vector<std::shared_ptr<QorChunk>> chunks = {FlowChunk(), TreeChunk(), ScenarioChunk()};
    for (const auto& chunk : chunks) {
        const QorDefTypeEntry* type = QorGraphDefTypeRegistry().Find(*chunk);
        ASSERT_NE(type, nullptr);
        const nlohmann::json j = type->toJson(*chunk);
        auto back = type->construct();
        // Going through dump and parse puts real text between writer and reader, so a value that
        // JSON text cannot carry is caught too.
        type->fromJson(nlohmann::json::parse(j.dump()), *back, "chunk");
        EXPECT_TRUE(ValidateLoaded(*back).empty()) << type->schemaName;
        EXPECT_EQ(type->toJson(*back), j) << type->schemaName;
        // Comparing the packed bytes as well catches a difference that the JSON does not show.
        EXPECT_EQ(type->pack(*back), type->pack(*chunk)) << type->schemaName;
    }
    auto flowBack =
        std::dynamic_pointer_cast<flow::QorFlowGraphChunk>(QorGraphDefTypeRegistry().Find(*chunks[0])->construct());
    QorGraphDefTypeRegistry()
        .Find(*chunks[0])
        ->fromJson(QorGraphDefTypeRegistry().Find(*chunks[0])->toJson(*chunks[0]), *flowBack, "flow");
    // The result is ignored because the loop has already checked this chunk for problems.
    flowBack->data.Validate();
    // The reference cast throws if the node came back as another type.
    auto& branch = dynamic_cast<flow::IfNode&>(*flowBack->data.nodes[1]);
    EXPECT_TRUE(branch.condition->value);
    EXPECT_EQ(branch.position, FVector2(fix(10), fix::FromRaw(-7)));
    ASSERT_EQ(flowBack->data.connections.size(), 3u);
    EXPECT_EQ(flowBack->data.connections[1]->targetPort()->name, "In");
    // The wrapper's name comes from its macro, so "Dash" shows that the macro was stored inside
    // the node.
    EXPECT_EQ(flowBack->data.nodes[3]->name(), "Dash");
    const auto j = QorGraphDefTypeRegistry().Find(*chunks[0])->toJson(*chunks[0]);
    EXPECT_EQ(j["data"]["connections"][0]["_sourcePortName"], "output");
    // In JSON the stored values are an array of entries with the port name first, while the Lua
    // test reaches the same value by the key "condition".
    EXPECT_EQ(j["data"]["nodes"][1]["_inputPortValues"][0][0], "condition");
}

// Catches one bad connection failing the load, or being kept.
TEST(GraphChunks, ConnectionsToMissingNodesOrPortsAreReportedAndDropped) {
    auto chunk = FlowChunk();
    const QorDefTypeEntry* type = QorGraphDefTypeRegistry().Find(*chunk);
    nlohmann::json j = type->toJson(*chunk);
    j["data"]["connections"][0]["_sourcePortName"] = "nowhere";
    j["data"]["connections"][2]["targetNodeID"] = "n99";
    auto back = std::dynamic_pointer_cast<flow::QorFlowGraphChunk>(type->construct());
    type->fromJson(j, *back, "chunk");
    const auto problems = back->data.Validate();
    ASSERT_EQ(problems.size(), 2u);
    // Missing nodes are reported before missing ports, so the broken connection at index 2 comes
    // ahead of the one at index 0.
    EXPECT_EQ(problems[0], "Intro: the connection from 'n3' to 'n99' names a missing node and is dropped.");
    EXPECT_EQ(problems[1],
              "Intro: the connection from 'n0' to 'n1': the output port 'nowhere' is missing; it is dropped.");
    ASSERT_EQ(back->data.connections.size(), 1u);
    // The dropped n0 to n1 was the branch's sole incoming connection; its outgoing one to n3
    // stays.
    EXPECT_EQ(back->data.nodes[1]->inConnections().size(), 0u);
    EXPECT_EQ(back->data.nodes[1]->outConnections().size(), 1u);
}

// Catches a walk that skips the entry after a dropped one: two adjacent
// connections with missing ports are both reported and both dropped.
TEST(GraphChunks, TwoAdjacentBrokenConnectionsAreBothReported) {
    auto chunk = FlowChunk();
    const QorDefTypeEntry* type = QorGraphDefTypeRegistry().Find(*chunk);
    nlohmann::json j = type->toJson(*chunk);
    j["data"]["connections"][0]["_sourcePortName"] = "nowhere";
    j["data"]["connections"][1]["_targetPortName"] = "nothing";
    auto back = std::dynamic_pointer_cast<flow::QorFlowGraphChunk>(type->construct());
    type->fromJson(j, *back, "chunk");
    const auto problems = back->data.Validate();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "Intro: the connection from 'n0' to 'n1': the output port 'nowhere' is missing; it is dropped.");
    EXPECT_EQ(problems[1],
              "Intro: the connection from 'n1' to 'n3': the input port 'nothing' is missing; it is dropped.");
    ASSERT_EQ(back->data.connections.size(), 1u);
    // The survivor was at index 2 and moves to index 0 once the two before it are dropped.
    EXPECT_EQ(back->data.connections[0]->sourceNodeID, "n3");
}

// Catches a packed graph the native library cannot read.
TEST_F(LuaTest, ScriptsReadAPackedGraph) {
    const auto tree = TreeChunk();
    const auto content = QorPackDefinition(*tree);
    Run("def = qlua.loadConf('Vexa/AI/Tree')");
    // Read while the load is still queued, since completing the load needs this reference.
    const int ref = QorLib::qor_get_conf_load_item(0)->futureRef;
    QorLib::qor_generate_conf_ref(L, "Vexa/AI/Tree");
    QorLib::qor_generate_conf_table(L, "Vexa/AI/Tree", content);
    QorLib::qor_complete_conf_load(L, "Vexa/AI/Tree", ref, ConfLoadType::Default);
    QorLib::qor_release_conf_ref(L, "Vexa/AI/Tree");
    // The streamed message is evaluated only on failure, so errors[0] is not touched when the list
    // is empty.
    ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
    struct Case {
        const char* expr;
        const char* want;
    };
    // Lua counts from 1: nodes[1] is n0, and connections[2] is the second link made, from the
    // selector to n2.
    const Case cases[] = {
        {"#def.value.data.nodes", "3"},
        {"def.value.data.nodes[1]['$type']", "Qor.AI.QorBTSelector"},
        {"def.value.data.nodes[2].waitRange.maxValue", "2.0"},
        {"def.value.data.nodes[3].variable.name", "alive"},
        {"def.value.data.connections[2].targetNodeID", "n2"},
        {"def.value.data.primeNodeID", "n0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.expr), c.want) << c.expr;

    // The flow graph with its macro, and the scenario graph, read the same way.
    const std::pair<const char*, std::vector<std::uint8_t>> more[] = {
        {"Vexa/Flow/Intro", QorPackDefinition(*FlowChunk())}, {"Vexa/Story/One", QorPackDefinition(*ScenarioChunk())}};
    for (const auto& [name, bytes] : more) {
        LoadConf("g", name, bytes);
        ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
        // The conversion to std::string makes this compare the text and not two pointers.
        if (std::string(name) == "Vexa/Flow/Intro") {
            EXPECT_EQ(Eval("g.value.data.nodes[4]['$type']"), "Qor.FlowScript.Macros.QorMacroNodeWrapper");
            EXPECT_EQ(Eval("g.value.data.nodes[4]._macro.name"), "Dash");
            EXPECT_EQ(Eval("g.value.data.connections[1]._sourcePortName"), "output");
            EXPECT_EQ(Eval("tostring(g.value.data.nodes[2]._inputPortValues.condition.value)"), "true");
        } else {
            EXPECT_EQ(Eval("#g.value.data.connections"), "2");
        }
    }
}

}  // namespace
}  // namespace qor::testing
