// `qor defs export` of a store of 2,000 new meta-game definitions (every
// creatable abyss, achievement, activity, alliance, arena, attribute, dialogue,
// bounty, farm, friend, theme, client and interface settings type in turn:
// each file's export, keyed by its path and written as indented text)
// against nlohmann-json's dump of the same definitions' file form in the same
// shape (target: 3x, time per definition).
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
#include "game/content/data/alliance.h"
#include "game/content/data/arena.h"
#include "game/content/data/meta/abyss_activities.h"
#include "game/content/data/meta/meta_settings.h"
#include "game/content/data/settings/client_settings.h"
#include "game/content/data/settings/interface_settings.h"

namespace {

using namespace qor;

constexpr int kDefinitions = 2000;

const QorDefTypeRegistry& Registry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterAbyssActivityDefTypes(r);
        QorRegisterAllianceDefTypes(r);
        QorRegisterArenaDefTypes(r);
        QorRegisterMetaSettingDefTypes(r);
        QorRegisterClientSettingsDefTypes(r);
        QorRegisterInterfaceSettingsDefTypes(r);
        return r;
    }();
    return registry;
}

const QorDefStore& Store() {
    static const QorDefStore store = bench::NewDefStore(Registry(), kDefinitions, "Settings", "settings");
    return store;
}

// As the command builds its output: one object keyed by path without extension.
std::string EntryName(const std::string& path) { return path.substr(0, path.rfind('.')); }

void BM_ExportStore(benchmark::State& s) {
    for (auto _ : s) {
        nlohmann::json all = nlohmann::json::object();
        for (const auto& [path, file] : Store().files)
            all[EntryName(path)] = QorDefFileToExportJson(*file, *Store().registry);
        benchmark::DoNotOptimize((all.dump(2) + "\n").size());
    }
    s.counters["definitions"] = kDefinitions;
}

void BM_DumpFileForms(benchmark::State& s) {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [path, file] : Store().files) all[EntryName(path)] = QorDefFileToJson(*file, Registry());
    for (auto _ : s) benchmark::DoNotOptimize((all.dump(2) + "\n").size());
}

BENCHMARK(BM_ExportStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DumpFileForms)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (Store().files.size() != kDefinitions) {
        std::fprintf(stderr, "the store holds %zu definitions\n", Store().files.size());
        return 1;
    }
    return qor::bench::RunWithRatios(argc, argv, {{"export / JSON dump", "BM_ExportStore", "BM_DumpFileForms", 3.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
