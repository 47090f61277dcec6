// The player step of 1,000 players on a 30-bone skeleton whose bones each have a
// rotate and a translate timeline of 16 keys, against a plain loop that looks up
// and blends the same keys and composes the same matrices with double trigonometry
// (target <= 1.5x). The player update system is also timed one by one and on the
// platform's worker threads, for the worker mode's speed-up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_player_systems.h"
#include "animation/qor_skeleton_systems.h"
#include "bench_ratios.h"
#include "ecs/ecs.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_settings.h"

namespace {

using namespace qor;

constexpr int kPlayers = 1000;
constexpr int kBones = 30;
constexpr int kKeys = 16;
constexpr float kStep = 1.0f / 60.0f;

// Runs from 0 for key 0 to 1 for key 15 in ascending order, which the search in NextKey depends
// on.
float KeyTime(int k) { return static_cast<float>(k) / (kKeys - 1); }
// Angles lie between -1 and 1. These key functions feed both the skeleton and the plain arrays, so
// a change here reaches both sides of the comparison.
float KeyAngle(int bone, int k) { return 0.2f * static_cast<float>((k * 7 + bone) % 11) - 1.0f; }
float KeyX(int bone, int k) { return 0.1f * static_cast<float>((k + bone) % 5); }
float KeyY(int bone, int k) { return -0.05f * static_cast<float>((k * 3 + bone) % 4); }

std::shared_ptr<QorSkeletonData> Skeleton() {
    auto d = std::make_shared<QorSkeletonData>("chain");
    QorAnimationData wave("wave");
    // Equal to the time of the last key, and the length at which the plain loop wraps.
    wave.duration = fix::One;
    for (int i = 0; i < kBones; ++i) {
        QorBoneData b;
        b.name = "b" + std::to_string(i);
        b.index = i;
        // The plain loop depends on this chain: it takes the bone before as the parent.
        b.parentIndex = i - 1;
        b.x = 1.5f;
        b.rotation = 0.05f * static_cast<float>(i);
        b.scaleX = b.scaleY = 1;
        d->bones.push_back(b);
        d->updateItems.emplace_back(QorSkeletonUpdateItemType::Bone, i);
        QorRotateTimeline r;
        QorTranslateTimeline t;
        r.boneIndex = t.boneIndex = i;
        for (int k = 0; k < kKeys; ++k) {
            QorRotateTimeline::Keyframe rk;
            rk.time = fix(KeyTime(k));
            rk.angle = KeyAngle(i, k);
            r.frames.push_back(rk);
            QorTranslateTimeline::Keyframe tk;
            tk.time = rk.time;
            tk.offset = {KeyX(i, k), KeyY(i, k)};
            t.frames.push_back(tk);
        }
        wave.rotateTimelines.push_back(r);
        wave.translateTimelines.push_back(t);
    }
    // The animation is copied in here, after its timelines are complete; later changes to `wave`
    // would not reach the data.
    d->animations = {wave};
    d->skins.emplace_back();
    return d;
}

// One transform and one player component serve all players, while each player has its own runtime
// state and skeleton.
void BM_PlayerStep(benchmark::State& state) {
    const auto data = Skeleton();
    QorTransformComp transform;
    QorReset(transform);
    QorPlayerComp player;
    QorReset(player);
    player.animationName = "wave";
    player.loop = true;
    std::vector<QorPlayerRuntimeComp> runtimes(kPlayers);
    std::vector<QorSkeleton> poses(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        runtimes[static_cast<std::size_t>(i)].Reset();
        QorSkeletonUtil::Reset(poses[static_cast<std::size_t>(i)], data);
    }
    for (auto _ : state) {
        for (int i = 0; i < kPlayers; ++i)
            QorPlayerUtil::Update(i, nullptr, transform, player, runtimes[static_cast<std::size_t>(i)],
                                  poses[static_cast<std::size_t>(i)], kStep);
        benchmark::DoNotOptimize(poses.back().bones.back().a);
    }
    // Counts bones, 30,000 per iteration, as the plain loop does, so both report time per bone.
    state.SetItemsProcessed(state.iterations() * kPlayers * kBones);
}

// Flat key arrays and poses: find the key pair, blend, compose.
struct PlainKeys {
    float time[kKeys], angle[kBones][kKeys], x[kBones][kKeys], y[kBones][kKeys];
};
// Per bone, a, b, c and d form the 2x2 world matrix with rows (a, b) and (c, d); worldX and worldY
// are its position.
struct PlainPose {
    float time = 0;
    float a[kBones], b[kBones], c[kBones], d[kBones], worldX[kBones], worldY[kBones];
};

// Binary search for the first key later than `t`, or the last key when there is none; `times` must
// ascend. For t = 0.5 the range narrows from 0..15 to 8..15, 8..11, 8..9 and then 8, since key 7
// is at 0.467 and key 8 at 0.533. A time equal to a key gives the key after it.
int NextKey(const float* times, float t) {
    int low = 0, high = kKeys - 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (times[mid] <= t) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return low;
}

// The cast selects the double overload; a float argument would be computed in single precision.
float Cos(float v) { return static_cast<float>(std::cos(static_cast<double>(v))); }
float Sin(float v) { return static_cast<float>(std::sin(static_cast<double>(v))); }

void BM_PlainBaseline(benchmark::State& state) {
    const auto data = Skeleton();
    PlainKeys keys;
    for (int k = 0; k < kKeys; ++k) {
        keys.time[k] = KeyTime(k);
        for (int i = 0; i < kBones; ++i) keys.angle[i][k] = KeyAngle(i, k), keys.x[i][k] = KeyX(i, k);
        for (int i = 0; i < kBones; ++i) keys.y[i][k] = KeyY(i, k);
    }
    std::vector<PlainPose> poses(kPlayers);
    // A quarter turn in radians, the angle from a bone's x axis to its y axis.
    constexpr float q = 1.5707964f;
    for (auto _ : state) {
        for (PlainPose& p : poses) {
            p.time += kStep;
            // Wraps only past 1: 1.01 becomes 0.01, while exactly 1 stays and shows the last key.
            if (p.time > 1) p.time = std::fmod(p.time, 1.0f);
            const int next = p.time >= keys.time[kKeys - 1] ? kKeys - 1 : NextKey(keys.time, p.time);
            const int prev = next > 0 ? next - 1 : 0;
            const float span = keys.time[next] - keys.time[prev];
            // The share of the way from `prev` to `next`. At time 0.5, between keys 7 and 8, it is
            // 0.033 / 0.067 = 0.5. An empty span gives 0 and no division.
            const float f = span > 0 ? (p.time - keys.time[prev]) / span : 0;
            // The identity matrix at the origin acts as the parent of bone 0.
            float pa = 1, pb = 0, pc = 0, pd = 1, px = 0, py = 0;
            for (int i = 0; i < kBones; ++i) {
                const auto& bone = data->bones[static_cast<std::size_t>(i)];
                // A straight blend is enough: two keys differ by at most 2 radians, less than half
                // a turn, so there is no shorter way round.
                const float angle = keys.angle[i][prev] + f * (keys.angle[i][next] - keys.angle[i][prev]);
                const float x = bone.x + keys.x[i][prev] + f * (keys.x[i][next] - keys.x[i][prev]);
                const float y = bone.y + keys.y[i][prev] + f * (keys.y[i][next] - keys.y[i][prev]);
                const float rx = bone.rotation + angle, ry = rx + q;
                const float la = Cos(rx) * bone.scaleX, lb = Cos(ry) * bone.scaleY;
                const float lc = Sin(rx) * bone.scaleX, ld = Sin(ry) * bone.scaleY;
                // The local offset goes through the parent's matrix, then the parent's position is
                // added.
                p.worldX[i] = pa * x + pb * y + px;
                p.worldY[i] = pc * x + pd * y + py;
                p.a[i] = pa * la + pb * lc, p.b[i] = pa * lb + pb * ld;
                p.c[i] = pc * la + pd * lc, p.d[i] = pc * lb + pd * ld;
                // Hands this bone's result on as the next bone's parent. It has to follow the
                // lines above, which still read the old parent values.
                pa = p.a[i], pb = p.b[i], pc = p.c[i], pd = p.d[i], px = p.worldX[i], py = p.worldY[i];
            }
        }
        benchmark::DoNotOptimize(poses.back().a[kBones - 1]);
    }
    state.SetItemsProcessed(state.iterations() * kPlayers * kBones);
}

// The update system over a world of players; the argument turns the worker mode on.
void BM_PlayerSystem(benchmark::State& state) {
    auto settings = std::make_unique<QorSettings>();
    // Must be set before the next line, which moves the settings away and leaves this pointer
    // null.
    settings->animatorMultithreading = state.range(0) != 0;
    QorSettings::SetInstance(std::move(settings));
    QorSystemTable table;
    AddAnimationSystems(table);
    QorSystemManager manager;
    QorWorld world;
    world.Initialize();
    manager.Initialize(table, "Bench");
    const auto data = Skeleton();
    for (int i = 0; i < kPlayers; ++i) {
        const QorEntity e = world.CreateEntity("player");
        e.AddComp<QorTransformComp>();
        QorSkeletonComp skeleton = QorSystem::CreateComp<QorSkeletonComp>();
        // The data is assigned before the component is added, so the entity receives it already
        // filled.
        skeleton.skeletonData = data;
        e.AddComp<QorSkeletonComp>(skeleton);
        QorPlayerComp& player = e.AddComp<QorPlayerComp>();
        player.animationName = "wave";
        player.loop = true;
    }
    QorFrameInfo frame;
    frame.deltaTime = QorSettings::frameInterval;
    // Updated directly, not through the manager, so the timing covers this one system.
    QorPlayerUpdateSystem system;
    for (auto _ : state) system.Update(&frame);
    state.SetItemsProcessed(state.iterations() * kPlayers * kBones);
    world.Dispose();
    manager.Dispose();
    // Removes the instance after the world and manager are disposed, so each run installs its own
    // worker setting.
    QorSettings::SetInstance(nullptr);
}

BENCHMARK(BM_PlayerStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBaseline)->Unit(benchmark::kMicrosecond);
// Wall time is needed because work done on other threads does not show in this thread's CPU time.
// UseRealTime also adds the "/real_time" suffix that main looks up.
BENCHMARK(BM_PlayerSystem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The second ratio has no target. It divides the time without workers by the time with them,
    // so 900 over 300 microseconds would read as a speed-up of 3.
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"player step per bone", "BM_PlayerStep", "BM_PlainBaseline", 1.5},
         {"worker speed-up", "BM_PlayerSystem/0/real_time", "BM_PlayerSystem/1/real_time"}});
}
