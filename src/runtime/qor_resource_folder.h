#pragma once
// The program's resource folder: settings objects and build records are data files
// in it, found by name ("<folder>/<name>.json").
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qor {

struct QorResourceFolder {
    // "Resources" under the working folder until the program sets it.
    static const std::filesystem::path& path();
    static void SetPath(std::filesystem::path folder);
    // The data of `name`, or nothing when there is no such file. A file that is not
    // valid JSON throws FormatError naming the file.
    static std::optional<nlohmann::json> Load(const std::string& name);
};

}  // namespace qor
