/*
 * Builds one small world per test in a temporary folder: "shipped" and "data" play the installed
 * client and "served" is what the loopback server hands out. Tests fill these folders with Pack,
 * then drive the loop through Frame, RunUntil or Check. The settings and the shipped root are
 * process-wide, so SetUp installs them before a test touches the update code, and FreshProcess
 * installs the settings again after a reset.
 */
#pragma once
// A content server on 127.0.0.1 serving what zubpack built and signed, a shipped
// folder and a data folder, the host loop with the asset system, the scheduler
// and the web transfers; and the version check run frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_pack.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_settings.h"
#include "assets/files/zub_signature.h"
#include "assets/update/zub_update_manager.h"
#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/shipped_files.h"
#include "platform/engine/web/web_request.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/host_ticks.h"
#include "testsupport/loopback_server.h"
#include "testsupport/temp_dir.h"

namespace qor::test {

using Bytes = std::vector<std::uint8_t>;

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
inline Bytes ReadBytes(const std::filesystem::path& path) {
    const std::string t = ReadText(path);
    return Bytes(t.begin(), t.end());
}
// A stream does not create missing folders, so the parents are made first. The temporary stream
// closes with the statement, and the file is complete on return.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The path is built on first use, so the order of static initialisation across test files does not
// matter.
inline const std::filesystem::path& GoldenFolder() {
    static const std::filesystem::path folder = std::filesystem::path(QOR_SOURCE_DIR) / "tests/assets/golden";
    return folder;
}

class ZubUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop comes first because the asset system and the transfers are both built on it.
        loop_ = std::make_unique<engine::HostLoop>(clock_);
        loop_->SetPersistentDataPath(dir_.path() / "data");
        // The root is process-wide; the old one is kept so that TearDown can put it back for later
        // tests.
        oldRoot_ = engine::ShippedFiles::SetRoot(dir_.path() / "shipped");
        system_ = std::make_unique<engine::AssetSystem>(*loop_);
        // Short enough for the stall cases, long enough for a loaded machine.
        transfers_ = std::make_unique<engine::WebTransfers>(
            *loop_, engine::WebTransfers::Options{std::chrono::milliseconds(2000)});
        zub_ = std::make_shared<ZubSettings>();
        // Both folders have the same name but different parents: this one lies under the shipped
        // root, the next under the data path.
        zub_->localAssetPath = "Bundles";
        zub_->localDownloadPath = "Bundles";
        zub_->resourceFolderName = "Resources";
        // The two configurations have separate addresses, so a test can tell from the request
        // counts which one was asked for.
        zub_->localNetworkRemoteConfigUrl = server_.url("/lan/config.json");
        zub_->remoteConfigUrl = server_.url("/config.json");
        ZubSettings::SetInstance(zub_);
        InstallQorSettings();
        const std::string config = R"({"remoteAssetUrl":")" + server_.url("/content") + R"("})";
        server_.Serve("/lan/config.json", config);
        server_.Serve("/config.json", config);
        // The folder is read as it stands at request time, so content packed later in a test is
        // served too. A Serve on one of its paths hides the file until Remove.
        server_.ServeFolder("/content/", dir_.path() / "served");
    }
    void TearDown() override {
        // Taken down in reverse order of creation, so nothing outlives the loop it was built on.
        transfers_.reset();
        system_.reset();
        loop_.reset();
        engine::ShippedFiles::SetRoot(oldRoot_);
    }

    // A new process over the same files and settings: it loads both settings again.
    void FreshProcess() {
        // The reset comes first, as it would otherwise drop the settings installed below. The
        // files, the server and the loop stay.
        engine::ProcessState::ResetAll();
        ZubSettings::SetInstance(zub_);
        InstallQorSettings();
    }
    static void InstallQorSettings() {
        auto qor = std::make_unique<QorSettings>();
        // Only key A is trusted, the same key that Pack signs with.
        qor->trustedServerPublicKeys = {ReadText(GoldenFolder() / "test_key_a.pub.pem")};
        QorSettings::SetInstance(std::move(qor));
    }

    std::filesystem::path shipped() const { return dir_.path() / "shipped/Bundles"; }
    std::filesystem::path served() const { return dir_.path() / "served"; }
    std::filesystem::path downloads() const { return dir_.path() / "data/Bundles"; }
    std::string contentUrl(const std::string& name) const { return server_.url("/content/" + name); }
    static std::string CatalogueName(const std::string& version) { return ZubAssetInfoFile::GetFilename(version); }

    // Packs bundles (name -> content) as one group each into `out`, signed with
    // test key A unless `sign` is false.
    ZubPackResult Pack(const std::filesystem::path& out, const std::string& version,
                       const std::map<std::string, std::string>& bundles, bool sign = true) {
        // Sources are kept apart by version, so packing 1.0.1 leaves the inputs of 1.0.0 alone.
        const auto src = dir_.path() / ("src-" + version);
        std::string groups = R"({"groups": [)";
        int n = 0;
        // The map walks in name order, so asset numbers follow the sorted names: with a.bundle,
        // b.bundle and new.bundle the guids are g0, g1 and g2. The same guid can therefore belong
        // to another bundle in another version.
        for (const auto& [name, content] : bundles) {
            const std::string file = "Assets/" + std::to_string(n) + ".png";
            WriteText(src / file, content);
            WriteText(src / (file + ".meta"), "m");
            // Names go into the JSON unescaped, so they must hold no quotes or backslashes. The
            // comma is written before every group but the first, where n is 0.
            groups += std::string(n ? "," : "") + R"({"name": ")" + name + R"(", "location": "Remote", "assets": [)" +
                      R"({"guid": "g)" + std::to_string(n) + R"(", "path": ")" + file + R"("}]})";
            ++n;
        }
        groups += "]}";
        WriteText(dir_.path() / ("groups-" + version + ".json"), groups);
        ZubPackOptions options{src, dir_.path() / ("groups-" + version + ".json"), out, version, false, std::nullopt};
        if (sign) options.signingKey = GoldenFolder() / "test_key_a.pem";
        return ZubPacker::Pack(options);
    }

    void Frame() {
        // Transfers get a moment to move data before the tick, so that what arrived can be handled
        // in this same frame.
        transfers_->Wait(std::chrono::milliseconds(2));
        clock_.Advance(1.0 / 60.0);
        loop_->Tick();
    }
    template <class Done>
    bool RunUntil(Done&& done) {
        return TickUntil([&] { Frame(); }, done);
    }

    struct Outcome {
        std::vector<ZubVersionCheckResult> results;
        std::vector<std::string> errors;
        std::size_t count() const { return results.size() + errors.size(); }
    };
    // One CheckVersion, run until it answers, then a few frames more to catch a
    // second answer.
    Outcome Check() {
        Outcome outcome;
        auto& manager = ZubUpdateManager::instance();
        // Both handlers write to a local by reference, so they must be gone before this function
        // returns. That is why the checks below are EXPECT and do not leave early.
        const int a = manager.versionCheck.Add([&](const ZubVersionCheckResult& r) { outcome.results.push_back(r); });
        const int b = manager.error.Add([&](const std::string& e) { outcome.errors.push_back(e); });
        manager.CheckVersion();
        // An answer from inside the call would reach callers that are not ready for it; it has to
        // come in a later frame.
        EXPECT_EQ(outcome.count(), 0u) << "answered inside CheckVersion";
        EXPECT_TRUE(RunUntil([&] { return outcome.count() > 0; }));
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(outcome.count(), 1u);
        manager.versionCheck.Remove(a);
        manager.error.Remove(b);
        return outcome;
    }

    LoopbackServer server_;
    engine::LogCapture log_;
    TempDir dir_;
    // The loop's time moves only when Frame advances this clock, by 1/60 s a frame.
    engine::ManualClock clock_;
    std::unique_ptr<engine::HostLoop> loop_;
    std::unique_ptr<engine::AssetSystem> system_;
    std::unique_ptr<engine::WebTransfers> transfers_;
    std::filesystem::path oldRoot_;
    // Kept so a fresh process loads the same settings.
    std::shared_ptr<ZubSettings> zub_;
};

}  // namespace qor::test
