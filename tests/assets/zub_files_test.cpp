/*
 * Checks the stored binary form of the catalogue and the download list, with a disk round trip for
 * the asset state, and the list logic that sets file locations and sums sizes. A writer puts its
 * fields into a ZubStringIndexedFile, whose bytes are a string table followed by a body of
 * integers, flags and digests that names strings by table index. The small builders below make
 * known objects; tests turn them into bytes, compare or damage those bytes, and read them back.
 * Several tests patch fixed offsets of the one-item list, so changing that sample or the layout
 * means working those offsets out again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/files/zub_catalogue_files.h"
#include "assets/files/zub_string_indexed_file.h"
#include "foundation/errors/errors.h"
#include "testsupport/temp_dir.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Eight bytes long, which the expected digest length in the golden bytes and the patched offsets
// rely on.
const Bytes kDigest = {1, 2, 3, 4, 5, 6, 7, 8};

// Serialises in memory through the same WriteToStringIndexFile step for each file type. The table
// can lead the result although its strings are met during the write, because ToBytes runs after
// the last field is in.
template <class File>
Bytes ToBytes(const File& f) {
    ZubStringIndexedFile out;
    f.WriteToStringIndexFile(out);
    return out.ToBytes();
}

// Takes ints so that byte lists need no casts; each value keeps just its low eight bits.
void Append(Bytes& b, std::initializer_list<int> v) {
    for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
}
// Adds the characters without a length, so callers must append the length prefix first.
void AppendText(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

// The smallest list with an item in it, 46 bytes when stored. Size 300 is 0x12C and so fills two
// bytes, which makes a wrong byte order visible.
ZubDownloadListFile OneItemList() {
    ZubDownloadListFile list;
    list.version = "1.0.1";
    ZubDownloadItemChunk item;
    item.name = "a";
    item.hash = kDigest;
    item.size = 300;
    list.items.push_back(item);
    return list;
}

// One bundle, three assets that point to it and one resource, so all three tables of the catalogue
// hold data.
ZubAssetInfoFile SampleCatalogue() {
    ZubAssetInfoFile info;
    ZubBundleInfoChunk b;
    b.name = "ui/main.bundle";
    b.hash = kDigest;
    b.size = 1234;
    b.location = ZubFileLocation::Download;
    info.bundles.Add(b.name, b);
    for (int i = 0; i < 3; ++i) {
        ZubAssetInfoChunk a;
        a.name = "icon" + std::to_string(i);
        a.path = "Assets/ui/icon" + std::to_string(i) + ".png";
        a.guid = "g" + std::to_string(i);
        // Just the middle asset has the flag set, so a reader that repeats or shifts flags between
        // records fails the comparison.
        a.isSprite = i == 1;
        // The first asset has no dependencies and the others have one, which covers both an empty
        // and a filled list.
        if (i > 0) a.dependencies = {"g0"};
        a.bundle = b.name;
        info.assets.Add(a.guid, a);
    }
    ZubResourceInfoChunk r;
    r.name = "Videos/intro.mp4";
    r.hash = kDigest;
    r.size = 77;
    info.resources.Add(r.name, r);
    return info;
}

// Catches a container that adds framing (magic, padding) to the stored layout.
TEST(ZubFiles, EmptyCatalogueIsSixteenBytes) { EXPECT_EQ(ToBytes(ZubAssetInfoFile()), Bytes(16, 0)); }

// Catches any drift from the stored download-list layout that shipped lists rely on.
TEST(ZubFiles, OneItemDownloadListMatchesItsBytes) {
    // Layout by offset: 0 string count 2, 4 length 5 and "1.0.1", 10 length 1 and "a", 12 version
    // index 0, 16 item count 1, 20 name index 1, 24 digest length 8, 28 digest, 36 size, 40 and 41
    // the two flags, 42 type. Integers are four bytes, low byte first.
    Bytes golden;
    Append(golden, {2, 0, 0, 0, 5});
    AppendText(golden, "1.0.1");
    Append(golden, {1});
    AppendText(golden, "a");
    Append(golden, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0});
    golden.insert(golden.end(), kDigest.begin(), kDigest.end());
    // Size 300 as 2C 01 00 00, then both flags false and a four-byte type of 0.
    Append(golden, {0x2C, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(ToBytes(OneItemList()), golden);

    const ZubDownloadListFile back = ZubDownloadListFile::ReadFromBytes(golden);
    EXPECT_EQ(back.version, "1.0.1");
    EXPECT_EQ(back.items, OneItemList().items);
}

// Catches a length prefix written as a fixed int or with the groups in the wrong order.
TEST(ZubFiles, LongStringLengthIsSevenBitGroups) {
    ZubStringIndexedFile out;
    out.Write(std::string(200, 'x'));
    const Bytes bytes = out.ToBytes();
    // Table count, two-byte length prefix, the text, then the four-byte index that the body holds
    // for it.
    ASSERT_EQ(bytes.size(), 4u + 2u + 200u + 4u);
    // 200 is binary 1 1001000: the low seven bits, 0x48, go first with the 0x80 continuation bit
    // set, giving 0xC8, and the remaining 1 follows.
    EXPECT_EQ(bytes[4], 0xC8);
    EXPECT_EQ(bytes[5], 0x01);
}

// Catches a string table that stores repeats instead of indexing them.
TEST(ZubFiles, NameUsedByManyAssetsIsStoredOnce) {
    ZubAssetInfoFile info;
    for (int i = 0; i < 100; ++i) {
        ZubAssetInfoChunk a;
        a.guid = "guid-" + std::to_string(i);
        a.bundle = "shared.bundle";
        info.assets.Add(a.guid, a);
    }
    ZubStringIndexedFile out;
    info.WriteToStringIndexFile(out);
    int found = 0;
    // The table fills during the write, so it can be inspected here: 100 uses of the name must
    // share one slot.
    for (int i = 0; i < out.stringCache().Count(); ++i) found += out.stringCache().Get(i) == "shared.bundle" ? 1 : 0;
    EXPECT_EQ(found, 1);
    EXPECT_EQ(ZubAssetInfoFile::ReadFromFile(out.ToBytes()), info);
}

// Catches fields lost or swapped between write and read, and flags not kept.
TEST(ZubFiles, ThreeFilesRoundTripThroughDisk) {
    test::TempDir dir;
    const ZubAssetInfoFile info = SampleCatalogue();
    // Nothing creates the "nested" folder beforehand, so the write has to make missing parent
    // folders. Reading back through a literal name also pins what GetFilename returns.
    info.WriteToFile(dir.path() / "nested" / ZubAssetInfoFile::GetFilename("1.2.3"));
    EXPECT_EQ(ZubAssetInfoFile::ReadFromFile(dir.path() / "nested" / "asset_info_1.2.3.zubinfo"), info);

    ZubAssetStateFile state;
    state.versionId = "1.2.3";
    ZubAssetStateChunk a{"g0", {"g1", "g2"}, kDigest, ""};
    state.assets.Add(a.guid, a);
    ZubBundleStateChunk b;
    b.name = "x.bundle";
    b.hash = kDigest;
    b.size = 9;
    state.bundles.Add(b.name, b);
    ZubResourceStateChunk r;
    r.name = "Audio/a.bank";
    // A negative size must come back unchanged.
    r.size = -1;
    state.resources.Add(r.name, r);
    state.WriteToFile(dir.path() / ZubAssetStateFile::GetFilename("1.2.3"));
    EXPECT_EQ(ZubAssetStateFile::ReadFromFile(dir.path() / "asset_state_1.2.3.zubstate"), state);

    ZubDownloadListFile list = OneItemList();
    list.items[0].downloaded = true;
    list.items[0].recompressed = true;
    ZubDownloadItemChunk res;
    // CopyFrom turns a catalogue record into a list item and must also set its type, as the
    // Resource check further down shows. The fallback avoids dereferencing null if the record is
    // not found.
    res.CopyFrom(info.resources.Find("Videos/intro.mp4") ? *info.resources.Find("Videos/intro.mp4")
                                                         : ZubResourceInfoChunk());
    list.items.push_back(res);
    // Filled on purpose: delete items are not part of the stored list, so the copy read back must
    // have none.
    list.deleteItems.push_back(res);
    list.WriteToFile(dir.path() / ZubDownloadListFile::Filename);
    const ZubDownloadListFile back = ZubDownloadListFile::ReadFromFile(dir.path() / "download_list.zub");
    EXPECT_EQ(back.items, list.items);
    EXPECT_TRUE(back.deleteItems.empty());
    EXPECT_EQ(back.oldInfo, nullptr);
    EXPECT_EQ(back.items[1].type, ZubDownloadItemType::Resource);
    EXPECT_EQ(back.items[0].ToString(), "[✓] a: 300B");
    EXPECT_EQ(back.items[1].ToString(), "[✗] Videos/intro.mp4: 77B");
}

// Catches a table that keeps the first index of a repeated string, or an empty
// string treated as absent.
TEST(ZubFiles, RepeatedStringInTableMapsToLaterIndex) {
    // A table of three strings, "v", "v" and "", followed by a body that holds the single index 1.
    Bytes bytes;
    Append(bytes, {3, 0, 0, 0, 1});
    AppendText(bytes, "v");
    Append(bytes, {1});
    AppendText(bytes, "v");
    Append(bytes, {0});
    Append(bytes, {1, 0, 0, 0});
    ZubStringIndexedFile file(bytes);
    EXPECT_EQ(file.ReadString(), "v");
    EXPECT_EQ(file.stringCache().Get(2), "");
    // Reads the table alone into a cache, then probes it with Add, which returns the existing
    // index of a known string. "v" must give 1 rather than 0, "" its own slot 2, and an unknown
    // string the next free index, 3.
    ZubStringCache cache;
    BinaryReader reader(bytes);
    cache.Read(reader);
    EXPECT_EQ(cache.Add("v"), 1);
    EXPECT_EQ(cache.Add(""), 2);
    EXPECT_EQ(cache.Add("new"), 3);
}

// Catches sizes at and past the int32 limit: the low 32 bits are kept, sign-extended.
TEST(ZubFiles, DownloadSizeKeepsLowThirtyTwoBits) {
    ZubDownloadListFile list = OneItemList();
    // 2^31 + 5 is 0x80000005 in its low 32 bits. Read back as a signed int that is -2147483643, so
    // a size this large does not survive storage.
    list.items[0].size = (std::int64_t{1} << 31) + 5;
    EXPECT_EQ(ZubDownloadListFile::ReadFromBytes(ToBytes(list)).items[0].size, INT32_MIN + 5);
}

// Catches reads that run past the data, allocate from a corrupt count, or return
// a partial file: each case must fail with a clear error.
TEST(ZubFiles, BadInputFailsCleanly) {
    const Bytes list = ToBytes(OneItemList());
    // An empty message means that the wording is left open, as it depends on where the cut falls.
    struct Case {
        std::string label;
        Bytes bytes;
        std::string message;
    };
    std::vector<Case> cases;
    // Cuts the 46-byte list at each length from 0 to 45. None of these prefixes is a complete
    // list, so each read must throw.
    for (std::size_t n = 0; n < list.size(); ++n)
        cases.push_back(
            {"cut at " + std::to_string(n), Bytes(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n)), ""});
    // The bytes are 0x7FFFFFFF, low byte first, with nothing behind them. The count has to be
    // checked against the remaining data before memory is reserved for it.
    Bytes hugeStrings = {0xFF, 0xFF, 0xFF, 0x7F};
    cases.push_back({"string count past end", hugeStrings, "String count 2147483647 runs past the end of the file."});
    cases.push_back({"negative string count", {0xFF, 0xFF, 0xFF, 0xFF}, "Negative string count -1."});
    cases.push_back({"six-byte length",
                     {1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
                     "String length takes more than 5 bytes or exceeds 2^31 - 1."});
    // Five bytes are an allowed length, but these groups add up to 2^32 - 1, which is above the
    // limit; the previous case fails on the number of bytes instead.
    cases.push_back({"length over 2^31",
                     {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
                     "String length takes more than 5 bytes or exceeds 2^31 - 1."});
    cases.push_back(
        {"length past end", {1, 0, 0, 0, 0xC8, 0x01, 'x'}, "String length 200 runs past the end of the file."});
    Bytes items = list;
    // Offsets 16 to 19 hold the item count.
    items[16] = 0xFF;
    items[17] = 0xFF;
    items[18] = 0xFF;
    items[19] = 0x7F;
    cases.push_back({"item count past end", items, "Count 2147483647 runs past the end of the file."});
    Bytes index = list;
    // Offset 20 is the low byte of the item's name index; the table has the indexes 0 and 1.
    index[20] = 7;
    cases.push_back({"index outside table", index, "String index 7 is outside the table of 2 strings."});
    Bytes type = list;
    // The type is the last four-byte integer, so this patches its low byte.
    type[type.size() - 4] = 9;
    cases.push_back({"unknown type", type, "Unknown download item type 9."});
    Bytes digestLength = list;
    // Offset 24 is the low byte of the digest length: 240 is claimed where 18 bytes remain.
    digestLength[24] = 0xF0;
    cases.push_back({"digest length past end", digestLength, "Count 240 runs past the end of the file."});

    for (const Case& c : cases) {
        const std::string got = test::ThrownMessage<Error>([&] { (void)ZubDownloadListFile::ReadFromBytes(c.bytes); });
        if (c.message.empty()) {
            // Here the text of the error is free, and the result just must not contain a "<".
            EXPECT_EQ(got.find("<"), std::string::npos) << c.label << ": " << got;
        } else {
            EXPECT_EQ(got, c.message) << c.label;
        }
    }
}

// Catches a catalogue that silently merges two records of one key.
TEST(ZubFiles, DuplicateKeysFailTheRead) {
    // Written field by field to get two records with one key: a bundle count of 2, both records,
    // then zero counts for the other two tables.
    ZubStringIndexedFile out;
    out.WriteInt(2);
    for (int i = 0; i < 2; ++i) ZubBundleInfoChunk{{"same.bundle", kDigest, 1, ZubFileLocation::Local}}.Write(out);
    out.WriteInt(0);
    out.WriteInt(0);
    EXPECT_EQ(test::ThrownMessage<ArgumentError>([&] { (void)ZubAssetInfoFile::ReadFromFile(out.ToBytes()); }),
              "An item with the same key has already been added. Key: same.bundle");
}

// Catches a name that would escape the library's folders when used as a path.
TEST(ZubFiles, UnsafeNamesFailReadAndWrite) {
    // Covers a climb to the parent, an absolute path, a backslash, an empty segment, a dot
    // segment, a trailing slash, an empty name and an embedded NUL. The last needs its explicit
    // length 3, or the string would end at "a".
    for (const std::string& name :
         std::vector<std::string>{"../a", "/a", "a\\b", "a//b", "a/./b", "a/", "", std::string("a\0b", 3)}) {
        ZubDownloadListFile list = OneItemList();
        list.items[0].name = name;
        const std::string write = test::ThrownMessage<FormatError>([&] { (void)ToBytes(list); });
        EXPECT_EQ(write.rfind("Unsafe download item name '", 0), 0u) << name << ": " << write;

        // The same bytes as a safe list, with the name patched in the table.
        ZubStringIndexedFile raw;
        // The container itself accepts any string, so the refusal must come from the list's
        // reader. Fields follow the order of the golden layout: version, count, name, digest,
        // size, two flags, type.
        raw.Write("1.0.1");
        raw.WriteInt(1);
        raw.Write(name);
        raw.WriteBytes(kDigest);
        raw.WriteInt(1);
        raw.WriteBool(false);
        raw.WriteBool(false);
        raw.WriteInt(0);
        const std::string read =
            test::ThrownMessage<FormatError>([&] { (void)ZubDownloadListFile::ReadFromBytes(raw.ToBytes()); });
        // Reading and writing must refuse a name with the same text.
        EXPECT_EQ(read, write) << name;
    }
    ZubAssetInfoFile info;
    // Adding the entry to the table succeeds; the check happens when the catalogue is written.
    info.bundles.Add("../x", ZubBundleInfoChunk{{"../x", kDigest, 1, ZubFileLocation::Local}});
    EXPECT_NE(test::ThrownMessage<FormatError>([&] { (void)ToBytes(info); }).find("Unsafe bundle name '../x'"),
              std::string::npos);
}

// Catches a reader that crashes or overreads on damaged files (run under ASan).
TEST(ZubFiles, MutatedFilesNeverCrash) {
    const std::vector<Bytes> goldens = {ToBytes(SampleCatalogue()), ToBytes(OneItemList())};
    for (const Bytes& golden : goldens) {
        for (std::size_t i = 0; i < golden.size(); ++i) {
            // Besides the extremes 0x00 and 0xFF, 0x7F and 0x80 sit on either side of the top bit,
            // which marks continuation in string lengths and the sign in an integer's high byte.
            for (std::uint8_t v : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
                Bytes m = golden;
                m[i] = v;
                // Each damaged buffer goes through all three readers, including those of another
                // format. A successful read is accepted too, as some changes still give a valid
                // file; an exception that is not an Error escapes and fails the test.
                try {
                    (void)ZubAssetInfoFile::ReadFromFile(m);
                } catch (const Error&) {
                }
                try {
                    (void)ZubDownloadListFile::ReadFromBytes(m);
                } catch (const Error&) {
                }
                try {
                    (void)ZubAssetStateFile::ReadFromFile(std::span<const std::uint8_t>(m));
                } catch (const Error&) {
                }
            }
        }
    }
}

// Catches locations carried by name alone, or a changed file that keeps a shipped location.
TEST(ZubFiles, UpdateLocationsKeepOnlyUnchangedFiles) {
    // As long as kDigest but different, so the comparison must look at the content; the
    // "short.bundle" case has a matching prefix of seven bytes and tests the length.
    const Bytes other = {9, 9, 9, 9, 9, 9, 9, 9};
    struct Case {
        std::string name;
        bool inBase;
        Bytes baseHash;
        ZubFileLocation baseLocation;
        ZubFileLocation expected;
    };
    const std::vector<Case> cases = {
        {"new.bundle", false, {}, ZubFileLocation::Local, ZubFileLocation::Download},
        {"changed.bundle", true, other, ZubFileLocation::Download, ZubFileLocation::Download},
        {"changed-local.bundle", true, other, ZubFileLocation::Local, ZubFileLocation::Download},
        {"short.bundle", true, Bytes(kDigest.begin(), kDigest.end() - 1), ZubFileLocation::Local,
         ZubFileLocation::Download},
        {"same-local.bundle", true, kDigest, ZubFileLocation::Local, ZubFileLocation::Local},
        {"same-download.bundle", true, kDigest, ZubFileLocation::Download, ZubFileLocation::Download},
    };
    ZubAssetInfoFile base, next;
    for (const Case& c : cases) {
        if (c.inBase) {
            // Bundles and resources get the same cases, since each kind has its own update method.
            base.bundles.Add(c.name, ZubBundleInfoChunk{{c.name, c.baseHash, 1, c.baseLocation}});
            base.resources.Add(c.name, ZubResourceInfoChunk{{c.name, c.baseHash, 1, c.baseLocation}});
        }
        // Each new record starts as Local, so an expected Download must have been set by the
        // update. For example, "same-download.bundle" has equal digests and takes Download from
        // the base, while "new.bundle" has no base record and becomes Download.
        next.bundles.Add(c.name, ZubBundleInfoChunk{{c.name, kDigest, 1, ZubFileLocation::Local}});
        next.resources.Add(c.name, ZubResourceInfoChunk{{c.name, kDigest, 1, ZubFileLocation::Local}});
    }
    next.UpdateBundleLocations(base);
    next.UpdateResourceLocations(base);
    for (const Case& c : cases) {
        EXPECT_EQ(next.bundles.Find(c.name)->location, c.expected) << c.name;
        EXPECT_EQ(next.resources.Find(c.name)->location, c.expected) << c.name;
    }
}

// Catches aggregates that mix bundles and resources or fail on an empty list.
TEST(ZubFiles, DownloadListAggregates) {
    ZubDownloadListFile list;
    // With no items, both "all" questions are true and the total is 0.
    EXPECT_TRUE(list.HasAllDownloaded());
    EXPECT_TRUE(list.AllCompressed());
    EXPECT_EQ(list.CalculateTotalDownloadSize(), 0);
    const auto item = [](std::int64_t size, bool down, bool re, ZubDownloadItemType type) {
        ZubDownloadItemChunk c;
        c.name = "f";
        c.size = size;
        c.downloaded = down;
        c.recompressed = re;
        c.type = type;
        return c;
    };
    // The flags and types are mixed so that the sums differ: all four sizes give 4000000123, and
    // leaving out the 3 that is not downloaded gives 4000000120. Both exceed 32 bits, so the sums
    // need 64-bit arithmetic.
    list.items = {item(100, true, true, ZubDownloadItemType::Bundle),
                  item(20, true, false, ZubDownloadItemType::Resource),
                  item(3, false, false, ZubDownloadItemType::Bundle),
                  item(4000000000, true, true, ZubDownloadItemType::Resource)};
    EXPECT_EQ(list.CalculateTotalDownloadSize(), 4000000123);
    EXPECT_EQ(list.CalculateDownloadedSize(), 4000000120);
    EXPECT_FALSE(list.HasAllDownloaded());
    // The first and last items are recompressed, one bundle and one resource, so this count covers
    // both types.
    EXPECT_EQ(list.CalculateRecompressed(), 2);
    EXPECT_EQ(list.CalculateCount(), 2);
    EXPECT_FALSE(list.AllCompressed());
}

}  // namespace
}  // namespace qor
