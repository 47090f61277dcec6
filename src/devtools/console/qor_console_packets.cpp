#include "devtools/console/qor_console_packets.h"

#include <stdexcept>

namespace qor {

namespace {

[[noreturn]] void Short(const char* what) { throw std::invalid_argument(std::string(what) + " runs past the payload"); }

}  // namespace

std::string PacketReader::ReadCountedString() {
    std::uint64_t count = 0;
    for (int shift = 0;; shift += 7) {
        if (shift >= 35) throw std::invalid_argument("a string length is longer than 5 bytes");
        if (offset_ >= bytes_.size()) Short("a string length");
        const std::uint8_t byte = bytes_[offset_++];
        count |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    if (count > bytes_.size() - offset_) Short("a string");
    const auto text = bytes_.subspan(offset_, static_cast<std::size_t>(count));
    offset_ += static_cast<std::size_t>(count);
    return BytesText(text);
}

std::int32_t PacketReader::ReadInt32() {
    const auto b = ReadBytes(4);
    const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return static_cast<std::int32_t>(bits);
}

std::span<const std::uint8_t> PacketReader::ReadBytes(std::size_t count) {
    if (count > bytes_.size() - offset_) Short("a field");
    const auto part = bytes_.subspan(offset_, count);
    offset_ += count;
    return part;
}

std::span<const std::uint8_t> PacketReader::Rest() { return ReadBytes(bytes_.size() - offset_); }

void WriteCountedString(std::vector<std::uint8_t>& out, const std::string& text) {
    std::uint64_t count = text.size();
    do {
        std::uint8_t byte = count & 0x7F;
        count >>= 7;
        if (count != 0) byte |= 0x80;
        out.push_back(byte);
    } while (count != 0);
    out.insert(out.end(), text.begin(), text.end());
}

void WriteInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

std::vector<std::uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string BytesText(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<std::uint8_t> QorInputCompletePacket::ToBytes() const {
    std::vector<std::uint8_t> out;
    for (const std::string& command : commands) WriteCountedString(out, command);
    return out;
}

void QorInputCompletePacket::FromBytes(std::span<const std::uint8_t> bytes) {
    PacketReader in(bytes);
    std::vector<std::string> read;
    while (!in.atEnd()) read.push_back(in.ReadCountedString());
    commands = std::move(read);
}

std::vector<std::uint8_t> QorReplayPacket::WriteTo() const {
    std::vector<std::uint8_t> out;
    out.reserve(4 + name.size() + data.size());
    WriteInt32(out, static_cast<std::int32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void QorReplayPacket::ReadFrom(std::span<const std::uint8_t> bytes) {
    PacketReader in(bytes);
    const std::int32_t length = in.ReadInt32();
    if (length < 0) throw std::invalid_argument("a replay name length is negative");
    name = BytesText(in.ReadBytes(static_cast<std::size_t>(length)));
    const auto rest = in.Rest();
    data.assign(rest.begin(), rest.end());
}

void QorRequestFilePacket::Read(std::span<const std::uint8_t> bytes) {
    PacketReader in(bytes);
    remotePath = in.ReadCountedString();
    localPath = in.ReadCountedString();
}

std::vector<std::uint8_t> QorRequestFilePacket::Write() const {
    std::vector<std::uint8_t> out;
    WriteCountedString(out, remotePath);
    WriteCountedString(out, localPath);
    return out;
}

void QorRespondFilePacket::Read(std::span<const std::uint8_t> bytes) {
    PacketReader in(bytes);
    remotePath = in.ReadCountedString();
    localPath = in.ReadCountedString();
    const std::int32_t count = in.ReadInt32();
    if (count < 0) throw std::invalid_argument("a file length is negative");
    const auto file = in.ReadBytes(static_cast<std::size_t>(count));
    data.assign(file.begin(), file.end());
}

std::vector<std::uint8_t> QorRespondFilePacket::Write() const {
    std::vector<std::uint8_t> out;
    WriteCountedString(out, remotePath);
    WriteCountedString(out, localPath);
    WriteInt32(out, static_cast<std::int32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void QorRequestUpdateGamePacket::Read(std::span<const std::uint8_t> bytes) {
    PacketReader in(bytes);
    serverAddress = in.ReadCountedString();
}

std::vector<std::uint8_t> QorRequestUpdateGamePacket::Write() const {
    std::vector<std::uint8_t> out;
    WriteCountedString(out, serverAddress);
    return out;
}

}  // namespace qor
