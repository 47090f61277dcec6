#pragma once
// The sound service behind IQorSoundEvents: the lower layers' posts (control
// sounds, tweens, game code, the end of a run) go to the sound middleware. The
// middleware is a headless stand-in, so neither a run nor its replay sounds
// anything outside the program.
#include <cstdint>
#include <string>

#include "runtime/loop/qor_game.h"

namespace qor {

class QorSoundService final : public IQorSoundEvents {
public:
    // A blank name posts nothing.
    void PostEvent(const std::string& event, std::uint32_t soundObject) override;
    // Event id 0 posts nothing.
    void PostEventById(std::uint32_t eventId, std::int64_t soundObject) override;
};

// The object template kinds of the sound middleware: "SoundMiddleware" (its
// initialiser object) and "SoundBank" {"bank": name}.
void RegisterSoundTemplates();
void UnregisterSoundTemplates();

}  // namespace qor
