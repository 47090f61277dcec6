/*
 * Reads and writes the three container files as counted sections of records over a
 * ZubStringIndexedFile. The entry points that take a path or bytes load the whole content into
 * such a reader and pass it to the overload that pulls the sections out in a fixed order. Writing
 * runs the same sequence into a buffer, which then goes to disk. No field tags are written here,
 * so each Read must take its fields in exactly the order and width that the matching Write puts
 * them.
 */
#include "assets/files/zub_catalogue_files.h"

#include "assets/files/zub_file_name.h"
#include "assets/files/zub_hash_utility.h"
#include "foundation/errors/errors.h"

namespace qor {

namespace {

// The smallest record of each kind, for checking counts against the bytes left.
constexpr std::size_t kFileInfoBytes = 4 + 4 + 4 + 4;
// Name, path, guid, the isSprite byte, the dependency count and the bundle: 21 bytes, with the
// dependency list taken as empty. A sum larger than a real record would make a valid count near
// the end of the data look too big, so variable parts count at their minimum.
constexpr std::size_t kAssetInfoBytes = 4 + 4 + 4 + 1 + 4 + 4;
constexpr std::size_t kFileStateBytes = 4 + 4 + 4;
constexpr std::size_t kAssetStateBytes = 4 + 4 + 4 + 4;
constexpr std::size_t kDownloadItemBytes = 4 + 4 + 4 + 1 + 1 + 4;
constexpr std::size_t kStringBytes = 4;

// `count` is one past the highest value, and the enumerators must run from 0 without gaps. With a
// count of 2, the values 0 and 1 pass while -1 and 2 throw FormatError. A new enumerator needs a
// higher count at the call as well, or files that use it are refused.
template <class E>
E ReadEnum(ZubStringIndexedFile& file, std::int32_t count, const char* what) {
    const std::int32_t v = file.ReadInt();
    if (v < 0 || v >= count) throw FormatError(std::string("Unknown ") + what + " " + std::to_string(v) + ".");
    return static_cast<E>(v);
}

std::vector<std::string> ReadStrings(ZubStringIndexedFile& file) {
    // Checking the count at 4 bytes per string comes before the reserve, so a damaged count fails
    // here instead of asking for a huge allocation.
    const std::int32_t n = file.ReadCount(kStringBytes);
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) out.push_back(file.ReadString());
    return out;
}

void WriteStrings(ZubStringIndexedFile& file, const std::vector<std::string>& values) {
    file.WriteInt(static_cast<std::int32_t>(values.size()));
    for (const std::string& s : values) file.Write(s);
}

void ReadFileInfo(ZubStringIndexedFile& file, ZubFileInfoChunk& c, const char* what) {
    c.name = file.ReadString();
    // Checked as soon as it is read, so a record with a refused name never reaches a map or
    // becomes a path.
    CheckZubFileName(c.name, what);
    c.hash = file.ReadBytes();
    c.size = file.ReadInt();
    c.location = ReadEnum<ZubFileLocation>(file, 2, "file location");
}

void WriteFileInfo(ZubStringIndexedFile& file, const ZubFileInfoChunk& c, const char* what) {
    // The same check as on reading, made before the record's first field goes out: a name that
    // could not be read back is not written.
    CheckZubFileName(c.name, what);
    file.Write(c.name);
    file.WriteBytes(c.hash);
    file.WriteInt(c.size);
    file.WriteInt(static_cast<std::int32_t>(c.location));
}

void ReadFileState(ZubStringIndexedFile& file, ZubFileStateChunk& c, const char* what) {
    c.name = file.ReadString();
    CheckZubFileName(c.name, what);
    c.hash = file.ReadBytes();
    c.size = file.ReadInt();
}

void WriteFileState(ZubStringIndexedFile& file, const ZubFileStateChunk& c, const char* what) {
    CheckZubFileName(c.name, what);
    file.Write(c.name);
    file.WriteBytes(c.hash);
    file.WriteInt(c.size);
}

// One counted section of records added under their key.
template <class Chunk, class KeyOf>
void ReadSection(ZubStringIndexedFile& file, std::size_t minBytes, ZubOrderedMap<Chunk>& into, KeyOf key) {
    const std::int32_t n = file.ReadCount(minBytes);
    into.Reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        Chunk c;
        c.Read(file);
        // The key is a copy taken before the chunk is moved from; a reference into the chunk would
        // not survive the move into the map.
        std::string k = key(c);
        // A second record with the same key makes Add throw ArgumentError, which ends the whole
        // read.
        into.Add(k, std::move(c));
    }
}

// Only the chunks are stored, not their keys. Reading derives the key again from the chunk's name
// or guid, so an entry must be filed under that same field or it comes back under another key.
template <class Chunk>
void WriteSection(ZubStringIndexedFile& file, const ZubOrderedMap<Chunk>& map) {
    file.WriteInt(static_cast<std::int32_t>(map.size()));
    for (const auto& [key, chunk] : map) chunk.Write(file);
}

// Decides by name and digest together. An entry whose name and hash both match the base takes the
// base's location, which may itself be Download; a new name or a different hash gives Download.
// Any location set before is overwritten, and entries found only in the base are ignored.
template <class Map>
void UpdateLocations(Map& entries, const Map& base) {
    for (auto& [name, entry] : entries) {
        const auto* old = base.Find(name);
        entry.location = old != nullptr && ZubHashUtility::AreEqual(old->hash, entry.hash) ? old->location
                                                                                           : ZubFileLocation::Download;
    }
}

const auto kByName = [](const auto& c) { return c.name; };
const auto kByGuid = [](const auto& c) { return c.guid; };

// Takes the bytes by value so they can be moved into the reader. The reader is a local lvalue,
// which selects the ReadFromFile overload that does the parsing.
template <class File>
File ReadWhole(std::vector<std::uint8_t> bytes) {
    ZubStringIndexedFile file(std::move(bytes));
    return File::ReadFromFile(file);
}

}  // namespace

// Bundles and resources share one layout; the last argument only names the kind in the error text.
void ZubBundleInfoChunk::Read(ZubStringIndexedFile& file) { ReadFileInfo(file, *this, "bundle"); }
void ZubBundleInfoChunk::Write(ZubStringIndexedFile& file) const { WriteFileInfo(file, *this, "bundle"); }
void ZubResourceInfoChunk::Read(ZubStringIndexedFile& file) { ReadFileInfo(file, *this, "resource"); }
void ZubResourceInfoChunk::Write(ZubStringIndexedFile& file) const { WriteFileInfo(file, *this, "resource"); }
void ZubBundleStateChunk::Read(ZubStringIndexedFile& file) { ReadFileState(file, *this, "bundle"); }
void ZubBundleStateChunk::Write(ZubStringIndexedFile& file) const { WriteFileState(file, *this, "bundle"); }
void ZubResourceStateChunk::Read(ZubStringIndexedFile& file) { ReadFileState(file, *this, "resource"); }
void ZubResourceStateChunk::Write(ZubStringIndexedFile& file) const { WriteFileState(file, *this, "resource"); }

void ZubAssetInfoChunk::Read(ZubStringIndexedFile& file) {
    name = file.ReadString();
    path = file.ReadString();
    guid = file.ReadString();
    // The flag sits between the guid and the dependencies in the file, although the struct
    // declares it last. The file order is the one that counts.
    isSprite = file.ReadBool();
    dependencies = ReadStrings(file);
    bundle = file.ReadString();
}

void ZubAssetInfoChunk::Write(ZubStringIndexedFile& file) const {
    file.Write(name);
    file.Write(path);
    file.Write(guid);
    file.WriteBool(isSprite);
    WriteStrings(file, dependencies);
    file.Write(bundle);
}

void ZubAssetStateChunk::Read(ZubStringIndexedFile& file) {
    guid = file.ReadString();
    dependencies = ReadStrings(file);
    // In this record the digest stands between the dependencies and the bundle. Moving it here
    // without the same move in Write would shift each later field.
    hash = file.ReadBytes();
    bundle = file.ReadString();
}

void ZubAssetStateChunk::Write(ZubStringIndexedFile& file) const {
    file.Write(guid);
    WriteStrings(file, dependencies);
    file.WriteBytes(hash);
    file.Write(bundle);
}

namespace {
// Starts an item as not yet done: both flags are cleared even if the item was used before. The
// catalogue's location is not carried over, and the 32-bit size widens to 64 bits.
void CopyItem(ZubDownloadItemChunk& item, const ZubFileInfoChunk& from, ZubDownloadItemType type) {
    item.name = from.name;
    item.hash = from.hash;
    item.size = from.size;
    item.type = type;
    item.downloaded = false;
    item.recompressed = false;
}
}  // namespace

// The overload picks the item type from the chunk's static type. Bundle and resource chunks have
// the same fields, so after the copy `type` is all that tells them apart.
void ZubDownloadItemChunk::CopyFrom(const ZubBundleInfoChunk& bundle) {
    CopyItem(*this, bundle, ZubDownloadItemType::Bundle);
}
void ZubDownloadItemChunk::CopyFrom(const ZubResourceInfoChunk& resource) {
    CopyItem(*this, resource, ZubDownloadItemType::Resource);
}

void ZubDownloadItemChunk::Read(ZubStringIndexedFile& file) {
    name = file.ReadString();
    CheckZubFileName(name, "download item");
    hash = file.ReadBytes();
    size = file.ReadInt();
    downloaded = file.ReadBool();
    recompressed = file.ReadBool();
    type = ReadEnum<ZubDownloadItemType>(file, 2, "download item type");
}

void ZubDownloadItemChunk::Write(ZubStringIndexedFile& file) const {
    CheckZubFileName(name, "download item");
    file.Write(name);
    file.WriteBytes(hash);
    // Going through the unsigned type keeps exactly the low 32 bits. Sizes from 0 to 2147483647
    // come back unchanged.
    file.WriteInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(size)));
    file.WriteBool(downloaded);
    file.WriteBool(recompressed);
    file.WriteInt(static_cast<std::int32_t>(type));
}

std::string ZubDownloadItemChunk::ToString() const {
    return std::string("[") + (downloaded ? "✓" : "✗") + "] " + name + ": " + std::to_string(size) + "B";
}

// ---- asset info file

std::string ZubAssetInfoFile::GetFilename(const std::string& versionId) {
    return "asset_info_" + versionId + ".zubinfo";
}

ZubAssetInfoFile ZubAssetInfoFile::ReadFromFile(const std::filesystem::path& path) {
    return ReadWhole<ZubAssetInfoFile>(ZubStringIndexedFile::ReadFileBytes(path));
}

ZubAssetInfoFile ZubAssetInfoFile::ReadFromFile(std::span<const std::uint8_t> bytes) {
    // Copies the bytes into a vector, so the caller's buffer is not needed once this returns.
    return ReadWhole<ZubAssetInfoFile>({bytes.begin(), bytes.end()});
}

// Section order is bundles, assets, resources, which differs from the state file's. Bundles and
// resources are keyed by name, assets by guid.
ZubAssetInfoFile ZubAssetInfoFile::ReadFromFile(ZubStringIndexedFile& file) {
    ZubAssetInfoFile info;
    ReadSection(file, kFileInfoBytes, info.bundles, kByName);
    ReadSection(file, kAssetInfoBytes, info.assets, kByGuid);
    ReadSection(file, kFileInfoBytes, info.resources, kByName);
    return info;
}

void ZubAssetInfoFile::WriteToStringIndexFile(ZubStringIndexedFile& file) const {
    WriteSection(file, bundles);
    WriteSection(file, assets);
    WriteSection(file, resources);
}

void ZubAssetInfoFile::WriteToFile(const std::filesystem::path& path) const {
    ZubStringIndexedFile file;
    // The content is built completely before the path is touched, so a refused name throws while a
    // file already at that path is still intact.
    WriteToStringIndexFile(file);
    file.WriteToFile(path);
}

// Bundles are compared with bundles only, and resources need their own call below. A name that was
// a resource in the base counts as new here.
void ZubAssetInfoFile::UpdateBundleLocations(const ZubAssetInfoFile& baseFile) {
    UpdateLocations(bundles, baseFile.bundles);
}
void ZubAssetInfoFile::UpdateResourceLocations(const ZubAssetInfoFile& baseFile) {
    UpdateLocations(resources, baseFile.resources);
}

// ---- asset state file

std::string ZubAssetStateFile::GetFilename(const std::string& versionId) {
    return "asset_state_" + versionId + ".zubstate";
}

ZubAssetStateFile ZubAssetStateFile::ReadFromFile(const std::filesystem::path& path) {
    return ReadWhole<ZubAssetStateFile>(ZubStringIndexedFile::ReadFileBytes(path));
}

ZubAssetStateFile ZubAssetStateFile::ReadFromFile(std::span<const std::uint8_t> bytes) {
    return ReadWhole<ZubAssetStateFile>({bytes.begin(), bytes.end()});
}

// The version string comes first, then assets, bundles and resources.
ZubAssetStateFile ZubAssetStateFile::ReadFromFile(ZubStringIndexedFile& file) {
    ZubAssetStateFile state;
    state.versionId = file.ReadString();
    ReadSection(file, kAssetStateBytes, state.assets, kByGuid);
    ReadSection(file, kFileStateBytes, state.bundles, kByName);
    ReadSection(file, kFileStateBytes, state.resources, kByName);
    return state;
}

void ZubAssetStateFile::WriteToStringIndexFile(ZubStringIndexedFile& file) const {
    file.Write(versionId);
    WriteSection(file, assets);
    WriteSection(file, bundles);
    WriteSection(file, resources);
}

void ZubAssetStateFile::WriteToFile(const std::filesystem::path& path) const {
    ZubStringIndexedFile file;
    WriteToStringIndexFile(file);
    file.WriteToFile(path);
}

// ---- download list

ZubDownloadListFile ZubDownloadListFile::ReadFromFile(const std::filesystem::path& path) {
    return ReadWhole<ZubDownloadListFile>(ZubStringIndexedFile::ReadFileBytes(path));
}

ZubDownloadListFile ZubDownloadListFile::ReadFromBytes(std::span<const std::uint8_t> bytes) {
    return ReadWhole<ZubDownloadListFile>({bytes.begin(), bytes.end()});
}

ZubDownloadListFile ZubDownloadListFile::ReadFromFile(ZubStringIndexedFile& file) {
    ZubDownloadListFile list;
    list.version = file.ReadString();
    const std::int32_t n = file.ReadCount(kDownloadItemBytes);
    list.items.reserve(static_cast<std::size_t>(n));
    // Each item is built in place in the list. The items are a vector and not a keyed map, so
    // repeated names are accepted and kept in file order.
    for (std::int32_t i = 0; i < n; ++i) list.items.emplace_back().Read(file);
    return list;
}

void ZubDownloadListFile::WriteToStringIndexFile(ZubStringIndexedFile& file) const {
    file.Write(version);
    file.WriteInt(static_cast<std::int32_t>(items.size()));
    for (const ZubDownloadItemChunk& item : items) item.Write(file);
}

void ZubDownloadListFile::WriteToFile(const std::filesystem::path& path) const {
    ZubStringIndexedFile file;
    WriteToStringIndexFile(file);
    file.WriteToFile(path);
}

std::future<void> ZubDownloadListFile::WriteToFileAsync(const std::filesystem::path& path) const {
    ZubStringIndexedFile file;
    // Serialising happens on the calling thread, so a refused name throws from this call and not
    // through the future.
    WriteToStringIndexFile(file);
    return file.WriteToFileAsync(path);
}

// Adds up finished and unfinished items alike, in 64 bits so that many files cannot overflow a
// 32-bit sum. With 300 bytes done and 200 to go this gives 500, and CalculateDownloadedSize gives
// 300. Delete items are not included.
std::int64_t ZubDownloadListFile::CalculateTotalDownloadSize() const {
    std::int64_t total = 0;
    for (const auto& item : items) total += item.size;
    return total;
}

std::int64_t ZubDownloadListFile::CalculateDownloadedSize() const {
    std::int64_t total = 0;
    for (const auto& item : items) total += item.downloaded ? item.size : 0;
    return total;
}

// Tests the flags and not the sizes: an unfinished item of 0 bytes would leave both size sums
// equal. An empty list counts as complete.
bool ZubDownloadListFile::HasAllDownloaded() const {
    for (const auto& item : items) {
        if (!item.downloaded) return false;
    }
    return true;
}

int ZubDownloadListFile::CalculateRecompressed() const {
    int n = 0;
    for (const auto& item : items) n += item.recompressed ? 1 : 0;
    return n;
}

// Counts bundle items only: three bundles and two resources give 3, while items.size() is 5.
int ZubDownloadListFile::CalculateCount() const {
    int n = 0;
    for (const auto& item : items) n += item.type == ZubDownloadItemType::Bundle ? 1 : 0;
    return n;
}

// Looks at resources as well as bundles, so one item of either type without the flag makes it
// false. An empty list gives true.
bool ZubDownloadListFile::AllCompressed() const {
    for (const auto& item : items) {
        if (!item.recompressed) return false;
    }
    return true;
}

}  // namespace qor
