#pragma once
// The GUI collection: the window paths the scripts request and the template
// asset each one loads. Content made in the editor; the program reads it as a
// settings asset in JSON:
//   {"entries": [{"path": "<game>/<window path>", "guid": "<template GUID>",
//                 "controlInfo": {"guid": "...", "assetName": "...", "assetType": 4}}]}
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/defs/def_file_header.h"
#include "foundation/defs/def_describe.h"

namespace qor {

struct QorGuiEntry {
    std::string path;
    std::string guid;
    QorUnityAssetInfo controlInfo;
    friend bool operator==(const QorGuiEntry&, const QorGuiEntry&) = default;
};

class QorGuiCollection {
public:
    static constexpr std::string_view Name = "QorGuiCollection";
    static constexpr std::string_view Path = "Assets/Brannoc/Qor/Settings/QorGuiCollection.asset";

    std::vector<QorGuiEntry> entries;

    // The first entry of that path (GUID), or null; nothing is added. Valid until
    // `entries` changes.
    const QorGuiEntry* GetContentEntryByPath(std::string_view path) const;
    const QorGuiEntry* GetContentEntryByGUID(std::string_view guid) const;
    const QorGuiEntry* GetOrAddContentEntryByPath(std::string_view path) const { return GetContentEntryByPath(path); }
    const QorGuiEntry* GetOrAddContentEntryByGUID(std::string_view guid) const { return GetContentEntryByGUID(guid); }

    std::vector<std::uint8_t> Save() const;
    // Anything but the form above is a FormatError naming `what`.
    static QorGuiCollection Load(std::span<const std::uint8_t> bytes, std::string_view what);
};

}  // namespace qor

QOR_DEF(qor::QorGuiEntry, "QorGuiEntry", void, QOR_FIELD(path), QOR_FIELD(guid), QOR_FIELD(controlInfo));
QOR_DEF(qor::QorGuiCollection, "QorGuiCollection", void, QOR_FIELD(entries));
