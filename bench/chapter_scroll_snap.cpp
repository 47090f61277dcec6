// The chapter view's late update with 100 panels and four transition effects
// (depth, rotation, scale and alpha by curves over the displacement), the
// content nudged each frame so every value moves, against a loop over plain
// arrays computing the same displacements, order and effect values. Once warm
// the view's frame allocates nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "game/gui/scroll_snap/chapter_scroll_snap.h"
#include "gui/controls/qor_gui_scroll_rect.h"
#include "gui/toolkit/graphics/image.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"

namespace qor {
namespace {

constexpr int kPanels = 100;
constexpr float kFrame = 1.0f / 60.0f;

// Both ends carry 400, so the depth stays the same while the panels move; the curve is still
// evaluated for each of them.
engine::AnimationCurve Depth() { return engine::AnimationCurve::Linear(-2000, 400, 2000, 400); }
engine::AnimationCurve Turn() { return engine::AnimationCurve({{-1000, -30, 0, 0}, {0, 0, 0, 0}, {1000, 30, 0, 0}}); }
engine::AnimationCurve Scale() {
    return engine::AnimationCurve({{-1000, 0.6f, 0, 0}, {0, 1, 0, 0}, {1000, 0.6f, 0, 0}});
}
engine::AnimationCurve Alpha() {
    return engine::AnimationCurve({{-1000, 0.2f, 0, 0}, {0, 1, 0, 0}, {1000, 0.2f, 0, 0}});
}

// The loop refers to the clock and the scene to the loop, so the members must stay in this order:
// they are built downwards and destroyed upwards.
struct View {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Bench", &loop};
    ChapterScrollSnap* snap = nullptr;
    engine::RectTransform* content = nullptr;

    View() {
        auto root = scene.CreateObject("chapters");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 250});
        auto view = scene.CreateObject("view");
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 250});
        view->transform().SetParent(&root->transform(), false);
        auto body = scene.CreateObject("content");
        content = body->AddComponent<engine::RectTransform>().get();
        body->transform().SetParent(&view->transform(), false);
        for (int i = 0; i < kPanels; ++i) {
            auto panel = scene.CreateObject("panel");
            panel->AddComponent<engine::RectTransform>();
            panel->AddComponent<Image>();
            panel->AddComponent<engine::Canvas>();
            panel->transform().SetParent(&body->transform(), false);
        }
        auto scroll = view->AddComponent<QorGuiScrollRect>();
        scroll->content = engine::Handle<engine::RectTransform>::Of(*content);
        scroll->movementType = QorGuiScrollRect::MovementType::Unrestricted;
        snap = root->AddComponent<ChapterScrollSnap>().get();
        // Starts in the middle of the row, so panels lie on both sides and the curves are read at
        // negative and positive displacements alike.
        snap->startingPanel = kPanels / 2;
        // The effects are in the list before Initialise and Setup run, so both already find all
        // four.
        snap->transitionEffects.emplace_back("localPosition.z", 0, 0, 0, 0, Depth(), snap);
        snap->transitionEffects.emplace_back("localRotation.y", 0, 0, 0, 0, Turn(), snap);
        snap->transitionEffects.emplace_back("localScale.x", 0, 0, 0, 0, Scale(), snap);
        snap->transitionEffects.emplace_back("color.a", 0, 0, 0, 0, Alpha(), snap);
        snap->Initialise();
        snap->Setup();
    }
};

// Built once and never destroyed: repeated runs of the benchmark share one warm view, and no scene
// is torn down while the program's statics go away.
View& TheView() {
    static View* view = new View();
    return *view;
}

// Moves the content by a few units back and forth, so the values change each frame.
float Nudge(std::int64_t frame) { return (frame & 1) != 0 ? 3.0f : -3.0f; }

void BM_ChapterLateUpdate(benchmark::State& state) {
    View& v = TheView();
    std::int64_t frame = 0;
    // The position is read afresh each frame, so the nudge is added to whatever the last Step left
    // there. The nudges alternate between -3 and +3 and cancel out over two frames.
    auto step = [&] {
        const engine::Vector2 at = v.content->anchoredPosition;
        v.content->SetAnchoredPosition({at.x + Nudge(frame++), at.y});
        v.snap->Step(kFrame);
    };
    // Lets the view's buffers reach their size first, as the count below accepts no allocation at
    // all.
    for (int i = 0; i < 8; ++i) step();
    const long long before = bench::g_allocations.load();
    for (auto _ : state) step();
    const long long allocations = bench::g_allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("the view's frame allocates once warm");
}

void BM_PlainArrays(benchmark::State& state) {
    struct Entry {
        int index;
        float displacement;
    };
    const engine::AnimationCurve depth = Depth(), turn = Turn(), scale = Scale(), alpha = Alpha();
    // The factors start at their target of 1, so the easing further down is computed each frame
    // but leaves them at 1. The view's side has the same kind of work to do.
    std::vector<float> position(kPanels), z(kPanels), angle(kPanels), scaleX(kPanels, 1), a(kPanels),
        factor(kPanels, 1), target(kPanels, 1);
    std::vector<int> order(kPanels);
    std::vector<Entry> entries(kPanels);
    // Panels stand 500 apart, the first at 500. Panel 50 is at 25,500, which makes the content
    // start at -25,300 and gives that panel a displacement of 25,500 - 25,300 - 200 = 0; its
    // neighbours get -500 and 500.
    for (int i = 0; i < kPanels; ++i) position[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) * 500.0f;
    float content = 200.0f - position[kPanels / 2];
    std::int64_t frame = 0;
    for (auto _ : state) {
        content += Nudge(frame++);
        for (int i = 0; i < kPanels; ++i) {
            const auto u = static_cast<std::size_t>(i);
            const float d = position[u] + content - 200.0f;
            const float f = factor[u];
            z[u] = f * depth.Evaluate(d);
            angle[u] = turn.Evaluate(d);
            // Moves the scale towards the curve's value by the share f: 1 takes the curve's value,
            // 0 would keep the old scale.
            scaleX[u] = scaleX[u] + f * (scale.Evaluate(d) - scaleX[u]);
            a[u] = alpha.Evaluate(d);
            entries[u] = {i, std::fabs(d) * f};
        }
        // The index settles ties, which come up every second frame: with the content back at its
        // start, panels 49 and 51 are both 500 away. std::sort is not stable, so without it their
        // order would be left open.
        std::sort(entries.begin(), entries.end(), [](const Entry& l, const Entry& r) {
            return l.displacement < r.displacement || (l.displacement == r.displacement && l.index < r.index);
        });
        // Turns the sorted list into a draw order by panel: the nearest (k = 0) gets 100, the
        // farthest (k = 99) gets 1.
        for (int k = 0; k < kPanels; ++k)
            order[static_cast<std::size_t>(entries[static_cast<std::size_t>(k)].index)] = 1 + kPanels - 1 - k;
        const int front = entries.front().index;
        for (int i = 0; i < kPanels; ++i) {
            const auto u = static_cast<std::size_t>(i);
            target[u] = 1.0f;
            // Closes a sixth of the remaining gap each frame (10 / 60). The cap at 1 keeps a long
            // frame from overshooting the target.
            factor[u] += (target[u] - factor[u]) * std::min(1.0f, kFrame * 10.0f);
        }
        // Nothing else reads these results, so without these calls the compiler could drop the
        // work that fills them.
        benchmark::DoNotOptimize(front);
        benchmark::DoNotOptimize(z.data());
        benchmark::DoNotOptimize(angle.data());
        benchmark::DoNotOptimize(scaleX.data());
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(order.data());
    }
}

BENCHMARK(BM_ChapterLateUpdate);
BENCHMARK(BM_PlainArrays);

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    // The two names must match the registered benchmarks above; a renamed function has to be
    // renamed here too.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"chapter view late update", "BM_ChapterLateUpdate", "BM_PlainArrays", 2.0}});
}
