// The box operations the physics tree calls every step, in ns per operation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "foundation/math/fbounds.h"

namespace {

// Operations in one pass of Run. Each pairs box i with box i + 1, so Boxes holds one more and the
// last pair is 1023 with 1024.
constexpr std::size_t kCount = 1024;

// Built on the first call from a fixed seed and kept, so the four benchmarks work on the same
// boxes. Run calls it ahead of its timed loop, which keeps the building out of the figures.
const std::vector<qor::FBoundingBox>& Boxes() {
    static const std::vector<qor::FBoundingBox> boxes = [] {
        std::mt19937_64 rng(3);
        std::uniform_real_distribution<double> pos(-500.0, 500.0), ext(0.5, 40.0);
        std::vector<qor::FBoundingBox> v;
        for (std::size_t i = 0; i < kCount + 1; ++i) {
            const qor::FVector3 c(qor::fix(pos(rng)), qor::fix(pos(rng)), qor::fix(pos(rng)));
            const qor::FVector3 s(qor::fix(ext(rng)), qor::fix(ext(rng)), qor::fix(ext(rng)));
            v.emplace_back(c, s);
        }
        return v;
    }();
    return boxes;
}

// The operation comes in as its own lambda type, so the compiler can inline it and the loop
// measures the box operation rather than an indirect call.
template <class F>
void Run(benchmark::State& state, F op) {
    const auto& b = Boxes();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) {
            auto r = op(b[i], b[i + 1]);
            benchmark::DoNotOptimize(r);
        }
    }
    // Seconds per operation, printed with its unit prefix (e.g. "4.2n").
    const std::int64_t ops = state.iterations() * static_cast<std::int64_t>(kCount);
    // The rate divides the operations by the seconds and the invert flag turns that over:
    // 1,024,000 operations in 4.096 ms give 4 ns.
    state.counters["time/op"] =
        benchmark::Counter(static_cast<double>(ops), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Combine(benchmark::State& s) {
    Run(s, [](const qor::FBoundingBox& a, const qor::FBoundingBox& b) { return qor::FBoundingBox::Combine(a, b); });
}
void BM_GetPerimeter(benchmark::State& s) {
    Run(s, [](const qor::FBoundingBox& a, const qor::FBoundingBox&) { return a.GetPerimeter(); });
}
void BM_Contains(benchmark::State& s) {
    Run(s, [](const qor::FBoundingBox& a, const qor::FBoundingBox& b) { return a.Contains(b); });
}
void BM_Intersects(benchmark::State& s) {
    Run(s, [](const qor::FBoundingBox& a, const qor::FBoundingBox& b) { return a.Intersects(b); });
}

BENCHMARK(BM_Combine);
BENCHMARK(BM_GetPerimeter);
BENCHMARK(BM_Contains);
BENCHMARK(BM_Intersects);

}  // namespace
