// The live synchroniser's index: reading and writing the text of 20,000 items
// (about 1 MB) through QorFileItemInfo, against a loop in the same run that splits
// the same text at ',' into pairs of strings and joins them back (at most 1.5x).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench_ratios.h"
#include "devtools/sync/qor_file_item_info.h"

namespace {

using namespace qor;

constexpr int kItems = 20000;

// The text is made once by the index's own Write, and both benchmarks read it, so the ratio
// compares equal bytes.
const std::string& IndexText() {
    static const std::string text = [] {
        QorFileItemInfo index;
        for (int i = 0; i < kItems; ++i) {
            // A 32-character key, the length of an MD5 in hex. The letters repeat every 16 items,
            // so items 1 and 17 both get 32 times 'b', and the number in the path tells them
            // apart.
            index.Add(std::string(32, static_cast<char>('a' + i % 16)),
                      "LuaScripts/Vexa/module_" + std::to_string(i) + ".lua");
        }
        const std::vector<std::uint8_t> bytes = index.Write();
        return std::string(bytes.begin(), bytes.end());
    }();
    return text;
}

void BM_IndexReadWrite(benchmark::State& state) {
    const std::string& text = IndexText();
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    for (auto _ : state) {
        // A fresh index per iteration, so building its entries is part of the time, as the pairs
        // are in the loop below.
        QorFileItemInfo index;
        index.Read(bytes);
        std::vector<std::uint8_t> out = index.Write();
        benchmark::DoNotOptimize(out.data());
        // Compares the length only, a cheap check that no entry was lost on the way.
        if (out.size() != bytes.size()) state.SkipWithError("the index changed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_IndexReadWrite)->Unit(benchmark::kMillisecond);

void BM_SplitJoinPairs(benchmark::State& state) {
    const std::string& text = IndexText();
    for (auto _ : state) {
        std::vector<std::pair<std::string, std::string>> pairs;
        std::size_t at = 0;
        std::vector<std::string> fields;
        for (;;) {
            const std::size_t next = text.find(',', at);
            // The last field has no comma after it, so it takes the rest of the text and the loop
            // ends.
            fields.emplace_back(text, at, next == std::string::npos ? std::string::npos : next - at);
            if (next == std::string::npos) break;
            at = next + 1;
        }
        // Pairs up neighbours, key then path. The bound drops a field without a partner: five
        // fields give two pairs.
        for (std::size_t i = 0; i + 1 < fields.size(); i += 2) pairs.emplace_back(fields[i], fields[i + 1]);
        std::string out;
        for (const auto& [md5, path] : pairs) {
            // A comma goes before each pair but the first, so the result has none at its end.
            if (!out.empty()) out += ',';
            out += md5;
            out += ',';
            out += path;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SplitJoinPairs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The index may take at most 1.5 times the split and join.
    return qor::bench::RunWithRatios(
        argc, argv, {{"sync index 20,000 items / split and join", "BM_IndexReadWrite", "BM_SplitJoinPairs", 1.5}});
}
