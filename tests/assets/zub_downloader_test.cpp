#include "assets/update/zub_downloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "assets/files/zub_hash_utility.h"
#include "assets/update/zub_update_manager.h"
#include "platform/engine/io/file_faults.h"
#include "zub_download_fixture.h"

namespace qor {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::ReadText;
using test::ToBytes;

using ZubDownloaderTest = test::ZubDownloadTest;

// Catches an update that leaves changed or new files out, keeps old-only files,
// installs no catalogue or version, or fetches unchanged files.
TEST_F(ZubDownloaderTest, UpdateInstallsTheNewVersion) {
    PublishUpdate();
    const Run run = Update();
    ASSERT_TRUE(run.downloader->isDone()) << (run.errors.empty() ? "" : run.errors[0]);
    EXPECT_TRUE(run.errors.empty());
    EXPECT_EQ(run.completes, 1);
    for (const char* name : {"a.bundle", "b.bundle", "new.bundle"}) {
        EXPECT_EQ(ReadBytes(downloads() / name), ReadBytes(ServedBundle(name))) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(downloads() / "gone.bundle"));
    // The raw downloads (in the data folder itself here) are gone once installed.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "data/b.bundle"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "data/new.bundle"));
    EXPECT_EQ(server_.count(BundleUrlPath("a.bundle")), 0);
    EXPECT_EQ(server_.count(BundleUrlPath("b.bundle")), 1);
    const auto version = ZubVersionInfo::ReadFromBytes(ReadBytes(downloads() / "version.json"));
    EXPECT_EQ(version.version, "1.0.1");
    EXPECT_EQ(version.assetInfoFilePath, CatalogueName("1.0.1"));
    EXPECT_EQ(ZubAssetInfoFile::ReadFromFile(downloads() / CatalogueName("1.0.1")).bundles.size(), 3u);
    EXPECT_EQ(run.downloader->recompressedCount(), 2);
    EXPECT_EQ(run.downloader->totalCompressedCount(), 2);
    EXPECT_FLOAT_EQ(run.downloader->progress(), 1.0f);
    EXPECT_EQ(run.downloader->currentFilename(), "");
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path() / "data")) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
    // The installed version is now the local one.
    const auto again = Check();
    ASSERT_EQ(again.results.size(), 1u);
    EXPECT_FALSE(again.results[0].needsUpdate);
}

// Catches an empty list that waits for a frame, divides zero by zero, or skips
// the deletes and the installation.
TEST_F(ZubDownloaderTest, EmptyListCompletesInsideStartDownload) {
    Pack(shipped(), "1.0.0", {{"a.bundle", "A"}, {"gone.bundle", "G"}}, false);
    Pack(served(), "1.0.1", {{"a.bundle", "A"}});
    Install("a.bundle");
    Install("gone.bundle");
    auto& manager = ZubUpdateManager::instance();
    manager.Initialize();
    ASSERT_EQ(Check().results.size(), 1u);
    ASSERT_TRUE(manager.downloadList()->items.empty());
    const auto downloader = manager.StartDownload();
    EXPECT_TRUE(downloader->isDone());
    EXPECT_FLOAT_EQ(downloader->progress(), 1.0f);
    EXPECT_FALSE(std::filesystem::exists(downloads() / "gone.bundle"));
    EXPECT_TRUE(std::filesystem::exists(downloads() / "a.bundle"));
    EXPECT_EQ(ZubVersionInfo::ReadFromBytes(ReadBytes(downloads() / "version.json")).version, "1.0.1");
}

// Catches a check-less start that does not fail with its message.
TEST_F(ZubDownloaderTest, StartDownloadNeedsACheck) {
    try {
        ZubUpdateManager::instance().StartDownload();
        FAIL() << "no exception";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Download list is not generated yet. Please call CheckVersion() first.");
    }
}

// Catches a retry in a tight loop or without back-off, an error not raised per
// attempt, bad bytes written, or a file counted twice.
TEST_F(ZubDownloaderTest, BadDigestIsRetriedWithBackOff) {
    PublishUpdate();
    auto& manager = ZubUpdateManager::instance();
    manager.Initialize();
    ASSERT_EQ(Check().results.size(), 1u);
    const std::string path = BundleUrlPath("b.bundle");
    Bytes wrong = ReadBytes(ServedBundle("b.bundle"));
    wrong.back() ^= 0x5a;
    server_.Serve(path, wrong);
    const auto downloader = manager.StartDownload();
    std::vector<std::string> errors;
    std::vector<double> times;
    downloader->error.Add([&](const std::string& e) {
        errors.push_back(e);
        times.push_back(loop_->time().unscaledTimeSinceStart());
        if (errors.size() == 3) server_.Remove(path);
        // Nothing of the bad bytes reaches a file.
        EXPECT_EQ(ReadBytes(downloads() / "b.bundle"), ReadBytes(ShippedBundle("b.bundle")));
    });
    for (int i = 0; i < 60 * 20 && !downloader->isDone(); ++i) Frame();
    ASSERT_TRUE(downloader->isDone());
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].find("Downloaded b.bundle hash mismatch. Expected: "), 0u) << errors[0];
    const std::size_t digits = errors[0].find(", Actual: ") - errors[0].find(": ") - 2;
    EXPECT_EQ(digits, 16u) << errors[0];
    EXPECT_EQ(server_.count(path), 4);
    const double delays[] = {1.0, 2.0};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(times[i + 1] - times[i], delays[i]);
        EXPECT_LT(times[i + 1] - times[i], delays[i] + 0.5);
    }
    EXPECT_GE(loop_->time().unscaledTimeSinceStart() - times[2], 4.0);
    EXPECT_EQ(downloader->downloadedSize(), downloader->totalSize());
    EXPECT_EQ(ReadBytes(downloads() / "b.bundle"), ReadBytes(ServedBundle("b.bundle")));
}

// Catches bad server input that is written, not reported, or reported without
// the Part's message.
TEST_F(ZubDownloaderTest, BadServerInputIsAFailedAttempt) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path, const Bytes& good)> serve;
        std::string message;
    };
    const Case cases[] = {
        {"404",
         [this](const std::string&, const Bytes&) {
             std::filesystem::rename(ServedBundle("b.bundle"), ServedBundle("b.bundle").string() + ".away");
         },
         "Failed to download file 'b.bundle'"},
        {"short",
         [this](const std::string& p, const Bytes& good) { server_.Serve(p, Bytes(good.begin(), good.end() - 1)); },
         "Downloaded b.bundle size mismatch. Expected: "},
        {"endless", [this](const std::string& p, const Bytes&) { server_.Endless(p); },
         "Downloaded b.bundle size mismatch. Expected: "},
        {"stall", [this](const std::string& p, const Bytes&) { server_.Stall(p); },
         "Failed to download file 'b.bundle'"},
    };
    PublishUpdate();
    auto& manager = ZubUpdateManager::instance();
    manager.Initialize();
    ASSERT_EQ(Check().results.size(), 1u);
    const std::string path = BundleUrlPath("b.bundle");
    const std::filesystem::path served = ServedBundle("b.bundle");
    const Bytes good = ReadBytes(served);
    for (const Case& c : cases) {
        c.serve(path, good);
        const auto downloader = manager.StartDownload();
        std::vector<std::string> errors;
        downloader->error.Add([&](const std::string& e) { errors.push_back(e); });
        for (int i = 0; i < 60 * 100 && errors.empty(); ++i) Frame();
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_EQ(errors[0].find(c.message), 0u) << c.what << ": " << errors[0];
        EXPECT_EQ(ReadBytes(downloads() / "b.bundle"), ReadBytes(ShippedBundle("b.bundle"))) << c.what;
        EXPECT_FALSE(downloader->isDone()) << c.what;
        server_.Remove(path);
        if (!std::filesystem::exists(served)) std::filesystem::rename(served.string() + ".away", served);
    }
}

// Catches a resume that fetches finished items again or does not install the
// version file a kill kept from being written.
TEST_F(ZubDownloaderTest, KillBeforeTheVersionFileIsResumed) {
    PublishUpdate();
    ASSERT_TRUE(Update().downloader->isDone());
    // As if killed after the catalogue: the version file is still the old one.
    std::filesystem::remove(downloads() / "version.json");
    FreshProcess();
    server_.ClearLog();
    const Run run = Update();
    ASSERT_TRUE(run.downloader->isDone());
    EXPECT_TRUE(run.completedInsideStart);
    const auto log = server_.requests();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& p) { return p.ends_with(".bundle"); }));
    EXPECT_EQ(ZubVersionInfo::ReadFromBytes(ReadBytes(downloads() / "version.json")).version, "1.0.1");
}

// Catches an interrupted write's temporary file that stays forever.
TEST_F(ZubDownloaderTest, InitializeRemovesStaleTemporaryFiles) {
    test::WriteText(downloads() / "a.bundle.tmp-Ab12Cd", "half");
    test::WriteText(downloads() / "a.bundle", "whole");
    ZubUpdateManager::instance().Initialize();
    EXPECT_FALSE(std::filesystem::exists(downloads() / "a.bundle.tmp-Ab12Cd"));
    EXPECT_EQ(ReadText(downloads() / "a.bundle"), "whole");
}

// Catches shipped resources left out of the first-run copy or put in the
// download folder instead of the resource folder the media are bound to.
TEST_F(ZubDownloaderTest, FirstRunCopiesResourcesToTheResourceFolder) {
    test::WriteText(dir_.path() / "shipped/Text/notes.txt", "notes");
    Pack(shipped(), "1.0.0", {{"a.bundle", "A"}}, false);
    Flatten(shipped());
    ZubSettings::instance().baseBundleVersion = "p1";
    auto& manager = ZubUpdateManager::instance();
    manager.Initialize();
    const auto copy = manager.CopySteamingAssets();
    ZubRunGuarded(*copy);
    ASSERT_TRUE(RunUntil([&] { return copy->finished(); }));
    ASSERT_TRUE(copy->isCompleted()) << copy->errorMessage();
    EXPECT_EQ(copy->progress(), std::make_pair(2, 2));
    EXPECT_EQ(ReadText(dir_.path() / "data/Resources/Text/notes.txt"), "notes");
    EXPECT_FALSE(std::filesystem::exists(downloads() / "Text/notes.txt"));
    EXPECT_EQ(ReadBytes(downloads() / "a.bundle"), ReadBytes(shipped() / "a.bundle"));
}

// Catches a copy that misses files, is not recorded, is due again for the same
// package, leaves an older update's version in force, or records a failed copy.
TEST_F(ZubDownloaderTest, FirstRunCopiesTheShippedContentOncePerPackage) {
    Pack(shipped(), "1.0.0", {{"a.bundle", "A"}, {"b.bundle", "B"}}, false);
    Flatten(shipped());
    ZubSettings::instance().baseBundleVersion = "p1";
    auto& manager = ZubUpdateManager::instance();
    manager.Initialize();
    test::WriteText(downloads() / "version.json", R"({"version":"0.9.0","assetInfoFilePath":"old.zub"})");
    test::WriteText(downloads() / ZubDownloadListFile::Filename, "saved");
    test::WriteText(downloads() / "a.bundle", "older update");
    const auto runCopy = [&] {
        EXPECT_TRUE(ZubStreamingAssetsOperation::IsDue());
        auto copy = manager.CopySteamingAssets();
        EXPECT_EQ(copy->progress(), std::make_pair(0, 1));
        ZubRunGuarded(*copy);
        EXPECT_TRUE(RunUntil([&] { return copy->finished(); }));
        return copy;
    };
    const auto copy = runCopy();
    ASSERT_TRUE(copy->isCompleted()) << copy->errorMessage();
    EXPECT_EQ(copy->progress(), std::make_pair(2, 2));
    for (const char* name : {"a.bundle", "b.bundle"}) {
        EXPECT_EQ(ReadBytes(downloads() / name), ReadBytes(shipped() / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(downloads() / "version.json"));
    EXPECT_FALSE(std::filesystem::exists(downloads() / ZubDownloadListFile::Filename));
    EXPECT_FALSE(ZubStreamingAssetsOperation::IsDue());
    // A new package copies again; a failing copy leaves it due.
    ZubSettings::instance().baseBundleVersion = "p2";
    std::filesystem::remove(shipped() / "b.bundle");
    const auto failing = runCopy();
    EXPECT_EQ(failing->status, ZubOperationStatus::Error);
    EXPECT_EQ(failing->errorMessage().find("Load bundle failed: 'b.bundle': "), 0u) << failing->errorMessage();
    EXPECT_TRUE(ZubStreamingAssetsOperation::IsDue());
    EXPECT_EQ(loop_->preferences().GetString(ZubStreamingAssetsOperation::kPreferenceKey), "p1");
}

// Catches resources left out of the install count, bundles miscounted as all
// items, or resources not placed in the resource folder.
TEST_F(ZubDownloaderTest, TenBundlesAndFiveResourcesCountFifteenInstalled) {
    Pack(shipped(), "1.0.0", {{"old.bundle", "O"}}, false);
    Install("old.bundle");
    std::map<std::string, std::string> bundles;
    for (int i = 0; i < 10; ++i) bundles["b" + std::to_string(i) + ".bundle"] = "content " + std::to_string(i);
    // The served catalogue lists the resources it finds among the shipped files.
    const auto resources = dir_.path() / "served-resources";
    for (int i = 0; i < 5; ++i)
        test::WriteText(resources / ("Text/r" + std::to_string(i) + ".txt"), "r" + std::to_string(i));
    const auto shippedRoot = engine::ShippedFiles::SetRoot(resources);
    Pack(served(), "1.0.1", bundles);
    engine::ShippedFiles::SetRoot(shippedRoot);
    Flatten(served());
    std::filesystem::copy(resources, served() / "Resources", std::filesystem::copy_options::recursive);

    const Run run = Update();
    ASSERT_TRUE(run.downloader->isDone()) << (run.errors.empty() ? "" : run.errors[0]);
    EXPECT_EQ(run.downloader->recompressedCount(), 15);
    EXPECT_EQ(run.downloader->totalCompressedCount(), 10);
    EXPECT_FLOAT_EQ(run.downloader->progress(), 1.0f);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Text/r" + std::to_string(i) + ".txt";
        EXPECT_EQ(ReadText(dir_.path() / "data/Resources" / name), "r" + std::to_string(i)) << name;
    }
    EXPECT_EQ(ReadBytes(downloads() / "b9.bundle"), ReadBytes(ServedBundle("b9.bundle")));
}

// Catches a signed catalogue whose entry climbs out of the folders: it must be
// refused with its name, and nothing written or requested outside.
TEST_F(ZubDownloaderTest, SignedCatalogueNamingAParentFolderIsRefused) {
    Pack(shipped(), "1.0.0", {{"a.bundle", "A"}}, false);
    Install("a.bundle");
    const std::string key = ReadText(test::GoldenFolder() / "test_key_a.pem");
    const std::string catalogueName = CatalogueName("1.0.1");
    const Bytes payload = ToBytes("escaped");
    // The writer refuses the name, so a safe one of its length is patched over.
    ZubAssetInfoFile remote;
    ZubBundleInfoChunk bundle;
    bundle.name = "zz/x.bundle";
    bundle.hash = ZubHashUtility::ComputeXXHash(payload);
    bundle.size = static_cast<std::int32_t>(payload.size());
    remote.bundles.Add(bundle.name, bundle);
    remote.WriteToFile(served() / catalogueName);
    std::string bytes = ReadText(served() / catalogueName);
    for (std::size_t at = bytes.find(bundle.name); at != std::string::npos; at = bytes.find(bundle.name, at)) {
        bytes.replace(at, 2, "..");
    }
    test::WriteText(served() / catalogueName, bytes);
    bundle.name = "../x.bundle";
    ZubCatalogueManifest manifest;
    manifest.version = "1.0.1";
    manifest.catalogueSha256 = ZubSignature::Sha256(served() / catalogueName);
    manifest.files.push_back({ZubDownloadItemType::Bundle, bundle.name, ZubSignature::Sha256(payload)});
    const auto signature = ZubSignature::SignCatalogue(key, manifest);
    test::WriteText(served() / (catalogueName + ".sig"), std::string(signature.begin(), signature.end()));
    const ZubVersionInfo version{"1.0.1", catalogueName};
    version.WriteToFile(served() / ZubVersionInfo::Filename);
    const std::string text = version.ToJson();
    const auto versionSignature = ZubSignature::SignVersionFile(key, ToBytes(text));
    test::WriteText(served() / "version.json.sig", std::string(versionSignature.begin(), versionSignature.end()));
    server_.Serve("/x.bundle", payload);
    test::WriteText(served() / "x.bundle", "escaped");

    ZubUpdateManager::instance().Initialize();
    // Refused as the catalogue is read, before any list or request names it.
    const auto outcome = Check();
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_NE(outcome.errors[0].find("Unsafe bundle name '../x.bundle'"), std::string::npos) << outcome.errors[0];
    EXPECT_EQ(ZubUpdateManager::instance().downloadList(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "data/x.bundle"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "x.bundle"));
    EXPECT_EQ(server_.count("/x.bundle"), 0);
    EXPECT_EQ(server_.count("/content/x.bundle"), 0);
}

// Catches a write failure (a read-only folder, a full disk) that is not reported
// with the file and the reason, ends the retries, or records a failed copy.
TEST_F(ZubDownloaderTest, ReadOnlyFolderIsAFailedAttempt) {
    PublishUpdate();
    auto& manager = ZubUpdateManager::instance();
    manager.Initialize();
    ASSERT_EQ(Check().results.size(), 1u);
    // As root a folder's mode does not stop writes: the file layer fails them instead.
    engine::FileFaults::FailFrom(1, EROFS);
    const auto downloader = manager.StartDownload();
    std::vector<std::string> errors;
    downloader->error.Add([&](const std::string& e) {
        errors.push_back(e);
        if (errors.size() == 2) engine::FileFaults::Disarm();
    });
    for (int i = 0; i < 60 * 10 && !downloader->isDone(); ++i) Frame();
    engine::FileFaults::Disarm();
    ASSERT_TRUE(downloader->isDone());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "Cannot create a file beside '" + (dir_.path() / "data/b.bundle").string() + "': Read-only file system");
    EXPECT_EQ(errors[1], errors[0]);
    EXPECT_EQ(ReadBytes(downloads() / "b.bundle"), ReadBytes(ServedBundle("b.bundle")));

    // The first-run copy fails with the same message and is not recorded.
    Flatten(shipped());
    ZubSettings::instance().baseBundleVersion = "p1";
    engine::FileFaults::FailFrom(1, EROFS);
    const auto copy = manager.CopySteamingAssets();
    ZubRunGuarded(*copy);
    EXPECT_TRUE(RunUntil([&] { return copy->finished(); }));
    engine::FileFaults::Disarm();
    EXPECT_EQ(copy->status, ZubOperationStatus::Error);
    EXPECT_NE(copy->errorMessage().find("Read-only file system"), std::string::npos) << copy->errorMessage();
    EXPECT_TRUE(ZubStreamingAssetsOperation::IsDue());
}

// Catches installs and first-run copies that read their source whole through the
// catalogue reader's 256 MiB cap: a shipped resource or a downloaded bundle that
// large failed at every start, or was retried for ever. The files are sparse.
TEST_F(ZubDownloaderTest, FilesAboveTheReadersCapAreCopiedInChunks) {
    constexpr std::uint64_t kSize = (std::uint64_t{256} << 20) + 3;
    ZubUpdateManager::instance().Initialize();
    // A bundle whose one payload runs to the end of the file.
    const auto bundleBytes = [] {
        Bytes b = {'Q', 'Z', 'B', 'D', 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'g', 1, 0, 'n', 0};
        const std::uint64_t offset = b.size() + 16;
        for (const std::uint64_t v : {offset, kSize - offset}) {
            for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
        return b;
    }();
    struct Case {
        const char* name;
        ZubDownloadItemType type;
        ZubFileLocation location;
        std::filesystem::path source;
        Bytes head;
    };
    const Case cases[] = {
        {"Videos/big.usm", ZubDownloadItemType::Resource, ZubFileLocation::Local,
         engine::ShippedFiles::root() / "Videos/big.usm", ToBytes("movie")},
        {"big.bundle", ZubDownloadItemType::Bundle, ZubFileLocation::Download,
         ZubDownloadFileOperation::GetUnprocessedPath("big.bundle", ZubDownloadItemType::Bundle), bundleBytes},
    };
    for (const Case& c : cases) {
        test::WriteText(c.source, std::string(c.head.begin(), c.head.end()) + "tail");
        std::filesystem::resize_file(c.source, kSize);
        auto install = std::make_shared<ZubRecompressFileOperation>(c.name, c.type, c.location);
        install->Run();
        EXPECT_FALSE(install->finished()) << c.name << ": the copy reports on a later frame";
        ASSERT_TRUE(RunUntil([&] { return install->finished(); })) << c.name;
        ASSERT_TRUE(install->isCompleted()) << c.name << ": " << install->errorMessage();
        const std::filesystem::path target = ZubDownloadFileOperation::GetProcessedPath(c.name, c.type);
        EXPECT_EQ(std::filesystem::file_size(target), kSize) << c.name;
        std::ifstream in(target, std::ios::binary);
        std::string head(c.head.size() + 4, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, std::string(c.head.begin(), c.head.end()) + "tail") << c.name;
        in.seekg(-1, std::ios::end);
        EXPECT_EQ(in.get(), 0) << c.name;
        in.close();
        std::filesystem::remove(target);
        std::filesystem::remove(c.source);
    }
}

}  // namespace
}  // namespace qor
