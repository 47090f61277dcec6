/*
 * Turns PNG or JPEG bytes into bottom-up float texels, choosing the decoder by the leading bytes.
 * Both paths read the header, check the size, decode into a top-first byte buffer and hand that to
 * ToTexels. The libraries report faults differently, by return value for libpng and by a jump out
 * of the call for libjpeg, and both end as EngineArgumentError. Library state has to be released
 * before such an exception leaves.
 */
#include "platform/engine/render/image_decode.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/engine/base/engine_error.h"

namespace qor::engine {

namespace {

// A progressive JPEG may hold any number of scans, each a full pass over the
// picture; a real one has a dozen.
constexpr int kMaxJpegScans = 256;

void CheckSize(const char* kind, long width, long height, const ImageDecodeLimits& limits) {
    if (width < 1 || height < 1 || width > limits.maxSize || height > limits.maxSize) {
        throw EngineArgumentError(std::string(kind) + " of " + std::to_string(width) + " x " + std::to_string(height) +
                                  " is outside 1 to " + std::to_string(limits.maxSize) + " on an axis.");
    }
}

// Rows of `channels` bytes a texel, top first, into texels bottom first.
std::vector<Color> ToTexels(const std::vector<std::uint8_t>& rows, int width, int height, int channels) {
    std::vector<Color> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto w = static_cast<std::size_t>(width);
    const auto c = static_cast<std::size_t>(channels);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint8_t* row = rows.data() + y * w * c;
        // Flips the picture: with a height of 3, source row 0 is written to texel row 2 and source
        // row 2 to texel row 0.
        Color* out = texels.data() + (static_cast<std::size_t>(height) - 1 - y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint8_t* p = row + x * c;
            // Byte 255 becomes 1.0; a picture of three channels gets full alpha.
            out[x] = {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
                      static_cast<float>(p[2]) / 255.0f, c == 4 ? static_cast<float>(p[3]) / 255.0f : 1.0f};
        }
    }
    return texels;
}

DecodedImage DecodePng(std::span<const std::uint8_t> bytes, const ImageDecodeLimits& limits) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified reader wants the struct zeroed and its version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        const std::string message = image.message;
        png_image_free(&image);
        throw EngineArgumentError("Damaged PNG: " + message + ".");
    }
    // Only the header has been read, so an oversized picture is refused before its buffer exists.
    // The image already owns libpng's read state, which must be freed before the exception passes
    // on.
    try {
        CheckSize("A PNG", static_cast<long>(image.width), static_cast<long>(image.height), limits);
    } catch (...) {
        png_image_free(&image);
        throw;
    }
    // Asking for RGBA makes libpng convert grey, palette and 16-bit pictures to four bytes a
    // texel. PNG_IMAGE_SIZE depends on the format, so this comes before the buffer: 100 x 50 needs
    // 20000 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rows(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top first, as ToTexels expects. The call
    // releases the read state itself when it succeeds.
    if (png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr) == 0) {
        const std::string message = image.message;
        png_image_free(&image);
        throw EngineArgumentError("Damaged PNG: " + message + ".");
    }
    DecodedImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.format = TextureFormat::RGBA32;
    out.pixels = ToTexels(rows, out.width, out.height, 4);
    return out;
}

// libjpeg reports errors by a call that must not return: it jumps back to the
// decode with the message, so only plain data lives in the jumping frame.
struct JpegError {
    // Must stay the first member: the handlers cast libjpeg's pointer to it back to the whole
    // JpegError.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr cinfo) {
    auto* error = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, error->message);
    std::longjmp(error->jump, 1);
}

// Warnings are counted (a damaged picture is refused), never printed.
void JpegOutputMessage(j_common_ptr) {}

// libjpeg calls this while it works, so a file with too many scans ends early. Scan 256 still
// passes; scan 257 jumps back to RunJpeg like any other fault.
void JpegProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans) {
        auto* error = reinterpret_cast<JpegError*>(cinfo->err);
        std::snprintf(error->message, sizeof error->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(error->jump, 1);
    }
}

// Carries the result out of RunJpeg, so DecodeJpeg can throw once libjpeg's state is destroyed.
// The warnings are filled in only after a full decode.
struct JpegOutcome {
    int width = 0;
    int height = 0;
    bool tooLarge = false;
    long warnings = 0;
};

// False with `error.message` set on a fault. `rows` is resized here, outside any
// libjpeg call, so a jump never leaves it half made.
bool RunJpeg(std::span<const std::uint8_t> bytes, const ImageDecodeLimits& limits, std::vector<std::uint8_t>& rows,
             JpegOutcome& outcome, JpegError& error) {
    jpeg_decompress_struct cinfo;
    jpeg_progress_mgr progress;
    // Zeroed so that the jump branch can destroy cinfo even when its creation is what failed.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&error.base);
    error.base.error_exit = &JpegErrorExit;
    error.base.output_message = &JpegOutputMessage;
    // Returns 0 when first reached and 1 after a handler's jump. It has to be set before the first
    // libjpeg call that can fail.
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // Set after creation, which clears the struct apart from the error manager and client data.
    progress.progress_monitor = &JpegProgress;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    outcome.width = static_cast<int>(cinfo.image_width);
    outcome.height = static_cast<int>(cinfo.image_height);
    if (cinfo.image_width < 1 || cinfo.image_height < 1 || cinfo.image_width > static_cast<unsigned>(limits.maxSize) ||
        cinfo.image_height > static_cast<unsigned>(limits.maxSize)) {
        // A size out of range is not a libjpeg fault, so this returns true with the flag set. It
        // happens before jpeg_start_decompress allocates its working buffers.
        outcome.tooLarge = true;
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    // Reading the header picks a default colour space, so the choice goes between that and the
    // start. Grey pictures also come out as three channels; a conversion libjpeg lacks ends in the
    // error jump.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 3;
    rows.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rows.data() + stride * cinfo.output_scanline;
        // Each call advances output_scanline, which both moves the row pointer and ends the loop.
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    // Read after finishing, since that reads on to the end of the image and can add warnings.
    outcome.warnings = error.base.num_warnings;
    jpeg_destroy_decompress(&cinfo);
    return true;
}

DecodedImage DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageDecodeLimits& limits) {
    // Owned here rather than in RunJpeg, so a jump inside that function skips no destructor.
    std::vector<std::uint8_t> rows;
    JpegOutcome outcome;
    JpegError error{};
    if (!RunJpeg(bytes, limits, rows, outcome, error))
        throw EngineArgumentError(std::string("Damaged JPEG: ") + error.message + ".");
    // Repeats the range test that set the flag, this time to throw with the size in the message.
    if (outcome.tooLarge) CheckSize("A JPEG", outcome.width, outcome.height, limits);
    // A cut or damaged stream decodes with warnings and made-up texels.
    if (outcome.warnings > 0) throw EngineArgumentError("Damaged JPEG: the data is cut or corrupt.");
    DecodedImage out;
    out.width = outcome.width;
    out.height = outcome.height;
    out.format = TextureFormat::RGB24;
    out.pixels = ToTexels(rows, out.width, out.height, 3);
    return out;
}

}  // namespace

bool ImageDecoder::IsPng(std::span<const std::uint8_t> bytes) {
    // The length is tested first because png_sig_cmp reads eight bytes.
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool ImageDecoder::IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

DecodedImage ImageDecoder::Decode(std::span<const std::uint8_t> bytes, const ImageDecodeLimits& limits) {
    if (IsPng(bytes)) return DecodePng(bytes, limits);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes, limits);
    throw EngineArgumentError("The data is neither a PNG nor a JPEG image.");
}

}  // namespace qor::engine
