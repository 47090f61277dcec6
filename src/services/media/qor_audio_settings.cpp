/*
 * Parses the sound settings from JSON and hands out a settings object that is never null. Load
 * asks the current resources for the asset and falls back to a newly made object with the default
 * values, while Read throws on the first thing it cannot accept.
 */
#include "services/media/qor_audio_settings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

void QorAudioSettings::Read(std::span<const std::uint8_t> bytes) {
    // With exceptions switched off, broken JSON parses to a discarded value, which is not an
    // object and so ends in the same FormatError.
    const nlohmann::json data = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!data.is_object()) throw FormatError("the data is not an object of fields.");
    // The values gather in a fresh object so that a throw halfway leaves this one untouched. A
    // field the data leaves out gets its default: {"attenRadius": 2} gives 20, 10 and 2.
    QorAudioSettings read;
    for (const auto& item : data.items()) {
        const std::string& key = item.key();
        if (!item.value().is_number()) throw FormatError("'" + key + "' is not a number.");
        const fix value = fix(item.value().get<double>());
        if (key == "maxAttenDistance") {
            read.maxAttenDistance = value;
        } else if (key == "planeDistToListener") {
            read.planeDistToListener = value;
        } else if (key == "attenRadius") {
            read.attenRadius = value;
        } else {
            throw FormatError("'" + key + "' is not a known field.");
        }
    }
    maxAttenDistance = read.maxAttenDistance;
    planeDistToListener = read.planeDistToListener;
    attenRadius = read.attenRadius;
}

engine::Handle<QorAudioSettings> QorAudioSettings::Load() {
    engine::Handle<QorAudioSettings> loaded;
    try {
        if (engine::Resources* resources = engine::Resources::current()) {
            loaded = resources->Load<QorAudioSettings>(assetName);
        }
        if (!loaded) {
            QorLogger::Warning({"QOR", "Audio"}, "Cannot find sound settings '{0}'; the defaults are used.", assetName);
        }
    } catch (const engine::EngineError& e) {
        QorLogger::Error({"QOR", "Audio"}, "Sound settings '{0}' refused: {1} The defaults are used.", assetName,
                         e.what());
        loaded = nullptr;
    }
    if (!loaded) loaded = engine::Handle<QorAudioSettings>::Make();
    return loaded;
}

}  // namespace qor
