/*
 * Encodes small pictures in memory, passes the bytes to ImageDecoder::Decode and checks what comes
 * back: size, format and texels for good input, an EngineArgumentError for damaged or oversize
 * input. The valid encodings also serve as raw material for the bad ones, which are cut, altered
 * or given a false size. No state is shared between the tests.
 */
#include "platform/engine/render/image_decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/base/engine_error.h"
#include "testsupport/test_images.h"
#include "testsupport/thrown_message.h"

namespace qor::engine {
namespace {

// Catches a picture stored upside down, channels swapped or alpha lost.
TEST(ImageDecodeTest, APngGivesItsTexelsBottomRowFirst) {
    const DecodedImage image = ImageDecoder::Decode(test::EncodePng(3, 2));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.format, TextureFormat::RGBA32);
    ASSERT_EQ(image.pixels.size(), 6u);
    // The file's top row (y = 0) is the texture's upper one.
    const Color top = image.pixels[3 + 2];
    // With three texels to a row, index 3 + 2 = 5 is column 2 of the second stored row.
    EXPECT_FLOAT_EQ(top.r, 80.0f / 255);
    EXPECT_FLOAT_EQ(top.g, 0.0f);
    EXPECT_FLOAT_EQ(top.b, 200.0f / 255);
    EXPECT_FLOAT_EQ(top.a, 253.0f / 255);
    // Texel 0 belongs to the file's last row, y = 1. Its green is 40 where the top row has 0, so a
    // picture stored without the flip fails here.
    EXPECT_FLOAT_EQ(image.pixels[0].g, 40.0f / 255);
}

// JPEG is lossy, so colours get a tolerance of 0.02, about 5 steps of 255. It carries no alpha, so
// that channel must be exactly 1.
TEST(ImageDecodeTest, AJpegGivesOpaqueTexelsNearItsSource) {
    const DecodedImage image = ImageDecoder::Decode(test::EncodeJpeg(16, 8));
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 8);
    EXPECT_EQ(image.format, TextureFormat::RGB24);
    ASSERT_EQ(image.pixels.size(), 128u);
    for (const Color& c : image.pixels) {
        EXPECT_NEAR(c.r, 90.0f / 255, 0.02f);
        EXPECT_NEAR(c.g, 160.0f / 255, 0.02f);
        EXPECT_NEAR(c.b, 200.0f / 255, 0.02f);
        EXPECT_EQ(c.a, 1.0f);
    }
}

// Bad pictures from outside: each is refused with its fault named, nothing
// partial comes back, and nothing past the bytes is read (the ASan build).
TEST(ImageDecodeTest, DamagedOrOversizePicturesAreRefused) {
    const std::vector<std::uint8_t> png = test::EncodePng(8, 8);
    const std::vector<std::uint8_t> jpeg = test::EncodeJpeg(32, 32);
    std::vector<std::uint8_t> noise(png.begin(), png.begin() + 8);
    // The cast keeps the low 8 bits: i = 7 gives 270, stored as 14. The bytes are the same on
    // every run, so a failure can be repeated.
    for (int i = 0; i < 200; ++i) noise.push_back(static_cast<std::uint8_t>(i * 37 + 11));
    std::vector<std::uint8_t> flipped = png;
    // XOR with a nonzero mask is certain to change the byte.
    flipped[flipped.size() / 2] ^= 0x55;
    // The limit applies to each side, not the area: 100000 x 1 has far fewer texels than 4096 x
    // 4096 and is still refused. A zero width counts as damage, not as a size out of range.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string fault;
    } cases[] = {
        {"empty", {}, "neither a PNG nor a JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "neither a PNG nor a JPEG"},
        {"the PNG signature alone", {png.begin(), png.begin() + 8}, "Damaged PNG"},
        {"a cut PNG", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}, "Damaged PNG"},
        {"noise after a PNG signature", noise, "Damaged PNG"},
        {"a PNG with a changed byte", flipped, "Damaged PNG"},
        {"a PNG claiming 100000 x 1", test::WithPngSize(png, 100000, 1), "100000 x 1 is outside 1 to 4096"},
        {"a PNG claiming 4097 x 4097", test::WithPngSize(png, 4097, 4097), "outside 1 to 4096"},
        {"a PNG claiming 0 x 8", test::WithPngSize(png, 0, 8), "Damaged PNG"},
        {"a cut JPEG", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)}, "Damaged JPEG"},
        {"a JPEG marker alone", {jpeg.begin(), jpeg.begin() + 3}, "Damaged JPEG"},
    };
    for (const auto& c : cases) {
        const std::string message =
            test::ThrownMessage<EngineArgumentError>([&] { (void)ImageDecoder::Decode(c.bytes); });
        // Only a fragment has to match, so the rest of the message may be reworded.
        EXPECT_NE(message.find(c.fault), std::string::npos) << c.name << ": " << message;
    }
}

// The limit is inclusive: 64 passes and 65 throws, whether in width or in height.
TEST(ImageDecodeTest, TheSizeLimitIsTheCallers) {
    EXPECT_EQ(ImageDecoder::Decode(test::EncodePng(64, 2), {.maxSize = 64}).width, 64);
    EXPECT_THROW(ImageDecoder::Decode(test::EncodePng(65, 2), {.maxSize = 64}), EngineArgumentError);
    EXPECT_THROW(ImageDecoder::Decode(test::EncodeJpeg(2, 65), {.maxSize = 64}), EngineArgumentError);
}

}  // namespace
}  // namespace qor::engine
