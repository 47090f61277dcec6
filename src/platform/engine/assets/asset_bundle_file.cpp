#include "platform/engine/assets/asset_bundle_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/engine/base/engine_error.h"

namespace qor::engine {

namespace {

constexpr const char* kTypeNames[kAssetTypeCount] = {"object",       "sprite",      "texture",    "material",
                                                     "mesh",         "spriteAtlas", "dataAsset",  "scene",
                                                     "skeletonData", "graph",       "personaData"};
constexpr std::size_t kHeaderSize = 12;
// Two empty strings, the type and the range.
constexpr std::size_t kMinEntrySize = 2 + 2 + 1 + 8 + 8;

class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t Uint(std::size_t width) {
        Need(width);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += width;
        return v;
    }
    std::string Text() {
        const std::size_t n = static_cast<std::size_t>(Uint(2));
        Need(n);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

private:
    void Need(std::size_t n) const {
        if (n > remaining()) throw StoredFormatError("Asset bundle ends early.");
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

void PutUint(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& s, const char* what) {
    if (s.size() > 0xFFFF) throw EngineArgumentError(std::string("Asset bundle entry ") + what + " is too long.");
    PutUint(out, s.size(), 2);
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

const char* AssetTypeName(AssetType type) {
    const auto i = static_cast<std::uint8_t>(type);
    return i < kAssetTypeCount ? kTypeNames[i] : "unknown";
}

bool ParseAssetType(const std::string& name, AssetType& type) {
    for (std::uint8_t i = 0; i < kAssetTypeCount; ++i) {
        if (name == kTypeNames[i]) {
            type = static_cast<AssetType>(i);
            return true;
        }
    }
    return false;
}

std::vector<std::uint8_t> AssetBundleFile::Write(const std::vector<AssetBundleEntry>& entries) {
    std::set<std::string> guids;
    std::size_t tableSize = kHeaderSize;
    for (const AssetBundleEntry& e : entries) {
        if (e.guid.empty()) throw EngineArgumentError("Asset bundle entry has no GUID.");
        if (!guids.insert(e.guid).second) throw EngineArgumentError("Asset bundle lists GUID '" + e.guid + "' twice.");
        tableSize += kMinEntrySize + e.guid.size() + e.name.size();
    }
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    PutUint(out, kFormatVersion, 4);
    PutUint(out, entries.size(), 4);
    std::uint64_t offset = tableSize;
    for (const AssetBundleEntry& e : entries) {
        PutText(out, e.guid, "GUID");
        PutText(out, e.name, "name");
        out.push_back(static_cast<std::uint8_t>(e.type));
        PutUint(out, offset, 8);
        PutUint(out, e.payload.size(), 8);
        offset += e.payload.size();
    }
    for (const AssetBundleEntry& e : entries) out.insert(out.end(), e.payload.begin(), e.payload.end());
    return out;
}

namespace {

struct Range {
    std::uint64_t offset, length;
};

// A file read through a small window, with the span cursor's interface: every
// read is bounded by the file's length.
class FileCursor {
public:
    explicit FileCursor(const std::filesystem::path& path) : in_(path, std::ios::binary) {
        if (!in_) throw StoredFormatError("Asset bundle '" + path.string() + "' cannot be read.");
        std::error_code ec;
        size_ = std::filesystem::file_size(path, ec);
        if (ec) throw StoredFormatError("Asset bundle '" + path.string() + "' cannot be read.");
    }
    std::uint64_t Uint(std::size_t width) {
        std::uint8_t b[8] = {};
        Read(b, width);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(b[i]) << (8 * i);
        return v;
    }
    std::string Text() {
        std::string s(static_cast<std::size_t>(Uint(2)), '\0');
        Read(s.data(), s.size());
        return s;
    }
    std::uint64_t position() const { return pos_; }
    std::uint64_t remaining() const { return size_ - pos_; }
    std::uint64_t size() const { return size_; }

private:
    void Read(void* out, std::size_t n) {
        if (n > remaining()) throw StoredFormatError("Asset bundle ends early.");
        if (!in_.read(static_cast<char*>(out), static_cast<std::streamsize>(n))) {
            throw StoredFormatError("Asset bundle cannot be read.");
        }
        pos_ += n;
    }
    std::ifstream in_;
    std::uint64_t size_ = 0;
    std::uint64_t pos_ = 0;
};

// The header and the entry table of a file of `size` bytes, every rule checked;
// the entries come without their payloads, whose ranges are returned beside them.
template <class In>
std::vector<AssetBundleEntry> ReadTable(In& in, std::uint64_t size, std::vector<Range>& ranges) {
    std::uint8_t magic[sizeof(AssetBundleFile::kMagic)] = {};
    if (in.remaining() >= sizeof(magic)) {
        for (std::uint8_t& b : magic) b = static_cast<std::uint8_t>(in.Uint(1));
    }
    if (std::memcmp(magic, AssetBundleFile::kMagic, sizeof(magic)) != 0) {
        throw StoredFormatError("Not an asset bundle: wrong magic.");
    }
    const std::uint64_t version = in.Uint(4);
    if (version != AssetBundleFile::kFormatVersion) {
        throw StoredFormatError("Asset bundle format version " + std::to_string(version) + " is not supported.");
    }
    const std::uint64_t count = in.Uint(4);
    if (count > in.remaining() / kMinEntrySize) throw StoredFormatError("Asset bundle entry count runs past the end.");

    // Grown entry by entry: the count is checked against the bytes, not trusted for memory.
    std::vector<AssetBundleEntry> entries;
    ranges.clear();
    std::set<std::string> guids;
    for (std::uint64_t i = 0; i < count; ++i) {
        AssetBundleEntry& e = entries.emplace_back();
        e.guid = in.Text();
        e.name = in.Text();
        const std::uint64_t type = in.Uint(1);
        if (type >= kAssetTypeCount)
            throw StoredFormatError("Asset bundle entry has unknown type " + std::to_string(type) + ".");
        e.type = static_cast<AssetType>(type);
        const std::uint64_t offset = in.Uint(8);
        ranges.push_back({offset, in.Uint(8)});
        if (e.guid.empty()) throw StoredFormatError("Asset bundle entry has no GUID.");
        if (!guids.insert(e.guid).second) throw StoredFormatError("Asset bundle lists GUID '" + e.guid + "' twice.");
    }
    const std::uint64_t tableEnd = in.position();
    for (const Range& r : ranges) {
        if (r.offset < tableEnd || r.offset > size || r.length > size - r.offset) {
            throw StoredFormatError("Asset bundle payload range lies outside the file.");
        }
    }
    std::vector<std::size_t> order(ranges.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return ranges[a].offset < ranges[b].offset; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Range& prev = ranges[order[i - 1]];
        if (prev.offset + prev.length > ranges[order[i]].offset)
            throw StoredFormatError("Asset bundle payloads overlap.");
    }
    return entries;
}

}  // namespace

std::vector<AssetBundleEntry> AssetBundleFile::Read(std::span<const std::uint8_t> bytes) {
    Cursor in(bytes);
    std::vector<Range> ranges;
    std::vector<AssetBundleEntry> entries = ReadTable(in, bytes.size(), ranges);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(ranges[i].offset);
        entries[i].payload.assign(first, first + static_cast<std::ptrdiff_t>(ranges[i].length));
    }
    return entries;
}

void AssetBundleFile::CheckFile(const std::filesystem::path& path) {
    FileCursor in(path);
    std::vector<Range> ranges;
    (void)ReadTable(in, in.size(), ranges);
}

}  // namespace qor::engine
