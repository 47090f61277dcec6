#pragma once
// The definition binary collection: one entry per exported definition or map,
// keyed by path and by GUID, whose content (header + packed data) goes whole to
// the native library. Also the preload list read at start-up.
//
// Stored form of a collection file (little-endian): "QDBC", int32 version (1),
// int32 entry count, per entry 7-bit-length strings path and guid and an int32
// length with the content bytes, then int32 length and scriptCompDefinitionContent.
// A preload list file: "QPCL", int32 version (1), int32 entry count, per entry
// the strings path and guid.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/defs/def_file_header.h"

namespace qor {

class QorDefBinaryEntry {
public:
    struct Dependencies {
        std::vector<std::string> confDependencies;
        std::vector<QorSubMapInfo> subMapInfos;
        std::vector<QorUnityAssetInfo> unityAssetDependencies;
        void Clear() {
            confDependencies.clear();
            subMapInfos.clear();
            unityAssetDependencies.clear();
        }
    };

    QorDefBinaryEntry() = default;
    // Fills the dependency lists from the content's header; a bad header is a
    // FormatError naming the entry's path.
    QorDefBinaryEntry(std::string path, std::string guid, std::vector<std::uint8_t> content);

    std::string path;
    std::string guid;
    std::vector<std::uint8_t> content;
    Dependencies dependencies;

    void RefreshDependencies();

private:
    void InitializeDependencies();
};

class QorDefBinaryCollection {
public:
    static constexpr std::string_view Name = "QorDefBinaryCollection";
    static constexpr std::string_view Path = "Assets/Brannoc/Qor/Settings/QorDefBinaryCollection.asset";
    static constexpr std::int32_t FileVersion = 1;

    std::vector<QorDefBinaryEntry> entries;
    std::vector<std::uint8_t> scriptCompDefinitionContent;

    // Lookups never add; the pointer stays valid until `entries` changes.
    const QorDefBinaryEntry* GetContentEntryByPath(const QorString& path) const;
    const QorDefBinaryEntry* GetOrAddContentEntryByPath(const QorString& path) const {
        return GetContentEntryByPath(path);
    }
    const QorDefBinaryEntry* GetContentEntryByGUID(const QorString& guid) const;
    const QorDefBinaryEntry* GetOrAddContentEntryByGUID(const QorString& guid) const {
        return GetContentEntryByGUID(guid);
    }

    // Rebuilds both maps; a later entry with the same path or GUID wins.
    void OnAfterDeserialize();
    void OnBeforeSerialize() {}

    std::vector<std::uint8_t> Save() const;
    // Reads a stored collection. Framing errors fail naming `what`; an entry
    // whose content header is bad is left out and its error appended to `errors`.
    static QorDefBinaryCollection Load(std::span<const std::uint8_t> bytes, std::string_view what,
                                       std::vector<std::string>& errors);

private:
    std::map<std::string, std::size_t, std::less<>> pathToEntries_;
    std::map<std::string, std::size_t, std::less<>> guidToEntries_;
};

class QorPreloadConfCollection {
public:
    static constexpr std::string_view Name = "QorPreloadConfCollection";
    static constexpr std::string_view Path = "Assets/Brannoc/Qor/Settings/QorPreloadConfCollection.asset";
    struct QorPreloadEntry {
        std::string path;
        std::string guid;
        friend bool operator==(const QorPreloadEntry&, const QorPreloadEntry&) = default;
    };
    static constexpr std::int32_t FileVersion = 1;
    std::vector<QorPreloadEntry> entries;

    std::vector<std::uint8_t> Save() const;
    // Reads a stored list; any framing error fails naming `what`.
    static QorPreloadConfCollection Load(std::span<const std::uint8_t> bytes, std::string_view what);

    // The entries of `gameName` (paths beginning "<gameName>/"), keyed by the path
    // without that prefix, in list order; the first entry of a key wins.
    std::vector<std::pair<std::string, QorPreloadEntry>> GetGameEntries(std::string_view gameName) const;
};

}  // namespace qor
