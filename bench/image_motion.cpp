// 50 image motions of 20 pictures each, all in flight, advanced per frame. The
// baseline, in the same run, evaluates the same curve and gradient for 1,000
// pictures and writes the same positions and colours through the engine's
// setters. Heap allocations per frame are counted once the pool is warm and
// should be 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "gui/controls/qor_gui_image_motion_control.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// 50 motions of 20 pictures make the 1,000 pictures that both benchmarks update per iteration.
constexpr int kMotions = 50;
constexpr int kPictures = 20;
constexpr float kDt = 1.0f / 60.0f;
// Long enough that no picture arrives while measured.
constexpr float kFlight = 1e6f;

// Used by both sides, so they evaluate the same three keys: 0 at the start, 0.8 at half time and 1
// at the end.
engine::AnimationCurve Curve() { return engine::AnimationCurve({{0, 0, 0, 2}, {0.5f, 0.8f, 1, 1}, {1, 1, 0, 0}}); }
// The first list holds colours with their times, the second alpha values with theirs: alpha rises
// from 0 to 1 by a fifth of the flight and falls back to 0 at the end.
engine::Gradient Colours() {
    return engine::Gradient({{{1, 1, 0, 1}, 0}, {{1, 0.5f, 0, 1}, 0.5f}, {{1, 1, 1, 1}, 1}},
                            {{0, 0}, {1, 0.2f}, {0, 1}});
}

struct Motions {
    engine::Scene scene{"Bench"};
    std::unique_ptr<QorGuiManager> manager = std::make_unique<QorGuiManager>("Bench");
    QorGuiImageMotionControl* motion = nullptr;

    Motions() {
        // The two end points, with ids 1 and 2 at (0, 0) and (800, 400). The motion data names
        // them by these ids, so they are initialised with the manager before any motion starts.
        for (int id = 1; id <= 2; ++id) {
            auto object = scene.CreateObject("end");
            object->AddComponent<engine::RectTransform>();
            object->transform().SetPosition({id == 1 ? 0.0f : 800.0f, id == 1 ? 0.0f : 400.0f, 0});
            auto c = object->AddComponent<QorGuiPane>();
            c->SetManager(manager.get());
            int next = id;
            c->Initialize(next);
        }
        auto object = scene.CreateObject("motion");
        object->AddComponent<engine::RectTransform>();
        motion = object->AddComponent<QorGuiImageMotionControl>().get();
        motion->guiManager = manager.get();
        QorGuiImageMotionData data;
        data.srcControlId = 1;
        data.dstControlId = 2;
        data.sprite = engine::Handle<engine::Sprite>::Make("coin");
        data.motionTime = fix(kFlight);
        data.motionCurve = Curve();
        data.gradient = Colours();
        data.spawnCount = kPictures;
        // Far shorter than a frame of about 0.0167 s, so the spawn interval does not hold a
        // picture back for longer than one advance.
        data.spawnInterval = fix(0.001f);
        for (int i = 0; i < kMotions; ++i) motion->DoMotion(data);
        // Twenty advances give every motion time to launch its 20 pictures before anything is
        // measured. The benchmark checks that they did.
        for (int f = 0; f < kPictures; ++f) motion->Advance(kDt);
    }
};

void BM_ImageMotionAdvance(benchmark::State& state) {
    // Static because the library may call this function several times with different iteration
    // counts; the flights simply continue and the warm-up happens once.
    static Motions* m = new Motions();
    std::size_t flying = 0;
    for (const auto& g : m->motion->groups()) flying += g.motions.size();
    // Fewer than 50 x 20 = 1,000 pictures in flight would mean less work than the baseline does,
    // so the run is reported as an error.
    if (flying != static_cast<std::size_t>(kMotions * kPictures)) state.SkipWithError("not every picture flies");
    // Read after the setup, so only allocations from the loop onwards enter the average per
    // iteration.
    const long long before = bench::g_allocations.load();
    for (auto _ : state) m->motion->Advance(kDt);
    state.counters["allocs"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// The same evaluations and writes on plain records of the same images.
void BM_CurveGradientLoop(benchmark::State& state) {
    engine::Scene scene{"Baseline"};
    const engine::AnimationCurve curve = Curve();
    const engine::Gradient gradient = Colours();
    struct Picture {
        Image* image;
        float timer;
    };
    std::vector<Picture> pictures;
    // Holds the handles for as long as the raw image pointers in pictures are used.
    std::vector<engine::Handle<Image>> keep;
    for (int i = 0; i < kMotions * kPictures; ++i) {
        auto object = scene.CreateObject("Image Motion");
        object->AddComponent<engine::RectTransform>();
        keep.push_back(object->AddComponent<Image>());
        // Start times are staggered by up to 19 frames, so the 20 pictures of a group are at
        // different points of their flight.
        pictures.push_back({keep.back().get(), kDt * static_cast<float>(i % kPictures)});
    }
    // The same end points as the two panes in Motions.
    const engine::Vector3 a{0, 0, 0}, b{800, 400, 0};
    for (auto _ : state) {
        for (Picture& p : pictures) {
            p.timer += kDt;
            const float t = p.timer / kFlight;
            // Clamping keeps the picture between the end points even if the curve overshoots. At t
            // = 0.5 the curve gives 0.8, which places it at (640, 320, 0). The gradient below
            // takes t itself, not the curve's result.
            const float s = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
            p.image->transform().SetPosition({a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s, a.z + (b.z - a.z) * s});
            p.image->SetColor(gradient.Evaluate(t));
        }
    }
}

BENCHMARK(BM_ImageMotionAdvance);
BENCHMARK(BM_CurveGradientLoop);

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    // The motion control is divided by the plain loop, both found by their function names.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"image motion advance", "BM_ImageMotionAdvance", "BM_CurveGradientLoop", 2.0}});
}
