#include "services/media/qor_unity_video_player.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Catches a player that opens movies under the authored name, misses a second
// ".mp4", or keeps a binder of its own instead of the shared one.
TEST(QorUnityVideoPlayerTest, OpensMoviesThroughTheSharedBinder) {
    const std::pair<const char*, const char*> names[] = {
        {"intro.mp4", "Videos/intro.usm"},
        {"a.mp4/b.mp4", "Videos/a.usm/b.usm"},
        {"clip.webm", "Videos/clip.webm"},
    };
    for (const auto& [movie, opened] : names) EXPECT_EQ(QorUnityVideoPlayer::MovieFileName(movie), opened) << movie;

    EXPECT_EQ(QorUnityVideoPlayer::fsBinder(), nullptr);
    auto binder = std::make_shared<media::MovieFileBinder>();
    media::MovieFileBinder::SetShared(binder);
    binder->BindDirectory("/data/Resources");
    EXPECT_EQ(QorUnityVideoPlayer::fsBinder(), binder);
    EXPECT_EQ(QorUnityVideoPlayer::fsBinder()->Resolve(QorUnityVideoPlayer::MovieFileName("intro.mp4")),
              "/data/Resources/Videos/intro.usm");
}

}  // namespace
}  // namespace qor
