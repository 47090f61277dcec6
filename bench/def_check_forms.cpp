// `qor defs check` over a store of 2,000 files of the mecha forms, the
// mecha-wide settings and the abilities Alpha to CrimsonFlame (every creatable
// type in turn, as `qor defs new` writes it): reading the folder into
// definitions and checking every one, against nlohmann-json's bare parse of the
// same files (target: 3x, time per file).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_def_folder.h"
#include "bench_ratios.h"
#include "data/defs/def_checker.h"
#include "data/defs/def_store.h"
#include "game/abilities/data/ability_def_types.h"

namespace {

using namespace qor;

constexpr std::size_t kFiles = 2000;

const QorDefTypeRegistry& Registry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterZavuvFormDefTypes(r);
        QorRegisterAbilityCatalogueAlphaDefTypes(r);
        return r;
    }();
    return registry;
}

const bench::DefFolder& Store() {
    static const bench::DefFolder folder(Registry(), "qor_bench_def_check_forms", kFiles);
    return folder;
}

// What `qor defs check` does with the folder, but for printing the findings.
std::size_t CheckFolder() {
    const QorDefStore store = QorLoadDefStore(Store().dir(), Registry());
    QorDefChecker::CheckChunks(store, "");
    std::size_t entries = store.unreadable.size();
    for (const auto* tree : QorDefChecker::GetErrorDetailTrees())
        if (tree)
            for (const auto* d : tree->GetRootNode().GetErrorDetailsIncludingChildren())
                entries += d->errorTexts.size();
    QorDefChecker::Clear();
    return entries + store.files.size();
}

void BM_CheckStore(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(CheckFolder());
    s.counters["files"] = static_cast<double>(kFiles);
}

void BM_ParseFiles(benchmark::State& s) {
    for (auto _ : s) benchmark::DoNotOptimize(Store().ParseAll());
}

BENCHMARK(BM_CheckStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const QorDefStore store = QorLoadDefStore(Store().dir(), Registry());
    if (!store.unreadable.empty() || store.files.size() != kFiles) {
        std::fprintf(stderr, "the store reads %zu files with %zu unreadable\n", store.files.size(),
                     store.unreadable.size());
        return 1;
    }
    return qor::bench::RunWithRatios(argc, argv, {{"defs check / JSON parse", "BM_CheckStore", "BM_ParseFiles", 3.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
