/*
 * Converts integers to and from big-endian bytes by shifting single bytes, so the result depends
 * on neither the host's byte order nor the buffer's alignment. The signed reads and the 64-bit
 * forms are built on the unsigned helpers. Nothing checks a length: the caller provides 2, 4 or 8
 * bytes to match the type.
 */
#pragma once
// The big-endian integers of the game-server packet header.
#include <cstdint>

namespace qor {

class QorNetworkExtensions {
public:
    static std::int16_t ReadInt16BE(const std::uint8_t* b) { return static_cast<std::int16_t>(ReadUInt16(b)); }
    static std::int32_t ReadInt32BE(const std::uint8_t* b) { return static_cast<std::int32_t>(ReadUInt32BE(b)); }
    // The casts precede the shifts because a promoted byte is a signed int, which 128 or more
    // shifted by 24 would overflow. Bytes 00 00 01 02 give 258.
    static std::uint32_t ReadUInt32BE(const std::uint8_t* b) {
        return static_cast<std::uint32_t>(b[0]) << 24 | static_cast<std::uint32_t>(b[1]) << 16 |
               static_cast<std::uint32_t>(b[2]) << 8 | static_cast<std::uint32_t>(b[3]);
    }
    static std::int64_t ReadInt64BE(const std::uint8_t* b) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ReadUInt32BE(b)) << 32 | ReadUInt32BE(b + 4));
    }

    static void WriteBE(std::uint8_t* b, std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        b[0] = static_cast<std::uint8_t>(u >> 8);
        b[1] = static_cast<std::uint8_t>(u);
    }
    static void WriteBE(std::uint8_t* b, std::int32_t v) { WriteBE(b, static_cast<std::uint32_t>(v)); }
    // The argument's static type picks the overload and so the number of bytes written.
    static void WriteBE(std::uint8_t* b, std::uint32_t v) {
        b[0] = static_cast<std::uint8_t>(v >> 24);
        b[1] = static_cast<std::uint8_t>(v >> 16);
        b[2] = static_cast<std::uint8_t>(v >> 8);
        b[3] = static_cast<std::uint8_t>(v);
    }
    static void WriteBE(std::uint8_t* b, std::int64_t v) {
        const auto u = static_cast<std::uint64_t>(v);
        WriteBE(b, static_cast<std::uint32_t>(u >> 32));
        WriteBE(b + 4, static_cast<std::uint32_t>(u));
    }

private:
    static std::uint16_t ReadUInt16(const std::uint8_t* b) {
        return static_cast<std::uint16_t>(static_cast<std::uint16_t>(b[0]) << 8 | b[1]);
    }
};

}  // namespace qor
