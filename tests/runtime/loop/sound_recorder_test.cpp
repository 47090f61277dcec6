#include "runtime/loop/qor_sound_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qor {
namespace {

using Post = QorSoundRecorder::Post;

// Catches posts lost or reordered, a record that grows without end, and one
// that drops the newest posts instead of the oldest.
TEST(SoundRecorderTest, KeepsTheLatestPostsInOrder) {
    QorSoundRecorder recorder;
    recorder.PostEvent("StopAll_Global", QorGame::kGlobalSoundObject);
    recorder.PostEventById(7, 42);
    ASSERT_EQ(recorder.posts().size(), 2u);
    EXPECT_EQ(recorder.posts()[0], (Post{"StopAll_Global", 0, QorGame::kGlobalSoundObject}));
    EXPECT_EQ(recorder.posts()[1], (Post{"", 7, 42}));

    for (std::uint32_t id = 1; id <= QorSoundRecorder::kMaxPosts; ++id) recorder.PostEventById(id, 0);
    EXPECT_EQ(recorder.postCount(), QorSoundRecorder::kMaxPosts + 2);
    ASSERT_EQ(recorder.posts().size(), QorSoundRecorder::kMaxPosts);
    EXPECT_EQ(recorder.posts().front().eventId, 1u);
    EXPECT_EQ(recorder.posts().back().eventId, QorSoundRecorder::kMaxPosts);
}

}  // namespace
}  // namespace qor
