// The load manager's step with many handles waiting: one Update over 1,000
// unfinished handles should cost at most three times a bare loop that adds the
// step's time to 1,000 fix clocks and tests each against the time-out, the least
// any such watch must do.
#include <benchmark/benchmark.h>

#include <array>

#include "bench_ratios.h"
#include "data/load/qor_load_manager.h"
#include "runtime/loop/qor_frame_info.h"

namespace {

using namespace qor;

constexpr int kHandles = 1000;
// Small enough that no handle reaches its time-out however long the run.
const fix kDelta = fix::FromRaw(1);

void UpdateUnfinished(benchmark::State& state) {
    QorLoadManager manager;
    // Reads in playback that no record answers stay unfinished.
    manager.SetPlaybackMode(true);
    for (int i = 0; i < kHandles; ++i) manager.LoadLocalValue(LocalValueItemType::Load, "key", "", i);
    QorFrameInfo frame;
    frame.deltaTime = kDelta;
    manager.Update(nullptr, frame);
    for (auto _ : state) {
        manager.Update(nullptr, frame);
        benchmark::ClobberMemory();
    }
    if (manager.loadingCount() != kHandles) state.SkipWithError("handles finished");
    state.SetItemsProcessed(state.iterations() * kHandles);
}

// Called for a clock past the time-out; never in this run.
[[gnu::noinline]] void ReportTimeout(int index) { benchmark::DoNotOptimize(index); }

// The least a watch of 1,000 loads must do: one clock per load, each advanced by
// the step's time and tested against the time-out. A clock past it is reported,
// so every clock is its own step, as a handle is.
void AddToClocks(benchmark::State& state) {
    std::array<fix, kHandles> clocks{};
    fix delta = kDelta;
    for (auto _ : state) {
        benchmark::DoNotOptimize(delta);
        for (int i = 0; i < kHandles; ++i) {
            clocks[static_cast<std::size_t>(i)] += delta;
            if (clocks[static_cast<std::size_t>(i)] > QorLoadHandle::MaxLoadTime) ReportTimeout(i);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(clocks.data());
    state.SetItemsProcessed(state.iterations() * kHandles);
}

}  // namespace

BENCHMARK(UpdateUnfinished)->Name("load_manager/update_1000_unfinished");
BENCHMARK(AddToClocks)->Name("load_manager/add_1000_clocks");

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"update / bare clocks", "load_manager/update_1000_unfinished", "load_manager/add_1000_clocks", 3.0}},
        qor::bench::RatioTime::ThreadCpu);
}
