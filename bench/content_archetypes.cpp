// TryGetComp<QorTransformComp> on each of the game's 106 templates (the first
// field of that type, found through the template's field table) against a copy
// of the same member read directly (target: 3x, time per call, no heap
// allocation in the calls).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "data/defs/def_type_registry.h"
#include "game/content/archetypes/content_archetypes.h"

namespace {

using namespace qor;

struct Templates {
    std::vector<std::shared_ptr<QorConf>> owned;
    std::vector<const QorArchetype*> all;
    // The member TryGetComp finds, or null where a template holds none.
    std::vector<const QorTransformComp*> transforms;
};

const Templates& Made() {
    static const Templates t = [] {
        QorDefTypeRegistry registry;
        QorRegisterContentArchetypes(registry);
        Templates m;
        for (const auto* type : registry.All()) {
            m.owned.push_back(type->construct());
            auto& a = dynamic_cast<QorArchetype&>(*m.owned.back());
            m.all.push_back(&a);
            const QorTransformComp* found = nullptr;
            for (const auto& f : a.fields())
                if (!found && f.Is<QorTransformComp>()) found = static_cast<const QorTransformComp*>(f.address(a));
            m.transforms.push_back(found);
        }
        return m;
    }();
    return t;
}

void BM_TryGetComp(benchmark::State& s) {
    const auto& all = Made().all;
    QorTransformComp value;
    long long before = bench::g_allocations.load();
    for (auto _ : s) {
        for (const QorArchetype* a : all) {
            benchmark::DoNotOptimize(a->TryGetComp(value));
            benchmark::DoNotOptimize(value);
        }
    }
    s.counters["allocations"] = static_cast<double>(bench::g_allocations.load() - before);
    s.SetItemsProcessed(s.iterations() * static_cast<long long>(all.size()));
}

void BM_DirectMember(benchmark::State& s) {
    const auto& transforms = Made().transforms;
    QorTransformComp value;
    for (auto _ : s) {
        for (const QorTransformComp* t : transforms) {
            benchmark::DoNotOptimize(t);
            value = t ? *t : QorTransformComp{};
            benchmark::DoNotOptimize(value);
        }
    }
    s.SetItemsProcessed(s.iterations() * static_cast<long long>(transforms.size()));
}

BENCHMARK(BM_TryGetComp);
BENCHMARK(BM_DirectMember);

}  // namespace

int main(int argc, char** argv) {
    const auto& t = Made();
    // Every template answers as its member says, and none allocates.
    const long long before = bench::g_allocations.load();
    for (std::size_t i = 0; i < t.all.size(); ++i) {
        QorTransformComp value;
        if (t.all[i]->TryGetComp(value) != (t.transforms[i] != nullptr)) {
            std::fprintf(stderr, "template %zu answers against its table\n", i);
            return 1;
        }
    }
    if (t.all.size() != 106 || bench::g_allocations.load() != before) {
        std::fprintf(stderr, "%zu templates, %lld allocations\n", t.all.size(), bench::g_allocations.load() - before);
        return 1;
    }
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"TryGetComp / direct member", "BM_TryGetComp", "BM_DirectMember", 3.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
