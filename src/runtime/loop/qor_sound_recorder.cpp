/*
 * Counts each post and appends it to a bounded list, whether it came by name or by id.
 */
#include "runtime/loop/qor_sound_recorder.h"

#include <utility>

namespace qor {

void QorSoundRecorder::PostEvent(const std::string& event, std::uint32_t soundObject) { Keep({event, 0, soundObject}); }

void QorSoundRecorder::PostEventById(std::uint32_t eventId, std::int64_t soundObject) {
    Keep({std::string(), eventId, soundObject});
}

void QorSoundRecorder::Keep(Post post) {
    ++postCount_;
    // Dropping comes before the append, so post 1025 pushes out post 1 and the size stays at 1024.
    if (posts_.size() == kMaxPosts) posts_.pop_front();
    posts_.push_back(std::move(post));
}

}  // namespace qor
