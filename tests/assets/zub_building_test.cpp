/*
 * Builds asset catalogues, state files and whole packs in temporary folders and checks the results
 * by reading them back. The fixture installs a small shipped-files tree and fresh settings, both
 * global, before each test. The first tests call the catalogue and state builders directly; the
 * later ones run the packer on a groups file written as JSON, often several times into one output
 * folder, because a pack looks at the records of the one before. Refusals are checked by error
 * type and message, covering unsafe names, links that lead outside, oversized files and damaged
 * records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/files/zub_asset.h"
#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_hash_utility.h"
#include "assets/files/zub_pack.h"
#include "assets/files/zub_settings.h"
#include "assets/files/zub_signature.h"
#include "foundation/errors/errors.h"
#include "platform/engine/assets/asset_bundle_file.h"
#include "platform/engine/io/shipped_files.h"
#include "runtime/loop/qor_settings.h"
#include "testsupport/temp_dir.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders and replaces a file that already exists, which the tests use to
// edit sources and damage records. Binary mode keeps the bytes equal to the text, as sizes and
// hashes are compared.
void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A shipped-files tree, framework and library settings for one test.
class ZubBuilding : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is global to the process, so the earlier one is kept here and put back in
        // TearDown. The settings are not put back; the next SetUp installs new ones.
        oldRoot_ = engine::ShippedFiles::SetRoot(root_.path());
        auto zub = std::make_shared<ZubSettings>();
        // This setting is what keeps the tree's Bundles folder out of the resources. BundlesExtra
        // starts with the same letters but is another folder, so a plain prefix comparison would
        // lose keep.txt.
        zub->localAssetPath = "Bundles";
        ZubSettings::SetInstance(zub);
        QorSettings::SetInstance(std::make_unique<QorSettings>());
        Put(root_.path() / "Videos/intro.mp4", "video");
        Put(root_.path() / "Videos/intro.mp4.meta", "meta");
        Put(root_.path() / "Audio/main.bank", "audio");
        Put(root_.path() / "config.txt", "cfg");
        Put(root_.path() / ".DS_Store", "x");
        Put(root_.path() / "sub/.DS_Store", "x");
        Put(root_.path() / "Bundles/ui.bundle", "bundle");
        Put(root_.path() / "BundlesExtra/keep.txt", "kept");
    }
    void TearDown() override { engine::ShippedFiles::SetRoot(oldRoot_); }
    QorSettings& qor() { return *QorSettings::instance(); }

    // Writes each record as its name plus L for Local or D for anything else, in the order of the
    // catalogue, so one comparison covers names, order and locations.
    std::vector<std::string> ResourceNames(const ZubAssetInfoFile& info) {
        std::vector<std::string> names;
        for (const auto& [name, r] : info.resources) {
            names.push_back(name + (r.location == ZubFileLocation::Local ? ":L" : ":D"));
        }
        return names;
    }

    test::TempDir root_;
    // Sources and outputs live beside the shipped root, not below it, so they do not turn up as
    // resources.
    test::TempDir work_;
    fs::path oldRoot_;
};

// Catches metadata, the shipped bundle folder (but not a folder sharing its prefix)
// becoming resources, and an order taken from the file system.
TEST_F(ZubBuilding, ResourcePathsSkipMetadataAndBundles) {
    std::vector<std::string> names;
    for (const auto& p : ZubResourceHelper::GetResourcePaths()) names.push_back(ZubResourceHelper::ResourceName(p));
    // Names are in byte order, where capitals sort before small letters; that puts config.txt
    // after Videos.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Audio/main.bank", "BundlesExtra/keep.txt", "Videos/intro.mp4", "config.txt"}));
}

// Catches each of the four settings applied to the wrong catalogue or the wrong files.
TEST_F(ZubBuilding, SettingsDecideResourceLocations) {
    struct Case {
        std::string label;
        // localInfo selects the catalogue for the package instead of the server's. The package one
        // leaves out a file that is not shipped, while the server one keeps it with the D mark:
        // without video, intro.mp4 is missing from the first and listed as D in the second.
        bool packRemote, streamingAssets, withVideo, withAudio, localInfo;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"defaults, server",
         true,
         true,
         true,
         true,
         false,
         {"Audio/main.bank:L", "BundlesExtra/keep.txt:L", "Videos/intro.mp4:L", "config.txt:L"}},
        {"pack remote without streaming, server",
         true,
         false,
         true,
         true,
         false,
         {"Audio/main.bank:D", "BundlesExtra/keep.txt:D", "Videos/intro.mp4:D", "config.txt:D"}},
        {"no streaming, package", true, false, true, true, true, {}},
        {"no video, server",
         false,
         true,
         false,
         true,
         false,
         {"Audio/main.bank:L", "BundlesExtra/keep.txt:L", "Videos/intro.mp4:D", "config.txt:L"}},
        {"no video, package",
         false,
         true,
         false,
         true,
         true,
         {"Audio/main.bank:L", "BundlesExtra/keep.txt:L", "config.txt:L"}},
        {"no audio, package",
         false,
         true,
         true,
         false,
         true,
         {"BundlesExtra/keep.txt:L", "Videos/intro.mp4:L", "config.txt:L"}},
        {"no audio, server",
         false,
         true,
         true,
         false,
         false,
         {"Audio/main.bank:D", "BundlesExtra/keep.txt:L", "Videos/intro.mp4:L", "config.txt:L"}},
    };
    for (const Case& c : cases) {
        // Each round sets all four settings, so no case inherits from the one before.
        qor().packRemote = c.packRemote;
        qor().streamingAssets = c.streamingAssets;
        qor().withVideo = c.withVideo;
        qor().withAudio = c.withAudio;
        const ZubAssetInfoFile info = ZubAssetInfoFile::Create({}, {}, work_.path(), c.localInfo);
        EXPECT_EQ(ResourceNames(info), c.expected) << c.label;
    }
    // Still runs under the settings of the last case, where config.txt is listed. Its size and
    // hash come from the three bytes that SetUp wrote.
    const ZubAssetInfoFile info = ZubAssetInfoFile::Create({}, {}, work_.path(), false);
    const ZubResourceInfoChunk* cfg = info.resources.Find("config.txt");
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->size, 3);
    EXPECT_EQ(cfg->hash, ZubHashUtility::ComputeXXHash(std::vector<std::uint8_t>{'c', 'f', 'g'}));
}

// Catches a bundle that was not rebuilt losing its digest, and a silent gap when
// the previous build has no record of it either.
TEST_F(ZubBuilding, UnbuiltBundlesComeFromThePreviousBuild) {
    Put(work_.path() / "src/a.png", "A");
    Put(work_.path() / "src/a.png.meta", "m");
    Put(work_.path() / "built/fresh.bundle", "fresh");
    ZubAsset a("ga", "Assets/a.png", work_.path() / "src/a.png");
    a.isSprite = true;
    // Only fresh.bundle exists in the built folder. The other group has to get its digest and size
    // from the earlier states.
    std::vector<ZubAssetGroup> groups = {{"fresh.bundle", ZubAssetLocation::Local},
                                         {"old.bundle", ZubAssetLocation::Remote}};
    groups[1].assets.push_back(&a);

    ZubOrderedMap<ZubBundleStateChunk> states;
    ZubBundleStateChunk old;
    old.name = "old.bundle";
    old.hash = {1, 2, 3, 4, 5, 6, 7, 8};
    old.size = 42;
    states.Add(old.name, old);
    const ZubAssetInfoFile info = ZubAssetInfoFile::Create(groups, states, work_.path() / "built", false);
    // Measured from the file, whose text is 5 bytes long; the 42 below can only come from the old
    // record.
    EXPECT_EQ(info.bundles.Find("fresh.bundle")->size, 5);
    EXPECT_EQ(info.bundles.Find("old.bundle")->hash, old.hash);
    EXPECT_EQ(info.bundles.Find("old.bundle")->size, 42);
    // The authored location is not simply copied: this group says Remote and comes out as Local
    // under the fresh settings.
    EXPECT_EQ(info.bundles.Find("old.bundle")->location, ZubFileLocation::Local);
    const ZubAssetInfoChunk* chunk = info.assets.Find("ga");
    ASSERT_NE(chunk, nullptr);
    // The name is the file name without folder or extension.
    EXPECT_EQ(chunk->name, "a");
    EXPECT_EQ(chunk->bundle, "old.bundle");
    EXPECT_TRUE(chunk->isSprite);

    // The same groups with no earlier states: old.bundle now has neither a file nor a record, and
    // the call throws instead of listing it without a digest.
    EXPECT_EQ(test::ThrownMessage<InvalidOperationError>(
                  [&] { (void)ZubAssetInfoFile::Create(groups, {}, work_.path() / "built", false); }),
              "Cannot find old bundle 'old.bundle' from asset state");
    // Joined to the built folder, this name would lead to a file one level above it.
    const std::vector<ZubAssetGroup> escaping = {{"../fresh.bundle", ZubAssetLocation::Local}};
    EXPECT_NE(test::ThrownMessage<FormatError>([&] {
                  (void)ZubAssetInfoFile::Create(escaping, states, work_.path() / "built", false);
              }).find("Unsafe bundle name '../fresh.bundle'"),
              std::string::npos);
    // Comes last because it changes the groups for good: from here on two of the three share a
    // name.
    groups.push_back({"fresh.bundle", ZubAssetLocation::Local});
    EXPECT_EQ(test::ThrownMessage<ArgumentError>(
                  [&] { (void)ZubAssetInfoFile::Create(groups, states, work_.path() / "built", false); }),
              "An item with the same key has already been added. Key: fresh.bundle");
}

// Catches endless recursion on a dependency cycle and a dependency's bundle lost
// when it is visited before its own group.
TEST_F(ZubBuilding, StateFileFollowsDependenciesOnce) {
    for (const char* n : {"a", "b", "c"}) {
        Put(work_.path() / (std::string(n) + ".png"), n);
        Put(work_.path() / (std::string(n) + ".png.meta"), "m");
    }
    ZubAsset a("ga", "a.png", work_.path() / "a.png");
    ZubAsset b("gb", "b.png", work_.path() / "b.png");
    ZubAsset c("gc", "c.png", work_.path() / "c.png");
    // a and b depend on each other, and b also leads to c. Starting from the first group, the walk
    // goes a, b, c and meets a again, where it has to stop.
    a.dependencies = {&b};
    b.dependencies = {&a, &c};
    std::vector<ZubAssetGroup> groups = {{"one.bundle", ZubAssetLocation::Local},
                                         {"two.bundle", ZubAssetLocation::Local}};
    groups[0].assets = {&a};
    groups[1].assets = {&c};
    const ZubAssetStateFile state = ZubAssetStateFile::Create(groups);
    // Three records from two grouped assets: b is in no group and is recorded only because a
    // depends on it.
    ASSERT_EQ(state.assets.size(), 3u);
    EXPECT_EQ(state.assets.Find("ga")->dependencies, std::vector<std::string>{"gb"});
    EXPECT_EQ(state.assets.Find("gb")->dependencies, (std::vector<std::string>{"ga", "gc"}));
    // An asset reached only as a dependency keeps an empty bundle name.
    EXPECT_EQ(state.assets.Find("gb")->bundle, "");
    // c is first met through b, before its own group is handled, and must still end up with that
    // group's bundle.
    EXPECT_EQ(state.assets.Find("gc")->bundle, "two.bundle");
    EXPECT_EQ(state.assets.Find("ga")->hash, ZubHashUtility::ComputeAssetXXHash(work_.path() / "a.png"));
    // The state also lists the four resources of the shipped tree.
    EXPECT_EQ(state.resources.size(), 4u);
}

// Catches a wrapped int32 size for a file of 2 GiB (a sparse file, so nothing is written).
TEST_F(ZubBuilding, HugeFileIsRefused) {
    const fs::path big = root_.path() / "huge.bin";
    std::ofstream(big, std::ios::binary).close();
    // 2^31 is 2147483648, one more than the largest int32 value. Resizing extends the empty file
    // without writing its content.
    fs::resize_file(big, std::uintmax_t{1} << 31);
    EXPECT_NE(test::ThrownMessage<IoError>([] {
                  (void)ZubAssetInfoFile::CreateResources();
              }).find("files of 2^31 bytes or more cannot be listed"),
              std::string::npos);
}

// Catches JSON forms that drop or reorder records.
TEST_F(ZubBuilding, JsonFormsRoundTrip) {
    // With no groups the catalogue starts with the shipped resources alone; the asset added below
    // lets the round trip cover both kinds of record.
    ZubAssetInfoFile info = ZubAssetInfoFile::Create({}, {}, work_.path(), false);
    ZubAssetInfoChunk a;
    a.name = "n";
    a.guid = "g";
    // Two entries, so that a changed order would make the comparison fail.
    a.dependencies = {"x", "y"};
    info.assets.Add("g", a);
    info.WriteToJson(work_.path() / "info.json");
    EXPECT_EQ(ZubAssetInfoFile::ReadFromJson(work_.path() / "info.json"), info);

    ZubAssetStateFile state;
    state.versionId = "1.0.0";
    state.assets.Add("g", ZubAssetStateChunk{"g", {"x"}, {0xAB}, "b"});
    state.resources = ZubAssetStateFile::CreateResources();
    state.WriteToJson(work_.path() / "state.json");
    EXPECT_EQ(ZubAssetStateFile::ReadFromJson(work_.path() / "state.json"), state);
    // The guid is a number where a string is expected, so reading has to fail rather than convert
    // it.
    Put(work_.path() / "bad.json", R"({"assets": [{"guid": 1}], "bundles": [], "resources": []})");
    EXPECT_NE(
        test::ThrownMessage<FormatError>([&] { (void)ZubAssetInfoFile::ReadFromJson(work_.path() / "bad.json"); }),
        "<nothing thrown>");
}

// Catches a packer that rebuilds unchanged groups or changes their bytes.
TEST_F(ZubBuilding, PackingTwiceChangesOnlyTheEditedBundle) {
    const fs::path src = work_.path() / "src";
    const fs::path out = work_.path() / "out";
    for (const char* n : {"a", "b", "c"}) {
        Put(src / "Assets" / (std::string(n) + ".png"), n);
        Put(src / "Assets" / (std::string(n) + ".png.meta"), "m");
    }
    // The sprite in the first bundle depends on a texture in the second, and the last asset gives
    // neither type nor dependencies, so both may be left out. The order of the groups is the order
    // of the rebuilt list.
    Put(work_.path() / "groups.json", R"({"groups": [
        {"name": "ui/one.bundle", "location": "Local", "assets": [
            {"guid": "ga", "path": "Assets/a.png", "type": "sprite", "dependencies": ["gb"]}]},
        {"name": "two.bundle", "location": "Remote", "assets": [
            {"guid": "gb", "path": "Assets/b.png", "type": "texture"},
            {"guid": "gc", "path": "Assets/c.png"}]}]})");
    // Moves the shipped root away from the tree of SetUp; TearDown still restores the one saved
    // before it.
    engine::ShippedFiles::SetRoot("");
    // The first empty optional is the version, which leaves the packer to number the build; the
    // last is the signing key, so nothing is signed here.
    const ZubPackOptions options{src, work_.path() / "groups.json", out, std::nullopt, false, std::nullopt};
    const ZubPackResult first = ZubPacker::Pack(options);
    EXPECT_EQ(first.version, "1.0.0");
    EXPECT_EQ(first.rebuilt, (std::vector<std::string>{"ui/one.bundle", "two.bundle"}));
    const ZubAssetInfoFile v1 = ZubAssetInfoFile::ReadFromFile(out / "asset_info_1.0.0.zubinfo");
    const auto entries = engine::AssetBundleFile::Read(ZubStringIndexedFile::ReadFileBytes(out / "bundles/two.bundle"));
    ASSERT_EQ(entries.size(), 2u);
    // Entries keep the order of the groups file, and each payload holds the bytes of its source
    // file.
    EXPECT_EQ(entries[0].guid, "gb");
    EXPECT_EQ(entries[0].type, engine::AssetType::Texture);
    EXPECT_EQ(entries[0].payload, (std::vector<std::uint8_t>{'b'}));
    EXPECT_EQ(v1.assets.Find("ga")->dependencies, std::vector<std::string>{"gb"});
    EXPECT_TRUE(v1.assets.Find("ga")->isSprite);

    // Edits one asset of two.bundle. The sprite in ui/one.bundle depends on gb, which sits in that
    // bundle but is itself unchanged, so the sprite's bundle must be reused.
    Put(src / "Assets/c.png", "C2");
    const ZubPackResult second = ZubPacker::Pack(options);
    // With no version given, the last number goes up by one from the previous build: 1.0.0 becomes
    // 1.0.1.
    EXPECT_EQ(second.version, "1.0.1");
    EXPECT_EQ(second.rebuilt, std::vector<std::string>{"two.bundle"});
    EXPECT_EQ(second.reused, std::vector<std::string>{"ui/one.bundle"});
    const ZubAssetInfoFile v2 = ZubAssetInfoFile::ReadFromFile(out / "asset_info_1.0.1.zubinfo");
    // The reused bundle keeps its old digest in the new catalogue, and only the edited one gets a
    // new digest.
    EXPECT_EQ(v2.bundles.Find("ui/one.bundle")->hash, v1.bundles.Find("ui/one.bundle")->hash);
    EXPECT_NE(v2.bundles.Find("two.bundle")->hash, v1.bundles.Find("two.bundle")->hash);
    std::ifstream version(out / "version.json");
    const std::string text((std::istreambuf_iterator<char>(version)), std::istreambuf_iterator<char>());
    // Compares raw text, so spacing and key order are fixed along with the values.
    EXPECT_EQ(text, R"({"version":"1.0.1","assetInfoFilePath":"asset_info_1.0.1.zubinfo"})");
    const ZubAssetStateFile state = ZubAssetStateFile::ReadFromFile(out / "asset_state_1.0.1.zubstate");
    EXPECT_EQ(state.versionId, "1.0.1");
    // The new state file records the reused bundle as well, not just the one that was rebuilt.
    EXPECT_EQ(state.bundles.Find("ui/one.bundle")->hash, v1.bundles.Find("ui/one.bundle")->hash);

    // Below the bundles folder this name would climb one level and land beside the catalogue.
    Put(work_.path() / "evil.json", R"({"groups": [{"name": "../x.bundle", "assets": []}]})");
    EXPECT_NE(test::ThrownMessage<FormatError>([&] {
                  ZubPacker::Pack({src, work_.path() / "evil.json", out, std::nullopt, false, std::nullopt});
              }).find("Unsafe bundle name '../x.bundle'"),
              std::string::npos);
}

// Catches dependency cycles packed silently (or refused): the pack goes on and
// names each cycle once, in authored order, and the catalogue keeps the links.
TEST_F(ZubBuilding, PackingWarnsOfEachDependencyCycle) {
    const fs::path src = work_.path() / "src";
    for (const char* n : {"a", "b", "c", "d", "e"}) {
        Put(src / "Assets" / (std::string(n) + ".prefab"), n);
        Put(src / "Assets" / (std::string(n) + ".prefab.meta"), "m");
    }
    // The links are a to b, b to c and a, c to a, and d to itself and e. Depth first from a, the
    // long cycle through c closes before the short one, because b names c first. e links to
    // nothing and gives no warning.
    Put(work_.path() / "cycles.json", R"({"groups": [{"name": "one.bundle", "assets": [
        {"guid": "ga", "path": "Assets/a.prefab", "dependencies": ["gb"]},
        {"guid": "gb", "path": "Assets/b.prefab", "dependencies": ["gc", "ga"]},
        {"guid": "gc", "path": "Assets/c.prefab", "dependencies": ["ga"]},
        {"guid": "gd", "path": "Assets/d.prefab", "dependencies": ["gd", "ge"]},
        {"guid": "ge", "path": "Assets/e.prefab"}]}]})");
    engine::ShippedFiles::SetRoot("");
    const fs::path out = work_.path() / "out";
    const ZubPackResult result =
        ZubPacker::Pack({src, work_.path() / "cycles.json", out, std::nullopt, false, std::nullopt});
    // Each line starts where its cycle was entered and repeats that asset at the end. Assets
    // appear by name with the guid in brackets, and d counts as a cycle of one.
    EXPECT_EQ(result.warnings, (std::vector<std::string>{
                                   "Asset dependency cycle: a (ga) -> b (gb) -> c (gc) -> a (ga)",
                                   "Asset dependency cycle: a (ga) -> b (gb) -> a (ga)",
                                   "Asset dependency cycle: d (gd) -> d (gd)",
                               }));
    const ZubAssetInfoFile info = ZubAssetInfoFile::ReadFromFile(out / "asset_info_1.0.0.zubinfo");
    EXPECT_EQ(info.assets.Find("gb")->dependencies, (std::vector<std::string>{"gc", "ga"}));
}

// Catches a signed build whose ".sig" files do not vouch for the files written:
// a manifest missing a bundle or resource, a digest of the wrong bytes, or a
// version file signed before its final text.
TEST_F(ZubBuilding, SignedPackVerifiesUnderItsPublicKey) {
    // Unlike the other packing tests, this one leaves the shipped tree in place, so the signed
    // manifest has resources to cover as well as a bundle.
    const fs::path src = work_.path() / "src";
    const fs::path out = work_.path() / "out";
    Put(src / "Assets/a.png", "a");
    Put(src / "Assets/a.png.meta", "m");
    Put(work_.path() / "groups.json", R"({"groups": [{"name": "ui/one.bundle", "location": "Remote", "assets": [
        {"guid": "ga", "path": "Assets/a.png", "type": "sprite"}]}]})");
    const fs::path golden = fs::path(QOR_SOURCE_DIR) / "tests/assets/golden";
    const auto pem = ZubStringIndexedFile::ReadFileBytes(golden / "test_key_a.pub.pem");
    // Verification takes a list of public keys as PEM text, while the packer gets the path of the
    // private key file.
    const std::vector<std::string> keys = {std::string(pem.begin(), pem.end())};
    // The version is given here, and it reappears in the file names and in the check of the
    // catalogue.
    ZubPacker::Pack({src, work_.path() / "groups.json", out, "2.0.0", false, golden / "test_key_a.pem"});

    // Read back from disk after the pack, so the signature is tested against the final bytes.
    const auto version = ZubStringIndexedFile::ReadFileBytes(out / "version.json");
    EXPECT_TRUE(
        ZubSignature::VerifyVersionFile(keys, version, ZubStringIndexedFile::ReadFileBytes(out / "version.json.sig")));
    const fs::path catalogue = out / "asset_info_2.0.0.zubinfo";
    const auto manifest = ZubSignature::VerifyCatalogue(
        keys, ZubStringIndexedFile::ReadFileBytes(catalogue),
        ZubStringIndexedFile::ReadFileBytes(out / "asset_info_2.0.0.zubinfo.sig"), "2.0.0");
    // Without a manifest the checks below would read an empty optional, so the test stops here.
    ASSERT_TRUE(manifest.has_value());
    const ZubAssetInfoFile info = ZubAssetInfoFile::ReadFromFile(catalogue);
    // Equal counts rule out surplus entries; the lookups below then check one entry of each kind.
    ASSERT_EQ(manifest->files.size(), info.bundles.size() + info.resources.size());
    ASSERT_NE(manifest->Find(ZubDownloadItemType::Bundle, "ui/one.bundle"), nullptr);
    // The digest is worked out again from the written bundle, so one taken from other bytes would
    // differ.
    EXPECT_EQ(*manifest->Find(ZubDownloadItemType::Bundle, "ui/one.bundle"),
              ZubSignature::Sha256(out / "bundles/ui/one.bundle"));
    ASSERT_NE(manifest->Find(ZubDownloadItemType::Resource, "config.txt"), nullptr);
    EXPECT_EQ(*manifest->Find(ZubDownloadItemType::Resource, "config.txt"),
              ZubSignature::Sha256(root_.path() / "config.txt"));
    EXPECT_NE(
        test::ThrownMessage<FormatError>([&] {
            // Hands over the public half where the private key belongs; the pack has to refuse it
            // with a FormatError.
            ZubPacker::Pack({src, work_.path() / "groups.json", out, "2.0.1", false, golden / "test_key_a.pub.pem"});
        }),
        "<nothing thrown>");
}

// Catches a pack that follows a link out of the source folder and so puts the
// file behind it (here a stand-in for a system file) into a bundle: a link for an
// asset, for its ".meta" companion or for a folder on its path is refused, each
// named, before anything is written; links that stay inside the folder are kept.
TEST_F(ZubBuilding, PackingRefusesLinksOutOfTheSourceFolder) {
    const fs::path src = work_.path() / "src";
    const fs::path out = work_.path() / "out";
    // Lies beside the source folder, so a link to it leaves the folder that the packer may read.
    Put(work_.path() / "secret/passwd", "root:x:0:0");
    Put(work_.path() / "secret/passwd.meta", "m");
    Put(src / "Shared/real.png", "real");
    Put(src / "Shared/real.png.meta", "m");
    Put(src / "Assets/meta.png", "own bytes");
    fs::create_directories(src / "Assets");
    fs::create_symlink(work_.path() / "secret/passwd", src / "Assets/a.png");
    Put(src / "Assets/a.png.meta", "m");
    // Here the asset itself is an ordinary file and only its companion is a link, which must be
    // enough for a refusal.
    fs::create_symlink(work_.path() / "secret/passwd.meta", src / "Assets/meta.png.meta");
    // The link is a folder in the middle of the path: Assets/sys/passwd is an ordinary file once
    // sys has been followed, so checking the last part alone would miss it.
    fs::create_directory_symlink(work_.path() / "secret", src / "Assets/sys");
    // A relative target counts from the link's own folder: Assets plus ../Shared/real.png gives
    // Shared/real.png, still below the source folder. The next link reaches the inside by an
    // absolute path.
    fs::create_symlink("../Shared/real.png", src / "Assets/b.png");  // relative, inside
    fs::create_symlink(src / "Shared/real.png.meta", src / "Assets/b.png.meta");
    Put(work_.path() / "groups.json", R"({"groups": [{"name": "one.bundle", "assets": [
        {"guid": "ga", "path": "Assets/a.png", "type": "sprite"},
        {"guid": "gm", "path": "Assets/meta.png"},
        {"guid": "gs", "path": "Assets/sys/passwd"},
        {"guid": "gb", "path": "Assets/b.png"}]}]})");
    engine::ShippedFiles::SetRoot("");
    const ZubPackOptions options{src, work_.path() / "groups.json", out, std::nullopt, false, std::nullopt};
    const std::string message = test::ThrownMessage<FormatError>([&] { ZubPacker::Pack(options); });
    // The message shows link targets fully resolved. The temporary folder may itself lie behind a
    // link, so the expected path is resolved in the same way.
    const std::string secret = fs::weakly_canonical(work_.path() / "secret").string();
    // Finding the text at position 0 makes this a check of the beginning; the source folder is
    // printed as it was given.
    EXPECT_EQ(message.rfind("Links lead out of the source folder '" + src.string() + "': ", 0), 0u) << message;
    // Three bad links give four names, since the linked folder brings in both the asset and its
    // companion. The message collects them all instead of stopping at the first.
    for (const std::string& named :
         {"'Assets/a.png' -> '" + secret + "/passwd'", "'Assets/meta.png.meta' -> '" + secret + "/passwd.meta'",
          "'Assets/sys/passwd' -> '" + secret + "/passwd'",
          "'Assets/sys/passwd.meta' -> '" + secret + "/passwd.meta'"}) {
        EXPECT_NE(message.find(named), std::string::npos) << named << " in " << message;
    }
    EXPECT_EQ(message.find("Assets/b.png"), std::string::npos) << message;
    // The output folder does not exist yet, so its absence shows that the check came before any
    // writing.
    EXPECT_FALSE(fs::exists(out)) << "a refused pack wrote files";

    // Only the link inside the folder left: it packs, with the bytes it leads to.
    Put(work_.path() / "inside.json", R"({"groups": [{"name": "one.bundle", "assets": [
        {"guid": "gb", "path": "Assets/b.png"}]}]})");
    const ZubPackResult packed =
        ZubPacker::Pack({src, work_.path() / "inside.json", out, std::nullopt, false, std::nullopt});
    EXPECT_EQ(packed.rebuilt, std::vector<std::string>{"one.bundle"});
    const auto entries = engine::AssetBundleFile::Read(ZubStringIndexedFile::ReadFileBytes(out / "bundles/one.bundle"));
    ASSERT_EQ(entries.size(), 1u);
    // The payload is the content of the linked file, not the path that the link stores.
    EXPECT_EQ(entries[0].payload, (std::vector<std::uint8_t>{'r', 'e', 'a', 'l'}));
}

// Catches a shipped-files walk that lists a linked file from outside the root as
// a resource (the first-run copy would put it into the data folder).
TEST_F(ZubBuilding, ResourceLinksOutOfTheShippedFilesAreRefused) {
    Put(work_.path() / "outside.txt", "secret");
    // One link leads outside and the next stays below the root; only the first may be named in the
    // error.
    fs::create_symlink(work_.path() / "outside.txt", root_.path() / "Videos/linked.mp4");
    fs::create_symlink(root_.path() / "config.txt", root_.path() / "inside.txt");
    const std::string message = test::ThrownMessage<FormatError>([] { ZubResourceHelper::GetResourcePaths(); });
    EXPECT_EQ(
        message.rfind("Links lead out of the shipped files '" + root_.path().string() + "': 'Videos/linked.mp4' -> '" +
                          fs::weakly_canonical(work_.path() / "outside.txt").string() + "'.",
                      0),
        0u)
        << message;
    // With the outside link gone the listing works again, and the inner link appears as a resource
    // under its own name.
    fs::remove(root_.path() / "Videos/linked.mp4");
    std::vector<std::string> names;
    for (const auto& p : ZubResourceHelper::GetResourcePaths()) names.push_back(ZubResourceHelper::ResourceName(p));
    EXPECT_EQ(names, (std::vector<std::string>{"Audio/main.bank", "BundlesExtra/keep.txt", "Videos/intro.mp4",
                                               "config.txt", "inside.txt"}));
}

// Catches a damaged record of the previous build ("version.json" or the state
// file it names) that stops every later pack until someone deletes it: each
// counts as absent, a warning names it, and every group is built again.
TEST_F(ZubBuilding, DamagedPreviousRecordsCountAsAbsent) {
    const fs::path src = work_.path() / "src";
    const fs::path out = work_.path() / "out";
    for (const char* n : {"a", "b"}) {
        Put(src / "Assets" / (std::string(n) + ".png"), n);
        Put(src / "Assets" / (std::string(n) + ".png.meta"), "m");
    }
    Put(work_.path() / "groups.json", R"({"groups": [
        {"name": "one.bundle", "assets": [{"guid": "ga", "path": "Assets/a.png"}]},
        {"name": "two.bundle", "assets": [{"guid": "gb", "path": "Assets/b.png"}]}]})");
    engine::ShippedFiles::SetRoot("");
    // The version is fixed so that each pack writes the same state file name and the path below
    // stays valid in all rounds.
    const ZubPackOptions options{src, work_.path() / "groups.json", out, "1.0.0", false, std::nullopt};
    const fs::path version = out / "version.json";
    const fs::path state = out / "asset_state_1.0.0.zubstate";
    // The text replaces the whole file, except for the marker "<cut>", which stands for the first
    // half of the real bytes.
    struct Case {
        const char* what;
        fs::path file;
        std::string text;
    };
    const Case cases[] = {
        {"empty version file", version, ""},
        {"cut version file", version, R"({"version":"1.0)"},
        {"version file without a version", version, R"({"assetInfoFilePath":"x"})"},
        {"version that is no version", version, R"({"version":"one"})"},
        {"version that is a path", version, R"({"version":"1.0.0./../../x"})"},
        {"empty state file", state, ""},
        {"garbage state file", state, "not a state file"},
        {"cut state file", state, "<cut>"},
    };
    for (const Case& c : cases) {
        // Each round starts without any output, so damage from one case cannot reach the next.
        fs::remove_all(out);
        const ZubPackResult first = ZubPacker::Pack(options);
        // Having no earlier record is the normal first build and gives no warning; only a damaged
        // one does.
        ASSERT_TRUE(first.warnings.empty()) << c.what;
        const ZubPackResult whole = ZubPacker::Pack(options);
        // Shows that the records were readable and led to reuse. Without this step, the full
        // rebuild after the damage would prove nothing.
        EXPECT_EQ(whole.reused, (std::vector<std::string>{"one.bundle", "two.bundle"})) << c.what;
        if (c.text == "<cut>") {
            const auto bytes = ZubStringIndexedFile::ReadFileBytes(c.file);
            // Half of a real state file keeps a valid beginning, so the damage shows only further
            // in.
            Put(c.file, std::string(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)));
        } else {
            Put(c.file, c.text);
        }
        // Declared outside the assertion, because the checks that follow need the result.
        ZubPackResult again;
        ASSERT_NO_THROW(again = ZubPacker::Pack(options)) << c.what;
        EXPECT_EQ(again.rebuilt, (std::vector<std::string>{"one.bundle", "two.bundle"})) << c.what;
        EXPECT_TRUE(again.reused.empty()) << c.what;
        // Exactly one warning, which names the damaged file. The reason in brackets is left open,
        // as it differs from case to case.
        ASSERT_EQ(again.warnings.size(), 1u) << c.what;
        EXPECT_EQ(again.warnings[0].rfind("The previous build record '" + c.file.string() + "' is damaged (", 0), 0u)
            << c.what << ": " << again.warnings[0];
        EXPECT_NE(again.warnings[0].find("); every group is packed again."), std::string::npos) << c.what;
        // The new records are whole again.
        EXPECT_TRUE(ZubPacker::Pack(options).warnings.empty()) << c.what;
    }
    // A folder in the record's place is no damage to pass over.
    fs::remove_all(out);
    ZubPacker::Pack(options);
    // The version file gives way to a folder of the same name. It exists but cannot be read as a
    // file, so the pack ends with an IoError instead of treating the record as absent.
    fs::remove(version);
    fs::create_directories(version);
    EXPECT_NE(test::ThrownMessage<IoError>([&] { ZubPacker::Pack(options); }), "<nothing thrown>");
}

}  // namespace
}  // namespace qor
