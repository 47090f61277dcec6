#pragma once
// The header at the front of every definition entry's content: what the
// definition needs loaded first. Byte layout (little-endian; a string is one
// length byte and that many UTF-8 bytes):
//   int32 headerSize (bytes after this field)
//   int32 n, n GUID strings
//   int32 m, m records {byte subMapType, string name, string guid}
//   int32 k, k records {string guid, string assetName, byte assetType}
// Reading is bounded: a count or headerSize that the bytes cannot hold is a
// FormatError naming what lied, never an overread or a huge allocation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/defs/def_refs.h"
#include "foundation/stream/binary_stream.h"

namespace qor {

enum class QorSubMapType : std::uint8_t { QorMap = 0, UnityScene = 1 };

struct QorSubMapInfo {
    QorSubMapType subMapType = QorSubMapType::QorMap;
    std::string name;
    std::string guid;
    friend bool operator==(const QorSubMapInfo&, const QorSubMapInfo&) = default;
};

// assetType holds the header's byte as a number: 255 stays 255.
struct QorUnityAssetInfo {
    std::string guid;
    std::string assetName;
    std::int32_t assetType = 0;
    friend bool operator==(const QorUnityAssetInfo&, const QorUnityAssetInfo&) = default;
};

class QorDefFileHeader {
public:
    // Insertion-ordered; a GUID appears once.
    std::vector<std::string> confDependencyGroup;
    std::vector<QorSubMapInfo> subMapInfoGroup;
    // Insertion-ordered by GUID; the first asset of a GUID wins.
    std::vector<QorUnityAssetInfo> unityAssetGroup;

    // Reads from the headerSize field on; `what` names the content in errors.
    void Read(BinaryReader& reader, std::string_view what = "definition content");
    // Appends the header to the writer.
    void Write(BinaryWriter& writer) const;

    void AddDefDependency(const QorString& name);
    void AddSubMapInfo(QorSubMapInfo subMapInfo) { subMapInfoGroup.push_back(std::move(subMapInfo)); }
    void AddUnityAssetEntry(const QorString& guid, const QorString& assetName, std::int32_t assetType);

    static std::string ReadString(BinaryReader& reader);
    // Fails on more than 255 bytes, naming `field` and the byte count: the
    // format's one length byte cannot hold them. Returns the bytes written.
    static std::int32_t WriteString(BinaryWriter& writer, std::string_view value, std::string_view field = "string");
};

}  // namespace qor

QOR_DEF(qor::QorUnityAssetInfo, "QorUnityAssetInfo", void, QOR_FIELD(guid), QOR_FIELD(assetName), QOR_FIELD(assetType));
