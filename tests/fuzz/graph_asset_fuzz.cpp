// Animation graph files (blend trees, state machines, animation graphs), as
// bundles carry them: the reader refuses damaged text with QorAnimationAssetError
// only, and what it accepts it writes back canonically. The graphs the golden
// files name are in the resources.
#include "animation/model/qor_animation_asset_format.h"
#include "animation/qor_graph_asset_format.h"
#include "fuzz_target.h"
#include "platform/engine/assets/resources.h"

namespace qor::fuzz {
namespace {

constexpr const char* kGoldens[] = {"actions", "locomotion", "pose", "hero"};

std::optional<Bytes> Golden(const char* name) {
    return SourceFile((std::string("tests/animation/golden/") + name + ".graph.json").c_str());
}

// Each golden read in turn joins the resources, so the later ones find the graphs
// they name.
void FillResources() {
    static engine::MemoryResources resources;
    static const bool filled = [] {
        engine::Resources::SetCurrent(&resources);
        for (const char* name : kGoldens) {
            const auto text = Golden(name);
            if (!text) continue;
            try {
                resources.Add(name, engine::Handle<engine::Object>(QorReadGraph(*text, name)));
            } catch (const QorAnimationAssetError&) {
            }
        }
        return true;
    }();
    (void)filled;
}

std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    FillResources();
    std::shared_ptr<QorGraph> graph;
    try {
        graph = QorReadGraph(bytes, "fuzz");
    } catch (const QorAnimationAssetError&) {
        return std::nullopt;
    }
    if (!graph) Fail("the reader accepted a file but gave no graph");
    const std::string text = QorWriteGraph(*graph);
    return Bytes(text.begin(), text.end());
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const char* name : kGoldens) {
        if (auto text = Golden(name)) seeds.push_back(*text);
    }
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::ReadWrite);
    return 0;
}
