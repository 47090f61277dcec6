/*
 * Holds the JSON form of graphs to exact bytes and exact error messages. The fixture builds linked
 * graphs in code and registers them by name in an in-memory store that it makes current, since a
 * graph read from text finds the graphs it names there. One test compares written graphs with
 * golden files, reads those back and steps the result. The others damage written text and expect a
 * QorAnimationAssetError with a given message part. Node and connection indexes in those cases
 * follow the order in which the builders add things, so reordering a builder shifts them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "animation/model/qor_animation_asset_format.h"
#include "animation/qor_graph_asset_format.h"
#include "graph_fixture.h"
#include "platform/engine/assets/resources.h"

namespace qor::test {
namespace {

using json = nlohmann::ordered_json;

// The path lies in the source tree, not the build directory, so goldens rewritten by a test run
// land among the sources.
std::filesystem::path GraphGolden(const std::string& name) {
    return std::filesystem::path(QOR_SOURCE_DIR) / "tests/animation/golden" / name;
}

// The span only points into `text`, so the string must outlive every use of it; callers keep
// theirs in a local variable.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Three graphs that use every node kind and field of the form: a state machine, a
// blend tree embedding it, and an animation graph providing both.
class GraphAssetFormat : public GraphTest {
protected:
    // The store has to be current before any test body reads a graph, because the reader is not
    // handed one as an argument.
    void SetUp() override {
        GraphTest::SetUp();
        previous_ = engine::Resources::SetCurrent(&resources);
    }
    // Puts the earlier store back while `resources` still exists; otherwise the current pointer
    // would dangle once the fixture is destroyed.
    void TearDown() override {
        engine::Resources::SetCurrent(previous_);
        GraphTest::TearDown();
    }
    // Stores the graph under its own name, so the name must be final before this call. It returns
    // the same pointer, which lets a test check that a reader shared this very object.
    template <typename G>
    std::shared_ptr<G> Register(std::shared_ptr<G> g) {
        resources.Add(g->name(), engine::Handle<engine::Object>(g));
        return g;
    }

    static QorBTParameter Range(double min, double max, double def) { return {Sec(min), Sec(max), Sec(def)}; }

    std::shared_ptr<QorSMGraph> Actions() {
        auto sm = std::make_shared<QorSMGraph>("actions");
        // Insertion order gives the indexes that the damage cases use: rest is node 0, jump 1, the
        // reference 2 and the node without a graph 3.
        auto& rest = sm->AddNode(std::make_shared<QorSMNode_Empty>());
        auto jump = Anim<QorSMNode_Animation>("jump", false);
        jump->SetPrefixName("editor/");
        auto& j = sm->AddNode(jump);
        auto ref = std::make_shared<QorSMNode_GraphRef>();
        ref->SetKey("sub");
        auto& r = sm->AddNode(ref);
        auto& none = sm->AddNode(std::make_shared<QorSMNode_SubGraph>());
        sm->primeNodeID = rest.ID;
        auto& t0 = Link<QorSMConnection>(*sm, rest, j);
        t0.commands = {"jump", "hop"};
        t0.duration = Sec(0.25);
        Link<QorSMConnection>(*sm, j, rest).complete = true;
        // This is connection 2, the one whose compound condition the damage cases and the deep
        // nesting start from.
        auto& t2 = Link<QorSMConnection>(*sm, rest, r);
        t2.condition = QorSMCondition(QorSMConditionType::Compound);
        t2.condition.logicalOperator = QorSMConditionLogicalOperator::And;
        QorSMCondition fast(QorSMConditionType::Simple);
        fast.parameterName = "speed";
        fast.parameter = Range(0, 2, 0.5);
        fast.value = fix::One;
        // The copy is taken after `fast` is filled, so it keeps the range 0 to 2 with default 0.5
        // and differs in name, operator and value.
        QorSMCondition layer = fast;
        layer.parameterName = "a";
        layer.arithmeticOperator = QorSMConditionArithmeticOperator::NotEqual;
        layer.value = fix::Zero;
        t2.condition.children = {fast, layer};
        // A state may lead back to itself, unlike a node of a blend tree or an animation graph,
        // where the malformed cases expect a self-connection to be refused.
        auto& self = Link<QorSMConnection>(*sm, r, r);
        self.condition = fast;
        self.condition.arithmeticOperator = QorSMConditionArithmeticOperator::LessOrEqualThan;
        // The target has had nothing set on it, which puts a sub-graph node without a graph
        // through the round trip.
        Link<QorSMConnection>(*sm, j, none);
        return sm;
    }

    // Nodes are numbered as they are added: 0 override, 1 the 1D blend, 2 additive, 3 walk, 4 run,
    // 5 the 2D blend, 6 the embedded machine, 7 the reference, then 8 to 11 the directions. The
    // references returned by AddNode stay usable as the graph grows, because it holds its nodes by
    // pointer.
    std::shared_ptr<QorBTGraph> Locomotion(std::shared_ptr<QorSubGraph> actions) {
        auto bt = std::make_shared<QorBTGraph>("locomotion");
        auto over = std::make_shared<QorBTNode_Override>();
        over->parameterName = "o";
        over->parameter = Range(0, 1, 0.75);
        auto& o = bt->AddNode(over);
        bt->primeNodeID = o.ID;
        auto blend = std::make_shared<QorBTNode_1D>();
        blend->parameterName = "speed";
        blend->loop = false;
        blend->parameter = Range(0, 2, 0.5);
        auto& b = bt->AddNode(blend);
        auto add = std::make_shared<QorBTNode_Additive>();
        add->parameterName = "a";
        auto& a = bt->AddNode(add);
        Link(*bt, o, b);
        Link(*bt, o, a);
        Link(*bt, b, bt->AddNode(Anim("walk")));
        Link(*bt, b, bt->AddNode(Anim("run", false)));
        // One threshold for each child, in the order linked: walk at 0 and run at 1. The reader
        // refuses a count that differs from the number of children.
        b.values = {fix::Zero, fix::One};
        auto plane = std::make_shared<QorBTNode_2D>();
        plane->horizontalParameterName = "h";
        plane->verticalParameterName = "v";
        plane->horizontalParameter = Range(-2, 2, 0.25);
        auto& p = bt->AddNode(plane);
        auto sub = std::make_shared<QorBTNode_SubGraph>();
        sub->value = std::move(actions);
        Link(*bt, a, p);
        Link(*bt, a, bt->AddNode(sub));
        auto ref = std::make_shared<QorBTNode_GraphRef>();
        ref->SetKey("upper");
        Link(*bt, p, bt->AddNode(ref));
        // With the reference linked first, the plane has five children, on connections 6 to 10.
        // The tree then has 11 connections, so one appended by a damage case is reported as
        // connections[11].
        for (const char* n : {"up", "down", "left", "right"}) Link(*bt, p, bt->AddNode(Anim(n)));
        return bt;
    }

    // The graph the machine's reference "sub" stands for.
    static std::shared_ptr<QorBTGraph> Pose() {
        auto bt = Tree(Anim("walk"));
        // Tree names its graph "tree"; the new name has to be set before Register uses it as the
        // key.
        bt->SetName("pose");
        return bt;
    }

    // The prime node provides the blend tree; "upper" provides the machine under
    // prefix "P/"; each provider of the machine has a "sub" for its reference.
    std::shared_ptr<QorAnimGraph> Hero(std::shared_ptr<QorSubGraph> locomotion, std::shared_ptr<QorSubGraph> actions,
                                       std::shared_ptr<QorSubGraph> pose) {
        auto g = std::make_shared<QorAnimGraph>("hero_graph");
        auto& main = g->AddNode(std::make_shared<QorAnimGraphRefNode>());
        main.reference = std::move(locomotion);
        g->primeNodeID = main.ID;
        auto& upper = g->AddNode(std::make_shared<QorAnimGraphRefNode>());
        upper.reference = std::move(actions);
        upper.animationPrefix = "P/";
        // The key matches the one set on the reference node in Locomotion, which is how that
        // reference finds this provider.
        Link<QorAnimGraphConnection>(*g, main, upper).key = "upper";
        // Both nodes provide the machine, main through the node embedded in the blend tree and
        // upper directly. The machine's reference "sub" is looked up from its provider, so each
        // needs its own connection with that key.
        for (graph::Node* provider : {static_cast<graph::Node*>(&main), static_cast<graph::Node*>(&upper)}) {
            auto& sub = g->AddNode(std::make_shared<QorAnimGraphRefNode>());
            sub.reference = pose;
            Link<QorAnimGraphConnection>(*g, *provider, sub).key = "sub";
        }
        return g;
    }

    // The golden's bytes; rewritten from `written` when QOR_UPDATE_GOLDEN is set.
    static std::string Golden(const std::string& name, const std::string& written) {
        const auto path = GraphGolden(name);
        // The temporary stream is closed at the end of this statement, so the read below sees the
        // complete file. A golden that cannot be opened reads as an empty string, which fails the
        // comparisons.
        if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << written;
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::MemoryResources resources;

private:
    engine::Resources* previous_ = nullptr;
};

// Catches a writer whose output depends on anything but the graph, and a reader or
// writer that drops or reorders a node, a connection or a field: each golden reads
// back and is written again byte for byte, with the graphs it names shared.
TEST_F(GraphAssetFormat, GoldenFilesReadAndWriteTheSameBytes) {
    const auto pose = Register(Pose());
    const auto actions = Register(Actions());
    // The tree embeds the registered machine itself, not a second one built alike, so the name
    // written for it resolves to the same object.
    const auto locomotion = Register(Locomotion(actions));
    const auto hero = Hero(locomotion, actions, pose);
    const std::string poseText = Golden("pose.graph.json", QorWriteGraph(*pose));
    EXPECT_EQ(QorWriteGraph(*QorReadGraph(Bytes(poseText), "pose")), poseText);
    const std::string actionsText = Golden("actions.graph.json", QorWriteGraph(*actions));
    const std::string locomotionText = Golden("locomotion.graph.json", QorWriteGraph(*locomotion));
    const std::string heroText = Golden("hero.graph.json", QorWriteGraph(*hero));
    EXPECT_EQ(QorWriteGraph(*actions), actionsText);
    EXPECT_EQ(QorWriteGraph(*locomotion), locomotionText);
    EXPECT_EQ(QorWriteGraph(*hero), heroText);

    const auto readActions = QorReadGraph(Bytes(actionsText), "actions");
    EXPECT_EQ(QorWriteGraph(*readActions), actionsText);
    const auto readLocomotion = QorReadGraph(Bytes(locomotionText), "locomotion");
    EXPECT_EQ(QorWriteGraph(*readLocomotion), locomotionText);
    // Reading resolves the names of the blend tree, the machine and the pose, so all three must
    // already be registered.
    const auto readHero = QorReadGraph(Bytes(heroText), "hero_graph");
    EXPECT_EQ(QorWriteGraph(*readHero), heroText);
    EXPECT_EQ(readHero->name(), "hero_graph");
    const auto& heroGraph = static_cast<const QorAnimGraph&>(*readHero);
    // Compares pointers: the reader must take the registered graph, not build an equal copy.
    EXPECT_EQ(heroGraph.nodes[0]->reference, locomotion);
    EXPECT_EQ(heroGraph.primeGraphNode(), heroGraph.nodes[0].get());

    // What was read runs: the animation graph provides the blend tree, whose
    // reference "upper" reaches the state machine under prefix "P/".
    Init(readHero);
    Step(0.25);
    EXPECT_EQ(runtime.stateMachines.size(), 2u);  // the embedded one and the referenced one
}

// `value` is parsed as JSON, so a replacement string carries its own quotes: "\"zz\"" puts the
// string zz in the document, while "2" puts a number.
struct Damage {
    const char* graph;    // which golden
    const char* pointer;  // JSON pointer of the value to replace, or to append to with "-"
    const char* value;    // JSON text; null removes the value
    const char* message;  // a part of the error
};

// Catches a reader that takes a malformed graph: each case breaks one rule and must
// be refused with an error naming the asset and the node or connection.
TEST_F(GraphAssetFormat, MalformedGraphsAreRefusedNamingTheAssetAndNode) {
    const auto pose = Register(Pose());
    const auto actions = Register(Actions());
    const auto locomotion = Register(Locomotion(actions));
    // Registered here, unlike in the golden test, so that the case naming 'hero_graph' as a
    // reference finds a graph of that name and is refused for its kind.
    const auto hero = Register(Hero(locomotion, actions, pose));
    // The order must match the index chosen from the graph name in the loop: actions 0, locomotion
    // 1, everything else 2.
    const std::string texts[] = {QorWriteGraph(*actions), QorWriteGraph(*locomotion), QorWriteGraph(*hero)};
    const Damage cases[] = {
        {"locomotion", "/format", "\"QorSkeletonData\"", "format: 'QorSkeletonData' is not the format QorGraph"},
        {"locomotion", "/formatVersion", "2", "formatVersion: version 2 is not supported"},
        {"locomotion", "/graphKind", "\"Tree\"", "graphKind: 'Tree' is no graph kind"},
        {"locomotion", "/nodes/3/kind", "\"Blend 3D\"",
         "nodes[3] 'n3'.kind: 'Blend 3D' is no node kind of a BlendTree"},
        {"actions", "/nodes/1/kind", "\"Blend Tree 1D\"", "'Blend Tree 1D' is no node kind of a StateMachine"},
        {"locomotion", "/nodes/4/id", "\"n3\"", "nodes[4] 'n3'.id: a second node with this id"},
        {"locomotion", "/nodes/0/id", "\"\"", "nodes[0].id: empty"},
        {"locomotion", "/nodes", "{}", "nodes: expected an array"},
        {"locomotion", "/nodes/1/loop", nullptr, "nodes[1] 'n1'.loop: missing"},
        {"locomotion", "/connections/0/target", "\"zz\"", "connections[0].target: no node 'zz'"},
        {"locomotion", "/connections/-", R"({"source": "n0", "target": "n7"})",
         "connections[11]: from 'n0' to 'n7': 'Override' takes no more out-connections."},
        {"locomotion", "/connections/-", R"({"source": "n1", "target": "n3"})",
         "from 'n1' to 'n3': 'Animation' takes no more in-connections."},
        {"locomotion", "/connections/-", R"({"source": "n1", "target": "n1"})", "The node cannot connect to itself."},
        {"locomotion", "/connections/-", R"({"source": "n1", "target": "n0"})", "would close a cycle in a tree"},
        {"locomotion", "/nodes/1/values", "[0]", "nodes[1] 'n1'.values: 1 thresholds for 2 children"},
        {"locomotion", "/nodes/6/graph", "\"nobody\"", "nodes[6] 'n6'.graph: no blend tree or state machine named"},
        {"locomotion", "/prime", "\"zz\"", "prime: no node 'zz'"},
        {"actions", "/connections/2/condition/type", "\"Maybe\"", "condition.type: 'Maybe' is no value"},
        {"actions", "/connections/2/condition/children/0/arithmeticOperator", "\"Above\"",
         "children[0].arithmeticOperator: 'Above' is no value"},
        {"actions", "/connections/2/condition/logicalOperator", "\"Xor\"", "logicalOperator: 'Xor' is no value"},
        {"actions", "/connections/0/duration", "0.5", "connections[0].duration: expected an integer"},
        {"hero_graph", "/nodes/1/reference", "\"hero_graph\"",
         "nodes[1] 'n1'.reference: no blend tree or state machine named 'hero_graph'"},
        {"hero_graph", "/connections/-", R"({"source": "n0", "target": "n0", "key": "k"})",
         "The node cannot connect to itself."},
    };
    for (const Damage& d : cases) {
        const std::string name = d.graph;
        // Each case parses the text afresh, so damage from one case never reaches the next.
        json j = json::parse(texts[name == "actions" ? 0 : name == "locomotion" ? 1 : 2]);
        const json::json_pointer at(d.pointer);
        if (!d.value) {
            // For "/nodes/1/loop" the parent is node 1 and the erased key is "loop".
            j.at(at.parent_pointer()).erase(at.back());
        } else if (at.back() == "-") {
            // "-" stands for the place after the last element. It needs its own branch because
            // at() throws on it.
            j.at(at.parent_pointer()).push_back(json::parse(d.value));
        } else {
            // at() throws when the path does not exist instead of creating it, so a pointer gone
            // stale fails the test and does not quietly add an unrelated field.
            j.at(at) = json::parse(d.value);
        }
        const std::string text = j.dump(2);
        try {
            QorReadGraph(Bytes(text), name);
            // Reached only if the reader accepted the damaged text. An exception of another type
            // is not caught below and fails the test as well.
            ADD_FAILURE() << "taken: " << d.pointer << " " << (d.value ? d.value : "(removed)");
        } catch (const QorAnimationAssetError& e) {
            const std::string what = e.what();
            // rfind with position 0 can match only at the start, so this checks that the message
            // begins with the asset's name.
            EXPECT_EQ(what.rfind("Graph '" + name + "': ", 0), 0u) << what;
            EXPECT_NE(what.find(d.message), std::string::npos) << what;
        }
    }
}

// Catches a document that is not JSON, a foreign root, and conditions nested deep
// enough to exhaust the stack when walked.
TEST_F(GraphAssetFormat, TruncatedForeignAndDeepDocumentsAreRefused) {
    const auto actions = Register(Actions());
    const std::string text = QorWriteGraph(*actions);
    json deep = json::parse(text);
    json* condition = &deep["connections"][2]["condition"];
    // Each pass wraps the current condition in a copy of itself and steps into the copy. The
    // children are replaced by that single copy, so the document grows by one level a pass and
    // does not double. After 40 passes there are 41 nested compound conditions, past the limit of
    // 32.
    for (int i = 0; i < 40; ++i) {
        json child = *condition;
        (*condition)["children"] = json::array({child});
        condition = &(*condition)["children"][0];
    }
    // The first entry spells out the pair type because the loop cannot deduce one from the bare
    // braces of the others.
    for (const auto& [bytes, message] :
         {std::pair<std::string, std::string>{text.substr(0, text.size() / 2), "not a JSON document"},
          {"[1, 2]", "expected an object"},
          {deep.dump(), "conditions nest deeper than 32"}}) {
        try {
            QorReadGraph(Bytes(bytes), "actions");
            ADD_FAILURE() << "taken: " << message;
        } catch (const QorAnimationAssetError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace qor::test
