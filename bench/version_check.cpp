// The content version check over a loopback server with 20,000-entry catalogues
// (configuration, signed version file, both catalogues, the signed manifest, the
// difference), beside plain GETs of the same files in the same three rounds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "assets/files/zub_signature.h"
#include "assets/files/zub_version_info.h"
#include "assets/runtime/zub_operation_scheduler.h"
#include "assets/update/zub_update_manager.h"
#include "bench_ratios.h"
#include "bench_update_world.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/shipped_files.h"
#include "platform/engine/web/web_request.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/loopback_server.h"
#include "testsupport/temp_dir.h"

namespace {

using namespace qor;
namespace fs = std::filesystem;

// Sets up an installed version 1.0.0 and a served version 1.0.1 in a temporary folder, then times
// the update manager's version check against bare requests for the same files. World is built once
// and holds the server, the loop and both catalogues. Both benchmarks drive it by calling Frame
// until their answers are in, so transfers progress only while they do so. The results are
// compared on wall-clock time, since much of the work is waiting.
constexpr int kEntries = 20000;

using bench::ReadText;
using bench::WriteBytes;

// 20,000 bundles; the remote version changes every fourth and renames every tenth.
ZubAssetInfoFile Catalogue(bool remote) {
    ZubAssetInfoFile info;
    for (int i = 0; i < kEntries; ++i) {
        ZubBundleInfoChunk b;
        // The name is the key in the catalogue, so a renamed bundle appears as one entry gone and
        // another added.
        b.name = "group" + std::to_string(i / 100) + "/bundle" + std::to_string(i) +
                 (remote && i % 10 == 0 ? "-renamed" : "") + ".bundle";
        // The remote side adds 1 to every fourth digest, changing 5,000 entries; 2,000 are renamed
        // and 1,000 of these are both, such as i = 20. In all, 6,000 entries differ.
        const std::uint64_t digest = static_cast<std::uint64_t>(i) * 2654435761u + (remote && i % 4 == 0 ? 1 : 0);
        // Stores the digest as eight bytes, lowest first.
        for (int k = 0; k < 8; ++k) b.hash.push_back(static_cast<std::uint8_t>(digest >> (8 * k)));
        b.size = 1000 + i;
        info.bundles.Add(b.name, b);
    }
    return info;
}

// The order of members matters: system and transfers refer to the loop and the loop to clock, so
// they are destroyed before what they use.
struct World {
    test::TempDir dir;
    test::LoopbackServer server;
    engine::ManualClock clock;
    std::unique_ptr<engine::HostLoop> loop;
    std::unique_ptr<engine::AssetSystem> system;
    std::unique_ptr<engine::WebTransfers> transfers;
    std::vector<std::vector<std::string>> rounds;  // the check's reads, round by round

    World() {
        // Static and finished before the World itself, so it is destroyed after it.
        static engine::LogCapture quiet;
        loop = std::make_unique<engine::HostLoop>(clock);
        loop->SetPersistentDataPath(dir.path() / "data");
        engine::ShippedFiles::SetRoot(dir.path() / "shipped");
        system = std::make_unique<engine::AssetSystem>(*loop);
        transfers = std::make_unique<engine::WebTransfers>(*loop);
        // The returned key signs both the manifest and the version file below.
        const std::string key = bench::InstallUpdateSettings(server, false);

        const fs::path shipped = dir.path() / "shipped/Bundles";
        Catalogue(false).WriteToFile(shipped / ZubAssetInfoFile::GetFilename("1.0.0"));
        const ZubVersionInfo local{"1.0.0", ZubAssetInfoFile::GetFilename("1.0.0")};
        local.WriteToFile(shipped / ZubVersionInfo::Filename);

        const fs::path served = dir.path() / "served";
        const std::string catalogueName = ZubAssetInfoFile::GetFilename("1.0.1");
        const ZubAssetInfoFile remote = Catalogue(true);
        remote.WriteToFile(served / catalogueName);
        ZubCatalogueManifest manifest;
        manifest.version = "1.0.1";
        // Hashes the file on disk, so the remote catalogue has to be written before this and left
        // unchanged afterwards.
        manifest.catalogueSha256 = ZubSignature::Sha256(served / catalogueName);
        for (const auto& [name, bundle] : remote.bundles) {
            // The digest is taken over the catalogue's hash bytes, not over a bundle's content; no
            // bundle files are created for this benchmark.
            manifest.files.push_back({ZubDownloadItemType::Bundle, name, ZubSignature::Sha256(bundle.hash)});
        }
        WriteBytes(served / (catalogueName + ".sig"), ZubSignature::SignCatalogue(key, manifest));
        const ZubVersionInfo version{"1.0.1", catalogueName};
        version.WriteToFile(served / ZubVersionInfo::Filename);
        // The signature covers this text while the server hands out the file written above, so the
        // two have to hold the same bytes.
        const std::string versionText = version.ToJson();
        WriteBytes(
            served / "version.json.sig",
            ZubSignature::SignVersionFile(key, std::vector<std::uint8_t>(versionText.begin(), versionText.end())));
        const std::string config = R"({"remoteAssetUrl":")" + server.url("/content") + R"("})";
        server.Serve("/lan.json", config);
        server.ServeFolder("/content/", served);

        const auto file = [](const fs::path& p) { return "file://" + p.string(); };
        // A hand-kept copy of the check's reads, to be changed along with them. Nothing in this
        // constructor writes the two files under data, so these requests do not depend on their
        // being there.
        rounds = {{server.url("/lan.json"), file(shipped / ZubVersionInfo::Filename),
                   file(dir.path() / "data/Bundles/version.json")},
                  {server.url("/content/version.json"), server.url("/content/version.json.sig"),
                   file(dir.path() / "data/Bundles/download_list.zub")},
                  {file(shipped / ZubAssetInfoFile::GetFilename("1.0.0")), server.url("/content/" + catalogueName),
                   server.url("/content/" + catalogueName + ".sig")}};
    }

    // Waits up to 1 ms for the transfers before ticking, which keeps the polling loops from
    // spinning. The engine's clock moves by 1/60 second per call, however long the wait really
    // took.
    void Frame() {
        transfers->Wait(std::chrono::milliseconds(1));
        clock.Advance(1.0 / 60.0);
        loop->Tick();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_CheckVersion(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        // Dropping the previous list (two catalogues) is not part of a check.
        state.PauseTiming();
        ZubUpdateManager::ResetInstance();
        state.ResumeTiming();
        auto& manager = ZubUpdateManager::instance();
        bool answered = false;
        std::int64_t total = 0;
        // Both handlers are added before CheckVersion starts, so neither outcome can be missed.
        manager.versionCheck.Add([&](const ZubVersionCheckResult& r) {
            answered = true;
            total = r.totalDownloadSize;
        });
        manager.error.Add([&](const std::string& e) {
            state.SkipWithError(e.c_str());
            // A failure has to count as an answer too, or the loop below would never end.
            answered = true;
        });
        manager.CheckVersion();
        while (!answered) w.Frame();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
// UseRealTime adds "/real_time" to the registered name, which is why the names in main carry it.
BENCHMARK(BM_CheckVersion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainGets(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        std::size_t bytes = 0;
        // Requests within a round run together, and the next round starts once all of them are
        // done.
        for (const auto& round : w.rounds) {
            // Holds the requests until their bytes have been counted.
            std::vector<std::shared_ptr<engine::WebRequest>> requests;
            for (const auto& url : round) {
                requests.push_back(engine::WebRequest::Get(url));
                requests.back()->Send();
            }
            const auto done = [&] {
                for (const auto& r : requests) {
                    if (!r->isDone()) return false;
                }
                return true;
            };
            while (!done()) w.Frame();
            for (const auto& r : requests) bytes += r->bytes().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    // Counts the same number of entries as the check, so the two item rates can be read side by
    // side.
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_PlainGets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv, {{"check / plain GETs", "BM_CheckVersion/real_time", "BM_PlainGets/real_time", 1.5}});
}
