#pragma once
// The three container files of the library: the catalogue of a content version
// (asset info), the build-side record of a build (asset state) and the resumable
// download list. Every section keeps insertion order, which is also file order.
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/files/zub_ordered_map.h"
#include "assets/files/zub_string_indexed_file.h"

namespace qor {

enum class ZubFileLocation : std::int32_t { Local = 0, Download = 1 };
enum class ZubDownloadItemType : std::int32_t { Bundle = 0, Resource = 1 };

using ZubDigest = std::vector<std::uint8_t>;

// A bundle or resource file of a catalogue: name, digest, size, location.
struct ZubFileInfoChunk {
    std::string name;
    ZubDigest hash;
    std::int32_t size = 0;
    ZubFileLocation location = ZubFileLocation::Local;

    bool operator==(const ZubFileInfoChunk&) const = default;
};

struct ZubBundleInfoChunk : ZubFileInfoChunk {
    void Read(ZubStringIndexedFile& file);
    void Write(ZubStringIndexedFile& file) const;
};

struct ZubResourceInfoChunk : ZubFileInfoChunk {
    void Read(ZubStringIndexedFile& file);
    void Write(ZubStringIndexedFile& file) const;
};

struct ZubAssetInfoChunk {
    std::string name;
    std::string path;
    std::string guid;
    std::vector<std::string> dependencies;
    std::string bundle;
    bool isSprite = false;

    void Read(ZubStringIndexedFile& file);
    void Write(ZubStringIndexedFile& file) const;
    bool operator==(const ZubAssetInfoChunk&) const = default;
};

// A bundle or resource of a build record: no location.
struct ZubFileStateChunk {
    std::string name;
    ZubDigest hash;
    std::int32_t size = 0;

    bool operator==(const ZubFileStateChunk&) const = default;
};

struct ZubBundleStateChunk : ZubFileStateChunk {
    void Read(ZubStringIndexedFile& file);
    void Write(ZubStringIndexedFile& file) const;
};

struct ZubResourceStateChunk : ZubFileStateChunk {
    void Read(ZubStringIndexedFile& file);
    void Write(ZubStringIndexedFile& file) const;
};

struct ZubAssetStateChunk {
    std::string guid;
    std::vector<std::string> dependencies;
    ZubDigest hash;
    std::string bundle;

    void Read(ZubStringIndexedFile& file);
    void Write(ZubStringIndexedFile& file) const;
    bool operator==(const ZubAssetStateChunk&) const = default;
};

struct ZubDownloadItemChunk {
    std::string name;
    ZubDigest hash;
    // Stored as its low 32 bits, read back sign-extended.
    std::int64_t size = 0;
    bool downloaded = false;
    bool recompressed = false;
    ZubDownloadItemType type = ZubDownloadItemType::Bundle;

    void CopyFrom(const ZubBundleInfoChunk& bundle);
    void CopyFrom(const ZubResourceInfoChunk& resource);
    void Read(ZubStringIndexedFile& file);
    void Write(ZubStringIndexedFile& file) const;
    // "[✓] name: 300B", "✗" when not downloaded.
    std::string ToString() const;
    bool operator==(const ZubDownloadItemChunk&) const = default;
};

struct ZubAsset;
struct ZubAssetGroup;
struct ZubCatalogueManifest;

class ZubAssetInfoFile {
public:
    ZubOrderedMap<ZubAssetInfoChunk> assets;
    ZubOrderedMap<ZubBundleInfoChunk> bundles;
    ZubOrderedMap<ZubResourceInfoChunk> resources;

    static std::string GetFilename(const std::string& versionId);
    static ZubAssetInfoFile ReadFromFile(const std::filesystem::path& path);
    static ZubAssetInfoFile ReadFromFile(std::span<const std::uint8_t> bytes);
    static ZubAssetInfoFile ReadFromFile(ZubStringIndexedFile& file);
    void WriteToStringIndexFile(ZubStringIndexedFile& file) const;
    void WriteToFile(const std::filesystem::path& path) const;

    // Unchanged files keep the base's location; new or changed ones are downloads.
    void UpdateBundleLocations(const ZubAssetInfoFile& baseFile);
    void UpdateResourceLocations(const ZubAssetInfoFile& baseFile);

    // Building (content tools only). `groups` are read in order; bundles not found in
    // `bundlePath` are taken from `bundleStates` of the previous build.
    static ZubAssetInfoFile Create(const std::vector<ZubAssetGroup>& groups,
                                   const ZubOrderedMap<ZubBundleStateChunk>& bundleStates,
                                   const std::filesystem::path& bundlePath, bool localInfo);
    static ZubOrderedMap<ZubResourceInfoChunk> CreateResources();
    // Adds every asset and bundle of `other` whose key is new here.
    void CombineBundleInfo(const ZubAssetInfoFile& other);

    void WriteToJson(const std::filesystem::path& path) const;
    static ZubAssetInfoFile ReadFromJson(const std::filesystem::path& path);

    bool operator==(const ZubAssetInfoFile&) const = default;
};

class ZubAssetStateFile {
public:
    ZubOrderedMap<ZubAssetStateChunk> assets;
    ZubOrderedMap<ZubBundleStateChunk> bundles;
    ZubOrderedMap<ZubResourceStateChunk> resources;
    std::string versionId;

    static std::string GetFilename(const std::string& versionId);
    static ZubAssetStateFile ReadFromFile(const std::filesystem::path& path);
    static ZubAssetStateFile ReadFromFile(std::span<const std::uint8_t> bytes);
    static ZubAssetStateFile ReadFromFile(ZubStringIndexedFile& file);
    void WriteToStringIndexFile(ZubStringIndexedFile& file) const;
    void WriteToFile(const std::filesystem::path& path) const;

    // Building (content tools only).
    static ZubAssetStateFile Create(const std::vector<ZubAssetGroup>& groups);
    // `group` may be null: the asset is reached as a dependency.
    void AddAsset(const ZubAsset& asset, const ZubAssetGroup* group);
    static ZubOrderedMap<ZubResourceStateChunk> CreateResources();
    void CombineBundleStates(const ZubOrderedMap<ZubBundleStateChunk>& newBundleStates);

    void WriteToJson(const std::filesystem::path& path) const;
    static ZubAssetStateFile ReadFromJson(const std::filesystem::path& path);

    bool operator==(const ZubAssetStateFile&) const = default;
};

class ZubDownloadListFile {
public:
    static constexpr const char* Filename = "download_list.zub";

    std::string version;
    std::vector<ZubDownloadItemChunk> items;
    // Not stored: empty after a read.
    std::vector<ZubDownloadItemChunk> deleteItems;
    // Not stored; shared with whoever read them.
    std::shared_ptr<ZubAssetInfoFile> oldInfo;
    std::shared_ptr<ZubAssetInfoFile> newInfo;
    // Not stored: what the signature of `newInfo` vouches for, once verified.
    std::shared_ptr<const ZubCatalogueManifest> manifest;

    // From `oldInfo` to `newInfo`: new and changed bundles, then resources, in the
    // new catalogue's order; old files whose names (bundles and resources alike)
    // the new catalogue no longer has become delete items. Sizes and locations
    // play no part.
    static ZubDownloadListFile Create(std::shared_ptr<ZubAssetInfoFile> newInfo,
                                      std::shared_ptr<ZubAssetInfoFile> oldInfo, const std::string& version);
    static ZubDownloadListFile ReadFromFile(const std::filesystem::path& path);
    static ZubDownloadListFile ReadFromBytes(std::span<const std::uint8_t> bytes);
    static ZubDownloadListFile ReadFromFile(ZubStringIndexedFile& file);
    void WriteToStringIndexFile(ZubStringIndexedFile& file) const;
    void WriteToFile(const std::filesystem::path& path) const;
    std::future<void> WriteToFileAsync(const std::filesystem::path& path) const;

    std::int64_t CalculateTotalDownloadSize() const;
    std::int64_t CalculateDownloadedSize() const;
    bool HasAllDownloaded() const;
    int CalculateRecompressed() const;
    int CalculateCount() const;
    bool AllCompressed() const;
};

}  // namespace qor
