#pragma once
// An update to download: shipped 1.0.0 {a, b, gone}, installed in the download
// folder as a first run leaves them; served 1.0.1 {a unchanged, b changed, new}.
// With helpers to run the check and the download to their end.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/update/zub_downloader.h"
#include "assets/update/zub_update_manager.h"
#include "zub_update_fixture.h"

namespace qor::test {

class ZubDownloadTest : public ZubUpdateTest {
protected:
    // `padding` bytes more in every asset make larger bundles.
    void PublishUpdate(std::size_t padding = 0) {
        const std::string pad(padding, '.');
        Pack(shipped(), "1.0.0", {{"a.bundle", "A" + pad}, {"b.bundle", "B" + pad}, {"gone.bundle", "G" + pad}}, false);
        Pack(served(), "1.0.1", {{"a.bundle", "A" + pad}, {"b.bundle", "B2" + pad}, {"new.bundle", "N" + pad}});
        Flatten(served());
        for (const char* name : {"a.bundle", "b.bundle", "gone.bundle"}) Install(name);
    }
    // The server holds the bundles beside the catalogue, where their URLs point.
    static void Flatten(const std::filesystem::path& out) {
        for (const auto& entry : std::filesystem::directory_iterator(out / ZubPacker::kBundleFolder)) {
            std::filesystem::copy_file(entry.path(), out / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    void Install(const std::string& name) {
        std::filesystem::create_directories(downloads());
        std::filesystem::copy_file(ShippedBundle(name), downloads() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::path ShippedBundle(const std::string& name) const {
        return std::filesystem::exists(shipped() / "bundles" / name) ? shipped() / "bundles" / name : shipped() / name;
    }
    std::filesystem::path ServedBundle(const std::string& name) const { return served() / name; }
    std::string BundleUrlPath(const std::string& name) const {
        const std::string url = ZubDownloadFileOperation::GetRemotePath(name, ZubDownloadItemType::Bundle);
        return url.substr(url.find("/content/"));
    }

    struct Run {
        std::shared_ptr<ZubDownloader> downloader;
        std::vector<std::string> errors;
        std::vector<double> errorTimes;
        int completes = 0;
        bool completedInsideStart = false;
    };
    // Checks (expecting an update), starts the download and runs it to its end.
    Run Update(int frames = 6000) {
        auto& manager = ZubUpdateManager::instance();
        manager.Initialize();
        const auto outcome = Check();
        EXPECT_EQ(outcome.errors, std::vector<std::string>{});
        Run run;
        run.downloader = manager.StartDownload();
        run.completedInsideStart = run.downloader->isDone();
        if (run.completedInsideStart) run.completes = 1;
        run.downloader->complete.Add([&run] { ++run.completes; });
        run.downloader->error.Add([this, &run](const std::string& e) {
            run.errors.push_back(e);
            run.errorTimes.push_back(loop_->time().unscaledTimeSinceStart());
        });
        for (int i = 0; i < frames && !run.downloader->isDone(); ++i) Frame();
        return run;
    }

    // Every file under `folder` by its relative path.
    static std::map<std::string, Bytes> Snapshot(const std::filesystem::path& folder) {
        std::map<std::string, Bytes> files;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file())
                files[it->path().lexically_relative(folder).generic_string()] = ReadBytes(it->path());
        }
        return files;
    }
    static void Restore(const std::filesystem::path& folder, const std::map<std::string, Bytes>& files) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& [name, bytes] : files) WriteText(folder / name, std::string(bytes.begin(), bytes.end()));
    }
};

}  // namespace qor::test
