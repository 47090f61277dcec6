/*
 * Reads the player's record from the preferences and turns it into UserSettings. LoadUserSettings
 * fetches the text, Parse checks its shape with ReadMember, and an empty voice name is then filled
 * from QorSettings. Errors travel as exceptions from the helpers to the one catch in
 * LoadUserSettings.
 */
#include "services/gui/qor_new_hotfix_manager.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/loop/qor_settings.h"

namespace qor {
namespace {

using Json = nlohmann::json;

// A member of the wrong kind is as bad as broken JSON: the record is not ours.
template <typename T>
void ReadMember(const Json& object, const char* name, T& into) {
    // A missing member keeps the value already in `into`. A JSON null is present but of the wrong
    // kind, so it throws.
    const auto it = object.find(name);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::runtime_error(std::string("'") + name + "' is not a boolean");
    } else {
        if (!it->is_string()) throw std::runtime_error(std::string("'") + name + "' is not a text");
    }
    into = it->get<T>();
}

// Fills a local record, so a throw halfway hands no partly read settings to the caller. Unknown
// members are ignored.
QorNewHotfixManager::UserSettings Parse(const std::string& text) {
    const Json root = Json::parse(text);
    if (!root.is_object()) throw std::runtime_error("not a JSON object");
    QorNewHotfixManager::UserSettings settings;
    ReadMember(root, "voiceAssetName", settings.voiceAssetName);
    const auto assets = root.find("voiceAssets");
    if (assets != root.end()) {
        if (!assets->is_object()) throw std::runtime_error("'voiceAssets' is not an object");
        ReadMember(*assets, "Japanese", settings.voiceAssets.Japanese);
        ReadMember(*assets, "Chinese", settings.voiceAssets.Chinese);
    }
    return settings;
}

}  // namespace

QorNewHotfixManager::UserSettings QorNewHotfixManager::LoadUserSettings() {
    UserSettings settings;
    try {
        engine::HostLoop* loop = engine::HostLoop::instance();
        // No host loop reads as an empty text, the same as nothing stored, and leads to the
        // default voice.
        const std::string text = loop != nullptr ? loop->preferences().GetString(kUserPreferencesKey) : std::string();
        if (!text.empty()) settings = Parse(text);
        // A stored name is taken as it is and its flag is not derived: {"voiceAssetName":
        // "Chinese"} alone leaves both flags false.
        if (settings.voiceAssetName.empty()) {
            if (const QorSettings* qor = QorSettings::instance()) {
                settings.voiceAssetName = qor->GetDefaultVoice();
            } else {
                settings.voiceAssetName = QorSettings().GetDefaultVoice();
            }
            // Any default other than "Chinese" turns on Japanese. Flags read from the record stay,
            // so both can end up true.
            if (settings.voiceAssetName == "Chinese") {
                settings.voiceAssets.Chinese = true;
            } else {
                settings.voiceAssets.Japanese = true;
            }
        }
    } catch (const std::exception& e) {
        engine::LogError(std::string("UserPreferences cannot be read: ") + e.what());
    }
    return settings;
}

}  // namespace qor
