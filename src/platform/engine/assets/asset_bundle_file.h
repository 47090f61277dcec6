#pragma once
// Asset bundles: the file that carries the assets of one group. The layout is
// described in asset_bundle_format.md beside this header.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qor::engine {

enum class AssetType : std::uint8_t {
    Object = 0,
    Sprite = 1,
    Texture = 2,
    Material = 3,
    Mesh = 4,
    SpriteAtlas = 5,
    DataAsset = 6,
    Scene = 7,
    // The animation layer's classes, made by the makers it registers with AssetBundle.
    SkeletonData = 8,
    Graph = 9,
    PersonaData = 10,
};
inline constexpr std::uint8_t kAssetTypeCount = 11;

struct AssetBundleEntry {
    std::string guid;
    std::string name;
    AssetType type = AssetType::Object;
    std::vector<std::uint8_t> payload;

    bool operator==(const AssetBundleEntry&) const = default;
};

class AssetBundleFile {
public:
    static constexpr std::uint8_t kMagic[4] = {'Q', 'Z', 'B', 'D'};
    static constexpr std::uint32_t kFormatVersion = 1;

    // Throws EngineArgumentError for an empty or duplicate GUID, a GUID or name
    // longer than 65535 bytes.
    static std::vector<std::uint8_t> Write(const std::vector<AssetBundleEntry>& entries);
    // The entries in file order. Throws StoredFormatError for a wrong magic, an
    // unknown version, a count, length or range outside the file, an unknown type or
    // a duplicate GUID; nothing is returned then.
    static std::vector<AssetBundleEntry> Read(std::span<const std::uint8_t> bytes);
    // The same checks on a file, reading only its header and entry table, so a
    // bundle of any size is checked in bounded memory. StoredFormatError as Read,
    // or for a file that cannot be read.
    static void CheckFile(const std::filesystem::path& path);
};

// The name used in files and messages ("sprite"), and back; false for an unknown name.
const char* AssetTypeName(AssetType type);
bool ParseAssetType(const std::string& name, AssetType& type);

}  // namespace qor::engine
