// The data assets the program reads from its resource folder and from bundles:
// settings, build records, localization data and the collections. Each reader
// takes every input: it refuses damaged bytes with FormatError only, and an
// accepted asset takes its after-read step.
//
// An input is one byte that picks the reader, then the asset's bytes: one parse per
// input rather than one per reader, so an input costs what the other targets' do.
// The set-up (the quiet log sink, the list of readers) is made once; each input
// still gets a fresh asset, since a reader keeps what a document does not name.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "assets/files/zub_settings.h"
#include "data/load/qor_collection_asset.h"
#include "foundation/errors/errors.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/log/log_manager.h"
#include "fuzz_target.h"
#include "physics/qor_physics_settings.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/engine_log.h"
#include "presentation/render/render_quality_settings.h"
#include "presentation/systems/qor_sprite_atlas_collection.h"
#include "runtime/input/qor_input_settings.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_settings.h"

namespace qor::fuzz {
namespace {

// Readers log what they skip; keep the run quiet.
class Quiet final : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

template <class T>
std::shared_ptr<engine::DataAsset> Make() {
    if constexpr (std::is_constructible_v<T, std::string>) {
        return std::make_shared<T>("fuzz");
    } else {
        return std::make_shared<T>();
    }
}

const std::vector<std::function<std::shared_ptr<engine::DataAsset>()>>& Kinds() {
    static const std::vector<std::function<std::shared_ptr<engine::DataAsset>()>> kinds = {
        Make<QorSettings>,
        Make<QorInputSettings>,
        Make<RenderQualitySettings>,
        Make<QorPhysicsSettings>,
        Make<ZubSettings>,
        Make<QorBuildVersion>,
        Make<QorBuildInfo>,
        Make<QorLanguage>,
        Make<QorStringTable>,
        Make<QorLocalizationSettings>,
        Make<QorSpriteAtlasCollection>,
        Make<QorCollectionAsset<QorGuiCollection>>,
        Make<QorCollectionAsset<QorDefBinaryCollection>>,
        Make<QorCollectionAsset<QorPreloadConfCollection>>,
    };
    return kinds;
}

void ReadOne(std::span<const std::uint8_t> input) {
    static Quiet quiet;
    static const bool quieted = (engine::SetLogSink(&quiet), true);
    (void)quieted;
    if (input.empty()) return;
    const auto& kinds = Kinds();
    const std::shared_ptr<engine::DataAsset> asset = kinds[input[0] % kinds.size()]();
    bool read = false;
    try {
        asset->Read(input.subspan(1));
        read = true;
    } catch (const FormatError&) {
    }
    if (read) {
        ++AcceptedCount();
        asset->OnAfterRead();
    }
    // No log thread drains the records the readers' warnings leave: drop them, so a
    // long run does not grow with every refused input.
    QorLog record;
    while (QorLogRecorder::GetLog(record)) {
    }
}

}  // namespace

// Every golden asset, and a localized table, once for each reader.
std::vector<Bytes> Seeds() {
    const std::string table =
        R"({"languageId": {"code": "ja"}, "_table": [{"key": "a", "localized": "x"}, {"key": "b"}]})";
    std::vector<Bytes> files = {Bytes(table.begin(), table.end())};
    for (const char* folder : {"samples/Resources", "samples/Assets"}) {
        for (Bytes& file : SourceFiles(folder, ".asset")) files.push_back(std::move(file));
    }
    std::vector<Bytes> seeds;
    for (std::size_t kind = 0; kind < Kinds().size(); ++kind) {
        for (const Bytes& file : files) {
            Bytes seed{static_cast<std::uint8_t>(kind)};
            seed.insert(seed.end(), file.begin(), file.end());
            seeds.push_back(std::move(seed));
        }
    }
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::ReadOne({data, size});
    return 0;
}
