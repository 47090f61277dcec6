/*
 * Sends sound events to the sound service, by id on a chosen sound object or by name on the global
 * one.
 */
#include "gui/tween/sound_post.h"

#include <algorithm>
#include <cctype>

#include "foundation/util/qor_service.h"

namespace qor {

void PostSound(const QorAudioEvent& event, std::int64_t soundObject) {
    if (event.eventId == 0) return;
    QorService<IQorSoundEvents>::use().PostEventById(event.eventId, soundObject);
}

void PostSounds(const std::vector<QorAudioEvent>& events) {
    for (const QorAudioEvent& event : events) PostSound(event);
}

void PostSoundByName(const std::string& eventName) {
    // all_of holds for an empty string, so an empty name is blank too.
    const bool blank =
        std::all_of(eventName.begin(), eventName.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return;
    QorService<IQorSoundEvents>::use().PostEvent(eventName, QorGame::kGlobalSoundObject);
}

}  // namespace qor
