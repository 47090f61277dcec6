// `qor defs pack` of a store of 2,000 new catalogue abilities (every creatable
// type of the mechas Cuirassier to Nagual in turn: the export into the
// collection and its bytes) against nlohmann-json's dump of the same
// definitions' file form (target: 2x, time per definition).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_def_folder.h"
#include "bench_ratios.h"
#include "data/defs/def_files.h"
#include "data/defs/def_store.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"

namespace {

using namespace qor;

constexpr int kDefinitions = 2000;

const QorDefTypeRegistry& Registry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterAbilityCatalogueCuirassierDefTypes(r);
        QorRegisterAbilityCatalogueHalberdIIDefTypes(r);
        QorRegisterAbilityCatalogueKnellTTA5DefTypes(r);
        return r;
    }();
    return registry;
}

const QorDefStore& Store() {
    static const QorDefStore store = bench::NewDefStore(Registry(), kDefinitions, "Abilities", "ability");
    return store;
}

void BM_PackStore(benchmark::State& s) {
    for (auto _ : s) {
        QorDefExport result = QorExportDefStore(Store());
        benchmark::DoNotOptimize(result.collection.Save().size() + result.preload.Save().size());
    }
    s.counters["definitions"] = kDefinitions;
}

void BM_DumpFileForms(benchmark::State& s) {
    std::vector<nlohmann::json> forms;
    for (const auto& [path, file] : Store().files) forms.push_back(QorDefFileToJson(*file, Registry()));
    for (auto _ : s) {
        std::size_t bytes = 0;
        for (const auto& j : forms) bytes += j.dump().size();
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(BM_PackStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DumpFileForms)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const QorDefExport result = QorExportDefStore(Store());
    if (!result.errors.empty() || result.collection.entries.size() != kDefinitions) {
        std::fprintf(stderr, "the store packs %zu entries with %zu errors\n", result.collection.entries.size(),
                     result.errors.size());
        return 1;
    }
    return qor::bench::RunWithRatios(argc, argv, {{"pack / JSON dump", "BM_PackStore", "BM_DumpFileForms", 2.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
