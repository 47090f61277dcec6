/*
 * Stores definition collections and preload lists as framed byte buffers and reads them back. A
 * load checks the frame first, then reads the entries in file order, and for a collection each
 * entry parses the header inside its own content to fill its dependency lists. The lookups by path
 * and GUID go through two maps of positions in `entries`. Load builds those maps as its last step,
 * so code that changes `entries` afterwards must call OnAfterDeserialize before it looks anything
 * up.
 */
#include "data/defs/def_binary_collection.h"

#include <algorithm>

#include "foundation/errors/errors.h"

namespace qor {
namespace {

// The frame both stored forms share: magic, version 1, then an entry count that
// must fit the bytes left at `minEntrySize` each.
std::int32_t ReadFrame(BinaryReader& r, const std::string& name, const char* magic, const char* kind,
                       std::int32_t fileVersion, std::uint64_t minEntrySize) {
    const auto m = r.ReadBytes(4);
    if (!std::equal(m.begin(), m.end(), magic)) throw FormatError(name + ": not a " + kind + ".");
    const std::int32_t version = r.ReadInt32();
    if (version != fileVersion)
        throw FormatError(name + ": unknown " + kind + " version " + std::to_string(version) + ".");
    const std::int32_t count = r.ReadInt32();
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 60 bytes
    // left and a minimum of 6, a count of 10 passes and 11 is refused before any entry is read.
    if (count < 0 || static_cast<std::uint64_t>(count) > r.Remaining() / minEntrySize)
        throw FormatError(name + ": the entry count " + std::to_string(count) + " does not fit the file.");
    return count;
}

}  // namespace

// The body reads `path` and `content`, so both must be set by the initialiser list first. A bad
// header throws out of the constructor, and no entry comes to exist.
QorDefBinaryEntry::QorDefBinaryEntry(std::string p, std::string g, std::vector<std::uint8_t> c)
    : path(std::move(p)), guid(std::move(g)), content(std::move(c)) {
    InitializeDependencies();
}

// Needed after `content` is replaced, since the lists are derived from it. If the new header is
// bad this throws with the lists left empty, not with the old values.
void QorDefBinaryEntry::RefreshDependencies() {
    dependencies.Clear();
    InitializeDependencies();
}

void QorDefBinaryEntry::InitializeDependencies() {
    const std::string what = "definition entry '" + path + "'";
    BinaryReader reader(content);
    // Reported as a FormatError, the type Load catches for each entry, so content this short costs
    // one entry and not the collection.
    if (reader.Remaining() < 4) throw FormatError(what + ": the content ends before its header.");
    // The first four bytes are skipped; the header starts at offset 4.
    reader.ReadInt32();
    QorDefFileHeader header;
    header.Read(reader, what);
    dependencies.confDependencies = std::move(header.confDependencyGroup);
    dependencies.subMapInfos = std::move(header.subMapInfoGroup);
    dependencies.unityAssetDependencies = std::move(header.unityAssetGroup);
}

const QorDefBinaryEntry* QorDefBinaryCollection::GetContentEntryByPath(const QorString& path) const {
    // A null key is a caller's error, while an unknown key is an ordinary miss and returns null.
    if (!path) throw ArgumentNullError("key");
    const auto it = pathToEntries_.find(*path);
    return it == pathToEntries_.end() ? nullptr : &entries[it->second];
}

const QorDefBinaryEntry* QorDefBinaryCollection::GetContentEntryByGUID(const QorString& guid) const {
    if (!guid) throw ArgumentNullError("key");
    const auto it = guidToEntries_.find(*guid);
    return it == guidToEntries_.end() ? nullptr : &entries[it->second];
}

// Clearing first drops the keys of entries that are gone. If entries 0 and 3 share a path, the
// path maps to 3, but entry 0 stays in the vector and can still be found by a GUID of its own.
void QorDefBinaryCollection::OnAfterDeserialize() {
    pathToEntries_.clear();
    guidToEntries_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        pathToEntries_[entries[i].path] = i;
        guidToEntries_[entries[i].guid] = i;
    }
}

// The write order must match the read order in Load. Dependencies and lookup maps are not stored,
// because Load derives both again.
std::vector<std::uint8_t> QorDefBinaryCollection::Save() const {
    BinaryWriter w;
    w.WriteBytes("QDBC", 4);
    w.WriteInt32(FileVersion);
    w.WriteInt32(static_cast<std::int32_t>(entries.size()));
    for (const auto& e : entries) {
        w.WriteString(e.path);
        w.WriteString(e.guid);
        w.WriteInt32(static_cast<std::int32_t>(e.content.size()));
        w.WriteBytes(e.content.data(), e.content.size());
    }
    w.WriteInt32(static_cast<std::int32_t>(scriptCompDefinitionContent.size()));
    w.WriteBytes(scriptCompDefinitionContent.data(), scriptCompDefinitionContent.size());
    return w.Take();
}

QorDefBinaryCollection QorDefBinaryCollection::Load(std::span<const std::uint8_t> bytes, std::string_view what,
                                                    std::vector<std::string>& errors) {
    const std::string name(what);
    QorDefBinaryCollection c;
    try {
        BinaryReader r(bytes);
        // An entry takes at least 6 bytes (two empty strings and a length).
        const std::int32_t count = ReadFrame(r, name, "QDBC", "definition collection", FileVersion, 6);
        for (std::int32_t i = 0; i < count; ++i) {
            std::string path = r.ReadString();
            std::string guid = r.ReadString();
            const std::int32_t size = r.ReadInt32();
            if (size < 0 || static_cast<std::uint64_t>(size) > r.Remaining())
                throw FormatError(name + ": entry '" + path + "' claims " + std::to_string(size) +
                                  " bytes of content but " + std::to_string(r.Remaining()) + " remain.");
            // The content is taken from the reader before the entry is built, so a rejected entry
            // still leaves the reader at the start of the next one.
            const auto data = r.ReadBytes(static_cast<std::size_t>(size));
            try {
                // When the constructor throws, emplace_back leaves the vector as it was, so a
                // rejected entry leaves no gap.
                c.entries.emplace_back(std::move(path), std::move(guid),
                                       std::vector<std::uint8_t>(data.begin(), data.end()));
            } catch (const FormatError& e) {
                errors.push_back(name + ": " + e.what());
            }
        }
        const std::int32_t size = r.ReadInt32();
        // The block must fill the rest of the file exactly: a length of 10 fails with 9 bytes left
        // and also with 11, which catches trailing data.
        if (size < 0 || static_cast<std::uint64_t>(size) != r.Remaining())
            throw FormatError(name + ": the script component content claims " + std::to_string(size) + " bytes but " +
                              std::to_string(r.Remaining()) + " remain.");
        const auto data = r.ReadBytes(static_cast<std::size_t>(size));
        c.scriptCompDefinitionContent.assign(data.begin(), data.end());
    } catch (const EndOfStreamError&) {
        throw FormatError(name + ": the collection ends too early.");
    }
    // Has to follow the loop, since rejected entries shift the positions of those after them.
    c.OnAfterDeserialize();
    return c;
}

std::vector<std::uint8_t> QorPreloadConfCollection::Save() const {
    BinaryWriter w;
    w.WriteBytes("QPCL", 4);
    w.WriteInt32(FileVersion);
    w.WriteInt32(static_cast<std::int32_t>(entries.size()));
    for (const auto& e : entries) {
        w.WriteString(e.path);
        w.WriteString(e.guid);
    }
    return w.Take();
}

QorPreloadConfCollection QorPreloadConfCollection::Load(std::span<const std::uint8_t> bytes, std::string_view what) {
    const std::string name(what);
    QorPreloadConfCollection c;
    try {
        BinaryReader r(bytes);
        // An entry takes at least 2 bytes (two empty strings).
        const std::int32_t count = ReadFrame(r, name, "QPCL", "preload list", FileVersion, 2);
        // The count was already limited to half the bytes left, so a damaged count cannot ask for
        // a huge reservation.
        c.entries.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            std::string path = r.ReadString();
            std::string guid = r.ReadString();
            c.entries.push_back({std::move(path), std::move(guid)});
        }
        if (r.Remaining() != 0)
            throw FormatError(name + ": " + std::to_string(r.Remaining()) + " bytes follow the last entry.");
    } catch (const EndOfStreamError&) {
        throw FormatError(name + ": the preload list ends too early.");
    }
    return c;
}

// For "Vexa", the path "Vexa/Records/a" gives the key "Records/a", while the entry returned with
// it keeps its full path. All keys lose the same prefix, so two equal keys mean two entries with
// the same path.
std::vector<std::pair<std::string, QorPreloadConfCollection::QorPreloadEntry>> QorPreloadConfCollection::GetGameEntries(
    std::string_view gameName) const {
    std::vector<std::pair<std::string, QorPreloadEntry>> out;
    const std::string prefix = std::string(gameName) + "/";
    for (const auto& e : entries) {
        // "VexaX/..." is not Vexa's: the separator must follow the name.
        if (e.path.size() < prefix.size() || e.path.compare(0, prefix.size(), prefix) != 0) continue;
        std::string key = e.path.substr(prefix.size());
        // A linear search of the output, rather than a map, keeps the list order.
        const bool seen = std::any_of(out.begin(), out.end(), [&](const auto& p) { return p.first == key; });
        if (!seen) out.emplace_back(std::move(key), e);
    }
    return out;
}

}  // namespace qor
