/*
 * Checks the synchronous side of the library: lookups, loads and releases with their counts, and
 * the bundles that open and close as a result. Each test describes a small catalogue, calls Build
 * and then works on the asset and bundle records directly. A direct load names the asset's own
 * GUID as its source and raises directReferenceCount, while a load on behalf of another asset is
 * noted in sourceTable under that asset's GUID. No test here ticks the loop, so the effects must
 * be in place when a call returns.
 */
#include <gtest/gtest.h>

#include "assets/runtime/zub_asset_library.h"
#include "testsupport/thrown_message.h"
#include "zub_library_fixture.h"

namespace qor {
namespace {

using engine::LogSeverity;
using test::ThrownMessage;

class ZubLibrarySync : public test::ZubLibraryTest {};

// Catches a later asset taking over a shared name, and an unsorted bundle list.
TEST_F(ZubLibrarySync, NamesGuidsAndBundleOrder) {
    AddBundle("ui");
    AddBundle("Common");
    AddAsset("icon", "Assets/a/icon.png", "g1", "ui");
    AddAsset("icon", "Assets/b/icon.png", "g2", "Common");
    ZubAssetLibrary& lib = Build();
    EXPECT_EQ(ZubAssetLibrary::instance(), &lib);
    // Both assets are called "icon". The first one added keeps the name, and the second is still
    // found by its GUID.
    EXPECT_EQ(lib.GetAssetInfo("icon")->guid, "g1");
    EXPECT_EQ(lib.GetAssetInfoByGuid("g2")->bundle->name, "Common");
    ASSERT_EQ(lib.GetAllBundleInfo().size(), 2u);
    // "Common" was added second but is listed first, as the list is ordered by name.
    EXPECT_EQ(lib.GetAllBundleInfo()[0]->name, "Common");
    EXPECT_EQ(lib.GetAssetInfo("none"), nullptr);
    EXPECT_EQ(Asset("g1").ToString(), "Asset: icon (g1) @ 'ui'");
    EXPECT_EQ(Bundle("ui").ToString(), "Bundle: ui");
}

// Catches a broken catalogue replacing the library in use.
TEST_F(ZubLibrarySync, CatalogueFailuresKeepTheInstance) {
    AddBundle("b");
    AddAsset("a", "a.prefab", "ga", "b");
    ZubAssetLibrary& good = Build();
    struct Case {
        const char* what;
        std::function<void(ZubAssetInfoFile&)> edit;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unknown bundle", [](ZubAssetInfoFile& f) { f.assets.Find("ga")->bundle = "zz"; },
         "Cannot find bundle info 'zz' for asset 'ga'"},
        {"unknown dependency", [](ZubAssetInfoFile& f) { f.assets.Find("ga")->dependencies = {"gx"}; },
         "Cannot find dependency info 'gx' for asset 'ga'"},
    };
    for (const Case& c : cases) {
        // Each case edits its own copy of the working catalogue, so it contains exactly one break.
        ZubAssetInfoFile f = info_;
        c.edit(f);
        EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { ZubAssetLibrary::Load(f); }), c.message) << c.what;
        // Load has to resolve bundles and dependencies before it puts the new library in place; a
        // throw after that point would leave a half-linked one in use.
        EXPECT_EQ(ZubAssetLibrary::instance(), &good) << c.what;
    }
    // The value 7 is accepted when the record is made and fails only when the path is asked for.
    ZubResourceInfo r{"x", {}, static_cast<ZubFileLocation>(7)};
    EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { (void)r.path(); }), "Unknown bundle location: 7");
}

// Catches a twice-listed dependency counted twice, and a loaded asset visiting its dependencies again.
TEST_F(ZubLibrarySync, LoadCountsOnceLoaded) {
    AddBundle("b");
    AddAsset("dep", "d.prefab", "gd", "b");
    AddAsset("top", "t.prefab", "gt", "b", {"gd", "gd"});
    Build();
    Asset("gt").Load("gt");
    EXPECT_TRUE(Asset("gt").hasLoaded());
    EXPECT_TRUE(Asset("gd").hasLoaded());
    EXPECT_EQ(Asset("gd").sourceTable, std::set<std::string>{"gt"});
    // Being loaded for "gt" adds a source but no direct reference; the two listings of "gd"
    // collapse into one entry because the table is a set.
    EXPECT_EQ(Asset("gd").directReferenceCount, 0);
    EXPECT_EQ(Asset("gd").GetSources(), std::vector<std::string>{"top(gt)"});
    Asset("gd").sourceTable.clear();  // a second load must not reach the dependency
    Asset("gt").Load("gt");
    // The second load still counts, from 1 to 2, although it leaves the dependency alone and logs
    // nothing new.
    EXPECT_EQ(Asset("gt").directReferenceCount, 2);
    EXPECT_TRUE(Asset("gd").sourceTable.empty());
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [SYNC] Loaded asset 'top' (gt) from bundle 'b'"), 1u);
    // Finds the record from the object itself, the reverse of the lookup by GUID.
    const ZubLoadedAssetInfo* rec = ZubLoadedAssetLibrary::Get(Asset("gt").loadedInfo->obj);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->asset, &Asset("gt"));
    EXPECT_EQ(rec->ToString(), "Asset 'top' (gt) @ 'b'");
}

// Catches a release dropping the dependency of a still-loaded asset, and one source released twice.
TEST_F(ZubLibrarySync, ReleaseKeepsDependenciesOfLoadedAssets) {
    AddBundle("b");
    AddBundle("deps");
    AddAsset("A", "a.prefab", "gA", "b", {"gD"});
    AddAsset("D", "d.prefab", "gD", "deps");
    Build();
    Asset("gA").Load("gA");
    Asset("gA").Load("gA");
    engine::Handle<engine::Object> objA = Asset("gA").loadedInfo->obj;
    // Two loads made the count 2. This release brings it to 1, so the asset and its dependency
    // both stay.
    Asset("gA").Unload("gA");
    EXPECT_TRUE(Asset("gA").hasLoaded());
    EXPECT_TRUE(Asset("gD").hasLoaded());
    // A source that holds no reference must change nothing, or a stray release would take away the
    // reference of another user.
    Asset("gA").Unload("unknown-source");
    EXPECT_EQ(Asset("gA").directReferenceCount, 1);
    // The count goes from 1 to 0, which sets off the whole chain: the record of "gA" goes, "gD"
    // loses its only source and goes too, and both bundles, now without loaded assets, close.
    Asset("gA").Unload("gA");
    EXPECT_FALSE(Asset("gA").loadedInfo.has_value());
    EXPECT_FALSE(Asset("gD").loadedInfo.has_value());
    EXPECT_FALSE(Bundle("b").hasLoaded());
    EXPECT_FALSE(Bundle("deps").hasLoaded());
    EXPECT_EQ(Bundle("b").state, ZubBundleState::Downloaded);
    EXPECT_FALSE(objA) << "a synchronous close destroys what it handed out";
    // The destroyed object must also leave the reverse lookup, so its old handle finds nothing.
    EXPECT_EQ(ZubLoadedAssetLibrary::Get(objA), nullptr);
}

// Catches a dependency bundle closed while the bundle that opened it is still open.
TEST_F(ZubLibrarySync, ReferenceBundlesKeepADependencyOpen) {
    AddBundle("main");
    AddBundle("shared");
    AddAsset("A", "a.prefab", "gA", "main", {"gD"});
    AddAsset("B", "b.prefab", "gB", "main");
    AddAsset("D", "d.prefab", "gD", "shared");
    AddAsset("F", "f.prefab", "gF", "shared");
    Build();
    // "B" has no dependencies, but its bundle also holds "A", which needs "D" from "shared".
    // Bundle dependencies come from every asset in the bundle, so opening "main" opens "shared".
    Asset("gB").Load("gB");
    EXPECT_TRUE(Bundle("shared").hasLoaded());
    EXPECT_EQ(Bundle("shared").referenceBundles, std::set<std::string>{"main"});
    EXPECT_EQ(Bundle("shared").referenceCount, 1);
    EXPECT_EQ(Bundle("main").GetDependBundles(), std::vector<ZubBundleInfo*>{&Bundle("shared")});
    Asset("gF").Load("gF");
    // No asset of "shared" is loaded after this, yet "main" is still listed in its
    // referenceBundles and keeps it open.
    Asset("gF").Unload("gF");
    EXPECT_TRUE(Bundle("shared").hasLoaded());
    // Closing "main" takes it off that list, and "shared" closes in turn.
    Asset("gB").Unload("gB");
    EXPECT_FALSE(Bundle("main").hasLoaded());
    EXPECT_FALSE(Bundle("shared").hasLoaded());
}

// Catches a shipped bundle looked for outside the download folder, and a broken file reported as loaded.
TEST_F(ZubLibrarySync, BundleFilesAndBadInput) {
    AddBundle("local", ZubFileLocation::Local);
    AddBundle("x");
    AddAsset("A", "a.prefab", "gA", "local");
    AddAsset("S", "s.png", "gS", "local", {}, true);
    AddAsset("X", "x.prefab", "gX", "x");
    AddAsset("Missing", "m.prefab", "gM", "local", {}, false, false);
    Build();
    EXPECT_EQ(Bundle("local").path(), (dir_.path() / "Bundles" / "local").string());
    Asset("gA").Load("gA");
    EXPECT_TRUE(Bundle("local").hasLoaded());
    Asset("gS").Load("gS");
    EXPECT_TRUE(Asset("gS").loadedInfo->obj.As<engine::Sprite>());
    EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { Asset("gM").Load("gM"); }),
              "Failed to load asset 'Missing' from bundle 'local'");
    EXPECT_EQ(Asset("gM").directReferenceCount, 1) << "counts already changed stay";

    const auto good = engine::AssetBundleFile::Write(entries_["x"]);
    // An empty file, four bytes with nothing after them, thirteen unrelated bytes, and a good file
    // that has lost its last two bytes.
    const std::vector<std::vector<std::uint8_t>> bad = {{},
                                                        {'Q', 'Z', 'B', 'D'},
                                                        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                                        std::vector<std::uint8_t>(good.begin(), good.end() - 2)};
    for (const auto& bytes : bad) {
        std::ofstream(BundleFile("x"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { Bundle("x").Load(true); }), "Failed to load bundle 'x'");
        // A failed open must leave the bundle unopened, so that the next round really reads the
        // file again.
        EXPECT_FALSE(Bundle("x").hasLoaded());
    }
    std::filesystem::remove(BundleFile("x"));
    // A file that is gone gives the same message as a damaged one, and the asset load passes it on
    // unchanged.
    EXPECT_EQ(ThrownMessage<InvalidOperationError>([&] { Asset("gX").Load("gX"); }), "Failed to load bundle 'x'");
}

// Catches a synchronous load racing a pending asynchronous one into a second record.
TEST_F(ZubLibrarySync, LoadDuringPendingAsyncOnlyCounts) {
    AddBundle("b");
    AddAsset("A", "a.prefab", "gA", "b");
    Build();
    // The operation is not queued, so the load stays pending for the whole test.
    auto op = Asset("gA").LoadAsync<engine::Object>("gA");
    // While a load is pending this call only raises the count from 1 to 2 and returns without an
    // object; the pending operation is left to do the work.
    Asset("gA").Load("gA");
    EXPECT_EQ(Asset("gA").directReferenceCount, 2);
    EXPECT_FALSE(Asset("gA").loadedInfo.has_value());
    EXPECT_FALSE(Bundle("b").hasLoaded());
}

}  // namespace
}  // namespace qor
