// Cost of the entity core: walking a store of 100,000 live entries from an update
// system, walking again after half the entities were destroyed, and adding and
// removing a component. The baselines walk a plain index list over a plain array of
// the same shape, once over every entry and once over every other entry (the memory
// pattern of the store after half its entities are gone), so the counters
// ns_per_entity compare directly in one run and the ratios show the store's own cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "ecs/ecs.h"

namespace {

using namespace qor;

constexpr int kEntities = 100000;

// Walks every transform entry and reads its owner.
struct WalkTransforms : QorUpdateSystem {
    void Update(QorFrameInfo*) override {
        auto& store = QorSystem::GetComps<QorTransformComp>();
        std::int64_t sum = 0;
        for (int index : store) sum += store.Item(index).entity.id;
        benchmark::DoNotOptimize(sum);
        walked = static_cast<int>(store.validIndices().size());
    }
    static inline int walked = 0;
};

class Run {
public:
    Run() {
        systems_.Add<WalkTransforms>();
        manager_ = std::make_unique<QorSystemManager>();
        world_ = std::make_unique<QorWorld>();
        world_->Initialize();
        manager_->Initialize();
        for (int i = 0; i < kEntities; ++i) {
            const QorEntity e = world_->CreateEntity("e");
            e.AddComp<QorTransformComp>();
            e.AddComp<QorTimeScaleComp>();
            e.AddComp<QorSpriteComp>();
            entities.push_back(e);
        }
    }
    ~Run() {
        world_->Dispose();
        manager_->Dispose();
    }
    void DestroyHalf() {
        for (std::size_t i = 0; i < entities.size(); i += 2) world_->DestroyEntity(entities[i]);
    }
    QorSystemManager& manager() { return *manager_; }
    std::vector<QorEntity> entities;

private:
    QorSystemTable systems_;
    std::unique_ptr<QorSystemManager> manager_;
    QorStandaloneGameRun run_{manager_};
    QorService<IQorGameRun>::Scope runInstalled_{&run_};
    QorService<QorSystemTable>::Scope systemsInstalled_{&systems_};
    std::unique_ptr<QorWorld> world_;
};

void PerEntity(benchmark::State& state, int perIteration) {
    state.counters["ns_per_entity"] = benchmark::Counter(static_cast<double>(state.iterations()) * perIteration,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BaselinePlainIndexedWalk(benchmark::State& state) {
    struct Entry {
        QorEntity entity;
        QorTransformComp comp;
    };
    std::vector<Entry> entries(kEntities);
    std::vector<int> live(kEntities);
    for (int i = 0; i < kEntities; ++i) {
        entries[static_cast<std::size_t>(i)].entity = QorEntity{i, 0};
        live[static_cast<std::size_t>(i)] = i;
    }
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::size_t p = 0; p < live.size(); ++p) sum += entries[static_cast<std::size_t>(live[p])].entity.id;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, kEntities);
}

// The same walk over every other entry of a plain array: the memory pattern a store
// has after half its entities were destroyed (every other entry live), without the store.
void BM_BaselinePlainIndexedWalkEveryOther(benchmark::State& state) {
    struct Entry {
        QorEntity entity;
        QorTransformComp comp;
    };
    std::vector<Entry> entries(kEntities);
    std::vector<int> live;
    for (int i = 0; i < kEntities; ++i) {
        entries[static_cast<std::size_t>(i)].entity = QorEntity{i, 0};
        if (i % 2 == 1) live.push_back(i);
    }
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::size_t p = 0; p < live.size(); ++p) sum += entries[static_cast<std::size_t>(live[p])].entity.id;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, static_cast<int>(live.size()));
}

void BM_UpdateSystemWalk(benchmark::State& state) {
    Run run;
    QorFrameInfo* frame = nullptr;
    for (auto _ : state) run.manager().Update(frame);
    PerEntity(state, WalkTransforms::walked);
}

void BM_UpdateSystemWalkAfterHalfDestroyed(benchmark::State& state) {
    Run run;
    run.DestroyHalf();
    QorFrameInfo* frame = nullptr;
    for (auto _ : state) run.manager().Update(frame);
    PerEntity(state, WalkTransforms::walked);
}

// One add and one remove of a component at the end of a store of 100,000 entries.
void BM_AddRemoveComp(benchmark::State& state) {
    Run run;
    const QorEntity e = run.entities.back();
    e.RemoveComp<QorSpriteComp>();
    for (auto _ : state) {
        e.AddComp<QorSpriteComp>();
        e.RemoveComp<QorSpriteComp>();
    }
    PerEntity(state, 2);
}

BENCHMARK(BM_BaselinePlainIndexedWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselinePlainIndexedWalkEveryOther)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateSystemWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateSystemWalkAfterHalfDestroyed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddRemoveComp);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"walk / plain walk", "BM_UpdateSystemWalk", "BM_BaselinePlainIndexedWalk"},
         {"half walk / plain half", "BM_UpdateSystemWalkAfterHalfDestroyed", "BM_BaselinePlainIndexedWalkEveryOther"}});
}
