/*
 * Checks the small asset helpers against fixed inputs: size texts, versions, xxHash digests, path
 * joining, settings lookup, the log switch and the remote configuration. Most tests compare a
 * call's result with a literal; failures go through ThrownMessage, whose text is compared with
 * "<nothing thrown>" where only the exception type matters. The shipped-files root, the current
 * resources and the log switch are shared by the whole process, so a test that changes one puts it
 * back before it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "assets/files/zub_hash_utility.h"
#include "assets/files/zub_log.h"
#include "assets/files/zub_path_helper.h"
#include "assets/files/zub_remote_config.h"
#include "assets/files/zub_settings.h"
#include "assets/files/zub_version.h"
#include "foundation/errors/errors.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/io/shipped_files.h"
#include "testsupport/temp_dir.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Catches unit steps past TB, rounding that changes the unit, and negative sizes.
TEST(ZubHelpers, FileSizeStrings) {
    // The unit is chosen before rounding: 1048575 is one byte short of 1 MB, so it stays in KB
    // although 1048575 / 1024 = 1023.999 rounds to 1024. At most two decimals are shown and
    // trailing zeros go, so 1300 / 1024 = 1.2695 gives 1.27 and 1536 gives 1.5. TB is the last
    // unit, and negative sizes stay in bytes.
    const std::vector<std::pair<long long, std::string>> cases = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {1048575, "1024 KB"},
        {1048576, "1 MB"},
        {1024LL * 1024 * 1024 * 1024 * 1024, "1024 TB"},
        {1300, "1.27 KB"},
        {-5, "-5 B"},
        {-4096, "-4096 B"},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(ToFileSizeString(size), text) << size;
}

// Catches text comparison of versions and parts that are not numbers.
TEST(ZubHelpers, Versions) {
    const ZubVersion v = ZubVersion::Parse("2.0.13");
    EXPECT_EQ(v, ZubVersion(2, 0, 13));
    EXPECT_EQ(v.ToString(), "2.0.13");
    EXPECT_EQ(v.GetNextVersion().ToString(), "2.0.14");
    // Parts compare as numbers, so 10 beats 9 in the second part and the third is not reached. As
    // text, "1.10.0" would sort before "1.9.99".
    EXPECT_GT(ZubVersion(1, 10, 0).CompareTo(ZubVersion(1, 9, 99)), 0);
    EXPECT_LT(ZubVersion(1, 9, 99).CompareTo(ZubVersion(1, 10, 0)), 0);
    EXPECT_EQ(ZubVersion(1, 2, 3).CompareTo(ZubVersion(1, 2, 3)), 0);
    // Parts after the third are ignored, while fewer than three is an out-of-range error, as "1.2"
    // shows below.
    EXPECT_EQ(ZubVersion::Parse("1.2.3.4"), ZubVersion(1, 2, 3));
    EXPECT_EQ(ZubVersion::Parse("-1.2.3"), ZubVersion(-1, 2, 3));
    EXPECT_EQ(test::ThrownMessage<OutOfRangeError>([] { ZubVersion::Parse("1.2"); }),
              "Index was outside the bounds of the array.");
    // A word, an empty part, trailing letters and a number too large for 32 bits must end in the
    // same exception type. Only the type is pinned, not the text.
    for (const char* bad : {"1.x.3", "1..3", "1.2.3a", "99999999999.0.0"}) {
        EXPECT_NE(test::ThrownMessage<FormatError>([&] { ZubVersion::Parse(bad); }), "<nothing thrown>") << bad;
    }
}

// Catches a digest stored in xxHash's display order instead of least significant first.
TEST(ZubHelpers, XXHashDigests) {
    // Empty input is hashed, not refused. Its XXH64 value is usually written EF46DB3751D8E999, so
    // the stored bytes begin with the low byte 0x99.
    EXPECT_EQ(ZubHashUtility::ComputeXXHash(Bytes{}), (Bytes{0x99, 0xE9, 0xD8, 0x51, 0x37, 0xDB, 0x46, 0xEF}));
    const Bytes abc = {'a', 'b', 'c'};
    EXPECT_EQ(ZubHashUtility::ComputeXXHash(abc), (Bytes{0x99, 0x09, 0x77, 0xAD, 0xF5, 0x2C, 0xBC, 0x44}));

    test::TempDir dir;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is hashed.
    std::ofstream(dir.path() / "a.png", std::ios::binary) << "ab";
    std::ofstream(dir.path() / "a.png.meta", std::ios::binary) << "c";
    // Starts at a value no file can have, so the 2 expected below proves that the call wrote it.
    std::int64_t size = -1;
    EXPECT_EQ(ZubHashUtility::ComputeXXHash(dir.path() / "a.png", size),
              ZubHashUtility::ComputeXXHash(Bytes{'a', 'b'}));
    EXPECT_EQ(size, 2);
    // The asset digest covers the file's bytes followed by those of its ".meta" file: "ab" and "c"
    // hash like "abc".
    EXPECT_EQ(ZubHashUtility::ComputeAssetXXHash(dir.path() / "a.png"), ZubHashUtility::ComputeXXHash(abc));
    // 128 bits are 16 bytes, and two hexadecimal digits for each make 32 characters.
    EXPECT_EQ(ZubHashUtility::ComputeHash128(dir.path() / "a.png").size(), 32u);
    // Taken as an asset, the ".meta" file has no ".meta" of its own, and that must raise an error
    // instead of giving a digest of half the data.
    EXPECT_NE(test::ThrownMessage<IoError>([&] { ZubHashUtility::ComputeAssetXXHash(dir.path() / "a.png.meta"); }),
              "<nothing thrown>");
    EXPECT_TRUE(ZubHashUtility::AreEqual(abc, abc));
    EXPECT_FALSE(ZubHashUtility::AreEqual(abc, Bytes{'a', 'b'}));
}

// Catches a second "/" at joins and backslashes left in URLs.
TEST(ZubHelpers, PathsJoinWithOneSeparator) {
    auto settings = std::make_shared<ZubSettings>();
    settings->localAssetPath = "Bundles";
    settings->resourceFolderName = "Res/";
    ZubSettings::SetInstance(settings);
    const auto oldRoot = engine::ShippedFiles::SetRoot("/pkg/");
    // The calls run while this array is built, so the settings and the root must be set above it.
    // The remote case returns the bare name because no remote base has been set at that point. The
    // local resource path goes straight under the root, without the "Res/" folder.
    const struct {
        std::string got, want;
    } cases[] = {
        {ZubPathHelper::Join("a/", "b"), "a/b"},
        {ZubPathHelper::Join("a", "/b"), "a/b"},
        {ZubPathHelper::Join("a", "b"), "a/b"},
        {ZubPathHelper::Join("", "b"), "b"},
        {ZubPathHelper::Join("a", ""), "a"},
        {ZubPathHelper::GetLocalAssetPath("version.json"), "/pkg/Bundles/version.json"},
        {ZubPathHelper::GetLocalResourcePath("Videos/a.mp4"), "/pkg/Videos/a.mp4"},
        {ZubPathHelper::GetRemoteAssetPath("version.json"), "version.json"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    ZubPathHelper::SetRemoteAssetPath("https://cdn.example/1.0.0/");
    EXPECT_EQ(ZubPathHelper::GetRemoteAssetPath("version.json"), "https://cdn.example/1.0.0/version.json");
    EXPECT_EQ(ZubPathHelper::GetRemoteAssetPath("sub\\a.bundle"), "https://cdn.example/1.0.0/sub/a.bundle");
    // Unlike the local resource path, the remote one includes the resource folder, and the slash
    // already in "Res/" is not doubled.
    EXPECT_EQ(ZubPathHelper::GetRemoteResourcePath("x"), "https://cdn.example/1.0.0/Res/x");
    EXPECT_EQ(ZubPathHelper::GetPlatform(), "Android");
    engine::ShippedFiles::SetRoot(oldRoot);
}

// Catches settings that fall back to built-in values instead of saying they are missing.
TEST(ZubHelpers, SettingsLoadByNameOrSayTheyAreMissing) {
    engine::MemoryResources resources;
    // `resources` lives on this test's stack, so the previous object has to be current again
    // before the test returns.
    engine::Resources* old = engine::Resources::SetCurrent(&resources);
    // Nothing has been added yet, so the lookup throws. The failure is not remembered: the same
    // call succeeds once the asset is in `resources`.
    EXPECT_EQ(test::ThrownMessage<InvalidOperationError>([] { (void)ZubSettings::instance(); }),
              "ZubSettings cannot be found. Please create a ZubSettings asset in Resources folder.");

    auto loaded = std::make_shared<ZubSettings>();
    const std::string text =
        R"({"localAssetPath": "Bundles", "version": {"major": 1, "minor": 2, "autoIncrement": 3}})";
    loaded->Read({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    resources.Add(ZubSettings::kAssetName, engine::Handle<engine::Object>(loaded));
    EXPECT_EQ(ZubSettings::instance().localAssetPath, "Bundles");
    EXPECT_EQ(ZubSettings::instance().version, ZubVersion(1, 2, 3));
    EXPECT_EQ(ZubSettings::instance().remoteConfigUrl, "");
    engine::Resources::SetCurrent(old);
}

// Catches errors swallowed by the switch: a failed load must still be reported.
TEST(ZubHelpers, LogSwitchGatesInfoButNotErrors) {
    engine::LogCapture capture;
    ZubLog::Info("i");
    ZubLog::Warning("w");
    ZubLog::Error("e");
    // Relies on the switch being off when the test starts.
    EXPECT_EQ(capture.Count(engine::LogSeverity::Info), 0u);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), 0u);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "[ZUB] e"), 1u);
    ZubLog::enabled = true;
    ZubLog::Info("i");
    ZubLog::Warning("w");
    // Switched off before the checks, because the flag outlives this test.
    ZubLog::enabled = false;
    EXPECT_EQ(capture.Count(engine::LogSeverity::Info, "[ZUB] i"), 1u);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Warning, "[ZUB] w"), 1u);
}

// Catches a configuration reader that fails on extra members or a missing URL.
TEST(ZubHelpers, RemoteConfig) {
    const auto read = [](const std::string& s) {
        return ZubRemoteConfig::ReadFromBytes({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
    };
    EXPECT_EQ(read(R"({"remoteAssetUrl":"https://x/1/","other":3})").remoteAssetUrl, "https://x/1/");
    EXPECT_FALSE(read("{}").remoteAssetUrl.has_value());
    // A member of the wrong type reads as absent, while text that is not complete JSON, such as
    // "[1", throws.
    EXPECT_FALSE(read(R"({"remoteAssetUrl":5})").remoteAssetUrl.has_value());
    EXPECT_NE(test::ThrownMessage<FormatError>([&] { read("[1"); }), "<nothing thrown>");
    test::TempDir dir;
    ZubRemoteConfig{"https://x/2/"}.WriteToFile(dir.path() / "remote_config.json");
    std::ifstream in(dir.path() / "remote_config.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole file is compared, so extra spaces or a final newline would fail here.
    EXPECT_EQ(text, R"({"remoteAssetUrl":"https://x/2/"})");
}

}  // namespace
}  // namespace qor
