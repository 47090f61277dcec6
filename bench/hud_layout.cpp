// BuildLayout of a customisable window with 64 editable controls in an 8 x 8
// grid (the overlap check of every pair, then the layout text), against a loop
// comparing the same 64 precomputed corner pairs and writing the same text
// with the JSON writer directly.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "game/gui/layout_customizable.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

constexpr int kSide = 8;
constexpr float kCell = 100.0f;
// Smaller than the 100-unit cell, which leaves a gap of 10 between neighbours. No pair overlaps,
// so the search never ends early and both sides do the full number of comparisons.
constexpr float kSize = 90.0f;

// Centres the grid on the origin, with columns and rows running from -350 to 350. For i = 10 the
// column is 2 and the row 1, giving (-150, -250). The window's controls and the baseline's text
// both take their positions from here.
engine::Vector2 Place(int i) {
    return {static_cast<float>(i % kSide) * kCell - 350.0f, static_cast<float>(i / kSide) * kCell - 350.0f};
}

// Members are built in the order declared, and that order matters: the loop takes the clock and
// the scene takes the loop.
struct Hud {
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Bench", &loop};
    LayoutCustomizableWindow* window = nullptr;

    Hud() {
        auto root = scene.CreateObject("Hud");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
        root->transform().SetPosition({960, 540, 0});
        for (int i = 0; i < kSide * kSide; ++i) {
            auto go = scene.CreateObject("slot");
            auto rect = go->AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({kSize, kSize});
            go->transform().SetParent(&root->transform(), false);
            // Set after parenting, because an anchored position is relative to the parent's
            // rectangle.
            rect->SetAnchoredPosition(Place(i));
            auto control = go->AddComponent<LayoutCustomizableControl>();
            control->editable = true;
            control->layoutId = "slot" + std::to_string(i);
        }
        // The window is added and initialised last, when all 64 editable controls already hang
        // below the root with their ids.
        window = root->AddComponent<LayoutCustomizableWindow>().get();
        int id = 1;
        window->Initialize(id);
    }
};

Hud& TheHud() {
    // Built on first use and never deleted, so both benchmarks share one window and its pointers
    // stay valid until the process ends.
    static Hud* hud = new Hud();
    return *hud;
}

void BM_BuildLayout(benchmark::State& state) {
    LayoutCustomizableWindow& window = *TheHud().window;
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<std::string> text = window.BuildLayout();
        // An empty result leaves size at 0, which the check after the loop reports as an error, so
        // a run that produced no layout text is not taken for a fast one.
        size = text ? text->size() : 0;
        benchmark::DoNotOptimize(text);
    }
    if (size == 0) state.SkipWithError("the grid overlaps");
}

using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

void BM_PlainCornersAndJson(benchmark::State& state) {
    struct Corners {
        engine::Vector3 min, max;
    };
    std::vector<Corners> corners;
    std::vector<std::string> ids;
    for (LayoutCustomizableControl* c : TheHud().window->customizableControls()) {
        engine::Vector3 four[4];
        c->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(four);
        // Corners 0 and 2 are diagonal opposites, the minimum and the maximum. They are read
        // before the loop, so the baseline pays for the comparisons but not for finding corners.
        corners.push_back({four[0], four[2]});
        ids.push_back(c->layoutId);
    }
    std::vector<bool> overlap(corners.size());
    for (auto _ : state) {
        bool any = false;
        for (std::size_t a = 0; a < corners.size(); ++a) {
            bool hit = false;
            // Stops at the first hit and skips the control itself, which would always overlap.
            // With no hits in this grid, the 64 controls take 64 x 63 = 4,032 rectangle tests. The
            // comparisons are strict, so edges that merely touch do not count.
            for (std::size_t b = 0; b < corners.size() && !hit; ++b)
                hit = b != a && corners[b].min.x < corners[a].max.x && corners[b].max.x > corners[a].min.x &&
                      corners[b].max.y > corners[a].min.y && corners[b].min.y < corners[a].max.y;
            overlap[a] = hit;
            any |= hit;
        }
        benchmark::DoNotOptimize(any);
        // The Json type keeps keys in insertion order, so the order of the assignments below is
        // the order in the text: layoutId before anchoredPosition, and x before y.
        Json data = Json::array();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const engine::Vector2 p = Place(static_cast<int>(i));
            Json position = Json::object();
            position["x"] = p.x;
            position["y"] = p.y;
            Json item = Json::object();
            item["layoutId"] = ids[i];
            // Moved rather than copied, as are the item and the array below, so the baseline does
            // not pay for duplicate trees.
            item["anchoredPosition"] = std::move(position);
            data.push_back(std::move(item));
        }
        Json root = Json::object();
        root["data"] = std::move(data);
        std::string text = root.dump();
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_BuildLayout);
BENCHMARK(BM_PlainCornersAndJson);

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    // Both names are the functions' own, since the registrations above give no others.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"hud BuildLayout", "BM_BuildLayout", "BM_PlainCornersAndJson", 2.0}});
}
