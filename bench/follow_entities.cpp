// The follow system over 1,000 follow comps whose entities are named by script
// entity ids, against a loop that resolves the same ids in a plain array and does
// the same fix arithmetic on the same transforms: at most 2x, and no heap
// allocation per step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_allocations.h"
#include "bench_presentation_run.h"
#include "bench_ratios.h"
#include "presentation/game/systems/game_presentation_systems.h"
#include "script/qor_lua_entity_db.h"

namespace {

using namespace qor;

constexpr int kFollows = 1000;

// Target i gets the odd id 2i + 1 and its follower the even id 2i + 2, so the ids run from 1 to
// 2000 without a gap; PlainArray relies on that numbering.
struct FollowRun : qor::bench::PresentationRun {
    FollowRun() : PresentationRun(AddGamePresentationSystems) {
        for (int i = 0; i < kFollows; ++i) {
            const int targetId = 2 * i + 1;
            const int followId = 2 * i + 2;
            const QorEntity target = QorLuaEntityDatabase::CreateEntity(targetId, targetId, "target");
            const QorEntity follower = QorLuaEntityDatabase::CreateEntity(followId, followId, "follower");
            QorTransformComp t = QorSystem::CreateComp<QorTransformComp>();
            t.position = FVector3(fix(i), fix(2), fix(-i));
            target.AddComp<QorTransformComp>(t);
            // Followers start at the origin but keep the target's scale, since the same comp is
            // reused.
            t.position = FVector3();
            follower.AddComp<QorTransformComp>(t);
            FollowEntityComp f = QorSystem::CreateComp<FollowEntityComp>();
            f.targetId = targetId;
            f.followId = followId;
            f.followFlip = true;
            f.offset = FVector3(fix(1), fix(0), fix(1) / fix(2));
            // Half the remaining gap on x and z closes per step and y never moves. For i = 10 the
            // goal on x is 10 + 1 = 11, so a follower goes 0, 5.5, 8.25.
            f.axis = FVector3(fix(1) / fix(2), fix(0), fix(1) / fix(2));
            follower.AddComp<FollowEntityComp>(f);
        }
    }
    // The script ids end before the world does.
    ~FollowRun() { QorLuaEntityDatabase::Clear(); }
};

// Takes `before` as read after the warm step, so only the timed steps count; a run of no
// iterations divides by 1 instead of 0.
void CountAllocations(benchmark::State& state, long long before) {
    const auto steps = state.iterations() > 0 ? state.iterations() : 1;
    state.counters["allocs_per_step"] =
        static_cast<double>(qor::bench::g_allocations.load() - before) / static_cast<double>(steps);
    state.SetItemsProcessed(state.iterations() * kFollows);
}

void FollowSystem(benchmark::State& state) {
    // Used only for its lifetime: it makes the entities that the system follows and clears their
    // ids at the end.
    FollowRun r;
    FollowEntitySystem system;
    system.LateUpdate(nullptr);  // warm
    const long long before = qor::bench::g_allocations.load();
    for (auto _ : state) system.LateUpdate(nullptr);
    CountAllocations(state, before);
}

// The same ids resolved through a plain array of transforms, the same steps.
void PlainArray(benchmark::State& state) {
    FollowRun r;
    // Indexed directly by script id, so it has 2001 slots and slot 0 stays null.
    std::vector<QorTransformComp*> byId(2 * kFollows + 1, nullptr);
    std::vector<FollowEntityComp> follows;
    for (int id = 1; id <= 2 * kFollows; ++id) {
        QorEntity e;
        QorLuaEntityDatabase::TryGetEntity(id, e);
        byId[static_cast<std::size_t>(id)] = &e.GetComp<QorTransformComp>();
        // Even ids are the followers. Their follow comps are copied, while the transforms are
        // reached by pointer and written in place.
        if (id % 2 == 0) follows.push_back(e.GetComp<FollowEntityComp>());
    }
    auto step = [&] {
        for (FollowEntityComp& comp : follows) {
            QorTransformComp* target = byId[static_cast<std::size_t>(comp.targetId)];
            QorTransformComp* own = byId[static_cast<std::size_t>(comp.followId)];
            // Does not happen here, as every id was filled above, but the test is part of the
            // timed work.
            if (target == nullptr || own == nullptr) continue;
            // A negative product means the two face opposite ways. Turning the follower makes it
            // positive, so the offset is mirrored once per turn and not on every step. Both scales
            // start equal here, so the branch is not taken.
            if (comp.followFlip && target->scale.x * own->scale.x < fix()) {
                own->scale.x = -own->scale.x;
                comp.offset.x = -comp.offset.x;
            }
            const FVector3 delta = target->position + comp.offset - own->position;
            own->position =
                own->position + FVector3(delta.x * comp.axis.x, delta.y * comp.axis.y, delta.z * comp.axis.z);
        }
    };
    // One untimed step, to match the warm call in FollowSystem.
    step();
    const long long before = qor::bench::g_allocations.load();
    for (auto _ : state) step();
    CountAllocations(state, before);
}

}  // namespace

BENCHMARK(FollowSystem)->Name("follow/system")->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainArray)->Name("follow/plain_array")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The names must match those given to Name() above; 2.0 is the highest accepted ratio of
    // system to plain array.
    return qor::bench::RunWithRatios(argc, argv, {{"follow", "follow/system", "follow/plain_array", 2.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
