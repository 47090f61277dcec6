#include "foundation/log/log_manager.h"

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <thread>

#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

struct RecorderState {
    std::mutex queueLock;
    std::deque<QorLog> logQueue;
    // Set by the log thread before it takes a record and cleared once the record is
    // written and sent, so an empty queue with no record in hand means all is out.
    std::atomic<bool> threadBusy{false};
};

RecorderState& Recorder() {
    static auto* state = new RecorderState();  // never destroyed: the log thread may outlive exit
    return *state;
}

struct SaverState {
    std::mutex lock;
    std::filesystem::path dataFolder = ".";
    std::string filePath;
    std::atomic<bool> failureReported{false};
};

SaverState& Saver() {
    static auto* state = new SaverState();  // never destroyed: the log thread may outlive exit
    return *state;
}

struct SenderState {
    std::mutex lock;
    std::shared_ptr<IQorConsoleDatabase> serverDatabase;
    std::atomic<bool> failureReported{false};
};

SenderState& Sender() {
    static auto* state = new SenderState();  // never destroyed: the log thread may outlive exit
    return *state;
}

struct ManagerState {
    std::mutex lifecycle;   // serialises Start and Close
    std::mutex threadLock;  // guards logThread for the producers' wake-up
    std::shared_ptr<QorLogThread> logThread;
};

ManagerState& Manager() {
    static auto* state = new ManagerState();  // never destroyed: the log thread may outlive exit
    return *state;
}

void ReportOnce(std::atomic<bool>& reported, const std::string& message) {
    if (!reported.exchange(true)) engine::LogWarning(message);
}

}  // namespace

// ---- QorManualResetEvent ----

void QorManualResetEvent::Set() {
    std::lock_guard lock(mutex_);
    set_ = true;
    cv_.notify_all();
}

void QorManualResetEvent::Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

void QorManualResetEvent::Wait() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return set_; });
}

bool QorManualResetEvent::WaitFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, timeout, [this] { return set_; });
}

// ---- QorLogRecorder ----

void QorLogRecorder::AddLog(QorLog record) {
    {
        auto& r = Recorder();
        std::lock_guard lock(r.queueLock);
        r.logQueue.push_back(std::move(record));
    }
    QorLogManager::RecordLog();
}

bool QorLogRecorder::GetLog(QorLog& record) {
    auto& r = Recorder();
    std::lock_guard lock(r.queueLock);
    if (r.logQueue.empty()) {
        record = QorLog{};
        return false;
    }
    record = std::move(r.logQueue.front());
    r.logQueue.pop_front();
    return true;
}

bool QorLogRecorder::HasLog() { return Count() > 0; }

std::size_t QorLogRecorder::Count() {
    auto& r = Recorder();
    std::lock_guard lock(r.queueLock);
    return r.logQueue.size();
}

// ---- QorLogSaver ----

void QorLogSaver::SetDataFolder(const std::filesystem::path& folder) {
    auto& s = Saver();
    std::lock_guard lock(s.lock);
    s.dataFolder = folder;
}

std::filesystem::path QorLogSaver::dataFolder() {
    auto& s = Saver();
    std::lock_guard lock(s.lock);
    return s.dataFolder;
}

std::string QorLogSaver::filePath() {
    auto& s = Saver();
    std::lock_guard lock(s.lock);
    return s.filePath;
}

void QorLogSaver::Initialize() {
    auto& s = Saver();
    std::string path;
    std::string prePath;
    {
        std::lock_guard lock(s.lock);
        const std::string folder = s.dataFolder.string();
        path = folder + "/QorLog.log";
        prePath = folder + "/QorLog-pre.log";
        s.filePath = path;
        s.failureReported = false;
    }
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::remove(prePath, ec);
        std::filesystem::rename(path, prePath, ec);
        if (ec) {
            engine::LogWarning("Cannot move the log file '" + path + "' to '" + prePath + "': " + ec.message());
        }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        engine::LogWarning("Cannot create the log file '" + path + "': " + std::strerror(errno));
        return;
    }
    std::fclose(f);
}

bool QorLogSaver::Save(const QorLog& record) {
    const std::string path = filePath();
    std::string line = record.ToText();
    line += '\n';
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (f == nullptr) {
        ReportOnce(Saver().failureReported, "Cannot open the log file '" + path + "': " + std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        ReportOnce(Saver().failureReported,
                   "Cannot write the log file '" + path + "': " + std::strerror(written ? errno : writeErrno));
        return false;
    }
    return true;
}

// ---- QorLogSender ----

void QorLogSender::SetServerDatabase(std::shared_ptr<IQorConsoleDatabase> database) {
    auto& s = Sender();
    std::lock_guard lock(s.lock);
    s.serverDatabase = std::move(database);
}

std::shared_ptr<IQorConsoleDatabase> QorLogSender::serverDatabase() {
    auto& s = Sender();
    std::lock_guard lock(s.lock);
    return s.serverDatabase;
}

bool QorLogSender::connected() {
    const auto db = serverDatabase();
    return db != nullptr && db->connected();
}

void QorLogSender::Send(const QorLog& record) {
    // One read of the field per record: the console may clear it at any moment.
    const auto db = serverDatabase();
    try {
        if (db == nullptr || !db->connected()) return;
        db->Send(record.WriteTo(), QorLog::TypeId, 0);
    } catch (const std::exception& e) {
        ReportOnce(Sender().failureReported, std::string("Cannot send a log record to the console: ") + e.what());
    } catch (...) {
        ReportOnce(Sender().failureReported, "Cannot send a log record to the console.");
    }
}

// ---- QorLogThread ----

QorLogThread::~QorLogThread() { Close(); }

void QorLogThread::Start() {
    if (thread_.joinable()) return;
    waitLog_ = std::make_shared<QorManualResetEvent>();
    ended_ = std::make_shared<QorManualResetEvent>();
    tokenSource_ = std::stop_source();
    token_ = tokenSource_.get_token();
    thread_ = std::thread(&QorLogThread::Main, token_, waitLog_, ended_);
    pthread_setname_np(thread_.native_handle(), "QorLogThread");
}

void QorLogThread::Notice() {
    if (waitLog_) waitLog_->Set();
}

void QorLogThread::Close() {
    if (!thread_.joinable()) return;
    tokenSource_.request_stop();
    waitLog_->Set();
    if (ended_->WaitFor(std::chrono::seconds(1))) {
        thread_.join();
    } else {
        engine::LogWarning("log thread join error");
        // The thread holds its own token and events, so it may outlive us.
        thread_.detach();
    }
}

void QorLogThread::Main(std::stop_token token, std::shared_ptr<QorManualResetEvent> waitLog,
                        std::shared_ptr<QorManualResetEvent> ended) {
    struct EndSignal {
        QorManualResetEvent& event;
        ~EndSignal() { event.Set(); }
    } endSignal{*ended};

    for (;;) {
        if (token.stop_requested()) return;
        QorLog record;
        auto& busy = Recorder().threadBusy;
        busy = true;
        if (QorLogRecorder::GetLog(record)) {
            QorLogSaver::Save(record);
            QorLogSender::Send(record);
            busy = false;
            continue;
        }
        busy = false;
        // Clearing before the second look means a record queued after the empty
        // GetLog is either seen now or sets the event again.
        waitLog->Reset();
        if (token.stop_requested()) return;
        if (!QorLogRecorder::HasLog()) waitLog->Wait();
    }
}

// ---- QorLogManager ----

void QorLogManager::Start() {
    auto& m = Manager();
    std::lock_guard life(m.lifecycle);
    {
        std::lock_guard lock(m.threadLock);
        if (m.logThread) return;
    }
    Sender().failureReported = false;
    QorLogSaver::Initialize();
    auto thread = std::make_shared<QorLogThread>();
    thread->Start();
    std::lock_guard lock(m.threadLock);
    m.logThread = std::move(thread);
}

void QorLogManager::Close() {
    auto& m = Manager();
    std::lock_guard life(m.lifecycle);
    std::shared_ptr<QorLogThread> thread;
    {
        std::lock_guard lock(m.threadLock);
        thread = m.logThread;
    }
    if (!thread) return;
    thread->Close();
    std::lock_guard lock(m.threadLock);
    m.logThread.reset();
}

bool QorLogManager::Flush(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The count first: a record taken after it was read was queued after the call.
        if (QorLogRecorder::Count() == 0 && !Recorder().threadBusy) return true;
        if (!running() || std::chrono::steady_clock::now() >= deadline) return false;
        RecordLog();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void QorLogManager::RecordLog() {
    auto& m = Manager();
    std::lock_guard lock(m.threadLock);
    if (m.logThread) m.logThread->Notice();
}

bool QorLogManager::running() {
    auto& m = Manager();
    std::lock_guard lock(m.threadLock);
    return m.logThread != nullptr;
}

}  // namespace qor
