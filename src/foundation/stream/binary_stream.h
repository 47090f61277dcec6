/*
 * Encodes values into a growing byte vector and decodes them again from a borrowed span. No type
 * tags are stored, so a reader must make its calls in the order and widths the writer used.
 * Multi-byte numbers pass through WriteLE and ReadLE as unsigned values, and reads go through
 * Need, which checks the remaining length before the position moves.
 */
#pragma once
// Little-endian byte streams for every stored and recorded form (frame records,
// replays, log records, dumps). A reader never reads past the span it was given:
// a short read raises EndOfStreamError.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors/errors.h"

namespace qor {

class BinaryWriter {
public:
    BinaryWriter() = default;

    void WriteByte(std::uint8_t v) { buffer_.push_back(v); }
    void WriteSByte(std::int8_t v) { WriteByte(static_cast<std::uint8_t>(v)); }
    void WriteBool(bool v) { WriteByte(v ? 1 : 0); }
    void WriteInt16(std::int16_t v) { WriteLE(static_cast<std::uint16_t>(v)); }
    void WriteUInt16(std::uint16_t v) { WriteLE(v); }
    void WriteInt32(std::int32_t v) { WriteLE(static_cast<std::uint32_t>(v)); }
    void WriteUInt32(std::uint32_t v) { WriteLE(v); }
    void WriteInt64(std::int64_t v) { WriteLE(static_cast<std::uint64_t>(v)); }
    void WriteUInt64(std::uint64_t v) { WriteLE(v); }
    // The bit pattern is stored, not a converted number, so negative zero and infinities come back
    // exactly.
    void WriteFloat(float v) { WriteLE(std::bit_cast<std::uint32_t>(v)); }
    void WriteDouble(double v) { WriteLE(std::bit_cast<std::uint64_t>(v)); }

    void WriteBytes(std::span<const std::uint8_t> bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }
    // No length is written; the reading side must know the size, or use WriteString, which stores
    // one.
    void WriteBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        buffer_.insert(buffer_.end(), p, p + size);
    }

    // Unsigned count in 7-bit groups, low group first, top bit on all but the last.
    void Write7BitEncoded(std::uint64_t v) {
        while (v >= 0x80) {
            // The cast keeps the low eight bits: 300 writes 0xAC here, then 300 >> 7 leaves 2 for
            // the final byte.
            WriteByte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        WriteByte(static_cast<std::uint8_t>(v));
    }

    // UTF-8 bytes preceded by their 7-bit encoded count.
    void WriteString(std::string_view s) {
        Write7BitEncoded(s.size());
        WriteBytes(s.data(), s.size());
    }

    const std::vector<std::uint8_t>& Buffer() const { return buffer_; }
    // Moves the bytes out and leaves the buffer empty, so a later write starts a new stream.
    std::vector<std::uint8_t> Take() { return std::move(buffer_); }
    std::size_t Size() const { return buffer_.size(); }
    void Clear() { buffer_.clear(); }

private:
    template <typename U>
    void WriteLE(U v) {
        // Shifting the value instead of copying its memory gives the same byte order on any host.
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            buffer_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }

    std::vector<std::uint8_t> buffer_;
};

class BinaryReader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit BinaryReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t ReadByte() {
        Need(1);
        return data_[pos_++];
    }
    std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
    bool ReadBool() { return ReadByte() != 0; }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLE<std::uint16_t>()); }
    std::uint16_t ReadUInt16() { return ReadLE<std::uint16_t>(); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLE<std::uint32_t>()); }
    std::uint32_t ReadUInt32() { return ReadLE<std::uint32_t>(); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLE<std::uint64_t>()); }
    std::uint64_t ReadUInt64() { return ReadLE<std::uint64_t>(); }
    float ReadFloat() { return std::bit_cast<float>(ReadLE<std::uint32_t>()); }
    double ReadDouble() { return std::bit_cast<double>(ReadLE<std::uint64_t>()); }

    // A view of the next `count` bytes; valid while the underlying data lives.
    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        Need(count);
        auto s = data_.subspan(pos_, count);
        pos_ += count;
        return s;
    }

    std::uint64_t Read7BitEncoded() {
        std::uint64_t v = 0;
        // Shifts run from 0 to 63, which allows ten bytes, enough for 64 bits. If the tenth still
        // has its top bit set, the loop ends and FormatError follows.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = ReadByte();
            // 0xAC 0x02 gives 44, then 2 << 7 = 256, together 300.
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) return v;
        }
        throw FormatError("Bad 7-bit encoded integer.");
    }

    // Length-checked before any allocation: a corrupt count cannot ask for more
    // than the bytes that remain.
    std::string ReadString() {
        const std::uint64_t n = Read7BitEncoded();
        // Compared in 64 bits, before the cast to size_t could shorten the count. On failure the
        // count bytes are already consumed.
        if (n > Remaining()) throw EndOfStreamError("Unable to read beyond the end of the stream.");
        auto bytes = ReadBytes(static_cast<std::size_t>(n));
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }
    void Skip(std::size_t count) {
        Need(count);
        pos_ += count;
    }

private:
    void Need(std::size_t count) const {
        // Relies on pos_ never passing the end, so the subtraction cannot underflow; pos_ + count
        // could overflow with a huge count.
        if (count > data_.size() - pos_) {
            throw EndOfStreamError("Unable to read beyond the end of the stream.");
        }
    }
    template <typename U>
    U ReadLE() {
        // The full width is checked first, so a short read throws with the position unmoved.
        Need(sizeof(U));
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            // The inner cast widens the byte before shifting, as a 64-bit value shifts by up to
            // 56; the outer one narrows back after integer promotion of 16-bit values.
            v |= static_cast<U>(static_cast<U>(data_[pos_ + i]) << (8 * i));
        }
        pos_ += sizeof(U);
        return v;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

}  // namespace qor
