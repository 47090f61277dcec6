#pragma once
// Content digests: XXH64 with seed 0, stored as the 64-bit value's bytes least
// significant first (not xxHash's big-endian display form).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qor {

class ZubHashUtility {
public:
    static std::vector<std::uint8_t> ComputeXXHash(std::span<const std::uint8_t> bytes);
    // Streams the file; `size` receives its length. IoError when it cannot be read.
    static std::vector<std::uint8_t> ComputeXXHash(const std::filesystem::path& path, std::int64_t& size);
    // The digest of the file followed by its ".meta" companion (both must exist).
    static std::vector<std::uint8_t> ComputeAssetXXHash(const std::filesystem::path& path);
    // 128-bit content digest of the file as 32 lowercase hex digits.
    static std::string ComputeHash128(const std::filesystem::path& path);
    static bool AreEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
};

}  // namespace qor
