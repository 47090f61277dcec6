/*
 * Pins the bytes of fix numbers, vectors and quaternions and checks that they read back unchanged.
 * Written turns one value into bytes for the layout and truncation tests, while the round trip and
 * golden tests put several values through one writer. Readers must ask for types in the order they
 * were written, since the stream holds no type marks. The golden test ties the same form to a file
 * on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "foundation/errors/errors.h"
#include "foundation/stream/fix_stream.h"

namespace qor {
namespace {

using Bytes = std::vector<std::uint8_t>;
fix Raw(std::int64_t r) { return fix::FromRaw(r); }
fix F(double v) { return fix(v); }

// Each call uses a fresh writer, so the result holds this value's bytes alone.
template <class T>
Bytes Written(const T& v) {
    BinaryWriter w;
    FixedMathExtension::Write(w, v);
    return w.Buffer();
}

TEST(FixStreamTest, BytesArePinned) {
    EXPECT_EQ(Written(fix::One), (Bytes{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Written(fix(-1)), (Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // The raw value is the number times 2^32, low byte first: 1.5 is 0x180000000, and -0.5 is
    // -0x80000000, whose upper four bytes are all 0xFF.
    EXPECT_EQ(Written(FVector2(F(1.5), F(-0.5))),
              (Bytes{0, 0, 0, 0x80, 1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Written(FVector3(1, 2, 3)),
              (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(
        Written(FQuaternion(fix::NaN, fix::Zero, fix::Zero, fix::One)),
        (Bytes{0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

// Special values and unnormalised rotations must survive exactly.
TEST(FixStreamTest, RoundTripKeepsEveryRawValue) {
    const fix specials[] = {
        fix::NaN, fix::PositiveInfinity, fix::NegativeInfinity, fix::MaxValue, fix::MinValue, Raw(1), Raw(-1),
        fix::Zero};
    BinaryWriter w;
    for (fix f : specials) FixedMathExtension::Write(w, f);
    const FVector2 v2(fix::NaN, fix::NegativeInfinity);
    const FVector3 v3(fix::PositiveInfinity, fix::NaN, Raw(-7));
    const FQuaternion q(fix::NaN, fix::NaN, fix(3), fix(4));  // length is not one
    FixedMathExtension::Write(w, v2);
    FixedMathExtension::Write(w, v3);
    FixedMathExtension::Write(w, q);
    ASSERT_EQ(w.Size(), 8u * 8 + 16 + 24 + 32);

    BinaryReader r(w.Buffer());
    // This relies on fix::NaN comparing equal to itself, which a double NaN would not.
    for (fix f : specials) EXPECT_EQ(FixedMathExtension::ReadFix(r), f);
    EXPECT_EQ(FixedMathExtension::ReadFVector2(r), v2);
    EXPECT_EQ(FixedMathExtension::ReadFVector3(r), v3);
    EXPECT_EQ(FixedMathExtension::ReadFQuaternion(r), q);
    EXPECT_TRUE(r.AtEnd());
}

TEST(FixStreamTest, TruncatedBufferIsEndOfStream) {
    const Bytes q = Written(FQuaternion(1, 2, 3, 4));
    // The cuts fall at the start, inside the first component, right after it, one byte short of
    // two components and one byte short of four.
    for (std::size_t keep : {0u, 7u, 8u, 15u, 31u}) {
        const Bytes cut(q.begin(), q.begin() + static_cast<std::ptrdiff_t>(keep));
        BinaryReader r(cut);
        EXPECT_THROW(FixedMathExtension::ReadFQuaternion(r), EndOfStreamError) << keep;
        BinaryReader r2(cut);
        // An FVector2 needs 16 bytes, so the 31 byte cut would satisfy it; an FVector3 needs 24.
        if (keep < 16) {
            EXPECT_THROW(FixedMathExtension::ReadFVector2(r2), EndOfStreamError) << keep;
        }
        BinaryReader r3(cut);
        if (keep < 24) {
            EXPECT_THROW(FixedMathExtension::ReadFVector3(r3), EndOfStreamError) << keep;
        }
    }
    BinaryReader empty(std::span<const std::uint8_t>{});
    EXPECT_THROW(FixedMathExtension::ReadFix(empty), EndOfStreamError);
}

// The replay byte form is frozen: this file must keep reading and writing the same.
TEST(FixStreamTest, GoldenFile) {
    BinaryWriter w;
    FixedMathExtension::Write(w, fix::One);
    FixedMathExtension::Write(w, F(-2.75));
    FixedMathExtension::Write(w, FVector2(F(1.5), F(-0.5)));
    FixedMathExtension::Write(w, FVector3(fix::NaN, fix::PositiveInfinity, fix::NegativeInfinity));
    FixedMathExtension::Write(w, FQuaternion(F(0.25), F(-0.5), fix::MaxValue, fix::MinValue));
    const auto path = std::filesystem::path(QOR_SOURCE_DIR) / "tests/foundation/stream/golden/fix_stream_v1.bin";
    // With this variable set the file is rewritten from the current writer before the comparison,
    // so such a run cannot show that the form has changed.
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before the file is opened for reading.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(w.Buffer().data()), static_cast<std::streamsize>(w.Size()));
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses keep this from being parsed as a function declaration.
    const Bytes golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(golden, w.Buffer());
    BinaryReader r(golden);
    EXPECT_EQ(FixedMathExtension::ReadFix(r), fix::One);
    EXPECT_EQ(FixedMathExtension::ReadFix(r), F(-2.75));
    EXPECT_EQ(FixedMathExtension::ReadFVector2(r), FVector2(F(1.5), F(-0.5)));
    EXPECT_EQ(FixedMathExtension::ReadFVector3(r), FVector3(fix::NaN, fix::PositiveInfinity, fix::NegativeInfinity));
    EXPECT_EQ(FixedMathExtension::ReadFQuaternion(r), FQuaternion(F(0.25), F(-0.5), fix::MaxValue, fix::MinValue));
}

}  // namespace
}  // namespace qor
