#pragma once
// The host engine's log: ordinary, warning and error entries, an error optionally
// linked to the engine object it concerns. Headless: entries go to a sink, stderr
// by default; tests install a capturing sink. Safe to call from any thread.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qor::engine {

enum class LogSeverity : unsigned char { Info, Warning, Error };

// What an engine object offers the log: whether it still exists and a name to
// show beside an error. Engine objects implement it.
class LogContext {
public:
    virtual bool IsAlive() const = 0;
    virtual std::string LogContextName() const = 0;

protected:
    ~LogContext() = default;
};

struct LogEntry {
    LogSeverity severity = LogSeverity::Info;
    std::string message;
    // The linked object, or null. Only meaningful while the sink's Write runs.
    const LogContext* context = nullptr;
    std::string contextName;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    // Called under the log's lock, one entry at a time.
    virtual void Write(const LogEntry& entry) = 0;
};

void Log(std::string_view message);
void LogWarning(std::string_view message);
// A context that no longer exists is dropped, so the entry carries no link.
void LogError(std::string_view message, const LogContext* context = nullptr);

// Installs `sink` (null restores stderr) and returns the one it replaced. The
// sink must outlive its installation.
LogSink* SetLogSink(LogSink* sink);

// Records every entry while it lives, then restores the previous sink.
class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;

    std::vector<LogEntry> Entries() const;
    std::size_t Count(LogSeverity severity) const;
    std::size_t Count(LogSeverity severity, std::string_view message) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    LogSink* previous_ = nullptr;
};

}  // namespace qor::engine
