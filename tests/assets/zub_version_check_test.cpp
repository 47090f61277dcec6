/*
 * Tests the road from two versions to a download list: comparing catalogues, finding the local
 * version, reading the remote configuration, and fetching and verifying the remote version and
 * catalogue. The pure comparison needs no world and runs on hand-made catalogues. The other tests
 * pack a shipped and a served folder, change one thing in the folders, the server or the settings,
 * and run either the local check alone or a whole Check. Most of them are tables, whose cases
 * share one server and one set of settings, so each case has to set up or restore what an earlier
 * one replaced.
 */
#include "assets/update/zub_version_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "assets/update/zub_update_manager.h"
#include "zub_update_fixture.h"

namespace qor {
namespace {

using test::Bytes;
using test::ToBytes;

using Files = std::vector<std::pair<std::string, std::string>>;  // name, digest

// A template because bundles and resources are kept in maps of different chunk types that share
// these fields.
template <class Chunk>
void AddFiles(ZubOrderedMap<Chunk>& map, const Files& files) {
    for (const auto& [name, digest] : files) {
        Chunk c;
        c.name = name;
        // The text's characters serve directly as the digest, so "1" is a digest of one byte. It
        // only has to be equal or different, not a real hash.
        c.hash = ZubDigest(digest.begin(), digest.end());
        // Every one-character digest gives size 1, so sizes stay equal unless a case changes one
        // on purpose.
        c.size = static_cast<std::int32_t>(digest.size());
        map.Add(name, c);
    }
}

ZubAssetInfoFile Catalogue(const Files& bundles, const Files& resources = {}) {
    ZubAssetInfoFile info;
    AddFiles(info.bundles, bundles);
    AddFiles(info.resources, resources);
    return info;
}

// Puts kind and name into one text, such as "b:new", so a single comparison covers kind, name and
// order.
std::vector<std::string> Names(const std::vector<ZubDownloadItemChunk>& items) {
    std::vector<std::string> names;
    for (const auto& i : items) names.push_back((i.type == ZubDownloadItemType::Bundle ? "b:" : "r:") + i.name);
    return names;
}

// Catches a difference that downloads unchanged files, misses changed ones, lists
// resources before bundles, deletes an old bundle whose name a kept resource has,
// or compares sizes or locations.
TEST(ZubDownloadListCreateTest, DifferenceOfTwoCatalogues) {
    struct Case {
        const char* what;
        ZubAssetInfoFile old;
        ZubAssetInfoFile fresh;
        std::vector<std::string> items;
        std::vector<std::string> deletes;
    };
    ZubAssetInfoFile sizeAndPlace = Catalogue({{"a", "1"}});
    // The digest stays "1" while the size goes from 1 to 99 and the place changes as well. Neither
    // may cause a download.
    sizeAndPlace.bundles.Find("a")->size = 99;
    sizeAndPlace.bundles.Find("a")->location = ZubFileLocation::Download;
    // Items follow the order of the new catalogue with bundles first: from new, keep and change,
    // then r-new, come b:new, b:change and r:r-new. A file is known by its name, so a renamed
    // bundle is downloaded again although its digest is the same. The old bundle "shared" must not
    // be deleted, since its name now belongs to a resource that is kept.
    const Case cases[] = {
        {"new, changed and gone",
         Catalogue({{"keep", "1"}, {"change", "2"}, {"gone", "3"}}, {{"r-gone", "4"}}),
         Catalogue({{"new", "5"}, {"keep", "1"}, {"change", "X"}}, {{"r-new", "6"}}),
         {"b:new", "b:change", "r:r-new"},
         {"b:gone", "r:r-gone"}},
        {"renamed bundle",
         Catalogue({{"old.bundle", "1"}}),
         Catalogue({{"new.bundle", "1"}}),
         {"b:new.bundle"},
         {"b:old.bundle"}},
        {"old bundle named like a kept resource",
         Catalogue({{"shared", "1"}}, {{"shared", "2"}}),
         Catalogue({}, {{"shared", "2"}}),
         {},
         {}},
        {"equal digest, other size and location", Catalogue({{"a", "1"}}), sizeAndPlace, {}, {}},
        {"nothing before", ZubAssetInfoFile{}, Catalogue({{"a", "1"}}, {{"r", "2"}}), {"b:a", "r:r"}, {}},
    };
    for (const Case& c : cases) {
        // Create takes the new catalogue first and the old one second, the reverse of the order in
        // Case.
        const auto list = ZubDownloadListFile::Create(std::make_shared<ZubAssetInfoFile>(c.fresh),
                                                      std::make_shared<ZubAssetInfoFile>(c.old), "2.0.0");
        EXPECT_EQ(Names(list.items), c.items) << c.what;
        EXPECT_EQ(Names(list.deleteItems), c.deletes) << c.what;
        EXPECT_EQ(list.version, "2.0.0");
        // A list made from scratch has nothing done yet; progress flags come only from a saved
        // list.
        for (const auto& item : list.items) EXPECT_FALSE(item.downloaded || item.recompressed) << c.what;
    }
}

class ZubVersionCheckTest : public test::ZubUpdateTest {
protected:
    // Shipped 1.0.0 {a, b, gone}; served 1.0.1 {a unchanged, b changed, new}.
    void PublishUpdate() {
        // Only the served side is signed. Shipped content is read without a signature.
        Pack(shipped(), "1.0.0", {{"a.bundle", "A"}, {"b.bundle", "B"}, {"gone.bundle", "G"}}, false);
        Pack(served(), "1.0.1", {{"a.bundle", "A"}, {"b.bundle", "B2"}, {"new.bundle", "N"}});
    }
    // Looks for a part of the name, so a request for the catalogue's signature counts as well as
    // one for the catalogue itself.
    bool CatalogueRequested() const {
        const auto log = server_.requests();
        return std::any_of(log.begin(), log.end(), [](const std::string& p) { return p.find("asset_info") != p.npos; });
    }
    // Messages are built from the outermost step down to the cause. The spaces before the line
    // breaks belong to the text and are compared too.
    std::string VersionError(const std::string& reason) const {
        return "Version check failed. \nVersion info cannot be found in remote asset folder. \n" + reason;
    }
    std::string CatalogueError(const std::string& version) const {
        const std::string url = contentUrl(CatalogueName(version));
        return "Generating download list failed.\nFailed to read asset info file '" + url + "'. \n'" + url +
               "': signature does not verify";
    }
};

// Catches a local check that fails without an installed version instead of
// using the shipped one, or reports the wrong source or catalogue path.
TEST_F(ZubVersionCheckTest, LocalCheckFallsBackToTheShippedVersion) {
    Pack(shipped(), "1.0.0", {{"a.bundle", "A"}}, false);
    // With true the check also has to deliver the catalogue in assetInfoFile; with false only the
    // version matters here.
    auto check = std::make_shared<ZubCheckLocalVersionOperation>(true);
    check->Run();
    ASSERT_TRUE(RunUntil([&] { return check->finished(); }));
    ASSERT_TRUE(check->isCompleted()) << check->errorMessage();
    EXPECT_EQ(check->source, ZubVersionInfoSource::Local);
    EXPECT_EQ(check->value().version, "1.0.0");
    // The version file names the catalogue relative to its own folder, and the check turns that
    // into a full local path.
    EXPECT_EQ(check->value().assetInfoFilePath, ZubPathHelper::GetLocalAssetPath(CatalogueName("1.0.0")));
    ASSERT_TRUE(check->assetInfoFile);
    EXPECT_TRUE(check->assetInfoFile->bundles.Contains("a.bundle"));

    // An installed file that does not parse counts as missing.
    test::WriteText(downloads() / "version.json", R"({"version":"not a version","assetInfoFilePath":"x"})");
    auto again = std::make_shared<ZubCheckLocalVersionOperation>(false);
    again->Run();
    ASSERT_TRUE(RunUntil([&] { return again->finished(); }));
    EXPECT_EQ(again->source, ZubVersionInfoSource::Local);

    // With the installed file unreadable and the shipped one gone, no source is left and the check
    // has to fail.
    std::filesystem::remove(shipped() / "version.json");
    auto none = std::make_shared<ZubCheckLocalVersionOperation>(false);
    none->Run();
    ASSERT_TRUE(RunUntil([&] { return none->finished(); }));
    // A rfind from position 0 tests for a prefix. The rest of the message holds a path and a cause
    // that depend on the machine.
    EXPECT_EQ(none->errorMessage().rfind(
                  "Version info cannot be found in local asset folder. \nRead file failed: 'file://", 0),
              0u)
        << none->errorMessage();
}

// Catches a damaged installed record (version file or its catalogue) that stops the
// local check, or is passed over without a word: each counts as absent, a warning
// names it, the shipped version and catalogue are used, and the first-run copy is
// due again so the shipped content is copied anew.
TEST_F(ZubVersionCheckTest, DamagedInstalledRecordsCountAsAbsent) {
    Pack(shipped(), "1.0.0", {{"a.bundle", "A"}}, false);
    // The first-run copy is not due while the stored preference equals this value, so both are set
    // to "1.0.0".
    ZubSettings::instance().baseBundleVersion = "1.0.0";
    engine::Preferences& preferences = loop_->preferences();
    const std::string installedVersion = ZubPathHelper::GetDownloadedAssetPath("version.json");
    // The installed record is 1.0.1 while the shipped one is 1.0.0, so the version found tells
    // which of the two was used.
    const std::string installedCatalogue = ZubPathHelper::GetDownloadedAssetPath(CatalogueName("1.0.1"));
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string file;
    };
    // The last member is the file that the warning must name. For a bad catalogue that is the
    // catalogue, not the version file, which is still whole.
    const Case cases[] = {
        {"empty version file", [&] { test::WriteText(installedVersion, ""); }, installedVersion},
        {"cut version file", [&] { test::WriteText(installedVersion, R"({"version":"1.0)"); }, installedVersion},
        {"version file without a version", [&] { test::WriteText(installedVersion, R"({"assetInfoFilePath":"x"})"); },
         installedVersion},
        {"cut catalogue",
         [&] {
             Bytes catalogue = test::ReadBytes(installedCatalogue);
             // Half a catalogue still begins correctly, so the damage can only be found by reading
             // on.
             catalogue.resize(catalogue.size() / 2);
             test::WriteText(installedCatalogue, std::string(catalogue.begin(), catalogue.end()));
         },
         installedCatalogue},
        {"missing catalogue", [&] { std::filesystem::remove(installedCatalogue); }, installedCatalogue},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh install, because the one before has left a damaged file
        // behind and made the copy due again.
        std::filesystem::remove_all(downloads());
        Pack(downloads(), "1.0.1", {{"a.bundle", "A2"}}, false);
        preferences.SetString(ZubStreamingAssetsOperation::kPreferenceKey, "1.0.0");
        ASSERT_FALSE(ZubStreamingAssetsOperation::IsDue());
        // Whole, the installed record is the local version.
        auto whole = std::make_shared<ZubCheckLocalVersionOperation>(true);
        // A control run: without it, a check that always used the shipped content would pass the
        // second half of the case.
        whole->Run();
        ASSERT_TRUE(RunUntil([&] { return whole->finished(); }));
        ASSERT_TRUE(whole->isCompleted()) << c.what << ": " << whole->errorMessage();
        EXPECT_EQ(whole->source, ZubVersionInfoSource::Download) << c.what;

        c.damage();
        // Cleared after the control run, so that the count below covers only the damaged run.
        log_.Clear();
        auto check = std::make_shared<ZubCheckLocalVersionOperation>(true);
        check->Run();
        ASSERT_TRUE(RunUntil([&] { return check->finished(); }));
        ASSERT_TRUE(check->isCompleted()) << c.what << ": " << check->errorMessage();
        EXPECT_EQ(check->source, ZubVersionInfoSource::Local) << c.what;
        EXPECT_EQ(check->value().version, "1.0.0") << c.what;
        ASSERT_TRUE(check->assetInfoFile) << c.what;
        // The shipped bundle was packed from "A" and the installed one from "A2", so the digest
        // shows which catalogue was really loaded.
        EXPECT_EQ(check->assetInfoFile->bundles.Find("a.bundle")->hash,
                  ZubAssetInfoFile::ReadFromFile(shipped() / CatalogueName("1.0.0")).bundles.Find("a.bundle")->hash)
            << c.what;
        std::size_t named = 0;
        for (const engine::LogEntry& e : log_.Entries()) {
            if (e.severity == engine::LogSeverity::Warning &&
                e.message.find("The installed file '" + c.file + "' is damaged") != std::string::npos &&
                e.message.find("the shipped content is used and copied again") != std::string::npos)
                ++named;
        }
        // Exactly one warning: falling back must neither be silent nor be reported again for the
        // same file.
        EXPECT_EQ(named, 1u) << c.what;
        // The preference was current before the damage, so only the check itself can have made the
        // copy due.
        EXPECT_TRUE(ZubStreamingAssetsOperation::IsDue()) << c.what;
    }
}

// Catches an update reported for equal versions, a catalogue read when none is
// needed, and a rollback to an older remote version.
TEST_F(ZubVersionCheckTest, NoUpdateForEqualOrOlderRemoteVersions) {
    Pack(shipped(), "1.0.0", {{"a.bundle", "A"}}, false);
    // Same version but other content. The version number alone decides, so the changed bundle must
    // not be noticed and no catalogue is fetched.
    Pack(served(), "1.0.0", {{"a.bundle", "A2"}});
    auto outcome = Check();
    ASSERT_EQ(outcome.results.size(), 1u) << (outcome.errors.empty() ? "" : outcome.errors[0]);
    EXPECT_EQ(outcome.results[0], ZubVersionCheckResult("1.0.0"));
    EXPECT_FALSE(CatalogueRequested());

    // Parts are compared as numbers: 10 is more than 9, so the remote version is older. Compared
    // as text, "1.0.9" would come after "1.0.10" and count as an update.
    Pack(shipped(), "1.0.10", {{"a.bundle", "A"}}, false);
    Pack(served(), "1.0.9", {{"a.bundle", "A3"}});
    server_.ClearLog();
    // The log still holds entries of the first check, so the refusal is measured as one warning
    // more than now.
    const std::size_t warnings = log_.Count(engine::LogSeverity::Warning);
    outcome = Check();
    ASSERT_EQ(outcome.results.size(), 1u) << (outcome.errors.empty() ? "" : outcome.errors[0]);
    ZubVersionCheckResult refused("1.0.9");
    // Unlike with equal versions, the result has to report both sides: 1.0.9 on the server and
    // 1.0.10 here.
    refused.localVersion = "1.0.10";
    EXPECT_EQ(outcome.results[0], refused);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Warning), warnings + 1);
    EXPECT_FALSE(CatalogueRequested());
    EXPECT_EQ(ZubUpdateManager::instance().downloadList(), nullptr);
}

// Catches a newer version whose list misses new or changed files, downloads
// unchanged ones, loses its delete items or its manifest.
TEST_F(ZubVersionCheckTest, NewerRemoteVersionMakesTheDownloadList) {
    PublishUpdate();
    const auto outcome = Check();
    ASSERT_EQ(outcome.results.size(), 1u) << (outcome.errors.empty() ? "" : outcome.errors[0]);
    const auto& list = ZubUpdateManager::instance().downloadList();
    ASSERT_TRUE(list);
    // a.bundle has the same content in both versions and must be missing from the list.
    EXPECT_EQ(Names(list->items), (std::vector<std::string>{"b:b.bundle", "b:new.bundle"}));
    EXPECT_EQ(Names(list->deleteItems), std::vector<std::string>{"b:gone.bundle"});
    // Nothing has been fetched yet, so the downloaded size is 0 while the total covers both items.
    EXPECT_EQ(outcome.results[0], ZubVersionCheckResult("1.0.0", "1.0.1", list->CalculateTotalDownloadSize(), 0));
    EXPECT_GT(list->CalculateTotalDownloadSize(), 0);
    ASSERT_TRUE(list->manifest);
    // The manifest must hold the digest of the file as served. The packer puts bundles in a
    // "bundles" folder, which is not part of their names in the manifest.
    EXPECT_EQ(*list->manifest->Find(ZubDownloadItemType::Bundle, "new.bundle"),
              ZubSignature::Sha256(served() / "bundles/new.bundle"));
    // The version file names the catalogue by file name, and the check has made it a full address
    // under the content URL.
    EXPECT_EQ(ZubUpdateManager::instance().remoteVersion().assetInfoFilePath, contentUrl(CatalogueName("1.0.1")));
    // The local network answered: the public configuration was never asked for.
    EXPECT_EQ(server_.count("/config.json"), 0);
    EXPECT_EQ(server_.count("/lan/config.json"), 1);
}

// Catches a resume that trusts the saved list: flags kept for items the signed
// catalogue changed, delete items lost, or another version's list resumed.
TEST_F(ZubVersionCheckTest, SavedListResumesOnlyForTheSameVersion) {
    Pack(shipped(), "1.0.0", {{"old.bundle", "O"}}, false);
    Pack(served(), "1.0.1", {{"n1", "1"}, {"n2", "22"}, {"n3", "333"}, {"n4", "4444"}, {"n5", "55555"}});
    // The catalogue as the server has it, from which a believable saved list can be built.
    const auto fresh =
        std::make_shared<ZubAssetInfoFile>(ZubAssetInfoFile::ReadFromFile(served() / CatalogueName("1.0.1")));
    struct Case {
        const char* what;
        std::string savedVersion;
        bool tamper;
        std::int64_t downloaded;
    };
    // Flags are saved on items 1 and 3. For the same version both survive, which gives 2. With the
    // digest of item 3 altered its flag is dropped, which gives 1. A list for 1.0.0 is of no use
    // to 1.0.1, which gives 0.
    const Case cases[] = {{"same version", "1.0.1", false, 2},
                          {"one flag on a changed digest", "1.0.1", true, 1},
                          {"another version", "1.0.0", false, 0}};
    for (const Case& c : cases) {
        // Created without an old catalogue, so the saved list has no delete items. The one
        // expected below must come from comparing the catalogues again, not from the file.
        ZubDownloadListFile saved = ZubDownloadListFile::Create(fresh, nullptr, c.savedVersion);
        saved.items[1].downloaded = true;
        saved.items[3].downloaded = true;
        if (c.tamper) saved.items[3].hash[0] ^= 1;
        // No install has run, so the folder may not exist yet. Later cases overwrite the list
        // written by the one before.
        std::filesystem::create_directories(downloads());
        saved.WriteToFile(downloads() / ZubDownloadListFile::Filename);
        const auto outcome = Check();
        ASSERT_EQ(outcome.results.size(), 1u) << c.what;
        const auto& list = *ZubUpdateManager::instance().downloadList();
        // Turns the number of surviving flags into a size: 1 means item 1 alone and 2 means items
        // 1 and 3.
        const std::int64_t expected =
            (c.downloaded >= 1 ? list.items[1].size : 0) + (c.downloaded >= 2 ? list.items[3].size : 0);
        EXPECT_EQ(outcome.results[0].downloadedSize, expected) << c.what;
        EXPECT_EQ(list.CalculateDownloadedSize(), expected) << c.what;
        // Finished items stay in the list with their flags; resuming does not shorten it.
        EXPECT_EQ(list.items.size(), 5u) << c.what;
        EXPECT_EQ(Names(list.deleteItems), std::vector<std::string>{"b:old.bundle"}) << c.what;
    }
}

// Catches a slow or failing local-network configuration that stops the check, is
// not logged once, or a public configuration read although the local one answered.
TEST_F(ZubVersionCheckTest, LocalNetworkConfigurationFallsBackToThePublicOne) {
    PublishUpdate();
    const std::string config = R"({"remoteAssetUrl":")" + server_.url("/content") + R"("})";
    const std::string fallback =
        "Failed to read from local config \"" + server_.url("/lan/config.json") + "\". Fallback to read remote config.";
    struct Case {
        const char* what;
        std::function<void()> lan;
    };
    // The delay of 1500 ms is over the 1 s given to the local network but under the 2000 ms stall
    // limit of the fixture, so the shorter limit is what ends the wait. The last text is valid
    // JSON but not an object.
    const Case cases[] = {
        {"missing", [&] { server_.Remove("/lan/config.json"); }},
        {"slower than 1 s", [&] { server_.Serve("/lan/config.json", config, std::chrono::milliseconds(1500)); }},
        {"not a configuration", [&] { server_.Serve("/lan/config.json", std::string("[1]")); }},
    };
    for (const Case& c : cases) {
        // Every case replaces what the one before left at this address, so nothing has to be
        // restored in between.
        c.lan();
        server_.ClearLog();
        log_.Clear();
        const auto outcome = Check();
        EXPECT_EQ(outcome.results.size(), 1u) << c.what;
        // The fallback is normal outside the local network, so it is logged as information, and
        // once per check.
        EXPECT_EQ(log_.Count(engine::LogSeverity::Info, fallback), 1u) << c.what;
        EXPECT_EQ(server_.count("/config.json"), 1) << c.what;
    }
    server_.Serve("/lan/config.json", config);
    log_.Clear();
    EXPECT_EQ(Check().results.size(), 1u);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Info, "Successfully read remote config from local network: \"" +
                                                        server_.url("/lan/config.json") + "\"."),
              1u);
    const auto lan = server_.requests();
    ASSERT_FALSE(lan.empty());
    // The last request goes to the content folder, so the check went on with the address it had
    // just read.
    EXPECT_EQ(lan.back().rfind("/content/", 0), 0u);
    // The request carries a "t" query, which the log keeps while count matches the path without
    // it.
    EXPECT_NE(std::find_if(lan.begin(), lan.end(),
                           [](const std::string& p) { return p.rfind("/lan/config.json?t=", 0) == 0; }),
              lan.end());
}

// Catches an unsigned configuration read from a server that points the client at
// local files: over http or https only http or https content addresses are taken
// (a refused local network one falls back to the public one, a refused public one
// fails the check, and nothing is read from the file named); a configuration that
// the shipped settings name as a local file may still give a file URL.
TEST_F(ZubVersionCheckTest, RemoteConfigGivesOnlyWebContentAddresses) {
    PublishUpdate();
    const std::string web = R"({"remoteAssetUrl":")" + server_.url("/content") + R"("})";
    // Points at the real served folder, so an address that was followed would give a working
    // update and be noticed.
    const std::string fileUrl = "file://" + served().generic_string();
    // The address goes into the JSON unescaped; generic_string gives forward slashes, so a path
    // brings no backslashes.
    const auto config = [](const std::string& address) { return R"({"remoteAssetUrl":")" + address + R"("})"; };
    const std::string refusedStart =
        "Version check failed. \nRemote config cannot be read. \nRemote config "
        "\"remoteAssetUrl\" '";
    // Covers the file scheme, the same in upper case, a bare path without a scheme, and a scheme
    // that is neither http nor https.
    for (const std::string& local : {fileUrl, std::string("FILE://") + served().generic_string(),
                                     served().generic_string(), std::string("ftp://127.0.0.1/content")}) {
        // The local network's configuration is refused; the public one serves.
        server_.Serve("/lan/config.json", config(local));
        server_.Serve("/config.json", web);
        server_.ClearLog();
        log_.Clear();
        auto outcome = Check();
        ASSERT_EQ(outcome.results.size(), 1u) << local << ": " << (outcome.errors.empty() ? "" : outcome.errors[0]);
        EXPECT_EQ(outcome.results[0].remoteVersion, "1.0.1") << local;
        // One request to the public configuration proves that the refused one led to the fallback.
        EXPECT_EQ(server_.count("/config.json"), 1) << local;
        std::size_t refused = 0;
        for (const engine::LogEntry& e : log_.Entries()) {
            if (e.severity == engine::LogSeverity::Warning && e.message.find("is refused") != std::string::npos &&
                e.message.find("'" + local + "' is not an http or https URL") != std::string::npos)
                ++refused;
        }
        // The refusal is a warning that names the address, once, so the bad server can be found
        // from the log.
        EXPECT_EQ(refused, 1u) << local;

        // Both refused: the check fails, naming the address.
        server_.Serve("/config.json", config(local));
        server_.ClearLog();
        outcome = Check();
        ASSERT_EQ(outcome.errors.size(), 1u) << local;
        // With no further configuration to fall back to, the refusal becomes the error itself.
        EXPECT_EQ(outcome.errors[0], refusedStart + local + "' is not an http or https URL") << local;
        EXPECT_TRUE(outcome.results.empty()) << local;
        // The check ended at the configuration, so not even the version file was asked for.
        EXPECT_EQ(server_.count("/content/version.json"), 0) << local;
    }
    // Upper-case web schemes are web schemes.
    server_.Serve("/lan/config.json", config("HTTP://" + server_.url("/content").substr(7)));
    server_.Serve("/config.json", web);
    EXPECT_EQ(Check().results.size(), 1u);

    // A configuration the shipped settings name as a local file may give a file URL.
    test::WriteText(dir_.path() / "shipped-config.json", config(fileUrl));
    // Nothing is served at this address, so the local network fails and the file named by the next
    // setting is read.
    ZubSettings::instance().localNetworkRemoteConfigUrl = server_.url("/lan/none.json");
    ZubSettings::instance().remoteConfigUrl = "file://" + (dir_.path() / "shipped-config.json").generic_string();
    server_.ClearLog();
    const auto outcome = Check();
    ASSERT_EQ(outcome.results.size(), 1u) << (outcome.errors.empty() ? "" : outcome.errors[0]);
    EXPECT_EQ(outcome.results[0].remoteVersion, "1.0.1");
    // The version was found although the server was not asked for it, so it came from the folder
    // through the file URL.
    EXPECT_EQ(server_.count("/content/version.json"), 0);
}

// Catches a check that accepts what the trusted keys do not vouch for, or whose
// failure message leaves the chain the callers match.
TEST_F(ZubVersionCheckTest, SignatureFailuresEndInOneError) {
    PublishUpdate();
    // Read from the folder once, so that each case damages a copy and the packed files stay as
    // built.
    const Bytes version = test::ReadBytes(served() / "version.json");
    const Bytes catalogue = test::ReadBytes(served() / CatalogueName("1.0.1"));
    const Bytes catalogueSig = test::ReadBytes(served() / (CatalogueName("1.0.1") + ".sig"));
    const std::string keyA = test::ReadText(test::GoldenFolder() / "test_key_a.pem");
    const std::string publicA = test::ReadText(test::GoldenFolder() / "test_key_a.pub.pem");
    const std::string publicB = test::ReadText(test::GoldenFolder() / "test_key_b.pub.pem");
    const auto flip = [](Bytes b, std::size_t at) {
        b[at] ^= 1;
        return b;
    };
    const std::string versionUrl = contentUrl("version.json");
    const std::string sigUrl = versionUrl + ".sig";
    const std::string catalogueSigPath = "/content/" + CatalogueName("1.0.1") + ".sig";
    // 1.0.2 points at 1.0.1's catalogue, validly signed for 1.0.1.
    const std::string v102 = R"({"version":"1.0.2","assetInfoFilePath":")" + CatalogueName("1.0.1") + R"("})";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> keys;
        std::string error;  // empty: the check passes
    };
    // An empty arrange leaves the server as built, and only the keys vary. Offset 80 is past the
    // 64 signature bytes, so it hits byte 16 of the manifest, the first "t" of "catalogue". A
    // damaged version file stops the check at the version step, a damaged catalogue or manifest
    // only at the list, hence the two kinds of message.
    const Case cases[] = {
        {"empty version signature",
         [&] { server_.Serve("/content/version.json.sig", std::string()); },
         {publicA},
         VersionError("'" + versionUrl + "': signature does not verify")},
        {"unknown key", {}, {publicB}, VersionError("'" + versionUrl + "': signature does not verify")},
        {"no trusted keys", {}, {}, VersionError("'" + versionUrl + "': signature does not verify")},
        {"second of two keys", {}, {publicB, publicA}, ""},
        {"flipped version byte",
         [&] { server_.Serve("/content/version.json", flip(version, 3)); },
         {publicA},
         VersionError("'" + versionUrl + "': signature does not verify")},
        {"flipped catalogue byte",
         [&] { server_.Serve("/content/" + CatalogueName("1.0.1"), flip(catalogue, catalogue.size() / 2)); },
         {publicA},
         CatalogueError("1.0.1")},
        {"flipped manifest byte",
         [&] { server_.Serve(catalogueSigPath, flip(catalogueSig, 80)); },
         {publicA},
         CatalogueError("1.0.1")},
        {"another version's catalogue",
         [&] {
             server_.Serve("/content/version.json", v102);
             // The version file is signed properly, so the check gets as far as the catalogue.
             // There the signed manifest says 1.0.1 while 1.0.2 is asked for.
             server_.Serve("/content/version.json.sig", ZubSignature::SignVersionFile(keyA, ToBytes(v102)));
         },
         {publicA},
         "Generating download list failed.\nFailed to read asset info file '" + contentUrl(CatalogueName("1.0.1")) +
             "'. \n'" + contentUrl(CatalogueName("1.0.1")) + "': signature does not verify"},
    };
    // Removing a path drops what a case had served there, and the file in the served folder shows
    // through again.
    const auto serveAsBuilt = [&] {
        for (const std::string& path : {std::string("/content/version.json"), std::string("/content/version.json.sig"),
                                        "/content/" + CatalogueName("1.0.1"), catalogueSigPath}) {
            server_.Remove(path);
        }
    };
    for (const Case& c : cases) {
        serveAsBuilt();
        if (c.arrange) c.arrange();
        // Set for every case, since the keys belong to the shared settings and would carry over to
        // the next one.
        QorSettings::instance()->trustedServerPublicKeys = c.keys;
        const auto outcome = Check();
        if (c.error.empty()) {
            EXPECT_EQ(outcome.results.size(), 1u) << c.what << (outcome.errors.empty() ? "" : outcome.errors[0]);
        } else {
            ASSERT_EQ(outcome.errors.size(), 1u) << c.what;
            EXPECT_EQ(outcome.errors[0], c.error) << c.what;
        }
    }
    // A ".sig" that is not there at all is a failed read of it.
    serveAsBuilt();
    // The file can be missed only once no override covers it, so the overrides are dropped first.
    std::filesystem::remove(served() / "version.json.sig");
    QorSettings::instance()->trustedServerPublicKeys = {publicA};
    const auto outcome = Check();
    ASSERT_EQ(outcome.errors.size(), 1u);
    // A missing signature is told apart from an empty one: the first is a failed read with HTTP
    // 404, the second a signature that does not verify.
    EXPECT_EQ(outcome.errors[0], VersionError("Read file failed: '" + sigUrl + "': HTTP 404"));
}

// Catches bad server input that crashes, hangs, is read without bound or gives
// more or less than one error.
TEST_F(ZubVersionCheckTest, BadServerInputEndsInOneError) {
    PublishUpdate();
    const std::string keyA = test::ReadText(test::GoldenFolder() / "test_key_a.pem");
    // The text is signed as it is, so the signature passes and the refusal has to come from
    // reading the content.
    const auto serveSignedVersion = [&](const std::string& text) {
        server_.Serve("/content/version.json", text);
        server_.Serve("/content/version.json.sig", ZubSignature::SignVersionFile(keyA, ToBytes(text)));
    };
    // A truncated catalogue, signed as it is, so only the reader can refuse it.
    const auto serveTruncatedCatalogue = [&] {
        Bytes catalogue = test::ReadBytes(served() / CatalogueName("1.0.1"));
        catalogue.resize(catalogue.size() / 2);
        ZubCatalogueManifest manifest;
        // Must equal the version in the served version file, or the catalogue would be refused as
        // another version's before it is read.
        manifest.version = "1.0.1";
        manifest.catalogueSha256 = ZubSignature::Sha256(catalogue);
        server_.Serve("/content/" + CatalogueName("1.0.1"), catalogue);
        server_.Serve("/content/" + CatalogueName("1.0.1") + ".sig", ZubSignature::SignCatalogue(keyA, manifest));
    };
    const std::string prefix = "Version check failed. \nVersion info cannot be found in remote asset folder. \n";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string errorStart;
    };
    // The endless answer is cut off at 1048576 bytes, which is 1 MiB, and the stalled one after
    // the 2000 ms that the fixture gives the transfers. Only the start of each message is
    // compared, as some go on with the reader's own details.
    const Case cases[] = {
        {"garbage version file", [&] { serveSignedVersion("{not json"); },
         prefix + "Version info is not a JSON object"},
        {"version file without a version", [&] { serveSignedVersion(R"({"assetInfoFilePath":"x"})"); },
         prefix + "Version info has no text member \"version\""},
        {"endless version file", [&] { server_.Endless("/content/version.json"); },
         prefix + "Read file failed: '" + contentUrl("version.json") + "': Response is larger than 1048576 bytes"},
        {"stalled version file", [&] { server_.Stall("/content/version.json"); },
         prefix + "Read file failed: '" + contentUrl("version.json") + "': No data received for 2000 ms"},
        {"garbage configuration",
         [&] {
             server_.Serve("/lan/config.json", std::string("nope"));
             server_.Serve("/config.json", std::string("nope"));
         },
         "Version check failed. \nRemote config cannot be read. \n"},
        {"truncated catalogue", serveTruncatedCatalogue,
         "Generating download list failed.\nFailed to read asset info file '" + contentUrl(CatalogueName("1.0.1")) +
             "'. \n"},
    };
    const std::string config = R"({"remoteAssetUrl":")" + server_.url("/content") + R"("})";
    for (const Case& c : cases) {
        // One case spoils both configurations, so they are served again before each case.
        server_.Serve("/lan/config.json", config);
        server_.Serve("/config.json", config);
        c.arrange();
        const auto outcome = Check();
        // The next line reads the first error, so the test stops here unless there is exactly one.
        ASSERT_EQ(outcome.errors.size(), 1u) << c.what;
        EXPECT_EQ(outcome.errors[0].rfind(c.errorStart, 0), 0u) << c.what << ": " << outcome.errors[0];
        // Drops this case's overrides, endless and stalled answers included, so that the next one
        // starts from the packed files.
        server_.Remove("/content/version.json");
        server_.Remove("/content/version.json.sig");
        server_.Remove("/content/" + CatalogueName("1.0.1"));
        server_.Remove("/content/" + CatalogueName("1.0.1") + ".sig");
    }
}

}  // namespace
}  // namespace qor
