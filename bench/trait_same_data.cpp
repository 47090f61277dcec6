// The trait graph tool's comparison of two attribute cores (8 bonuses and 3
// costs each) over 10,000 pairs, against a loop comparing the same values held
// in plain arrays, measured in one run and printed as a ratio. The pairs carry
// the same data, so both sides compare every value.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "game/content/data/economy/trait_graph.h"

namespace {

// Fills two parallel vectors with the same values, one of trait cores and one of plain structs,
// and times a pairwise equality test over each. Elements 2i and 2i+1 form a pair built from the
// same number, so neither side can leave early on a difference. Both sides go through the same Run
// template, which turns a failed match into a benchmark error. The inputs are built once and
// shared.
constexpr std::size_t kPairs = 10000;
constexpr std::size_t kBonuses = 8;
constexpr std::size_t kCosts = 3;

// Fixed arrays take the place of the core's growing lists. The fix values are kept as their raw
// integers, so comparing them is an integer comparison.
struct PlainCore {
    std::int32_t type = 0;
    std::array<std::int32_t, kBonuses> bonusType{};
    std::array<std::int64_t, kBonuses> coe{};
    std::array<std::int64_t, kBonuses> cor{};
    std::array<std::string, kCosts> resource;
    std::array<std::int32_t, kCosts> count{};
};

// Stops at the first difference. On the equal pairs used here it makes all 31 comparisons: the
// type, 3 x 2 for the costs and 8 x 3 for the bonuses.
bool SamePlain(const PlainCore& a, const PlainCore& b) {
    if (a.type != b.type) return false;
    for (std::size_t i = 0; i < kCosts; ++i)
        if (a.resource[i] != b.resource[i] || a.count[i] != b.count[i]) return false;
    for (std::size_t i = 0; i < kBonuses; ++i)
        if (a.bonusType[i] != b.bonusType[i] || a.coe[i] != b.coe[i] || a.cor[i] != b.cor[i]) return false;
    return true;
}

struct Inputs {
    std::vector<qor::ZavuvTraitCoreData> cores;  // pairs side by side
    std::vector<PlainCore> plain;
    Inputs() {
        for (std::size_t n = 0; n < 2 * kPairs; ++n) {
            // Both halves of a pair get the same k: n = 6 and n = 7 both give 3.
            const std::size_t k = n / 2;
            qor::ZavuvTraitCoreData core;
            PlainCore p;
            // The id differs within a pair, so the run depends on HasSameData not counting it.
            core.id = static_cast<std::int32_t>(n);
            core.type = qor::ZavuvTraitCoreType::Attribute;
            p.type = 1;
            for (std::size_t i = 0; i < kBonuses; ++i) {
                const auto type = static_cast<qor::ZavuvAttributeType>((k + i) % 15);
                // For k = 100 and i = 2, coe is 3 + 2 = 5 and cor is 11 + 4 = 15.
                const qor::fix coe = qor::fix(static_cast<std::int32_t>(k % 97 + i));
                const qor::fix cor = qor::fix(static_cast<std::int32_t>(k % 89 + 2 * i));
                core.attributes.push_back({type, coe, cor});
                p.bonusType[i] = static_cast<std::int32_t>(type);
                p.coe[i] = coe.RawValue();
                p.cor[i] = cor.RawValue();
            }
            for (std::size_t i = 0; i < kCosts; ++i) {
                // The suffix stays within 1000 to 9999, so the string is 32 characters long for
                // every k.
                std::string guid = "0123456789abcdef0123456789ab" + std::to_string(1000 + (k + i) % 9000);
                qor::ZavuvTraitRequiredResource cost;
                cost.resource.assetGUID = guid;
                cost.count = static_cast<std::int32_t>(k % 7 + i);
                core.requiredResources.push_back(cost);
                // guid is given up here, so the cost has to take its value first.
                p.resource[i] = std::move(guid);
                p.count[i] = cost.count;
            }
            cores.push_back(std::move(core));
            plain.push_back(std::move(p));
        }
    }
};

const Inputs& In() {
    static const Inputs inputs;
    return inputs;
}

template <class V, class F>
void Run(benchmark::State& state, const std::vector<V>& in, F same) {
    std::size_t matched = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPairs; ++i) matched += same(in[2 * i], in[2 * i + 1]) ? 1 : 0;
        benchmark::DoNotOptimize(matched);
    }
    // matched adds up over all iterations: 3 iterations have to give 30,000.
    if (matched != state.iterations() * kPairs) state.SkipWithError("a pair of the same data did not match");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPairs));
}

void BM_PlainArrays_SameData(benchmark::State& s) { Run(s, In().plain, SamePlain); }
void BM_TraitCore_HasSameData(benchmark::State& s) {
    Run(s, In().cores,
        [](const qor::ZavuvTraitCoreData& a, const qor::ZavuvTraitCoreData& b) { return a.HasSameData(b); });
}

BENCHMARK(BM_PlainArrays_SameData);
BENCHMARK(BM_TraitCore_HasSameData);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv, {{"trait core HasSameData", "BM_TraitCore_HasSameData", "BM_PlainArrays_SameData", 2.0}});
}
