// The layout of a vertical group of 1,000 children, each with a layout element
// and an image, rebuilt at once, against a loop computing the same sizes and
// positions from plain arrays. Heap allocations per rebuild are counted once
// warm and should be 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/layout/layout_element.h"
#include "gui/toolkit/layout/layout_group.h"
#include "gui/toolkit/layout/layout_rebuilder.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Times a forced rebuild of one 1,000-child column against plain arithmetic that reaches the same
// numbers. TheColumn() builds the scene once, and both the warm-up and the timed rebuilds run on
// that one object. The plain version shares only the constants and PreferredHeight() with it and
// repeats the padding (4 a side, 8 in all) as literals, so a change to the column's settings has
// to be made in both places.
constexpr int kChildren = 1000;
constexpr float kSpacing = 2.0f;
constexpr float kWidth = 300.0f;

// Heights cycle from 10 to 16 and sum to 12,997; with 999 gaps of 2 and padding of 8 the column
// prefers 15,003 units.
float PreferredHeight(int i) { return 10.0f + static_cast<float>(i % 7); }

struct Column {
    // Member order matters: the loop takes the clock, and the scene takes the loop.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Bench", &loop};
    engine::Handle<engine::RectTransform> rect;
    std::vector<engine::RectTransform*> children;

    Column() {
        auto canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({2000, 20000});
        canvas->AddComponent<engine::Canvas>();
        auto group = scene.CreateObject("Group");
        rect = group->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kWidth, 16000});
        group->transform().SetParent(&canvas->transform(), false);
        for (int i = 0; i < kChildren; ++i) {
            auto go = scene.CreateObject("c");
            auto rt = go->AddComponent<engine::RectTransform>();
            go->transform().SetParent(&group->transform(), false);
            auto e = go->AddComponent<LayoutElement>();
            e->SetPreferredHeight(PreferredHeight(i));
            e->SetMinWidth(50);
            go->AddComponent<Image>();
            children.push_back(rt.get());
        }
        auto layout = group->AddComponent<VerticalLayoutGroup>();
        layout->SetSpacing(kSpacing);
        // The baseline gives each child exactly its preferred height, so the 997 units left over
        // in the group's 16,000 must not be shared out among the children.
        layout->SetChildForceExpandHeight(false);
        layout->SetPadding({4, 4, 4, 4});
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
};

// Built on the first call and kept for the whole process, so repeated runs of the benchmark
// function do not build it again.
Column& TheColumn() {
    static Column* column = new Column();
    return *column;
}

void BM_ForceRebuildLayoutImmediate(benchmark::State& state) {
    Column& c = TheColumn();
    // These rebuilds come before the allocation count is read, so what they allocate is not
    // charged to the loop.
    for (int w = 0; w < 3; ++w) LayoutRebuilder::ForceRebuildLayoutImmediate(*c.rect);
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*c.rect);
        benchmark::DoNotOptimize(c.children.back()->anchoredPosition);
    }
    state.counters["allocs"] =
        static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
    // 4 of padding plus half of the first child's height of 10 gives 9; the value is exact in
    // float, so comparing with != is sound.
    const float expected = 4.0f + PreferredHeight(0) * (1.0f - 0.5f);
    if (c.children[0]->anchoredPosition.y != -expected) state.SkipWithError("the layout did not place the first child");
}

// The same totals, sizes and positions from plain arrays: widths and heights
// of each child (the higher-priority element wins), the column's totals, then
// each child's size and top-left-anchored position.
void BM_PlainArrays(benchmark::State& state) {
    struct Child {
        float minWidth, preferredWidth, preferredHeight;
    };
    std::vector<Child> in(kChildren);
    for (int i = 0; i < kChildren; ++i) in[static_cast<std::size_t>(i)] = {50.0f, 0.0f, PreferredHeight(i)};
    std::vector<engine::Vector2> size(kChildren);
    std::vector<engine::Vector2> position(kChildren);
    for (auto _ : state) {
        float totalMinW = 8.0f;
        float totalPrefW = 8.0f;
        float totalPrefH = 8.0f;
        for (const Child& c : in) {
            totalMinW = std::max(totalMinW, c.minWidth + 8.0f);
            totalPrefW = std::max(totalPrefW, std::max(c.minWidth, c.preferredWidth) + 8.0f);
            totalPrefH += c.preferredHeight + kSpacing;
        }
        // The loop adds a gap after every child, one more than lies between them.
        totalPrefH -= kSpacing;
        benchmark::DoNotOptimize(totalPrefW);
        float y = 4.0f;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const float w = std::max(in[i].minWidth, kWidth - 8.0f);
            size[i] = {w, in[i].preferredHeight};
            // For the second child y is 16 and the height 11, giving -21.5; x is 4 + 292 / 2 = 150
            // for every child.
            position[i] = {4.0f + w * 0.5f, -y - in[i].preferredHeight * 0.5f};
            y += in[i].preferredHeight + kSpacing;
        }
        benchmark::DoNotOptimize(position.data());
        benchmark::DoNotOptimize(totalMinW + totalPrefH);
    }
}

BENCHMARK(BM_ForceRebuildLayoutImmediate);
BENCHMARK(BM_PlainArrays);

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"layout rebuild", "BM_ForceRebuildLayoutImmediate", "BM_PlainArrays", 3.0}});
}
