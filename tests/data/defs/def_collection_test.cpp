/*
 * Builds definition files and collections as raw bytes and checks both the layout that is written
 * and how damaged input is refused. A definition's content is a leading int32, a header with its
 * own size, then data; entries parse that header, and collections and the preload list frame many
 * entries behind a magic and a version-like int32. Damage to the frame throws a FormatError naming
 * the source, while a single bad entry in a collection is dropped and reported in the caller's
 * error list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/defs/def_binary_collection.h"
#include "data/defs/def_binary_companions.h"
#include "foundation/errors/errors.h"

namespace qor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lays out content the way an entry expects it: four leading bytes, the header, then the data. An
// empty header therefore starts at byte 4 and makes 20 bytes in all.
Bytes Content(const QorDefFileHeader& h, const Bytes& data = {}) {
    BinaryWriter w;
    w.WriteInt32(7);
    h.Write(w);
    w.WriteBytes(data.data(), data.size());
    return w.Take();
}

// Reads a little-endian int32. Bytes are widened to unsigned first, so shifting a high top byte
// cannot overflow a signed int. The caller must make sure that at + 3 lies inside b.
std::int32_t Int32At(const Bytes& b, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(b[at + i]); };
    return static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

// Catches a wrong headerSize or layout of the smallest headers.
TEST(DefFileHeader, Goldens) {
    QorDefFileHeader empty;
    const Bytes e = Content(empty);
    // headerSize is 12: it covers the three int32 counts that follow but not its own four bytes.
    EXPECT_EQ(e, (Bytes{7, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    QorDefFileHeader one;
    one.AddDefDependency(std::string(32, 'a'));
    // One dependency adds a length byte and 32 characters, so 12 + 33 = 45.
    EXPECT_EQ(Int32At(Content(one), 4), 45);
}

// Catches repeats and "" kept, the later asset of a GUID winning, or 255 read as -1.
TEST(DefFileHeader, ReadFiltersAsSpecified) {
    BinaryWriter w;
    w.WriteInt32(0);
    // The header body goes into a writer of its own because its size has to be written ahead of
    // it.
    BinaryWriter h;
    auto str = [&](std::string_view s) { QorDefFileHeader::WriteString(h, s); };
    h.WriteInt32(3);
    str("g1");
    str("");
    str("g1");
    h.WriteInt32(2);
    // Two identical sub-map records; both are kept, unlike repeated dependencies and assets.
    for (int i = 0; i < 2; ++i) {
        h.WriteByte(0);
        str("map");
        str("mg");
    }
    h.WriteInt32(2);
    str("a1");
    str("first");
    h.WriteByte(255);
    str("a1");
    str("second");
    h.WriteByte(1);
    w.WriteInt32(static_cast<std::int32_t>(h.Size()));
    w.WriteBytes(h.Buffer().data(), h.Size());
    const QorDefBinaryEntry entry("Vexa/Thing", "guid", w.Take());
    EXPECT_EQ(entry.dependencies.confDependencies, std::vector<std::string>{"g1"});
    EXPECT_EQ(entry.dependencies.subMapInfos.size(), 2u);
    ASSERT_EQ(entry.dependencies.unityAssetDependencies.size(), 1u);
    EXPECT_EQ(entry.dependencies.unityAssetDependencies[0].assetName, "first");
    EXPECT_EQ(entry.dependencies.unityAssetDependencies[0].assetType, 255);
}

// Catches a header that lies being read past its bytes or allocating by its counts.
TEST(DefFileHeader, BoundedReads) {
    QorDefFileHeader h;
    h.AddDefDependency(std::string("dep"));
    const Bytes good = Content(h);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"truncated", Bytes(good.begin(), good.end() - 3)});
    // Bytes 8 to 11 hold the dependency count, which becomes 0x7fffffff with only a few bytes
    // behind it.
    Bytes hugeCount = good;
    hugeCount[8] = 0xff;
    hugeCount[9] = 0xff;
    hugeCount[10] = 0xff;
    hugeCount[11] = 0x7f;
    cases.push_back({"absurd count", hugeCount});
    Bytes bigSize = good;
    // Raises headerSize from 16 to 240, while the whole content is 24 bytes.
    bigSize[4] = 0xf0;
    cases.push_back({"headerSize past the end", bigSize});
    cases.push_back({"no header", Bytes{1, 0}});
    for (const auto& c : cases) {
        try {
            QorDefBinaryEntry("Vexa/Broken", "g", c.bytes);
            ADD_FAILURE() << c.name;
        } catch (const FormatError& e) {
            // The message must carry the entry's path, so that a bad definition can be found among
            // many.
            EXPECT_NE(std::string(e.what()).find("'Vexa/Broken'"), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// Catches a cut length byte on an over-long string.
TEST(DefFileHeader, LongStringFailsNamingField) {
    BinaryWriter w;
    try {
        QorDefFileHeader::WriteString(w, std::string(256, 'x'), "asset name");
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("asset name takes 256 bytes"), std::string::npos) << e.what();
    }
    // The length takes one byte, so 255 is the longest string that fits; the result counts that
    // byte too, 1 + 255 = 256.
    EXPECT_EQ(QorDefFileHeader::WriteString(w, std::string(255, 'x')), 256);
}

// Catches the earlier of two same-GUID entries winning, or a lookup adding.
TEST(DefBinaryCollection, LookupsAndStoredForm) {
    QorDefBinaryCollection c;
    c.entries.emplace_back("Vexa/A", "same", Content(QorDefFileHeader{}));
    c.entries.emplace_back("Vexa/B", "same", Content(QorDefFileHeader{}, {1, 2, 3}));
    c.scriptCompDefinitionContent = {9, 9};
    // The entries were added by hand, so this call comes before the first lookup. The loaded copy
    // further down needs no such call.
    c.OnAfterDeserialize();
    EXPECT_EQ(c.GetContentEntryByGUID(std::string("same"))->path, "Vexa/B");
    EXPECT_EQ(c.GetContentEntryByPath(std::string("Vexa/A"))->path, "Vexa/A");
    // In spite of its name this lookup returns null for an unknown GUID and leaves the entries as
    // they were.
    EXPECT_EQ(c.GetOrAddContentEntryByGUID(std::string("none")), nullptr);
    EXPECT_EQ(c.entries.size(), 2u);
    EXPECT_THROW(c.GetContentEntryByPath(std::nullopt), ArgumentNullError);

    std::vector<std::string> errors;
    const auto back = QorDefBinaryCollection::Load(c.Save(), "collection.qdbc", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(back.entries.size(), 2u);
    EXPECT_EQ(back.entries[1].content, c.entries[1].content);
    EXPECT_EQ(back.scriptCompDefinitionContent, c.scriptCompDefinitionContent);
    EXPECT_EQ(back.GetContentEntryByGUID(std::string("same"))->path, "Vexa/B");
}

// Catches a corrupt collection crashing or one bad entry losing the rest.
TEST(DefBinaryCollection, CorruptInput) {
    QorDefBinaryCollection c;
    c.entries.emplace_back("Vexa/Good", "g1", Content(QorDefFileHeader{}));
    c.entries.emplace_back("Vexa/Bad", "g2", Content(QorDefFileHeader{}));
    Bytes saved = c.Save();
    // The second entry's headerSize: after its path, GUID, length and leading int32.
    const std::string bad = "Vexa/Bad";
    const auto at = std::search(saved.begin(), saved.end(), bad.begin(), bad.end()) - saved.begin();
    // Skips the path, the GUID's length byte, the two GUID characters, the content length and the
    // leading int32. The low byte of headerSize goes from 12 to 127, beyond the 20-byte content.
    saved[static_cast<std::size_t>(at) + bad.size() + 1 + 2 + 4 + 4] = 0x7f;
    std::vector<std::string> errors;
    const auto back = QorDefBinaryCollection::Load(saved, "c.qdbc", errors);
    ASSERT_EQ(back.entries.size(), 1u);
    EXPECT_EQ(back.entries[0].path, "Vexa/Good");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Vexa/Bad'"), std::string::npos) << errors[0];

    const Bytes framed = c.Save();
    // These break the frame itself: a cut magic, a file that ends early and a wrong first letter.
    // Such input throws instead of filling the error list.
    const Bytes cases[] = {Bytes{'Q', 'D'}, Bytes(framed.begin(), framed.begin() + 30),
                           Bytes{'X', 'D', 'B', 'C', 1, 0, 0, 0}};
    for (const auto& b : cases) {
        errors.clear();
        try {
            QorDefBinaryCollection::Load(b, "c.qdbc", errors);
            ADD_FAILURE();
        } catch (const FormatError& e) {
            // rfind with position 0 tests only the start of the text, so the message must begin
            // with the source name.
            EXPECT_EQ(std::string(e.what()).rfind("c.qdbc: ", 0), 0u) << e.what();
        }
    }
}

// Catches another game's paths ("VexaX/...") being taken, or a later key winning.
TEST(PreloadConfCollection, GameEntries) {
    QorPreloadConfCollection p;
    p.entries = {{"Vexa/Settings/Main", "g1"},
                 {"VexaX/Settings/Main", "g2"},
                 {"Other/A", "g3"},
                 {"Vexa/Settings/Main", "g4"},
                 {"Vexa/B", "g5"}};
    // The prefix matches only with its slash, which is stripped too. Of the two Settings/Main
    // entries the first wins, and stored order is kept.
    const auto got = p.GetGameEntries("Vexa");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, "Settings/Main");
    EXPECT_EQ(got[0].second.guid, "g1");
    EXPECT_EQ(got[1].first, "B");
}

// Catches the stored preload list losing order or duplicates, or a damaged one
// read past its end, allocated from a lying count, or taken with trailing bytes.
TEST(PreloadConfCollection, StoredFormRoundTripAndBadInput) {
    QorPreloadConfCollection p;
    // Holds a repeated path and an empty pair on purpose: storing must not filter, since
    // GetGameEntries is what drops repeats.
    p.entries = {{"Vexa/B", "g2"}, {"Vexa/A", "g1"}, {"Vexa/B", "g3"}, {"", ""}};
    const Bytes saved = p.Save();
    EXPECT_EQ(QorPreloadConfCollection::Load(saved, "p.preload").entries, p.entries);
    EXPECT_TRUE(QorPreloadConfCollection::Load(QorPreloadConfCollection{}.Save(), "p").entries.empty());

    Bytes trailing = saved;
    trailing.push_back(0);
    // In order: a cut magic, a missing last byte, a 2 where a 1 is stored, a count of 0x7fffffff
    // with no entries, a string claiming 127 bytes with one present, an extra byte, and the other
    // collection's magic.
    const Bytes cases[] = {Bytes{'Q', 'P'},
                           Bytes(saved.begin(), saved.end() - 1),
                           Bytes{'Q', 'P', 'C', 'L', 2, 0, 0, 0, 0, 0, 0, 0},
                           Bytes{'Q', 'P', 'C', 'L', 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f},
                           Bytes{'Q', 'P', 'C', 'L', 1, 0, 0, 0, 1, 0, 0, 0, 0x7f, 'a'},
                           trailing,
                           Bytes{'Q', 'D', 'B', 'C', 1, 0, 0, 0, 0, 0, 0, 0}};
    for (const auto& b : cases) {
        try {
            QorPreloadConfCollection::Load(b, "p.preload");
            ADD_FAILURE() << b.size();
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("p.preload: ", 0), 0u) << e.what();
        }
    }
}

// Catches the generic argument list comparing by count only or hashing apart.
TEST(DefGenericArgumentList, EqualityByTypesInOrder) {
    const QorDefGenericArgumentList a{{typeid(int), typeid(float)}};
    const QorDefGenericArgumentList b{{typeid(int), typeid(float)}};
    const QorDefGenericArgumentList c{{typeid(float), typeid(int)}};
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);
    // The hash ignores order, so lists with the same types reordered share a hash and only the
    // equality test tells them apart.
    EXPECT_EQ(a.GetHashCode(), c.GetHashCode());
}

}  // namespace
}  // namespace qor
