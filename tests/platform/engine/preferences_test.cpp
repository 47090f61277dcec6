#include "platform/engine/io/preferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/engine/base/engine_error.h"
#include "testsupport/temp_dir.h"

namespace qor::engine {
namespace {

std::vector<std::uint8_t> Sample() {
    Preferences p;
    p.SetInt("luaDebugMode", -2);
    p.SetFloat("volume", 0.25f);
    p.SetString("DefaultVideoQuality", "2");
    return p.Encode();
}

// The stored form is fixed: old files must keep loading.
TEST(PreferencesTest, GoldenBytes) {
    Preferences p;
    p.SetInt("a", 1);
    p.SetString("b", "xy");
    const std::vector<std::uint8_t> golden = {
        0x51, 0x51, 0x50, 0x46, 1, 0,   0, 0, 2, 0, 0,   0,    // magic, version, count
        1,    1,    0,    0,    0, 'a', 1, 0, 0, 0,            // int a = 1
        3,    1,    0,    0,    0, 'b', 2, 0, 0, 0, 'x', 'y',  // string b = "xy"
    };
    EXPECT_EQ(p.Encode(), golden);
    Preferences q;
    q.Decode(golden);
    EXPECT_EQ(q.GetInt("a"), 1);
    EXPECT_EQ(q.GetString("b"), "xy");
}

// A stored preferences file of the first version must keep loading as it was.
// Set QOR_UPDATE_GOLDEN=1 to rewrite the file after a deliberate format change.
TEST(PreferencesTest, MatchesGoldenFile) {
    const std::filesystem::path golden =
        std::filesystem::path(QOR_SOURCE_DIR) / "tests/platform/engine/golden/preferences_v1.qpf";
    const auto bytes = Sample();
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in.good()) << golden;
    const std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, bytes);
    Preferences p;
    p.Decode(stored);
    EXPECT_EQ(p.GetInt("luaDebugMode"), -2);
    EXPECT_EQ(p.GetFloat("volume"), 0.25f);
    EXPECT_EQ(p.GetString("DefaultVideoQuality"), "2");
}

// A value asked for as the wrong kind must not be reinterpreted.
TEST(PreferencesTest, ValuesKeepTheirKind) {
    Preferences p;
    p.Decode(Sample());
    EXPECT_EQ(p.Keys(), (std::vector<std::string>{"DefaultVideoQuality", "luaDebugMode", "volume"}));
    EXPECT_EQ(p.GetInt("luaDebugMode", 7), -2);
    EXPECT_EQ(p.GetFloat("volume"), 0.25f);
    EXPECT_EQ(p.GetString("DefaultVideoQuality"), "2");
    EXPECT_EQ(p.GetInt("volume", 7), 7);
    EXPECT_EQ(p.GetFloat("luaDebugMode", 1.5f), 1.5f);
    EXPECT_EQ(p.GetString("luaDebugMode", "none"), "none");
    EXPECT_EQ(p.GetInt("missing", 3), 3);
    p.SetInt("volume", 4);  // a set replaces the kind too
    EXPECT_EQ(p.GetInt("volume"), 4);
    p.DeleteKey("volume");
    EXPECT_FALSE(p.HasKey("volume"));
    p.DeleteAll();
    EXPECT_TRUE(p.Keys().empty());
}

// Damaged bytes must give a clear error, never an overread or a huge allocation,
// and must leave the store as it was.
TEST(PreferencesTest, DamagedBytesAreRejected) {
    const auto good = Sample();
    for (std::size_t n = 0; n < good.size(); ++n) {
        Preferences p;
        p.SetInt("kept", 1);
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        try {
            p.Decode(cut);
            ADD_FAILURE() << n << ": accepted";
        } catch (const StoredFormatError& e) {
            EXPECT_STREQ(e.what(), "Preferences file is truncated.") << n;
        }
        EXPECT_EQ(p.GetInt("kept"), 1);
    }
    struct Case {
        const char* name;
        std::size_t offset;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"magic", 0, 0x00},
        {"version", 4, 9},
        {"absurd count", 11, 0xff},
        {"unknown kind", 12, 7},
        {"absurd key length", 16, 0x7f},
    };
    for (const Case& c : cases) {
        auto bad = good;
        bad[c.offset] = c.value;
        Preferences p;
        EXPECT_THROW(p.Decode(bad), StoredFormatError) << c.name;
    }
    Preferences twice;
    twice.SetInt("k", 1);
    auto bytes = twice.Encode();
    bytes[8] = 2;  // count 2, then the same entry again
    const std::vector<std::uint8_t> entry(bytes.begin() + 12, bytes.end());
    bytes.insert(bytes.end(), entry.begin(), entry.end());
    EXPECT_THROW(twice.Decode(bytes), StoredFormatError);
}

// Load and Save report failures instead of losing them.
TEST(PreferencesTest, FileLoadAndSave) {
    test::TempDir dir;
    Preferences p;
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(p.lastError(), "Preferences have no data folder.");

    EXPECT_TRUE(p.Load(dir.path() / "sub"));  // no file yet: empty store
    p.SetInt("n", 5);
    ASSERT_TRUE(p.Save()) << p.lastError();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "sub" / (std::string(Preferences::kFileName) + ".tmp")));

    Preferences again;
    ASSERT_TRUE(again.Load(dir.path() / "sub"));
    EXPECT_EQ(again.GetInt("n"), 5);

    {
        std::ofstream out(dir.path() / "sub" / Preferences::kFileName, std::ios::binary | std::ios::trunc);
        out << "junk";
    }
    again.SetInt("stale", 1);
    EXPECT_FALSE(again.Load(dir.path() / "sub"));
    EXPECT_FALSE(again.lastError().empty());
    EXPECT_TRUE(again.Keys().empty());
}

// A damaged file is kept beside the new one instead of being overwritten unseen;
// a folder in the file's place is named, not read.
TEST(PreferencesTest, DamagedFileIsKeptAndNamed) {
    test::TempDir dir;
    const auto file = dir.path() / Preferences::kFileName;
    const auto kept = dir.path() / (std::string(Preferences::kFileName) + ".damaged");
    {
        std::ofstream out(file, std::ios::binary);
        out << "junk";
    }
    Preferences p;
    EXPECT_FALSE(p.Load(dir.path()));
    EXPECT_NE(p.lastError().find("'" + file.string() + "' is damaged"), std::string::npos) << p.lastError();
    EXPECT_EQ(p.keptDamagedFile(), kept);
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "junk");
    p.SetInt("n", 1);
    ASSERT_TRUE(p.Save()) << p.lastError();
    EXPECT_TRUE(std::filesystem::exists(kept));

    test::TempDir other;
    std::filesystem::create_directory(other.path() / Preferences::kFileName);
    Preferences q;
    EXPECT_FALSE(q.Load(other.path()));
    EXPECT_EQ(q.lastError(),
              "The preferences file '" + (other.path() / Preferences::kFileName).string() + "' is not a file.");
    EXPECT_TRUE(q.keptDamagedFile().empty());
}

}  // namespace
}  // namespace qor::engine
