// What a game meets in the entity core, at 16K and 1M entities: creating entities
// with one and two components, walking one component while reading its data, the
// two-component join through FetchComp, destroying every other entity, removing and
// adding a component on random entities, and a walk after heavy churn. Each is timed
// per entity against a baseline in the same run: a plain array of the component for
// the walk, and for the rest a minimal sparse set written here (dense array plus a
// sparse index, swap-remove), the least any entity store can do.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "ecs/ecs.h"
#include "physics/qor_physics_comps.h"

namespace {

using namespace qor;

using CompA = QorGlobalTimeScaleComp;
using CompB = QorTimeScaleComp;

constexpr int kSmall = 16 * 1024;
constexpr int kLarge = 1024 * 1024;

void PerEntity(benchmark::State& state, std::int64_t perIteration) {
    state.counters["ns_per_entity"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(perIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::int64_t Read(const CompA& c) { return c.timeScale.serializedValue + c.time.serializedValue; }
std::int64_t Read(const CompB& c) { return c.timeScale.serializedValue ^ c.time.serializedValue; }

// The baseline store: entity ids with generations, and per component type a dense
// array with a sparse index from entity id to dense position; removal swaps the last
// element into the hole.
template <class T>
class SparseSet {
public:
    void Add(std::uint32_t id, const T& value) {
        if (sparse_.size() <= id) sparse_.resize(id + 1, kNone);
        sparse_[id] = static_cast<std::uint32_t>(dense_.size());
        dense_.push_back(value);
        owners_.push_back(id);
    }
    bool Has(std::uint32_t id) const { return id < sparse_.size() && sparse_[id] != kNone; }
    T* Find(std::uint32_t id) { return Has(id) ? &dense_[sparse_[id]] : nullptr; }
    void Remove(std::uint32_t id) {
        const std::uint32_t at = sparse_[id];
        const std::uint32_t last = owners_.back();
        dense_[at] = dense_.back();
        owners_[at] = last;
        sparse_[last] = at;
        dense_.pop_back();
        owners_.pop_back();
        sparse_[id] = kNone;
    }
    std::vector<T>& dense() { return dense_; }
    const std::vector<std::uint32_t>& owners() const { return owners_; }

private:
    static constexpr std::uint32_t kNone = ~0u;
    std::vector<std::uint32_t> sparse_;
    std::vector<T> dense_;
    std::vector<std::uint32_t> owners_;
};

CompA DefaultA() {
    CompA c{};
    QorReset(c);
    return c;
}
CompB DefaultB() {
    CompB c{};
    QorReset(c);
    return c;
}

struct SparseWorld {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeIds;
    SparseSet<CompA> a;
    SparseSet<CompB> b;

    std::uint32_t Create() {
        if (!freeIds.empty()) {
            const std::uint32_t id = freeIds.back();
            freeIds.pop_back();
            return id;
        }
        generations.push_back(0);
        return static_cast<std::uint32_t>(generations.size() - 1);
    }
    // n entities with A; one in `bEvery` also with B (none for 0).
    void Fill(int n, int bEvery) {
        for (int i = 0; i < n; ++i) {
            const std::uint32_t id = Create();
            a.Add(id, DefaultA());
            if (bEvery != 0 && i % bEvery == 0) b.Add(id, DefaultB());
        }
    }
    // The handle check every store makes: the caller's generation against the slot's.
    std::uint32_t Check(std::uint64_t handle) const {
        const auto id = static_cast<std::uint32_t>(handle);
        if (generations[id] != handle >> 32) std::abort();
        return id;
    }
    std::uint64_t Handle(std::uint32_t id) const { return std::uint64_t{generations[id]} << 32 | id; }
    void Destroy(std::uint32_t id) {
        if (a.Has(id)) a.Remove(id);
        if (b.Has(id)) b.Remove(id);
        ++generations[id];
        freeIds.push_back(id);
    }
};

// A current system manager and world, as a game run has them.
class Run {
public:
    Run() {
        manager_ = std::make_unique<QorSystemManager>();
        world_ = std::make_unique<QorWorld>();
    }
    ~Run() {
        world_->Dispose();
        manager_->Dispose();
    }
    QorWorld& world() { return *world_; }
    // n entities, each with A and, when `withB`, B.
    std::vector<QorEntity> Fill(int n, bool withB) {
        std::vector<QorEntity> entities;
        entities.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) entities.push_back(Create(withB));
        return entities;
    }
    QorEntity Create(bool withB) {
        const QorEntity e = world_->CreateEntity("e");
        e.AddComp<CompA>();
        if (withB) e.AddComp<CompB>();
        return e;
    }

private:
    QorSystemTable systems_;
    std::unique_ptr<QorSystemManager> manager_;
    QorStandaloneGameRun run_{manager_};
    QorService<IQorGameRun>::Scope runInstalled_{&run_};
    QorService<QorSystemTable>::Scope systemsInstalled_{&systems_};
    std::unique_ptr<QorWorld> world_;
};

// Creation, timed without the world's set-up and disposal.
void BM_Create(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool withB = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Run>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(run->Fill(n, withB).data());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    PerEntity(state, n);
}
void BM_SparseCreate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool withB = state.range(1) != 0;
    for (auto _ : state) {
        auto w = std::make_unique<SparseWorld>();
        w->Fill(n, withB ? 1 : 0);
        benchmark::DoNotOptimize(w->a.dense().data());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    PerEntity(state, n);
}

// Walks A, reading every field: through the store's ForEach, and as a range-for.
std::int64_t WalkA() {
    auto& store = QorCompCollection<CompA>::instance();
    std::int64_t sum = 0;
    store.ForEach([&](int, const CompA& comp) { sum += Read(comp); });
    return sum;
}
std::int64_t RangeForWalkA() {
    auto& store = QorCompCollection<CompA>::instance();
    std::int64_t sum = 0;
    for (int index : store) sum += Read(store.Item(index).comp);
    return sum;
}
template <std::int64_t (*walk)()>
void BM_Walk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Run run;
    run.Fill(n, false);
    for (auto _ : state) benchmark::DoNotOptimize(walk());
    PerEntity(state, n);
}
void BM_PlainArrayWalk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<CompA> comps(static_cast<std::size_t>(n), DefaultA());
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const CompA& c : comps) sum += Read(c);
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}

// Walks A and looks B up for each entry's owner; one entity in two has B.
void BM_Join(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Run run;
    for (int i = 0; i < n; ++i) run.Create(i % 2 == 0);
    const QorEntityCollection& table = run.world().entities();
    auto& store = QorCompCollection<CompA>::instance();
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int index : store) {
            const auto entry = store.Item(index);
            bool valid = false;
            const CompB& b = table.FetchComp<CompB>(entry.entity, valid);
            if (valid) sum += Read(entry.comp) + Read(b);
        }
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}
void BM_SparseJoin(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SparseWorld w;
    w.Fill(n, 2);
    for (auto _ : state) {
        std::int64_t sum = 0;
        const auto& owners = w.a.owners();
        auto& dense = w.a.dense();
        for (std::size_t p = 0; p < dense.size(); ++p) {
            if (const CompB* b = w.b.Find(owners[p])) sum += Read(dense[p]) + Read(*b);
        }
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, n);
}

// Destroys every other entity of n with A and B.
void BM_DestroyEveryOther(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Run>();
        const std::vector<QorEntity> entities = run->Fill(n, true);
        state.ResumeTiming();
        for (std::size_t i = 0; i < entities.size(); i += 2) run->world().DestroyEntity(entities[i]);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    PerEntity(state, n / 2);
}
void BM_SparseDestroyEveryOther(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<SparseWorld>();
        w->Fill(n, 1);
        std::vector<std::uint64_t> handles;
        for (std::uint32_t id = 0; id < static_cast<std::uint32_t>(n); ++id) handles.push_back(w->Handle(id));
        state.ResumeTiming();
        for (std::size_t i = 0; i < handles.size(); i += 2) w->Destroy(w->Check(handles[i]));
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    PerEntity(state, n / 2);
}

// Removes B from a random entity and adds it back, over a fixed random sequence.
constexpr int kChurnOps = 1 << 16;
std::vector<int> RandomPicks(int n) {
    std::mt19937 rng(7);
    std::vector<int> picks(kChurnOps);
    for (int& p : picks) p = static_cast<int>(rng() % static_cast<unsigned>(n));
    return picks;
}
void BM_RemoveAdd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Run run;
    const std::vector<QorEntity> entities = run.Fill(n, true);
    const std::vector<int> picks = RandomPicks(n);
    for (auto _ : state) {
        for (const int p : picks) {
            const QorEntity e = entities[static_cast<std::size_t>(p)];
            e.RemoveComp<CompB>();
            e.AddComp<CompB>();
        }
    }
    PerEntity(state, kChurnOps);
}
void BM_SparseRemoveAdd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SparseWorld w;
    w.Fill(n, 1);
    std::vector<std::uint64_t> handles;
    for (std::uint32_t id = 0; id < static_cast<std::uint32_t>(n); ++id) handles.push_back(w.Handle(id));
    const std::vector<int> picks = RandomPicks(n);
    for (auto _ : state) {
        for (const int p : picks) {
            const std::uint32_t id = w.Check(handles[static_cast<std::size_t>(p)]);
            w.b.Remove(id);
            w.b.Add(id, DefaultB());
        }
        benchmark::DoNotOptimize(w.b.dense().data());
    }
    PerEntity(state, kChurnOps);
}

// The walk of A after many random destructions and creations, so live entries are
// scattered over the store and its list is out of entry order.
template <std::int64_t (*walk)()>
void BM_WalkAfterChurn(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Run run;
    std::vector<QorEntity> entities = run.Fill(n, false);
    std::mt19937 rng(11);
    for (int i = 0; i < n; ++i) {
        QorEntity& e = entities[rng() % entities.size()];
        run.world().DestroyEntity(e);
        e = run.Create(false);
    }
    for (auto _ : state) benchmark::DoNotOptimize(walk());
    PerEntity(state, n);
}

// One game step over 1,000 moving bodies, as a movement system runs it: the walk of
// the rigidbodies, each joined with its transform and moved by its velocity, then 10
// bodies despawned and 10 spawned (shots, hits). The baseline does the same on two
// plain arrays with swap-remove.
constexpr int kStepBodies = 1000;
constexpr int kStepChurn = 10;
const fix kStepTime = fix(1) / fix(60);

QorEntity SpawnBody(int i) {
    const QorEntity e = QorWorld::current().CreateEntity("body");
    e.AddComp<QorTransformComp>().position = FVector3(fix(i), fix(0), fix(0));
    e.AddComp<QorRigidbodyComp>().velocity = FVector3(fix(1), fix(i % 7), fix(0));
    return e;
}
void BM_GameStep(benchmark::State& state) {
    Run run;
    std::vector<QorEntity> bodies;
    for (int i = 0; i < kStepBodies; ++i) bodies.push_back(SpawnBody(i));
    const QorEntityCollection& table = run.world().entities();
    auto& rigidbodies = QorCompCollection<QorRigidbodyComp>::instance();
    std::mt19937 rng(5);
    for (auto _ : state) {
        for (int index : rigidbodies) {
            const auto entry = rigidbodies.Item(index);
            bool valid = false;
            QorTransformComp& t = table.FetchComp<QorTransformComp>(entry.entity, valid);
            if (valid) t.position += entry.comp.velocity * kStepTime;
        }
        for (int i = 0; i < kStepChurn; ++i) {
            QorEntity& e = bodies[rng() % bodies.size()];
            run.world().DestroyEntity(e);
            e = SpawnBody(i);
        }
    }
    PerEntity(state, kStepBodies);
}
void BM_PlainGameStep(benchmark::State& state) {
    std::vector<QorTransformComp> transforms(kStepBodies);
    std::vector<QorRigidbodyComp> rigidbodies(kStepBodies);
    for (int i = 0; i < kStepBodies; ++i) {
        transforms[static_cast<std::size_t>(i)].position = FVector3(fix(i), fix(0), fix(0));
        rigidbodies[static_cast<std::size_t>(i)].velocity = FVector3(fix(1), fix(i % 7), fix(0));
    }
    std::mt19937 rng(5);
    for (auto _ : state) {
        for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
            transforms[i].position += rigidbodies[i].velocity * kStepTime;
        }
        for (int i = 0; i < kStepChurn; ++i) {
            const std::size_t at = rng() % transforms.size();
            transforms[at] = transforms.back();
            rigidbodies[at] = rigidbodies.back();
            transforms.back().position = FVector3(fix(i), fix(0), fix(0));
            rigidbodies.back().velocity = FVector3(fix(1), fix(i % 7), fix(0));
        }
        benchmark::DoNotOptimize(transforms.data());
    }
    PerEntity(state, kStepBodies);
}
BENCHMARK(BM_GameStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainGameStep)->Unit(benchmark::kMicrosecond);

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond); }
void SizesAndKinds(benchmark::internal::Benchmark* b) {
    for (const int n : {kSmall, kLarge}) {
        for (const int withB : {0, 1}) b->Args({n, withB});
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Create)->Apply(SizesAndKinds);
BENCHMARK(BM_SparseCreate)->Apply(SizesAndKinds);
BENCHMARK(BM_Walk<WalkA>)->Name("BM_Walk")->Apply(Sizes);
BENCHMARK(BM_Walk<RangeForWalkA>)->Name("BM_RangeForWalk")->Apply(Sizes);
BENCHMARK(BM_PlainArrayWalk)->Apply(Sizes);
BENCHMARK(BM_Join)->Apply(Sizes);
BENCHMARK(BM_SparseJoin)->Apply(Sizes);
// Set-up is outside the timed region but not free: a fixed count per size.
BENCHMARK(BM_DestroyEveryOther)->Arg(kSmall)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyEveryOther)->Arg(kLarge)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SparseDestroyEveryOther)->Arg(kSmall)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SparseDestroyEveryOther)->Arg(kLarge)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveAdd)->Apply(Sizes);
BENCHMARK(BM_SparseRemoveAdd)->Apply(Sizes);
BENCHMARK(BM_WalkAfterChurn<WalkA>)->Name("BM_WalkAfterChurn")->Apply(Sizes);
BENCHMARK(BM_WalkAfterChurn<RangeForWalkA>)->Name("BM_RangeForWalkAfterChurn")->Apply(Sizes);

std::vector<bench::RatioPair> Pairs() {
    std::vector<bench::RatioPair> pairs;
    for (const int n : {kSmall, kLarge}) {
        const std::string size = n == kSmall ? "16K" : "1M";
        const std::string arg = "/" + std::to_string(n);
        for (const char* kind : {"/0", "/1"}) {
            pairs.push_back({"create " + std::string(kind[1] == '0' ? "1" : "2") + " comp " + size,
                             "BM_Create" + arg + kind, "BM_SparseCreate" + arg + kind, 2.0});
        }
        pairs.push_back({"walk " + size, "BM_Walk" + arg, "BM_PlainArrayWalk" + arg, 1.5});
        pairs.push_back({"range-for walk " + size, "BM_RangeForWalk" + arg, "BM_PlainArrayWalk" + arg, 0});
        pairs.push_back({"join " + size, "BM_Join" + arg, "BM_SparseJoin" + arg, n == kSmall ? 1.5 : 2.0});
        const std::string fixedCount = n == kSmall ? "/iterations:30" : "/iterations:3";
        pairs.push_back({"destroy half " + size, "BM_DestroyEveryOther" + arg + fixedCount,
                         "BM_SparseDestroyEveryOther" + arg + fixedCount, 2.0});
        pairs.push_back({"remove+add " + size, "BM_RemoveAdd" + arg, "BM_SparseRemoveAdd" + arg, 2.0});
        pairs.push_back(
            {"churned walk " + size, "BM_WalkAfterChurn" + arg, "BM_PlainArrayWalk" + arg, n == kLarge ? 3.5 : 0});
        pairs.push_back(
            {"range-for churned walk " + size, "BM_RangeForWalkAfterChurn" + arg, "BM_PlainArrayWalk" + arg, 0});
    }
    pairs.push_back({"1,000-body game step", "BM_GameStep", "BM_PlainGameStep", 0});
    return pairs;
}

}  // namespace

int main(int argc, char** argv) {
    // The C library moves its threshold for mapping large blocks up after each large
    // free, so without this a case would run on a heap shaped by the cases before it
    // (the sparse set's creation ran up to 2x faster after ours). Fixed at the
    // library's starting values, every case meets the allocator of a fresh process.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    return qor::bench::RunWithRatios(argc, argv, Pairs());
}
