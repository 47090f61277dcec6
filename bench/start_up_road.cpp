// The start-up road from the start scene's first frame to the bootstrap scene's
// load, with a 200-file update from a loopback server and the waits on a fake
// clock: the start scene, the update scene's copy, check, tapped confirm,
// download and install, and the library's start. Beside it, the headless driver
// of the screens' calls (tests/assets/zub_update_screens.h) makes the same library
// calls on the same server, frame by frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_hash_utility.h"
#include "assets/files/zub_signature.h"
#include "assets/files/zub_version_info.h"
#include "assets/runtime/zub_asset_library.h"
#include "assets/update/zub_loader.h"
#include "assets/update/zub_update_manager.h"
#include "assets/zub_update_screens.h"
#include "bench_ratios.h"
#include "bench_update_world.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/shipped_files.h"
#include "platform/engine/web/web_request.h"
#include "platform/media/sound_middleware.h"
#include "services/channel/qor_platform.h"
#include "services/gui/hotfix_scene.h"
#include "services/gui/qor_start_scene_manager.h"
#include "testsupport/loopback_server.h"
#include "testsupport/temp_dir.h"

namespace {

using namespace qor;
namespace fs = std::filesystem;

// 200 files of 16 KiB make 3,276,800 bytes of payload, before the bundle format adds its own.
constexpr int kFiles = 200;
constexpr std::size_t kFileBytes = 16 * 1024;

// Everything the two benchmarks share: the folders, the server, the fake clock and the engine
// parts. The loop refers to the clock, and the asset system and the transfers refer to the loop,
// so the declaration order matters: destruction runs backwards and takes the users down first.
struct World {
    test::TempDir dir;
    test::LoopbackServer server;
    engine::ManualClock clock;
    std::unique_ptr<engine::HostLoop> loop;
    std::unique_ptr<engine::AssetSystem> system;
    std::unique_ptr<engine::WebTransfers> transfers;

    World() {
        // Static, so it captures log output from before the first engine part is made until the
        // program ends.
        static engine::LogCapture quiet;
        loop = std::make_unique<engine::HostLoop>(clock);
        engine::ShippedFiles::SetRoot(dir.path() / "shipped");
        system = std::make_unique<engine::AssetSystem>(*loop);
        transfers = std::make_unique<engine::WebTransfers>(*loop);
        const std::string key = bench::InstallUpdateSettings(server, false);
        ZubSettings::instance().baseBundleVersion = "p1";
        media::SoundMiddleware::instance().Initialize();

        // The package ships an empty 1.0.0; the server has 200 bundles more.
        const fs::path shipped = dir.path() / "shipped/Bundles";
        // The version file names the catalogue, so both are written with the same GetFilename
        // result.
        ZubAssetInfoFile().WriteToFile(shipped / ZubAssetInfoFile::GetFilename("1.0.0"));
        ZubVersionInfo{"1.0.0", ZubAssetInfoFile::GetFilename("1.0.0")}.WriteToFile(shipped / ZubVersionInfo::Filename);
        const fs::path served = dir.path() / "served";
        // A fixed seed gives the same payloads in every run, which keeps the hashes, the sizes and
        // the work comparable.
        std::mt19937_64 random(7);
        ZubAssetInfoFile remote;
        ZubCatalogueManifest manifest;
        manifest.version = "1.0.1";
        for (int i = 0; i < kFiles; ++i) {
            engine::AssetBundleEntry entry;
            entry.guid = "g" + std::to_string(i);
            entry.name = "asset" + std::to_string(i);
            entry.payload.resize(kFileBytes);
            for (auto& b : entry.payload) b = static_cast<std::uint8_t>(random());
            const auto bytes = engine::AssetBundleFile::Write({entry});
            ZubBundleInfoChunk bundle;
            bundle.name = "group/bundle" + std::to_string(i) + ".bundle";
            // Hash and size are taken from the finished bundle, not from the payload, because the
            // bundle is the file that gets downloaded. The manifest below holds a second digest,
            // SHA-256, of the same bytes.
            bundle.hash = ZubHashUtility::ComputeXXHash(bytes);
            bundle.size = static_cast<std::int32_t>(bytes.size());
            bundle.location = ZubFileLocation::Download;
            bench::WriteBytes(served / bundle.name, bytes);
            manifest.files.push_back({ZubDownloadItemType::Bundle, bundle.name, ZubSignature::Sha256(bytes)});
            remote.bundles.Add(bundle.name, bundle);
        }
        const std::string catalogueName = ZubAssetInfoFile::GetFilename("1.0.1");
        // The order counts: the catalogue is written once all bundles are in it, its digest is
        // read back from that file, and only then is the manifest signed. A later change to the
        // catalogue would no longer match the signed digest.
        remote.WriteToFile(served / catalogueName);
        manifest.catalogueSha256 = ZubSignature::Sha256(served / catalogueName);
        bench::WriteBytes(served / (catalogueName + ".sig"), ZubSignature::SignCatalogue(key, manifest));
        const ZubVersionInfo version{"1.0.1", catalogueName};
        version.WriteToFile(served / ZubVersionInfo::Filename);
        // The signature covers the bytes of this JSON text, made from the same object as the
        // version file written above.
        const std::string versionText = version.ToJson();
        bench::WriteBytes(
            served / "version.json.sig",
            ZubSignature::SignVersionFile(key, std::vector<std::uint8_t>(versionText.begin(), versionText.end())));
        // The settings reply points to /content, the prefix under which the next line serves the
        // folder.
        server.Serve("/lan.json", R"({"remoteAssetUrl":")" + server.url("/content") + R"("})");
        server.ServeFolder("/content/", served);
    }

    // Lets transfers progress for up to a real millisecond, then moves the fake clock by a
    // sixtieth of a second and ticks. Waits in the screens thus cost frames, not real time: a
    // one-second wait is 60 calls.
    void Frame() {
        transfers->Wait(std::chrono::milliseconds(1));
        clock.Advance(1.0 / 60.0);
        loop->Tick();
    }
    // A fresh data folder, as on a first run.
    void Fresh() {
        // Only the data folder is deleted; the shipped and served folders beside it stay for the
        // next iteration. The three singletons are reset too, since they would otherwise carry the
        // finished update into the next run.
        const fs::path data = dir.path() / "data";
        fs::remove_all(data);
        loop->SetPersistentDataPath(data);
        ZubUpdateManager::ResetInstance();
        ZubLoader::Reset();
        ZubAssetLibrary::ClearInstance();
    }
};

// Built on the first call, which both benchmarks make ahead of their loops, so writing and signing
// the 200 files is not timed.
World& TheWorld() {
    static World world;
    return world;
}

// The scenes of the road: the update scene made as content lays it out, and the
// bootstrap's load, which ends the road.
class Road final : public IQorSceneLoading {
public:
    explicit Road(World& w) : world_(w) {}
    // Acts at once despite its name. The update scene replaces the start scene, and a request for
    // any other scene counts as the bootstrap and ends the road.
    void LoadSceneAsync(const std::string& name) override {
        if (name == StartSceneManager::kUpdateSceneName) {
            start_.reset();
            update_.emplace(*world_.loop);
        } else {
            done_ = true;
        }
    }
    // Returns true only if the bootstrap load was requested. An error tip ends the run early, and
    // so does the limit of 100,000 frames, about 1,667 seconds on the fake clock, so a stuck road
    // cannot hang the benchmark.
    bool Run() {
        start_.emplace("Start", world_.loop.get());
        start_->CreateObject("manager")->AddComponent<StartSceneManager>();
        bool tapped = false;
        for (int frame = 0; frame < 100000 && !done_; ++frame) {
            world_.Frame();
            // The user taps confirm once the tip shows.
            if (update_ && !tapped && update_->tip->gameObject().activeSelf()) {
                tapped = true;
                update_->tip->OnRightClick.Invoke();
            }
            if (update_ && update_->errorTip->gameObject().activeSelf()) return false;
        }
        return done_;
    }

private:
    World& world_;
    std::optional<engine::Scene> start_;
    std::optional<test::HotfixScene> update_;
    bool done_ = false;
};

void BM_StartUpRoad(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        w.Fresh();
        Road road(w);
        // Declared after the road, so the service is withdrawn before the road it points to is
        // destroyed. Both are made with the timer paused, but they end with it running.
        QorService<IQorSceneLoading>::Scope installed(&road);
        state.ResumeTiming();
        if (!road.Run()) state.SkipWithError("the road did not reach the bootstrap");
    }
}
// The iteration count and the real-time choice become part of the benchmark's name, which main has
// to spell out in full.
BENCHMARK(BM_StartUpRoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ScreensDriver(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        w.Fresh();
        state.ResumeTiming();
        test::ZubUpdateScreens screens(true);
        screens.Start();
        using Stage = test::ZubUpdateScreens::Stage;
        // Each pass runs the same World::Frame as the road and then one frame of the driver, so
        // both sides pay the same for polling and clock steps.
        while (screens.stage() != Stage::Ready && screens.stage() != Stage::Failed) {
            w.Frame();
            screens.Frame();
        }
        if (screens.stage() != Stage::Ready) state.SkipWithError("the screens did not reach the library");
    }
}
BENCHMARK(BM_ScreensDriver)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Wall time is compared because much of the work is waiting for transfers, which the CPU time
    // of this thread would not show.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"road / screens driver", "BM_StartUpRoad/iterations:3/real_time",
                                       "BM_ScreensDriver/iterations:3/real_time", 1.2}},
                                     qor::bench::RatioTime::Wall);
}
