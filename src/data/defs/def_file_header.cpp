/*
 * Turns a definition header into three record groups and back. Read cuts out the bytes that the
 * size field claims and parses the groups from that cut alone, adding to whatever the object
 * already holds. Write builds the groups in a buffer and puts its size in front. The two must keep
 * the same field order, so change them together.
 */
#include "data/defs/def_file_header.h"

#include <algorithm>

#include "foundation/errors/errors.h"

namespace qor {
namespace {

// A count of 0 or less reads no records; more records than the bytes left
// could hold is a lie.
std::int32_t ReadCount(BinaryReader& r, std::size_t minRecordBytes, std::string_view what, std::string_view records) {
    const std::int32_t n = r.ReadInt32();
    if (n <= 0) return 0;
    // Dividing the bytes left, rather than multiplying the count, cannot overflow: with 9 bytes
    // left and 3 per record, 3 records pass and 4 throw.
    if (static_cast<std::uint64_t>(n) > r.Remaining() / minRecordBytes) {
        throw FormatError(std::string(what) + ": the header counts " + std::to_string(n) + " " + std::string(records) +
                          " but only " + std::to_string(r.Remaining()) + " bytes remain.");
    }
    return n;
}

}  // namespace

std::string QorDefFileHeader::ReadString(BinaryReader& reader) {
    const std::uint8_t n = reader.ReadByte();
    const auto bytes = reader.ReadBytes(n);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::int32_t QorDefFileHeader::WriteString(BinaryWriter& writer, std::string_view value, std::string_view field) {
    // Checked before the first write, so a failure adds nothing to the writer. A value of "abc"
    // returns 4.
    if (value.size() > 255) {
        throw ArgumentError("The " + std::string(field) + " takes " + std::to_string(value.size()) +
                            " bytes of UTF-8; a header string holds at most 255.");
    }
    writer.WriteByte(static_cast<std::uint8_t>(value.size()));
    writer.WriteBytes(value.data(), value.size());
    return static_cast<std::int32_t>(value.size()) + 1;
}

void QorDefFileHeader::AddDefDependency(const QorString& name) {
    if (!name || name->empty()) return;
    if (std::find(confDependencyGroup.begin(), confDependencyGroup.end(), *name) != confDependencyGroup.end()) return;
    confDependencyGroup.push_back(*name);
}

void QorDefFileHeader::AddUnityAssetEntry(const QorString& guid, const QorString& assetName, std::int32_t assetType) {
    if (!guid || guid->empty()) return;
    for (const auto& a : unityAssetGroup)
        if (a.guid == *guid) return;
    // Only the GUID decides whether an entry is new; a null name is stored as an empty string.
    unityAssetGroup.push_back(QorUnityAssetInfo{*guid, assetName.value_or(std::string()), assetType});
}

void QorDefFileHeader::Read(BinaryReader& reader, std::string_view what) {
    try {
        const std::int32_t headerSize = reader.ReadInt32();
        // 12 bytes are the three int32 counts, all that an empty header holds.
        if (headerSize < 12 || static_cast<std::uint64_t>(headerSize) > reader.Remaining()) {
            throw FormatError(std::string(what) + ": headerSize " + std::to_string(headerSize) + " does not fit the " +
                              std::to_string(reader.Remaining()) + " bytes that follow it.");
        }
        // Every record must lie inside the header the size claims.
        BinaryReader r(reader.ReadBytes(static_cast<std::size_t>(headerSize)));
        // The outer reader now stands past the whole header, even when the records use fewer
        // bytes. Repeated GUIDs are dropped, so fewer than n may be kept.
        const std::int32_t n = ReadCount(r, 1, what, "definition dependencies");
        for (std::int32_t i = 0; i < n; ++i) AddDefDependency(ReadString(r));
        // The smallest record is 3 bytes: the type byte and two length bytes.
        const std::int32_t m = ReadCount(r, 3, what, "sub-maps");
        for (std::int32_t i = 0; i < m; ++i) {
            QorSubMapInfo info;
            info.subMapType = static_cast<QorSubMapType>(r.ReadByte());
            info.name = ReadString(r);
            info.guid = ReadString(r);
            AddSubMapInfo(std::move(info));
        }
        const std::int32_t k = ReadCount(r, 3, what, "engine assets");
        for (std::int32_t i = 0; i < k; ++i) {
            // Locals fix the read order; C++ leaves the order of argument evaluation open, so
            // reads inside the call could swap the strings.
            std::string guid = ReadString(r);
            std::string name = ReadString(r);
            const std::uint8_t type = r.ReadByte();
            AddUnityAssetEntry(guid, name, type);
        }
    } catch (const EndOfStreamError&) {
        throw FormatError(std::string(what) + ": the header ends before its records do.");
    }
}

void QorDefFileHeader::Write(BinaryWriter& writer) const {
    // The size precedes the groups but is known only after them. An overlong string also throws
    // before the caller's writer is touched.
    BinaryWriter body;
    body.WriteInt32(static_cast<std::int32_t>(confDependencyGroup.size()));
    for (const auto& g : confDependencyGroup) WriteString(body, g, "definition dependency GUID");
    body.WriteInt32(static_cast<std::int32_t>(subMapInfoGroup.size()));
    for (const auto& s : subMapInfoGroup) {
        body.WriteByte(static_cast<std::uint8_t>(s.subMapType));
        WriteString(body, s.name, "sub-map name");
        WriteString(body, s.guid, "sub-map GUID");
    }
    body.WriteInt32(static_cast<std::int32_t>(unityAssetGroup.size()));
    for (const auto& a : unityAssetGroup) {
        WriteString(body, a.guid, "asset GUID");
        WriteString(body, a.assetName, "asset name '" + a.guid + "'");
        body.WriteByte(static_cast<std::uint8_t>(a.assetType));
    }
    // Leaves out its own four bytes, as Read expects: a single 32-byte GUID gives 4 + 33 + 4 + 4 =
    // 45.
    writer.WriteInt32(static_cast<std::int32_t>(body.Size()));
    writer.WriteBytes(body.Buffer().data(), body.Size());
}

}  // namespace qor
