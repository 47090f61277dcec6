/*
 * Checks the game's graph nodes as data: their fields, ports, connections and defaults, and their
 * way through JSON, the packed form and Lua. Ports exist on a node once GatherPorts has run, so
 * the port tests start from Gathered, while the tests about fields use a plainly constructed node.
 * The large round trip fills one graph per kind from the node lists and compares what comes back
 * with what went in. Another test damages the saved JSON on purpose and reads the reports from
 * Validate. The GameNodes fixture registers the node types once for its suite; the Lua test
 * belongs to another fixture and registers them itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/graphs/graph_def_types.h"
#include "game/content/nodes/game_node_lists.h"
#include "game/content/nodes/game_node_types.h"
#include "script/lua_fixture.h"

namespace qor::testing {
namespace {

using namespace qor::nodes;

class GameNodes : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each test. The Lua test below calls
    // the same function, so in a run of both suites the registration happens more than once and
    // has to bear that.
    static void SetUpTestSuite() { QorRegisterGameNodeTypes(); }
};

// Returns the concrete type instead of a base pointer, so that a test can use the node's port
// fields as well as its port maps.
template <class T>
std::shared_ptr<T> Gathered() {
    auto node = QorConstruct<T>();
    node->GatherPorts();
    return node;
}

// The port IDs of a map, in its order.
std::vector<std::string> Ids(const flow::PortMap& ports) {
    // The expected lists below are written in the map's order, which puts "input" before "input "
    // with its trailing blank.
    std::vector<std::string> ids;
    for (const auto& [id, port] : ports) ids.push_back(id);
    return ids;
}

// Catches an event node that keeps one eventName (the base's or its own)
// instead of both, or whose own holds another event.
TEST_F(GameNodes, EventNamesBesideTheBasesEmptyOne) {
    const QorDefTable& table = QorDefTableOf<TakeDamageEventNode>();
    // The temporary node lives until the end of the full expression, so the raw pointer stays
    // valid while ToJson reads it.
    const nlohmann::json j = defs_table::ToJson(table, QorConstruct<TakeDamageEventNode>().get());
    // When a type and its base both have a field of one name, the plain key belongs to the derived
    // type and the base's key gets "@" and the base's schema name behind it.
    EXPECT_EQ(j["eventName"], "TakeDamageEvent");
    EXPECT_EQ(j["eventName@Qor.FlowScript.EventNode"], "");
    const auto ultimate = QorConstruct<UltimateTakeDamageEventNode>();
    EXPECT_EQ(*ultimate->eventName, "TakeDamageEvent");
    // Fields are not virtual: the static type decides which eventName is read. The cast to the
    // base reaches the one that the derived field hides.
    EXPECT_EQ(*static_cast<const flow::EventNode&>(*ultimate).eventName, "");
    const nlohmann::json catcher =
        defs_table::ToJson(QorDefTableOf<BuffCatchEventNode>(), QorConstruct<BuffCatchEventNode>().get());
    EXPECT_EQ(catcher["eventName"], "");
    // With a single eventName there is nothing to tell apart, so the qualified key must be absent.
    EXPECT_FALSE(catcher.contains("eventName@Qor.FlowScript.EventNode"));
    EXPECT_EQ(*QorConstruct<OnDetachedNode>()->triggerName, "OnDetached");
    // The same pairing for triggerName: the derived node fills its own field and the one in
    // TriggerNode stays empty.
    EXPECT_EQ(*static_cast<const TriggerNode&>(*QorConstruct<OnDetachedNode>()).triggerName, "");
}

// Catches ports lost or added along a node's bases: a node's ports are exactly
// its port fields and those of its bases, a second field of one name taking
// the name with a blank behind it.
TEST_F(GameNodes, PortsAreThePortFieldsOfTheTypeAndItsBases) {
    // The nodes have their ports gathered already, and both lists are compared whole, so a surplus
    // port fails as well as a missing one.
    struct Case {
        std::shared_ptr<flow::FlowNode> node;
        std::vector<std::string> inputs;
        std::vector<std::string> outputs;
    };
    // Event nodes such as BattleStartEventNode have no input at all, because nothing in the graph
    // runs into them. SetBulletCanPenetrateNode has two flow inputs and two flow outputs, the
    // second of each with the trailing blank in its ID.
    const Case cases[] = {
        {Gathered<OnPassiveUpdateEventNode>(), {}, {"ability", "deltaTime", "output", "zavuv"}},
        {Gathered<IncreaseFuryTimeNode>(), {"input", "maxTime", "reset", "time", "zavuv"}, {"output"}},
        {Gathered<AddSelfBuffCountNode>(), {"input"}, {"output"}},
        {Gathered<DetachSelfBuffNode>(), {"input"}, {"output"}},
        {Gathered<SeparateSelfBuffNode>(), {"input"}, {"output"}},
        {Gathered<SetBulletCanPenetrateNode>(),
         {"bulletEntity", "canPenetrateNode", "input", "input "},
         {"output", "output "}},
        {Gathered<HitProbabilityNode>(), {"input", "probability"}, {"output"}},
        {Gathered<IsZavuvRestrainNode>(), {"input", "sourceZavuv", "targetZavuv"}, {"isFalse", "isTrue"}},
        {Gathered<BattleStartEventNode>(), {}, {"output"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ids(c.node->inputPorts), c.inputs) << c.node->typeName();
        EXPECT_EQ(Ids(c.node->outputPorts), c.outputs) << c.node->typeName();
    }
    // A node can have more than one flow input: "reset" is an entry of its own beside "input", not
    // a value that is read.
    const auto reset = Gathered<IncreaseFuryTimeNode>();
    EXPECT_TRUE(reset->inputPorts.at("reset")->isFlow());
    EXPECT_TRUE(reset->inputPorts.at("input")->isFlow());
    // Both flow inputs of the penetrate node are flow ports; saved connections
    // reach the second by its qualified ID.
    const auto penetrate = Gathered<SetBulletCanPenetrateNode>();
    // Name lookup finds the most derived field, so this shows that the node's own input has the ID
    // with the blank and the base's keeps the plain one. That is the reverse of the JSON keys of
    // eventName, where the derived field has the plain key.
    EXPECT_EQ(penetrate->input.get(), penetrate->inputPorts.at("input ").get());
    EXPECT_TRUE(penetrate->inputPorts.at("input ")->isFlow());
    EXPECT_EQ(penetrate->inputPorts.at("canPenetrateNode")->valueType, "Boolean");
}

// Catches a value type named differently for ports of one type, or a typed
// connection missing for a port value type the game adds.
TEST_F(GameNodes, PortValueTypesAndTheirConnections) {
    const auto ability = Gathered<ExtractDamageContextNode>();
    // Two unrelated nodes must give one name for the same value type.
    EXPECT_EQ(ability->outputPorts.at("damageType")->valueType, "DamageType");
    EXPECT_EQ(Gathered<DamageTypeNode>()->outputPorts.at("output")->valueType, "DamageType");
    EXPECT_EQ(Gathered<GetRoguelikeLevelTypeNode>()->outputPorts.at("type")->valueType,
              "RoguelikeBattleLevelChunk_Type");
    // A list port is named "List" alone, without its element type.
    EXPECT_EQ(Gathered<DerivedAbilityQueueInitializeNode>()->inputPorts.at("keys")->valueType, "List");
    EXPECT_EQ(Gathered<DerivedAbilityQueueInitializeNode>()->inputPorts.at("settings")->valueType,
              "DerivedAbilitySettings");
    // The schema name is the generic name, a backtick and the value type's name. For bool that is
    // "Boolean", the same word a bool port reports as its valueType.
    EXPECT_EQ(QorReflect<flow::BinderConnection<DamageType>>::schemaName, "Qor.FlowScript.BinderConnection`DamageType");
    EXPECT_EQ(QorReflect<flow::BinderConnection<bool>>::schemaName, "Qor.FlowScript.BinderConnection`Boolean");

    flow::QorFlowGraph g;
    auto& from = g.AddNode(Gathered<DamageTypeNode>());
    auto& to = g.AddNode(Gathered<ExtractDamageContextNode>());
    auto& value = g.AddNode(Gathered<GetAbilityValueNode>());
    // Create works on port objects, so the ports are gathered on the nodes held by the graph
    // before any port is taken from them.
    from.GatherPorts();
    to.GatherPorts();
    value.GatherPorts();
    // A Wild input takes any value; a fix input no enumeration.
    auto* joined = flow::BinderConnection<>::Create(*from.output, *to.GetInputPort("damageContext"));
    ASSERT_NE(joined, nullptr);
    // The connection takes its type from the Wild input, not from the DamageType output that feeds
    // it.
    EXPECT_EQ(joined->valueType(), "Wild");
    // A refused pair gives a null result, not an exception, so callers have to check what Create
    // returns.
    EXPECT_EQ(flow::BinderConnection<>::Create(*to.damageType, *value.defaultValue), nullptr);
    const auto& connections = QorPolyRegistryOf<flow::BinderConnection<>>();
    for (const char* name :
         {"Qor.FlowScript.BinderConnection`DamageType", "Qor.FlowScript.BinderConnection`AoeDamageShape",
          "Qor.FlowScript.BinderConnection`RoguelikeBattleLevelChunk_Type"})
        EXPECT_NE(connections.Find(name), nullptr) << name;
}

// Catches a designer block the constructor does not create, or one it creates
// where it must not.
TEST_F(GameNodes, DesignerFieldsStartWithTheirDefaults) {
    const auto damage = QorConstruct<ExecuteDamageNode>();
    // Compared with a freshly made DamageSettings instead of literals, so a changed default in
    // that type does not break the test, while a constructor that sets something else does.
    EXPECT_EQ(damage->damageSettings.damageType, DamageSettings().damageType);
    EXPECT_EQ(damage->damageSettings.abilityType, DamageSettings().abilityType);
    EXPECT_FALSE(damage->hitEffect.isValid());
    EXPECT_TRUE(damage->hitAudio.isNull());
    EXPECT_EQ(QorConstruct<DamageSettingsNode>()->value.damageType, DamageSettings().damageType);
    // Unlike the damage settings above, which are there from the start, the bullet settings begin
    // as a null pointer.
    EXPECT_EQ(QorConstruct<BulletSettingsNode>()->value, nullptr);
    // The tuples copy the flags out of temporary nodes, so nothing here refers to a node that is
    // already gone. Both filters must start alike: enemies affected, allies and the node's own
    // side not.
    for (const auto& [enemy, ally, self] :
         {std::tuple{QorConstruct<AoeFilterNode>()->affectEnemy, QorConstruct<AoeFilterNode>()->affectAlly,
                     QorConstruct<AoeFilterNode>()->affectSelf},
          std::tuple{QorConstruct<AoeExcludeOneFilterNode>()->affectEnemy,
                     QorConstruct<AoeExcludeOneFilterNode>()->affectAlly,
                     QorConstruct<AoeExcludeOneFilterNode>()->affectSelf}}) {
        EXPECT_TRUE(enemy);
        EXPECT_FALSE(ally);
        EXPECT_FALSE(self);
    }
    auto ref = QorConstruct<QorChunkRefNode>();
    ref->value.assetGUID = std::string("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(ref->name(), "QorChunkRef");
    EXPECT_FALSE(QorDefTableOf<QorChunkRefNode>().fields.empty());
    // The buff graph's data starts as null, whereas the data of a QorFlowGraphChunk can take nodes
    // at once.
    EXPECT_EQ(QorConstruct<BuffFlowGraphChunk>()->data, nullptr);
    EXPECT_EQ(BuffFlowGraph().baseNodeType(), "Qor.FlowScript.FlowNode");
    EXPECT_EQ(QorConstruct<ScenarioSwitchMemberNode>()->slot, ScenarioSwitchMemberNode::Slot::First);
    const auto ai = QorConstruct<PlayerAIBehaviourChunk>();
    EXPECT_EQ(ai->switchZavuvBehaviourSettings.initialCooldown, FixRange(fix(5), fix(10)));
    EXPECT_TRUE(QorEffectiveMarks<PlayerAIBehaviourChunk>().preload);
}

// Catches a decorator that takes more or fewer than one child.
TEST_F(GameNodes, AcquireSlotAndLockFlipTakeOneChild) {
    // The list needs one element type, hence the explicit upcast of both nodes.
    for (const auto& node : {std::shared_ptr<ai::QorBTNode>(QorConstruct<AcquireAttackSlotAction>()),
                             std::shared_ptr<ai::QorBTNode>(QorConstruct<LockFlipAction>())}) {
        EXPECT_EQ(node->rules().maxOutConnections, 1) << node->typeName();
        EXPECT_EQ(node->rules().maxInConnections, 1) << node->typeName();
    }
    ai::QorBTGraph g;
    auto& slot = g.AddNode(QorConstruct<AcquireAttackSlotAction>());
    auto& a = g.AddNode(QorConstruct<UseSkillAction>());
    auto& b = g.AddNode(QorConstruct<UseSkillAction>());
    // The first child must be connected before the question below makes sense: the limit of one is
    // reached only then. ConnectionError returns a reason for a refusal and an empty optional
    // otherwise.
    g.Connect(slot, a, std::make_shared<ai::QorBTConnection>());
    EXPECT_TRUE(g.ConnectionError(slot, b).has_value());
}

// One graph of each kind holding one node of every game type of that kind.
template <class Graph, class List>
void AddEveryType(Graph& g, std::size_t& count) {
    // The null tuple pointer serves only to deduce the types of the list and is never read
    // through. The fold over the comma operator runs from left to right, so the nodes stand in the
    // graph in list order.
    [&]<class... D>(std::tuple<D...>*) { (g.AddNode(QorConstruct<D>()), ...); }(static_cast<List*>(nullptr));
    // Adds to the count instead of setting it, because the flow graph is filled by three calls.
    count += std::tuple_size_v<List>;
}

// Takes a filled chunk through JSON and back, then compares it with the original in three forms. A
// failed ASSERT leaves only this helper, not the calling test, so the remaining graphs are still
// checked.
template <class Chunk>
void ExpectRoundTrip(const QorDefTypeRegistry& registry, Chunk& chunk, std::size_t count) {
    const QorDefTypeEntry* type = registry.Find(chunk);
    ASSERT_NE(type, nullptr);
    const nlohmann::json j = type->toJson(chunk);
    ASSERT_EQ(j["data"]["nodes"].size(), count);
    auto back = std::dynamic_pointer_cast<Chunk>(type->construct());
    // Writes the JSON out as text and parses it again, so that the loader gets what a file would
    // hold and not the values in memory.
    type->fromJson(nlohmann::json::parse(j.dump()), *back, "graph");
    EXPECT_TRUE(back->data.Validate().empty());
    // Must hold before the loop below, which indexes both node lists up to count.
    ASSERT_EQ(back->data.nodes.size(), count);
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(back->data.nodes[i]->typeName(), chunk.data.nodes[i]->typeName());
    // The type names alone would not show a lost field value; saving the loaded chunk again and
    // comparing the whole JSON does.
    EXPECT_EQ(type->toJson(*back), j);
    EXPECT_EQ(type->pack(*back), type->pack(chunk));
    // The JSON export names each node's own type and carries its own fields.
    const nlohmann::json exported = type->exportJson(chunk);
    ASSERT_EQ(exported["data"]["nodes"].size(), count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(exported["data"]["nodes"][i]["$type"], j["data"]["nodes"][i]["$type"]);
}

// Catches a node type missing from its registration table, or one whose
// fields do not survive the file form and the pack.
TEST_F(GameNodes, EveryTypeRoundTripsThroughItsGraphsFileForm) {
    QorDefTypeRegistry registry;
    QorRegisterGraphDefTypes(registry);
    QorRegisterGameNodeDefTypes(registry);
    std::size_t trees = 0, scenarios = 0, flows = 0;
    auto tree = QorConstruct<ai::QorBTChunk>();
    AddEveryType<ai::QorBTGraph, game_nodes::BehaviourTreeNodes>(tree->data, trees);
    auto story = QorConstruct<scenario::QorScenarioGraphChunk>();
    AddEveryType<scenario::QorScenarioGraph, game_nodes::ScenarioNodes>(story->data, scenarios);
    auto flow = QorConstruct<flow::QorFlowGraphChunk>();
    AddEveryType<flow::QorFlowGraph, game_nodes::FlowEventNodes>(flow->data, flows);
    AddEveryType<flow::QorFlowGraph, game_nodes::FlowActionNodes>(flow->data, flows);
    AddEveryType<flow::QorFlowGraph, game_nodes::FlowFunctionNodes>(flow->data, flows);
    // The lists hold 353 types in total. Whoever adds or removes a node type has to adjust this
    // sum as well.
    EXPECT_EQ(trees + scenarios + flows, 43u + 32u + 278u);
    ExpectRoundTrip(registry, *tree, trees);
    ExpectRoundTrip(registry, *story, scenarios);
    ExpectRoundTrip(registry, *flow, flows);
}

// Catches one bad node failing the whole graph, or a bad node or connection
// loaded without a word naming graph and node.
TEST_F(GameNodes, UnregisteredTypesAndMissingPortsAreReportedTheRestLoads) {
    // The two registrations run here in the opposite order to the test above, so neither may
    // depend on the other having run first.
    QorDefTypeRegistry registry;
    QorRegisterGameNodeDefTypes(registry);
    QorRegisterGraphDefTypes(registry);
    auto chunk = QorConstruct<flow::QorFlowGraphChunk>();
    // The graph's name opens every report below.
    chunk->data.name = "Hit";
    auto& start = chunk->data.AddNode(Gathered<OnAbilityStartEventNode>());
    auto& damage = chunk->data.AddNode(Gathered<ExecuteDamageNode>());
    auto& heal = chunk->data.AddNode(Gathered<HealZavuvNode>());
    start.GatherPorts();
    damage.GatherPorts();
    heal.GatherPorts();
    // Connection 0 runs from n0 to n1 and connection 1 from n1 to n2. The edits of the JSON rely
    // on these positions.
    ASSERT_NE(flow::BinderConnection<>::Create(*start.output, *damage.input), nullptr);
    ASSERT_NE(flow::BinderConnection<>::Create(*damage.output, *heal.input), nullptr);
    const QorDefTypeEntry* type = registry.Find(*chunk);
    nlohmann::json j = type->toJson(*chunk);
    // This one change causes two reports: the node itself is dropped, and connection 1 then names
    // a node that is not there.
    j["data"]["nodes"][2]["$type"] = "RemovedNode";
    j["data"]["connections"][0]["_targetPortName"] = "entry";
    auto back = std::dynamic_pointer_cast<flow::QorFlowGraphChunk>(type->construct());
    type->fromJson(j, *back, "chunk");
    const auto problems = back->data.Validate();
    ASSERT_EQ(problems.size(), 3u);
    // Reports on nodes come first. The connection with the missing node follows, ahead of the one
    // with the missing port, although the latter is connection 0 in the file.
    EXPECT_EQ(problems[0], "Hit: the node 'n2' is of the unregistered node type 'RemovedNode' and is dropped.");
    EXPECT_EQ(problems[1], "Hit: the connection from 'n1' to 'n2' names a missing node and is dropped.");
    EXPECT_EQ(problems[2], "Hit: the connection from 'n0' to 'n1': the input port 'entry' is missing; it is dropped.");
    ASSERT_EQ(back->data.nodes.size(), 2u);
    EXPECT_EQ(back->data.nodes[1]->typeName(), "ExecuteDamageNode");
    // No GatherPorts is called on the loaded node here, so loading has to restore its ports
    // itself, even though its connections were dropped.
    EXPECT_EQ(back->data.nodes[1]->inputPorts.size(), 3u);
}

// Catches a packed game graph the scripts cannot read: node types by name,
// fields by name, the event names beside each other.
TEST_F(LuaTest, ScriptsReadPackedGameGraphs) {
    QorRegisterGameNodeTypes();
    auto tree = QorConstruct<ai::QorBTChunk>();
    auto& root = tree->data.AddNode(QorConstruct<ai::QorBTSequencer>());
    auto& find = tree->data.AddNode(QorConstruct<FindTargetAction>());
    auto& use = tree->data.AddNode(QorConstruct<UseSkillAction>());
    // AddNode returns a reference to the node in the graph, so a field set afterwards still
    // reaches the packed bytes. All edits must come before QorPackDefinition.
    use.skillName = std::string("Slash");
    tree->data.Connect(root, find, std::make_shared<ai::QorBTConnection>());
    tree->data.Connect(root, use, std::make_shared<ai::QorBTConnection>());
    auto flow = QorConstruct<flow::QorFlowGraphChunk>();
    flow->data.AddNode(QorConstruct<TakeDamageEventNode>());
    flow->data.AddNode(QorConstruct<ExecuteDamageNode>());
    const std::pair<const char*, std::vector<std::uint8_t>> graphs[] = {{"Vexa/AI/Tree", QorPackDefinition(*tree)},
                                                                        {"Vexa/Flow/Hit", QorPackDefinition(*flow)}};
    for (const auto& [name, bytes] : graphs) {
        LoadConf("g", name, bytes);
        // The message is built only on failure, so errors[0] is not read while the list is empty.
        ASSERT_TRUE(LuaCallbacks::errors.empty()) << LuaCallbacks::errors[0];
        if (std::string(name) == "Vexa/AI/Tree") {
            EXPECT_EQ(Eval("#g.value.data.nodes"), "3");
            // Lua counts from 1, so nodes[3] is the third node added, the UseSkillAction.
            EXPECT_EQ(Eval("g.value.data.nodes[3]['$type']"), "UseSkillAction");
            EXPECT_EQ(Eval("g.value.data.nodes[3].skillName"), "Slash");
            // An enumeration reaches the scripts as its number, not its name. The 1 is the default
            // faction of a new FindTargetAction.
            EXPECT_EQ(Eval("g.value.data.nodes[2].targetFaction"), "1");
        } else {
            EXPECT_EQ(Eval("g.value.data.nodes[1].eventName"), "TakeDamageEvent");
            EXPECT_EQ(Eval("g.value.data.nodes[1]['eventName@Qor.FlowScript.EventNode']"), "");
            EXPECT_EQ(Eval("g.value.data.nodes[2]['$type']"), "ExecuteDamageNode");
            // The nested settings arrive as a table whose fields a script can index, not as text.
            EXPECT_EQ(Eval("type(g.value.data.nodes[2].damageSettings)"), "table");
        }
    }
}

}  // namespace
}  // namespace qor::testing
