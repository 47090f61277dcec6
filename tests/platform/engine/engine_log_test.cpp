#include "platform/engine/base/engine_log.h"

#include <gtest/gtest.h>

#include <thread>

namespace qor::engine {
namespace {

struct FakeObject : LogContext {
    bool alive = true;
    bool IsAlive() const override { return alive; }
    std::string LogContextName() const override { return "Player"; }
};

// Severity, message and the object link reach the installed sink unchanged.
TEST(EngineLogTest, EntriesReachTheCapture) {
    FakeObject live;
    FakeObject dead;
    dead.alive = false;
    LogCapture capture;
    Log("plain {0}");
    LogWarning("careful");
    LogError("broken", &live);
    LogError("gone", &dead);
    LogError("alone");

    const auto e = capture.Entries();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].severity, LogSeverity::Info);
    EXPECT_EQ(e[0].message, "plain {0}");
    EXPECT_EQ(e[1].severity, LogSeverity::Warning);
    EXPECT_EQ(e[2].severity, LogSeverity::Error);
    EXPECT_EQ(e[2].context, &live);
    EXPECT_EQ(e[2].contextName, "Player");
    // An object that no longer exists is not linked.
    EXPECT_EQ(e[3].context, nullptr);
    EXPECT_EQ(e[4].context, nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 3u);
    EXPECT_EQ(capture.Count(LogSeverity::Warning, "careful"), 1u);
}

// A capture restores the sink it replaced, so nested captures see only their own entries.
TEST(EngineLogTest, NestedCapturesRestoreTheirPredecessor) {
    LogCapture outer;
    {
        LogCapture inner;
        Log("inner");
        EXPECT_EQ(inner.Entries().size(), 1u);
    }
    Log("outer");
    const auto e = outer.Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].message, "outer");
}

// Writers on several threads lose no entry.
TEST(EngineLogTest, ConcurrentWritersLoseNothing) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) Log("x");
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(capture.Count(LogSeverity::Info, "x"), 1000u);
}

}  // namespace
}  // namespace qor::engine
