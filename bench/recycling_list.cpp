// A vertical recycling list of 100,000 items on 12 cells, flung end to end: each
// frame its velocity is set and the view's late step moves the content, cells
// recycle and item events are taken, as the host's push would. The baseline, in
// the same run, makes the same rectangle writes through the engine's setters
// (the content's move; per recycled cell its move, then every cell's and the
// content's shift back) and computes the same item and ring indices from plain
// numbers. Heap allocations per frame are counted once warm and should be 0.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "gui/controls/qor_gui_recyclable_scroll_rect.h"
#include "gui/core/qor_gui_container.h"
#include "gui/core/qor_gui_control_host.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

constexpr int kItems = 100000;
constexpr int kCells = 12;
constexpr float kView = 400;
constexpr float kCellHeight = 50;
// A pitch and a half a frame.
constexpr float kSpeed = 75 * 60;
constexpr float kDt = 1.0f / 60.0f;

// A manager that keeps nothing.
struct NullHost final : IQorGuiControlHost {
    bool RegisterControl(int, QorGuiControl&) override { return true; }
    void UnregisterControl(int, QorGuiControl&) override {}
    QorGuiControl* FindControl(int) const override { return nullptr; }
    void AddDirtyControlId(int) override {}
    void AddGuiEvents(int, QorGuiControlEvents) override {}
    void AddSendEvents(int, QorGuiControlEvents) override {}
    void RegisterPrototype(QorGuiControl&) override {}
    void UnregisterPrototype(QorGuiControl&) override {}
};

engine::RectTransform& Cell(engine::Scene& scene, engine::Transform& parent) {
    auto go = scene.CreateObject("cell");
    auto rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    go->transform().SetParent(&parent, false);
    return *rect;
}

struct Scene {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Bench", &loop};
    NullHost host;
    QorGuiRecyclableScrollRect* list = nullptr;
    long long events = 0;

    Scene() {
        auto canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({2000, 2000});
        canvas->AddComponent<engine::Canvas>();
        auto view = scene.CreateObject("list");
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({kView, kView});
        view->transform().SetParent(&canvas->transform(), false);
        auto content = scene.CreateObject("content");
        auto contentRect = content->AddComponent<engine::RectTransform>();
        content->transform().SetParent(&view->transform(), false);
        list = view->AddComponent<QorGuiRecyclableScrollRect>().get();
        list->content = contentRect;
        list->cellSize = {kView, kCellHeight};
        list->movementType = QorGuiScrollRect::MovementType::Unrestricted;
        list->SetManager(&host);
        int id = 1;
        list->Initialize(id);
        for (int i = 0; i < kCells; ++i) {
            auto control = Cell(scene, content->transform()).gameObject().AddComponent<QorGuiContainer>();
            control->SetManager(&host);
            control->Initialize(id);
        }
        QorGuiRecyclableScrollRect::RecyclableScrollRectData data;
        data.dataCount = kItems;
        data.recyclableCommands.emplace_back();
        list->SetLuaData(data);
        clock.Advance(kDt);
        loop.Tick();
    }

    // One frame: the fling turns at either end of the items.
    void Frame(float& speed) {
        const int count = list->recyclingSystem()->currentItemCount;
        if (count >= kItems) speed = -kSpeed;
        if (count <= kCells) speed = kSpeed;
        list->SetVelocity({0, speed});
        list->OnLateUpdate();
        auto& pushed = static_cast<QorGuiRecyclableScrollRect::RecyclableScrollRectData&>(list->GetCsharpData());
        events += static_cast<long long>(pushed.events.size());
        pushed.events.clear();
    }
};

void BM_RecyclingListFling(benchmark::State& state) {
    static Scene* s = new Scene();
    float speed = kSpeed;
    for (int w = 0; w < 200; ++w) s->Frame(speed);
    const long long before = bench::g_allocations.load();
    const long long eventsBefore = s->events;
    for (auto _ : state) s->Frame(speed);
    state.counters["allocs"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["events"] = static_cast<double>(s->events - eventsBefore) / static_cast<double>(state.iterations());
    if (s->events == 0) state.SkipWithError("no cell was recycled");
}

// The same writes and indices from plain numbers: the content moves; a cell
// whose bottom passed the extended view's top goes below the last, shows the
// next item, and the cells and the content shift back by the rows moved.
void BM_SetterLoop(benchmark::State& state) {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Baseline", &loop};
    auto view = scene.CreateObject("view");
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({kView, kView});
    auto content = scene.CreateObject("content");
    auto contentRect = content->AddComponent<engine::RectTransform>();
    content->transform().SetParent(&view->transform(), false);
    contentRect->SetAnchorMin({0.5f, 1});
    contentRect->SetAnchorMax({0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    std::array<engine::RectTransform*, kCells> cells{};
    std::array<float, kCells> y{};
    for (int i = 0; i < kCells; ++i) {
        cells[static_cast<std::size_t>(i)] = &Cell(scene, content->transform());
        y[static_cast<std::size_t>(i)] = -kCellHeight * static_cast<float>(i);
        cells[static_cast<std::size_t>(i)]->SetAnchoredPosition({0, y[static_cast<std::size_t>(i)]});
    }
    const float t = 0.2f * kView;
    float contentY = 0, speed = kSpeed;
    int first = 0, last = kCells - 1, count = kCells;
    long long events = 0;
    for (auto _ : state) {
        if (count >= kItems) speed = -kSpeed;
        if (count <= kCells) speed = kSpeed;
        contentY += speed * kDt;
        contentRect->SetAnchoredPosition({0, contentY});
        int rows = 0;
        if (speed > 0) {
            // The first cell's bottom, in the view: view top + content y + cell y - height.
            while (count < kItems &&
                   kView / 2 + contentY + y[static_cast<std::size_t>(first)] - kCellHeight > kView / 2 + t) {
                y[static_cast<std::size_t>(first)] = y[static_cast<std::size_t>(last)] - kCellHeight;
                cells[static_cast<std::size_t>(first)]->SetAnchoredPosition({0, y[static_cast<std::size_t>(first)]});
                benchmark::DoNotOptimize(count);
                ++events;
                last = first;
                first = (first + 1) % kCells;
                ++count;
                ++rows;
            }
        } else {
            while (kCells < count && kView / 2 + contentY + y[static_cast<std::size_t>(last)] < -kView / 2 - t) {
                y[static_cast<std::size_t>(last)] = y[static_cast<std::size_t>(first)] + kCellHeight;
                cells[static_cast<std::size_t>(last)]->SetAnchoredPosition({0, y[static_cast<std::size_t>(last)]});
                --count;
                benchmark::DoNotOptimize(count - kCells);
                ++events;
                first = last;
                last = (last + kCells - 1) % kCells;
                ++rows;
            }
            rows = -rows;
        }
        if (rows != 0) {
            const float shift = kCellHeight * static_cast<float>(rows);
            for (int i = 0; i < kCells; ++i) {
                y[static_cast<std::size_t>(i)] += shift;
                cells[static_cast<std::size_t>(i)]->SetAnchoredPosition({0, y[static_cast<std::size_t>(i)]});
            }
            contentY -= shift;
            contentRect->SetAnchoredPosition({0, contentY});
        }
    }
    state.counters["events"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_RecyclingListFling);
BENCHMARK(BM_SetterLoop);

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"recycling list fling", "BM_RecyclingListFling", "BM_SetterLoop", 2.0}});
}
