// Cost of the fix operations against the same operations on double, measured in the
// same run and printed as ratios (fix time / double time) after the table of times.
// Throughput: independent operations on arrays, over a warm set of 1,024 operands and
// over 1M distinct ones (as a game meets them: Sin's table is then not all in cache).
// The double side is measured as the fix side is (each result into a register) and,
// for + * / and sqrt, also storing into a plain array, which the compiler vectorises.
// Chain: each result feeds the next operation, so the latency of +, * and / shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_ratios.h"
#include "foundation/math/fix.h"

namespace {

constexpr std::size_t kCount = 1024;
constexpr std::size_t kDistinct = 1 << 20;

struct Inputs {
    std::vector<double> a, b, positive, angle, nearOne;
    std::vector<qor::fix> fa, fb, fpositive, fangle, fnearOne;
    Inputs() {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> any(-1000.0, 1000.0), pos(0.001, 100000.0), ang(-10.0, 10.0),
            near(0.9, 1.1);
        for (std::size_t i = 0; i < kDistinct; ++i) {
            a.push_back(any(rng));
            double d = any(rng);
            b.push_back(std::abs(d) < 0.5 ? 0.5 : d);
            positive.push_back(pos(rng));
            angle.push_back(ang(rng));
            nearOne.push_back(near(rng));
        }
        for (std::size_t i = 0; i < kDistinct; ++i) {
            fa.push_back(qor::fix(a[i]));
            fb.push_back(qor::fix(b[i]));
            fpositive.push_back(qor::fix(positive[i]));
            fangle.push_back(qor::fix(angle[i]));
            fnearOne.push_back(qor::fix(nearOne[i]));
        }
    }
};

const Inputs& In() {
    static const Inputs inputs;
    return inputs;
}

// Each result is forced into a register, so neither side is vectorised away; a fix
// goes as its raw integer, so that it is not sent through memory as a struct.
void Sink(double v) { benchmark::DoNotOptimize(v); }
void Sink(qor::fix v) {
    std::int64_t raw = v.RawValue();
    benchmark::DoNotOptimize(raw);
}

// Over the first state.range(0) operands.
template <class T, class F>
void Run(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, F op) {
    const T* pa = a.data();
    const T* pb = b.data();
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) Sink(op(pa[i], pb[i]));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

// The same, storing into a plain array: the form the compiler vectorises.
template <class F>
void RunStored(benchmark::State& state, const std::vector<double>& a, const std::vector<double>& b, F op) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<double> out(count);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) out[i] = op(a[i], b[i]);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(out.data());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

// Factors near one keep the chained value in range for both types.
template <class T, class F>
void Chain(benchmark::State& state, const std::vector<T>& b, F op) {
    const T* pb = b.data();
    for (auto _ : state) {
        T x = T(1);
        for (std::size_t i = 0; i < kCount; ++i) x = op(x, pb[i]);
        Sink(x);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCount));
}

using qor::fix;
void BM_double_Add(benchmark::State& s) {
    Run(s, In().a, In().b, [](double x, double y) { return x + y; });
}
void BM_fix_Add(benchmark::State& s) {
    Run(s, In().fa, In().fb, [](fix x, fix y) { return x + y; });
}
void BM_double_Mul(benchmark::State& s) {
    Run(s, In().a, In().b, [](double x, double y) { return x * y; });
}
void BM_fix_Mul(benchmark::State& s) {
    Run(s, In().fa, In().fb, [](fix x, fix y) { return x * y; });
}
void BM_double_Div(benchmark::State& s) {
    Run(s, In().a, In().b, [](double x, double y) { return x / y; });
}
void BM_fix_Div(benchmark::State& s) {
    Run(s, In().fa, In().fb, [](fix x, fix y) { return x / y; });
}
void BM_doubleStored_Add(benchmark::State& s) {
    RunStored(s, In().a, In().b, [](double x, double y) { return x + y; });
}
void BM_doubleStored_Mul(benchmark::State& s) {
    RunStored(s, In().a, In().b, [](double x, double y) { return x * y; });
}
void BM_doubleStored_Div(benchmark::State& s) {
    RunStored(s, In().a, In().b, [](double x, double y) { return x / y; });
}
void BM_doubleStored_Sqrt(benchmark::State& s) {
    RunStored(s, In().positive, In().positive, [](double x, double) { return std::sqrt(x); });
}
void BM_double_AddChain(benchmark::State& s) {
    Chain(s, In().b, [](double x, double y) { return x + y; });
}
void BM_fix_AddChain(benchmark::State& s) {
    Chain(s, In().fb, [](fix x, fix y) { return x + y; });
}
void BM_double_MulChain(benchmark::State& s) {
    Chain(s, In().nearOne, [](double x, double y) { return x * y; });
}
void BM_fix_MulChain(benchmark::State& s) {
    Chain(s, In().fnearOne, [](fix x, fix y) { return x * y; });
}
void BM_double_DivChain(benchmark::State& s) {
    Chain(s, In().nearOne, [](double x, double y) { return x / y; });
}
void BM_fix_DivChain(benchmark::State& s) {
    Chain(s, In().fnearOne, [](fix x, fix y) { return x / y; });
}
void BM_double_Sqrt(benchmark::State& s) {
    Run(s, In().positive, In().positive, [](double x, double) { return std::sqrt(x); });
}
void BM_fix_Sqrt(benchmark::State& s) {
    Run(s, In().fpositive, In().fpositive, [](fix x, fix) { return fix::Sqrt(x); });
}
void BM_double_Sin(benchmark::State& s) {
    Run(s, In().angle, In().angle, [](double x, double) { return std::sin(x); });
}
void BM_fix_Sin(benchmark::State& s) {
    Run(s, In().fangle, In().fangle, [](fix x, fix) { return fix::Sin(x); });
}
void BM_double_Atan2(benchmark::State& s) {
    Run(s, In().a, In().b, [](double y, double x) { return std::atan2(y, x); });
}
void BM_fix_Atan2(benchmark::State& s) {
    Run(s, In().fa, In().fb, [](fix y, fix x) { return fix::Atan2(y, x); });
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(kCount)->Arg(kDistinct); }

BENCHMARK(BM_double_Add)->Apply(Sizes);
BENCHMARK(BM_doubleStored_Add)->Apply(Sizes);
BENCHMARK(BM_fix_Add)->Apply(Sizes);
BENCHMARK(BM_double_Mul)->Apply(Sizes);
BENCHMARK(BM_doubleStored_Mul)->Apply(Sizes);
BENCHMARK(BM_fix_Mul)->Apply(Sizes);
BENCHMARK(BM_double_Div)->Apply(Sizes);
BENCHMARK(BM_doubleStored_Div)->Apply(Sizes);
BENCHMARK(BM_fix_Div)->Apply(Sizes);
BENCHMARK(BM_double_AddChain);
BENCHMARK(BM_fix_AddChain);
BENCHMARK(BM_double_MulChain);
BENCHMARK(BM_fix_MulChain);
BENCHMARK(BM_double_DivChain);
BENCHMARK(BM_fix_DivChain);
BENCHMARK(BM_double_Sqrt)->Apply(Sizes);
BENCHMARK(BM_doubleStored_Sqrt)->Apply(Sizes);
BENCHMARK(BM_fix_Sqrt)->Apply(Sizes);
BENCHMARK(BM_double_Sin)->Apply(Sizes);
BENCHMARK(BM_fix_Sin)->Apply(Sizes);
BENCHMARK(BM_double_Atan2)->Apply(Sizes);
BENCHMARK(BM_fix_Atan2)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    std::vector<qor::bench::RatioPair> pairs;
    const std::pair<const char*, double> targets[] = {{"Add", 0},      {"Mul", 1.5},      {"Div", 4.0},
                                                      {"AddChain", 0}, {"MulChain", 1.5}, {"DivChain", 4.0},
                                                      {"Sqrt", 3.0},   {"Sin", 1.0},      {"Atan2", 0}};
    const std::string chained[] = {"AddChain", "MulChain", "DivChain"};
    const std::string stored[] = {"Add", "Mul", "Div", "Sqrt"};
    for (const auto& [op, limit] : targets) {
        if (std::find(std::begin(chained), std::end(chained), op) != std::end(chained)) {
            pairs.push_back({op, std::string("BM_fix_") + op, std::string("BM_double_") + op, limit});
            continue;
        }
        for (const std::string size : {"/1024", "/1048576"}) {
            const std::string label = op + std::string(size == "/1024" ? " warm" : " 1M");
            pairs.push_back({label, "BM_fix_" + std::string(op) + size, "BM_double_" + std::string(op) + size, limit});
            if (std::find(std::begin(stored), std::end(stored), op) != std::end(stored)) {
                pairs.push_back({label + " vs vectorised", "BM_fix_" + std::string(op) + size,
                                 "BM_doubleStored_" + std::string(op) + size, 0});
            }
        }
    }
    return qor::bench::RunWithRatios(argc, argv, std::move(pairs), qor::bench::RatioTime::ThreadCpu);
}
