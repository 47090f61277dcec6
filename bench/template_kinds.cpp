// A 200-object interface template read through the kinds' descriptions against
// the same objects built by hand in code. The template side parses its JSON too,
// as content is read.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench_ratios.h"
#include "data/objects/qor_engine_template_kinds.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "gui/core/qor_gui_button.h"
#include "gui/toolkit/graphics/image.h"
#include "gui/toolkit/graphics/text.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// Times building one panel of 200 objects from JSON text against building it by hand-written
// calls, and the JSON parse by itself. TemplateText and BuildByHand describe the same tree twice,
// so a change to one has to be made in the other for the ratio to mean anything. Both building
// sides destroy the panel inside the iteration, so the scene does not grow from pass to pass. main
// pairs the timings by registered benchmark name.
constexpr int kObjects = 200;

// Every object a rectangle and an image; every fourth a button, every other a text.
std::string TemplateText() {
    // The panel is the first object, so i runs from 1 to 199. That gives 199 images, 49 buttons (4
    // to 196) and 99 texts (2 to 198).
    std::string children;
    for (int i = 1; i < kObjects; ++i) {
        // The components array is left open here so the button and the text can be appended; the
        // "]}" at the end of the pass closes it.
        children += std::string(i == 1 ? "" : ",") + R"({"name": "Item)" + std::to_string(i) +
                    R"(", "components": [{"type": "RectTransform", "sizeDelta": [120, 40], "pivot": [0, 1]},
                     {"type": "Image", "color": [1, 0.5, 0, 1], "raycastTarget": false})";
        if (i % 4 == 0) children += R"(, {"type": "QorGuiButton", "interactable": false, "searchId": "b"})";
        if (i % 2 == 0) children += R"(, {"type": "Text", "text": "Label", "fontData": {"fontSize": 20}})";
        children += "]}";
    }
    return R"({"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]}],
               "children": [)" +
           children + "]}";
}

// The root stays inactive until the last child is complete, then is activated once. Destroying it
// is part of the measured work, as on the template side.
void BuildByHand(engine::Scene& scene) {
    auto root = scene.CreateObject("Panel");
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
    for (int i = 1; i < kObjects; ++i) {
        auto go = scene.CreateObject("Item" + std::to_string(i));
        go->transform().SetParent(&root->transform(), false);
        auto rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({120, 40});
        rect->SetPivot({0, 1});
        auto image = go->AddComponent<Image>();
        image->SetColor({1, 0.5f, 0, 1});
        image->SetRaycastTarget(false);
        if (i % 4 == 0) {
            auto button = go->AddComponent<QorGuiButton>();
            button->SetInteractable(false);
            button->searchId = "b";
        }
        if (i % 2 == 0) {
            auto text = go->AddComponent<Text>();
            text->SetText("Label");
            text->SetFontSize(20);
        }
    }
    root->SetActive(true);
    benchmark::DoNotOptimize(root.get());
    scene.DestroyImmediate(root);
}

void BM_TemplateByDescription(benchmark::State& state) {
    // Both registrations come before the first Read and are undone in reverse order after the
    // loop, outside the timing.
    RegisterEngineTemplateKinds();
    RegisterGuiControlTemplates();
    const std::string text = TemplateText();
    // A view into text, not a copy, so text has to outlive the loop.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    engine::Scene scene(engine::Scene::Storage{}, "Templates");
    for (auto _ : state) {
        auto root = engine::ObjectTemplates::Read(scene, bytes, "Panel");
        benchmark::DoNotOptimize(root.get());
        scene.DestroyImmediate(root);
    }
    UnregisterGuiControlTemplates();
    UnregisterEngineTemplateKinds();
}
BENCHMARK(BM_TemplateByDescription);

// The template side's share that is the JSON library's parse alone.
void BM_TemplateJsonParse(benchmark::State& state) {
    const std::string text = TemplateText();
    for (auto _ : state) {
        // The parsed document is also freed within the iteration, so its destruction counts
        // towards the parse time.
        auto d = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(d.size());
    }
}
BENCHMARK(BM_TemplateJsonParse);

void BM_TemplateByHand(benchmark::State& state) {
    engine::Scene scene(engine::Scene::Storage{}, "Templates");
    for (auto _ : state) BuildByHand(scene);
}
BENCHMARK(BM_TemplateByHand);

class NullSink : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
    // The engine is handed a pointer to this local, which lives until RunWithRatios has returned.
    qor::NullSink sink;
    qor::engine::SetLogSink(&sink);
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"200-object template / by hand", "BM_TemplateByDescription", "BM_TemplateByHand", 2.0},
         {"its JSON parse alone / by hand", "BM_TemplateJsonParse", "BM_TemplateByHand"}});
}
