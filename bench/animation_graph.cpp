// The graph update of 1,000 entities, each a state machine over a 1D blend of three
// animations on a 30-bone skeleton, against applying the same three tracks with the
// track passes directly (target <= 1.5x). Heap allocations per entity update, once
// warm, are counted by this binary's operator new.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_blend_tree.h"
#include "animation/qor_skeleton_comps.h"
#include "animation/qor_state_machine.h"
#include "bench_allocations.h"
#include "bench_ratios.h"
#include "ecs/base_components.h"

namespace {

using namespace qor;
using namespace qor::animator;

constexpr int kEntities = 1000;
constexpr int kBones = 30;
constexpr int kKeys = 16;
const fix kStep = fix::FromRaw(71582792);  // 1/60 s

// Builds a chain of bones with three animations, each holding a rotate and a translate timeline
// for every bone, so no bone is skipped by any track.
std::shared_ptr<QorSkeletonData> Skeleton() {
    auto d = std::make_shared<QorSkeletonData>("chain");
    for (int i = 0; i < kBones; ++i) {
        QorBoneData b;
        b.name = "b" + std::to_string(i);
        b.index = i;
        // Bone 0 gets -1 and is the root; every other bone hangs from the one before it.
        b.parentIndex = i - 1;
        b.x = 1.5f;
        b.scaleX = b.scaleY = 1;
        d->bones.push_back(b);
        // Items follow bone order, which puts each parent ahead of its child.
        d->updateItems.emplace_back(QorSkeletonUpdateItemType::Bone, i);
    }
    d->skins.emplace_back();
    const char* names[] = {"a", "b", "c"};
    for (int n = 0; n < 3; ++n) {
        QorAnimationData anim(names[n]);
        // Gives 1, 1.5 and 2 seconds for n = 0, 1 and 2, so the three tracks differ in length.
        anim.duration = fix(1 + n) / fix(2) + fix::Half;
        for (int i = 0; i < kBones; ++i) {
            QorRotateTimeline r;
            QorTranslateTimeline t;
            r.boneIndex = t.boneIndex = i;
            for (int k = 0; k < kKeys; ++k) {
                QorRotateTimeline::Keyframe rk;
                // Spreads the keys evenly, with key 0 at time 0 and key 15 exactly at the
                // duration.
                rk.time = anim.duration * fix(k) / fix(kKeys - 1);
                // The remainder runs from 0 to 10, so angles stay within -0.5 to 0.5. For bone 2
                // of "b", key 1 gives 0.5 and key 2 gives 0.1; neighbouring keys differ and the
                // blend has work to do.
                rk.angle = 0.1f * static_cast<float>((k * 7 + i + n) % 11) - 0.5f;
                r.frames.push_back(rk);
                QorTranslateTimeline::Keyframe tk;
                tk.time = rk.time;
                tk.offset = {0.05f * static_cast<float>((k + i) % 5), 0.02f * static_cast<float>(n)};
                t.frames.push_back(tk);
            }
            anim.rotateTimelines.push_back(r);
            anim.translateTimelines.push_back(t);
        }
        // The order of insertion makes "a", "b" and "c" the animation indices 0, 1 and 2 that
        // BM_TrackPasses uses.
        d->animations.push_back(anim);
    }
    return d;
}

// A machine whose one state embeds a 1D blend of "a", "b" and "c" at 0, 0.5 and 1.
std::shared_ptr<QorSMGraph> Graph() {
    auto bt = std::make_shared<QorBTGraph>("blend");
    auto& blend = bt->AddNode(std::make_shared<QorBTNode_1D>());
    blend.parameterName = "x";
    bt->primeNodeID = blend.ID;
    // Connections are made in the same order as `blend.values` lists its positions, so "a" stands
    // at 0, "b" at 0.5 and "c" at 1.
    for (const char* n : {"a", "b", "c"}) {
        auto anim = std::make_shared<QorBTNode_Animation>();
        anim->animation = n;
        bt->Connect(blend, bt->AddNode(anim), std::make_shared<QorBTConnection>());
    }
    blend.values = {fix::Zero, fix::Half, fix::One};
    auto sm = std::make_shared<QorSMGraph>("machine");
    auto& state = sm->AddNode(std::make_shared<QorSMNode_SubGraph>());
    state.value = bt;
    sm->primeNodeID = state.ID;
    return sm;
}

// What each entity owns; the graph and the skeleton data are shared by all of them.
struct Entity {
    QorGraphRuntimeComp runtime;
    QorSkeleton skeleton;
};

void BM_GraphUpdate(benchmark::State& state) {
    const auto data = Skeleton();
    const auto graph = Graph();
    // The parameter "x" is set to 0.25, halfway between "a" at 0 and "b" at 0.5. That means
    // weights of 0.5, 0.5 and 0, the ones BM_TrackPasses applies by hand.
    QorGraphComp graphComp;
    QorReset(graphComp);
    (*graphComp.parameters)["x"] = fix::Half / fix(2);
    QorTransformComp transform;
    QorReset(transform);
    std::vector<Entity> entities(kEntities);
    // One path object serves every entity, so `update` clears it before each call.
    QorGraphPath path;
    for (Entity& e : entities) {
        QorReset(e.runtime);
        e.runtime.graph = graph;
        graph->InitializeParameters(e.runtime);
        graph->InitializeComp(e.runtime, *data, path);
        // Set by hand because the two initialising calls above are made directly here.
        e.runtime.initialized = true;
        QorSkeletonUtil::Reset(e.skeleton, data);
    }
    const auto update = [&] {
        for (Entity& e : entities) {
            path.Clear();
            QorGraphUtil::Update(-1, nullptr, transform, graphComp, e.runtime, e.skeleton, kStep, path);
        }
    };
    for (int i = 0; i < 3; ++i) update();  // warm
    // Read after the setup and three warm-up rounds, so that first-use allocations stay out of the
    // count.
    const long long before = qor::bench::g_allocations.load();
    std::uint64_t updates = 0;
    for (auto _ : state) {
        update();
        updates += kEntities;
        benchmark::DoNotOptimize(entities.back().skeleton.bones.back().a);
    }
    // Averages over single entity updates: 5 allocations in 10 iterations give 5 / 10,000 =
    // 0.0005. The guard avoids a division by zero when the loop did not run.
    state.counters["allocs/update"] = static_cast<double>(qor::bench::g_allocations.load() - before) /
                                      static_cast<double>(updates == 0 ? 1 : updates);
    // An item is one entity here and in BM_TrackPasses, which keeps the two rates comparable.
    state.SetItemsProcessed(state.iterations() * kEntities);
}

// The same three tracks, weights and passes, without the graph.
void BM_TrackPasses(benchmark::State& state) {
    const auto data = Skeleton();
    struct Plain {
        QorTrack tracks[3];
        QorSkeleton skeleton;
    };
    std::vector<Plain> entities(kEntities);
    for (Plain& e : entities) {
        for (int n = 0; n < 3; ++n) e.tracks[n].animationIndex = n;
        QorSkeletonUtil::Reset(e.skeleton, data);
    }
    const fix weights[] = {fix::Half, fix::Half, fix::Zero};
    for (auto _ : state) {
        for (Plain& e : entities) {
            QorRootMotionUtil::Reset(e.skeleton.rootMotion);
            // Set after the reset in each frame, so the reset cannot undo it.
            e.skeleton.rootMotion.enabled = true;
            // Each frame starts again from the setup pose; otherwise the blend would build on the
            // previous frame's result.
            QorSkeletonUtil::SetToSetupPose(e.skeleton);
            QorSkeletonMaskUtil::Reset(e.skeleton.mask);
            // "c" is updated too, although its weight is 0, so each entity always makes three
            // track updates.
            for (int n = 0; n < 3; ++n) QorGraphUtil::UpdateTrack(e.tracks[n], e.skeleton, kStep, weights[n], true);
            // All tracks finish one kind of timeline before the next kind starts, hence three
            // loops and not one.
            for (const QorTrack& t : e.tracks) QorTrackUtil::UpdateAttachmentTimelines(t, e.skeleton);
            for (const QorTrack& t : e.tracks) QorTrackUtil::UpdateBlendableTimelines(t, e.skeleton);
            for (const QorTrack& t : e.tracks) QorTrackUtil::UpdateDrawOrderTimelines(t, e.skeleton);
            QorSkeletonUtil::ResolveBoneRotations(e.skeleton);
            // Comes last because world transforms are composed from the local values the passes
            // above have written.
            QorSkeletonUtil::UpdateWorldTransform(e.skeleton);
        }
        benchmark::DoNotOptimize(entities.back().skeleton.bones.back().a);
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}

BENCHMARK(BM_GraphUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrackPasses)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered functions. The first is divided by the second, and 1.5
    // is the target for that quotient.
    return qor::bench::RunWithRatios(argc, argv, {{"graph update per entity", "BM_GraphUpdate", "BM_TrackPasses", 1.5}},
                                     qor::bench::RatioTime::ThreadCpu);
}
