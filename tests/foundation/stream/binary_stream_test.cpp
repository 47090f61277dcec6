/*
 * Pins the byte form written by BinaryWriter and checks that BinaryReader takes it back. A
 * writer's buffer is compared with literal bytes, then a reader over it must return the values in
 * the order they were written. Input that is cut short or malformed must raise an error.
 */
#include "foundation/stream/binary_stream.h"

#include <gtest/gtest.h>

#include <limits>

namespace qor {
namespace {

TEST(BinaryStreamTest, IntegersAreLittleEndianAndRoundTrip) {
    BinaryWriter w;
    w.WriteInt32(-2);
    w.WriteInt64(std::numeric_limits<std::int64_t>::min());
    w.WriteUInt16(0x1234);
    w.WriteDouble(0.5);
    const auto& b = w.Buffer();
    ASSERT_EQ(b.size(), 4u + 8u + 2u + 8u);
    EXPECT_EQ(b[0], 0xFE);
    EXPECT_EQ(b[3], 0xFF);
    // The 64-bit minimum fills bytes 4 to 11 and has just its top bit set, so 0x80 lands in the
    // last of them; the 16-bit value starts at 12.
    EXPECT_EQ(b[11], 0x80);
    EXPECT_EQ(b[12], 0x34);

    BinaryReader r(b);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.ReadUInt16(), 0x1234);
    EXPECT_EQ(r.ReadDouble(), 0.5);
    EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryStreamTest, SevenBitCountsAndStrings) {
    struct Case {
        std::uint64_t value;
        std::vector<std::uint8_t> bytes;
    };
    // Seven bits go in each byte, low group first, and the top bit says that more follow: 300 is 2
    // * 128 + 44, so 0x2C with the top bit gives 0xAC, then 0x02.
    const Case cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}};
    for (const auto& c : cases) {
        BinaryWriter w;
        w.Write7BitEncoded(c.value);
        EXPECT_EQ(w.Buffer(), c.bytes) << c.value;
        BinaryReader r(w.Buffer());
        EXPECT_EQ(r.Read7BitEncoded(), c.value);
    }
    BinaryWriter w;
    w.WriteString("h\xC3\xA9");
    BinaryReader r(w.Buffer());
    EXPECT_EQ(r.ReadString(), "h\xC3\xA9");
}

TEST(BinaryStreamTest, ShortAndCorruptInputIsRejected) {
    const std::vector<std::uint8_t> three = {1, 2, 3};
    BinaryReader r(three);
    EXPECT_THROW(r.ReadInt32(), EndOfStreamError);
    EXPECT_EQ(r.Position(), 0u);  // a failed read consumes nothing
    EXPECT_EQ(r.ReadUInt16(), 0x0201);

    // A string whose count claims far more than remains must not allocate it.
    const std::vector<std::uint8_t> huge = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'};
    BinaryReader rs(huge);
    EXPECT_THROW(rs.ReadString(), EndOfStreamError);

    // Ten groups of seven bits already cover 64, so an eleventh continued byte cannot belong to a
    // valid count.
    const std::vector<std::uint8_t> endless(11, 0x80);
    BinaryReader re(endless);
    EXPECT_THROW(re.Read7BitEncoded(), Error);
}

}  // namespace
}  // namespace qor
