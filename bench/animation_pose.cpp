// The world-transform pass of 1,000 poses of 30 bones against a plain loop that
// composes the same matrices with the same double trigonometry (target <= 1.3x).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "animation/model/qor_skeleton_util.h"
#include "bench_ratios.h"

namespace {

// Times two ways of composing world matrices for the same chain of bones: QorSkeletonUtil over
// full skeletons, and a loop over flat arrays. Both take their local values from Chain() before
// timing starts, then recompute every pose on each iteration. They report 30,000 items an
// iteration, one per bone of each pose, so their rates compare directly.
constexpr int kPoses = 1000;
constexpr int kBones = 30;

// Each bone hangs from the one before it, and bone 0 gets parent -1. Parents therefore precede
// children in both bones and updateItems, which lets the baseline use i - 1 as the parent without
// storing it.
std::shared_ptr<qor::QorSkeletonData> Chain() {
    auto d = std::make_shared<qor::QorSkeletonData>("chain");
    for (int i = 0; i < kBones; ++i) {
        qor::QorBoneData b;
        b.name = "b" + std::to_string(i);
        b.index = i;
        b.parentIndex = i - 1;
        b.x = 1.5f;
        b.y = 0.25f * static_cast<float>(i % 3);
        b.rotation = 0.05f * static_cast<float>(i);
        b.scaleX = 1.01f;
        b.scaleY = 0.99f;
        d->bones.push_back(b);
        d->updateItems.emplace_back(qor::QorSkeletonUpdateItemType::Bone, i);
    }
    d->skins.emplace_back();
    return d;
}

void BM_WorldPass(benchmark::State& state) {
    auto data = Chain();
    std::vector<qor::QorSkeleton> poses(kPoses);
    for (auto& p : poses) qor::QorSkeletonUtil::Reset(p, data);
    for (auto _ : state) {
        for (auto& p : poses) qor::QorSkeletonUtil::UpdateWorldTransform(p);
        benchmark::DoNotOptimize(poses.back().bones.back().a);
    }
    state.SetItemsProcessed(state.iterations() * kPoses * kBones);
}

// The same matrices from flat arrays: local values in, world values out.
struct Plain {
    float x[kBones], y[kBones], rotation[kBones], scaleX[kBones], scaleY[kBones], shearX[kBones], shearY[kBones];
    float a[kBones], b[kBones], c[kBones], d[kBones], worldX[kBones], worldY[kBones];
};

// The cast selects the double overload of std::cos; a float argument would pick the float one and
// change the work being compared.
float Cos(float v) { return static_cast<float>(std::cos(static_cast<double>(v))); }
float Sin(float v) { return static_cast<float>(std::sin(static_cast<double>(v))); }

void BM_PlainBaseline(benchmark::State& state) {
    auto data = Chain();
    std::vector<Plain> poses(kPoses);
    for (auto& p : poses) {
        for (int i = 0; i < kBones; ++i) {
            const auto& b = data->bones[static_cast<std::size_t>(i)];
            p.x[i] = b.x, p.y[i] = b.y, p.rotation[i] = b.rotation, p.scaleX[i] = b.scaleX;
            p.scaleY[i] = b.scaleY, p.shearX[i] = b.shearX, p.shearY[i] = b.shearY;
        }
    }
    // A quarter turn in radians, the angle from the x axis to the y axis. With no rotation or
    // shear, a is scaleX, d is scaleY, and b and c are about 0.
    constexpr float q = 1.5707964f;
    for (auto _ : state) {
        for (auto& p : poses) {
            // The root's local matrix is already its world matrix, so it is done apart and the
            // loop needs no parent test.
            const float rx0 = p.rotation[0] + p.shearX[0], ry0 = p.rotation[0] + q + p.shearY[0];
            p.a[0] = Cos(rx0) * p.scaleX[0], p.b[0] = Cos(ry0) * p.scaleY[0];
            p.c[0] = Sin(rx0) * p.scaleX[0], p.d[0] = Sin(ry0) * p.scaleY[0];
            p.worldX[0] = p.x[0], p.worldY[0] = p.y[0];
            for (int i = 1; i < kBones; ++i) {
                const int j = i - 1;
                const float rx = p.rotation[i] + p.shearX[i], ry = p.rotation[i] + q + p.shearY[i];
                const float la = Cos(rx) * p.scaleX[i], lb = Cos(ry) * p.scaleY[i];
                const float lc = Sin(rx) * p.scaleX[i], ld = Sin(ry) * p.scaleY[i];
                // The parent's slot j must be finished first. With zero shear, bone 1 lands at x =
                // 1.01 * 1.5 + 1.5 = 3.015 and y = 0.99 * 0.25 = 0.2475.
                p.worldX[i] = p.a[j] * p.x[i] + p.b[j] * p.y[i] + p.worldX[j];
                p.worldY[i] = p.c[j] * p.x[i] + p.d[j] * p.y[i] + p.worldY[j];
                p.a[i] = p.a[j] * la + p.b[j] * lc, p.b[i] = p.a[j] * lb + p.b[j] * ld;
                p.c[i] = p.c[j] * la + p.d[j] * lc, p.d[i] = p.c[j] * lb + p.d[j] * ld;
            }
        }
        benchmark::DoNotOptimize(poses.back().a[kBones - 1]);
    }
    state.SetItemsProcessed(state.iterations() * kPoses * kBones);
}

BENCHMARK(BM_WorldPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv, {{"pose world pass", "BM_WorldPass", "BM_PlainBaseline", 1.3}},
                                     qor::bench::RatioTime::ThreadCpu);
}
