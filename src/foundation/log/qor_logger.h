#pragma once
// The logging entry points. Each call queues a record for the log thread (file,
// console) and passes the message to the engine log at once. Callable from any
// thread; a call costs the formatting, one short lock and the engine log entry.
//
//   QorLogger::Info({"QOR", "Lua"}, "Animation '{0}' cannot be found in '{1}'", name, owner);
//
// With no arguments the text is the message as given: "{0}" stays "{0}".
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/log/qor_log.h"
#include "foundation/util/format.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

// The tags of one call: none, or short category names in order.
class QorLogTags {
public:
    QorLogTags() = default;
    QorLogTags(std::nullptr_t) {}                                                      // NOLINT: none
    QorLogTags(std::initializer_list<std::string_view> tags) : tags_(std::in_place) {  // NOLINT
        tags_->reserve(tags.size());
        for (auto t : tags) tags_->emplace_back(t);
    }
    QorLogTags(std::vector<std::string> tags) : tags_(std::move(tags)) {}  // NOLINT

    QorLogTagList Take() && { return std::move(tags_); }

private:
    QorLogTagList tags_;
};

class QorLogger {
public:
    template <typename... Args>
    static void Debug(QorLogTags tags, std::string_view text, const Args&... args) {
        Log(QorLogType::Debug, std::move(tags), nullptr, Format(text, args...));
    }
    template <typename... Args>
    static void Debug(QorLogTags tags, const engine::LogContext* context, std::string_view text, const Args&... args) {
        Log(QorLogType::Debug, std::move(tags), context, Format(text, args...));
    }
    template <typename... Args>
    static void Info(QorLogTags tags, std::string_view text, const Args&... args) {
        Log(QorLogType::Info, std::move(tags), nullptr, Format(text, args...));
    }
    template <typename... Args>
    static void Info(QorLogTags tags, const engine::LogContext* context, std::string_view text, const Args&... args) {
        Log(QorLogType::Info, std::move(tags), context, Format(text, args...));
    }
    template <typename... Args>
    static void Warning(QorLogTags tags, std::string_view text, const Args&... args) {
        Log(QorLogType::Warning, std::move(tags), nullptr, Format(text, args...));
    }
    template <typename... Args>
    static void Warning(QorLogTags tags, const engine::LogContext* context, std::string_view text,
                        const Args&... args) {
        Log(QorLogType::Warning, std::move(tags), context, Format(text, args...));
    }
    template <typename... Args>
    static void Error(QorLogTags tags, std::string_view text, const Args&... args) {
        Log(QorLogType::Error, std::move(tags), nullptr, Format(text, args...));
    }
    template <typename... Args>
    static void Error(QorLogTags tags, const engine::LogContext* context, std::string_view text, const Args&... args) {
        Log(QorLogType::Error, std::move(tags), context, Format(text, args...));
    }

    // The common path of every entry point, with the message already formed.
    static void Log(QorLogType type, QorLogTags tags, const engine::LogContext* context, std::string message);

    // The errors logged in this process: counts by tag in tag order (an error
    // without tags counts under ""), their total, and the messages of the first and
    // the last.
    // The program's summary reports them; callable from any thread.
    struct ErrorTally {
        std::map<std::string, std::uint64_t> byTag;
        std::uint64_t total = 0;
        std::string first;
        std::string last;
    };
    static ErrorTally Errors();
    static void ResetErrors();
};

}  // namespace qor
