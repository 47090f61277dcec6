/*
 * Converts the remote configuration between JSON bytes and a struct with one optional URL, and
 * saves it to disk.
 */
#include "assets/files/zub_remote_config.h"

#include <nlohmann/json.hpp>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/io/atomic_file.h"

namespace qor {

ZubRemoteConfig ZubRemoteConfig::ReadFromBytes(std::span<const std::uint8_t> bytes) {
    // Parsing without exceptions gives a discarded value for bad text, so both failures end in the
    // same FormatError.
    const auto data = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) throw FormatError("The remote configuration is not a JSON object.");
    ZubRemoteConfig config;
    if (auto it = data.find("remoteAssetUrl"); it != data.end() && it->is_string()) {
        config.remoteAssetUrl = it->get<std::string>();
    }
    return config;
}

std::string ZubRemoteConfig::ToJson() const {
    nlohmann::json data = nlohmann::json::object();
    // An absent URL is left out rather than written as null, giving "{}", which reads back as
    // absent.
    if (remoteAssetUrl) data["remoteAssetUrl"] = *remoteAssetUrl;
    return data.dump();
}

void ZubRemoteConfig::WriteToFile(const std::filesystem::path& path) const {
    const std::string text = ToJson();
    try {
        // The span points into `text`, which must therefore outlive the call.
        engine::WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } catch (const engine::EngineError& e) {
        throw IoError(e.what());
    }
}

}  // namespace qor
