// Filling and building the meshes of 1,000 poses of 30 slots with 4-vertex
// regions, against a plain loop that transforms the same vertices into the same
// interleaved buffer with the same colours and indices (target <= 1.3x). The
// "allocs" counter is the heap allocations per frame once warm (target 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "animation/model/qor_skeleton_util.h"
#include "animation/qor_skeleton_render_util.h"
#include "animation/qor_unity_mesh_util.h"
#include "bench_allocations.h"
#include "bench_ratios.h"

namespace {

// One frame covers 1,000 x 30 = 30,000 slots, which makes 120,000 vertices and 180,000 indices.
constexpr int kPoses = 1000;
constexpr int kSlots = 30;
constexpr int kBones = 6;

// Builds the same skeleton on every call, with no random part, so the two benchmarks work on equal
// input although each makes its own copy.
std::shared_ptr<qor::QorSkeletonData> Fighter() {
    auto d = std::make_shared<qor::QorSkeletonData>("fighter");
    for (int i = 0; i < kBones; ++i) {
        qor::QorBoneData b;
        b.name = "b" + std::to_string(i);
        b.index = i;
        // The bones form a single chain: bone 0 gets parent -1 and is the root, bone 5 hangs from
        // bone 4. The update items are added in the same order, so a parent comes before its
        // child.
        b.parentIndex = i - 1;
        b.x = 1.5f;
        b.rotation = 0.1f * static_cast<float>(i);
        b.scaleX = b.scaleY = 1;
        d->bones.push_back(b);
        d->updateItems.emplace_back(qor::QorSkeletonUpdateItemType::Bone, i);
    }
    // The one skin has to exist before the slot loop, which appends to skins[0].
    d->skins.emplace_back();
    auto region = std::make_shared<qor::QorAtlasRegion>("r");
    region->material = qor::engine::Handle<qor::engine::Material>::Make("atlas");
    for (int s = 0; s < kSlots; ++s) {
        auto a = std::make_shared<qor::QorRegionAttachmentData>("a" + std::to_string(s));
        // Shifts the quads along x in a cycle of five: slot 7 gets x = 2 and spans 2 to 3.
        const float x = static_cast<float>(s % 5);
        a->vertices = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}};
        a->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        a->colors.assign(4, qor::float4{1, 0.9f, 0.8f, 1});
        // Two triangles share the corners 0 and 2. The indices are local to the slot and have to
        // be moved by the slot's first vertex when slots are joined in one mesh.
        a->triangles = {0, 1, 2, 2, 3, 0};
        a->region = region;
        qor::QorSlotData slot;
        slot.index = s;
        slot.name = "s" + std::to_string(s);
        // Spreads the slots evenly, five to a bone: slot 7 follows bone 1.
        slot.boneIndex = s % kBones;
        slot.multiplyColor = {1, 1, 1, 0.5f};
        // The attachment index is the slot's own number, which is also the position at which its
        // attachment is appended to the skin below.
        slot.attachmentIndex = s;
        d->slots.push_back(slot);
        d->skins[0].slotAttachments.push_back({a->name, {s, a}});
    }
    d->maxVertexCount = kSlots * 4;
    // Despite the name this is a count of indices, six per slot and 180 in all, not of triangles.
    d->maxTriangleCount = kSlots * 6;
    return d;
}

void BM_FillAndBuild(benchmark::State& state) {
    auto data = Fighter();
    std::vector<qor::QorSkeleton> poses(kPoses);
    std::vector<qor::QorRenderData> meshes(kPoses);
    for (int i = 0; i < kPoses; ++i) {
        qor::QorSkeletonUtil::Reset(poses[static_cast<std::size_t>(i)], data);
        // Takes a raw pointer, while `data` keeps the skeleton alive until the function returns.
        qor::QorSkeletonRenderUtil::Initialize(meshes[static_cast<std::size_t>(i)], data.get());
    }
    const auto frame = [&] {
        for (std::size_t i = 0; i < poses.size(); ++i) {
            qor::QorRenderData& rd = meshes[i];
            qor::QorSkeletonRenderUtil::Draw(poses[i], rd, 1.0f);
            // Drops last frame's materials and submeshes before BuildMesh fills the lists again.
            // clear() keeps their capacity, so a warm frame can do this without the heap.
            rd.materials.clear();
            rd.submeshes.clear();
            qor::QorUnityMeshUtil::BuildMesh(rd);
        }
    };
    frame();  // the first frame sizes the lists
    // Read after the sizing frame, so only allocations of the timed frames are counted.
    const long long before = qor::bench::g_allocations.load();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(meshes.back().vertices.back().position.x);
    }
    state.counters["allocs"] = static_cast<double>(qor::bench::g_allocations.load() - before) /
                               static_cast<double>(std::max<long long>(static_cast<long long>(state.iterations()), 1));
    state.SetItemsProcessed(state.iterations() * kPoses * kSlots);
}

// The same work written straight: per slot, the bone's matrix on four vertices,
// premultiplied colours and the uv into one interleaved buffer, then the indices.
void BM_PlainBaseline(benchmark::State& state) {
    auto data = Fighter();
    std::vector<qor::QorSkeleton> poses(kPoses);
    // The poses are set once and do not change between frames, here or in BM_FillAndBuild, so
    // neither loop includes any animation.
    for (auto& p : poses) qor::QorSkeletonUtil::Reset(p, data);
    // The buffers get their final size before timing, and the loop writes through raw pointers, so
    // it allocates nothing and checks no bounds.
    std::vector<std::vector<qor::QorVertex>> vertices(kPoses, std::vector<qor::QorVertex>(kSlots * 4));
    std::vector<std::vector<std::uint16_t>> indices(kPoses, std::vector<std::uint16_t>(kSlots * 6));
    for (auto _ : state) {
        for (std::size_t i = 0; i < poses.size(); ++i) {
            const qor::QorSkeleton& pose = poses[i];
            qor::QorVertex* out = vertices[i].data();
            std::uint16_t* idx = indices[i].data();
            std::uint16_t base = 0;
            for (const std::int32_t s : pose.drawOrder) {
                const qor::QorSlot& slot = pose.slots[static_cast<std::size_t>(s)];
                // The cast is unchecked. It holds because Fighter gives every slot a region
                // attachment.
                const auto& a = static_cast<const qor::QorRegionAttachmentData&>(*slot.attachment);
                const qor::QorBone& bone = pose.bones[static_cast<std::size_t>(slot.data->boneIndex)];
                for (std::size_t j = 0; j < 4; ++j) {
                    const qor::float3 v = a.vertices[j];
                    const qor::float4 c = a.colors[j];
                    // The slot's alpha goes into the colour as well: vertex colour (1, 0.9, 0.8,
                    // 1) with slot colour (1, 1, 1, 0.5) gives alpha 0.5 and the output (0.5,
                    // 0.45, 0.4, 0.5).
                    const float alpha = c.w * slot.multiplyColor.w;
                    *out++ = {{bone.worldX + v.x * bone.a + v.y * bone.b, bone.worldY + v.x * bone.c + v.y * bone.d, 0},
                              a.uvs[j],
                              {c.x * slot.multiplyColor.x * alpha, c.y * slot.multiplyColor.y * alpha,
                               c.z * slot.multiplyColor.z * alpha, alpha}};
                }
                // Moves the local indices to the slot's vertices: the third slot drawn has base 8
                // and writes 8, 9, 10, 10, 11, 8. The largest index is 29 x 4 + 3 = 119, well
                // within 16 bits.
                for (const std::int32_t t : a.triangles) *idx++ = static_cast<std::uint16_t>(base + t);
                base = static_cast<std::uint16_t>(base + 4);
            }
        }
        benchmark::DoNotOptimize(vertices.back().back().position.x);
    }
    state.SetItemsProcessed(state.iterations() * kPoses * kSlots);
}

BENCHMARK(BM_FillAndBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The fill and build may take at most 1.3 times the plain loop, measured in CPU time of the
    // thread.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"skeleton mesh fill+build", "BM_FillAndBuild", "BM_PlainBaseline", 1.3}},
                                     qor::bench::RatioTime::ThreadCpu);
}
