// Script chunk lookup for the native require, and the packed chunk collections.
#include "script/qor_lua_file_loader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "foundation/stream/binary_stream.h"
#include "foundation/util/utilities_path.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

namespace {
// The four bytes are written and compared one by one, with no terminating zero, so byte order
// plays no part in them.
constexpr std::uint8_t kMagic[4] = {'Q', 'L', 'F', 'C'};
// Read accepts this number alone, so a change to the layout that Write produces needs a new number
// here, and files packed before it are then refused.
constexpr std::uint32_t kVersion = 1;
}  // namespace

// A linear scan, so among duplicate paths the earlier entry hides the later one. The result points
// into `entries`: adding or removing entries makes it dangle.
const QorLuaFileEntry* QorLuaFileCollection::GetFileEntry(const std::string& relativePath) const {
    for (const auto& e : entries)
        if (e.relativePath == relativePath) return &e;
    return nullptr;
}

// The order of the writes must match the reads in Read. An entry "a.lua" with 3 bytes of content
// takes 4 + 5 + 4 + 3 = 16 bytes after the 12-byte header.
std::vector<std::uint8_t> QorLuaFileCollection::Write() const {
    BinaryWriter w;
    w.WriteBytes(kMagic, 4);
    w.WriteUInt32(kVersion);
    w.WriteUInt32(static_cast<std::uint32_t>(entries.size()));
    for (const auto& e : entries) {
        w.WriteUInt32(static_cast<std::uint32_t>(e.relativePath.size()));
        w.WriteBytes(e.relativePath.data(), e.relativePath.size());
        // A null `bytes` is written as length zero, so Read gives it back as an empty vector and
        // no longer as null.
        const std::size_t n = e.bytes ? e.bytes->size() : 0;
        w.WriteUInt32(static_cast<std::uint32_t>(n));
        if (n) w.WriteBytes(e.bytes->data(), n);
    }
    return w.Take();
}

// Paths and contents are copied out of the span, so the caller may free its buffer as soon as this
// returns. Any failure throws before a collection is returned, so no half-read one gets out.
QorLuaFileCollection QorLuaFileCollection::Read(std::span<const std::uint8_t> bytes) {
    BinaryReader r(bytes);
    const auto magic = r.ReadBytes(4);
    if (!std::equal(magic.begin(), magic.end(), kMagic)) throw FormatError("Not a Lua chunk collection.");
    if (r.ReadUInt32() != kVersion) throw FormatError("Unknown Lua chunk collection version.");
    const std::uint32_t count = r.ReadUInt32();
    // Each entry takes at least 8 bytes: a larger count cannot be true.
    if (count > r.Remaining() / 8) throw FormatError("Lua chunk collection counts more entries than it holds.");
    QorLuaFileCollection c;
    // The count was checked against the remaining bytes first, so a damaged header cannot ask for
    // a huge reservation: with 80 bytes left, at most 10 entries get this far.
    c.entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        QorLuaFileEntry e;
        const auto path = r.ReadBytes(r.ReadUInt32());
        e.relativePath.assign(reinterpret_cast<const char*>(path.data()), path.size());
        const auto data = r.ReadBytes(r.ReadUInt32());
        e.bytes = std::make_shared<const std::vector<std::uint8_t>>(data.begin(), data.end());
        c.entries.push_back(std::move(e));
    }
    // A count lower than the number of entries packed ends up here too, instead of silently
    // dropping the rest.
    if (r.Remaining() != 0) throw FormatError("Bytes after the end of the Lua chunk collection.");
    return c;
}

// Nothing is cached: each call reads and parses the file again. Errors from Read pass through to
// the caller.
std::shared_ptr<const QorLuaFileCollection> QorLuaCollectionFolder::LoadByName(const std::string& name) {
    const auto path = folder_ / (name + ".bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw KeyNotFoundError("Cannot find asset '" + name + "'");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<const QorLuaFileCollection>(QorLuaFileCollection::Read(bytes));
}

// This counts the request and frees nothing: the memory goes when the last shared pointer to the
// collection or to its chunks does.
void QorLuaCollectionFolder::UnloadAsync(const std::shared_ptr<const QorLuaFileCollection>& collection) {
    if (collection) ++unloads_;
}

// The source is kept as a plain pointer. A load that throws passes straight to the caller, so
// Initialize returns normally only after both collections were asked for.
void QorLuaFileLoader::Initialize(IQorLuaCollectionSource& source) {
    source_ = &source;
    basePath_ = source.streamingAssetsPath() / "LuaScripts";
    collection_ = source.LoadByName(QorLuaFileCollection::Name);
    recyclableCollection_ = source.LoadByName(QorLuaFileCollection::RecyclableName);
}

// Paths are tried in the order they were added, and with none added every lookup fails. An empty
// string is a usable path: Join then leaves the file name as it is.
void QorLuaFileLoader::AddSearchPath(const std::string& path) { searchPaths_.push_back(path); }

// "game.ui.main" and "game.ui.main.lua" both become "game/ui/main.lua". The suffix has to go
// before the dots are replaced, or the second would become "game/ui/main/lua.lua".
std::string QorLuaFileLoader::ModuleFileName(const std::string& name) {
    std::string n = name;
    if (n.size() >= 4 && n.compare(n.size() - 4, 4, ".lua") == 0) n.resize(n.size() - 4);
    std::replace(n.begin(), n.end(), '.', '/');
    return n + ".lua";
}

// "lib" and "lib/" both join with "a.lua" to "lib/a.lua". A file name that starts with a slash
// ignores the search path and keeps its slash.
std::string QorLuaFileLoader::Join(const std::string& searchPath, const std::string& filename) {
    std::string joined;
    if (searchPath.empty() || (!filename.empty() && filename[0] == '/'))
        joined = filename;
    else if (searchPath.back() == '/')
        joined = searchPath + filename;
    else
        joined = searchPath + "/" + filename;
    // Entry paths use forward slashes and are compared exactly, so a backslash left in a search
    // path would make every lookup under it miss.
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

// The search path is the outer loop: a hit in the recyclable collection under the first path wins
// over one in the main collection under the second.
const QorLuaFileEntry* QorLuaFileLoader::FindEntry(const std::string& filename) const {
    for (const std::string& searchPath : searchPaths_) {
        const std::string path = Join(searchPath, filename);
        for (const auto* collection : {collection_.get(), recyclableCollection_.get()})
            if (collection)
                if (const QorLuaFileEntry* e = collection->GetFileEntry(path)) return e;
    }
    return nullptr;
}

// `filename` is written only when a chunk is returned; on failure the caller's string keeps its
// old value.
std::shared_ptr<const std::vector<std::uint8_t>> QorLuaFileLoader::LoadContentFromBinary(const std::string& name,
                                                                                         std::string& filename) const {
    const std::string file = ModuleFileName(name);
    const QorLuaFileEntry* entry = FindEntry(file);
    // A synchronised override serves its bytes under the chunk's path; a new
    // script has no packed entry, so each search path's name is asked.
    std::vector<std::string> paths;
    if (entry) {
        paths.push_back(entry->relativePath);
    } else {
        for (const std::string& searchPath : searchPaths_) paths.push_back(Join(searchPath, file));
    }
    for (const std::string& path : paths) {
        if (auto bytes = ReadOverride(path)) {
            filename = path;
            return bytes;
        }
    }
    if (!entry) {
        engine::LogError("Code Error, Update Client");
        return nullptr;
    }
    filename = entry->relativePath;
    // An entry without bytes is served as an empty chunk, so that a null result keeps the single
    // meaning of "not found".
    return entry->bytes ? entry->bytes : std::make_shared<const std::vector<std::uint8_t>>();
}

// Having no override is the normal case and returns null without a log; a file that is named but
// cannot be used is logged, and the caller goes on to the packed chunk.
std::shared_ptr<const std::vector<std::uint8_t>> QorLuaFileLoader::ReadOverride(const std::string& relativePath) {
    const std::optional<std::string> path = QorService<IQorLuaOverrideFiles>::use().OverridePath(relativePath);
    if (!path) return nullptr;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > IQorLuaOverrideFiles::kMaxBytes) {
        QorLogger::Error(
            {"QOR", "Lua"}, "The override of '{0}' is not read: {1}", relativePath,
            ec ? ec.message() : "it is over " + std::to_string(IQorLuaOverrideFiles::kMaxBytes) + " bytes");
        return nullptr;
    }
    std::ifstream in(*path, std::ios::binary);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
    // A file that shrank after it was measured fails the full-length read and is dropped, so a
    // truncated script is not run. An empty file does count as an override and yields an empty
    // chunk.
    if (!in || !in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size))) {
        QorLogger::Error({"QOR", "Lua"}, "The override of '{0}' cannot be read.", relativePath);
        return nullptr;
    }
    return bytes;
}

// From here on FindEntry sees the main collection alone, so modules packed in the recyclable one
// must have been required before. A second call finds the pointer null and unloads nothing.
void QorLuaFileLoader::RequireFileCompleted() {
    if (!collection_) return;
    if (recyclableCollection_ && source_) source_->UnloadAsync(recyclableCollection_);
    recyclableCollection_.reset();
}

// The source is told before the pointers are dropped, because it needs them to know what to
// unload. The search paths stay.
void QorLuaFileLoader::Dispose() {
    if (source_) {
        source_->UnloadAsync(collection_);
        source_->UnloadAsync(recyclableCollection_);
    }
    collection_.reset();
    recyclableCollection_.reset();
}

std::optional<std::string> QorLuaFileLoader::Load(const std::string& name, std::string& filename) const {
    const std::string file = ModuleFileName(name);
    for (const std::string& searchPath : searchPaths_) {
        const std::string relative = Join(searchPath, file);
        const std::filesystem::path full = basePath_ / relative;
        std::error_code ec;
        // With the error code form, a path that cannot be examined counts as absent and the next
        // search path is tried instead of throwing.
        if (!std::filesystem::is_regular_file(full, ec)) continue;
        std::string asGiven = full.string();
        std::replace(asGiven.begin(), asGiven.end(), '/', '\\');
        std::string onDisk = QorPathUtility::GetExactPathName(full.string());
        std::replace(onDisk.begin(), onDisk.end(), '/', '\\');
        // Wrong casing is logged but the file is still served. Both strings had their slashes made
        // alike first, so a difference in separators alone does not raise the error.
        if (asGiven != onDisk) QorLogger::Error({"QOR", "Lua"}, "Lua file casing error: " + name + "\n" + onDisk);
        std::ifstream in(full, std::ios::binary);
        filename = relative;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return std::nullopt;
}

}  // namespace qor
