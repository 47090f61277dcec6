/*
 * Finds JSON data files by name in one process-wide folder; changing the folder affects later
 * loads only.
 */
#include "runtime/qor_resource_folder.h"

#include <fstream>

#include "foundation/errors.h"

namespace qor {

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder = "Resources";
    return folder;
}
}  // namespace

const std::filesystem::path& QorResourceFolder::path() { return Folder(); }
void QorResourceFolder::SetPath(std::filesystem::path folder) { Folder() = std::move(folder); }

std::optional<nlohmann::json> QorResourceFolder::Load(const std::string& name) {
    // With the default folder, "QorBuildInfo" becomes Resources/QorBuildInfo.json.
    const auto file = Folder() / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The false turns off the parser's exceptions; bad input comes back as a discarded value,
    // reported below with the file name.
    auto data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded()) throw FormatError("Resource '" + file.string() + "' is not valid data.");
    return data;
}

}  // namespace qor
