#pragma once
// "version.json": the content version text and the catalogue of that version,
// written as compact JSON {"version":"…","assetInfoFilePath":"…"}. Once a check
// has read it, `assetInfoFilePath` holds the catalogue's full path or URL.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "assets/files/zub_version.h"

namespace qor {

enum class ZubVersionInfoSource : std::int32_t { Local = 0, Download = 1, Remote = 2 };

struct ZubVersionInfo {
    static constexpr const char* Filename = "version.json";

    std::string version;
    std::string assetInfoFilePath;

    // FormatError for bytes that are not a JSON object with both members as text.
    static ZubVersionInfo ReadFromBytes(std::span<const std::uint8_t> bytes);
    std::string ToJson() const;
    void WriteToFile(const std::filesystem::path& path) const;
    // `version` as a ZubVersion (FormatError or OutOfRangeError when it is none).
    ZubVersion GetVersion() const { return ZubVersion::Parse(version); }
    bool operator==(const ZubVersionInfo&) const = default;
};

// What a version check tells its caller.
struct ZubVersionCheckResult {
    std::string remoteVersion;
    std::string localVersion;
    bool needsUpdate = false;
    std::int64_t totalDownloadSize = 0;
    std::int64_t downloadedSize = 0;

    ZubVersionCheckResult() = default;
    // No update: both versions are `version`, sizes 0.
    explicit ZubVersionCheckResult(std::string version) : remoteVersion(version), localVersion(std::move(version)) {}
    // An update of the given sizes.
    ZubVersionCheckResult(std::string local, std::string remote, std::int64_t total, std::int64_t downloaded)
        : remoteVersion(std::move(remote)),
          localVersion(std::move(local)),
          needsUpdate(true),
          totalDownloadSize(total),
          downloadedSize(downloaded) {}
    bool operator==(const ZubVersionCheckResult&) const = default;
};

}  // namespace qor
