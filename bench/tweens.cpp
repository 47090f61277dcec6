// The tween library's frame: 500 live tweens (450 float tweens over the 36
// eases, endless, restarting or back and forth, and 50 endless sequences of four
// eased steps) advanced once per host frame, against a loop in this binary that
// evaluates the same eases at the same times and writes the same floats
// (target <= 2x). Heap allocations per frame, once warm, are counted and should be 0.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "platform/tween/ease.h"
#include "platform/tween/qor_tween.h"

namespace qor {
namespace {

// Advances 500 endless tweens by one frame per iteration, once through the tween library and once
// through a direct loop over the same curves. SingleAt and ChainAt are the common source of eases,
// durations and end values, so both sides stay in step when those change. Each side runs 120
// frames before timing starts, which puts both at the same point of their curves.
constexpr int kSingles = 450;
constexpr int kSequences = 50;
constexpr int kSteps = 4;
constexpr float kFrame = 1.0f / 60.0f;

struct Single {
    int ease;
    bool yoyo;
    float duration;
    float end;
};
struct Chain {
    int ease[kSteps];
    float duration[kSteps];
    float end[kSteps];
};

// The ease number starts at 1 and stays below kEaseCount, so 0 is never used. Durations run from
// 0.5 to 1.99 seconds and ends from 1 to 7; i = 151 gives yoyo, 0.51 seconds and an end of 5.
Single SingleAt(int i) {
    return {1 + i % (tween::kEaseCount - 1), i % 2 == 1, 0.5f + 0.01f * static_cast<float>(i % 150),
            static_cast<float>(1 + i % 7)};
}
// Chain 1 gets durations of 0.30, 0.35, 0.40 and 0.45 seconds, 1.5 in total, and ends of 1, 2, 3
// and 4.
Chain ChainAt(int i) {
    Chain c{};
    for (int s = 0; s < kSteps; ++s) {
        c.ease[s] = 1 + (i * kSteps + s) % (tween::kEaseCount - 1);
        c.duration[s] = 0.25f + 0.05f * static_cast<float>((i + s) % 10);
        c.end[s] = static_cast<float>(s + 1);
    }
    return c;
}

void BM_TweenLibrary(benchmark::State& state) {
    // The setters below keep raw pointers to these elements, so the vector must not be resized
    // while lib is in use.
    std::vector<float> values(kSingles + kSequences, 0.0f);
    tween::QorTween lib;
    for (int i = 0; i < kSingles; ++i) {
        const Single s = SingleAt(i);
        float* v = &values[static_cast<std::size_t>(i)];
        const tween::TweenHandle t = lib.To([v] { return *v; }, [v](const float& x) { *v = x; }, s.end, s.duration);
        lib.SetEase(t, s.ease);
        lib.SetLoops(t, -1, s.yoyo ? tween::LoopType::Yoyo : tween::LoopType::Restart);
    }
    for (int i = 0; i < kSequences; ++i) {
        const Chain c = ChainAt(i);
        float* v = &values[static_cast<std::size_t>(kSingles + i)];
        const tween::TweenHandle seq = lib.Sequence();
        float from = 0.0f;
        for (int s = 0; s < kSteps; ++s) {
            // The value travels in x alone, with y held at 0. Each step starts from the previous
            // step's end, so the float does not jump between steps.
            const tween::TweenHandle t =
                lib.FromTo([v](const engine::Vector2& x) { *v = x.x; }, {from, 0}, {c.end[s], 0}, c.duration[s]);
            lib.SetEase(t, c.ease[s]);
            lib.Append(seq, t);
            from = c.end[s];
        }
        lib.SetLoops(seq, -1, tween::LoopType::Restart);
    }
    for (int i = 0; i < 120; ++i) lib.Update(kFrame);  // warm
    // Read after the warm-up, so allocations made while creating the tweens are not counted.
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        lib.Update(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["allocs"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// The same curves written straight: each tween's own clock, its loop and
// direction, its ease, and the float.
void BM_DirectEases(benchmark::State& state) {
    std::vector<float> values(kSingles + kSequences, 0.0f);
    std::vector<Single> singles;
    std::vector<Chain> chains;
    std::vector<double> clocks(kSingles + kSequences, 0.0);
    for (int i = 0; i < kSingles; ++i) singles.push_back(SingleAt(i));
    for (int i = 0; i < kSequences; ++i) chains.push_back(ChainAt(i));
    const auto frame = [&] {
        for (std::size_t i = 0; i < singles.size(); ++i) {
            const Single& s = singles[i];
            const double t = clocks[i] += kFrame;
            // For i = 1 (0.51 seconds, yoyo) at t = 0.6, loop is 1 and p is 0.09 / 0.51 = 0.18;
            // the odd loop runs backwards, so p becomes 0.82.
            const int loop = static_cast<int>(std::floor(t / s.duration));
            double p = (t - loop * s.duration) / s.duration;
            if (s.yoyo && loop % 2 == 1) p = 1.0 - p;
            values[i] = s.end * tween::EvaluateEase(s.ease, static_cast<float>(p));
        }
        for (std::size_t i = 0; i < chains.size(); ++i) {
            const Chain& c = chains[i];
            double total = 0.0;
            for (float d : c.duration) total += d;
            double t = clocks[kSingles + i] += kFrame;
            // Wraps the time into one pass. Chain 1 at t = 1.9 becomes 0.4, which is 0.1 seconds
            // into its second step, between 1 and 2.
            t -= std::floor(t / total) * total;
            float from = 0.0f;
            for (int s = 0; s < kSteps; ++s) {
                // The last step takes whatever time is left, so rounding in the subtractions
                // cannot leave the value unwritten.
                if (t < c.duration[s] || s == kSteps - 1) {
                    const float e = tween::EvaluateEase(c.ease[s], static_cast<float>(t / c.duration[s]));
                    values[kSingles + i] = from + (c.end[s] - from) * e;
                    break;
                }
                t -= c.duration[s];
                from = c.end[s];
            }
        }
    };
    for (int i = 0; i < 120; ++i) frame();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(values.data());
    }
}

BENCHMARK(BM_TweenLibrary);
BENCHMARK(BM_DirectEases);

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv, {{"500 tweens per frame", "BM_TweenLibrary", "BM_DirectEases", 2.0}});
}
