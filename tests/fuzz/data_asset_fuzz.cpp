// The data assets the program reads from its resource folder and from bundles:
// settings, build records, localization data and the collections. Every reader
// takes every input: it refuses damaged bytes with StoredFormatError only, and an
// accepted asset takes its after-read step.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "assets/files/zub_settings.h"
#include "data/load/qor_collection_asset.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tables.h"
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

void ReadAll(std::span<const std::uint8_t> bytes) {
    static Quiet quiet;
    engine::SetLogSink(&quiet);
    for (const auto& make : Kinds()) {
        const std::shared_ptr<engine::DataAsset> asset = make();
        try {
            asset->Read(bytes);
        } catch (const engine::StoredFormatError&) {
            continue;
        }
        ++AcceptedCount();
        asset->OnAfterRead();
    }
}

}  // namespace

std::vector<Bytes> Seeds() {
    const std::string table =
        R"({"languageId": {"code": "ja"}, "_table": [{"key": "a", "localized": "x"}, {"key": "b"}]})";
    std::vector<Bytes> seeds = {Bytes(table.begin(), table.end())};
    for (const char* folder : {"samples/Resources", "samples/Assets"}) {
        for (Bytes& file : SourceFiles(folder, ".asset")) seeds.push_back(std::move(file));
    }
    return seeds;
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::ReadAll({data, size});
    return 0;
}
