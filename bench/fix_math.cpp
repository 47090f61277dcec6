// Cost of the fix operations against the same operations on double, measured in the
// same run and printed as ratios (fix time / double time) after the table of times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "foundation/fix.h"

namespace {

constexpr std::size_t kCount = 1024;

struct Inputs {
    std::vector<double> a, b, positive, angle;
    std::vector<qor::fix> fa, fb, fpositive, fangle;
    Inputs() {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> any(-1000.0, 1000.0), pos(0.001, 100000.0), ang(-10.0, 10.0);
        for (std::size_t i = 0; i < kCount; ++i) {
            a.push_back(any(rng));
            double d = any(rng);
            b.push_back(std::abs(d) < 0.5 ? 0.5 : d);
            positive.push_back(pos(rng));
            angle.push_back(ang(rng));
        }
        for (std::size_t i = 0; i < kCount; ++i) {
            fa.push_back(qor::fix(a[i]));
            fb.push_back(qor::fix(b[i]));
            fpositive.push_back(qor::fix(positive[i]));
            fangle.push_back(qor::fix(angle[i]));
        }
    }
};

const Inputs& In() {
    static const Inputs inputs;
    return inputs;
}

// Each result is forced into a register, so neither side is vectorised away.
template <class F>
void Run(benchmark::State& state, F op) {
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) {
            auto r = op(i);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

void BM_double_Add(benchmark::State& s) { Run(s, [&](std::size_t i) { return In().a[i] + In().b[i]; }); }
void BM_fix_Add(benchmark::State& s) { Run(s, [&](std::size_t i) { return In().fa[i] + In().fb[i]; }); }
void BM_double_Mul(benchmark::State& s) { Run(s, [&](std::size_t i) { return In().a[i] * In().b[i]; }); }
void BM_fix_Mul(benchmark::State& s) { Run(s, [&](std::size_t i) { return In().fa[i] * In().fb[i]; }); }
void BM_double_Div(benchmark::State& s) { Run(s, [&](std::size_t i) { return In().a[i] / In().b[i]; }); }
void BM_fix_Div(benchmark::State& s) { Run(s, [&](std::size_t i) { return In().fa[i] / In().fb[i]; }); }
void BM_double_Sqrt(benchmark::State& s) { Run(s, [&](std::size_t i) { return std::sqrt(In().positive[i]); }); }
void BM_fix_Sqrt(benchmark::State& s) { Run(s, [&](std::size_t i) { return qor::fix::Sqrt(In().fpositive[i]); }); }
void BM_double_Sin(benchmark::State& s) { Run(s, [&](std::size_t i) { return std::sin(In().angle[i]); }); }
void BM_fix_Sin(benchmark::State& s) { Run(s, [&](std::size_t i) { return qor::fix::Sin(In().fangle[i]); }); }
void BM_double_Atan2(benchmark::State& s) { Run(s, [&](std::size_t i) { return std::atan2(In().a[i], In().b[i]); }); }
void BM_fix_Atan2(benchmark::State& s) { Run(s, [&](std::size_t i) { return qor::fix::Atan2(In().fa[i], In().fb[i]); }); }

BENCHMARK(BM_double_Add);
BENCHMARK(BM_fix_Add);
BENCHMARK(BM_double_Mul);
BENCHMARK(BM_fix_Mul);
BENCHMARK(BM_double_Div);
BENCHMARK(BM_fix_Div);
BENCHMARK(BM_double_Sqrt);
BENCHMARK(BM_fix_Sqrt);
BENCHMARK(BM_double_Sin);
BENCHMARK(BM_fix_Sin);
BENCHMARK(BM_double_Atan2);
BENCHMARK(BM_fix_Atan2);

// Keeps the time per run of each benchmark so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        struct Target {
            const char* op;
            double limit;  // 0: no target
        };
        const Target targets[] = {{"Add", 0}, {"Mul", 1.5}, {"Div", 4.0}, {"Sqrt", 3.0}, {"Sin", 1.0}, {"Atan2", 0}};
        std::printf("\nfix / double time ratios:\n");
        for (const auto& t : targets) {
            const auto f = times_.find(std::string("BM_fix_") + t.op);
            const auto d = times_.find(std::string("BM_double_") + t.op);
            if (f == times_.end() || d == times_.end() || d->second <= 0) continue;
            const double ratio = f->second / d->second;
            if (t.limit > 0) {
                std::printf("  %-6s %6.2fx  (target <= %.1fx: %s)\n", t.op, ratio, t.limit, ratio <= t.limit ? "met" : "MISSED");
            } else {
                std::printf("  %-6s %6.2fx\n", t.op, ratio);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
