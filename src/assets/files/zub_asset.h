#pragma once
// The build side's model: authored assets and the groups that become bundles.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qor {

enum class ZubAssetLocation : std::int32_t { Local = 0, Remote = 1 };
enum class ZubAssetModificationState : std::int32_t { Identical = 0, Modified = 1, BrandNew = 2 };

// Dependencies and referencers point at assets owned by the caller, which must
// outlive every use of this asset.
struct ZubAsset {
    std::string name;
    std::string path;
    std::string guid;
    std::vector<const ZubAsset*> dependencies;
    std::vector<const ZubAsset*> referencers;
    std::vector<std::uint8_t> hash;
    bool isSprite = false;

    // Hashes the file at `path` and its ".meta" companion.
    ZubAsset(std::string guid_, std::string path_);
    // The same with the bytes read from `file`, for a project path that is not
    // where the tool runs.
    ZubAsset(std::string guid_, std::string path_, const std::filesystem::path& file);

    std::string ToString() const { return name + " (" + guid + ")"; }
};

struct ZubAssetGroup {
    std::string name;
    ZubAssetLocation location = ZubAssetLocation::Local;
    std::vector<const ZubAsset*> assets;

    ZubAssetGroup(std::string name_, ZubAssetLocation location_) : name(std::move(name_)), location(location_) {}
    std::string ToString() const { return name; }
};

class ZubResourceHelper {
public:
    // Every file below the shipped-files root except ".meta" files, ".DS_Store" and
    // the shipped bundle folder, in ordinal order of the "/"-separated relative path.
    // FormatError naming every link that leads out of the root.
    static std::vector<std::filesystem::path> GetResourcePaths();
    // The path relative to the shipped-files root with "/" separators.
    static std::string ResourceName(const std::filesystem::path& path);
};

}  // namespace qor
