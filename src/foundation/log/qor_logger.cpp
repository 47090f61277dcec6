/*
 * Turns one log call into a queued record for the log thread and a line on the engine log, and
 * adds errors to a tally for the process. The tally is shared by the logging threads, so counting,
 * reading and resetting take the same lock, and Errors hands out a copy made under it.
 */
#include "foundation/log/qor_logger.h"

#include <mutex>

#include "foundation/log/log_manager.h"
#include "platform/engine/base/process_state.h"

namespace qor {

namespace {
std::mutex& TallyLock() {
    static std::mutex lock;
    return lock;
}
QorLogger::ErrorTally& Tally() {
    static QorLogger::ErrorTally tally;
    return tally;
}

void CountError(const QorLogTagList& tags, const std::string& message) {
    std::lock_guard lock(TallyLock());
    QorLogger::ErrorTally& tally = Tally();
    if (tally.total++ == 0) tally.first = message;
    tally.last = message;
    if (!tags || tags->empty()) {
        ++tally.byTag[""];
        return;
    }
    // An error with two different tags adds 1 to total and 1 under each tag, so the byTag counts
    // can sum to more than total.
    for (const auto& tag : *tags) ++tally.byTag[tag];
}
}  // namespace

QorLogger::ErrorTally QorLogger::Errors() {
    std::lock_guard lock(TallyLock());
    return Tally();
}

void QorLogger::ResetErrors() {
    std::lock_guard lock(TallyLock());
    Tally() = {};
}

void QorLogger::Log(QorLogType type, QorLogTags tags, const engine::LogContext* context, std::string message) {
    QorLog time;
    time.SetTimeNow();
    const QorLogTagList tagList = std::move(tags).Take();
    if (type == QorLogType::Error) CountError(tagList, message);
    QorLogRecorder::AddLog(type, time, message, tagList, context);

    switch (type) {
        case QorLogType::Warning: engine::LogWarning(message); break;
        case QorLogType::Error:
            // The engine log drops a context that no longer exists.
            engine::LogError(message, context);
            break;
        default: engine::Log(message); break;
    }
}

namespace {

const int kProcessState = engine::ProcessState::Register(&QorLogger::ResetErrors);

}  // namespace

}  // namespace qor
