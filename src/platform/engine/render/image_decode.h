#pragma once
// Decoding of downloaded pictures: PNG (libpng) and JPEG (libjpeg) into texels.
// The bytes come from outside the program: every size is checked against the
// limits before anything is allocated for the picture, and a picture that is cut,
// damaged or of another kind is an error, never a partial result.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/render/render_objects.h"

namespace qor::engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    // RGBA32 for a PNG, RGB24 for a JPEG.
    TextureFormat format = TextureFormat::RGBA32;
    // width x height texels, row by row from the bottom, as a texture holds them.
    std::vector<Color> pixels;
};

struct ImageDecodeLimits {
    // Largest width and height accepted.
    int maxSize = 4096;
};

class ImageDecoder {
public:
    // EngineArgumentError naming the fault (not a PNG or JPEG, cut, damaged,
    // larger than the limits) for anything but a whole picture.
    static DecodedImage Decode(std::span<const std::uint8_t> bytes, const ImageDecodeLimits& limits = {});
    static bool IsPng(std::span<const std::uint8_t> bytes);
    static bool IsJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace qor::engine
