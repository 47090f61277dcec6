/*
 * Holds the one settings object, made with default values on first use unless one was set before.
 */
#include "runtime/qor_settings.h"

#include "runtime/qor_data_folder.h"

namespace qor {

namespace {
std::unique_ptr<QorSettings>& Loaded() {
    static std::unique_ptr<QorSettings> settings;
    return settings;
}
}  // namespace

QorSettings* QorSettings::instance() {
    if (!Loaded()) Load();
    return Loaded().get();
}

// Destroys the previous object, so older pointers from instance() dangle; after a null, the next
// instance() makes defaults.
void QorSettings::SetInstance(std::unique_ptr<QorSettings> settings) { Loaded() = std::move(settings); }

bool QorSettings::IsLoaded() { return Loaded() != nullptr; }

void QorSettings::Load() { Loaded() = std::make_unique<QorSettings>(); }

std::string QorSettings::GetDefaultVoice() const {
    // Any value other than Chinese gives "Japanese".
    return defaultVoice == VoiceString::Chinese ? "Chinese" : "Japanese";
}

std::string QorSettings::luacovStatsPath() const {
    return QorDataFolder::persistentDataPath() + "/luacov.stats.out";
}

}  // namespace qor
