// Making every creatable ability and buff definition as the create menu does
// (defaults, tags, recursive reset) against copying the same definitions
// already made (target: 3x).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_ratios.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"

namespace {

using namespace qor;

const std::vector<const QorDefTypeEntry*>& Types() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterAbilityDefTypes(r);
        QorRegisterAbilityPayloadDefTypes(r);
        QorRegisterBuffDefTypes(r);
        return r;
    }();
    static const auto all = registry.All();
    return all;
}

struct Made {
    const QorDefTypeEntry* type;
    std::shared_ptr<QorConf> conf;
};

void BM_ConstructDefinitions(benchmark::State& s) {
    for (auto _ : s) {
        for (const auto* t : Types()) benchmark::DoNotOptimize(t->construct());
    }
    // Time per definition: the time of one iteration over this count.
    s.counters["definitions"] = static_cast<double>(Types().size());
}

void BM_CopyDefinitions(benchmark::State& s) {
    std::vector<Made> made;
    for (const auto* t : Types()) made.push_back({t, t->construct()});
    for (auto _ : s) {
        for (const auto& m : made) benchmark::DoNotOptimize(std::unique_ptr<QorConf>(m.type->copy(*m.conf)));
    }
}

BENCHMARK(BM_ConstructDefinitions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyDefinitions)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"construct / copy", "BM_ConstructDefinitions", "BM_CopyDefinitions", 3.0}});
}
