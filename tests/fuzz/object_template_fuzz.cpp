// Object templates (".prefab.json"), with the interface controls' kinds known:
// damaged text is refused with StoredFormatError only and leaves nothing in the
// scene; what is accepted is one root object.
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "gui/controls/qor_gui_control_templates.h"
#include "platform/engine/assets/object_template.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"

namespace qor::fuzz {
namespace {

// Templates warn about what they skip; keep the run quiet.
class Quiet final : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

void Setup() {
    static Quiet quiet;
    static const bool done = [] {
        engine::SetLogSink(&quiet);
        RegisterGuiControlTemplates();
        return true;
    }();
    (void)done;
}

void Read(std::span<const std::uint8_t> bytes) {
    Setup();
    engine::Scene scene(engine::Scene::Storage{}, "Templates");
    try {
        const auto root = engine::ObjectTemplates::Read(scene, bytes, "fuzz");
        if (!root) Fail("an accepted template gave no object");
        ++AcceptedCount();
        const auto roots = scene.rootObjects();
        if (roots.size() != 1 || roots[0] != root) Fail("an accepted template left other than its one root");
    } catch (const engine::StoredFormatError&) {
        if (!scene.objects().empty()) Fail("a refused template left objects in the scene");
    }
}

}  // namespace

// The sample content's templates.
std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const char* folder : {"samples/Resources", "samples/Bundles/ui"}) {
        for (Bytes& file : SourceFiles(folder, engine::ObjectTemplates::kExtension)) seeds.push_back(std::move(file));
    }
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::Read({data, size});
    return 0;
}
