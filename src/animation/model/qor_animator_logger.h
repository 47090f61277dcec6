#pragma once
// The animation subsystem's logger: QorLogger with the tags "Qor", "Animator".
#include <string_view>

#include "foundation/log/qor_logger.h"

namespace qor {

class QorAnimatorLogger {
public:
    static QorLogTags Tags() { return QorLogTags{"Qor", "Animator"}; }

    template <typename... Args>
    static void Debug(std::string_view text, const Args&... args) {
        QorLogger::Debug(Tags(), text, args...);
    }
    template <typename... Args>
    static void Debug(const engine::LogContext* context, std::string_view text, const Args&... args) {
        QorLogger::Debug(Tags(), context, text, args...);
    }
    template <typename... Args>
    static void Info(std::string_view text, const Args&... args) {
        QorLogger::Info(Tags(), text, args...);
    }
    template <typename... Args>
    static void Info(const engine::LogContext* context, std::string_view text, const Args&... args) {
        QorLogger::Info(Tags(), context, text, args...);
    }
    template <typename... Args>
    static void Warning(std::string_view text, const Args&... args) {
        QorLogger::Warning(Tags(), text, args...);
    }
    template <typename... Args>
    static void Warning(const engine::LogContext* context, std::string_view text, const Args&... args) {
        QorLogger::Warning(Tags(), context, text, args...);
    }
    template <typename... Args>
    static void Error(std::string_view text, const Args&... args) {
        QorLogger::Error(Tags(), text, args...);
    }
    template <typename... Args>
    static void Error(const engine::LogContext* context, std::string_view text, const Args&... args) {
        QorLogger::Error(Tags(), context, text, args...);
    }
};

}  // namespace qor
