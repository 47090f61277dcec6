#pragma once
// The program's sound service while no sound middleware is attached: each post
// is kept in order, so a run's sounds can be looked at, and nothing leaves the
// program, so neither a run nor its replay sounds anything outside it. Only the
// latest kMaxPosts are kept: a long run does not grow without end.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "runtime/loop/qor_game.h"

namespace qor {

class QorSoundRecorder final : public IQorSoundEvents {
public:
    static constexpr std::size_t kMaxPosts = 1024;

    struct Post {
        std::string event;          // empty for a post by id
        std::uint32_t eventId = 0;  // 0 for a post by name
        std::int64_t soundObject = 0;
        bool operator==(const Post&) const = default;
    };

    void PostEvent(const std::string& event, std::uint32_t soundObject) override;
    void PostEventById(std::uint32_t eventId, std::int64_t soundObject) override;

    // The kept posts, oldest first; valid until the next post.
    const std::deque<Post>& posts() const { return posts_; }
    // Every post so far, kept or dropped.
    std::uint64_t postCount() const { return postCount_; }

private:
    void Keep(Post post);

    std::deque<Post> posts_;
    std::uint64_t postCount_ = 0;
};

}  // namespace qor
