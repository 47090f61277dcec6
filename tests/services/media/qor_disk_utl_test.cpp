/*
 * Checks that a free-space query reaches the next step as one event, with the size found or -1
 * when there is no host loop. Queries leave their events in results shared by the whole process,
 * and `Pending` collects them from there. Both tests therefore reset the results before and after.
 */
#include "services/media/qor_disk_utl.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/io/free_space.h"
#include "runtime/script/qor_service_results.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

// The events waiting for the next step, as a live step collects them.
std::vector<QorDiskUtlEvent> Pending() {
    QorServiceResultList list;
    QorServiceResults::Collect(list);
    std::vector<QorDiskUtlEvent> events;
    // `std::get` throws on a result of another kind, so a stray entry fails the test.
    for (const QorServiceResult& r : list.entries) events.push_back(std::get<QorDiskUtlEvent>(r));
    return events;
}

TEST(QorDiskUtlTest, EachCallRaisesOneEventWithTheDataFolderFreeSpace) {
    QorServiceResults::Reset();
    test::TempDir dir;
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    ASSERT_TRUE(loop.SetPersistentDataPath(dir.path()));
    QorDiskUtl::CheckAvailableSpace();
    // The second call shows that equal queries are not merged.
    QorDiskUtl::CheckAvailableSpace();
    const auto events = Pending();
    ASSERT_EQ(events.size(), 2u);
    for (const QorDiskUtlEvent& e : events) {
        EXPECT_EQ(e.operation, 1);
        EXPECT_GT(e.size, 0);
        // Other programs write meanwhile: near the query, not equal.
        EXPECT_NEAR(static_cast<double>(e.size), static_cast<double>(engine::FreeSpaceOf(dir.path())), 1e9);
    }
    QorServiceResults::Reset();
}

TEST(QorDiskUtlTest, WithoutAHostTheSizeIsUnknown) {
    QorServiceResults::Reset();
    // A loop left alive elsewhere would supply a folder and hide the -1 case.
    ASSERT_EQ(engine::HostLoop::instance(), nullptr);
    QorDiskUtl::CheckAvailableSpace();
    const auto events = Pending();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].operation, 1);
    EXPECT_EQ(events[0].size, -1);
    QorServiceResults::Reset();
}

}  // namespace
}  // namespace qor
