#include "assets/files/zub_settings.h"

#include <nlohmann/json.hpp>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

namespace {

engine::Handle<ZubSettings>& Loaded() {
    static engine::Handle<ZubSettings> settings;
    return settings;
}

}  // namespace

ZubSettings& ZubSettings::instance() {
    if (!Loaded()) Load();
    return *Loaded();
}

void ZubSettings::Load() {
    engine::Resources* resources = engine::Resources::current();
    engine::Handle<ZubSettings> loaded;
    if (resources != nullptr) loaded = resources->Load<ZubSettings>(kAssetName);
    if (!loaded) {
        throw InvalidOperationError(
            "ZubSettings cannot be found. Please create a ZubSettings asset in Resources folder.");
    }
    Loaded() = loaded;
}

void ZubSettings::SetInstance(std::shared_ptr<ZubSettings> settings) {
    Loaded() = settings ? engine::Handle<ZubSettings>(std::move(settings)) : nullptr;
}

void ZubSettings::Read(std::span<const std::uint8_t> bytes) {
    using json = nlohmann::json;
    const json data = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        throw engine::StoredFormatError("Settings '" + name() + "' are not an object of fields.");
    }
    const auto text = [&](const char* key, std::string& out) {
        auto it = data.find(key);
        if (it == data.end()) return;
        if (!it->is_string()) throw engine::StoredFormatError("Settings '" + name() + "': '" + key + "' is not text.");
        out = it->get<std::string>();
    };
    text("buildPath", buildPath);
    text("localNetworkRemoteConfigUrl", localNetworkRemoteConfigUrl);
    text("remoteConfigUrl", remoteConfigUrl);
    text("localAssetPath", localAssetPath);
    text("localUnprocessedAssetPath", localUnprocessedAssetPath);
    text("localDownloadPath", localDownloadPath);
    text("remoteBuildPath", remoteBuildPath);
    text("resourceFolderName", resourceFolderName);
    text("baseBundleVersion", baseBundleVersion);
    if (auto it = data.find("version"); it != data.end()) {
        const auto part = [&](const char* key) {
            auto p = it->find(key);
            if (p == it->end()) return 0;
            if (!p->is_number_integer() || *p < INT32_MIN || *p > INT32_MAX) {
                throw engine::StoredFormatError("Settings '" + name() + "': version '" + key + "' is not an int.");
            }
            return p->get<int>();
        };
        if (!it->is_object()) throw engine::StoredFormatError("Settings '" + name() + "': 'version' is not an object.");
        version = ZubVersion(part("major"), part("minor"), part("autoIncrement"));
    }
}

}  // namespace qor
