// The asset library's loads: 10,000 assets in 100 bundles, two dependencies each,
// queued on the scheduler and drained by ticking the host loop, beside the same
// loads done synchronously (µs per load; target: queued within 2x of synchronous).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "assets/runtime/zub_asset_library.h"
#include "assets/runtime/zub_load_operations.h"
#include "assets/runtime/zub_operation_scheduler.h"
#include "bench_ratios.h"
#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "testsupport/temp_dir.h"

namespace {

// Writes a catalogue's bundle files to a temporary folder once, then times loading its 10,000 main
// assets through the asset library in two ways. The synchronous side calls Load on each asset in
// turn; the queued side hands one operation per asset to the scheduler and ticks the host loop
// until none is left. Both share one World, and each iteration works on a newly loaded library
// that is set up and dropped while the timer is paused.
constexpr int kAssets = 10000;
constexpr int kShared = 200;
constexpr int kBundles = 100;

// The offset keeps the number at six digits, so Guid("a", 7) is "a100007"; the kind prefix keeps
// shared and main assets from colliding.
std::string Guid(const char* kind, int i) { return std::string(kind) + std::to_string(100000 + i); }

// The host, the settings and the bundle files, made once.
struct World {
    // Members are destroyed in reverse order: the asset system goes before the loop it was built
    // with, and the folder goes last.
    qor::test::TempDir dir;
    qor::engine::ManualClock clock;
    qor::engine::HostLoop loop{clock};
    std::unique_ptr<qor::engine::AssetSystem> system;
    qor::ZubAssetInfoFile info;

    World() {
        loop.SetPersistentDataPath(dir.path());
        auto settings = std::make_shared<qor::ZubSettings>();
        settings->localDownloadPath = "Bundles";
        qor::ZubSettings::SetInstance(settings);
        system = std::make_unique<qor::engine::AssetSystem>(loop);
        // Groups entries by bundle so that each file is written in one go: 102 entries each, 2
        // shared assets and 100 main ones.
        std::map<std::string, std::vector<qor::engine::AssetBundleEntry>> entries;
        for (int b = 0; b < kBundles; ++b) {
            qor::ZubBundleInfoChunk c;
            c.name = "bundle_" + std::to_string(b);
            c.location = qor::ZubFileLocation::Download;
            info.bundles.Add(c.name, c);
        }
        // Records an asset twice, in the catalogue and in its bundle's entry list, so the two
        // agree on guid and name. The bundle is picked by remainder: main asset 205 goes to
        // bundle_5.
        auto add = [&](const std::string& guid, int i, std::vector<std::string> deps) {
            qor::ZubAssetInfoChunk c;
            c.guid = guid;
            c.name = "asset_" + guid;
            c.path = "Assets/Game/" + c.name + ".prefab";
            c.bundle = "bundle_" + std::to_string(i % kBundles);
            c.dependencies = std::move(deps);
            entries[c.bundle].push_back({c.guid, c.name, qor::engine::AssetType::Object, {1, 2, 3, 4}});
            info.assets.Add(c.guid, c);
        };
        for (int s = 0; s < kShared; ++s) add(Guid("s", s), s, {});
        for (int a = 0; a < kAssets; ++a) {
            // Asset 0 depends on shared assets 3 and 5, asset 1 on 10 and 18. At 33 both formulas
            // give 34, so that list holds the same guid twice. Over the whole run each shared
            // asset is named 100 times.
            add(Guid("a", a), a, {Guid("s", (a * 7 + 3) % kShared), Guid("s", (a * 13 + 5) % kShared)});
        }
        for (auto& [name, list] : entries) {
            const auto path = std::filesystem::path(qor::ZubPathHelper::GetDownloadedAssetPath(name));
            std::filesystem::create_directories(path.parent_path());
            const auto bytes = qor::engine::AssetBundleFile::Write(list);
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the next one starts.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
};

World& TheWorld() {
    // Built on the first call, which both benchmarks make before their timed loop, and kept for
    // later repetitions.
    static World world;
    return world;
}

void BM_LoadSync(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        auto library = qor::ZubAssetLibrary::Load(w.info);
        state.ResumeTiming();
        for (int a = 0; a < kAssets; ++a) {
            const std::string guid = Guid("a", a);
            library->GetAssetInfoByGuid(guid)->Load(guid);
        }
        state.PauseTiming();
        library.reset();
        qor::ZubAssetLibrary::ClearInstance();
        // The timer has to be running again when the loop asks for its next iteration, since the
        // benchmark library stops it itself at the end.
        state.ResumeTiming();
    }
    // The inverted rate is time divided by this value per iteration. Scaling by 1e-6 turns seconds
    // into microseconds: a 50 ms iteration gives 0.05 / 0.01 = 5 µs per load.
    state.counters["us_per_load"] =
        benchmark::Counter(static_cast<double>(kAssets) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadSync)->Unit(benchmark::kMillisecond);

void BM_LoadQueued(benchmark::State& state) {
    World& w = TheWorld();
    qor::ZubOperationScheduler& scheduler = qor::ZubOperationScheduler::instance();
    std::vector<qor::ZubOperationPtr> ops;
    // Reserved once, and clear() keeps the capacity, so the timed pushes never regrow the vector.
    ops.reserve(kAssets);
    for (auto _ : state) {
        state.PauseTiming();
        auto library = qor::ZubAssetLibrary::Load(w.info);
        ops.clear();
        state.ResumeTiming();
        // The whole queue is filled before the first tick. The wait below also tests for a current
        // operation, because an empty pending list does not by itself mean the last load has
        // ended.
        for (int a = 0; a < kAssets; ++a) {
            const std::string guid = Guid("a", a);
            ops.push_back(library->GetAssetInfoByGuid(guid)->LoadAsync<qor::engine::Object>(guid));
            scheduler.EnqueueOperation(ops.back(), false);
        }
        while (scheduler.pendingOperations().Count() > 0 || scheduler.currentOperation()) w.loop.Tick();
        state.PauseTiming();
        // Any incomplete operation marks the run as failed, which the reporter counts and turns
        // into a non-zero exit code.
        for (const auto& op : ops) {
            if (!op->isCompleted()) state.SkipWithError("a queued load did not complete");
        }
        ops.clear();
        library.reset();
        qor::ZubAssetLibrary::ClearInstance();
        state.ResumeTiming();
    }
    state.counters["us_per_load"] =
        benchmark::Counter(static_cast<double>(kAssets) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadQueued)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv, {{"queued / sync load", "BM_LoadQueued", "BM_LoadSync", 2.0}});
}
