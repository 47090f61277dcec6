// Crash safety of an update: a child process is ended at every file operation of
// one update in turn, and killed with SIGKILL at random points of its transfers.
// After each, the files on disk are whole and of the old or the new version, and
// the update resumed in this process ends as an uninterrupted one, without
// fetching again what the child had finished.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "platform/engine/io/file_faults.h"
#include "zub_download_fixture.h"

namespace qor {
namespace {

using test::Bytes;
using test::ReadBytes;

constexpr int kEnded = 77;

class ZubCrashTest : public test::ZubDownloadTest {
protected:
    void SetUp() override {
        ZubDownloadTest::SetUp();
        PublishUpdate(2000);
        before_ = Snapshot(data());
    }
    void TearDown() override {
        engine::FileFaults::Disarm();
        ZubDownloadTest::TearDown();
    }
    std::filesystem::path data() const { return dir_.path() / "data"; }

    // The check and, when it finds an update, the download to its end. No test
    // macros: it also runs in the child. True once the new version is in effect.
    bool UpdateToTheEnd() {
        FreshProcess();
        // No connection is shared with another process.
        transfers_.reset();
        transfers_ = std::make_unique<engine::WebTransfers>(
            *loop_, engine::WebTransfers::Options{std::chrono::milliseconds(2000)});
        auto& manager = ZubUpdateManager::instance();
        manager.Initialize();
        std::optional<ZubVersionCheckResult> result;
        bool failed = false;
        manager.versionCheck.Add([&](const ZubVersionCheckResult& r) { result = r; });
        manager.error.Add([&](const std::string& e) {
            failed = true;
            lastError_ = e;
        });
        manager.CheckVersion();
        if (!RunUntil([&] { return result || failed; }) || failed) return false;
        if (!result->needsUpdate) return result->remoteVersion == "1.0.1";
        const auto downloader = manager.StartDownload();
        return RunUntil([&] { return downloader->isDone(); });
    }

    // Runs the update in a child from the files on disk now; `arm` runs first there.
    pid_t Spawn(const std::function<void()>& arm) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        try {
            arm();
            std::_Exit(UpdateToTheEnd() ? 0 : 3);
        } catch (...) {
        }
        std::_Exit(4);
    }
    static int Reap(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    }

    // The bundles the saved list records as fetched.
    std::set<std::string> Fetched() const {
        std::set<std::string> names;
        const auto path = downloads() / ZubDownloadListFile::Filename;
        if (!std::filesystem::exists(path)) return names;
        for (const auto& item : ZubDownloadListFile::ReadFromFile(path).items) {
            if (item.downloaded) names.insert(item.name);
        }
        return names;
    }
    bool IsNew(const std::string& name, const Bytes& bytes) const {
        return std::filesystem::exists(ServedBundle(name)) && bytes == ReadBytes(ServedBundle(name));
    }
    bool IsOld(const std::string& name, const Bytes& bytes) const {
        return std::filesystem::exists(ShippedBundle(name)) && bytes == ReadBytes(ShippedBundle(name));
    }

    // After a kill: installed bundles whole and old or new, raw downloads whole and
    // new, and a new version file only with every new file installed. True when
    // the new version file was in place.
    bool ExpectWhole(const std::string& when) const {
        const auto files = Snapshot(data());
        bool installed = false;
        for (const auto& [path, bytes] : files) {
            if (path.find(".tmp-") != std::string::npos) continue;  // removed at the next start
            const std::string name = std::filesystem::path(path).filename().string();
            if (!name.ends_with(".bundle")) continue;
            if (path.starts_with("Bundles/")) {
                EXPECT_TRUE(IsOld(name, bytes) || IsNew(name, bytes)) << when << ": " << path;
            } else {
                EXPECT_TRUE(IsNew(name, bytes)) << when << ": " << path;
            }
        }
        if (files.count("Bundles/version.json") == 0) {
            // The old version is in effect: none of its files may be missing.
            for (const char* name : {"a.bundle", "b.bundle", "gone.bundle"}) {
                EXPECT_EQ(files.count(std::string("Bundles/") + name), 1u) << when << ": " << name;
            }
        } else {
            installed = true;
            EXPECT_EQ(ZubVersionInfo::ReadFromBytes(files.at("Bundles/version.json")).version, "1.0.1") << when;
            EXPECT_NO_THROW(ZubAssetInfoFile::ReadFromFile(downloads() / CatalogueName("1.0.1"))) << when;
            for (const char* name : {"a.bundle", "b.bundle", "new.bundle"}) {
                const auto it = files.find(std::string("Bundles/") + name);
                EXPECT_TRUE(it != files.end() && IsNew(name, it->second)) << when << ": " << name;
            }
        }
        return installed;
    }

    // Resumes here and compares with the uninterrupted update. Files beyond its
    // are allowed only after a kill that came once the new version was in effect:
    // old-only files whose deletion the kill cut off.
    void ExpectResumed(const std::string& when, const std::set<std::string>& fetched, bool installed) {
        server_.ClearLog();
        ASSERT_TRUE(UpdateToTheEnd()) << when;
        for (const std::string& name : fetched) {
            EXPECT_EQ(server_.count(BundleUrlPath(name)), 0) << when << ": fetched again " << name;
        }
        const auto files = Snapshot(data());
        for (const auto& [path, bytes] : after_) {
            const auto it = files.find(path);
            EXPECT_TRUE(it != files.end() && it->second == bytes) << when << ": " << path;
        }
        for (const auto& [path, bytes] : files) {
            if (after_.count(path) != 0) continue;
            const std::string name = std::filesystem::path(path).filename().string();
            const bool orphan = path.starts_with("Bundles/") && IsOld(name, bytes);
            EXPECT_TRUE(installed && orphan) << when << ": left " << path;
        }
    }

    // The uninterrupted update, counting its file operations.
    std::int64_t Reference() {
        engine::FileFaults::Count();
        EXPECT_TRUE(UpdateToTheEnd()) << lastError_;
        const std::int64_t operations = engine::FileFaults::operations();
        after_ = Snapshot(data());
        Restore(data(), before_);
        return operations;
    }

    std::string lastError_;
    std::map<std::string, Bytes> before_;
    std::map<std::string, Bytes> after_;
};

// Catches any file operation of an update after which a kill leaves a corrupt or
// mixed-up file, a new version file over missing files, or a resume that fetches
// finished files again or ends unlike an uninterrupted update.
TEST_F(ZubCrashTest, EndedAtEveryFileOperation) {
    const std::int64_t operations = Reference();
    ASSERT_GT(operations, 10);
    for (std::int64_t k = 1; k <= operations; ++k) {
        const std::string when = "ended at operation " + std::to_string(k);
        Restore(data(), before_);
        const pid_t child = Spawn([k] { engine::FileFaults::ExitAt(k, kEnded); });
        ASSERT_EQ(Reap(child), kEnded) << when;
        const bool installed = ExpectWhole(when);
        ExpectResumed(when, Fetched(), installed);
        if (HasFailure()) return;
    }
}

// Catches a kill in the middle of a transfer that leaves part of a file on disk
// or a flag set for a file not whole.
TEST_F(ZubCrashTest, KilledAtRandomPointsOfTransfers) {
    Reference();
    // A bundle takes about 50 ms to arrive; some kills land after it, in the installs.
    server_.SetPace(128, std::chrono::milliseconds(3));
    const char* const targets[] = {"b.bundle", "new.bundle"};
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> pick(0, 1);
    std::uniform_int_distribution<int> at(0, 70000);
    for (int kill = 0; kill < 8; ++kill) {
        const std::string target = targets[pick(random)];
        const int delay = at(random);
        const std::string when = "killed " + std::to_string(delay) + " us into " + target;
        server_.ClearLog();
        Restore(data(), before_);
        const pid_t child = Spawn([] {});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server_.count(BundleUrlPath(target)) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ASSERT_GT(child, 0);
        ::kill(child, SIGKILL);
        const int status = Reap(child);
        ASSERT_TRUE(status == 128 + SIGKILL || status == 0) << when << ": " << status;
        const bool installed = ExpectWhole(when);
        ExpectResumed(when, Fetched(), installed);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace qor
