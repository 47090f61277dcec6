// The shared drop shadow's mesh step on a graphic of 1,000 quads (6,000
// triangle-list vertices), against a loop duplicating and shifting the same
// vertices in a reserved vector (target <= 1.5x). Each side's input is laid
// out again outside the timing. Heap allocations per pass, once the pooled
// lists are warm, are reported as "allocs/pass" (target 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "game/gui/effects/unified_shadow.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/vertex_helper.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Times a shadow component's mesh pass against a loop that does the same doubling on a flat vertex
// list. Corner supplies the vertices to both sides, as quads through FillQuads and as triangle
// corners in the direct loop. Each pass enlarges its own input, so both sides lay the 1,000 quads
// out afresh with the timer paused.
constexpr int kQuads = 1000;

// Bit 0 of corner selects the right side and bit 1 the upper one. Corner 3 of quad 41 lies at (18,
// 18) with uv (1, 1) and alpha 203.
UIVertex Corner(int quad, int corner) {
    UIVertex v;
    v.position = {static_cast<float>(quad % 40) * 10.0f + static_cast<float>(corner & 1) * 8.0f,
                  static_cast<float>(quad / 40) * 10.0f + static_cast<float>(corner >> 1) * 8.0f, 0.0f};
    v.color = {255, 255, 255, static_cast<unsigned char>(200 + corner)};
    v.uv0 = {static_cast<float>(corner & 1), static_cast<float>(corner >> 1), 0.0f, 0.0f};
    return v;
}

void FillQuads(VertexHelper& vh) {
    vh.Clear();
    for (int q = 0; q < kQuads; ++q) {
        // The order 0, 2, 3, 1 walks round the edge; plain counting order would cross the quad.
        const UIVertex corners[4] = {Corner(q, 0), Corner(q, 2), Corner(q, 3), Corner(q, 1)};
        vh.AddUIVertexQuad(corners);
    }
}

// The scene owns the shadow, and the pointer is kept for calling ModifyMesh directly. The profile
// is assigned before the first such call.
struct Panel {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Bench", &loop};
    UnifiedShadow* shadow = nullptr;

    Panel() {
        auto profileObject = scene.CreateObject("profile");
        auto profile = profileObject->AddComponent<UnifiedShadowProfile>();
        auto go = scene.CreateObject("panel");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<Image>();
        shadow = go->AddComponent<UnifiedShadow>().get();
        shadow->profile = profile;
    }
};

void BM_UnifiedShadow(benchmark::State& state) {
    // Static because the library may call this function several times while settling the iteration
    // count; the scene is then built once.
    static Panel* panel = new Panel();
    VertexHelper vh;
    for (int i = 0; i < 3; ++i) {  // warm the pools
        FillQuads(vh);
        panel->shadow->ModifyMesh(vh);
    }
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillQuads(vh);
        // Read after the refill and while paused, so only allocations between here and the reading
        // after ModifyMesh are counted.
        const long long before = qor::bench::g_allocations.load();
        state.ResumeTiming();
        panel->shadow->ModifyMesh(vh);
        state.PauseTiming();
        allocations += qor::bench::g_allocations.load() - before;
        state.ResumeTiming();
        benchmark::DoNotOptimize(vh.currentVertCount());
    }
    // Six triangle-list vertices a quad, doubled by the shadow, make 12, or 12,000 in all. Another
    // count means the pass did different work from the loop it is compared with.
    if (vh.currentVertCount() != kQuads * 12) state.SkipWithError("the shadow pass made no 12 vertices a quad");
    state.counters["allocs/pass"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() == 0 ? 1 : state.iterations());
}

// The same triangle-list vertices duplicated and shifted in a reserved vector.
void BM_DuplicateAndShift(benchmark::State& state) {
    std::vector<UIVertex> source;
    for (int q = 0; q < kQuads; ++q)
        for (int corner : {0, 2, 3, 3, 1, 0}) source.push_back(Corner(q, corner));
    std::vector<UIVertex> verts;
    // Room for the doubled list, so the push_back calls in the timed loop never reallocate.
    verts.reserve(source.size() * 2);
    const engine::Color32 color{0, 0, 0, 128};
    for (auto _ : state) {
        state.PauseTiming();
        verts.assign(source.begin(), source.end());
        state.ResumeTiming();
        // Fixed before the loop, because the vector grows while it is being walked.
        const std::size_t n = verts.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The untouched vertex goes to the end and the one at i becomes the shadow, so all
            // shadow vertices come before the originals.
            verts.push_back(verts[i]);
            UIVertex& v = verts[i];
            v.position.x += 1.0f;
            v.position.y -= 1.0f;
            engine::Color32 c = color;
            // Reads the vertex's old alpha, so it has to run before the colour is replaced. Alpha
            // 203 gives 128 * 203 / 255 = 101, rounded down.
            c.a = static_cast<unsigned char>((c.a * v.color.a) / 255);
            v.color = c;
        }
        benchmark::DoNotOptimize(verts.data());
    }
}

BENCHMARK(BM_UnifiedShadow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuplicateAndShift)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"unified shadow, 1,000 quads", "BM_UnifiedShadow", "BM_DuplicateAndShift", 1.5}},
                                     qor::bench::RatioTime::ThreadCpu);
}
