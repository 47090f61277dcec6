/*
 * Builds each GUID text from two 64-bit draws of one shared generator, so the same seed repeats
 * the same sequence.
 */
#include "platform/engine/base/guid.h"

#include <optional>
#include <random>

namespace qor::engine {

namespace {

std::optional<std::mt19937_64>& generator() {
    static std::optional<std::mt19937_64> g;
    return g;
}

}  // namespace

void Guid::Seed(std::uint64_t seed) { generator().emplace(seed); }

std::string Guid::NewGuid() {
    auto& g = generator();
    // Skipped once Seed has run, as the generator then exists.
    if (!g) g.emplace((std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
    std::uint64_t high = (*g)();
    std::uint64_t low = (*g)();
    // Version 4, variant 10.
    high = (high & ~std::uint64_t{0xF000}) | 0x4000;
    // The top two bits become 10, so the digit after the third hyphen is 8, 9, a or b.
    low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text.push_back('-');
        const std::uint64_t word = i < 16 ? high : low;
        // Highest digit first: i = 0 shifts by 60, i = 15 by 0, and i = 16 starts again at 60 in
        // the low word.
        const int shift = 60 - 4 * (i % 16);
        text.push_back(kHex[(word >> shift) & 0xF]);
    }
    return text;
}

}  // namespace qor::engine
