/*
 * Turns each log call into an entry and hands it to the installed sink, or to stderr when there is
 * none. One mutex guards both the choice of sink and the write, so entries reach a sink one at a
 * time. A capture installs itself as the sink while it lives.
 */
#include "platform/engine/base/engine_log.h"

#include <cstdio>

namespace qor::engine {
namespace {

class StderrSink : public LogSink {
public:
    void Write(const LogEntry& entry) override {
        const char* prefix = entry.severity == LogSeverity::Error     ? "Error: "
                             : entry.severity == LogSeverity::Warning ? "Warning: "
                                                                      : "";
        std::string line = prefix;
        line += entry.message;
        if (entry.context != nullptr) {
            line += " (";
            line += entry.contextName;
            line += ")";
        }
        line += '\n';
        // The line goes out in one call, so its pieces are not split by other output.
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
};

std::mutex& SinkMutex() {
    static auto* m = new std::mutex();  // never destroyed: threads may log during exit
    return *m;
}

StderrSink& DefaultSink() {
    static auto* sink = new StderrSink();
    return *sink;
}

LogSink* g_sink = nullptr;  // guarded by SinkMutex(); null means stderr

void Write(LogSeverity severity, std::string_view message, const LogContext* context) {
    LogEntry entry;
    entry.severity = severity;
    entry.message.assign(message);
    // A context no longer alive is left out. The name is copied before the lock, so a context may
    // itself log while giving it.
    if (context != nullptr && context->IsAlive()) {
        entry.context = context;
        entry.contextName = context->LogContextName();
    }
    // Held during the sink's Write, so a sink must not log or change the sink from there: the
    // mutex is not recursive.
    std::lock_guard lock(SinkMutex());
    (g_sink != nullptr ? *g_sink : DefaultSink()).Write(entry);
}

}  // namespace

void Log(std::string_view message) { Write(LogSeverity::Info, message, nullptr); }
void LogWarning(std::string_view message) { Write(LogSeverity::Warning, message, nullptr); }
void LogError(std::string_view message, const LogContext* context) { Write(LogSeverity::Error, message, context); }

LogSink* SetLogSink(LogSink* sink) {
    // Waits for a write in progress; once this returns, the old sink gets no more entries.
    std::lock_guard lock(SinkMutex());
    LogSink* old = g_sink;
    g_sink = sink;
    return old;
}

// Nested captures must end in reverse order, as each puts back the sink it found.
LogCapture::LogCapture() { previous_ = SetLogSink(this); }
LogCapture::~LogCapture() { SetLogSink(previous_); }

void LogCapture::Write(const LogEntry& entry) {
    // A lock of its own, because the readers below do not take the sink mutex.
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t LogCapture::Count(LogSeverity severity) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : entries_) n += e.severity == severity ? 1 : 0;
    return n;
}

std::size_t LogCapture::Count(LogSeverity severity, std::string_view message) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : entries_) n += (e.severity == severity && e.message == message) ? 1u : 0u;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace qor::engine
