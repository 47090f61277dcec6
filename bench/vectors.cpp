// FVector3 normalisation against the same on double, measured in one run and
// printed as a ratio. The large inputs take the wide length path.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench_ratios.h"
#include "foundation/math/fvector3.h"

namespace {

// Normalises 1,024 vectors per iteration in fixed point and in double, for a small and a large
// range of components. Each double vector has a fix counterpart converted from it, and both types
// run through the same Run template. The vectors are made once, before the first timed loop.
constexpr std::size_t kCount = 1024;

struct D3 {
    double x, y, z;
};

struct Inputs {
    std::vector<D3> d, dLarge;
    std::vector<qor::FVector3> f, fLarge;
    Inputs() {
        // The fixed seed gives the same inputs from run to run, so results can be compared between
        // builds.
        std::mt19937_64 rng(7);
        std::uniform_real_distribution<double> small(-1000.0, 1000.0), large(-1000000.0, 1000000.0);
        for (std::size_t i = 0; i < kCount; ++i) {
            // Braced initialisers are evaluated left to right, so the draws reach the components
            // in a defined order.
            const D3 s{small(rng), small(rng), small(rng)}, l{large(rng), large(rng), large(rng)};
            d.push_back(s);
            dLarge.push_back(l);
            f.emplace_back(qor::fix(s.x), qor::fix(s.y), qor::fix(s.z));
            fLarge.emplace_back(qor::fix(l.x), qor::fix(l.y), qor::fix(l.z));
        }
    }
};

const Inputs& In() {
    static const Inputs inputs;
    return inputs;
}

// Uses one division and three multiplications: (3, 4, 0) has k = 0.2 and gives (0.6, 0.8, 0). A
// zero vector would give NaN, as k becomes infinite.
D3 Normalize(const D3& v) {
    const double k = 1.0 / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x * k, v.y * k, v.z * k};
}

template <class V, class F>
void Run(benchmark::State& state, const std::vector<V>& in, F op) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) {
            auto r = op(in[i]);
            // Applied to each result, so the compiler cannot drop a normalisation whose value is
            // not used.
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCount));
}

void BM_double_Normalize(benchmark::State& s) { Run(s, In().d, Normalize); }
void BM_FVector3_Normalize(benchmark::State& s) {
    Run(s, In().f, [](const qor::FVector3& v) { return v.normalized(); });
}
// The double side uses the same function for both ranges, so a difference between the two ratios
// points to the fixed-point side.
void BM_double_NormalizeLarge(benchmark::State& s) { Run(s, In().dLarge, Normalize); }
void BM_FVector3_NormalizeLarge(benchmark::State& s) {
    Run(s, In().fLarge, [](const qor::FVector3& v) { return v.normalized(); });
}

BENCHMARK(BM_double_Normalize);
BENCHMARK(BM_FVector3_Normalize);
BENCHMARK(BM_double_NormalizeLarge);
BENCHMARK(BM_FVector3_NormalizeLarge);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"FVector3 normalise", "BM_FVector3_Normalize", "BM_double_Normalize"},
         {"FVector3 normalise large", "BM_FVector3_NormalizeLarge", "BM_double_NormalizeLarge"}});
}
