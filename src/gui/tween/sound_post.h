#pragma once
// Sound posts of the interface: a sound event reference on the global sound
// object or on an engine object, through the sound service.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defs/qor_audio_event.h"
#include "runtime/loop/qor_game.h"

namespace qor {

inline constexpr std::int64_t kGlobalSoundObject = QorGame::kGlobalSoundObject;

// An event id of 0 posts nothing.
void PostSound(const QorAudioEvent& event, std::int64_t soundObject = kGlobalSoundObject);
void PostSounds(const std::vector<QorAudioEvent>& events);
// By name on the global sound object; a blank name posts nothing.
void PostSoundByName(const std::string& eventName);

}  // namespace qor
