// Loading a 1,000-node flow graph from its file form and gathering its ports,
// against the bare JSON parse of the same text (target: 3x): one graph of the
// framework's nodes, one of the game's, whose types are found in the open node list.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_ratios.h"
#include "data/graphs/flow_nodes.h"
#include "data/graphs/graph_def_types.h"
#include "game/content/nodes/game_node_lists.h"
#include "game/content/nodes/game_node_types.h"

namespace {

using namespace qor;
using namespace qor::flow;

// A chain of 1,000 nodes of several kinds, each flow output joined to the next input.
std::string MakeText() {
    auto chunk = QorConstruct<QorFlowGraphChunk>();
    auto& g = chunk->data;
    g.name = "Bench";
    FlowNode* last = nullptr;
    for (int i = 0; i < 1000; ++i) {
        std::shared_ptr<FlowNode> n;
        // The remainder gives 250 nodes of each kind, in a fixed order, so the text is the same on
        // every run.
        switch (i % 4) {
            case 0: n = QorConstruct<IfNode>(); break;
            case 1: n = QorConstruct<WaitNode>(); break;
            case 2: n = QorConstruct<LogTextNode>(); break;
            default: n = QorConstruct<ChanceNode>(); break;
        }
        FlowNode& node = g.AddNode(n);
        node.position = FVector2(fix(i), fix(i % 7));
        // Ports have to exist before the input values are serialized and before the join below
        // looks them up.
        node.GatherPorts();
        node.SerializeInputPortValues();
        if (last) {
            // Starts from the first output and ends on the last flow output, as the loop does not
            // stop at a match. The node must have at least one output port.
            Port* out = last->outputPorts.begin()->second.get();
            for (const auto& [id, p] : last->outputPorts)
                if (p->isFlow()) out = p.get();
            BinderConnection<>::Create(*out, *node.GetInputPort("input"));
        }
        // Outlives the local shared_ptr, so it depends on the graph keeping the node.
        last = &node;
    }
    // The registry entry that writes the text is of the same chunk type as the one that reads it
    // back in the load benchmark.
    return QorGraphDefTypeRegistry().Find(*chunk)->toJson(*chunk).dump();
}

const std::string& Text() {
    // Built on the first call and then shared, so the parse and the load work on identical text.
    static const std::string text = MakeText();
    return text;
}

// 1,000 nodes cycling through every game flow node type, each flow output
// joined to the next node's first flow input where both have one.
std::string MakeGameText() {
    // This also serves BM_GameLoadAndGatherPorts: GameText() is evaluated as part of an argument,
    // so the node types are registered before fromJson runs.
    QorRegisterGameNodeTypes();
    std::vector<std::shared_ptr<FlowNode> (*)()> makers;
    // The tuple pointer only carries the type list and is never dereferenced, which is why null
    // will do. The fold adds one maker per type, in list order.
    auto add = [&]<class... D>(std::tuple<D...>*) {
        (makers.push_back([]() -> std::shared_ptr<FlowNode> { return QorConstruct<D>(); }), ...);
    };
    add(static_cast<game_nodes::FlowEventNodes*>(nullptr));
    add(static_cast<game_nodes::FlowActionNodes*>(nullptr));
    add(static_cast<game_nodes::FlowFunctionNodes*>(nullptr));
    auto chunk = QorConstruct<QorFlowGraphChunk>();
    auto& g = chunk->data;
    g.name = "GameBench";
    Port* lastOut = nullptr;
    for (int i = 0; i < 1000; ++i) {
        // Wraps round after the last type: with 12 makers, node 13 gets maker 1. The three lists
        // must hold at least one type between them, or the remainder would divide by zero.
        FlowNode& node = g.AddNode(makers[static_cast<std::size_t>(i) % makers.size()]());
        node.position = FVector2(fix(i), fix(i % 7));
        node.GatherPorts();
        node.SerializeInputPortValues();
        // Stays null for a node without a flow input, which is then left unjoined.
        Port* in = nullptr;
        for (const auto& [id, p] : node.inputPorts)
            if (!in && p->isFlow()) in = p.get();
        if (lastOut && in) BinderConnection<>::Create(*lastOut, *in);
        // Must come after the join and before the search. Otherwise the old port would block the
        // search, and a node with no flow output would let its predecessor be joined to its
        // successor. As it is, the chain breaks there and starts again at the next flow output.
        lastOut = nullptr;
        for (const auto& [id, p] : node.outputPorts)
            if (!lastOut && p->isFlow()) lastOut = p.get();
    }
    return QorGraphDefTypeRegistry().Find(*chunk)->toJson(*chunk).dump();
}

const std::string& GameText() {
    static const std::string text = MakeGameText();
    return text;
}

void BM_ParseOnly(benchmark::State& s) {
    for (auto _ : s) {
        auto j = nlohmann::json::parse(Text());
        benchmark::DoNotOptimize(j);
    }
}

// The parse is inside the timed loop, so the ratio to BM_ParseOnly includes it: at the limit of
// 3.0, building and validating the graph may take twice as long as the parse itself. Constructing
// and destroying the chunk are timed as well.
void BM_LoadAndGatherPorts(benchmark::State& s) {
    const QorDefTypeEntry* type = QorGraphDefTypeRegistry().Find("Qor.FlowScript.QorFlowGraphChunk");
    for (auto _ : s) {
        auto conf = type->construct();
        type->fromJson(nlohmann::json::parse(Text()), *conf, "bench");
        // The cast is unchecked and holds because the entry was looked up by this chunk type's
        // name.
        auto& graph = static_cast<QorFlowGraphChunk&>(*conf).data;
        const auto problems = graph.Validate();
        benchmark::DoNotOptimize(problems.size());
    }
}

void BM_GameParseOnly(benchmark::State& s) {
    for (auto _ : s) {
        auto j = nlohmann::json::parse(GameText());
        benchmark::DoNotOptimize(j);
    }
}

void BM_GameLoadAndGatherPorts(benchmark::State& s) {
    const QorDefTypeEntry* type = QorGraphDefTypeRegistry().Find("Qor.FlowScript.QorFlowGraphChunk");
    for (auto _ : s) {
        auto conf = type->construct();
        type->fromJson(nlohmann::json::parse(GameText()), *conf, "bench");
        auto& graph = static_cast<QorFlowGraphChunk&>(*conf).data;
        // Using the number of problems keeps the validation from being optimised away.
        const auto problems = graph.Validate();
        benchmark::DoNotOptimize(problems.size());
    }
}

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndGatherPorts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameLoadAndGatherPorts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Each load is paired with the parse of its own text, since the two graphs differ in size and
    // content.
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"load a 1,000-node flow graph and gather ports", "BM_LoadAndGatherPorts", "BM_ParseOnly", 3.0},
         {"load a 1,000-node graph of game nodes and gather ports", "BM_GameLoadAndGatherPorts", "BM_GameParseOnly",
          3.0}},
        qor::bench::RatioTime::ThreadCpu);
}
