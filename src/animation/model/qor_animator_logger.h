/*
 * Formats log lines for the animation code and sends them through one private Log, which fixes the
 * tags and hands the write to QorRaiseOrDefer. Each severity has a form with a context object and
 * one without, which passes a null context.
 */
#pragma once
// The animation subsystem's logger: QorLogger with the tags "Qor", "Animator".
// On a thread with a deferred-output capture open, lines are kept and go out when
// the capture is handed on.
#include <string>
#include <string_view>
#include <utility>

#include "animation/model/qor_deferred_output.h"
#include "foundation/log/qor_logger.h"

namespace qor {

class QorAnimatorLogger {
public:
    static QorLogTags Tags() { return QorLogTags{"Qor", "Animator"}; }

    // Formatting happens here, before the line can be deferred, so the text and the arguments need
    // to live only for this call.
    template <typename... Args>
    static void Debug(std::string_view text, const Args&... args) {
        Log(QorLogType::Debug, nullptr, Format(text, args...));
    }
    template <typename... Args>
    static void Debug(const engine::LogContext* context, std::string_view text, const Args&... args) {
        Log(QorLogType::Debug, context, Format(text, args...));
    }
    template <typename... Args>
    static void Info(std::string_view text, const Args&... args) {
        Log(QorLogType::Info, nullptr, Format(text, args...));
    }
    template <typename... Args>
    static void Info(const engine::LogContext* context, std::string_view text, const Args&... args) {
        Log(QorLogType::Info, context, Format(text, args...));
    }
    template <typename... Args>
    static void Warning(std::string_view text, const Args&... args) {
        Log(QorLogType::Warning, nullptr, Format(text, args...));
    }
    template <typename... Args>
    static void Warning(const engine::LogContext* context, std::string_view text, const Args&... args) {
        Log(QorLogType::Warning, context, Format(text, args...));
    }
    template <typename... Args>
    static void Error(std::string_view text, const Args&... args) {
        Log(QorLogType::Error, nullptr, Format(text, args...));
    }
    template <typename... Args>
    static void Error(const engine::LogContext* context, std::string_view text, const Args&... args) {
        Log(QorLogType::Error, context, Format(text, args...));
    }

private:
    static void Log(QorLogType type, const engine::LogContext* context, std::string message) {
        // The closure owns the finished message but holds just the pointer to the context. A
        // context passed in must therefore still exist when a deferred line is finally written.
        QorRaiseOrDefer([type, context, m = std::move(message)] { QorLogger::Log(type, Tags(), context, m); });
    }
};

}  // namespace qor
