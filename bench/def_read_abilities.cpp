// Reading a store of one new definition file per creatable type of the ability
// definitions (the model, the forms, every catalogue group and its buff; each
// file as `qor defs new` writes it) into definitions, against nlohmann-json's
// bare parse of the same files (target: 3x, time per file).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_def_folder.h"
#include "bench_ratios.h"
#include "data/defs/def_store.h"
#include "game/content/data/ability_subsystem_def_types.h"

namespace {

using namespace qor;

const QorDefTypeRegistry& Registry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterAbilitySubsystemDefTypes(r);
        return r;
    }();
    return registry;
}

const bench::DefFolder& Store() {
    static const bench::DefFolder folder(Registry(), "qor_bench_def_read_abilities", 0);
    return folder;
}

void BM_ReadStore(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(QorLoadDefStore(Store().dir(), Registry()).files.size());
    s.counters["files"] = static_cast<double>(Store().files().size());
}

void BM_ParseFiles(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Store().ParseAll());
}

BENCHMARK(BM_ReadStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const QorDefStore store = QorLoadDefStore(Store().dir(), Registry());
    if (!store.unreadable.empty() || store.files.size() != Store().files().size()) {
        std::fprintf(stderr, "the store reads %zu of %zu files, %zu unreadable\n", store.files.size(),
                     Store().files().size(), store.unreadable.size());
        return 1;
    }
    return qor::bench::RunWithRatios(argc, argv, {{"defs read / JSON parse", "BM_ReadStore", "BM_ParseFiles", 3.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
