#pragma once
// The log queue, the log file, the console sender and the log thread that
// drains the queue into both.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/log/qor_log.h"
#include "foundation/util/console_services.h"

namespace qor {

// A wake event that stays set until reset. Setting a set event takes no lock, so
// producers that log while the thread is busy pay nothing for the wake-up.
class QorManualResetEvent {
public:
    void Set();
    void Reset();
    void Wait();
    // False when the time ran out before the event was set.
    bool WaitFor(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool set_ = false;
    std::atomic<bool> setFlag_{false};  // set_, readable without the lock
};

// The process-wide queue of records, filled by any thread.
class QorLogRecorder {
public:
    // Enqueues under the queue lock, then wakes the log thread.
    static void AddLog(QorLog record);
    // Removes the oldest record; false and an empty record when there is none.
    static bool GetLog(QorLog& record);
    static bool HasLog();
    static std::size_t Count();
    // Records queued since the process began; a record's place in that count is its
    // turn, so "every record queued before now" is a bound on the count taken.
    static std::uint64_t Added();
    // AddLog of a record made from its parts and the time of `time`, in storage the
    // log thread has handed back, so that a call allocates nothing that the log
    // thread frees (two threads freeing each other's blocks contend in the heap).
    static void AddLog(QorLogType type, const QorLog& time, std::string_view text, const QorLogTagList& tags,
                       const engine::LogContext* context);
    // The log thread's take: replaces `out` with the queued records, oldest first,
    // up to the one whose turn is `before` (records from then on stay queued).
    static std::size_t TakeLogs(std::vector<QorLog>& out, std::uint64_t before);
    // The log thread hands taken records back once it has written the first
    // `written`: the rest go back to the front of the queue, in order, and the
    // written ones are kept for reuse; `records` is left empty.
    static void ReturnLogs(std::vector<QorLog>& records, std::size_t written);
};

class QorLogSaver {
public:
    // The writable data folder the log files live in; the working folder until set.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path dataFolder();
    // The current log file, set by Initialize.
    static std::string filePath();

    // Moves the previous run's log to "/QorLog-pre.log" and starts an empty
    // "/QorLog.log". Failures are reported on the engine log; logging goes on.
    static void Initialize();
    // Appends the record's line and flushes it to the file. False when the file
    // could not be written; the first failure after Initialize is reported on the
    // engine log. The file stays open between records; a failed write closes it, so
    // the next record opens it afresh.
    static bool Save(const QorLog& record);
    // Save for several records in order, with one write.
    static bool SaveAll(std::span<const QorLog> records);
    // Closes the file (the log thread does when it ends); the next record reopens it.
    static void CloseFile();
};

class QorLogSender {
public:
    // The console writes this when its server starts and stops.
    static void SetServerDatabase(std::shared_ptr<IQorConsoleDatabase> database);
    static std::shared_ptr<IQorConsoleDatabase> serverDatabase();
    static bool connected();
    // Sends the binary form (first = TypeId, second = 0) when a client is
    // connected. A failing send is reported once on the engine log, never raised.
    static void Send(const QorLog& record);
};

class QorLogThread {
public:
    QorLogThread() = default;
    ~QorLogThread();
    QorLogThread(const QorLogThread&) = delete;
    QorLogThread& operator=(const QorLogThread&) = delete;

    void Start();
    void Notice();
    // Requests the stop and waits until the thread has written (and sent) every
    // record queued before the call, then ends; records queued later stay queued.
    // A thread that takes no step for one second (a write or a send that hangs) is
    // left to end by itself after its current record, with a warning.
    void Close();

    // What the thread and its owner share. Kept for the process once made, since
    // producers may still wake a thread that is being closed or has just ended.
    struct Control;

private:
    friend class QorLogManager;
    static void Main(std::stop_token token, Control* control);

    std::thread thread_;
    std::stop_source tokenSource_;
    std::stop_token token_;
    Control* control_ = nullptr;
};

class QorLogManager {
public:
    // Prepares the log file and starts the log thread. Does nothing while a
    // thread is already running.
    static void Start();
    // Stops the thread once it has written every record queued before the call.
    static void Close();
    // Waits, at most `timeout`, until the running thread has written every queued
    // record. False on time-out, or when no thread runs while records wait.
    static bool Flush(std::chrono::milliseconds timeout);
    // Wakes the running log thread, if any.
    static void RecordLog();
    static bool running();
};

}  // namespace qor
