#include "foundation/log/log_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "log_record_maker.h"
#include "platform/engine/base/engine_log.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

using namespace std::chrono_literals;
using engine::LogSeverity;

// A console that records what the log sender hands it and can be made to block or fail.
class RecordingConsole : public IQorConsoleDatabase {
public:
    struct Frame {
        std::vector<std::uint8_t> data;
        int first;
        int second;
    };

    bool connected() const override { return isConnected; }
    void Send(const std::vector<std::uint8_t>& data, int first, int second) override {
        if (block) {
            inSend = true;
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [this] { return !block; });
        }
        if (fail) throw Error("have not start");
        std::lock_guard lock(mutex_);
        frames_.push_back({data, first, second});
    }
    void Release() {
        std::lock_guard lock(mutex_);
        block = false;
        cv_.notify_all();
    }
    std::vector<Frame> frames() const {
        std::lock_guard lock(mutex_);
        return frames_;
    }

    std::atomic<bool> isConnected{true};
    std::atomic<bool> fail{false};
    std::atomic<bool> inSend{false};
    std::atomic<bool> block{false};

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<Frame> frames_;
};

template <typename Pred>
bool WaitUntil(Pred pred, std::chrono::milliseconds timeout = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LogManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QorLogManager::Close();
        DrainQueue();
        QorLogSaver::SetDataFolder(dir.path());
    }
    void TearDown() override {
        if (console) console->Release();
        QorLogManager::Close();
        QorLogSender::SetServerDatabase(nullptr);
        DrainQueue();
        QorLogSaver::SetDataFolder(".");
    }
    static void DrainQueue() {
        QorLog log;
        while (QorLogRecorder::GetLog(log)) {
        }
    }
    void Connect() {
        console = std::make_shared<RecordingConsole>();
        QorLogSender::SetServerDatabase(console);
    }
    std::filesystem::path LogFile() const { return dir.path() / "QorLog.log"; }
    std::filesystem::path PreFile() const { return dir.path() / "QorLog-pre.log"; }
    bool FileHasLines(std::size_t n) const { return ReadLines(LogFile()).size() >= n; }

    test::TempDir dir;
    engine::LogCapture capture;
    std::shared_ptr<RecordingConsole> console;
};

void LogFromThreads(int threads, int perThread, const std::string& phase) {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([=] {
            for (int i = 0; i < perThread; ++i) {
                QorLogger::Info({"A", "B"}, "{0} t{1} n{2}", phase, t, i);
            }
        });
    }
    for (auto& th : pool) th.join();
}

// Records from 4 threads, before and after Start, reach the file once each, in
// queue order, in the line form; the console sees the same order.
TEST_F(LogManagerTest, FourProducersBeforeAndAfterStart) {
    Connect();
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    LogFromThreads(kThreads, kEach, "pre");
    QorLogManager::Start();
    EXPECT_TRUE(QorLogManager::running());
    LogFromThreads(kThreads, kEach, "post");
    const std::size_t total = 2 * kThreads * kEach;
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(total); }));
    QorLogManager::Close();
    EXPECT_FALSE(QorLogManager::running());

    const auto lines = ReadLines(LogFile());
    ASSERT_EQ(lines.size(), total);
    const std::regex form(R"(I \[\d\d:\d\d:\d\d\] <A,B>(pre|post) t(\d) n(\d+))");
    int next[2][kThreads] = {};
    bool sawPost = false;
    for (const auto& line : lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, form)) << line;
        const int phase = m[1] == "post" ? 1 : 0;
        const int t = std::stoi(m[2]);
        const int n = std::stoi(m[3]);
        // Each producer's records keep their order, once each; no pre record after a post one.
        EXPECT_EQ(n, next[phase][t]) << line;
        next[phase][t] = n + 1;
        if (phase == 1) sawPost = true;
        EXPECT_FALSE(sawPost && phase == 0) << line;
    }
    for (int p = 0; p < 2; ++p) {
        for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[p][t], kEach);
    }

    const auto frames = console->frames();
    ASSERT_EQ(frames.size(), total);
    for (std::size_t i = 0; i < total; ++i) {
        EXPECT_EQ(frames[i].first, QorLog::TypeId);
        EXPECT_EQ(frames[i].second, 0);
        QorLog back;
        back.ReadFrom(frames[i].data);
        ASSERT_EQ(back.ToText(), lines[i]);
    }
    EXPECT_EQ(capture.Count(LogSeverity::Info), total);
}

// A second Start keeps the first run's file as the previous log, replacing an older one.
TEST_F(LogManagerTest, SecondStartMovesTheLogToPre) {
    { std::ofstream(PreFile()) << "ancient\n"; }
    QorLogManager::Start();
    QorLogger::Warning({"Run"}, "first run");
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(1); }));
    QorLogManager::Close();

    QorLogManager::Start();
    const auto pre = ReadLines(PreFile());
    ASSERT_EQ(pre.size(), 1u);
    EXPECT_TRUE(pre[0].starts_with("W [")) << pre[0];
    EXPECT_TRUE(pre[0].ends_with("] <Run>first run")) << pre[0];
    EXPECT_EQ(ReadAll(LogFile()), "");
    QorLogger::Error(nullptr, "second run");
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(1); }));
    QorLogManager::Close();
    const auto now = ReadLines(LogFile());
    ASSERT_EQ(now.size(), 1u);
    EXPECT_TRUE(now[0].ends_with("] second run")) << now[0];
}

// One record queued before Start is written without a later record to wake the thread,
// and a line with breaks goes into the file unchanged.
TEST_F(LogManagerTest, RecordQueuedBeforeStartIsWrittenAtOnce) {
    QorLogger::Debug({"QOR"}, "two\nlines");
    QorLogManager::Start();
    ASSERT_TRUE(WaitUntil([&] { return ReadAll(LogFile()).ends_with("two\nlines\n"); }));
    QorLogManager::Close();
    EXPECT_TRUE(ReadAll(LogFile()).starts_with("D ["));
}

// Single records in quick succession, each waited for: a lost wake-up would stall one.
TEST_F(LogManagerTest, NoLostWakeUp) {
    QorLogManager::Start();
    for (int i = 0; i < 300; ++i) {
        QorLogger::Info(nullptr, "r{0}", i);
        ASSERT_TRUE(WaitUntil([&] { return QorLogRecorder::Count() == 0; }, 2000ms)) << i;
        if (i % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(300); }));
    QorLogManager::Close();
    EXPECT_EQ(ReadLines(LogFile()).size(), 300u);
}

// Flush gets every queued record into the file while the thread runs; it reports false
// when nothing runs to write them or the thread is stuck.
TEST_F(LogManagerTest, FlushWritesEverythingQueuedBeforeClose) {
    QorLogManager::Start();
    for (int i = 0; i < 2000; ++i) QorLogger::Info(nullptr, "r{0}", i);
    EXPECT_TRUE(QorLogManager::Flush(10s));
    QorLogManager::Close();
    EXPECT_EQ(ReadLines(LogFile()).size(), 2000u);

    QorLogger::Info(nullptr, "no thread");
    EXPECT_FALSE(QorLogManager::Flush(10s));
    DrainQueue();

    Connect();
    console->block = true;
    QorLogManager::Start();
    QorLogger::Info(nullptr, "stuck");
    ASSERT_TRUE(WaitUntil([&] { return console->inSend.load(); }));
    EXPECT_FALSE(QorLogManager::Flush(50ms));
    console->Release();
    EXPECT_TRUE(QorLogManager::Flush(10s));
    QorLogManager::Close();
}

// Catches a Close that drops the records still queued: 200,000 records logged at once
// and Close right after; every one is in the file, in order, none is left queued, and
// no warning is given.
TEST_F(LogManagerTest, CloseWritesEveryRecordQueuedBeforeIt) {
    constexpr int kRecords = 200000;
    QorLogManager::Start();
    for (int i = 0; i < kRecords; ++i) QorLogger::Info({"QOR"}, "r{0}", i);
    QorLogManager::Close();
    EXPECT_EQ(QorLogRecorder::Count(), 0u);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 0u);
    const auto lines = ReadLines(LogFile());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kRecords));
    for (int i = 0; i < kRecords; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (!line.ends_with("] <QOR>r" + std::to_string(i))) {
            ADD_FAILURE() << "line " << i << ": " << line;
            break;
        }
    }
}

// Catches a Close that chases a producer that never stops, or loses what it logs:
// with another thread logging all along, Close returns, the file holds the first
// records of that thread in order, and every later one waits in the queue.
TEST_F(LogManagerTest, CloseWhileAnotherThreadLogs) {
    QorLogManager::Start();
    std::atomic<bool> stop{false};
    std::atomic<int> made{0};
    std::thread producer([&] {
        for (int i = 0; !stop; ++i) {
            QorLogger::Info(nullptr, "p{0}", i);
            made = i + 1;
        }
    });
    ASSERT_TRUE(WaitUntil([&] { return made > 5000; }));
    QorLogManager::Close();
    stop = true;
    producer.join();
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 0u);
    const auto lines = ReadLines(LogFile());
    ASSERT_GE(lines.size(), 5000u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].ends_with("] p" + std::to_string(i))) {
            ADD_FAILURE() << "line " << i << ": " << lines[i];
            break;
        }
    }
    EXPECT_EQ(lines.size() + QorLogRecorder::Count(), static_cast<std::size_t>(made.load()));
}

// Catches a log file opened per record, or left open after Close: while the thread
// runs the file is open once, after Close not at all.
TEST_F(LogManagerTest, FileStaysOpenWhileLogging) {
    const auto openCount = [&] {
        std::size_t n = 0;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            const auto target = std::filesystem::read_symlink(fd.path(), ec);
            n += !ec && std::filesystem::equivalent(target, LogFile(), ec) ? 1u : 0u;
        }
        return n;
    };
    QorLogManager::Start();
    for (int i = 0; i < 3; ++i) {
        QorLogger::Info(nullptr, "r{0}", i);
        ASSERT_TRUE(WaitUntil([&] { return FileHasLines(static_cast<std::size_t>(i) + 1); }));
        EXPECT_EQ(openCount(), 1u) << i;
    }
    QorLogManager::Close();
    EXPECT_EQ(openCount(), 0u);
    EXPECT_EQ(ReadLines(LogFile()).size(), 3u);
}

// Close with the thread stuck in a send returns after about a second, warns, and leaves
// the queued records for the next Start, which writes them first.
TEST_F(LogManagerTest, CloseWithBlockedThread) {
    Connect();
    console->block = true;
    QorLogManager::Start();
    QorLogger::Info(nullptr, "stuck");
    ASSERT_TRUE(WaitUntil([&] { return console->inSend.load(); }));
    for (int i = 0; i < 3; ++i) QorLogger::Info(nullptr, "queued {0}", i);

    const auto t0 = std::chrono::steady_clock::now();
    QorLogManager::Close();
    const auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 2500ms);
    EXPECT_EQ(capture.Count(LogSeverity::Warning, "log thread join error"), 1u);
    EXPECT_FALSE(QorLogManager::running());
    EXPECT_EQ(QorLogRecorder::Count(), 3u);

    // The stopped thread finishes its send and ends without taking another record.
    console->Release();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(QorLogRecorder::Count(), 3u);
    EXPECT_EQ(ReadLines(LogFile()).size(), 1u);

    QorLogManager::Start();
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(3); }));
    QorLogManager::Close();
    const auto lines = ReadLines(LogFile());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with("queued 0"));
    EXPECT_TRUE(lines[2].ends_with("queued 2"));
    EXPECT_TRUE(ReadLines(PreFile())[0].ends_with("stuck"));
}

// Records go to the console only while a client is connected; a cleared database is skipped.
TEST_F(LogManagerTest, ConsoleOnlyWhileConnected) {
    Connect();
    QorLogManager::Start();
    QorLogger::Info({"QOR", "Gui"}, "one");
    ASSERT_TRUE(WaitUntil([&] { return console->frames().size() == 1; }));
    console->isConnected = false;
    QorLogger::Info(nullptr, "two");
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(2); }));
    QorLogSender::SetServerDatabase(nullptr);
    EXPECT_FALSE(QorLogSender::connected());
    QorLogger::Info(nullptr, "three");
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(3); }));
    console->isConnected = true;
    QorLogSender::SetServerDatabase(console);
    EXPECT_TRUE(QorLogSender::connected());
    QorLogger::Error({"X"}, "four");
    ASSERT_TRUE(WaitUntil([&] { return console->frames().size() == 2; }));
    QorLogManager::Close();

    const auto frames = console->frames();
    ASSERT_EQ(frames.size(), 2u);
    const std::vector<std::uint8_t> body(frames[0].data.begin() + 4, frames[0].data.end());
    EXPECT_EQ(frames[0].data[0], 2);
    EXPECT_EQ(std::string(body.begin(), body.end()), "<QOR,Gui>one");
    EXPECT_EQ(frames[1].data[0], 8);
    EXPECT_EQ(frames[1].first, 100);
}

// A failing console send is reported once; every record still reaches the file.
TEST_F(LogManagerTest, FailingConsoleIsReportedOnce) {
    Connect();
    console->fail = true;
    QorLogManager::Start();
    for (int i = 0; i < 5; ++i) QorLogger::Info(nullptr, "m{0}", i);
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(5); }));
    QorLogManager::Close();
    EXPECT_EQ(capture.Count(LogSeverity::Warning, "Cannot send a log record to the console: have not start"), 1u);
}

// An unwritable log file is reported once; the thread goes on and keeps sending.
TEST_F(LogManagerTest, UnwritableFileIsReportedOnce) {
    Connect();
    QorLogSaver::SetDataFolder(dir.path() / "missing" / "folder");
    QorLogManager::Start();
    for (int i = 0; i < 5; ++i) QorLogger::Info(nullptr, "m{0}", i);
    ASSERT_TRUE(WaitUntil([&] { return console->frames().size() == 5; }));
    QorLogManager::Close();
    std::size_t created = 0;
    std::size_t opened = 0;
    for (const auto& e : capture.Entries()) {
        if (e.severity != LogSeverity::Warning) continue;
        created += e.message.starts_with("Cannot create the log file") ? 1u : 0u;
        opened += e.message.starts_with("Cannot open the log file") ? 1u : 0u;
    }
    EXPECT_EQ(created, 1u);
    EXPECT_EQ(opened, 1u);
}

// The log thread carries its name, as tools listing the process's threads show it.
TEST_F(LogManagerTest, ThreadIsNamed) {
    const auto named = [] {
        std::size_t n = 0;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream comm(task.path() / "comm");
            std::string name;
            std::getline(comm, name);
            n += name == "QorLogThread" ? 1u : 0u;
        }
        return n;
    };
    const std::size_t before = named();
    QorLogManager::Start();
    EXPECT_EQ(named(), before + 1);
    QorLogManager::Close();
    EXPECT_TRUE(WaitUntil([&] { return named() == before; }));
}

// Start while running and Close while stopped do nothing; waking no thread is harmless.
TEST_F(LogManagerTest, RedundantStartAndClose) {
    QorLogManager::Close();
    QorLogManager::RecordLog();
    QorLogManager::Start();
    QorLogger::Info(nullptr, "kept");
    ASSERT_TRUE(WaitUntil([&] { return FileHasLines(1); }));
    QorLogManager::Start();  // must not restart the file
    QorLogManager::Close();
    EXPECT_EQ(ReadLines(LogFile()).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(PreFile()));
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

constexpr auto Golden = logtest::MakeLog;

std::filesystem::path GoldenPath(const char* name) {
    return std::filesystem::path(QOR_SOURCE_DIR) / "tests/foundation/log/golden" / name;
}

// The log file and the console payload match the checked-in forms byte for byte.
TEST(LogGoldenTest, FileAndPayloadForms) {
    test::TempDir dir;
    QorLogSaver::SetDataFolder(dir.path());
    QorLogSaver::Initialize();
    const QorLog records[] = {
        Golden(QorLogType::Info, 9, 5, 7, "Localization Manager initialized.",
               std::vector<std::string>{"Qor", "Localization"}),
        Golden(QorLogType::Error, 23, 59, 1, "multi\nline", std::vector<std::string>{"QOR", "Lua"}),
        Golden(QorLogType::Debug, 0, 0, 0, "no tags \xC3\xA9", std::nullopt),
        Golden(QorLogType::Warning, 10, 20, 30, "x", std::vector<std::string>{"A", ""}),
    };
    for (const auto& r : records) ASSERT_TRUE(QorLogSaver::Save(r));
    QorLogSaver::SetDataFolder(".");
    EXPECT_EQ(ReadAll(dir.path() / "QorLog.log"), ReadAll(GoldenPath("log_file_v1.log")));

    const std::string payload = ReadAll(GoldenPath("log_record_v1.bin"));
    const auto bytes = records[0].WriteTo();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), payload);
    QorLog back;
    back.ReadFrom(std::vector<std::uint8_t>(payload.begin(), payload.end()));
    EXPECT_EQ(back.ToText(), records[0].ToText());
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// A program that ends without closing logging, with the log thread busy, exits cleanly.
TEST(LogExitTest, ExitWhileTheThreadRuns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::TempDir dir;
    EXPECT_EXIT(
        {
            engine::LogCapture quiet;
            QorLogSaver::SetDataFolder(dir.path());
            QorLogManager::Start();
            for (int i = 0; i < 2000; ++i) QorLogger::Info({"QOR"}, "busy {0}", i);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qor
