#include "platform/engine/base/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace qor::engine {
namespace {

// Catches an index run twice or skipped, a Run that returns before its tasks ended
// (the counts are read without waiting), and a pool that cannot run batch after batch.
TEST(ThreadPoolTest, EveryIndexRunsOnceBeforeRunReturns) {
    for (const int workers : {0, 1, 3}) {
        ThreadPool pool(workers);
        EXPECT_EQ(pool.workerCount(), workers);
        for (const std::size_t count : {0u, 1u, 2u, 7u, 500u}) {
            std::vector<int> runs(count, 0);
            for (int batch = 0; batch < 20; ++batch) pool.Run(count, [&](std::size_t i) { ++runs[i]; });
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 20) << workers << " workers, index " << i;
        }
    }
}

// Catches a failure that stops the other tasks, a lost failure, and one raised from
// whichever task failed first in time rather than the lowest index.
TEST(ThreadPoolTest, TheLowestFailingIndexIsRaisedAfterAllRan) {
    ThreadPool pool(3);
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> ran{0};
        try {
            pool.Run(64, [&](std::size_t i) {
                ++ran;
                if (i == 40 || i == 9 || i == 63) throw std::runtime_error("task " + std::to_string(i));
            });
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "task 9");
        }
        EXPECT_EQ(ran.load(), 64);
    }
    // The pool still works after a failed batch.
    std::atomic<int> ran{0};
    pool.Run(10, [&](std::size_t) { ++ran; });
    EXPECT_EQ(ran.load(), 10);
}

}  // namespace
}  // namespace qor::engine
