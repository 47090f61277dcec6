// A content update of 200 bundles (256 MiB) over a loopback server: download,
// verification (size, XXH64, signed SHA-256), atomic install and the version
// files, beside a plain libcurl fetch of the same 200 files into memory, one
// after the other as the downloader fetches them.
//
// The update writes every file twice (download, install) and syncs each write
// and the list after every file. Against a fetch into memory the fair measure
// has the data folder in memory too (tmpfs, where a sync costs nothing): that
// pair has the target. The same update on the temporary folder's disk, syncs
// and all, is reported beside it.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_hash_utility.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "assets/files/zub_signature.h"
#include "assets/files/zub_version_info.h"
#include "assets/update/zub_update_manager.h"
#include "bench_ratios.h"
#include "bench_update_world.h"
#include "platform/engine/assets/asset_bundle_file.h"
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

constexpr int kFiles = 200;
// 256 MiB is 268,435,456 bytes. Split over 200 files the division leaves 1,342,177 bytes of
// payload each and drops the last 56; the bundle format's own bytes come on top.
constexpr std::size_t kTotalBytes = std::size_t{256} << 20;

using bench::ReadText;
using bench::WriteBytes;

// Members are destroyed from the bottom up: transfers and asset system go before the loop they
// refer to, the loop before its clock, and the server before the temporary folder it serves from.
struct World {
    test::TempDir dir;
    test::LoopbackServer server;
    engine::ManualClock clock;
    std::unique_ptr<engine::HostLoop> loop;
    std::unique_ptr<engine::AssetSystem> system;
    std::unique_ptr<engine::WebTransfers> transfers;
    std::vector<std::string> urls;
    fs::path onDisk;
    // In memory when the machine has a tmpfs at /dev/shm, else on disk too.
    fs::path inMemory;

    World() {
        // Finished before the World that creates it, this static is also destroyed after it, so
        // the capture is still in place while the World is torn down.
        static engine::LogCapture quiet;
        onDisk = dir.path() / "data";
        std::error_code ec;
        // The temporary folder's own name keeps runs apart under /dev/shm. With the error code a
        // missing /dev/shm answers false instead of throwing; then both update benchmarks use the
        // same folder on disk.
        inMemory = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") / dir.path().filename() : onDisk;
        loop = std::make_unique<engine::HostLoop>(clock);
        engine::ShippedFiles::SetRoot(dir.path() / "shipped");
        system = std::make_unique<engine::AssetSystem>(*loop);
        transfers = std::make_unique<engine::WebTransfers>(*loop);
        // The server's addresses go into the settings here, and the returned key signs the
        // manifest and the version file below. Its public half is the one key the settings trust.
        const std::string key = bench::InstallUpdateSettings(server, true);

        const fs::path shipped = dir.path() / "shipped/Bundles";
        // The shipped catalogue of 1.0.0 is empty, so none of the 200 bundles of 1.0.1 is already
        // there and the update has to fetch them all.
        ZubAssetInfoFile().WriteToFile(shipped / ZubAssetInfoFile::GetFilename("1.0.0"));
        const ZubVersionInfo local{"1.0.0", ZubAssetInfoFile::GetFilename("1.0.0")};
        local.WriteToFile(shipped / ZubVersionInfo::Filename);

        // 200 bundles of one data asset each, of random (incompressible) bytes.
        const fs::path served = dir.path() / "served";
        std::mt19937_64 random(7);
        ZubAssetInfoFile remote;
        ZubCatalogueManifest manifest;
        manifest.version = "1.0.1";
        for (int i = 0; i < kFiles; ++i) {
            engine::AssetBundleEntry entry;
            entry.guid = "g" + std::to_string(i);
            entry.name = "asset" + std::to_string(i);
            entry.payload.resize(kTotalBytes / kFiles);
            for (auto& b : entry.payload) b = static_cast<std::uint8_t>(random());
            // Hash, size and SHA-256 below are all taken from these packed bytes, the same ones
            // that are served, and not from the bare payload. A change to the bytes after this
            // point would fail the verification.
            const auto bytes = engine::AssetBundleFile::Write({entry});
            ZubBundleInfoChunk bundle;
            bundle.name = "group/bundle" + std::to_string(i) + ".bundle";
            bundle.hash = ZubHashUtility::ComputeXXHash(bytes);
            bundle.size = static_cast<std::int32_t>(bytes.size());
            bundle.location = ZubFileLocation::Download;
            WriteBytes(served / bundle.name, bytes);
            manifest.files.push_back({ZubDownloadItemType::Bundle, bundle.name, ZubSignature::Sha256(bytes)});
            // The plain fetch reads this list, so it asks the same server for the same files in
            // the same order.
            urls.push_back(server.url("/content/" + bundle.name));
            remote.bundles.Add(bundle.name, bundle);
        }
        const std::string catalogueName = ZubAssetInfoFile::GetFilename("1.0.1");
        // The order matters: the catalogue must be on disk before its SHA-256 can be taken, and
        // the manifest must hold that hash and every bundle's before it is signed.
        remote.WriteToFile(served / catalogueName);
        manifest.catalogueSha256 = ZubSignature::Sha256(served / catalogueName);
        WriteBytes(served / (catalogueName + ".sig"), ZubSignature::SignCatalogue(key, manifest));
        const ZubVersionInfo version{"1.0.1", catalogueName};
        version.WriteToFile(served / ZubVersionInfo::Filename);
        // The signature covers this text, so the file that WriteToFile puts beside it must hold
        // exactly the same bytes.
        const std::string versionText = version.ToJson();
        WriteBytes(
            served / "version.json.sig",
            ZubSignature::SignVersionFile(key, std::vector<std::uint8_t>(versionText.begin(), versionText.end())));
        // Served at the address set as localNetworkRemoteConfigUrl; its remoteAssetUrl leads on to
        // the folder with the version file, the catalogue and the bundles.
        const std::string config = R"({"remoteAssetUrl":")" + server.url("/content") + R"("})";
        server.Serve("/lan.json", config);
        server.ServeFolder("/content/", served);
    }

    // The folder under /dev/shm lies outside the temporary folder, so it has to be removed here.
    // The error code keeps a failed removal from throwing out of the destructor.
    ~World() {
        std::error_code ec;
        fs::remove_all(inMemory, ec);
    }

    // One turn of the host loop. It waits up to 1 ms for network activity instead of spinning, and
    // the manual clock moves on by 1/60 s however long the turn really took.
    void Frame() {
        transfers->Wait(std::chrono::milliseconds(1));
        clock.Advance(1.0 / 60.0);
        loop->Tick();
    }
};

// Built on first use and shared by all three benchmarks. Each calls it before its timed loop, so
// making and signing the 256 MiB is not measured.
World& TheWorld() {
    static World world;
    return world;
}

// Check (not timed), then the download and installation to `isDone`, with the
// data folder at `data`.
void RunUpdates(benchmark::State& state, const fs::path& data) {
    World& w = TheWorld();
    w.loop->SetPersistentDataPath(data);
    for (auto _ : state) {
        state.PauseTiming();
        // Each round starts with no downloaded data and a new manager; otherwise the second would
        // find what the first installed. The data path is set before the manager is made.
        fs::remove_all(data);
        ZubUpdateManager::ResetInstance();
        auto& manager = ZubUpdateManager::instance();
        manager.Initialize();
        // The handlers refer to this local, so they must not fire once the round is over. No frame
        // runs between here and the next ResetInstance outside this round.
        bool answered = false;
        manager.versionCheck.Add([&](const ZubVersionCheckResult&) { answered = true; });
        // An error counts as an answer too, or the wait below would never end.
        manager.error.Add([&](const std::string& e) {
            state.SkipWithError(e.c_str());
            answered = true;
        });
        manager.CheckVersion();
        while (!answered) w.Frame();
        state.ResumeTiming();
        const auto downloader = manager.StartDownload();
        std::string failure;
        // A failed download may never report that it is done, so the error text is kept and also
        // ends the wait.
        downloader->error.Add([&](const std::string& e) { failure = e; });
        while (!downloader->isDone() && failure.empty()) w.Frame();
        if (!failure.empty()) state.SkipWithError(failure.c_str());
    }
    // Gives the memory back before the next benchmark when the folder is in tmpfs.
    fs::remove_all(data);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotalBytes));
}

void BM_ContentUpdate(benchmark::State& state) { RunUpdates(state, TheWorld().inMemory); }
// Wall time, as much of the work is waiting for the server. The iteration count and the time mode
// become part of the benchmark's name, which main relies on.
BENCHMARK(BM_ContentUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ContentUpdateOnDisk(benchmark::State& state) { RunUpdates(state, TheWorld().onDisk); }
BENCHMARK(BM_ContentUpdateOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// libcurl hands over a file in several pieces, so each is appended. It takes any return value
// other than the full piece size as a failed write and ends the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::vector<std::uint8_t>*>(body)->insert(static_cast<std::vector<std::uint8_t>*>(body)->end(), data,
                                                          data + size * count);
    return size * count;
}

void BM_PlainCurlFetch(benchmark::State& state) {
    World& w = TheWorld();
    // One handle serves all the fetches, so libcurl can keep the connection open from file to
    // file.
    CURL* easy = curl_easy_init();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& url : w.urls) {
            std::vector<std::uint8_t> body;
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
            if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("fetch failed");
            bytes += body.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    curl_easy_cleanup(easy);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kTotalBytes));
}
BENCHMARK(BM_PlainCurlFetch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // The names carry the suffixes from the registrations: changing Iterations(3) or UseRealTime
    // there means changing them here. The on-disk pair has 0 for its limit, as it is reported
    // without a target.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"update / plain fetch", "BM_ContentUpdate/iterations:3/real_time",
                                       "BM_PlainCurlFetch/iterations:3/real_time", 1.5},
                                      {"on disk / plain fetch", "BM_ContentUpdateOnDisk/iterations:2/real_time",
                                       "BM_PlainCurlFetch/iterations:3/real_time", 0}});
}
