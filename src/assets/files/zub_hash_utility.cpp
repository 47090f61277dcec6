/*
 * Computes content digests from memory or from files and compares them. File digests share one
 * streaming loop that feeds fixed-size chunks to an incremental hash state, so memory use does not
 * grow with the file. XXH64 results are returned as 8 raw bytes, the 128-bit XXH3 result as hex
 * text, and the two kinds are not interchangeable.
 */
#include "assets/files/zub_hash_utility.h"

// Compiled here with our optimisation flags: XXH64 runs about half again as fast as
// through the shared library, which keeps a file digest near the cost of reading it.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "foundation/errors/errors.h"

namespace qor {

namespace {

// Small enough to stay in the core's cache between the read and the hash.
constexpr std::size_t kChunk = 1 << 17;

// Shifting makes the byte order independent of the machine: 0x0102030405060708 becomes 08 07 06 05
// 04 03 02 01.
std::vector<std::uint8_t> DigestBytes(XXH64_hash_t h) {
    std::vector<std::uint8_t> out(8);
    for (int i = 0; i < 8; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h >> (8 * i));
    return out;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::filesystem::path& path) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) throw IoError("Could not find file '" + path.string() + "'.");
    return f;
}

// Feeds the whole file to `update`; returns its length.
template <class Update>
std::int64_t Stream(const std::filesystem::path& path, std::vector<std::uint8_t>& buffer, Update update) {
    File f = Open(path);
    std::int64_t total = 0;
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f.get());
        if (n > 0) update(buffer.data(), n);
        total += static_cast<std::int64_t>(n);
        // A short read means the end or an error, and ferror below tells which. A file of exactly
        // 131072 bytes fills the first read, then ends on a second one of 0 bytes.
        if (n < buffer.size()) break;
    }
    if (std::ferror(f.get())) throw IoError("Could not read file '" + path.string() + "'.");
    return total;
}

// Owns the hash state and frees it even when a read throws. Copying is disabled because two owners
// would free it twice. The seed 0 matches the in-memory overload, so both give the same digest for
// the same content.
struct State64 {
    XXH64_state_t* s = XXH64_createState();
    State64() { XXH64_reset(s, 0); }
    ~State64() { XXH64_freeState(s); }
    State64(const State64&) = delete;
    State64& operator=(const State64&) = delete;
};

}  // namespace

std::vector<std::uint8_t> ZubHashUtility::ComputeXXHash(std::span<const std::uint8_t> bytes) {
    return DigestBytes(XXH64(bytes.data(), bytes.size(), 0));
}

std::vector<std::uint8_t> ZubHashUtility::ComputeXXHash(const std::filesystem::path& path, std::int64_t& size) {
    State64 state;
    std::vector<std::uint8_t> buffer(kChunk);
    // `size` is assigned only once the whole file has been read; on an IoError it keeps its old
    // value.
    size = Stream(path, buffer, [&](const std::uint8_t* p, std::size_t n) { XXH64_update(state.s, p, n); });
    return DigestBytes(XXH64_digest(state.s));
}

std::vector<std::uint8_t> ZubHashUtility::ComputeAssetXXHash(const std::filesystem::path& path) {
    State64 state;
    std::vector<std::uint8_t> buffer(kChunk);
    const auto update = [&](const std::uint8_t* p, std::size_t n) { XXH64_update(state.s, p, n); };
    Stream(path, buffer, update);
    // Continues in the same state, so the order of the two files matters. The suffix is appended,
    // not swapped in: "a.png" is paired with "a.png.meta".
    Stream(std::filesystem::path(path.string() + ".meta"), buffer, update);
    return DigestBytes(XXH64_digest(state.s));
}

std::string ZubHashUtility::ComputeHash128(const std::filesystem::path& path) {
    XXH3_state_t* state = XXH3_createState();
    XXH3_128bits_reset(state);
    std::vector<std::uint8_t> buffer(kChunk);
    try {
        Stream(path, buffer, [&](const std::uint8_t* p, std::size_t n) { XXH3_128bits_update(state, p, n); });
    } catch (...) {
        XXH3_freeState(state);
        throw;
    }
    XXH128_canonical_t canonical;
    // The canonical form is big-endian, so the text starts with the most significant byte on any
    // machine. A byte 0xa7 becomes "a7", high half first.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state));
    XXH3_freeState(state);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : canonical.digest) {
        text += kHex[b >> 4];
        text += kHex[b & 15];
    }
    return text;
}

// Passing both ends makes different lengths compare unequal instead of reading past the shorter
// one. Two empty digests are equal.
bool ZubHashUtility::AreEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace qor
