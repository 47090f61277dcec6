#include "foundation/log/log_manager.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/engine/base/engine_log.h"

namespace qor {
namespace {

struct RecorderState {
    std::mutex queueLock;
    // The queue: records [head, end) of logQueue. A vector, swapped whole with the
    // log thread's, so that neither side allocates or frees what the other made.
    std::vector<QorLog> logQueue;
    std::size_t head = 0;
    // Records the log thread has written, handed back with their buffers for reuse.
    std::vector<QorLog> spare;
    // Records ever queued and ever taken, under queueLock: the queue holds the turns
    // [taken, added).
    std::uint64_t added = 0;
    std::uint64_t taken = 0;
    // The queue's length, for the log thread to watch without the lock.
    std::atomic<std::size_t> queued{0};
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
    // The open log file and the path it was opened at; guarded by fileLock, which
    // the log thread alone takes while logging runs.
    std::mutex fileLock;
    std::FILE* file = nullptr;
    std::string openPath;
    std::string line;  // the text of the records being written, kept for its capacity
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
    std::mutex threadLock;  // guards logThread
    std::shared_ptr<QorLogThread> logThread;
    // The running thread's control, which producers wake without a lock.
    std::atomic<QorLogThread::Control*> running{nullptr};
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
    // A set event stays set until Reset, and Reset is followed by a look at what the
    // event stands for (the log queue) under that thing's own lock, so seeing it set
    // here without the event's lock loses no wake-up.
    if (setFlag_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(mutex_);
    set_ = true;
    setFlag_.store(true, std::memory_order_release);
    cv_.notify_all();
}

void QorManualResetEvent::Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
    setFlag_.store(false, std::memory_order_release);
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
        ++r.added;
        r.queued.store(r.logQueue.size() - r.head, std::memory_order_release);
    }
    QorLogManager::RecordLog();
}

void QorLogRecorder::AddLog(QorLogType type, const QorLog& time, std::string_view text, const QorLogTagList& tags,
                            const engine::LogContext* context) {
    {
        auto& r = Recorder();
        std::lock_guard lock(r.queueLock);
        if (r.spare.empty()) {
            r.logQueue.emplace_back();
        } else {
            r.logQueue.push_back(std::move(r.spare.back()));
            r.spare.pop_back();
        }
        QorLog& record = r.logQueue.back();
        record.logType = type;
        record.context = context;
        record.hour = time.hour;
        record.minute = time.minute;
        record.second = time.second;
        record.text.assign(text);
        if (!tags) {
            record.tags.reset();
        } else if (!record.tags) {
            record.tags = tags;
        } else {
            record.tags->resize(tags->size());
            for (std::size_t i = 0; i < tags->size(); ++i) (*record.tags)[i].assign((*tags)[i]);
        }
        ++r.added;
        r.queued.store(r.logQueue.size() - r.head, std::memory_order_release);
    }
    QorLogManager::RecordLog();
}

bool QorLogRecorder::GetLog(QorLog& record) {
    auto& r = Recorder();
    std::lock_guard lock(r.queueLock);
    if (r.head == r.logQueue.size()) {
        record = QorLog{};
        return false;
    }
    record = std::move(r.logQueue[r.head++]);
    if (r.head == r.logQueue.size()) {
        r.logQueue.clear();
        r.head = 0;
    }
    ++r.taken;
    r.queued.store(r.logQueue.size() - r.head, std::memory_order_release);
    return true;
}

std::uint64_t QorLogRecorder::Added() {
    auto& r = Recorder();
    std::lock_guard lock(r.queueLock);
    return r.added;
}

std::size_t QorLogRecorder::TakeLogs(std::vector<QorLog>& out, std::uint64_t before) {
    out.clear();
    auto& r = Recorder();
    std::lock_guard lock(r.queueLock);
    const std::size_t queued = r.logQueue.size() - r.head;
    if (r.taken >= before || queued == 0) return 0;
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(queued, before - r.taken));
    if (n == queued && r.head == 0) {
        // The whole queue, without moving a record under the lock the producers wait for.
        out.swap(r.logQueue);
    } else {
        const auto first = r.logQueue.begin() + static_cast<std::ptrdiff_t>(r.head);
        out.assign(std::make_move_iterator(first), std::make_move_iterator(first + static_cast<std::ptrdiff_t>(n)));
        r.head += n;
        if (r.head == r.logQueue.size()) {
            r.logQueue.clear();
            r.head = 0;
        }
    }
    r.taken += n;
    r.queued.store(r.logQueue.size() - r.head, std::memory_order_release);
    return n;
}

void QorLogRecorder::ReturnLogs(std::vector<QorLog>& records, std::size_t written) {
    auto& r = Recorder();
    std::lock_guard lock(r.queueLock);
    if (written < records.size()) {
        const auto first = records.begin() + static_cast<std::ptrdiff_t>(written);
        r.logQueue.insert(r.logQueue.begin() + static_cast<std::ptrdiff_t>(r.head), std::make_move_iterator(first),
                          std::make_move_iterator(records.end()));
        r.taken -= records.size() - written;
        r.queued.store(r.logQueue.size() - r.head, std::memory_order_release);
    }
    // Kept with their buffers, up to a bound, for the producers' next records.
    constexpr std::size_t kSpare = 4096;
    for (std::size_t i = 0; i < written && r.spare.size() < kSpare; ++i) r.spare.push_back(std::move(records[i]));
    records.clear();
}

bool QorLogRecorder::HasLog() { return Count() > 0; }

std::size_t QorLogRecorder::Count() {
    auto& r = Recorder();
    std::lock_guard lock(r.queueLock);
    return r.logQueue.size() - r.head;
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
    CloseFile();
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

bool QorLogSaver::Save(const QorLog& record) { return SaveAll(std::span<const QorLog>(&record, 1)); }

bool QorLogSaver::SaveAll(std::span<const QorLog> records) {
    if (records.empty()) return true;
    const std::string path = filePath();
    auto& s = Saver();
    std::lock_guard lock(s.fileLock);
    if (s.file != nullptr && s.openPath != path) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (s.file == nullptr) {
        s.file = std::fopen(path.c_str(), "ab");
        if (s.file == nullptr) {
            ReportOnce(s.failureReported, "Cannot open the log file '" + path + "': " + std::strerror(errno));
            return false;
        }
        s.openPath = path;
    }
    std::string& text = s.line;
    text.clear();
    for (const QorLog& record : records) {
        record.AppendText(text);
        text += '\n';
    }
    // Flushed at once: a reader of the file, or a crash, finds every record the
    // thread has taken.
    const bool written = std::fwrite(text.data(), 1, text.size(), s.file) == text.size();
    const int writeErrno = errno;
    const bool flushed = written && std::fflush(s.file) == 0;
    if (!flushed) {
        const int error = written ? errno : writeErrno;
        std::fclose(s.file);
        s.file = nullptr;
        ReportOnce(s.failureReported, "Cannot write the log file '" + path + "': " + std::strerror(error));
        return false;
    }
    return true;
}

void QorLogSaver::CloseFile() {
    auto& s = Saver();
    std::lock_guard lock(s.fileLock);
    if (s.file != nullptr) std::fclose(s.file);
    s.file = nullptr;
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

struct QorLogThread::Control {
    QorManualResetEvent waitLog;
    QorManualResetEvent ended;
    // Set by Close before the stop request: the thread writes the records whose
    // turn is below it, then ends.
    std::atomic<std::uint64_t> drainTo{0};
    // Set when Close gave up waiting: the thread ends after its current record.
    std::atomic<bool> abandon{false};
    // Moves on with every write and every send, so Close can tell a long drain
    // from a thread that hangs.
    std::atomic<std::uint64_t> progress{0};
};

namespace {
// Records written with one write; the thread takes the whole queue at once.
constexpr std::size_t kBatch = 256;
// How long the thread looks for more records before it sleeps on an empty queue.
// Records come in bursts, and a producer that finds the thread awake (its event
// still set) pays no wake-up.
constexpr auto kLookBeforeSleep = std::chrono::microseconds(200);

// True when a record came, or a stop was asked for, within kLookBeforeSleep.
bool LookForLogs(const std::stop_token& token) {
    const auto& queued = Recorder().queued;
    const auto until = std::chrono::steady_clock::now() + kLookBeforeSleep;
    for (;;) {
        for (int i = 0; i < 64; ++i) {
            if (queued.load(std::memory_order_acquire) != 0) return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        if (token.stop_requested()) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
    }
}
}  // namespace

namespace {
// Every control made stays reachable from here, so a leak checker does not take
// the process-long ones for lost memory; one is made per opened log.
void KeepControl(QorLogThread::Control* control) {
    static auto* lock = new std::mutex();                           // never destroyed, like its controls
    static auto* kept = new std::vector<QorLogThread::Control*>();  // never destroyed, like its controls
    std::lock_guard guard(*lock);
    kept->push_back(control);
}
}  // namespace

QorLogThread::~QorLogThread() { Close(); }

void QorLogThread::Start() {
    if (thread_.joinable()) return;
    control_ = new Control();  // kept for the process (see Control)
    KeepControl(control_);
    tokenSource_ = std::stop_source();
    token_ = tokenSource_.get_token();
    thread_ = std::thread(&QorLogThread::Main, token_, control_);
    pthread_setname_np(thread_.native_handle(), "QorLogThread");
}

void QorLogThread::Notice() {
    if (control_ != nullptr) control_->waitLog.Set();
}

void QorLogThread::Close() {
    if (!thread_.joinable()) return;
    control_->drainTo = QorLogRecorder::Added();
    tokenSource_.request_stop();
    control_->waitLog.Set();
    std::uint64_t seen = control_->progress.load();
    for (;;) {
        if (control_->ended.WaitFor(std::chrono::seconds(1))) {
            thread_.join();
            return;
        }
        const std::uint64_t now = control_->progress.load();
        if (now == seen) break;
        seen = now;
    }
    engine::LogWarning("log thread join error");
    control_->abandon = true;
    // The thread holds its own token and control, so it may outlive us.
    thread_.detach();
}

void QorLogThread::Main(std::stop_token token, Control* control) {
    struct EndSignal {
        Control& control;
        ~EndSignal() {
            QorLogSaver::CloseFile();
            control.ended.Set();
        }
    } endSignal{*control};

    std::vector<QorLog> taken;
    auto& busy = Recorder().threadBusy;
    for (;;) {
        if (control->abandon) return;
        // Once stopped, only the records queued before Close are still to write.
        const bool stopping = token.stop_requested();
        const std::uint64_t before = stopping ? control->drainTo.load() : UINT64_MAX;
        busy = true;
        if (QorLogRecorder::TakeLogs(taken, before) != 0) {
            std::size_t written = 0;
            while (written < taken.size() && !control->abandon) {
                const std::size_t n = std::min(kBatch, taken.size() - written);
                const std::span<const QorLog> batch(taken.data() + written, n);
                QorLogSaver::SaveAll(batch);
                ++control->progress;
                for (const QorLog& record : batch) {
                    if (control->abandon) break;
                    QorLogSender::Send(record);
                    ++control->progress;
                }
                written += n;
            }
            // What was taken and not written (Close gave up) waits for the next Start.
            QorLogRecorder::ReturnLogs(taken, written);
            busy = false;
            continue;
        }
        busy = false;
        if (stopping) return;
        if (LookForLogs(token)) continue;
        // Clearing before the second look means a record queued after the empty
        // take is either seen now or sets the event again.
        control->waitLog.Reset();
        if (token.stop_requested()) continue;
        if (!QorLogRecorder::HasLog()) control->waitLog.Wait();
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
    m.running = m.logThread->control_;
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
    m.running = nullptr;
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
    // No lock: a control, once made, is never freed, so waking one that is being
    // closed does no harm.
    if (QorLogThread::Control* control = Manager().running.load(std::memory_order_acquire)) {
        control->waitLog.Set();
    }
}

bool QorLogManager::running() {
    auto& m = Manager();
    std::lock_guard lock(m.threadLock);
    return m.logThread != nullptr;
}

}  // namespace qor
