/*
 * Holds the one process-wide settings object and fills it from JSON. The first access loads it
 * from the engine's resources, unless code has installed one through SetInstance. Clearing it
 * makes the next access load again.
 */
#include "assets/files/zub_settings.h"

#include "foundation/defs/def_json_reader.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/base/process_state.h"

namespace qor {

namespace {

engine::Handle<ZubSettings>& Loaded() {
    static engine::Handle<ZubSettings> settings;
    return settings;
}

const int kProcessState = engine::ProcessState::Register([] { ZubSettings::SetInstance(nullptr); });

}  // namespace

ZubSettings& ZubSettings::instance() {
    if (!Loaded()) Load();
    return *Loaded();
}

// Loads into a local handle first, so a failure leaves the current settings in place. A missing
// resource system and a missing asset give the same error.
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
    // The refuse callback captures this string by reference, so it must live until QorReadJson
    // returns.
    const std::string prefix = "Settings '" + name() + "': ";
    QorJsonRules rules;
    rules.refuse = [&prefix](const QorJsonRefusal& r) {
        if (r.path == "version") throw FormatError(prefix + "'version' is not an object.");
        // Paths below "version" get their own message because those members are numbers, while the
        // other fields are text.
        if (r.path.starts_with("version.")) throw FormatError(prefix + "version '" + r.field + "' is not an int.");
        throw FormatError(prefix + "'" + r.field + "' is not text.");
    };
    rules.notJson = [this] { throw FormatError("Settings '" + name() + "' are not an object of fields."); };
    rules.notObject = rules.notJson;
    rules.unknownRefused = false;
    QorReadJson(bytes, *this, rules);
}

}  // namespace qor
