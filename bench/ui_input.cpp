// The interface's road of one tap and its per-frame rebuild, on 1,000 graphics
// in a 40 x 25 grid. A recorded tap (raycast, sort, down, up, click through the
// UI input module's records) is timed against a loop testing the same
// rectangles and calling the same handlers; a canvas update that rebuilds every
// quad against a loop writing the same vertices. Heap allocations per
// iteration are counted once warm and should be 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "gui/core/qor_gui_control.h"
#include "gui/core/qor_gui_manager.h"
#include "gui/core/qor_input_module.h"
#include "gui/toolkit/events/event_handlers.h"
#include "gui/toolkit/events/event_system.h"
#include "gui/toolkit/graphics/graphic.h"
#include "gui/toolkit/graphics/graphic_raycaster.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Times taps and canvas rebuilds on one grid of 1,000 buttons, each beside a plain loop doing the
// matching work. The Grid is built on first use and shared by both tap benchmarks and the canvas
// update, so the buttons' counters carry over between them. A tap enters through the input
// module's OnPoint and OnClick, is collected into records and is replayed from those by
// UpdateFrame. The direct loops use the same cell sizes and centres.
constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr float kCellW = 48.0f;
constexpr float kCellH = 43.0f;
// Smaller than a cell in both directions, leaving gaps of 8 and 3, so rectangles do not overlap
// and a tap at a centre lies in exactly one of them.
constexpr float kSize = 40.0f;

class Box : public Graphic {};

// The handlers just count, so neither tap benchmark is weighed down by what a click does.
class Button : public QorGuiControl, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    int downs = 0;
    int ups = 0;
    int clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Cells are numbered row by row. For i = 41 the column and row are both 1, giving (72, 64.5); the
// division by kColumns has to stay in integers to give the row.
engine::Vector2 Centre(int i) {
    return {kCellW * static_cast<float>(i % kColumns) + kCellW * 0.5f,
            kCellH * static_cast<float>(i / kColumns) + kCellH * 0.5f};
}

// The member order matters: loop is built on clock and scene takes the loop's address, so each is
// declared after what it refers to.
struct Grid {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    QorGuiManager manager{"Vexa"};
    engine::Scene scene{"Bench", &loop};
    engine::Handle<QorInputModule> module;
    // Plain pointers to components created in scene; they hold as long as the grid's objects are
    // not destroyed.
    std::vector<Button*> buttons;
    std::vector<Box*> boxes;
    std::vector<QorInputUIEventInfo> records;

    Grid() {
        auto canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        auto input = scene.CreateObject("Input");
        input->AddComponent<EventSystem>();
        module = input->AddComponent<QorInputModule>();
        module->SetGuiManager(&manager);
        for (int i = 0; i < kColumns * kRows; ++i) {
            auto go = scene.CreateObject("b");
            auto rt = go->AddComponent<engine::RectTransform>();
            rt->SetSizeDelta({kSize, kSize});
            // Parented before being placed, so the local position set below is relative to the
            // canvas.
            go->transform().SetParent(&canvas->transform(), false);
            const engine::Vector2 c = Centre(i);
            go->transform().SetLocalPosition({c.x, c.y, 0});
            boxes.push_back(go->AddComponent<Box>().get());
            auto b = go->AddComponent<Button>();
            b->SetManager(&manager);
            // Ids start at 1, so the button at index i has id i + 1.
            int id = i + 1;
            b->Initialize(id);
            buttons.push_back(b.get());
        }
        records.reserve(64);
        // Runs one frame over the finished grid before a benchmark uses it.
        Frame();
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    // The records are collected before the module is cleared, and UpdateFrame works from them.
    // Clearing the vector keeps its capacity for the next step. Frame is not called here, so the
    // clock stands still during a tap.
    void Step() {
        records.clear();
        module->Collect(records);
        module->Clear();
        module->UpdateFrame(records);
    }
    // Two steps make a tap: the first carries the position and a press of 1, the second a release
    // of 0. Press and release have to be in separate steps in this order, and both use the same
    // identifier as the position.
    void Tap(int i) {
        const engine::Vector2 c = Centre(i);
        QorInputActionInfo point;
        point.valueType = QorInputActionInfo::ValueType::Vector2;
        point.vector2Value = {fix(c.x), fix(c.y)};
        QorInputActionInfo click;
        click.valueType = QorInputActionInfo::ValueType::Fix;
        const QorInputActionInfoIdentifier mouse{1, 0};
        module->OnPoint(point, mouse);
        click.fixValue = fix(1);
        module->OnClick(click, mouse);
        Step();
        click.fixValue = fix(0);
        module->OnClick(click, mouse);
        Step();
    }
};

Grid& TheGrid() {
    // Allocated once and never deleted, so no teardown of the scene runs at exit.
    static Grid* grid = new Grid();
    return *grid;
}

void BM_RecordedTap(benchmark::State& state) {
    Grid& g = TheGrid();
    for (int i = 0; i < 2000; ++i) g.Tap(i % 1000);  // warm: every pool and list at size
    const long long before = bench::g_allocations.load();
    int i = 0;
    for (auto _ : state) {
        g.Tap(i);
        // 37 shares no factor with 1000, so all 1,000 buttons are tapped before one repeats: 0,
        // 37, and so on to 999, then 36.
        i = (i + 37) % 1000;
    }
    state.counters["allocs"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    // The warm-up alone taps button 0 twice, so a count of zero means taps are not arriving at the
    // handlers.
    if (g.buttons[0]->clicks == 0) state.SkipWithError("no click reached the handler");
}

// The same rectangles tested directly, the same handlers called.
void BM_DirectTap(benchmark::State& state) {
    Grid& g = TheGrid();
    EventSystem* es = g.module->eventSystem();
    PointerEventData data(es);
    int i = 0;
    for (auto _ : state) {
        const engine::Vector2 p = Centre(i);
        // The loop goes on after a hit, so each tap costs 1,000 rectangle tests wherever it lands.
        for (int k = 0; k < kColumns * kRows; ++k) {
            const engine::Vector2 c = Centre(k);
            if (p.x >= c.x - kSize * 0.5f && p.x <= c.x + kSize * 0.5f && p.y >= c.y - kSize * 0.5f &&
                p.y <= c.y + kSize * 0.5f) {
                Button* b = g.buttons[static_cast<std::size_t>(k)];
                b->OnPointerDown(data);
                b->OnPointerUp(data);
                b->OnPointerClick(data);
            }
        }
        benchmark::DoNotOptimize(data);
        i = (i + 37) % 1000;
    }
}

void BM_CanvasUpdate(benchmark::State& state) {
    Grid& g = TheGrid();
    for (int w = 0; w < 3; ++w) {
        // Marking every box again in each pass gives the forced update all 1,000 quads to rebuild.
        for (Box* b : g.boxes) b->SetVerticesDirty();
        engine::Canvas::ForceUpdateCanvases();
    }
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        for (Box* b : g.boxes) b->SetVerticesDirty();
        engine::Canvas::ForceUpdateCanvases();
    }
    state.counters["allocs"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// The same quads written into buffers that keep their size.
void BM_DirectQuads(benchmark::State& state) {
    struct Buffers {
        std::vector<UIVertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Buffers> out(static_cast<std::size_t>(kColumns * kRows));
    for (auto _ : state) {
        for (std::size_t k = 0; k < out.size(); ++k) {
            Buffers& b = out[k];
            // clear keeps the capacity, so after the first iteration these writes no longer
            // allocate.
            b.vertices.clear();
            b.indices.clear();
            const float h = kSize * 0.5f;
            const engine::Vector3 corners[4] = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
            const engine::Vector4 uvs[4] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
            for (int v = 0; v < 4; ++v) {
                UIVertex vert;
                vert.position = corners[v];
                vert.uv0 = uvs[v];
                b.vertices.push_back(vert);
            }
            // Two triangles sharing the diagonal between corners 0 and 2, which needs the corners
            // listed in order around the quad.
            for (int idx : {0, 1, 2, 2, 3, 0}) b.indices.push_back(idx);
        }
        benchmark::DoNotOptimize(out.data());
    }
}

BENCHMARK(BM_RecordedTap);
BENCHMARK(BM_DirectTap);
BENCHMARK(BM_CanvasUpdate);
BENCHMARK(BM_DirectQuads);

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"recorded tap", "BM_RecordedTap", "BM_DirectTap", 3.0},
                                      {"canvas update", "BM_CanvasUpdate", "BM_DirectQuads", 2.0}});
}
