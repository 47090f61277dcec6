/*
 * Turns a list of asset entries into one byte image and reads such an image back. The image is a
 * header, then a table of entries, then the payloads in table order as Write lays them out.
 * Reading runs one template over two kinds of window, one on bytes in memory and one on a file. In
 * both, Next shows the coming bytes without moving and Consume moves past what was parsed. Bad
 * arguments to Write give EngineArgumentError, while malformed input gives StoredFormatError.
 */
#include "platform/engine/assets/asset_bundle_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/errors/errors.h"
#include "foundation/stream/binary_stream.h"
#include "platform/engine/base/engine_error.h"

namespace qor::engine {

namespace {

// Indexed by the numeric value of AssetType, so the order must follow the enum. ParseAssetType
// turns the index back into the type.
constexpr const char* kTypeNames[kAssetTypeCount] = {"object",       "sprite",      "texture",    "material",
                                                     "mesh",         "spriteAtlas", "dataAsset",  "scene",
                                                     "skeletonData", "graph",       "personaData"};
// Four bytes of magic, four of version and four of entry count.
constexpr std::size_t kHeaderSize = 12;
// Two empty strings, the type and the range.
constexpr std::size_t kMinEntrySize = 2 + 2 + 1 + 8 + 8;

// Stores the length in bytes as 16 bits ahead of the text, with no terminator. 65535 bytes still
// fit; one more would be cut by the cast, hence the throw.
void WriteText(BinaryWriter& out, const std::string& s, const char* what) {
    if (s.size() > 0xFFFF) throw EngineArgumentError(std::string("Asset bundle entry ") + what + " is too long.");
    out.WriteUInt16(static_cast<std::uint16_t>(s.size()));
    out.WriteBytes(s.data(), s.size());
}

}  // namespace

// A value outside the enum, possible through a cast, gives "unknown" instead of indexing past the
// table.
const char* AssetTypeName(AssetType type) {
    const auto i = static_cast<std::uint8_t>(type);
    return i < kAssetTypeCount ? kTypeNames[i] : "unknown";
}

// The match is exact, including case. `type` keeps its old value when the name is unknown.
bool ParseAssetType(const std::string& name, AssetType& type) {
    for (std::uint8_t i = 0; i < kAssetTypeCount; ++i) {
        if (name == kTypeNames[i]) {
            type = static_cast<AssetType>(i);
            return true;
        }
    }
    return false;
}

// Works in two passes because each entry stores an absolute payload offset, which depends on the
// size of the whole table. For one entry with GUID "ab", name "x" and 3 payload bytes, the table
// ends at 12 + 21 + 2 + 1 = 36, so the payload starts at 36 and the image is 39 bytes long.
std::vector<std::uint8_t> AssetBundleFile::Write(const std::vector<AssetBundleEntry>& entries) {
    std::set<std::string> guids;
    std::size_t tableSize = kHeaderSize;
    for (const AssetBundleEntry& e : entries) {
        if (e.guid.empty()) throw EngineArgumentError("Asset bundle entry has no GUID.");
        if (!guids.insert(e.guid).second) throw EngineArgumentError("Asset bundle lists GUID '" + e.guid + "' twice.");
        tableSize += kMinEntrySize + e.guid.size() + e.name.size();
    }
    BinaryWriter out;
    out.WriteBytes(kMagic, sizeof(kMagic));
    out.WriteUInt32(kFormatVersion);
    out.WriteUInt32(static_cast<std::uint32_t>(entries.size()));
    std::uint64_t offset = tableSize;
    for (const AssetBundleEntry& e : entries) {
        WriteText(out, e.guid, "GUID");
        WriteText(out, e.name, "name");
        out.WriteByte(static_cast<std::uint8_t>(e.type));
        out.WriteUInt64(offset);
        out.WriteUInt64(e.payload.size());
        offset += e.payload.size();
    }
    // Must run in the same order as the table loop, since the offsets there were summed in that
    // order.
    for (const AssetBundleEntry& e : entries) out.WriteBytes(e.payload);
    return out.Take();
}

namespace {

struct Range {
    std::uint64_t offset, length;
};

// The longest entry: both strings at their longest.
constexpr std::size_t kMaxEntrySize = kMinEntrySize + 2 * 0xFFFF;

// The table is read one part at a time through a window, so the same reader checks
// a bundle in memory and one in a file, which it never holds whole.
class SpanWindow {
public:
    explicit SpanWindow(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // The next `n` bytes, or all that remain when fewer do.
    BinaryReader Next(std::size_t n) const {
        return BinaryReader(bytes_.subspan(pos_, std::min(n, bytes_.size() - pos_)));
    }
    // `n` must not exceed what the last Next showed. Were pos_ to pass the end, the subtraction in
    // Next would wrap around.
    void Consume(std::size_t n) { pos_ += n; }
    std::uint64_t position() const { return pos_; }
    std::uint64_t size() const { return bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Keeps a sliding part of the file in a fixed buffer. Consume only moves indices; the file is read
// in Next, when the buffered bytes no longer cover the request.
class FileWindow {
public:
    explicit FileWindow(const std::filesystem::path& path) : in_(path, std::ios::binary) {
        if (!in_) throw StoredFormatError("Asset bundle '" + path.string() + "' cannot be read.");
        std::error_code ec;
        size_ = std::filesystem::file_size(path, ec);
        if (ec) throw StoredFormatError("Asset bundle '" + path.string() + "' cannot be read.");
    }
    BinaryReader Next(std::size_t n) {
        // Near the end of the file the request shrinks to what is left, so the parser, not the
        // window, finds out that an entry is cut short. `n` may be at most the size of window_.
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(n, size_ - pos_));
        if (end_ - start_ < want) {
            // Moves the unconsumed tail to the front, so the bytes of an entry that straddles two
            // reads stay contiguous.
            std::copy(window_.begin() + Offset(start_), window_.begin() + Offset(end_), window_.begin());
            end_ -= start_;
            start_ = 0;
            // With start_ now 0, pos_ + end_ is the file offset where the buffer stops. Asking for
            // no more than the rest of the file means a short read is a real failure, such as a
            // file that shrank after its size was taken.
            const std::uint64_t unread = size_ - pos_ - end_;
            const std::size_t add = static_cast<std::size_t>(std::min<std::uint64_t>(window_.size() - end_, unread));
            if (!in_.read(reinterpret_cast<char*>(window_.data() + end_), static_cast<std::streamsize>(add))) {
                throw StoredFormatError("Asset bundle cannot be read.");
            }
            end_ += add;
        }
        // The span points into window_, and a later Next may shift those bytes. Whatever must last
        // has to be copied first, as ReadText does.
        return BinaryReader(std::span<const std::uint8_t>(window_).subspan(start_, want));
    }
    void Consume(std::size_t n) {
        start_ += n;
        pos_ += n;
    }
    std::uint64_t position() const { return pos_; }
    std::uint64_t size() const { return size_; }

private:
    static std::ptrdiff_t Offset(std::size_t i) { return static_cast<std::ptrdiff_t>(i); }

    std::ifstream in_;
    std::uint64_t size_ = 0;
    // The file offset of window_[start_]; the window holds the file's bytes up to end_.
    std::uint64_t pos_ = 0;
    // Room for two entries of the greatest size, 2 * 131091 = 262182 bytes, so a request of
    // kMaxEntrySize fits and small entries are read many at a time.
    std::vector<std::uint8_t> window_ = std::vector<std::uint8_t>(2 * kMaxEntrySize);
    std::size_t start_ = 0, end_ = 0;
};

std::string ReadText(BinaryReader& in) {
    const auto bytes = in.ReadBytes(in.ReadUInt16());
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The header's entry count, every rule of the header checked.
std::uint32_t ReadHeader(BinaryReader in) {
    // Input shorter than the magic leaves these zeros, which differ from kMagic, so it is reported
    // as a wrong magic and not as an early end.
    std::uint8_t magic[sizeof(AssetBundleFile::kMagic)] = {};
    if (in.Remaining() >= sizeof(magic)) std::memcpy(magic, in.ReadBytes(sizeof(magic)).data(), sizeof(magic));
    if (std::memcmp(magic, AssetBundleFile::kMagic, sizeof(magic)) != 0) {
        throw StoredFormatError("Not an asset bundle: wrong magic.");
    }
    const std::uint32_t version = in.ReadUInt32();
    if (version != AssetBundleFile::kFormatVersion) {
        throw StoredFormatError("Asset bundle format version " + std::to_string(version) + " is not supported.");
    }
    return in.ReadUInt32();
}

// The header and the entry table, every rule checked; the entries come without
// their payloads, whose ranges are returned beside them.
template <class Window>
std::vector<AssetBundleEntry> ReadTableOf(Window& in, std::vector<Range>& ranges) {
    const std::uint64_t count = ReadHeader(in.Next(kHeaderSize));
    in.Consume(kHeaderSize);
    // Dividing the remaining bytes avoids an overflow that multiplying the count could cause. With
    // 75 bytes in all, (75 - 12) / 21 = 3, so a count of 4 is refused before any entry is read.
    if (count > (in.size() - in.position()) / kMinEntrySize) {
        throw StoredFormatError("Asset bundle entry count runs past the end.");
    }

    // Grown entry by entry: the count is checked against the bytes, not trusted for memory.
    std::vector<AssetBundleEntry> entries;
    ranges.clear();
    std::set<std::string> guids;
    for (std::uint64_t i = 0; i < count; ++i) {
        // The view usually reaches into later entries, because an entry's length is known only
        // once its strings are read. Consuming r.Position() then puts the window at the start of
        // the next entry.
        BinaryReader r = in.Next(kMaxEntrySize);
        AssetBundleEntry& e = entries.emplace_back();
        e.guid = ReadText(r);
        e.name = ReadText(r);
        const std::uint8_t type = r.ReadByte();
        if (type >= kAssetTypeCount)
            throw StoredFormatError("Asset bundle entry has unknown type " + std::to_string(type) + ".");
        e.type = static_cast<AssetType>(type);
        const std::uint64_t offset = r.ReadUInt64();
        ranges.push_back({offset, r.ReadUInt64()});
        in.Consume(r.Position());
        if (e.guid.empty()) throw StoredFormatError("Asset bundle entry has no GUID.");
        if (!guids.insert(e.guid).second) throw StoredFormatError("Asset bundle lists GUID '" + e.guid + "' twice.");
    }
    const std::uint64_t tableEnd = in.position();
    const std::uint64_t size = in.size();
    // Waits for the whole table, as its end is unknown before. Testing the offset against the size
    // first keeps size - r.offset from wrapping, and comparing the length with that remainder
    // avoids adding two unchecked numbers. With a table end of 36 and a size of 39, offset 36 with
    // length 3 passes and length 4 fails.
    for (const Range& r : ranges) {
        if (r.offset < tableEnd || r.offset > size || r.length > size - r.offset) {
            throw StoredFormatError("Asset bundle payload range lies outside the file.");
        }
    }
    // Sorts indices and leaves `ranges` alone, because ranges[i] must stay the range of entries[i]
    // for the caller.
    std::vector<std::size_t> order(ranges.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return ranges[a].offset < ranges[b].offset; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Range& prev = ranges[order[i - 1]];
        // The sum cannot overflow, since the loop above held each range within the file size.
        if (prev.offset + prev.length > ranges[order[i]].offset)
            throw StoredFormatError("Asset bundle payloads overlap.");
    }
    return entries;
}

// Gives callers one error type for malformed input. A reader that runs out means the input itself
// ended, because Next shows enough bytes for the longest possible entry unless fewer remain.
template <class Window>
std::vector<AssetBundleEntry> ReadTable(Window& in, std::vector<Range>& ranges) {
    try {
        return ReadTableOf(in, ranges);
    } catch (const EndOfStreamError&) {
        throw StoredFormatError("Asset bundle ends early.");
    }
}

}  // namespace

// Payloads are copied only after the whole table has passed, so the iterator arithmetic here
// relies on ranges already known to lie inside `bytes`.
std::vector<AssetBundleEntry> AssetBundleFile::Read(std::span<const std::uint8_t> bytes) {
    SpanWindow in(bytes);
    std::vector<Range> ranges;
    std::vector<AssetBundleEntry> entries = ReadTable(in, ranges);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(ranges[i].offset);
        entries[i].payload.assign(first, first + static_cast<std::ptrdiff_t>(ranges[i].length));
    }
    return entries;
}

// Payload ranges are checked against the file size, but the payload bytes themselves are not
// looked at.
void AssetBundleFile::CheckFile(const std::filesystem::path& path) {
    FileWindow in(path);
    std::vector<Range> ranges;
    (void)ReadTable(in, ranges);
}

}  // namespace qor::engine
