#pragma once
// The container of the library's binary files: a string table, then a body in which
// every string is its index into the table. No magic, version or checksum: the file
// name says what it holds, and the digests in the catalogue guard integrity.
//
// An object is either a writer (default construction) or a reader (over bytes or a
// file). Reads are bounded: a short body, a count past the end or an index outside
// the table throws, and callers build their records only from complete reads.
#include <cstdint>
#include <filesystem>
#include <future>
#include <span>
#include <string>
#include <vector>

#include "assets/files/zub_string_cache.h"
#include "foundation/stream/binary_stream.h"

namespace qor {

class ZubStringIndexedFile {
public:
    // A writer with an empty table and body.
    ZubStringIndexedFile();
    // A reader: the table from the start of `bytes`, the rest as the body.
    explicit ZubStringIndexedFile(std::vector<std::uint8_t> bytes);
    static std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
    ZubStringIndexedFile(const ZubStringIndexedFile&) = delete;
    ZubStringIndexedFile& operator=(const ZubStringIndexedFile&) = delete;

    void Write(const std::string& value);
    void WriteBool(bool value);
    void WriteInt(std::int32_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    std::string ReadString();
    bool ReadBool();
    std::uint8_t ReadByte();
    std::int32_t ReadInt();
    std::vector<std::uint8_t> ReadBytes();
    // A record count: negative, or more records of at least `minRecordBytes` than
    // the body has left, throws.
    std::int32_t ReadCount(std::size_t minRecordBytes);
    bool AtEnd() const;

    // The whole file: table, then body.
    std::vector<std::uint8_t> ToBytes() const;
    // Creates the folder when missing (and says so on stdout), then replaces the file
    // atomically: a failed write leaves the old file whole.
    void WriteToFile(const std::filesystem::path& path) const;
    // The same write on another thread; the folder must exist. Nothing waits for it
    // unless the caller keeps the future.
    std::future<void> WriteToFileAsync(const std::filesystem::path& path) const;

    const ZubStringCache& stringCache() const { return stringCache_; }

private:
    BinaryReader& Reader();

    ZubStringCache stringCache_;
    BinaryWriter writer_;
    std::vector<std::uint8_t> content_;
    std::size_t bodyStart_ = 0;
    BinaryReader reader_{std::span<const std::uint8_t>()};
    bool reading_ = false;
};

}  // namespace qor
