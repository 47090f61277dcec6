/*
 * Pins the byte layout of asset bundles and the exact errors for damaged ones. One small sample
 * feeds both the comparison with a stored file and the damage cases, which patch single fields of
 * its written form. Damaged bytes go through Read and, by way of a temporary file, through
 * CheckFile, and both must give the same message. The layout relied on is a 12-byte header, then
 * the table of entries, then the payloads, with numbers stored low byte first.
 */
#include "platform/engine/assets/asset_bundle_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/base/engine_error.h"

namespace qor::engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The empty payload between two filled ones is a case of its own. Changing any entry breaks the
// golden file, and changing the first one's GUID or name also moves the offsets that the damage
// cases patch.
std::vector<AssetBundleEntry> Sample() {
    return {
        {"0f1e2d3c", "hero", AssetType::Sprite, {1, 2, 3}},
        {"4b5a6978", "hero_mat", AssetType::Material, {}},
        {"8796a5b4", "level1", AssetType::Scene, {'s', 'c', 'e', 'n', 'e'}},
    };
}

const std::filesystem::path kGolden =
    std::filesystem::path(QOR_SOURCE_DIR) / "tests/platform/engine/golden/asset_bundle_v1.qzb";

// Catches a change of the version 1 layout: bundles already built must stay readable.
TEST(AssetBundleFile, Version1GoldenReadsAndWritesTheSame) {
    // With the variable set the golden is rewritten first, so the checks below then show only that
    // reader and writer agree with each other, not that the layout is unchanged.
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) {
        const Bytes bytes = AssetBundleFile::Write(Sample());
        std::ofstream(kGolden, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in(kGolden, std::ios::binary);
    ASSERT_TRUE(in.good()) << kGolden;
    const Bytes golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(AssetBundleFile::Read(golden), Sample());
    EXPECT_EQ(AssetBundleFile::Write(Sample()), golden);
    EXPECT_EQ(AssetBundleFile::Read(AssetBundleFile::Write({})), std::vector<AssetBundleEntry>{});
}

// Catches a reader that trusts the header, a count or a range (run under ASan).
TEST(AssetBundleFile, DamagedBundlesAreRefused) {
    const Bytes good = AssetBundleFile::Write(Sample());
    // Overwrites bytes in a copy without changing its length, so `at` plus the count of values
    // must stay within the bundle. Bytes after them keep their value: {2} at 4 changes just the
    // low byte of the version.
    const auto patched = [&](std::size_t at, std::initializer_list<std::uint8_t> v) {
        Bytes b = good;
        std::size_t i = at;
        for (std::uint8_t x : v) b[i++] = x;
        return b;
    };
    // The first entry's range sits after its GUID "0f1e2d3c" and name "hero".
    const std::size_t range = 12 + 2 + 8 + 2 + 4 + 1;
    // `range` is 29: the payload offset takes 8 bytes there and the length the 8 from 37, with the
    // type byte at 28. The table ends at 117, where the first payload starts. A length of all ones
    // makes offset plus length wrap to 116, which a plain sum would accept; a length of 4 instead
    // of 3 reaches into the payload at 120. The 11 in the type message is kAssetTypeCount and must
    // follow it when a type is added.
    const struct {
        const char* label;
        Bytes bytes;
        std::string message;
    } cases[] = {
        {"wrong magic", patched(0, {'X'}), "Not an asset bundle: wrong magic."},
        {"empty", {}, "Not an asset bundle: wrong magic."},
        {"version 2", patched(4, {2}), "Asset bundle format version 2 is not supported."},
        {"version 0", patched(4, {0}), "Asset bundle format version 0 is not supported."},
        {"huge count", patched(8, {0xFF, 0xFF, 0xFF, 0xFF}), "Asset bundle entry count runs past the end."},
        {"guid length past end", patched(12, {0xFF, 0xFF}), "Asset bundle ends early."},
        {"unknown type", patched(range - 1, {kAssetTypeCount}), "Asset bundle entry has unknown type 11."},
        {"offset past end", patched(range, {0xFF, 0xFF, 0xFF}), "Asset bundle payload range lies outside the file."},
        {"offset inside table", patched(range, {0}), "Asset bundle payload range lies outside the file."},
        {"length wraps", patched(range + 8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         "Asset bundle payload range lies outside the file."},
        {"overlap", patched(range + 8, {4}), "Asset bundle payloads overlap."},
        {"cut in table", Bytes(good.begin(), good.begin() + 100), "Asset bundle ends early."},
        {"cut in payload", Bytes(good.begin(), good.end() - 1), "Asset bundle payload range lies outside the file."},
    };
    // The file check, which reads only the header and the table, refuses alike.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qor-bundle-check-" + std::to_string(::getpid()) + ".qzb");
    // Truncates, so a short case keeps no tail of a longer one. The temporary stream closes at the
    // end of the statement, before CheckFile opens the file.
    const auto write = [&](const Bytes& b) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    for (const auto& c : cases) {
        try {
            (void)AssetBundleFile::Read(c.bytes);
            ADD_FAILURE() << c.label << ": accepted";
        } catch (const StoredFormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.label;
        }
        write(c.bytes);
        try {
            AssetBundleFile::CheckFile(file);
            ADD_FAILURE() << c.label << ": accepted from a file";
        } catch (const StoredFormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.label << " (file)";
        }
    }
    write(good);
    EXPECT_NO_THROW(AssetBundleFile::CheckFile(file));
    std::filesystem::remove(file);
    EXPECT_THROW(AssetBundleFile::CheckFile(file), StoredFormatError) << "a missing file";
    // No outcome is asserted, because some changes leave a valid bundle, such as a new payload
    // byte. Another kind of exception, a crash or a sanitizer report is what fails here.
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (std::uint8_t v : {std::uint8_t{0}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
            Bytes m = good;
            m[i] = v;
            try {
                (void)AssetBundleFile::Read(m);
            } catch (const StoredFormatError&) {
            }
        }
    }
}

// Catches a file check that loses its place once the table outgrows what it
// holds of the file at a time: names near the longest, many entries.
TEST(AssetBundleFile, FileCheckReadsALongTable) {
    // Name lengths run from 60000 to 60011, below the 65535 that a two-byte length can hold, and
    // make a table of over 720000 bytes.
    std::vector<AssetBundleEntry> entries;
    for (std::size_t i = 0; i < 12; ++i) {
        entries.push_back(
            {"guid" + std::to_string(i), std::string(60000 + i, 'n'), AssetType::Mesh, {std::uint8_t(i)}});
    }
    const Bytes good = AssetBundleFile::Write(entries);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qor-bundle-long-" + std::to_string(::getpid()) + ".qzb");
    const auto write = [&](const Bytes& b) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    write(good);
    EXPECT_NO_THROW(AssetBundleFile::CheckFile(file));
    EXPECT_EQ(AssetBundleFile::Read(good), entries);
    // The last entry's name, cut: only its end tells that the table ends early.
    write(Bytes(good.begin(), good.end() - 12 - 30));
    // The 42 bytes cut are the 12 one-byte payloads, the last entry's 17 bytes of type, offset and
    // length, and 13 bytes of its name.
    try {
        AssetBundleFile::CheckFile(file);
        ADD_FAILURE() << "a cut table accepted";
    } catch (const StoredFormatError& e) {
        EXPECT_STREQ(e.what(), "Asset bundle ends early.");
    }
    std::filesystem::remove(file);
}

// Catches bundles that could not be read back: duplicate or empty GUIDs.
TEST(AssetBundleFile, WriterRefusesUnreadableEntries) {
    // The names differ, so the refusal rests on the GUID alone. Bad input to the writer is an
    // argument error, unlike the StoredFormatError for bad stored bytes.
    EXPECT_THROW(AssetBundleFile::Write({{"g", "a", AssetType::Mesh, {}}, {"g", "b", AssetType::Mesh, {}}}),
                 EngineArgumentError);
    EXPECT_THROW(AssetBundleFile::Write({{"", "a", AssetType::Mesh, {}}}), EngineArgumentError);
    AssetType t = AssetType::Object;
    EXPECT_TRUE(ParseAssetType("spriteAtlas", t));
    EXPECT_EQ(t, AssetType::SpriteAtlas);
    // Names are matched by case.
    EXPECT_FALSE(ParseAssetType("Sprite", t));
    // Every kind a bundle can hold has a name the packer's group files can give.
    for (std::uint8_t i = 0; i < kAssetTypeCount; ++i) {
        // The cast needs the enumerators to run from 0 without gaps. `t` still holds the previous
        // type, hence the comparison as well as the result.
        const auto type = static_cast<AssetType>(i);
        EXPECT_TRUE(ParseAssetType(AssetTypeName(type), t) && t == type) << int(i);
    }
    // A literal, since the loop above would still pass if the name were changed for both
    // directions at once.
    EXPECT_TRUE(ParseAssetType("graph", t));
    EXPECT_EQ(t, AssetType::Graph);
}

}  // namespace
}  // namespace qor::engine
