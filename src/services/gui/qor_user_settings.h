#pragma once
// The player's saved settings as the start-up screens read them: the chosen
// voice language and the voice languages the player has. The game's settings
// screens write them; start-up only reads.
#include <string>

namespace qor {

class QorNewHotfixManager {
public:
    // The preferences key of the JSON form of UserSettings.
    static constexpr const char* kUserPreferencesKey = "UserPreferences";

    struct VoiceAssets {
        bool Japanese = false;
        bool Chinese = false;
    };
    struct UserSettings {
        std::string voiceAssetName;
        VoiceAssets voiceAssets;
    };

    // Never fails. An empty name takes the settings' default voice and turns on
    // its flag; a stored text that is not the record's JSON form is an engine
    // error and gives the empty record, without the default voice.
    static UserSettings LoadUserSettings();
};

}  // namespace qor
