// Typing: 1,000 recorded KeyDown characters executed on a single-line Integer
// field that holds 4,000 units, the label and its visible range refreshed after
// each key. Measured against a loop in the same run doing the same validation
// and insertion on a plain UTF-16 string and one layout of the same text per
// key. The text is put back to its 4,000 units outside the timing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_quiet_log.h"
#include "bench_ratios.h"
#include "foundation/util/utf16.h"
#include "gui/controls/input_field_build.h"
#include "platform/engine/base/clock.h"
#include "runtime/input/qor_input_event_info.h"

namespace {

using namespace qor;

constexpr int kUnits = 4000;
constexpr int kKeys = 1000;

const std::u16string& Start() {
    static const std::u16string text = [] {
        std::u16string t;
        for (int i = 0; i < kUnits; ++i) t += static_cast<char16_t>(u'0' + i % 10);
        return t;
    }();
    return text;
}

std::vector<QorEventInfo> Keys() {
    std::vector<QorEventInfo> keys;
    for (int i = 0; i < kKeys; ++i) {
        QorEventInfo e;
        e.rawType = e.type = static_cast<std::int32_t>(engine::EventType::KeyDown);
        e.character = static_cast<char16_t>(u'0' + i % 10);
        e.keyCode = e.character;
        keys.push_back(e);
    }
    return keys;
}

class Rig {
public:
    Rig() {
        const test::BuiltInputField built = test::BuildInputField(scene, 300);
        field = built.field;
        text = built.text;
        field->SetContentType(QorGuiInputField::ContentType::IntegerNumber);
        field->ActivateInputField();
        Frame();
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        loop.Tick();
    }
    // The full text again, the caret at its end.
    void Reset() {
        field->SetTextWithoutNotify(Start());
        field->SetCaretPosition(kUnits);
        field->ForceLabelUpdate();
    }

    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Bench", &loop};
    QorGuiInputField* field = nullptr;
    Text* text = nullptr;
};

void BM_InputFieldTyping(benchmark::State& state) {
    bench::QuietLog quiet;
    Rig rig;
    const std::vector<QorEventInfo> keys = Keys();
    for (auto _ : state) {
        state.PauseTiming();
        rig.Reset();
        QorPointerEventData data(EventSystem::current());
        data.events = keys;
        state.ResumeTiming();
        rig.field->OnUpdateSelected(data);
    }
    if (rig.field->text().size() != static_cast<std::size_t>(kUnits + kKeys))
        state.SkipWithError("the keys were not typed");
}

// The same digit check and insertion at the caret, and one layout of the
// whole text in the label's settings, per key.
void BM_BareTyping(benchmark::State& state) {
    bench::QuietLog quiet;
    Rig rig;
    const std::vector<QorEventInfo> keys = Keys();
    engine::TextGenerator layout;
    const engine::Rect r = rig.text->rectTransform().rect();
    engine::TextGenerationSettings settings = rig.text->GetGenerationSettings({r.width, r.height});
    settings.generateOutOfBounds = true;
    std::u16string text;
    for (auto _ : state) {
        state.PauseTiming();
        text = Start();
        state.ResumeTiming();
        std::size_t caret = text.size();
        for (const QorEventInfo& e : keys) {
            const char16_t c = e.character;
            if (c < u'0' || c > u'9') continue;
            text.insert(caret++, 1, c);
            layout.Populate(ToUtf8(text), settings);
            benchmark::DoNotOptimize(layout.characterCount());
        }
    }
    if (text.size() != static_cast<std::size_t>(kUnits + kKeys)) state.SkipWithError("the keys were not typed");
}

}  // namespace

BENCHMARK(BM_BareTyping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputFieldTyping)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv, {{"1,000 keys into a 4,000-unit field", "BM_InputFieldTyping", "BM_BareTyping", 2.0}});
}
