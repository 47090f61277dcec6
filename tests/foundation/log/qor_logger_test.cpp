#include "foundation/log/qor_logger.h"

#include <gtest/gtest.h>

#include "foundation/log/log_manager.h"
#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

using engine::LogSeverity;
using Tags = std::vector<std::string>;

std::vector<QorLog> Drain() {
    std::vector<QorLog> out;
    QorLog log;
    while (QorLogRecorder::GetLog(log)) out.push_back(log);
    return out;
}

struct FakeObject : engine::LogContext {
    bool alive = true;
    bool IsAlive() const override { return alive; }
    std::string LogContextName() const override { return "Obj"; }
};

class QorLoggerTest : public ::testing::Test {
protected:
    void SetUp() override { Drain(); }
    void TearDown() override { Drain(); }
    engine::LogCapture capture;
};

// Each entry point queues one record of its type and echoes the bare message
// to the engine log with its severity.
TEST_F(QorLoggerTest, EntryPointsQueueAndEcho) {
    FakeObject obj;
    QorLogger::Debug({"QOR"}, "d {0}", 1);
    QorLogger::Info({"QOR", "Lua"}, "i {0} {1}", "a", 2.5);
    QorLogger::Warning(nullptr, "w");
    QorLogger::Error({"QOR"}, &obj, "e {0}", "x");
    QorLogger::Info({}, &obj, "ctx");

    const auto logs = Drain();
    ASSERT_EQ(logs.size(), 5u);
    EXPECT_EQ(logs[0].logType, QorLogType::Debug);
    EXPECT_EQ(logs[0].text, "d 1");
    EXPECT_EQ(logs[1].logType, QorLogType::Info);
    EXPECT_EQ(logs[1].text, "i a 2.5");
    EXPECT_EQ(logs[1].tags, (Tags{"QOR", "Lua"}));
    EXPECT_EQ(logs[2].logType, QorLogType::Warning);
    EXPECT_FALSE(logs[2].tags.has_value());
    EXPECT_EQ(logs[3].logType, QorLogType::Error);
    EXPECT_EQ(logs[3].context, &obj);
    EXPECT_EQ(logs[4].context, &obj);
    EXPECT_FALSE(logs[4].tags.has_value());  // {} is no tag list

    const auto e = capture.Entries();
    ASSERT_EQ(e.size(), 5u);
    const LogSeverity want[] = {LogSeverity::Info, LogSeverity::Info, LogSeverity::Warning, LogSeverity::Error,
                                LogSeverity::Info};
    const char* msgs[] = {"d 1", "i a 2.5", "w", "e x", "ctx"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(e[i].severity, want[i]);
        EXPECT_EQ(e[i].message, msgs[i]);
    }
    // Only errors carry the object to the engine log.
    EXPECT_EQ(e[3].context, &obj);
    EXPECT_EQ(e[4].context, nullptr);
}

// "{0}" without arguments stays in the record and in the engine log.
TEST_F(QorLoggerTest, PlaceholderWithoutArgumentsIsKept) {
    QorLogger::Info({"QOR"}, "value {0}");
    const auto logs = Drain();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text, "value {0}");
    EXPECT_EQ(capture.Count(LogSeverity::Info, "value {0}"), 1u);
}

// An error about an object the engine destroyed goes out without the link.
TEST_F(QorLoggerTest, DestroyedContextIsNotLinked) {
    FakeObject obj;
    obj.alive = false;
    QorLogger::Error({"QOR"}, &obj, "gone");
    const auto e = capture.Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].severity, LogSeverity::Error);
    EXPECT_EQ(e[0].context, nullptr);
    Drain();
}

// Records carry the local time of day.
TEST_F(QorLoggerTest, RecordsCarryTheTimeOfDay) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    QorLogger::Info(nullptr, "t");
    const auto logs = Drain();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].hour, local.tm_hour);
    EXPECT_GE(logs[0].minute, 0);
    EXPECT_LT(logs[0].minute, 60);
    EXPECT_GE(logs[0].second, 0);
    EXPECT_LT(logs[0].second, 61);
}

// Only errors are tallied, each under every tag it carries; the first is kept.
TEST_F(QorLoggerTest, ErrorsAreTalliedByTag) {
    QorLogger::Warning({"QOR"}, "not an error");
    QorLogger::Error({"QOR", "Lua"}, "first");
    QorLogger::Error({"QOR"}, "second");
    QorLogger::Error(nullptr, "untagged");
    const auto tally = QorLogger::Errors();
    EXPECT_EQ(tally.total, 3u);
    EXPECT_EQ(tally.first, "first");
    EXPECT_EQ(tally.last, "untagged");
    const std::map<std::string, std::uint64_t> expected{{"", 1}, {"Lua", 1}, {"QOR", 2}};
    EXPECT_EQ(tally.byTag, expected);
    QorLogger::ResetErrors();
    EXPECT_EQ(QorLogger::Errors().total, 0u);
    Drain();
}

}  // namespace
}  // namespace qor
