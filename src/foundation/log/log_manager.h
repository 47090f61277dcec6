#pragma once
// The log queue, the log file, the console sender and the log thread that
// drains the queue into both.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "foundation/log/qor_log.h"
#include "foundation/util/console_services.h"

namespace qor {

// A wake event that stays set until reset.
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
    // Appends the record's line. False when the file could not be written; the
    // first failure after Initialize is reported on the engine log.
    static bool Save(const QorLog& record);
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
    // Requests the stop and waits up to one second; a thread still busy then is
    // left to end by itself after its current record.
    void Close();

private:
    static void Main(std::stop_token token, std::shared_ptr<QorManualResetEvent> waitLog,
                     std::shared_ptr<QorManualResetEvent> ended);

    std::thread thread_;
    std::stop_source tokenSource_;
    std::stop_token token_;
    std::shared_ptr<QorManualResetEvent> waitLog_;
    std::shared_ptr<QorManualResetEvent> ended_;
};

class QorLogManager {
public:
    // Prepares the log file and starts the log thread. Does nothing while a
    // thread is already running.
    static void Start();
    // Stops the thread without draining the queue; records still queued stay there.
    static void Close();
    // Waits, at most `timeout`, until the running thread has written every queued
    // record. False on time-out, or when no thread runs while records wait. A program calls it before Close so its last
    // lines reach the file.
    static bool Flush(std::chrono::milliseconds timeout);
    // Wakes the running log thread, if any.
    static void RecordLog();
    static bool running();
};

}  // namespace qor
