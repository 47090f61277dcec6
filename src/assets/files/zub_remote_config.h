#pragma once
// Where the content server's files are: {"remoteAssetUrl": "<base URL>"}.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace qor {

struct ZubRemoteConfig {
    std::optional<std::string> remoteAssetUrl;

    // Other members are ignored; a missing or non-text "remoteAssetUrl" leaves the
    // field absent. FormatError for bytes that are not a JSON object.
    static ZubRemoteConfig ReadFromBytes(std::span<const std::uint8_t> bytes);
    std::string ToJson() const;
    void WriteToFile(const std::filesystem::path& path) const;
};

}  // namespace qor
