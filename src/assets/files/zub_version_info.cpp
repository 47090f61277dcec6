/*
 * Converts the version record between its two text fields and JSON, and saves it through an atomic
 * file write. ReadFromBytes ignores additional members.
 */
#include "assets/files/zub_version_info.h"

#include <nlohmann/json.hpp>

#include "foundation/errors/errors.h"
#include "platform/engine/io/atomic_file.h"

namespace qor {

ZubVersionInfo ZubVersionInfo::ReadFromBytes(std::span<const std::uint8_t> bytes) {
    // The last argument turns off exceptions, so broken JSON comes back as a discarded value and
    // is reported as FormatError below.
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw FormatError("Version info is not a JSON object");
    const auto text = [&](const char* key) {
        const auto it = doc.find(key);
        if (it == doc.end() || !it->is_string()) {
            throw FormatError(std::string("Version info has no text member \"") + key + "\"");
        }
        return it->get<std::string>();
    };
    return {text("version"), text("assetInfoFilePath")};
}

std::string ZubVersionInfo::ToJson() const {
    // ordered_json keeps the order given here; plain json would sort the keys and put
    // assetInfoFilePath first.
    return nlohmann::ordered_json{{"version", version}, {"assetInfoFilePath", assetInfoFilePath}}.dump();
}

void ZubVersionInfo::WriteToFile(const std::filesystem::path& path) const {
    // Needs a name of its own, because the span below points into it during the write.
    const std::string text = ToJson();
    engine::WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace qor
