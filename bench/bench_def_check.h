#pragma once
// The body of a `qor defs check` benchmark: a folder of 2,000 new files of the
// creatable types of one registry, read into definitions and checked, against
// nlohmann-json's bare parse of the same files (target: 3x, time per file).
// The including file defines CheckedRegistry() and kCheckedFolder, and its
// main returns RunDefCheckBenchmark(argc, argv).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_def_folder.h"
#include "bench_ratios.h"
#include "data/defs/def_store.h"

namespace qor::bench {

const QorDefTypeRegistry& CheckedRegistry();
extern const char* const kCheckedFolder;

inline constexpr std::size_t kCheckedFiles = 2000;

inline const DefFolder& CheckedStore() {
    static const DefFolder folder(CheckedRegistry(), kCheckedFolder, kCheckedFiles);
    return folder;
}

inline void BM_CheckStore(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(CheckFolder(CheckedStore().dir(), CheckedRegistry()));
    s.counters["files"] = static_cast<double>(kCheckedFiles);
}

inline void BM_ParseFiles(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(CheckedStore().ParseAll());
}

BENCHMARK(BM_CheckStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFiles)->Unit(benchmark::kMillisecond);

// Refuses to measure a folder that does not read whole.
inline int RunDefCheckBenchmark(int argc, char** argv) {
    const QorDefStore store = QorLoadDefStore(CheckedStore().dir(), CheckedRegistry());
    if (!store.unreadable.empty() || store.files.size() != kCheckedFiles) {
        std::fprintf(stderr, "the store reads %zu files with %zu unreadable\n", store.files.size(),
                     store.unreadable.size());
        return 1;
    }
    return RunWithRatios(argc, argv, {{"defs check / JSON parse", "BM_CheckStore", "BM_ParseFiles", 3.0}},
                         RatioTime::ThreadCpu);
}

}  // namespace qor::bench
